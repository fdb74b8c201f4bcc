/*
 * Runs the game as a chain of states: RunState performs one step, names the next state through the
 * host and wakes the script, or leaves the table waiting for a person's input. Decisions by
 * persons and computers end in PostMove, and the arrival methods finish the bone described by
 * pending_ and choose what follows. The turn rests on current_, cannotPlay_, turnLocked_ and
 * humanMayAct_, which the input methods consult. Init has to come before NewHand, and the deal has
 * to be complete before OpenBoneyard and ChooseFirstPlayer. Options are read from the host's block
 * at each query, so a changed option takes effect at once.
 */
#include "dominoes/rules/DominoesTable.h"
#include "dominoes/rules/DomBones.h"

#include <cstdio>

// The hands are owned through hands_; seatHands_ holds second pointers to the same objects and
// must not be deleted as well.
DominoesTable::DominoesTable(DominoesHost &host) : host_(host) {
  for (int s = 0; s < 4; ++s) {
    hands_[s] = new DomPlayer(*this);
    seatHands_[s] = hands_[s];
  }
  layout_ = std::make_unique<DomLayout>(*this);
  shuffler_ = std::make_unique<DomShuffler>(*this);
  ai_ = std::make_unique<DominoAI>(*this);
  current_ = hands_[0];
}

DominoesTable::~DominoesTable() {
  // Has to come first: once the hands are deleted there would be nothing valid left to gather
  // from.
  shuffler_.reset(); // gathers the bones from the hands, the layout and the boneyard
  for (DomPlayer *&hand : hands_) {
    delete hand;
    hand = nullptr;
  }
}

void DominoesTable::Assert(bool ok, const char *expression, int line) {
  if (!ok)
    host_.Assert(expression, line);
}

DominoesSettings DominoesTable::Options() const { return ReadDominoesSettings(host_.Settings()); }

// Writes offset 11 of the block directly; a count other than 4 is stored as 2.
void DominoesTable::SetBranchCount(int count) {
  if (uint8_t *block = host_.Settings())
    block[11] = static_cast<uint8_t>(count == 4 ? 4 : 2);
}

bool DominoesTable::IsSeatInGame(int seat) { return seat == 0 || host_.IsSeatOccupied(seat); }

int DominoesTable::GetNumPlayers() const {
  int n = 0;
  for (DomPlayer *hand : hands_)
    if (hand->bInCurrentGame)
      ++n;
  return n;
}

// Counts the bones that have left the pile. Two players with seven bones need 14, so the deal is
// complete when the pile is down to 14. It stays complete when OpenBoneyard empties the pile,
// since 28 bones are then out.
bool DominoesTable::IsDealComplete() const {
  return dom::kNumBones - shuffler_->Size() >= GetBonesInHand() * GetNumPlayers();
}

bool DominoesTable::IsFirstPlay() const { return layout_->List().empty() && IsDealComplete(); }

Bone *DominoesTable::GetBone(int number) const {
  for (Bone *bone : bones_)
    if (bone && bone->GetNumber() == number)
      return bone;
  return nullptr;
}

// Records how a moving bone is to be finished when it lands. There is a single slot, so a second
// call before the arrival would replace the first bone.
void DominoesTable::SetPendingMotion(int kind, bool moving, Bone *bone, int branch, int direction, bool endAFirst,
                                     int priority) {
  pending_.kind = kind;
  pending_.bone = bone;
  pending_.branch = branch;
  pending_.direction = direction;
  pending_.endAFirst = endAFirst;
  pending_.priority = priority;
  boneMoving_ = moving;
}

// A demo uses the speed setting less one, but not below 0; otherwise it is halved, or 0 with
// animations off. A setting of 5 gives 4 in a demo and 2 in a normal game.
int DominoesTable::GetBoneSpeed() {
  if (host_.IsDemo()) {
    const int s = host_.GetSpeed(0) - 1;
    return s < 0 ? 0 : s;
  }
  return host_.AnimationsOn() ? host_.GetSpeed(0) / 2 : 0;
}

// The mask keeps the index within 0 to 3, but the seat may be out of the game; NewHand checks for
// that itself.
void DominoesTable::SetCurrentHand(int seat) { current_ = seatHands_[seat & 3]; }

