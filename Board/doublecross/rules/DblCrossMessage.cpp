/*
 * Copies each posted payload by the size its type fixes, so the poster's buffer may go once the
 * constructor returns. A play report has no fixed size and is copied field by field instead, and
 * the queue hands messages on in posting order.
 */
#include "doublecross/rules/DblCrossMessage.h"

#include "doublecross/rules/DblCrossReport.h"
#include "doublecross/rules/DblCrossState.h"

#include <cstring>

int DblCrossMessage::SizeOf(int32_t type) {
  switch (type) {
  case DCM_GAME_STARTED:
  case DCM_TURN_STARTED:
  case DCM_PLAYERS_CHANGED:
    return DBLCROSS_STATE_SIZE;
  case DCM_RACK_EXCHANGED:
  case DCM_RESTARTING:
    return 2;
  case DCM_RESTORED:
    return DBLCROSS_SAVED_SIZE;
  // Packed as 2 + 4 + 4 bytes; a padded DblCrossTakeBack usually takes 12, so its raw memory is
  // not this payload.
  case DCM_TILE_TAKEN_BACK:
    return 10;
  default:
    return 0;
  }
}

DblCrossMessage::DblCrossMessage(int32_t type, const void *payload) : type_(type) {
  if (type == DCM_PLAY_REPORT) {
    report_ = std::make_unique<DblCrossPlayReport>();
    if (const auto *r = static_cast<const DblCrossReport *>(payload)) {
      report_->length = static_cast<uint16_t>(r->GetLength());
      report_->steps.assign(r->Bytes(), r->Bytes() + r->GetLength());
      report_->stableX = r->stableX;
      report_->stableY = r->stableY;
      report_->crossLength = r->crossLength;
      report_->canUndo = r->canUndo;
    }
    return;
  }
  int n = SizeOf(type);
  if (n <= 0)
    return;
  // A null payload leaves n zero bytes; any other must have at least n readable bytes.
  payload_.assign(static_cast<size_t>(n), 0);
  if (payload)
    std::memcpy(payload_.data(), payload, static_cast<size_t>(n));
}

std::unique_ptr<DblCrossMessage> DblCrossQueue::PopFront() {
  if (items_.empty())
    return nullptr;
  std::unique_ptr<DblCrossMessage> m = std::move(items_.front());
  items_.pop_front();
  return m;
}

// The queue keeps ownership, so the pointer holds only until that message is popped.
const DblCrossMessage *DblCrossQueue::At(int index) const {
  return index >= 0 && index < Size() ? items_[static_cast<size_t>(index)].get() : nullptr;
}
