// The face tool's rules on the face it edits, apart from its controls: the current kind and
// part, new and random faces, removing, moving and colouring parts, pages of twelve parts
// and storing the face when the tool is left.
#pragma once
#include "shell/facefiles.h"

#include <functional>

class KelvoFace;
class KVResourceManager;

class KelvoEditor {
public:
  enum Side { kLeftOnly = 1, kRightOnly = 2, kBothSides = 3 };
  enum Direction { kUp, kDown, kLeft, kRight };
  enum Commit { kNothingToStore, kStored, kNoFreeName, kWriteFailed };
  static const int kPartsAPage = 12, kPageButtons = 21;
  // The sampler's older tool: pages of 8 parts and 10 page buttons.
  static const int kOlderPartsAPage = 8, kOlderPageButtons = 10;

  KelvoEditor(KVResourceManager &catalogue, KelvoFace &face) : catalogue_(catalogue), face_(face) {}

  void NewFace();       // a torso, its first clothing and a head; unmodified
  void MakeRandomFace();
  void SelectKind(int kind);
  void SetSide(Side side) { side_ = side; }
  void ApplyPiece(int index); // the part at the index of the current kind's list
  void RemoveCurrentPart();
  void ResetPosition();
  bool Move(Direction direction); // false when no step was taken
  void SetColour(int colour);

  int GetKind() const { return kind_; }
  int GetSelectedIndex() const { return selected_; }
  Side GetSide() const { return side_; }
  bool CanRemove() const { return kind_ != kTorso && kind_ != kHead; }
  bool CanResetPosition() const { return kind_ != kTorso; }
  bool ArrowsEnabled() const;
  // The list shown for the current kind (eyes and brows: the left kind's).
  int GetListKind() const;
  int GetListCount() const;
  int GetPageCount() const;
  void SetPartsAPage(int parts) { partsAPage_ = parts; }
  int GetPartsAPage() const { return partsAPage_; }
  // The first page button's number (from 1) once the current page (from 1) is shown.
  static int FirstPageLabel(int firstLabel, int currentPage, int pageCount, int buttons = kPageButtons);

  bool IsModified() const { return modified_; }
  void SetModified() { modified_ = true; }
  void ClearModified() { modified_ = false; }
  const char *GetFaceFile() const { return faceFile_; }
  void SetFaceFile(const char *fileName);
  // Stores a modified face (a new one under a free number; a stored one over its file when
  // the question says so, else under a free number) and names the file handed over; a
  // failed write hands nothing over and keeps the face modified.
  Commit CommitFace(const std::function<bool()> &replaceStoredFace, char *handedOver, size_t size);

private:
  int32_t Torso() const;
  bool IsPairKind() const { return GetListKind() == kLeftEye || GetListKind() == kLeftBrow; }
  bool SideIncludes(bool left) const { return side_ & (left ? kLeftOnly : kRightOnly); }
  void ChangeRecord(const std::function<void()> &change);
  bool CanMove(int kind, Direction direction) const;
  void UpdateSelected();

  KVResourceManager &catalogue_;
  KelvoFace &face_;
  int kind_ = kTorso;
  int selected_ = -1;
  Side side_ = kBothSides;
  int partsAPage_ = kPartsAPage;
  bool modified_ = false;
  char faceFile_[kFaceNameBytes] = {};
};
