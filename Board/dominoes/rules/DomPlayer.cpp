/*
 * Runs one seat's hand from the deal to the score. A bone is picked at random from the pile or,
 * once the deal is complete, from the boneyard, and posted as a move; AddBoneToHand is what takes
 * it out of that list, gives it a slot and shows it or sends it flying there. A computer seat gets
 * its bone from EvaluateComputerHand, whose special plays write the end and branch to use onto the
 * bone they return. Init must come before ResetForDeal, since the seat number selects the place on
 * the screen.
 */
#include "dominoes/rules/DomPlayer.h"
#include "dominoes/rules/DomBones.h"
#include "dominoes/rules/DominoesTable.h"
#include "common/SaturatingAdd.h"

#include <cstdio>

namespace {
struct Anchor {
  int x, y;
};
const Anchor kAnchors[4] = {{2, 258}, {528, 257}, {528, 113}, {0, 113}};
struct DownSlot {
  int dx, dy, cel, p;
};
// Indexed by slot: the offset from the seat's anchor, the cel to show and the amount added to the
// base priority. The slots do not run from left to right; slot 0 lies 26 to the right of the
// anchor and slot 7 only 6.
const DownSlot kDownSlots[23] = {{26, 0, 1, 2},   {46, 0, 2, 3},   {66, 0, 3, 4},   {36, 2, 6, 7},   {56, 2, 7, 8},
                                 {16, 2, 5, 6},   {76, 2, 8, 9},   {6, 0, 0, 1},    {86, 0, 4, 5},   {5, 7, 9, 10},
                                 {26, 7, 10, 11}, {47, 7, 11, 12}, {68, 7, 12, 13}, {89, 7, 13, 14}, {13, 12, 5, 15},
                                 {33, 12, 6, 16}, {57, 12, 7, 17}, {79, 12, 8, 18}, {0, 18, 9, 19},  {23, 18, 10, 20},
                                 {46, 18, 11, 21}, {69, 18, 12, 22}, {92, 18, 13, 23}};
} // namespace

// Only the marker belongs to the player. The bones in the hand are deleted by DomShuffler, so they
// must not be deleted here.
DomPlayer::~DomPlayer() { delete marker_; }

void DomPlayer::Init(int seat) {
  seat_ = seat & 3;
  score_ = handWins_ = 0;
  lastHandPoints_ = 0;
  // The marker is made once and kept, so Init can be called again for a new game without leaking
  // it.
  if (!marker_) {
    marker_ = new Bone(dom::kMarkerBone);
    marker_->Hide();
  }
}

void DomPlayer::Reset() { ResetForDeal(); }

// Leaves bones_, the score and drawsThisTurn as they are; DomShuffler::Gather is what empties the
// hand.
void DomPlayer::ResetForDeal() {
  handWinner_ = false;
  unmatched_[0] = unmatched_[1] = -1;
  anchorX_ = kAnchors[seat_].x;
  anchorY_ = kAnchors[seat_].y;
  basePriority_ = 100;
}

bool DomPlayer::IsHuman() const {
  if (!bInCurrentGame) {
    table_.Assert(false, "false", __LINE__);
    return false;
  }
  // In a demo no seat counts as human, and since IsFaceUpHand follows this answer, all hands are
  // then shown face down.
  if (table_.Host().IsDemo())
    return false;
  return table_.Host().IsHuman(seat_);
}

bool DomPlayer::IsBeginner() const { return table_.GetSkill() < 2; }
bool DomPlayer::IsExpert() const { return table_.GetSkill() == 3; }

// The bone stays in its list after the pick: only its number is posted, and AddBoneToHand still
// has to find it in the pile or boneyard.
Bone *DomPlayer::DrawRandomBone(int moveType) {
  BoneList &list = table_.IsDealComplete() ? table_.Boneyard() : table_.Pile().List();
  if (list.empty())
    return nullptr; // nothing to draw from
  const int size = static_cast<int>(list.size());
  const int index = size > 1 ? table_.Host().Random(size - 1) : 0;
  Bone *bone = list[index];
  table_.PostMove(moveType, bone->GetNumber(), -1);
  return bone;
}

// Slots keep their place when a bone leaves, so gaps are filled first: with slots 0, 1 and 3 taken
// the answer is 2. The loop ends because a hand of n bones can fill at most n slots.
int DomPlayer::LowestFreeSlot() const {
  for (int slot = 0;; ++slot) {
    bool used = false;
    for (const Bone *bone : bones_)
      if (bone->GetSlot() == slot) {
        used = true;
        break;
      }
    if (!used)
      return slot;
  }
}

