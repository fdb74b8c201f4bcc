/*
 * Moves newly drawn letters from its own copy into the rack and then starts the next turn. State 0
 * waits for a comment, state 1 repeats once per letter, and state 2 gives input back and removes
 * the script. The constructor already blocks tile input and saving.
 */
#include "words/VeriruFillRackScript.h"
#include "words/VeriruRoom.h"
#include "words/VeriruScriptStep.h"

#include <cstring>

VeriruFillRackScript::VeriruFillRackScript(const char letters[VERIRU_NUM_RACK_LETTERS], bool afterDump)
    : afterDump_(afterDump) {
  std::memcpy(letters_, letters, sizeof letters_);
  if (VeriruRoom *room = gVeriruRoom) {
    room->EnableSaveAndRestore(false);
    room->SetInAnimation(true);
  }
}

void VeriruFillRackScript::ChangeState(int state) {
  VeriruRoom *room = RoomForScriptStep(*this, state);
  if (!room)
    return;
  VeriruState &s = room->State();
  switch (state) {
  case 0:
    SetNextState(1);
    room->Refresh();
    // An opponent comments on the turn just ended; the comment cues the rack.
    if (afterDump_ || !s.inProgress || !room->CommentOnTurnEnd(this))
      SetTicks(1);
    return;
  case 1: {
    const int slot = s.FindEmptyRackSlot();
    // The search starts at the empty slot: with slot 2 empty, letters_[2] zero and 'R' in
    // letters_[4], 'R' goes to slot 2.
    int k = slot;
    while (k >= 0 && k < VERIRU_NUM_RACK_LETTERS && !letters_[k])
      ++k;
    if (slot < 0 || k >= VERIRU_NUM_RACK_LETTERS || !s.inProgress) {
      // Must be read before StartNextTurn, which sets inProgress.
      const bool first = !s.inProgress;
      if (first) // the first rack of a game comes at once
        for (int i = 0; i < VERIRU_NUM_RACK_LETTERS; ++i)
          if (!s.rack[i] && letters_[i])
            s.rack[i] = letters_[i];
      room->PlaySound(1101);
      SetNextState(2);
      room->StartNextTurn();
      if (!first || !room->CommentOnGameStart(this))
        SetTicks(1);
      return;
    }
    room->PlaySound(3054);
    s.rack[slot] = letters_[k];
    letters_[k] = 0;
    room->Refresh();
    QueueState(1, kLayTicks);
    return;
  }
  case 2:
    room->SetInAnimation(false);
    room->Refresh();
    room->SetScript(nullptr); // deletes this script: nothing may follow
    return;
  default:
    return;
  }
}
