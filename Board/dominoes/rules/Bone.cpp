/*
 * Gives a bone its picture and hit test through the dom tables, and grades how good a play it
 * would be for the current hand. EvalBone walks the table's branches, GradeEnd prepares the
 * figures for one end, and GradeStandard turns them into points; the best end, branch and grade
 * stay in the bone for later use. The helpers at the end search lists of bone pointers.
 */
#include "dominoes/rules/Bone.h"
#include "dominoes/rules/DomBones.h"
#include "dominoes/rules/DominoesTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

int Bone::GetLowPip() const { return dom::LowPip(number_); }
int Bone::GetHighPip() const { return dom::HighPip(number_); }
bool Bone::IsDoublet() const { return dom::IsDoubletNumber(number_); }

void Bone::SetFace(int orientation) {
  SetOrientation(orientation);
  // Numbers from 28 up have no face and take the marker picture, whose cel only tells upright (0)
  // from lying (1).
  if (number_ >= dom::kNumBones)
    SetView(dom::kMarkerView, orientation % 2);
  else
    SetView(dom::kFaceView, dom::FaceCel(number_, orientation_));
}

void Bone::ShowFace(int orientation, int priority) {
  SetFace(orientation);
  priority_ = priority;
  Show();
}

// Leaves the bone hidden with its hand picture ready; it appears only after a later Show().
void Bone::ShowFaceInHand(int orientation) {
  Hide();
  SetFace(orientation);
  priority_ = 100;
}

void Bone::ShowBackInHand(int orientation) {
  Hide();
  SetOrientation(orientation);
  SetView(dom::kHandBackView, orientation_ % 2);
  priority_ = 100;
}

void Bone::ShowRotatedBack(int rotation) {
  SetView(dom::kRotatedBackView, rotation);
}

bool Bone::ContainsPoint(int px, int py) const { return dom::ContainsPoint(view_, cel_, x_, y_, px, py); }

bool Bone::Nudge(int direction) {
  int dx = 0, dy = 0;
  if (!dom::NudgeStep(direction, dx, dy))
    return false;
  x_ += dx;
  y_ += dy;
  return true;
}

int Bone::GetCornerX(int k) const { return x_ + dom::CornerX(cel_, k); }
int Bone::GetCornerY(int k) const { return y_ + dom::CornerY(cel_, k); }

// Stores a choice made elsewhere without grading. Any nonzero end, kEitherEnd included, marks end
// B alone as playable.
void Bone::SetChoice(int end, int branch, int grade) {
  chosenEnd_ = end;
  iBestBranch = branch;
  grade_ = grade;
  ends_[0].playable = end == 0;
  ends_[1].playable = end != 0;
}

// Grade 0 means that no end fits. Only a strictly higher grade replaces the best, so a tie keeps
// the earlier branch, and end A before end B on the same branch. The table's aiHandEnds must be
// filled before the call.
int Bone::EvalBone(DominoesTable &table) {
  grade_ = 0;
  iBestBranch = dom::kBranchAny;
  chosenEnd_ = dom::kEitherEnd;
  ends_[0].playable = ends_[1].playable = false;
  int gA = 0, gB = 0;
  const int branches = table.GetBranchCount();
  for (int i = 0; i < branches; ++i) {
    DomBranch &branch = table.Layout().Branch(i);
    ends_[0].playValues[i] = ends_[1].playValues[i] = branch.GetPlayValue();
    if (branch.Fits(*this, 0))
      ends_[0].playable = true;
    if (branch.Fits(*this, 1))
      ends_[1].playable = true;
    gA = GradeEnd(table, 0, branch.GetId());
    if (gA > grade_) {
      grade_ = gA;
      iBestBranch = branch.GetId();
      chosenEnd_ = dom::kEndA;
    }
    gB = GradeEnd(table, 1, branch.GetId());
    if (gB > grade_) {
      grade_ = gB;
      iBestBranch = branch.GetId();
      chosenEnd_ = dom::kEndB;
    }
  }
  char line[128];
  std::snprintf(line, sizeof line, "%sEnds: %02i,%02i  Playable:  %s,%s  Grades: %02i,%02i\n", "  EvalBone(): ",
                GetLowPip(), GetHighPip(), ends_[0].playable ? "T" : "F", ends_[1].playable ? "T" : "F", gA, gB);
  table.Host().Trace(line);
  return grade_;
}

int Bone::GradeEnd(DominoesTable &table, int end, int branch) {
  EndRecord &r = ends_[end ? 1 : 0];
  // The matched end goes inward and the other becomes the open one: 2-5 played by end A matches 2
  // and opens 5.
  r.newOpenPip = end == 0 ? GetHighPip() : GetLowPip();
  r.matchedPip = end == 0 ? GetLowPip() : GetHighPip();
  // The playable flag stays set from an earlier branch, so an end is graded on branches it
  // does not fit as well; such a grade never beats the one where it fits (grades only fall
  // from branch to branch and only a higher one replaces the best).
  if (!r.playable) {
    r.grade = 0;
    return 0;
  }
  std::memcpy(r.handEnds, table.Eval().aiHandEnds, sizeof r.handEnds);
  // The bone's own ends leave the count, so the grade looks at the hand as it would be after the
  // play. A doublet takes two off the same pip.
  --r.handEnds[GetLowPip()];
  --r.handEnds[GetHighPip()];
  r.playValues[branch & 3] = r.newOpenPip;
  const int type = table.GetGameType();
  if (type >= dom::kBlock && type <= dom::kFives)
    r.grade = GradeStandard(table, r);
  else
    table.Assert(false, "false", __LINE__);
  return r.grade;
}

// Example for an expert playing 2-5 on a 2, with two 5s and nothing else left in handEnds: 1 to
// start, 1 for holding one kind of pip, 2 for the 5s that fit the new end, 5 for having no 2 left,
// 3 for a single playable end and 1 for a total above 6, which makes 13.
int Bone::GradeStandard(DominoesTable &table, const EndRecord &r) const {
  DomPlayer *hand = table.GetCurrentHand();
  const bool beginner = hand && hand->IsBeginner();
  const bool expert = hand && hand->IsExpert();
  int grade = 1;
  if (IsDoublet())
    grade += 5;
  if (!beginner) {
    for (int pip = 0; pip < 7; ++pip)
      if (r.handEnds[pip] > 0)
        ++grade;
    grade += std::max(0, r.handEnds[r.newOpenPip]);
  }
  if (expert) {
    if (r.handEnds[r.matchedPip] <= 0)
      grade += 5;
    const int playable = (ends_[0].playable ? 1 : 0) + (ends_[1].playable ? 1 : 0);
    grade += playable <= 1 ? 3 : 1;
  }
  if (PipTotal() > 6)
    ++grade;
  return grade;
}

namespace dom {
int IndexOf(const BoneList &list, const Bone *bone) {
  auto it = std::find(list.begin(), list.end(), bone);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Takes out the first entry with this pointer and keeps the order of the rest. The bone itself is
// not deleted.
bool Remove(BoneList &list, const Bone *bone) {
  auto it = std::find(list.begin(), list.end(), bone);
  if (it == list.end())
    return false;
  list.erase(it);
  return true;
}

Bone *Find(const BoneList &list, int number) {
  for (Bone *bone : list)
    if (bone && bone->GetNumber() == number)
      return bone;
  return nullptr;
}
} // namespace dom
