// The move records: every action of a person or a computer seat passes through PostMove.
#include "dominoes/rules/DominoesTable.h"

// Carries out a pick, a play, a draw or a pass for the current player, with person and computer
// sharing one path. PostMove packs the type and arguments into six signed bytes, wide enough for
// bones 0..27, branches 0..3 and -1, and DoMove acts on them at once. DoMove looks the bone up by
// number in the list it must leave: the pick pile, the hand or the boneyard. It returns 0 on every
// path, so the result tells a caller nothing.
void DominoesTable::PostMove(int type, int a1, int a2, int a3, int a4, int a5) {
  const int8_t record[6] = {int8_t(type), int8_t(a1), int8_t(a2), int8_t(a3), int8_t(a4), int8_t(a5)};
  DoMove(record);
}

int DominoesTable::DoMove(const int8_t *record) {
  humanMayAct_ = false;
  const int type = record[0];
  switch (type) {
  case dom::GMD_PICK: {
    if (current_->IsHuman())
      gameUntouched_ = false;
    Bone *bone = FindBone(shuffler_->List(), record[1]);
    if (!bone) {
      Assert(false, "false", __LINE__);
      return 0;
    }
    host_.Trace("GMD_PICK: Calling AddBoneToHand()\n");
    current_->AddBoneToHand(bone, true, dom::kStatePicked);
    break;
  }
  case dom::GMD_PLAY: {
    passesInARow_ = 0;
    drawsThisTurn_ = 0;
    Bone *bone = FindBone(current_->List(), record[1]);
    if (!bone) {
      Assert(false, "false", __LINE__);
      return 0;
    }
    // Read once, before the bone changes lists, because both the fit check and the placing below
    // must go by the same answer.
    const bool first = IsFirstPlay();
    const int branch = record[2];
    // A bone that fits no open end stays in the hand.
    if (!first && !gDomNoCheck &&
        (branch < 0 || branch > 3 || !layout_->Branch(branch).Fits(*bone, dom::kEitherEnd))) {
      Assert(false, "false", __LINE__);
      return 0;
    }
    host_.InterruptCharacters();
    dom::Remove(current_->List(), bone);
    layout_->List().push_back(bone);
    // The root starts two branches, or four when it is a doublet and the game has more than two:
    // 6-6 can open four sides, 6-5 only two. Branch 1 alone gets end 1.
    if (first) {
      NoteSpinner(bone);
      layout_->firstDoublet = bone->IsDoublet();
      layout_->Branch(0).StartWithBone(bone, 0, true, true);
      layout_->Branch(1).StartWithBone(bone, 1, true, false);
      if (GetBranchCount() > 2 && bone->IsDoublet()) {
        layout_->Branch(2).StartWithBone(bone, 0, true, false);
        layout_->Branch(3).StartWithBone(bone, 0, true, false);
      }
    } else {
      const int b = record[2];
      // With no spinner yet (spinner_ below 0), a later doublet in Fives becomes the spinner
      // instead of being placed as a plain bone.
      if (GetGameType() == dom::kFives && spinner_ < 0 && bone->IsDoublet() && b >= 0 && b < 4) {
        NoteSpinner(bone);
        layout_->MakeSpinner(bone, b);
      } else if (b >= 0 && b < 4 && layout_->Branch(b).GetLength() > 0) {
        layout_->Branch(b).PlaceBone(bone, true, true);
      } else {
        Assert(false, "false", __LINE__);
        // The bone stays out of the line; the turn goes on.
        bone->Hide();
        host_.SetNextState(dom::kStateTurn11);
        AdvanceCurrentPlayer();
        host_.Wake(0);
        return 0;
      }
    }
    ScoreFivesPlay();
    NoteSpinner(bone);
    ShowTableCount();
    break;
  }
  case dom::GMD_DRAW: {
    // Counted before NoteOpponentDraw, so a person's three draws in a row are reported as 1, 2 and
    // 3; a play sets the count back to 0.
    ++drawsThisTurn_;
    Bone *bone = FindBone(boneyard_, record[1]);
    if (!bone) {
      Assert(false, "false", __LINE__);
      return 0;
    }
    current_->AddBoneToHand(bone, true, dom::kStateDrawn);
    if (current_->IsHuman())
      ai_->NoteOpponentDraw(*layout_, drawsThisTurn_);
    break;
  }
  case dom::GMD_PASS: {
    // Tested before this pass is counted. A finished hand is cleaned up and scored without moving
    // to the next player.
    if (IsHandOver()) {
      EndHandCleanup();
      ScoreHand(false);
      host_.Wake(0);
      return 0;
    }
    ++passesInARow_;
    host_.SetNextState(dom::kStateTurn);
    turnLocked_ = true;
    // Comment wakes the room script itself, so only the case with no computer seat to speak needs
    // Wake. The player advances afterwards, since a passing computer speaks from its own seat.
    if (current_->IsHuman()) {
      const int seat = host_.PickRandomComputerSeat();
      if (seat >= 0)
        Comment(seat, -1, 1047, 1.0, 0.5, true);
      else
        host_.Wake(0);
    } else {
      Comment(current_->GetSeat(), 1084, 1046, 0.2, 1.0, true);
    }
    AdvanceCurrentPlayer();
    break;
  }
  default:
    break;
  }
  return 0;
}