// Turns run down the seats and wrap from 0 to 3. With only seats 0 and 1 in the game, the step
// from 0 skips 3 and 2 and stops at 1. A player alone in the game gets the turn back after four
// steps. cannotPlay_ is refreshed for the new player.
DomPlayer *DominoesTable::AdvanceCurrentPlayer() {
  int seat = current_->GetSeat();
  for (int i = 0; i < 4; ++i) {
    seat = seat == 0 ? 3 : seat - 1;
    if (seatHands_[seat]->bInCurrentGame)
      break;
  }
  current_ = seatHands_[seat];
  cannotPlay_ = !current_->HasPlayableBone();
  return current_;
}

void DominoesTable::SetUpHands() {
  for (int s = 0; s < 4; ++s)
    hands_[s]->bInCurrentGame = IsSeatInGame(s);
  for (int s = 0; s < 4; ++s) {
    seatHands_[s] = hands_[s];
    hands_[s]->Init(s);
    hands_[s]->Reset();
  }
  // Play order: seat 0, then the highest seat in the game, down to seat 1.
  DomPlayer *previous = nullptr;
  // Builds a ring together with the loop below. With seats 0, 2 and 3 this one links 3 to 2 and 2
  // to 0, and the next closes it with 0 to 3. Seat 0 alone keeps a null next.
  for (int s = 3; s >= 0; --s)
    if (hands_[s]->bInCurrentGame) {
      if (previous)
        previous->next = hands_[s];
      previous = hands_[s];
    }
  hands_[0]->next = nullptr;
  for (int s = 3; s >= 1; --s)
    if (hands_[s]->bInCurrentGame) {
      hands_[0]->next = hands_[s];
      break;
    }
  current_ = hands_[0];
}

void DominoesTable::Init() {
  host_.EnableSaveMenu(false);
  gameUntouched_ = true;
  dealer_ = 1;
  SetUpHands();
  layout_->Reset();
  passButton_ = DomPassButton{};
  ai_->ResetMemory();
  tableCountText_.clear();
  tableCountShown_ = false;
  initialised_ = true;
}

void DominoesTable::NewHand() {
  host_.EnableSaveMenu(false);
  passesInARow_ = 0;
  drawsThisTurn_ = 0;
  // No spinner yet; the first doublet noted takes the place of -1, with all four of its sides
  // free.
  spinner_ = -1;
  spinnerFreeSides_ = 4;
  shuffler_->Shuffle();
  layout_->Reset();
  ai_->ResetMemory();
  tableCountShown_ = false;
  cannotPlay_ = false;
  boneMoving_ = false;
  passButton_.shown = false;
  for (int s = 0; s < 4; ++s)
    if (hands_[s]->bInCurrentGame)
      hands_[s]->ResetForDeal();
  shuffler_->Spread();
  // Passes the deal on by one player each hand. From the starting value 1, an occupied seat 1
  // makes seat 0 the dealer; if seat 1 is empty, the step starts from seat 0 and reaches the
  // highest seat in the game.
  SetCurrentHand(dealer_);
  if (!current_->bInCurrentGame)
    current_ = hands_[0];
  AdvanceCurrentPlayer();
  dealer_ = current_->GetSeat();
  host_.EnablePassMenu(false);
  host_.ShowScores();
}

void DominoesTable::StopAll() {
  host_.SilenceCharacters();
  int count = 0;
  for (Bone *bone : bones_)
    if (bone) {
      ++count;
      // The flight is stopped while the flag still tells which bones are in the air; the next line
      // clears it.
      if (bone->IsFlying())
        host_.StopFlight(bone);
      bone->SetFlying(false);
      bone->SetCycling(false);
    }
  Assert(count == 28, "iBoneCount == 28", __LINE__);
  boneMoving_ = false;
  pending_.bone = nullptr;
  host_.StopScripts();
}

void DominoesTable::EndHandCleanup() {
  passButton_.shown = false;
  layout_->CloseAll();
  cannotPlay_ = false;
  host_.EnablePassMenu(false);
}

