/*
 * Turns the face tool's commands into changes of the face's record and keeps track of the current
 * kind, its selected list index and whether the face needs storing. Part numbers come from the
 * catalogue, where clothing is looked up for the current torso, so a change of torso also changes
 * the clothing. Edits go through ChangeRecord or make their own comparison to set the modified
 * flag, which CommitFace reads to decide whether a file is written.
 */
#include "shell/kelvoeditor.h"
#include "platform/hostcalls.h"
#include "shell/KVResourceManager.h"
#include "shell/KelvoFace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// A name that IsFaceFileName refuses is kept as empty, which CommitFace takes as a face without a
// file.
void KelvoEditor::SetFaceFile(const char *fileName) {
  std::snprintf(faceFile_, sizeof faceFile_, "%s", IsFaceFileName(fileName) ? fileName : "");
}

int32_t KelvoEditor::Torso() const { return face_.GetPart(kTorso); }

// Right eyes and brows are picked from the left kind's list; other kinds use their own.
int KelvoEditor::GetListKind() const { return kind_ == kRightEye ? kLeftEye : kind_ == kRightBrow ? kLeftBrow : kind_; }

int KelvoEditor::GetListCount() const { return catalogue_.GetCount(GetListKind(), Torso()); }

// Rounds up: 25 parts at 12 a page give (25 + 11) / 12 = 3 pages, and an empty list gives 0.
int KelvoEditor::GetPageCount() const { return (GetListCount() + partsAPage_ - 1) / partsAPage_; }

// Compares the record before and after the change, so choosing the part already worn leaves the
// face unmodified. The flag is set here but not cleared.
void KelvoEditor::ChangeRecord(const std::function<void()> &change) {
  KelvoRecord before = face_.record;
  change();
  if (!SameFace(before, face_.record))
    modified_ = true;
}

void KelvoEditor::UpdateSelected() {
  // A right part's number is searched in the right kind's own list; the index found also fits the
  // left list on show, since pairs share an index.
  int32_t part = face_.GetPart(kind_);
  selected_ = part > 0 ? catalogue_.IndexOf(kind_ == kRightEye || kind_ == kRightBrow ? kind_ : GetListKind(), part, Torso())
                       : -1;
}

void KelvoEditor::NewFace() {
  face_.Reset();
  int32_t torso = catalogue_.GetNumber(kTorso, 0);
  if (torso > 0) {
    face_.record.parts[kTorso] = torso;
    // Clothing is looked up for the torso just chosen, so the torso must be set first.
    int32_t clothing = catalogue_.GetNumber(kClothing, 0, torso);
    face_.record.parts[kClothing] = clothing > 0 ? clothing : 0;
  }
  int32_t head = catalogue_.GetNumber(kHead, 0);
  face_.record.parts[kHead] = head > 0 ? head : 0;
  face_.SetColour(1);
  SelectKind(kTorso);
  // Cleared last, so a new face that nobody touches is not stored. The face file name stays as it
  // was.
  modified_ = false;
}

void KelvoEditor::MakeRandomFace() {
  NewFace();
  modified_ = true;
  face_.record.colour = static_cast<uint8_t>(RandomNumber(4));
  for (int kind = 0; kind < kFaceKinds; ++kind) {
    bool coin = RandomNumber(2) == 0;
    // Facial hair and glasses are left out on half of the tosses; the other kinds are always
    // drawn.
    if ((kind == kFacialHair || kind == kGlasses) && !coin) {
      face_.record.parts[kind] = 0;
      continue;
    }
    int index = catalogue_.GetRandomIndex(kind, face_.record.parts[kTorso]);
    int32_t number = catalogue_.GetNumber(kind, index, face_.record.parts[kTorso]);
    face_.record.parts[kind] = number > 0 ? number : 0;
    if (kind == kLeftEye || kind == kLeftBrow) {
      // The right side takes the same index as the left so that the two match, and the extra step
      // of kind keeps the loop from drawing the right side on its own.
      int32_t right = catalogue_.GetNumber(kind + 1, index);
      face_.record.parts[kind + 1] = right > 0 ? right : 0;
      ++kind;
    }
  }
  face_.Refresh();
  UpdateSelected();
}

