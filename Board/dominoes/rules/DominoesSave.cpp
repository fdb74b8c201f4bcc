// The saved game: the live table into the record, and the record back onto the table.
#include "dominoes/rules/DomBones.h"
#include "dominoes/rules/DominoesTable.h"

namespace {
// Clears the record first, score and hand wins included, so a caller must set those afterwards.
// The limit of 28 is the size of the bones array.
void ListInto(DomBoneListRecord &r, const BoneList &list) {
  r = DomBoneListRecord{};
  for (const Bone *bone : list)
    if (r.count < 28)
      r.bones[r.count++] = bone->GetNumber();
}
} // namespace

// Fills savedGame from the live table without changing the play. A seat out of the game keeps its
// default empty entry, which the soundness check demands of it.
void DominoesTable::SaveGame() {
  DominoesRecord &r = savedGame;
  r = DominoesRecord{};
  r.currentSeat = current_->GetSeat();
  r.handPhase = handPhase_;
  r.firstPlay = IsFirstPlay();
  r.spinner = spinner_;
  r.spinnerFreeSides = spinnerFreeSides_;
  r.firstDoublet = layout_->firstDoublet;
  ai_->SaveMemory(r.memory);
  for (int s = 0; s < 4; ++s) {
    DomPlayer *hand = seatHands_[s];
    if (!hand->bInCurrentGame)
      continue;
    ListInto(r.seats[s], hand->List());
    r.seats[s].score = hand->GetScore();
    r.seats[s].handWins = hand->GetHandsWon();
  }
  // Each branch is written from the root outwards, so the root's number heads every branch it
  // starts; ListSound accepts that one repetition.
  for (int b = 0; b < 4; ++b) {
    const DomBranch &branch = layout_->Branch(b);
    for (int i = 0; i < branch.GetLength() && i < 28; ++i)
      r.branches[b].bones[r.branches[b].count++] = branch.BoneNumberAt(i);
  }
  ListInto(r.shufflerList, shuffler_->List());
  ListInto(r.boneyard, boneyard_);
}

bool DominoesTable::ValidateRecord() const {
  bool seats[4];
  // Seat 0 counts as in the game without asking the host.
  for (int s = 0; s < 4; ++s)
    seats[s] = s == 0 || host_.IsSeatOccupied(s);
  return IsDominoesRecordSound(savedGame, seats, GetGameType());
}