// Bubble sort into descending order that keeps both arrays in step. Equal scores are not swapped,
// so tied players keep their order: 40, 75, 40 becomes 75, 40, 40.
void DominoesTable::SortByScore(DomPlayer **items, int *scores, int count) {
  for (int pass = 0; pass < count; ++pass)
    for (int i = 0; i + 1 < count; ++i)
      if (scores[i] < scores[i + 1]) {
        std::swap(scores[i], scores[i + 1]);
        std::swap(items[i], items[i + 1]);
      }
}

void DominoesTable::RunState(int state) {
  switch (state) {
  case dom::kStateStart:
  case dom::kStateNewGame:
    handPhase_ = 0;
    Init();
    host_.SetNextState(dom::kStateNewHand);
    host_.Wake(0);
    break;
  case dom::kStateNewHand:
    handPhase_ = 0;
    NewHand();
    handPhase_ = 1;
    SetCurrentHand(dealer_);
    host_.SetNextState(dom::kStatePickTurn);
    host_.Wake(120);
    break;
  case dom::kStatePickTurn:
    StartPickTurn();
    break;
  case dom::kStatePicked:
    PickedBoneArrived();
    // Bones are dealt one at a time, each followed by the next player's pick. Two players with
    // seven bones each come through here 14 times, and the last arrival opens the boneyard
    // instead.
    if (!IsDealComplete()) {
      host_.Trace("DOM_PICKEDBONEARRIVED: calling AdvanceCurrentPlayer()\n");
      AdvanceCurrentPlayer();
      host_.SetNextState(dom::kStatePickTurn);
      host_.Wake(0);
    } else {
      OpenBoneyard();
      ChooseFirstPlayer();
    }
    break;
  case dom::kStateTurn:
  case dom::kStateTurn11:
    StartTurn();
    break;
  case dom::kStateTurn9: // after a drawn bone: the same hand's turn goes on
    StartTurn(true);
    break;
  case dom::kStateComputerDraw:
    if (!current_->DrawRandomBone(dom::GMD_DRAW)) {
      // Nothing left to draw: the turn starts again and passes.
      host_.SetNextState(dom::kStateTurn);
      host_.Wake(0);
    }
    break;
  case dom::kStateDrawn:
    DrawnBoneArrived();
    break;
  case dom::kStatePlayed:
    PlayedBoneArrived();
    break;
  case dom::kStateComputerTurn:
    ComputerTurn();
    break;
  case dom::kStateAfterHand: {
    host_.SetNextState(host_.IsDemo() ? dom::kStateNewHand : dom::kStateScoreDialog);
    // Null for a tie as well as for an unfinished match, so the animation is kept for a person who
    // has won alone.
    DomPlayer *winner = IsGameWon() && !IsGameTied() ? GetGameWinner() : nullptr;
    if (winner && winner->IsHuman())
      host_.StartWinAnimation(winner->GetSeat());
    else
      host_.Wake(0);
    break;
  }
  case dom::kStateScoreDialog:
    host_.SetNextState(dom::kStateMatchCheck);
    host_.ShowScoreDialog();
    break;
  case dom::kStateMatchCheck:
    // True also means that the scores have been cleared, so the winner can no longer be asked for
    // after this call.
    if (CheckMatchOver()) {
      host_.SetNextState(dom::kStateMatchOver);
    } else {
      host_.SetNextState(dom::kStateNewHand);
    }
    host_.Wake(0);
    break;
  case dom::kStateMatchOver:
    host_.SetNextState(dom::kStateNewGame);
    host_.Wake(0);
    break;
  default:
    Assert(false, "false", __LINE__);
    break;
  }
}

// For a person this only opens the input and returns without a wake; the deal goes on when
// ClickPileBone posts the pick. A computer takes a random bone at once.
void DominoesTable::StartPickTurn() {
  turnLocked_ = false;
  if (current_->IsHuman()) {
    humanMayAct_ = true;
    return;
  }
  if (!current_->DrawRandomBone(dom::GMD_PICK)) {
    // The pile ran out before the deal was complete: play what was dealt.
    Assert(false, "pile empty during the deal", __LINE__);
  }
}

