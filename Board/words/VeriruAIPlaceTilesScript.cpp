/*
 * Looks for the next letter of the word that still has to come from the rack, starting at index_,
 * and hands it to a VeriruMoveTileScript. That script replaces this one and later builds a new one
 * with the next index, so index_ carries the progress. When the word or the board runs out, the
 * room ends the turn.
 */
#include "words/VeriruAIPlaceTilesScript.h"
#include "words/VeriruMoveTileScript.h"
#include "words/VeriruRoom.h"
#include "words/VeriruScriptStep.h"
#include "platform/sysfuncs.h"

VeriruAIPlaceTilesScript::VeriruAIPlaceTilesScript(VeriruSquare start, int direction, const std::string &word,
                                                   int index)
    : start_(start), direction_(int16_t(direction)), word_(word.substr(0, kMaxLetters)), index_(int16_t(index)) {}

void VeriruAIPlaceTilesScript::ChangeState(int state) {
  VeriruRoom *room = RoomForScriptStep(*this, state);
  if (!room)
    return;
  VeriruState &s = room->State();
  // Any direction other than 1 runs down: from (3, 5) with direction 2, index 2 gives (3, 7).
  const int dx = direction_ == 1 ? 1 : 0, dy = 1 - dx;
  while (true) {
    const VeriruSquare square = VeriruState::MakeSquare(start_.x + index_ * dx, start_.y + index_ * dy);
    if (index_ < 0 || size_t(index_) >= word_.size() || !square.OnBoard()) {
      room->EndTurn(1); // sets the next script: nothing of this one may follow
      return;
    }
    if (!s.IsEmpty(square)) {
      ++index_; // a letter of the board is part of the word
      continue;
    }
    const char letter = word_[size_t(index_)];
    int slot = 0;
    while (slot < VERIRU_NUM_RACK_LETTERS && s.rack[slot] != letter)
      ++slot;
    if (slot == VERIRU_NUM_RACK_LETTERS) {
      ReportAssert("i != VERIRU_NUM_RACK_LETTERS", "Board/veriruDisplay", __LINE__);
      ++index_;
      continue;
    }
    const int next = index_ + 1;
    room->SetInAnimation(true);
    // x = -1 marks a rack slot, with the slot number in y.
    room->SetScript(new VeriruMoveTileScript(letter, VeriruState::MakeSquare(-1, slot), square, next));
    return;
  }
}
