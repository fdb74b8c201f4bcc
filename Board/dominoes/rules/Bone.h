// One domino of the table: its number, its picture on the table (view, cel, place, priority,
// shown) and the grading a computer seat and a person's right click use to choose it. The
// display draws each bone from this picture; a flight moves the picture to its place on
// the screen.
#pragma once
#include <cstdint>
#include <vector>

class DominoesTable;

namespace dom {
constexpr int kBranchAny = 4;
constexpr int kEndA = 0, kEndB = 1, kEitherEnd = 2;
} // namespace dom

class Bone {
public:
  explicit Bone(int number) : number_(number) {}

  int GetNumber() const { return number_; }
  void SetNumber(int number) { number_ = number; }
  int GetLowPip() const;
  int GetHighPip() const;
  bool IsDoublet() const;
  int PipTotal() const { return GetLowPip() + GetHighPip(); }
  bool HasPip(int pip) const { return GetLowPip() == pip || GetHighPip() == pip; }

  // Geometry: upright orientations 0 and 2 are 24 x 48, lying 1 and 3 are 48 x 24.
  int GetOrientation() const { return orientation_; }
  bool IsUpright() const { return orientation_ % 2 == 0; }
  bool IsLying() const { return !IsUpright(); }
  int GetWidth() const { return IsUpright() ? 24 : 48; }
  int GetHeight() const { return IsUpright() ? 48 : 24; }
  int GetLeft() const { return x_; }
  int GetTop() const { return y_; }
  int GetRight() const { return x_ + GetWidth(); }
  int GetBottom() const { return y_ + GetHeight(); }
  void MoveTo(int x, int y) { x_ = x, y_ = y; }

  // The picture.
  int GetView() const { return view_; }
  int GetCel() const { return cel_; }
  int GetPriority() const { return priority_; }
  bool IsShown() const { return shown_; }
  void SetView(int view, int cel) { view_ = view, cel_ = cel; }
  void SetPriority(int priority) { priority_ = priority; }
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  void SetOrientation(int orientation) { orientation_ = orientation & 3; }
  void ShowFace(int orientation, int priority);
  void SetFace(int orientation); // the face picture, hidden
  void ShowFaceInHand(int orientation);
  void ShowBackInHand(int orientation);
  void ShowRotatedBack(int rotation);
  bool ContainsPoint(int px, int py) const;
  bool Nudge(int direction);
  int GetCornerX(int k) const;
  int GetCornerY(int k) const;

  // A flight to the bone's place is under way (the display moves it).
  bool IsFlying() const { return flying_; }
  void SetFlying(bool flying) { flying_ = flying; }
  bool IsCycling() const { return cycling_; }
  void SetCycling(bool cycling) { cycling_ = cycling; }
  int GetSpeed() const { return speed_; }
  void SetSpeed(int speed) { speed_ = speed; }

  int GetSlot() const { return slot_; }
  void SetSlot(int slot) { slot_ = slot; }
  int GetDirection() const { return direction_; }
  void SetDirection(int direction) { direction_ = direction; }

  // Grading (the table has evaluated the position for the current hand).
  int EvalBone(DominoesTable &table);
  void SetChoice(int end, int branch, int grade);
  int GetGrade() const { return grade_; }
  int iBestBranch = dom::kBranchAny;
  int GetChosenEnd() const { return chosenEnd_; }
  void SetChosenEnd(int end) { chosenEnd_ = end; }

  struct EndRecord {
    bool playable = false;
    int handEnds[7] = {};
    int playValues[4] = {};
    int newOpenPip = 0, matchedPip = 0, grade = 0;
  };
  const EndRecord &End(int end) const { return ends_[end ? 1 : 0]; }

private:
  int GradeEnd(DominoesTable &table, int end, int branch);
  int GradeStandard(DominoesTable &table, const EndRecord &record) const;

  int grade_ = 0;
  int chosenEnd_ = dom::kEitherEnd;
  int number_;
  int slot_ = -1;
  EndRecord ends_[2];
  int direction_ = 0;
  int orientation_ = 0;
  int x_ = 0, y_ = 0;
  int view_ = 2036, cel_ = 0, priority_ = 0;
  bool shown_ = false, flying_ = false, cycling_ = false;
  int speed_ = 0;
};

// The bone lists of the table: hands, pile, layout and boneyard point to the pile's bones.
using BoneList = std::vector<Bone *>;
namespace dom {
int IndexOf(const BoneList &list, const Bone *bone); // -1 when absent
bool Remove(BoneList &list, const Bone *bone);
Bone *Find(const BoneList &list, int number);
} // namespace dom