void DominoesTable::PickedBoneArrived() {
  Bone *bone = pending_.bone;
  if (!bone)
    return;
  bone->SetCycling(false);
  bone->SetFlying(false);
  host_.PlaySound(3033);
  // The owner is found by searching the hands' lists, so the result does not depend on whose turn
  // it is.
  DomPlayer *owner = nullptr;
  for (DomPlayer *hand : hands_)
    if (dom::IndexOf(hand->List(), bone) >= 0)
      owner = hand;
  if (owner)
    owner->ShowBoneInSlot(bone);
  pending_.bone = nullptr;
  boneMoving_ = false;
}

// Block has no drawing: the rest of the pile is hidden and boneyard_ stays empty, which
// UpdatePassButton treats as exhausted. In the other games each remaining bone moves from the pile
// to boneyard_.
void DominoesTable::OpenBoneyard() {
  boneMoving_ = false;
  BoneList &pile = shuffler_->List();
  if (GetGameType() == dom::kBlock) {
    for (Bone *bone : pile)
      bone->Hide();
  } else {
    for (int i = 0; !pile.empty(); ++i) {
      Bone *bone = pile.front();
      bone->Hide();
      bone->SetView(dom::kBoneyardView, 0);
      bone->SetOrientation(0);
      bone->SetPriority(10);
      // Six bones to a row, 17 apart across and 31 apart down. Bone 7 is in column 1 of row 1, at
      // x 533 + 17 = 550 and y 332 + 31 = 363.
      bone->MoveTo(dom::kBoneyardX + (i % 6) * 17, dom::kBoneyardY + (i / 6) * 31);
      bone->Show();
      pile.erase(pile.begin());
      boneyard_.push_back(bone);
    }
  }
  passButton_.attached = true;
  passButton_.priority = 5;
  passButton_.x = 560;
  passButton_.y = 358;
  passButton_.enabled = true;
  passButton_.shown = GetGameType() == dom::kBlock || GetGameType() == dom::kSebastopol;
  for (int b = 0; b < 4; ++b)
    layout_->Branch(b).ResetStart();
}

void DominoesTable::ChooseFirstPlayer() {
  if (GetStartWithHighest()) {
    int best = -1, seat = -1;
    for (int s = 0; s < 4; ++s)
      if (hands_[s]->bInCurrentGame && hands_[s]->HighestDoubletNumber() > best) {
        best = hands_[s]->HighestDoubletNumber();
        seat = s;
      }
    // Nobody holds a doublet to lead with, so the hand is dropped without scoring and dealt again.
    // NewHand moves the dealer on as usual.
    if (seat < 0) {
      if (!host_.IsDemo())
        host_.ShowNoDoubletMessage();
      EndHandCleanup();
      host_.SetNextState(dom::kStateNewHand);
      host_.Wake(0);
      return;
    }
    SetCurrentHand(seat);
  } else {
    // Without the highest-doublet rule the player after the dealer leads.
    SetCurrentHand(dealer_);
    AdvanceCurrentPlayer();
  }
  StartTurn();
}

void DominoesTable::StartTurn(bool afterDraw) {
  turnLocked_ = false;
  // Checked before the Fives target: if the last bone both empties the hand and reaches the
  // target, the hand is still settled by pips and its winner gets those points.
  if (IsHandOver()) {
    EndHandCleanup();
    ScoreHand(false);
    host_.Wake(0);
    return;
  }
  if (GetGameType() == dom::kFives && IsGameWon()) {
    // ScoreHand names the state that follows, so only the wake is left to do here.
    EndHandCleanup();
    ScoreHand(true);
    host_.Wake(0);
    return;
  }
  UpdatePassButton();
  // A hand's draws are counted through its turn, as the table's count for the person is, so
  // a computer that draws again says it has drawn two or more.
  if (!afterDraw)
    current_->drawsThisTurn = 0;
  if (current_->IsHuman()) {
    humanMayAct_ = true;
    host_.EnableSaveMenu(true);
  } else {
    host_.EnableSaveMenu(false);
    host_.SetNextState(dom::kStateComputerTurn);
    host_.Wake(host_.GetSpeed(2));
  }
}