void KelvoEditor::SelectKind(int kind) {
  if (kind < 0 || kind >= kFaceKinds)
    return;
  kind_ = kind;
  // When just the right side of a pair is there, the right kind becomes current, so UpdateSelected
  // can find the part that is worn.
  if ((kind == kLeftEye || kind == kLeftBrow) && face_.GetPart(kind) <= 0 && face_.GetPart(kind + 1) > 0)
    kind_ = kind + 1;
  UpdateSelected();
}

// An index without a part number changes nothing, not even the selection. For a pair, the chosen
// side decides whether the left part, the right part or both are replaced.
void KelvoEditor::ApplyPiece(int index) {
  int listKind = GetListKind();
  int32_t number = catalogue_.GetNumber(listKind, index, Torso());
  if (number <= 0)
    return;
  ChangeRecord([&] {
    if (IsPairKind()) {
      if (SideIncludes(true))
        face_.record.parts[listKind] = number;
      // A left piece without a right counterpart leaves the right side as it is.
      int32_t right = catalogue_.GetNumber(listKind + 1, index);
      if (SideIncludes(false) && right > 0)
        face_.record.parts[listKind + 1] = right;
    } else {
      face_.record.parts[listKind] = number;
      if (listKind == kTorso) {
        // The old clothing belongs to the old torso, so the new torso's first clothing replaces
        // it, or none if it has no clothing.
        int32_t clothing = catalogue_.GetNumber(kClothing, 0, number);
        face_.record.parts[kClothing] = clothing > 0 ? clothing : 0;
      }
    }
    face_.Refresh();
  });
  selected_ = index;
}

void KelvoEditor::RemoveCurrentPart() {
  ChangeRecord([&] {
    // These three kinds are not emptied: they go back to the first part of their list. Other kinds
    // get part 0, which means no part.
    if (kind_ == kTorso || kind_ == kClothing || kind_ == kHead) {
      int32_t first = catalogue_.GetNumber(kind_, 0, Torso());
      if (first > 0)
        face_.record.parts[kind_] = first;
      if (kind_ == kTorso && first > 0) {
        int32_t clothing = catalogue_.GetNumber(kClothing, 0, first);
        face_.record.parts[kClothing] = clothing > 0 ? clothing : 0;
      }
      selected_ = first > 0 ? 0 : -1;
    } else {
      if (IsPairKind()) {
        if (SideIncludes(true))
          face_.record.parts[GetListKind()] = 0;
        if (SideIncludes(false))
          face_.record.parts[GetListKind() + 1] = 0;
      } else {
        face_.record.parts[kind_] = 0;
      }
      selected_ = -1;
    }
    face_.Refresh();
  });
}

void KelvoEditor::ResetPosition() {
  if (!CanResetPosition())
    return;
  ChangeRecord([&] {
    if (IsPairKind()) {
      if (SideIncludes(true))
        face_.ResetPartPosition(GetListKind());
      if (SideIncludes(false))
        face_.ResetPartPosition(GetListKind() + 1);
    } else {
      face_.ResetPartPosition(kind_);
    }
  });
}

bool KelvoEditor::ArrowsEnabled() const {
  if (kind_ == kTorso || kind_ == kClothing)
    return false;
  // One included side that has a part is enough; Move then leaves out the side without one.
  if (IsPairKind())
    return (SideIncludes(true) && face_.GetPart(GetListKind()) > 0) ||
           (SideIncludes(false) && face_.GetPart(GetListKind() + 1) > 0);
  return selected_ != -1;
}