void DomPlayer::SlotPlace(int slot, bool faceUp, int &x, int &y, int &cel, int &priority) const {
  const int lift = table_.GetGameType() == dom::kFives ? 20 : 0;
  if (!faceUp) {
    // Slots outside the table are clamped, so any beyond 22 share the last place.
    const DownSlot &s = kDownSlots[slot < 0 ? 0 : slot > 22 ? 22 : slot];
    x = anchorX_ + s.dx;
    y = anchorY_ + s.dy + lift;
    cel = s.cel;
    priority = basePriority_ + s.p;
    return;
  }
  const int w = 48 + 2, h = 24 + 2;
  // Face-up bones lie two to a row for slots 0 to 9, then three across in the sixth row, and from
  // slot 13 on in the seventh. For seat 0 without the lift, slot 7 gives x = 2 + 50 = 52 and y =
  // 258 + 3 * 26 = 336.
  if (slot < 10) {
    x = anchorX_ + (slot % 2) * w;
    y = anchorY_ + (slot / 2) * h;
  } else if (slot < 13) {
    x = anchorX_ + (slot - 10) * w;
    y = anchorY_ + 5 * h;
  } else {
    x = anchorX_ + (slot - 13) * w;
    y = anchorY_ + 6 * h;
  }
  y += lift;
  cel = 0;
  // Grows downwards and to the left. The slot 7 example gets 640 - 52 + 336 = 924.
  priority = 640 - x + y;
}

void DomPlayer::ShowBoneInSlot(Bone *bone) const {
  int x, y, cel, priority;
  const bool up = IsFaceUpHand();
  SlotPlace(bone->GetSlot(), up, x, y, cel, priority);
  bone->MoveTo(x, y);
  if (up) {
    bone->ShowFace(1, priority);
  } else {
    bone->SetOrientation(1);
    bone->SetView(dom::kHiddenHandView, cel);
    bone->SetPriority(priority);
    bone->Show();
  }
}

bool DomPlayer::AddBoneToHand(Bone *bone, bool animate, int nextState) {
  table_.Host().Trace("AddBoneToHand()\n");
  // A bone already in the hand is refused, since a second entry would be counted twice and leave a
  // stale pointer after one removal.
  if (!bone || dom::IndexOf(bones_, bone) >= 0) {
    table_.Assert(false, "false", __LINE__);
    return false;
  }
  BoneList *source = nullptr;
  bool fromBoneyard = false;
  if (dom::IndexOf(table_.Pile().List(), bone) >= 0) {
    source = &table_.Pile().List();
  } else if (dom::IndexOf(table_.Boneyard(), bone) >= 0) {
    source = &table_.Boneyard();
    fromBoneyard = true;
    // Only boneyard draws count towards the turn; bones dealt from the pile do not.
    ++drawsThisTurn;
  } else {
    table_.Assert(false, "false", __LINE__);
    return false;
  }
  if (marker_)
    marker_->Hide();
  const bool up = IsFaceUpHand();
  if (up)
    bone->ShowFaceInHand(1);
  else
    bone->ShowBackInHand(1);
  dom::Remove(*source, bone);
  // The slot is chosen before the bone joins bones_; otherwise the slot number left from its
  // earlier use would count as taken.
  bone->SetSlot(LowestFreeSlot());
  bones_.insert(bones_.begin(), bone);
  bone->SetPriority(100);
  int x, y, cel, priority;
  SlotPlace(bone->GetSlot(), up, x, y, cel, priority);
  if (!animate) {
    ShowBoneInSlot(bone);
    if (nextState >= 0) {
      table_.Host().SetNextState(nextState);
      table_.Host().Wake(0);
    }
  } else {
    bone->SetPriority(1120);
    bone->SetSpeed(table_.GetBoneSpeed());
    bone->SetCycling(true); // hidden in flight: the hand shows it when it lands
    // A negative nextState means that no state change is asked for.
    if (nextState >= 0)
      table_.Host().SetNextState(nextState);
    bone->MoveTo(x, y);
    // The landing priority travels with the pending motion, because the bone itself carries 1120
    // while it flies. The motion is registered before the flight starts.
    table_.SetPendingMotion(1, true, bone, 0, 0, false, priority);
    table_.Host().StartFlight(bone);
  }
  // Done after the bone has left the boneyard, so the button is judged on what remains there.
  if (fromBoneyard)
    table_.UpdatePassButton();
  return true;
}

Bone *DomPlayer::HighestDoublet() const {
  Bone *best = nullptr;
  for (Bone *bone : bones_)
    if (bone->IsDoublet() && (!best || bone->GetNumber() > best->GetNumber()))
      best = bone;
  return best;
}