// Recomputed at the start of each turn, including one that goes on after a draw, because the new
// bone may fit and the boneyard may have run out.
void DominoesTable::UpdatePassButton() {
  cannotPlay_ = !current_->HasPlayableBone();
  passButton_.shown = false;
  host_.EnablePassMenu(false);
  if (!IsDealComplete())
    return;
  // With the leave-two option, two remaining bones count as an exhausted boneyard.
  const bool exhausted = boneyard_.empty() || (GetLeaveTwo() && boneyard_.size() == 2);
  if (exhausted) {
    // The reserved bones are hidden and join the layout's list. After that CanDraw finds an empty
    // boneyard and EvaluatePosition counts these bones with the layout.
    while (!boneyard_.empty()) {
      Bone *bone = boneyard_.front();
      bone->Hide();
      boneyard_.erase(boneyard_.begin());
      layout_->List().push_back(bone);
    }
    const bool human = current_->IsHuman();
    // Before the opening bone there is no passing. Later a person may pass when no bone fits, or
    // at will if the must-play option is off.
    if (human && !layout_->List().empty()) {
      passButton_.enabled = cannotPlay_ || !GetMustPlay();
      host_.EnablePassMenu(passButton_.enabled);
    } else {
      passButton_.enabled = false;
    }
    passButton_.shown = true;
  }
  host_.EnableSaveMenu(current_->IsHuman());
}

bool DominoesTable::CanDraw() {
  if (IsFirstPlay())
    return false;
  // A person with a playable bone may draw only when must-play is off. Computers are let through
  // because their move methods ask only after finding no bone to play.
  const bool wanted = cannotPlay_ || !current_->IsHuman() || !GetMustPlay();
  // The comparison is strict: with a reserve of two, a third bone may be drawn but the last two
  // may not.
  const size_t reserve = GetLeaveTwo() ? 2 : 0;
  return wanted && boneyard_.size() > reserve;
}

bool DominoesTable::CanPlayBone(Bone &bone) {
  if (IsFirstPlay())
    return layout_->Branch(0).Accepts(bone, false);
  for (int b = 0; b < 4; ++b)
    if (layout_->Branch(b).Accepts(bone, false))
      return true;
  return false;
}

// During the deal only bones of the pile respond. Afterwards bones outside the layout do, provided
// that a person is at turn, nothing is moving and the table is not locked.
bool DominoesTable::AcceptsClicks(const Bone *bone) const {
  if (!current_ || !current_->bInCurrentGame || !current_->IsHuman() || !humanMayAct_ || boneMoving_ || turnLocked_)
    return false;
  if (dom::IndexOf(layout_->List(), bone) >= 0)
    return false;
  return IsDealComplete() || dom::IndexOf(shuffler_->List(), bone) >= 0;
}

void DominoesTable::RefuseBone() { host_.PlayRefusal(); }

// True means that a move has been posted. Branches are tried from 0 to 3 and the first that
// accepts the bone gets it; the opening bone is tried on branch 0 alone and posted with branch -1.
bool DominoesTable::DropBone(Bone *bone) {
  bone->iBestBranch = dom::kBranchAny;
  bone->SetChosenEnd(dom::kEitherEnd);
  if (!IsFirstPlay()) {
    for (int b = 0; b < 4; ++b)
      if (layout_->Branch(b).Accepts(*bone, true)) {
        PostMove(dom::GMD_PLAY, bone->GetNumber(), b);
        return true;
      }
    return false;
  }
  if (layout_->Branch(0).Accepts(*bone, true)) {
    passButton_.enabled = false;
    host_.EnablePassMenu(false);
    PostMove(dom::GMD_PLAY, bone->GetNumber(), -1);
    return true;
  }
  return false;
}

void DominoesTable::ClickHandBone(Bone *bone) {
  if (IsFirstPlay()) {
    // Under the highest-doublet rule only that very bone may open; another one is refused, and a
    // computer may remark on it.
    if (GetStartWithHighest() && current_->HighestDoublet() != bone) {
      RefuseBone();
      if (current_->IsHuman()) {
        const int seat = PickCommentingComputer();
        if (seat >= 0)
          Comment(seat, 3053, -1, 0.0, 1.0, false);
      }
      return;
    }
    PostMove(dom::GMD_PLAY, bone->GetNumber(), -1);
    return;
  }
  // The stored evaluation may date from an earlier turn, so it is rebuilt before the bone is
  // judged.
  EvaluatePosition();
  if (bone->EvalBone(*this) == 0) {
    RefuseBone();
    return;
  }
  passButton_.enabled = false;
  host_.EnablePassMenu(false);
  layout_->PlayChosenBone(bone);
}