// Tests a single step against the kind's own bounds, which may be reached but not passed.
bool KelvoEditor::CanMove(int kind, Direction direction) const {
  if (face_.GetPart(kind) <= 0)
    return false;
  switch (direction) {
  case kUp: return face_.GetYOffset(kind) - 1 >= face_.GetMinYOffset(kind);
  case kDown: return face_.GetYOffset(kind) + 1 <= face_.GetMaxYOffset(kind);
  case kLeft: return face_.GetXOffset(kind) - 1 >= face_.GetMinXOffset(kind);
  case kRight: return face_.GetXOffset(kind) + 1 <= face_.GetMaxXOffset(kind);
  }
  return false;
}

bool KelvoEditor::Move(Direction direction) {
  if (!ArrowsEnabled())
    return false;
  std::vector<int> kinds;
  if (IsPairKind()) {
    if (SideIncludes(true) && face_.GetPart(GetListKind()) > 0)
      kinds.push_back(GetListKind());
    if (SideIncludes(false) && face_.GetPart(GetListKind() + 1) > 0)
      kinds.push_back(GetListKind() + 1);
  } else {
    kinds.push_back(kind_);
  }
  // A pair moves together; the side nearer the bound decides.
  for (int kind : kinds)
    if (!CanMove(kind, direction))
      return false;
  bool horizontal = direction == kLeft || direction == kRight;
  int delta = direction == kUp || direction == kLeft ? -1 : 1;
  KelvoRecord before = face_.record;
  for (int kind : kinds) {
    int8_t &offset = horizontal ? face_.record.xOffsets[kind] : face_.record.yOffsets[kind];
    offset = static_cast<int8_t>(offset + delta);
  }
  face_.Refresh();
  // If the record equals the earlier one after Refresh, the step counts as not taken.
  if (SameFace(before, face_.record))
    return false;
  modified_ = true;
  return true;
}

void KelvoEditor::SetColour(int colour) {
  if (colour < 0 || colour > 3)
    return;
  // Must be compared before the face takes the new colour, or no difference would be seen.
  if (colour != face_.GetColour())
    modified_ = true;
  face_.SetColour(colour);
}

// Moves a window of ten labels just far enough to hold the current page. With 30 pages, 21 buttons
// and first label 1, page 12 gives min(17, 30) - 9 = 8, so labels 8 to 17; page 28 gives 30 - 9 =
// 21. Going back from first label 8 to page 5 gives 1.
int KelvoEditor::FirstPageLabel(int firstLabel, int currentPage, int pageCount, int buttons) {
  if (pageCount <= buttons)
    return 1;
  if (currentPage < firstLabel)
    firstLabel = std::max(1, currentPage - 4);
  else if (currentPage > firstLabel + 9)
    firstLabel = std::min(currentPage + 5, pageCount) - 9;
  return std::max(1, firstLabel);
}

KelvoEditor::Commit KelvoEditor::CommitFace(const std::function<bool()> &replaceStoredFace, char *handedOver,
                                            size_t size) {
  char name[kFaceNameBytes] = {};
  // An unmodified face with a file is handed over by name and counts as stored, without any
  // writing.
  if (!modified_) {
    if (!faceFile_[0])
      return kNothingToStore;
    std::snprintf(name, sizeof name, "%s", faceFile_);
  } else {
    // Without a file, without a question to ask, or on a no, the face goes into a new file and the
    // old one stays untouched.
    if (faceFile_[0] && replaceStoredFace && replaceStoredFace()) {
      std::snprintf(name, sizeof name, "%s", faceFile_);
      if (!WriteFaceFile(name, face_.record))
        return kWriteFailed; // told already; the face stays modified
    } else {
      NewFaceFile written = WriteNewFaceFile(face_.record, name, sizeof name);
      if (written == NewFaceFile::kNoFreeName)
        return kNoFreeName;
      if (written == NewFaceFile::kFailed)
        return kWriteFailed;
    }
    // The new name is remembered, so a later commit works on this file.
    SetFaceFile(name);
  }
  modified_ = false;
  std::snprintf(handedOver, size, "%s", name);
  return kStored;
}
