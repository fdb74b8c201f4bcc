// The line of play: the bones laid, in order, and the four branches that grow out of the
// first bone, each along its fixed path of runs and turns about the table.
#pragma once
#include "dominoes/rules/Bone.h"

class DominoesTable;

// Set from the settings file: dropped bones are laid without the fit test.
extern bool gDomNoCheck;

// All four edges start at 0, so a box not yet set is empty.
struct DomRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

class DomBranch {
public:
  DomBranch(DominoesTable &table, int id);
  DomBranch(const DomBranch &) = delete;
  DomBranch &operator=(const DomBranch &) = delete;

  int GetId() const { return id_; }
  int GetPlayValue() const { return playValue_; }
  int GetLength() const { return length_; }
  // The array has 28 entries, so an index of 28 or above, or a negative one, gives -1 instead of
  // reading outside it.
  int BoneNumberAt(int i) const { return i >= 0 && i < 28 ? bones_[i] : -1; }
  Bone *GetLastBone() const { return lastBone_; }
  bool IsOpen() const { return open_; }
  const DomRect &GetTargetBox() const { return box_; }
  Bone &GetMarker() { return marker_; }
  int GetTurnIndex() const { return turnIndex_; }

  void Reset();
  void ResetStart();
  void ClearEntries();
  void Open();
  void Close();
  bool Fits(const Bone &bone, int end) const;
  bool Accepts(Bone &bone, bool atDropPosition);
  void StartWithBone(Bone *bone, int end, bool fromHand, bool animate);
  void PlaceBone(Bone *bone, bool animate, bool record);
  void OrientBone(int direction, bool endAInward, Bone &bone, bool showNow);
  void PlaceNextTo(const Bone &previous, Bone &bone, bool endAInward, bool commit);
  int StepPriority(int direction);
  static bool RectsOverlap(const DomRect &a, const DomRect &b);

private:
  bool FirstMustBeDoublet() const;

  DominoesTable &table_;
  int bones_[28];
  int playValue_ = 0;
  int id_;
  int length_ = 0;
  int turnIndex_ = 0;
  // Null until a bone is laid on the branch, so callers test it before use.
  Bone *lastBone_ = nullptr;
  Bone shadow_{1};
  // The playable bones are numbered 0 to 27, so 28 is the first number that none of them has.
  Bone marker_{28};
  DomRect box_;
  bool open_ = false;
  int priority_ = 50;
};

class DomLayout {
public:
  explicit DomLayout(DominoesTable &table);
  ~DomLayout();
  DomLayout(const DomLayout &) = delete;
  DomLayout &operator=(const DomLayout &) = delete;

  // Hands out the list itself. DomShuffler::Gather empties it this way, and the branches are not
  // told, so they need their own reset.
  BoneList &List() { return bones_; }
  const BoneList &List() const { return bones_; }
  int Size() const { return static_cast<int>(bones_.size()); }
  // Only the low two bits of the index count, so 5 gives branch 1. The pointer is followed
  // unchecked, so all four branches must exist before the first call.
  DomBranch &Branch(int i) { return *branches_[i & 3]; }
  const DomBranch &Branch(int i) const { return *branches_[i & 3]; }
  bool firstDoublet = false;
  bool restoring = false;

  void Reset();
  void CloseAll();
  bool ReopenWhenSidesCovered();
  void PlayChosenBone(Bone *bone);
  void MakeSpinner(Bone *doublet, int branch);

private:
  DominoesTable &table_;
  BoneList bones_;
  DomBranch *branches_[4] = {};
};