// The same click means a pick during the deal and a draw afterwards. A bone in neither the pile
// nor the boneyard is ignored.
void DominoesTable::ClickPileBone(Bone *bone) {
  if (!AcceptsClicks(bone))
    return;
  if (!IsDealComplete()) {
    PostMove(dom::GMD_PICK, bone->GetNumber(), -1);
    return;
  }
  if (dom::IndexOf(boneyard_, bone) >= 0) {
    if (CanDraw())
      PostMove(dom::GMD_DRAW, bone->GetNumber(), -1);
    else
      RefuseBone();
  }
}

void DominoesTable::ClickPass() {
  if (!current_ || !current_->bInCurrentGame || !current_->IsFaceUpHand() || !humanMayAct_)
    return;
  if (!passButton_.shown || !passButton_.enabled)
    return;
  // Disabled before posting, so a second click cannot post another pass.
  passButton_.enabled = false;
  PostMove(dom::GMD_PASS, -1, -1);
}

void DominoesTable::ComputerTurn() {
  if (GetGameType() == dom::kFives)
    ComputerMoveFives();
  else
    ComputerMove();
}

// Tries to play, then to draw, and passes last. The opening lead is the highest doublet if that
// rule is on, otherwise the first bone in the hand.
void DominoesTable::ComputerMove() {
  if (IsFirstPlay()) {
    Bone *lead = GetStartWithHighest() ? current_->HighestDoublet() : nullptr;
    if (!lead)
      lead = current_->BoneAt(0);
    if (lead)
      PostMove(dom::GMD_PLAY, lead->GetNumber(), -1);
    return;
  }
  EvaluatePosition();
  if (Bone *bone = current_->EvaluateComputerHand()) {
    PostMove(dom::GMD_PLAY, bone->GetNumber(), bone->iBestBranch);
    return;
  }
  if (CanDraw()) {
    // The draw itself takes place in the state named here, so both the silent path and the remark
    // have to lead to a wake.
    host_.SetNextState(dom::kStateComputerDraw);
    turnLocked_ = true;
    if (boneyard_.size() == 1)
      host_.Wake(0);
    else if (current_->drawsThisTurn < 2)
      Comment(current_->GetSeat(), 1046, 1046, 0.5, 0.25, true);
    else
      Comment(current_->GetSeat(), 3051, 1046, 0.5, 0.5, true);
    return;
  }
  PostMove(dom::GMD_PASS, -1, -1);
}

void DominoesTable::ComputerMoveFives() {
  if (IsFirstPlay()) {
    ComputerMove();
    return;
  }
  if (!current_->HasPlayableBone()) {
    if (CanDraw()) {
      host_.SetNextState(dom::kStateComputerDraw);
      turnLocked_ = true;
      if (boneyard_.size() == 1)
        host_.Wake(0);
      else
        Comment(current_->GetSeat(), current_->drawsThisTurn < 2 ? 1046 : 3051, 1046, 0.5,
                current_->drawsThisTurn < 2 ? 0.25 : 0.5, true);
      return;
    }
    PostMove(dom::GMD_PASS, -1, -1);
    return;
  }
  int number = -1;
  Bone *chosen = nullptr;
  // The Fives player chooses for seat 1 against seat 0.
  if (current_->GetSeat() == 1 &&
      ai_->FinishChoice(GetSkill(), *seatHands_[0], *seatHands_[1], boneyard_, *layout_, number))
    chosen = FindBone(current_->List(), number);
  // Covers the other seats, a missing choice and a bone that no longer fits; the general move then
  // decides.
  if (!chosen || !CanPlayBone(*chosen)) {
    ComputerMove();
    return;
  }
  for (int b = 0; b < 4; ++b)
    if (layout_->Branch(b).Accepts(*chosen, false)) {
      PostMove(dom::GMD_PLAY, number, b);
      return;
    }
  PostMove(dom::GMD_PASS, -1, -1);
}

