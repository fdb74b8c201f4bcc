/*
 * Lays the bones in up to four branches that start at one opening bone and fold at fixed limits.
 * PlayChosenBone only posts a move; StartWithBone and PlaceBone do the laying. A branch remembers
 * its open pip, last bone, turn and priority, and each new bone is measured from the last one. The
 * place is worked out on a shadow bone first, then a marker is put where the next bone would go
 * and its rectangle becomes the drop box. MakeSpinner takes the line apart and lays it again from
 * a doublet.
 */
#include "dominoes/rules/DomLayout.h"
#include "dominoes/rules/DomBones.h"
#include "dominoes/rules/DominoesTable.h"

#include <cstdio>

bool gDomNoCheck = false;

namespace {
enum Direction { kUp = 0, kDown = 1, kRight = 2, kLeft = 3 };
struct Turn {
  int direction, limit;
};
// One row for each branch: run in this direction until a bone would pass the limit, then go on
// with the next entry. Branch 0 runs left until a left edge falls below 140, then down until a
// bottom edge exceeds 417. The -1 entries are fillers that Entries() keeps out of reach.
const Turn kTurns[4][10] = {
    {{kLeft, 140}, {kDown, 417}, {kRight, 516}, {kUp, 254}, {kLeft, 364}, {kDown, 370}, {kLeft, 202}, {kUp, 286},
     {kRight, 300}, {-1, 0}},
    {{kRight, 498}, {kUp, 24}, {kLeft, 123}, {kDown, 187}, {kRight, 277}, {kUp, 71}, {kRight, 439}, {kDown, 154},
     {kLeft, 341}, {-1, 0}},
    {{kUp, 149}, {kRight, 426}, {kUp, 90}, {kLeft, 259}, {kDown, 190}, {kLeft, 142}, {kUp, 42}, {kRight, 499},
     {kDown, 207}, {kLeft, 334}},
    {{kDown, 293}, {kLeft, 216}, {kDown, 354}, {kRight, 385}, {kUp, 254}, {kRight, 498}, {kDown, 398}, {kLeft, 126},
     {kUp, 207}, {kRight, 307}}};
const int kStartX = 307, kStartY = 197;
const int kFlyingPriority = 1120;

int Entries(int id) { return id < 2 ? 9 : 10; }

bool Crosses(const Bone &b, int direction, int limit) {
  switch (direction) {
  case kUp:
    return b.GetTop() < limit;
  case kDown:
    return b.GetBottom() > limit;
  case kRight:
    return b.GetRight() > limit;
  case kLeft:
    return b.GetLeft() < limit;
  }
  return false;
}

// Right and bottom are the last pixels inside, so a 24 x 48 bone at (307,197) ends at (330,244).
// That is why RectsOverlap compares with <=.
DomRect RectOf(const Bone &b) { return {b.GetLeft(), b.GetTop(), b.GetLeft() + b.GetWidth() - 1, b.GetTop() + b.GetHeight() - 1}; }
} // namespace

DomBranch::DomBranch(DominoesTable &table, int id) : table_(table), id_(id) {
  if (id < 0 || id > 3) {
    table.Assert(false, "false", __LINE__);
    id_ = 0;
  }
  ClearEntries();
}

void DomBranch::ClearEntries() {
  for (int &b : bones_)
    b = -1;
}

bool DomBranch::FirstMustBeDoublet() const { return table_.GetStartWithHighest() || table_.Layout().firstDoublet; }

void DomBranch::Reset() {
  length_ = 0;
  playValue_ = 0;
  turnIndex_ = 0;
  lastBone_ = nullptr;
  open_ = false;
  priority_ = 50;
  // Only the first entry is wiped here; ClearEntries does the whole list.
  bones_[0] = -1;
  shadow_.Hide();
  marker_.Hide();
}

void DomBranch::ResetStart() {
  if (id_ == 0) {
    marker_.MoveTo(kStartX, kStartY);
    marker_.ShowFace(FirstMustBeDoublet() ? 0 : 1, 90);
    box_ = {kStartX, kStartY, kStartX + marker_.GetWidth(), kStartY + marker_.GetHeight()};
  } else {
    box_ = {};
  }
}

void DomBranch::Open() {
  open_ = true;
  marker_.Show();
}

void DomBranch::Close() {
  open_ = false;
  shadow_.Hide();
  marker_.Hide();
}