// Rebuilds the table from savedGame, returning false before anything is touched if the record is
// unsound. All bones are gathered into the pick pile, then dealt out again in the record's order
// to hands, branches and boneyard; what remains becomes the pile.
bool DominoesTable::RestoreGame() {
  if (!ValidateRecord())
    return false;
  const DominoesRecord r = savedGame; // Init must not touch what we lay again
  StopAll();
  Init();
  passesInARow_ = 0; // neither saved: the dealer and the passes of a fresh game
  OpenBoneyard();
  gameUntouched_ = false;
  for (int s = 0; s < 4; ++s) {
    hands_[s]->bInCurrentGame = IsSeatInGame(s);
    hands_[s]->Reset();
  }
  handPhase_ = r.handPhase;
  SetCurrentHand(r.currentSeat);
  ai_->RestoreMemory(r.memory);
  shuffler_->Gather(true);
  layout_->Reset();
  spinner_ = r.spinner;
  spinnerFreeSides_ = r.spinnerFreeSides;
  layout_->firstDoublet = r.firstDoublet != 0;
  BoneList &pile = shuffler_->List();
  // Any Bone object will do for any number: the front one is taken and renumbered. The pile must
  // not be empty, which holds because the checked record lists no bone twice except the root.
  auto take = [&](int number) {
    Bone *bone = pile.front();
    pile.erase(pile.begin());
    bone->SetNumber(number);
    return bone;
  };
  for (int s = 0; s < 4; ++s) {
    DomPlayer *hand = seatHands_[s];
    hand->Reset();
    hand->SetScore(r.seats[s].score, r.seats[s].handWins);
    for (int i = 0; i < r.seats[s].count; ++i) {
      Bone *bone = take(r.seats[s].bones[i]);
      // The bone passes through the boneyard first, so AddBoneToHand finds it where it would be in
      // an ordinary draw.
      boneyard_.insert(boneyard_.begin(), bone);
      hand->AddBoneToHand(bone, false, -1);
    }
    const DomBoneListRecord &branch = r.branches[s];
    for (int i = 0; i < branch.count; ++i) {
      // The root is a single bone though up to four lists name it. It is taken once, at seat index
      // 0, and starts all its branches there, before the later rounds add bones to branches 1 to
      // 3.
      if (i == 0) {
        if (s != 0)
          continue;
        Bone *root = take(branch.bones[0]);
        layout_->List().push_back(root);
        const int rooted = layout_->firstDoublet ? GetBranchCount() : 2;
        for (int b = 0; b < rooted; ++b)
          layout_->Branch(b).StartWithBone(root, b == 1 ? 1 : 0, false, false);
        continue;
      }
      if (layout_->Branch(s).GetLength() == 0)
        continue;
      // Bones are laid in saved order because each must join the end left open by the one before
      // it.
      Bone *bone = take(branch.bones[i]);
      bone->SetChosenEnd(dom::kEitherEnd);
      layout_->restoring = true;
      layout_->Branch(s).PlaceBone(bone, false, false);
      layout_->restoring = false;
      layout_->List().push_back(bone);
    }
  }
  for (int i = 0; i < r.boneyard.count; ++i) {
    Assert(GetGameType() != dom::kBlock, "GetGameType() != DOM_BLOCK", __LINE__);
    Bone *bone = take(r.boneyard.bones[i]);
    bone->SetView(dom::kBoneyardView, 0);
    bone->SetOrientation(0);
    bone->SetPriority(10);
    // Rows of six, 17 apart across and 31 down: bone 8 lands in column 2 of row 1, offset 34 and
    // 31.
    bone->MoveTo(dom::kBoneyardX + (i % 6) * 17, dom::kBoneyardY + (i / 6) * 31);
    bone->Show();
    boneyard_.push_back(bone);
  }
  // Bones of the leave-two rule were in no list: they stay out of play, hidden, with the
  // numbers no list names.
  bool listed[28] = {};
  for (const DomBoneListRecord *list : {&r.seats[0], &r.seats[1], &r.seats[2], &r.seats[3], &r.branches[0],
                                        &r.branches[1], &r.branches[2], &r.branches[3], &r.shufflerList, &r.boneyard})
    for (int i = 0; i < list->count; ++i)
      listed[list->bones[i]] = true;
  int unlisted = 0;
  // Surplus bones come off the back of the pile, each given the lowest number not yet listed. If 5
  // and 12 are missing, the first gets 5, which is then marked so that the second gets 12.
  while (shuffler_->Size() > r.shufflerList.count) {
    while (unlisted < 27 && listed[unlisted])
      ++unlisted;
    listed[unlisted] = true;
    pile.back()->SetNumber(unlisted);
    Bone *bone = pile.back();
    bone->Hide();
    pile.pop_back();
    layout_->List().push_back(bone);
  }
  Assert(shuffler_->Size() == r.shufflerList.count, "shuffler->Size() == savedGame.shufflerList.numBones", __LINE__);
  // Only now do the remaining bones get their saved numbers, in saved order, because take and the
  // loop above renumber and remove bones by position.
  for (int i = 0; i < r.shufflerList.count && i < shuffler_->Size(); ++i)
    pile[i]->SetNumber(r.shufflerList.bones[i]);
  UpdatePassButton();
  cannotPlay_ = !current_->HasPlayableBone();
  RefreshBranchTargets();
  if (IsDealComplete())
    StartTurn();
  else
    StartPickTurn();
  // Set a second time so that the record's values stand, whatever laying the bones and starting
  // the turn did to them.
  spinner_ = r.spinner;
  spinnerFreeSides_ = r.spinnerFreeSides;
  layout_->firstDoublet = r.firstDoublet != 0;
  // A complete deal with nothing in the layout's list still needs its first player chosen;
  // otherwise the room script is woken at once into the turn state.
  if (layout_->List().empty() && IsDealComplete()) {
    ChooseFirstPlayer();
  } else {
    host_.SetNextState(dom::kStateTurn);
    host_.EnableSaveMenu(true);
    host_.Wake(0);
  }
  ShowTableCount();
  ShowScores();
  return true;
}
