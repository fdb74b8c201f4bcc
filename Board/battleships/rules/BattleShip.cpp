/*
 * Keeps one ship's placement and damage. A grid square is turned into a segment index counted from
 * the first square, so the placement has to be set before hits are registered or segments looked
 * up.
 */
#include "battleships/rules/BattleShip.h"
#include "battleships/rules/BattleHost.h"

namespace {
const char kSource[] = "battling player";
}

void BattleShip::Reset() {
  x_ = y_ = orientation_ = 0;
  for (int32_t &segment : segments_)
    segment = 0;
  numHits_ = 0;
}

void BattleShip::SetPlacement(int x, int y, int orientation) {
  x_ = x;
  y_ = y;
  orientation_ = orientation ? 1 : 0;
}

int BattleShip::SegmentAt(int x, int y) const {
  const int i = orientation_ ? x - x_ : y - y_;
  const bool inLine = orientation_ ? y == y_ : x == x_;
  return inLine && i >= 0 && i < GetLength() ? i : -1;
}

bool BattleShip::RegisterHit(int x, int y) {
  const int i = SegmentAt(x, y);
  if (i < 0) {
    BattleHost::Assert("segment of the ship", kSource, __LINE__);
    return false;
  }
  // A second hit on a segment, or a hit on a sunk ship, changes nothing, so sinking is reported
  // once, by the last new hit.
  if (segments_[i] || IsSunk())
    return false;
  segments_[i] = SQUARESTATE_HIT;
  ++numHits_;
  return IsSunk();
}

void BattleShip::WriteRecord(uint8_t *record) const {
  uint8_t mask = 0;
  // Bit i stands for segment i: hits on segments 0 and 2 give 1 + 4 = 5.
  for (int i = 0; i < 5; ++i)
    if (segments_[i])
      mask |= uint8_t(1u << i);
  record[0] = uint8_t(type_);
  record[1] = uint8_t(orientation_);
  record[2] = uint8_t(x_);
  record[3] = uint8_t(y_);
  record[4] = mask;
}

void BattleShip::ReadRecord(const uint8_t *record) {
  type_ = record[0];
  SetPlacement(record[2], record[3], record[1]);
  numHits_ = 0;
  for (int i = 0; i < 5; ++i) {
    segments_[i] = (record[4] >> i) & 1 ? SQUARESTATE_HIT : 0;
    numHits_ += segments_[i] ? 1 : 0;
  }
}