void DominoesTable::DrawnBoneArrived() {
  Bone *bone = pending_.bone;
  if (bone) {
    bone->SetCycling(false);
    bone->SetFlying(false);
    host_.PlaySound(3033);
    current_->ShowBoneInSlot(bone);
  }
  pending_.bone = nullptr;
  boneMoving_ = false;
  // The drawn bone may fit, so the earlier answer is out of date.
  cannotPlay_ = !current_->HasPlayableBone();
  // This state resumes the turn with afterDraw set, which keeps the hand's count of draws.
  host_.SetNextState(dom::kStateTurn9);
  turnLocked_ = true;
  if (current_->IsHuman() && !boneyard_.empty()) {
    const int seat = PickCommentingComputer();
    if (seat >= 0) {
      if (drawsThisTurn_ < 3)
        Comment(seat, 1047, 1047, 0.5, 0.25, true);
      else
        Comment(seat, 3052, 1047, 0.5, 0.5, true);
      return;
    }
  }
  host_.Wake(0);
}

void DominoesTable::PlayedBoneArrived() {
  Bone *bone = pending_.bone;
  host_.PlaySound(3035);
  if (bone) {
    bone->SetPriority(pending_.priority);
    bone->SetCycling(false);
    bone->SetFlying(false);
    // The opening bone goes to a fixed spot, as it has no neighbour to line up with. Later bones
    // are oriented by the branch stored in pending_.
    if (layout_->List().size() == 1 && layout_->List().front() == bone) {
      bone->MoveTo(307, 197);
      bone->ShowFace(GetStartWithHighest() || bone->IsDoublet() ? 0 : 1, pending_.priority);
    } else {
      layout_->Branch(pending_.branch).OrientBone(pending_.direction, pending_.endAFirst, *bone, true);
    }
  }
  pending_.bone = nullptr;
  boneMoving_ = false;
  host_.SetNextState(dom::kStateTurn11);
  // Kept before the turn advances, because the remarks below are about the player who has just
  // played.
  DomPlayer *player = current_;
  lastPlayer_ = player->GetSeat();
  AdvanceCurrentPlayer();
  turnLocked_ = true;
  if (IsOpponentStuck() && !player->IsHuman()) {
    Comment(player->GetSeat(), 1160, 1063, 0.1, 0.5, true);
    return;
  }
  // A margin of seven or more either way earns a remark. A computer speaks about itself; for a
  // person a random computer speaks, and if there is none the script is simply woken.
  const int margin = player->BoneCountMargin();
  if (margin >= 7 || margin <= -7) {
    const int situation = player->IsHuman() ? (margin >= 7 ? 1150 : 1151) : (margin >= 7 ? 1069 : 1070);
    const int seat = player->IsHuman() ? host_.PickRandomComputerSeat() : player->GetSeat();
    if (seat >= 0) {
      Comment(seat, -1, situation, 1.0, 0.5, true);
      return;
    }
  }
  host_.Wake(0);
}

bool DominoesTable::IsOpponentStuck() {
  if (GetNumPlayers() != 2 || current_->IsHuman() || !CanDraw())
    return false;
  const int a = layout_->Branch(0).GetPlayValue(), b = layout_->Branch(1).GetPlayValue();
  const int u0 = hands_[0]->UnmatchedPip(0), u1 = hands_[0]->UnmatchedPip(1);
  // With different ends, both must match the two unmatched pips, in either order; with equal ends
  // one match is enough.
  if (a == b)
    return a == u0 || a == u1;
  return (a == u0 && b == u1) || (a == u1 && b == u0);
}

