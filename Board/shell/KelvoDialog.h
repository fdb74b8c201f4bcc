// The face tool: a full-screen modal dialog over the part catalogue in which a person builds
// a face from parts (kind tabs, pages of twelve previews, arrows, colours), makes a random or
// new one, loads a stored one, and leaves with Done, which stores the face in a ".fac" file
// and hands its name to whoever opened the tool. At most one exists, held by gKelvoDialog.
// The sampler's form has the older tool: pages of 8 parts and 10 page buttons, eyes and
// brows always changed together, no centring button, and Open and Save buttons that open
// the face save dialog; its Done offers to store unsaved changes.
#pragma once
#include "shell/kelvoeditor.h"
#include "voklib/vokdialogbox.h"

#include <memory>

class KelvoDialogKVDialog;
class KelvoFace;
class KVResourceManager;
class PieceSelectButton;
class vokView;

class KelvoDialog : public vokDialogBox {
public:
  enum Command {
    kRandom = 1000, kRemove = 1001, kResetPosition = 1002, kNewFace = 1003, kHelp = 1004, kLoad = 1005,
    kSaveAs = 1006, kDone = 1007, kPreviousPage = 1008, kNextPage = 1009, kUp = 1010, kDown = 1011,
    kLeft = 1012, kRight = 1013, kFirstColour = 1014, kTabGroup = 1018, kPageGroup = 1020,
    kLeftSide = 1021, kRightSide = 1022, kBothSides = 1023, kSideGroup = 1024, kFirstTab = 1025,
    kFirstPageButton = 1137, kLastPageId = 1236, kFirstFrame = 1237, kFrameGroup = 0, kPreviewGroup = 1019
  };
  static constexpr int kCells = 12, kFaceX = 270, kFaceY = 308;

  KelvoDialog(KVResourceManager *catalogue, const char *faceFile);
  ~KelvoDialog() override;

  void HandleEvent(vokEvent *event) override;
  void ButtonPressed(int id) override;
  void CheckBoxChanged(int id) override;
  void CreateControls() override;
  void Open();

  bool LoadFace(const char *name, bool hasExtension);
  bool SaveFace(const char *name); // under "<name>.fac"
  // Stores the face when it needs to be and hands its file over; false when no name was free
  // or the file could not be written.
  bool CommitFace();
  void OnLoadDialogClosed(const char *fileName);
  // The save dialog closed: the older tool closes too when its Done asked for the save and
  // the face was stored.
  void OnSaveDialogClosed();
  bool IsOlderTool() const { return older_; }

  bool IsModified() const { return editor_->IsModified(); }
  void SetModified() { editor_->SetModified(); }
  void ClearModified() { editor_->ClearModified(); }
  KelvoFace *GetFace() const { return face_; }
  void DeleteFace();
  static bool RecordsDiffer(const KelvoRecord &a, const KelvoRecord &b) { return !SameFace(a, b); }

  void NewFace();
  void MakeRandomFace();
  void SelectKind(int kind);
  void ShowPage(int firstIndex, bool stayOnPage);
  void SetColour(int colour);
  void UpdateArrows();

  KelvoEditor &Editor() { return *editor_; }
  KVResourceManager &Catalogue() { return *catalogue_; }
  const char *GetFaceFile() const { return editor_->GetFaceFile(); }
  int GetCurrentPage() const { return page_; }
  int GetFirstPageLabel() const { return firstPageLabel_; }
  PieceSelectButton *GetPreview(int cell) const { return cell >= 0 && cell < kCells ? previews_[cell] : nullptr; }
  void UncheckFrames();
  void UncheckPreviews();
  void AfterApply(); // the arrows follow and the kind's previews are checked again

private:
  void AddControls();
  void SelectTab(int kind);
  void UpdateSideChoice();
  void RelabelPages();
  void HandOver(const char *fileName);
  void Step(KelvoEditor::Direction direction);
  int PartsAPage() const { return editor_->GetPartsAPage(); }
  int PageButtons() const { return older_ ? KelvoEditor::kOlderPageButtons : KelvoEditor::kPageButtons; }
  void OlderDone();
  void CloseOlderTool();

  std::unique_ptr<KVResourceManager> catalogue_;
  KelvoFace *face_ = nullptr;
  std::unique_ptr<KelvoEditor> editor_;
  char startFile_[kFaceNameBytes] = {};
  int page_ = 0;
  int firstPageLabel_ = 1;
  bool older_ = false;
  bool closeAfterSave_ = false;
  bool selectingTab_ = false; // the tool itself checks a tab: no kind change from its report
  PieceSelectButton *previews_[kCells] = {};
  vokView *kindTitle_ = nullptr;
  vokView *sideFrame_ = nullptr;
};

// The face tool's kind of each tab, in tab order (the eye and brow tabs stand for both sides).
extern const int kKelvoTabKinds[10];