bool DomBranch::Fits(const Bone &bone, int end) const {
  // While the layout is being restored a closed branch still matches by pip. PlaceBone asks here
  // which end goes inward, and a plain false would turn every such bone with end B inward.
  if (!open_ && !table_.Layout().restoring)
    return false;
  switch (end) {
  case 0:
    return bone.GetLowPip() == playValue_;
  case 1:
    return bone.GetHighPip() == playValue_;
  case 2:
    return bone.GetLowPip() == playValue_ || bone.GetHighPip() == playValue_;
  }
  table_.Assert(false, "false", __LINE__);
  return false;
}

bool DomBranch::RectsOverlap(const DomRect &a, const DomRect &b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool DomBranch::Accepts(Bone &bone, bool atDropPosition) {
  const DomRect rect = RectOf(bone);
  DomPlayer *hand = table_.GetCurrentHand();
  const bool human = hand && hand->bInCurrentGame && hand->IsHuman();
  // With checks off the pips no longer matter, but a person must still drop the bone on the box.
  if (gDomNoCheck)
    return RectsOverlap(rect, box_) || !human;
  if (table_.IsFirstPlay()) {
    if (id_ != 0)
      return false;
    // A person must drop the opening bone on the start marker; a computer's is laid there.
    if (human && atDropPosition && !RectsOverlap(rect, box_))
      return false;
    // The opening bone must be the very bone that HighestDoublet returns. The remark by a computer
    // seat comes only for a person's actual drop, so asking with atDropPosition false stays
    // silent.
    if (table_.GetStartWithHighest() && hand && hand->HighestDoublet() != &bone) {
      if (human && atDropPosition) {
        const int seat = table_.Host().PickRandomComputerSeat();
        if (seat >= 0)
          table_.Comment(seat, 3053, -1, 0.0, 1.0, false);
      }
      return false;
    }
    return true;
  }
  if (!open_ || !Fits(bone, 2))
    return false;
  return !atDropPosition || RectsOverlap(rect, box_);
}

// Doublets lie across the line and other bones along it. Orientation 0 has end A on top, 1 at the
// left, 2 at the bottom and 3 at the right, so a bone going right with end A inward gets 1.
void DomBranch::OrientBone(int direction, bool endAInward, Bone &bone, bool showNow) {
  int orientation;
  const bool doublet = bone.IsDoublet();
  switch (direction) {
  case kUp:
    orientation = doublet ? 1 : endAInward ? 2 : 0;
    break;
  case kDown:
    orientation = doublet ? 1 : endAInward ? 0 : 2;
    break;
  case kRight:
    orientation = doublet ? 0 : endAInward ? 1 : 3;
    break;
  default:
    orientation = doublet ? 0 : endAInward ? 3 : 1;
    break;
  }
  if (showNow) {
    bone.ShowFace(orientation, bone.GetPriority());
  } else {
    bone.SetFace(orientation);
    bone.Hide();
  }
  bone.SetDirection(direction);
}

// Tries up to three places: straight on, turned at the outer edge of prev, then turned above,
// below or beside prev. Example on branch 0, running left with limit 140 and about to turn down:
// if prev lies at left 180, straight on gives 132, too far, but upright gives 156 and stays. If
// prev lies at left 150, upright gives 126, so the bone goes under prev at x 150. The bone must
// already be oriented for the current direction, since its size enters the sums.
void DomBranch::PlaceNextTo(const Bone &prev, Bone &bone, bool endAInward, bool commit) {
  const int index = turnIndex_ < Entries(id_) ? turnIndex_ : Entries(id_) - 1;
  const int d = kTurns[id_][index].direction, limit = kTurns[id_][index].limit;
  const bool canTurn = index + 1 < Entries(id_);
  const int n = canTurn ? kTurns[id_][index + 1].direction : d;
  int x = 0, y = 0;
  switch (d) {
  case kUp:
    y = prev.GetTop() - bone.GetHeight();
    x = prev.GetLeft() + prev.GetWidth() / 2 - bone.GetWidth() / 2;
    break;
  case kDown:
    y = prev.GetBottom();
    x = prev.GetLeft() + prev.GetWidth() / 2 - bone.GetWidth() / 2;
    break;
  case kLeft:
    x = prev.GetLeft() - bone.GetWidth();
    y = prev.GetTop() + prev.GetHeight() / 2 - bone.GetHeight() / 2;
    break;
  default:
    x = prev.GetRight();
    y = prev.GetTop() + prev.GetHeight() / 2 - bone.GetHeight() / 2;
    break;
  }
  bone.MoveTo(x, y);
  if (!canTurn || !Crosses(bone, d, limit))
    return;
  OrientBone(n, endAInward, bone, false);
  if (d == kLeft || d == kRight) {
    x = d == kLeft ? prev.GetLeft() - bone.GetWidth() : prev.GetRight();
    y = n == kUp ? prev.GetBottom() - bone.GetHeight() : prev.GetTop();
    // Moves the bone 12 pixels so that its inner half is centred on the middle of the doublet it
    // leaves.
    if (prev.IsDoublet() && bone.IsUpright())
      y += n == kUp ? -bone.GetHeight() / 4 : bone.GetHeight() / 4;
  } else {
    y = d == kUp ? prev.GetTop() - bone.GetHeight() : prev.GetBottom();
    x = n == kLeft ? prev.GetRight() - bone.GetWidth() : prev.GetLeft();
    if (prev.IsDoublet() && bone.IsLying())
      x += n == kLeft ? -bone.GetWidth() / 4 : bone.GetWidth() / 4;
  }
  bone.MoveTo(x, y);
  if (Crosses(bone, d, limit)) {
    switch (d) {
    case kLeft:
      if (n == kUp) {
        y = prev.GetTop() - bone.GetHeight();
        // PlaceBone afterwards steps the priority for the old direction, here +1 for left. Taking
        // 2 off first leaves the net -1 of an upward step; the other three corrections in this
        // switch work the same way.
        if (commit)
          priority_ -= 2;
      } else {
        y = prev.GetBottom();
      }
      x = prev.GetLeft();
      // Centres a doublet on the outer half of the lying bone before it.
      if (bone.IsDoublet() && prev.IsLying())
        x -= bone.GetWidth() / 4;
      break;
    case kRight:
      if (n == kUp) {
        y = prev.GetTop() - bone.GetHeight();
      } else {
        y = prev.GetBottom();
        if (commit)
          priority_ += 2;
      }
      x = prev.GetRight() - bone.GetWidth();
      if (bone.IsDoublet() && prev.IsLying())
        x += bone.GetWidth() / 4;
      break;
    case kUp:
      if (n == kLeft) {
        x = prev.GetLeft() - bone.GetWidth();
        if (commit)
          priority_ += 2;
      } else {
        x = prev.GetRight();
      }
      y = prev.GetTop();
      if (bone.IsDoublet() && prev.IsUpright())
        y -= bone.GetHeight() / 4;
      break;
    default:
      if (n == kLeft) {
        x = prev.GetLeft() - bone.GetWidth();
      } else {
        x = prev.GetRight();
        if (commit)
          priority_ -= 2;
      }
      y = prev.GetBottom() - bone.GetHeight();
      if (bone.IsDoublet() && prev.IsUpright())
        y += bone.GetHeight() / 4;
      break;
    }
    bone.MoveTo(x, y);
  }
  // Only a real bone uses up the turn. The marker is placed without commit, so the next bone finds
  // the same turn still ahead.
  if (commit)
    ++turnIndex_;
}

int DomBranch::StepPriority(int direction) {
  if (direction == kUp || direction == kRight)
    --priority_;
  else if (direction == kDown || direction == kLeft)
    ++priority_;
  return priority_;
}

// Branch 0 alone moves the opening bone; the other branches just take their open pip from it and
// set up their marker. The bone counts as entry 0 in each branch started on it, so a length of 2
// means one bone beyond it.
void DomBranch::StartWithBone(Bone *bone, int end, bool fromHand, bool animate) {
  const int p = priority_;
  if (id_ == 0) {
    if (fromHand) {
      table_.UpdatePassButton();
      bone->SetPriority(kFlyingPriority);
      bone->SetSpeed(table_.GetBoneSpeed());
      if (animate)
        table_.Host().SetNextState(dom::kStatePlayed);
      bone->MoveTo(kStartX, kStartY);
      if (animate) {
        table_.SetPendingMotion(2, true, bone, id_, 0, false, p);
        table_.Host().StartFlight(bone);
      }
    } else {
      bone->MoveTo(kStartX, kStartY);
      bone->ShowFace(FirstMustBeDoublet() ? 0 : 1, p);
    }
  }
  playValue_ = end == 0 ? bone->GetLowPip() : bone->GetHighPip();
  shadow_.MoveTo(kStartX, kStartY);
  // Only the shape matters: number 0 is a doublet and stands upright, number 1 is not and lies.
  // The shadow thus takes the outline of the opening bone for placing the marker.
  shadow_.SetNumber(FirstMustBeDoublet() ? 0 : 1);
  OrientBone(kLeft, false, shadow_, false);
  OrientBone(kTurns[id_][0].direction, end == 1, marker_, false);
  PlaceNextTo(shadow_, marker_, end == 1, false);
  box_ = {marker_.GetLeft(), marker_.GetTop(), marker_.GetLeft() + marker_.GetWidth() - 1,
          marker_.GetTop() + marker_.GetHeight() - 1};
  lastBone_ = bone;
  bones_[0] = bone->GetNumber();
  length_ = 1;
  marker_.SetPriority(p - 1);
  marker_.Show();
  open_ = true;
}

void DomBranch::PlaceBone(Bone *bone, bool animate, bool record) {
  const int index = turnIndex_ < Entries(id_) ? turnIndex_ : Entries(id_) - 1;
  const int direction = kTurns[id_][index].direction;
  table_.NoteSpinnerSideUsed(bone, id_);
  // Must be asked before playValue_ changes. With 3 open, 3-5 goes in by end A and leaves 5 open;
  // a doublet leaves the value as it was.
  const bool endAInward = Fits(*bone, 0);
  playValue_ = endAInward ? bone->GetHighPip() : bone->GetLowPip();
  shadow_.SetNumber(bone->IsDoublet() ? 0 : 1);
  OrientBone(direction, endAInward, shadow_, false);
  if (lastBone_)
    PlaceNextTo(*lastBone_, shadow_, endAInward, true);
  const int p = StepPriority(direction);
  if (record) {
    table_.SetPendingMotion(3, true, bone, id_, shadow_.GetDirection(), endAInward, p);
    char line[96];
    std::snprintf(line, sizeof line, "   Bone being placed at (%i,%i) with priority %i.\n", shadow_.GetLeft(),
                  shadow_.GetTop(), p);
    table_.Host().Trace(line);
  }
  lastBone_ = bone;
  if (length_ < 28)
    bones_[length_] = bone->GetNumber();
  ++length_;
  // Under the sprout rule an arm closes after its first bone beyond the spinner, until all four
  // arms have one. length_ must already include this bone, or the fourth arm would not be seen as
  // covered.
  if (table_.GetGameType() == dom::kSebastopol && length_ == 2 && !table_.Layout().ReopenWhenSidesCovered())
    Close();
  marker_.Hide();
  // Read again because the bone may just have turned the corner. Marker and box are worked out for
  // a closed branch too, so Open() only has to show the marker.
  const int next = turnIndex_ < Entries(id_) ? turnIndex_ : Entries(id_) - 1;
  OrientBone(kTurns[id_][next].direction, endAInward, marker_, false);
  PlaceNextTo(shadow_, marker_, endAInward, false);
  box_ = {marker_.GetLeft(), marker_.GetTop(), marker_.GetLeft() + marker_.GetWidth(),
          marker_.GetTop() + marker_.GetHeight()};
  if (open_) {
    marker_.SetPriority(p - 1);
    marker_.Show();
  }
  if (animate) {
    bone->SetPriority(kFlyingPriority);
    bone->SetCycling(true);
    bone->SetSpeed(table_.GetBoneSpeed());
    table_.Host().SetNextState(dom::kStatePlayed);
    // The bone gets its final place at once although the flight is still to come, because the next
    // bone is measured from it.
    bone->MoveTo(shadow_.GetLeft(), shadow_.GetTop());
    bone->SetOrientation(shadow_.GetOrientation());
    bone->SetDirection(shadow_.GetDirection());
    bone->SetView(dom::kRotatedBackView, 0);
    bone->Show();
    table_.Host().StartFlight(bone);
  } else {
    // Has to come before OrientBone, which shows the face with the priority the bone already has.
    bone->SetPriority(p);
    bone->MoveTo(shadow_.GetLeft(), shadow_.GetTop());
    OrientBone(shadow_.GetDirection(), endAInward, *bone, true);
  }
}

DomLayout::DomLayout(DominoesTable &table) : table_(table) {
  for (int i = 0; i < 4; ++i)
    branches_[i] = new DomBranch(table, i);
}

DomLayout::~DomLayout() {
  // The bone list must be emptied before the layout goes; only the branches are owned and deleted
  // here.
  table_.Assert(bones_.empty(), "!Size()", __LINE__);
  for (DomBranch *branch : branches_)
    delete branch;
}

void DomLayout::Reset() {
  for (DomBranch *branch : branches_)
    branch->Reset();
  firstDoublet = false;
}

void DomLayout::CloseAll() {
  for (DomBranch *branch : branches_)
    branch->Close();
}

// Without the sprout rule the answer is true and nothing is opened, so PlaceBone never closes an
// arm.
bool DomLayout::ReopenWhenSidesCovered() {
  if (!table_.GetSproutRule())
    return true;
  for (DomBranch *branch : branches_)
    if (branch->GetLength() != 2)
      return false;
  for (DomBranch *branch : branches_)
    branch->Open();
  return true;
}

void DomLayout::PlayChosenBone(Bone *bone) {
  table_.Assert(bone->iBestBranch >= 0 && bone->iBestBranch <= dom::kBranchAny,
                "bone->iBestBranch >= DOM_BRANCHONE && bone->iBestBranch <= DOM_BRANCHANY", __LINE__);
  if (bone->iBestBranch >= 0 && bone->iBestBranch < 4) {
    table_.PostMove(dom::GMD_PLAY, bone->GetNumber(), bone->iBestBranch);
    return;
  }
  // Without a definite branch the first one that accepts the bone gets it, wherever the bone lies
  // on the screen. If none accepts, no move is posted.
  for (int b = 0; b < 4; ++b)
    if (branches_[b]->Accepts(*bone, false)) {
      table_.PostMove(dom::GMD_PLAY, bone->GetNumber(), b);
      return;
    }
}

void DomLayout::MakeSpinner(Bone *doublet, int b) {
  firstDoublet = true;
  table_.SetSpinnerFreeSides(4);
  int o = -1;
  for (int i = 0; i < 4; ++i)
    if (i != b && branches_[i]->GetLength() > 0) {
      o = i;
      break;
    }
  int line[30];
  int count = 0;
  DomBranch &main = *branches_[b & 3];
  // Reads branch b from its outer end back to the opening bone, then the other branch outward. Its
  // entry 0 is that same opening bone and is skipped. With b holding 1, 4 and the other 1, 9 the
  // line becomes 4, 1, 9.
  for (int i = main.GetLength() - 1; i >= 0 && count < 28; --i)
    line[count++] = main.BoneNumberAt(i);
  if (o >= 0)
    for (int i = 1; i < branches_[o]->GetLength() && count < 28; ++i)
      line[count++] = branches_[o]->BoneNumberAt(i);
  for (Bone *bone : bones_)
    bone->Hide();
  // The numbers are already copied to line, so the branches can be emptied. The reset also takes
  // priority and turns back to the start for the new line.
  for (DomBranch *branch : branches_) {
    branch->Reset();
    branch->ResetStart();
    branch->ClearEntries();
  }
  branches_[0]->StartWithBone(doublet, 0, false, false);
  branches_[1]->StartWithBone(doublet, 1, false, false);
  if (table_.GetBranchCount() > 2) {
    branches_[2]->StartWithBone(doublet, 0, false, false);
    branches_[3]->StartWithBone(doublet, 0, false, false);
  }
  for (int i = 0; i < count; ++i) {
    Bone *bone = table_.GetBone(line[i]);
    if (!bone)
      continue;
    // The whole old line goes onto branch 0. Only the last bone is recorded and flown, so the
    // relaying leaves one pending motion and starts one flight.
    branches_[0]->PlaceBone(bone, i == count - 1, i == count - 1);
  }
  if (count == 0) {
    // Nothing to lay again: the doublet's own flight drives the script on.
    table_.Host().SetNextState(dom::kStatePlayed);
    table_.SetPendingMotion(2, true, doublet, 0, 0, false, doublet->GetPriority());
    table_.Host().StartFlight(doublet);
  }
}