int DomPlayer::HighestDoubletNumber() const {
  const Bone *best = HighestDoublet();
  return best ? best->GetNumber() : -1;
}

int DomPlayer::PipTotal() const {
  int total = 0;
  for (const Bone *bone : bones_)
    total += bone->PipTotal();
  return total;
}

bool DomPlayer::HasPlayableBone() {
  if (!table_.IsDealComplete())
    return false;
  for (int b = 0; b < 4; ++b) {
    DomBranch &branch = table_.Layout().Branch(b);
    for (Bone *bone : bones_)
      if (branch.Accepts(*bone, false))
        return true;
  }
  // Reached only when no bone fits. The pips of the first two branches are kept for UnmatchedPip;
  // a successful search leaves the earlier pair in place.
  unmatched_[0] = table_.Layout().Branch(0).GetPlayValue();
  unmatched_[1] = table_.Layout().Branch(1).GetPlayValue();
  return false;
}

// Sorts the seats in play by hand size, largest first, and compares only the two extremes with
// their neighbour. With hands of 7, 4 and 2, the 7 gets 4 - 7 = -3, the 2 gets 4 - 2 = 2 and the 4
// gets 0. A tie at either extreme also gives 0.
int DomPlayer::BoneCountMargin() const {
  const DomPlayer *order[4];
  int n = 0;
  for (int s = 0; s < 4; ++s)
    if (table_.Hand(s)->bInCurrentGame)
      order[n++] = table_.Hand(s);
  for (int i = 0; i < n - 1; ++i)
    for (int j = i + 1; j < n; ++j)
      if (order[j]->Size() > order[i]->Size()) {
        const DomPlayer *t = order[i];
        order[i] = order[j];
        order[j] = t;
      }
  if (n < 2)
    return 0;
  if (order[0] == this)
    return order[1]->Size() - Size();
  if (order[n - 1] == this)
    return order[n - 2]->Size() - Size();
  return 0;
}

Bone *DomPlayer::EvaluateComputerHand() {
  table_.Host().Trace("Evaluating computer hand...\n");
  // The special plays reason about a single opponent and two open ends, so they are tried only in
  // this setting. The first one found is taken without grading.
  if (table_.GetNumPlayers() == 2 && IsExpert() && table_.GetGameType() == dom::kDraw && !table_.GetLeaveTwo()) {
    if (Bone *bone = StickOpponentWithDoublet()) {
      table_.Host().Trace(" ** Sticking opponent with doublet!! **\n");
      return bone;
    }
    if (Bone *bone = ForceOpponentToAllowPlay()) {
      table_.Host().Trace(" ** Forcing opponent to allow play!! **\n");
      return bone;
    }
    if (Bone *bone = CanBlockAllAndWin()) {
      table_.Host().Trace(" ** Blocking everything in order to win!! **\n");
      return bone;
    }
  }
  Bone *best = nullptr;
  // A grade must exceed 0 to be taken, so null comes back when no bone earns one. Equal grades
  // keep the bone nearer the front, which is the newer one.
  int bestGrade = 0;
  for (Bone *bone : bones_) {
    const int grade = bone->EvalBone(table_);
    if (grade > bestGrade) {
      bestGrade = grade;
      best = bone;
    }
  }
  return best;
}

Bone *DomPlayer::StickOpponentWithDoublet() {
  const DomEval &e = table_.Eval();
  const int one = e.branchPips[0], two = e.branchPips[1];
  // With bones left in the boneyard the missing doublet could be there, and with equal ends it
  // could still be played on the other side.
  if (!table_.Boneyard().empty() || one == two)
    return nullptr;
  for (int side = 0; side < 2; ++side) {
    const int pip = side == 0 ? one : two;
    if (pip < 0 || pip > 6)
      continue;
    int count = 0;
    for (int j = 0; j < 7; ++j)
      if (e.matrix[pip][j] == 2)
        ++count;
    if (e.matrix[pip][pip] == 2)
      count = 0;
    // Example for pip 4: 4-0, 4-1, 4-2, 4-3 and 4-5 are laid and 4-6 is in this hand, so the
    // opponent holds 4-4. Playing 4-6 on the 4 covers the last place where that doublet could go.
    if (count == 5 && e.aiHandEnds[pip] == 1)
      for (Bone *bone : bones_)
        if (bone->HasPip(pip)) {
          bone->SetChoice(bone->GetLowPip() == pip ? 0 : 1, side, 100);
          return bone;
        }
  }
  return nullptr;
}