// In the matrix 1 marks a bone in the current hand, 2 one in the layout and 0 one that is in
// neither. The bone 3-5 adds one to ends 3 and 5 and fills two mirrored cells; 3-3 adds two to end
// 3 but fills a single cell.
void DominoesTable::EvaluatePosition() {
  tCurrentEval = DomEval{};
  for (Bone *bone : current_->List()) {
    ++tCurrentEval.aiHandEnds[bone->GetLowPip()];
    ++tCurrentEval.aiHandEnds[bone->GetHighPip()];
    tCurrentEval.matrix[bone->GetLowPip()][bone->GetHighPip()] = 1;
    tCurrentEval.matrix[bone->GetHighPip()][bone->GetLowPip()] = 1;
  }
  for (Bone *bone : layout_->List()) {
    ++tCurrentEval.aiLayoutEnds[bone->GetLowPip()];
    ++tCurrentEval.aiLayoutEnds[bone->GetHighPip()];
    tCurrentEval.matrix[bone->GetLowPip()][bone->GetHighPip()] = 2;
    tCurrentEval.matrix[bone->GetHighPip()][bone->GetLowPip()] = 2;
  }
  // Cross-checks the end counts against the matrix. A doublet has one cell for two ends, hence its
  // weight of 2 on the diagonal.
  for (int i = 0; i < 7; ++i) {
    int one = 0, two = 0;
    for (int j = 0; j < 7; ++j) {
      const int w = i == j ? 2 : 1;
      if (tCurrentEval.matrix[i][j] == 1)
        one += w;
      else if (tCurrentEval.matrix[i][j] == 2)
        two += w;
    }
    Assert(one == tCurrentEval.aiHandEnds[i], "iEndOne == tCurrentEval.aiHandEnds[i]", __LINE__);
    Assert(two == tCurrentEval.aiLayoutEnds[i], "iEndTwo == tCurrentEval.aiLayoutEnds[i]", __LINE__);
  }
  for (int b = 0; b < 4; ++b)
    tCurrentEval.branchPips[b] = layout_->Branch(b).GetPlayValue();
}

// Twice the spinner's pip while at least three of its sides are free: 5-5 counts 10 with four or
// three free sides, and 0 from two down.
int DominoesTable::GetSpinnerCount() const {
  if (spinner_ < 0 || spinnerFreeSides_ < 3)
    return 0;
  return 2 * dom::LowPip(spinner_);
}

void DominoesTable::NoteSpinner(Bone *bone) {
  if (spinner_ < 0 && bone && bone->IsDoublet())
    spinner_ = bone->GetNumber();
}

// Has to be called while the spinner is still the last bone of the branch, so before the new bone
// is added there; otherwise the side would not be counted as used.
void DominoesTable::NoteSpinnerSideUsed(Bone *bone, int branch) {
  DomBranch &b = layout_->Branch(branch);
  Bone *last = b.GetLastBone();
  if (!last)
    return;
  if (spinner_ >= 0 && last->GetNumber() == spinner_ && bone->GetNumber() != spinner_ && spinnerFreeSides_ > 0)
    --spinnerFreeSides_;
  char line[64];
  std::snprintf(line, sizeof line, "Spinner=%d, openEnds=%d\n", spinner_, spinnerFreeSides_);
  host_.Trace(line);
}

void DominoesTable::Comment(int seat, int situationA, int situationB, double chance, double importance, bool wake) {
  if (seat < 0 || seat > 3) {
    // Even without a speaker the wake must happen, or the script would wait for a remark that is
    // not coming.
    if (wake)
      host_.Wake(0);
    return;
  }
  host_.Comment(seat, situationA, situationB, chance, importance, wake);
}

// Starts at a random seat and goes once round, so a start at 2 looks at 2, 3, 0 and 1. Returns -1
// when no computer is in the game.
int DominoesTable::PickCommentingComputer() {
  int seat = host_.Random(4);
  for (int i = 0; i < 4; ++i, seat = (seat + 1) % 4)
    if (hands_[seat]->bInCurrentGame && !hands_[seat]->IsHuman())
      return seat;
  return -1;
}

void DominoesTable::RefreshBranchTargets() {
  if (layout_->List().empty())
    return; // before the opening bone only the start marker takes a bone
  for (int b = 0; b < 4; ++b) {
    DomBranch &branch = layout_->Branch(b);
    if (branch.GetLength() == 0)
      branch.Close();
    else if (!branch.IsOpen())
      branch.Open();
  }
  // Runs after the loop above because it closes again some of the branches opened there. Until all
  // four arms are longer than one bone, those that already are stay closed: lengths 2, 2, 1, 1
  // leave only the last two open.
  if (GetGameType() == dom::kSebastopol && GetSproutRule()) {
    int grown = 0;
    for (int b = 0; b < 4; ++b)
      if (layout_->Branch(b).GetLength() > 1)
        ++grown;
    if (grown < 4)
      for (int b = 0; b < 4; ++b)
        if (layout_->Branch(b).GetLength() > 1)
          layout_->Branch(b).Close();
  }
}