Bone *DomPlayer::ForceOpponentToAllowPlay() {
  if (Size() != 2)
    return nullptr;
  const DomEval &e = table_.Eval();
  const int one = e.branchPips[0], two = e.branchPips[1];
  if (one < 0 || one > 6 || two < 0 || two > 6)
    return nullptr;
  Bone *connector = nullptr, *spare = nullptr;
  for (int i = 0; i < 2; ++i) {
    Bone *b = bones_[i];
    const bool fits = one != two ? ((b->GetLowPip() == one && b->GetHighPip() == two) ||
                                    (b->GetLowPip() == two && b->GetHighPip() == one))
                                 : (b->IsDoublet() && b->GetLowPip() == one);
    if (fits) {
      connector = b;
      spare = bones_[1 - i];
      break;
    }
  }
  if (!connector)
    return nullptr;
  // The connector matches both ends, so laying it on branch 0 leaves both showing two, and on
  // branch 1 both showing one. The opponent can cover just one of them in a turn.
  auto choose = [&](int branch) {
    connector->SetChoice(dom::kEitherEnd, branch, 100);
    return connector;
  };
  if (one == two)
    return spare->HasPip(one) ? choose(1) : nullptr;
  if (spare->HasPip(two))
    return choose(0);
  if (spare->HasPip(one))
    return choose(1);
  // For a spare that has neither end pip: each bone still out with this pip must carry a pip of
  // the spare. If the spare is 5-1 and the pip is 3, only 3-5 and 3-1 may be out, so a reply on a
  // 3 opens a 5 or a 1.
  auto clean = [&](int pip) {
    for (int p = 0; p < 7; ++p) {
      const bool ofSpare = spare->HasPip(p);
      if ((ofSpare && e.matrix[pip][p] != 0) || (!ofSpare && e.matrix[pip][p] == 0))
        return false;
    }
    return true;
  };
  if (clean(two))
    return choose(0);
  if (clean(one))
    return choose(1);
  return nullptr;
}

Bone *DomPlayer::CanBlockAllAndWin() {
  const DomEval &e = table_.Eval();
  const int one = e.branchPips[0], two = e.branchPips[1];
  if (one < 0 || one > 6 || two < 0 || two > 6)
    return nullptr;
  auto counts = [&](int pip, int &layout, int &hand) {
    layout = hand = 0;
    for (int p = 0; p < 7; ++p) {
      // A doublet weighs 2, so each pip adds up to 8. Seven laid and one in the hand therefore
      // means that the hand has the last bone with that pip.
      const int w = p == pip ? 2 : 1;
      if (e.matrix[pip][p] == 2)
        layout += w;
      else if (e.matrix[pip][p] == 1)
        hand += w;
    }
  };
  int l1, h1, l2, h2;
  counts(one, l1, h1);
  counts(two, l2, h2);
  char line[128];
  std::snprintf(line, sizeof line, " >>> CanBlockAllAndWin():  One  (%i) %i,%i  Two  (%i) %i,%i\n", one, l1, h1, two,
                l2, h2);
  table_.Host().Trace(line);
  Bone *candidate = nullptr;
  int branch = 0;
  Bone *link = nullptr;
  for (Bone *b : bones_)
    if ((b->GetLowPip() == one && b->GetHighPip() == two) || (b->GetLowPip() == two && b->GetHighPip() == one))
      link = b;
  // The link goes on the other end, so that both ends show the exhausted pip and nothing can
  // follow.
  if (l1 == 7 && h1 == 1 && link) {
    candidate = link;
    branch = 1;
  }
  if (l2 == 7 && h2 == 1 && link) {
    candidate = link;
    branch = 0;
  }
  if (!candidate)
    return nullptr;
  int own = 0, other = 0;
  for (int i = 0; i < 7; ++i)
    for (int j = i; j < 7; ++j) {
      if (e.matrix[i][j] == 1)
        own += i + j;
      else if (e.matrix[i][j] == 0)
        other += i + j;
    }
  // The candidate leaves the hand before the pips are compared. An equal total is not enough to
  // block.
  own -= candidate->PipTotal();
  if (own >= other)
    return nullptr;
  candidate->SetChoice(dom::kEitherEnd, branch, 100);
  return candidate;
}

void DomPlayer::AddPoints(int points) { CountUp(score_, points); }

// lastHandPoints_ keeps this hand's points apart from the running score; AddPoints leaves it
// alone.
void DomPlayer::AddHandWin(int points) {
  lastHandPoints_ = points;
  CountUp(score_, points);
  CountUp(handWins_);
}

void DomPlayer::SetScore(int score, int handWins) {
  score_ = score;
  handWins_ = handWins;
  lastHandPoints_ = 0;
}
