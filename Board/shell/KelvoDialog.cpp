/*
 * Runs the face-making dialog: it lays out the controls, turns presses into calls on the editor
 * and then brings the controls back in line with the editor and the face. Presses arrive in
 * ButtonPressed, tab and side changes in CheckBoxChanged, and most of them end in ShowPage, which
 * refills the preview cells from the catalogue. The current page and the first page label are
 * shared by the paging methods and have to agree. A stored face leaves through HandOver. The flag
 * older_ switches the layout and the way of loading, saving and closing to the sampler's tool.
 */
#include "shell/KelvoDialog.h"
#include "common/CopyText.h"
#include "platform/hostcalls.h"
#include "platform/WinOS/Window.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/KVResourceManager.h"
#include "shell/KelvoDialogKVDialog.h"
#include "shell/KelvoFace.h"
#include "shell/LoginDialog.h"
#include "shell/FacePartButton.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shellform.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>

// In tab order. The right eye and right brow have no tab of their own; SelectTab maps them to the
// left one.
const int kKelvoTabKinds[10] = {kTorso, kClothing, kHead, kLeftEye, kHair, kNose, kMouth, kLeftBrow, kFacialHair, kGlasses};

namespace {
const int kPicture = 2000017, kKindTitleView = 2000094, kSideFrameView = 2000095, kFrameView = 2000080;
const int kPreviewView = 2000037, kPageView = 2000077, kFirstTabView = 2000300;
const int kPageFont = 80, kLabelFont = 31, kPressedFont = 69, kDisabledFont = 66;
const int kPageTextId = 1;
const int kRepeatTicks = 10;
const int kHelpTopic = 8;
const int kOlderSaveView = 3300261, kOlderSaveX = 214, kOlderSaveY = 414;
const char kOlderDoneQuestion[] = "3300260";

// The kind title's cel of each kind.
const int kTitleCels[kFaceKinds] = {1, 7, 0, 2, 2, 6, 4, 5, 3, 3, 9, 8};

struct ButtonLook {
  int id, view, priority;
};
const ButtonLook kButtons[] = {
    {KelvoDialog::kRandom, 2000035, 2},     {KelvoDialog::kRemove, 2000036, 2},  {KelvoDialog::kResetPosition, 2000021, 2},
    {KelvoDialog::kNewFace, 2000003, 2},    {KelvoDialog::kHelp, 2000059, 2},    {KelvoDialog::kLoad, 2000016, 3},
    {KelvoDialog::kDone, 2000005, 5},       {KelvoDialog::kPreviousPage, 2000042, 3}, {KelvoDialog::kNextPage, 2000043, 3},
    {KelvoDialog::kUp, 2000090, 2},         {KelvoDialog::kDown, 2000091, 3},    {KelvoDialog::kLeft, 2000092, 4},
    {KelvoDialog::kRight, 2000093, 5},
};

// Ids follow the kind, not the tab's position, so CheckBoxChanged gets the kind back by
// subtracting kFirstTab.
int TabId(int kind) { return KelvoDialog::kFirstTab + kind; }
bool IsPair(int kind) { return kind == kLeftEye || kind == kRightEye || kind == kLeftBrow || kind == kRightBrow; }
// Six cells to a row, 103 pixels apart: cell 7 is the second of the lower row, at x 115 and y 91.
int CellX(int cell) { return 12 + 103 * (cell % 6); }
int CellY(int cell) { return cell < 6 ? 4 : 91; }
// The older tool's eight cells: two rows of four in the middle.
int OlderCellX(int cell) { return 115 + 103 * (cell % 4); }
int OlderCellY(int cell) { return cell < 4 ? 4 : 91; }
} // namespace

// The editor is built from *catalogue_ and *face_, so both must be initialised before it. The
// order of declaration in the class decides that, not the order written here.
KelvoDialog::KelvoDialog(KVResourceManager *catalogue, const char *faceFile)
    : vokDialogBox(true), catalogue_(catalogue ? catalogue : new KVResourceManager), face_(new KelvoFace),
      editor_(std::make_unique<KelvoEditor>(*catalogue_, *face_)), older_(CurrentShellForm() == ShellForm::kSampler) {
  CopyText(startFile_, faceFile ? faceFile : "");
  if (older_)
    editor_->SetPartsAPage(KelvoEditor::kOlderPartsAPage);
}

KelvoDialog::~KelvoDialog() {
  DeleteFace();
  // Cleared just when it points here, so another dialog registered meanwhile stays reachable.
  if (gKelvoDialog == this)
    gKelvoDialog = nullptr;
}

// Open checks for a null face_, but ShowPage, SetColour and the other editing methods do not, so
// none of them may run after this.
void KelvoDialog::DeleteFace() {
  delete face_;
  face_ = nullptr;
}

// The controls must exist before NewFace, which checks tabs and fills the previews. The start file
// is loaded last, on top of a blank face, so if it cannot be read the dialog still opens with a
// usable new face.
void KelvoDialog::CreateControls() {
  SetPicture(kPicture, 0);
  SetClaimsAllEvents(true);
  SetDragBarHeight(0);
  AddControls();
  face_->Attach(this, nullptr);
  face_->SetPosition(kFaceX, kFaceY);
  NewFace();
  if (startFile_[0])
    LoadFace(startFile_, true);
}

void KelvoDialog::AddControls() {
  for (const ButtonLook &b : kButtons)
    AddButton(nullptr, b.id, b.view, 0, 0, b.priority, "", -1, -1, -1, -1, 0);
  for (int id : {kPreviousPage, kNextPage, kUp, kDown, kLeft, kRight})
    GetButton(id)->SetRepeatDelays(kRepeatTicks, kRepeatTicks);
  // The key order must match the ids, which run up, down, left, right from kUp. UpdateArrows
  // relies on the same run.
  const uint8_t arrowKeys[] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight};
  for (int i = 0; i < 4; ++i) {
    GetButton(kUp + i)->SetKeyCode(static_cast<char>(arrowKeys[i]));
    GetButton(kUp + i)->Disable();
  }
  for (int c = 0; c < 4; ++c)
    AddButton(nullptr, kFirstColour + c, 2000025 + c, 0, 0, 2, "", -1, -1, -1, -1, 0);
  // The picture follows the tab's position, while the id follows its kind.
  for (int tab = 0; tab < 10; ++tab)
    AddRadioButton(nullptr, nullptr, TabId(kKelvoTabKinds[tab]), kTabGroup, kFirstTabView + tab, 0, 0, 6, "",
                   kLabelFont, kPressedFont, kDisabledFont, kLabelFont, 0, 0);
  kindTitle_ = AddView(nullptr, -1, kKindTitleView, 0, 0, 5, 0, 255, false);
  for (int i = 0; i < KelvoEditor::kPageButtons; ++i) {
    char label[8];
    std::snprintf(label, sizeof label, "%d", i + 1);
    AddRadioButton(new KelvoDialogPageRadioButton, nullptr, kFirstPageButton + i, kPageGroup, kPageView, 26 + 28 * i,
                   178, 2, label, kPageFont, kPageFont, kPageFont, kPageFont, 0, 0);
  }
  AddText(nullptr, kPageTextId, "", kPageFont, 98, 18, 271, 202, 3, kAlignCenter | kAlignMiddle, -1);
  sideFrame_ = AddView(nullptr, -1, kSideFrameView, 0, 0, 1, 0, 255, false);
  for (int side = 0; side < 3; ++side)
    AddRadioButton(nullptr, nullptr, kLeftSide + side, kSideGroup, 2000096 + side, 0, 0, 2, "", kLabelFont,
                   kPressedFont, kDisabledFont, kLabelFont, 0, 0);
  GetRadioButton(kBothSides, kSideGroup)->Check();
  if (older_) {
    GetButton(kResetPosition)->Hide();
    AddButton(nullptr, kSaveAs, kOlderSaveView, kOlderSaveX, kOlderSaveY, 2, "", -1, -1, -1, -1, 0);
  }
  auto cellX = [this](int cell) { return older_ ? OlderCellX(cell) : CellX(cell); };
  auto cellY = [this](int cell) { return older_ ? OlderCellY(cell) : CellY(cell); };
  // A frame and a preview share each cell's place. The frame's id is kFirstFrame plus the cell and
  // the preview's id is the cell alone, which is how ButtonPressed finds the preview that belongs
  // to a frame.
  for (int cell = 0; cell < kCells; ++cell) {
    AddRadioButton(nullptr, nullptr, kFirstFrame + cell, kFrameGroup, kFrameView, cellX(cell), cellY(cell), 3, "",
                   kLabelFont, kPressedFont, kDisabledFont, kLabelFont, 0, 0);
    GetRadioButton(kFirstFrame + cell, kFrameGroup)->SetPixelHitTest(true);
  }
  // These come last on purpose: CheckBoxChanged ignores changes until the last preview exists, so
  // checks made while building cannot reach a half-made dialog.
  for (int cell = 0; cell < kCells; ++cell) {
    previews_[cell] = new PieceSelectButton(*this);
    AddRadioButton(previews_[cell], nullptr, cell, kPreviewGroup, kPreviewView, cellX(cell), cellY(cell), 2, "",
                   kLabelFont, kPressedFont, kDisabledFont, kLabelFont, 0, 0);
    previews_[cell]->SetCels(0, 1, 2, 3, 1, 1, 1, 1);
  }
}

void KelvoDialog::Open() {
  Show();
  if (face_)
    face_->Refresh();
}

// ---- Kinds and pages ----

void KelvoDialog::SelectTab(int kind) {
  const int tabKind = kind == kRightEye ? kLeftEye : kind == kRightBrow ? kLeftBrow : kind;
  // Keeps CheckBoxChanged from answering the check below with a SelectKind of its own; callers of
  // SelectTab select the kind themselves.
  selectingTab_ = true;
  if (vokRadioButton *tab = GetRadioButton(TabId(tabKind), kTabGroup))
    tab->Check();
  selectingTab_ = false;
}

// Brings all that depends on the kind up to date: title, frames, side choice, arrows and buttons.
// The kind is read back from the editor rather than taken from the argument, and the last call
// opens the page holding the selected part.
void KelvoDialog::SelectKind(int kind) {
  UncheckFrames();
  editor_->SelectKind(kind);
  const int current = editor_->GetKind();
  if (kindTitle_)
    kindTitle_->SetCel(kTitleCels[current]);
  const bool pair = IsPair(current);
  for (int cell = 0; cell < kCells; ++cell)
    if (vokRadioButton *frame = GetRadioButton(kFirstFrame + cell, kFrameGroup))
      frame->SetEnabled(pair);
  UpdateSideChoice();
  UpdateArrows();
  GetButton(kRemove)->SetEnabled(editor_->CanRemove());
  GetButton(kResetPosition)->SetEnabled(editor_->CanResetPosition());
  ShowPage(-1, false);
}

// The choice of left, right or both has a meaning just for eyes and brows, and the older tool does
// not offer it.
void KelvoDialog::UpdateSideChoice() {
  const bool pair = !older_ && IsPair(editor_->GetKind());
  if (sideFrame_)
    pair ? sideFrame_->Show() : sideFrame_->Hide();
  for (int side = 0; side < 3; ++side)
    if (vokRadioButton *choice = GetRadioButton(kLeftSide + side, kSideGroup))
      pair ? choice->Show() : choice->Hide();
}

void KelvoDialog::UpdateArrows() {
  const bool enabled = editor_->ArrowsEnabled();
  for (int id = kUp; id <= kRight; ++id)
    GetButton(id)->SetEnabled(enabled);
}

void KelvoDialog::UncheckFrames() {
  for (int cell = 0; cell < kCells; ++cell)
    if (vokRadioButton *frame = GetRadioButton(kFirstFrame + cell, kFrameGroup))
      frame->Uncheck();
}

void KelvoDialog::UncheckPreviews() {
  for (PieceSelectButton *preview : previews_)
    if (preview)
      preview->Uncheck();
}

// Shows the page that holds firstIndex; a negative index means the selected part, or the first one
// if nothing is selected. With 8 parts a page, index 19 would fall on page_ 2, shown as page 3.
// With stayOnPage the page buttons keep their labels, so the window does not shift under the user,
// but page_ must then already lie within it.
void KelvoDialog::ShowPage(int firstIndex, bool stayOnPage) {
  const int kind = editor_->GetListKind(), current = editor_->GetKind();
  if (firstIndex < 0)
    firstIndex = editor_->GetSelectedIndex() < 0 ? 0 : editor_->GetSelectedIndex();
  const int pages = editor_->GetPageCount();
  if (!stayOnPage) {
    page_ = firstIndex / PartsAPage();
    RelabelPages();
  } else {
    page_ = firstIndex / PartsAPage();
  }
  // Labels count from 1 and page_ from 0: with a first label of 5 and page_ 9, label 10 is wanted,
  // which is button 5.
  if (vokRadioButton *button = GetRadioButton(kFirstPageButton + page_ + 1 - firstPageLabel_, kPageGroup))
    if (!button->IsChecked())
      button->Check();
  for (int i = 0; i < KelvoEditor::kPageButtons; ++i)
    if (vokRadioButton *button = GetRadioButton(kFirstPageButton + i, kPageGroup))
      firstPageLabel_ + i <= pages && i < PageButtons() ? button->Show() : button->Hide();
  GetButton(kPreviousPage)->SetEnabled(page_ > 0);
  GetButton(kNextPage)->SetEnabled(page_ + 1 < pages);

  const int torso = face_->GetPart(kTorso);
  const bool pair = IsPair(current);
  // The side is tested as bits, so either half of a pair can count on its own or both together.
  const bool left = editor_->GetSide() & KelvoEditor::kLeftOnly, right = editor_->GetSide() & KelvoEditor::kRightOnly;
  for (int cell = 0; cell < kCells; ++cell) {
    PieceSelectButton *preview = previews_[cell];
    vokRadioButton *frame = GetRadioButton(kFirstFrame + cell, kFrameGroup);
    preview->Uncheck();
    if (frame) {
      frame->Uncheck();
      frame->SetPriority(kind == kHair ? 6 : 3);
    }
    const int index = page_ * PartsAPage() + cell;
    // Cells past the page size or without a piece at that index are hidden together with their
    // frame, which is what leaves the last page partly empty.
    if (cell >= PartsAPage() || !preview->SetPiece(kind, index)) {
      preview->Hide();
      if (frame)
        frame->Hide();
      continue;
    }
    // Each half of a pair is compared with its own list, the right kind being the left plus one. A
    // face with left eye 4 and right eye 7 therefore marks two cells when both sides are chosen.
    // For other kinds the torso is passed along because clothing numbers depend on it.
    bool chosen;
    if (pair)
      chosen = (left && face_->GetPart(kind) == catalogue_->GetNumber(kind, index)) ||
               (right && face_->GetPart(kind + 1) == catalogue_->GetNumber(kind + 1, index));
    else
      chosen = face_->GetPart(kind) == catalogue_->GetNumber(kind, index, torso);
    if (chosen)
      preview->Check();
    if (frame)
      kind == kTorso || kind == kHead ? frame->Hide() : frame->Show();
    if (kind != kTorso)
      preview->HideTorsoExtras();
  }
  char text[64];
  // An empty list still reads "Page 1 of 1".
  std::snprintf(text, sizeof text, "Page %i of %i", page_ + 1, pages < 1 ? 1 : pages);
  SetText(kPageTextId, text);
}

// Up to 21 pages the buttons read 1 to 21; with more they form a window round the page.
void KelvoDialog::RelabelPages() {
  const int pages = editor_->GetPageCount();
  // Works from page_, so callers must set that first. The page is passed counting from 1, like the
  // labels.
  const int first = KelvoEditor::FirstPageLabel(firstPageLabel_, page_ + 1, pages, PageButtons());
  if (first == firstPageLabel_ && pages <= PageButtons())
    return;
  firstPageLabel_ = first;
  for (int i = 0; i < KelvoEditor::kPageButtons; ++i)
    if (vokRadioButton *button = GetRadioButton(kFirstPageButton + i, kPageGroup)) {
      char label[8];
      std::snprintf(label, sizeof label, "%d", first + i);
      button->SetLabelText(label);
    }
}

// ---- Actions ----

void KelvoDialog::SetColour(int colour) {
  editor_->SetColour(colour);
  // Read back from the face, so the buttons, frames and previews show the colour it really has,
  // even if the editor did not take the one asked for.
  const int shown = face_->GetColour();
  for (int c = 0; c < 4; ++c)
    if (vokButton *button = GetButton(kFirstColour + c))
      c == shown ? button->SetCels(4, 5, 6, 7) : button->SetCels(0, 1, 2, 3);
  for (int cell = 0; cell < kCells; ++cell) {
    // The frame's cels are offset by the colour: colour 2 uses cels 2, 10 and 6.
    if (vokRadioButton *frame = GetRadioButton(kFirstFrame + cell, kFrameGroup))
      frame->SetCels(shown, shown, shown, shown + 8, shown + 4, shown + 4, shown + 4, shown + 4);
    previews_[cell]->SetColour(shown);
  }
}

// The flag is cleared last, because the steps before it go through the editor and could mark the
// blank face as changed.
void KelvoDialog::NewFace() {
  editor_->NewFace();
  SelectTab(kTorso);
  SelectKind(kTorso);
  SetColour(1);
  editor_->ClearModified();
}

void KelvoDialog::MakeRandomFace() {
  editor_->MakeRandomFace();
  SelectTab(editor_->GetKind());
  SelectKind(editor_->GetKind());
  // Remembered before SetColour, which goes through the editor and might alter the flag. A random
  // face that counted as modified must still do so afterwards, or it could be lost without a
  // question.
  const bool modified = editor_->IsModified();
  SetColour(face_->GetColour());
  if (modified)
    editor_->SetModified();
}

// Passing the first index of the current page gives the same page_ back, so the marks are renewed
// without leaving the page.
void KelvoDialog::AfterApply() {
  UpdateArrows();
  ShowPage(page_ * PartsAPage(), true);
}

void KelvoDialog::Step(KelvoEditor::Direction direction) { editor_->Move(direction); }

// With hasExtension the name is used as given; otherwise ".fac" is added, so "anna" becomes
// "anna.fac". The file is read into a local record first, and a failed read leaves the current
// face, its file name and its modified flag untouched.
bool KelvoDialog::LoadFace(const char *name, bool hasExtension) {
  char fileName[kFaceNameBytes + 8];
  std::snprintf(fileName, sizeof fileName, hasExtension ? "%s" : "%s.fac", name ? name : "");
  KelvoRecord record;
  if (!ReadFaceFile(fileName, record))
    return false;
  face_->record = record;
  editor_->SetFaceFile(fileName);
  SelectKind(editor_->GetKind());
  face_->Refresh();
  SetColour(face_->GetColour());
  editor_->ClearModified();
  return true;
}

bool KelvoDialog::SaveFace(const char *name) {
  char fileName[kFaceNameBytes + 8];
  std::snprintf(fileName, sizeof fileName, "%s.fac", name ? name : "");
  const bool written = WriteFaceFile(fileName, face_->record);
  // The modified flag is cleared on success alone. OnSaveDialogClosed relies on this to tell a
  // finished save from a failed or cancelled one.
  if (written) {
    editor_->SetFaceFile(fileName);
    editor_->ClearModified();
  }
  return written;
}

// Returns true when the caller may go on, which includes having nothing to store, and false when
// the dialog should stay open. Without a shell there is nobody to ask, so replacing is agreed to
// at once.
bool KelvoDialog::CommitFace() {
  Shell *shell = GetProductShell();
  auto replace = [shell] {
    if (!shell)
      return true;
    return ShowMessageBox(shell->GetString("SID_SHELL_REPLACEFACE_QUESTION"), shell->GetString("SID_GENERIC_EXIT"),
                          MB_OKCANCEL) == IDOK;
  };
  char handedOver[kFaceNameBytes] = {};
  switch (editor_->CommitFace(replace, handedOver, sizeof handedOver)) {
  case KelvoEditor::kNothingToStore:
    return true;
  case KelvoEditor::kNoFreeName:
    if (shell)
      ShowMessageBox(shell->GetString("SID_SHELL_TOOMANYFACES_MESSAGE"), shell->GetString("SID_SHELL_KELVO_TM"), MB_OK);
    return false;
  case KelvoEditor::kWriteFailed:
    return false;
  case KelvoEditor::kStored:
    break;
  }
  HandOver(handedOver);
  return true;
}

// A face stored while the sign-in or the face dialog waits goes to them; otherwise the
// signed-in person wears it.
void KelvoDialog::HandOver(const char *fileName) {
  // Both dialogs are served if both are open, and the signed-in player is then left as is.
  if (gLoginDialog || gHumanSettingsDialog) {
    if (gLoginDialog)
      gLoginDialog->AddMadeFace(fileName);
    if (gHumanSettingsDialog)
      gHumanSettingsDialog->OnFaceMade(fileName);
    return;
  }
  Shell *shell = GetProductShell();
  Player *main = shell ? shell->GetMainPlayer() : nullptr;
  if (!main || main->GetSettings()->kind == kEmptySeat)
    return;
  GameSettings &settings = *main->GetSettings();
  settings.kind = kPersonWithOwnFace;
  CopyText(settings.faceFile, fileName);
  shell->SaveMainPlayer();
  // The id stays the same; the call follows the change of settings so that the character is set
  // again with the new face file in place.
  if (main->GetCharacter())
    main->SetCharacter(main->GetCharacterId(), shell->GetMainPlane(), true, true);
}

void KelvoDialog::OnLoadDialogClosed(const char *fileName) {
  // A null or empty name means no face was chosen, and the current one stays. The load dialog is
  // put away in either case.
  if (fileName && fileName[0]) {
    editor_->SetFaceFile(fileName);
    LoadFace(fileName, true);
  }
  if (gKelvoDialogKVDialog) {
    gKelvoDialogKVDialog->Hide();
    gKelvoDialogKVDialog->Dispose();
  }
}

void KelvoDialog::ButtonPressed(int id) {
  if (id >= kFirstPageButton && id <= kLastPageId) {
    // Turns the button into a page counted from 0: with a first label of 5, the third button gives
    // 2 + 4 = 6, the page labelled 7.
    const int page = id - kFirstPageButton + (firstPageLabel_ - 1);
    ShowPage(page * PartsAPage(), true);
    return;
  }
  if (id >= kFirstFrame && id < kFirstFrame + kCells) {
    // A press on a frame stands for a press on the preview in the same cell, so the old mark is
    // removed and the preview checked and applied by hand.
    UncheckPreviews();
    PieceSelectButton *preview = previews_[id - kFirstFrame];
    preview->Check();
    preview->Apply();
    return;
  }
  if (id >= kFirstColour && id < kFirstColour + 4)
    return SetColour(id - kFirstColour);
  switch (id) {
  case kRandom: MakeRandomFace(); break;
  case kRemove:
    editor_->RemoveCurrentPart();
    UpdateArrows();
    ShowPage(page_ * PartsAPage(), true);
    break;
  case kResetPosition: editor_->ResetPosition(); break;
  case kNewFace: NewFace(); break;
  case kHelp: ShowHelpTopic(kHelpTopic); break;
  case kLoad:
    if (older_) {
      if (gCurrentShellRoom)
        gCurrentShellRoom->OpenSaveFaceDialog(false);
    } else if (CommitFace()) {
      // Reached once the current face is stored or needs no storing, so loading another cannot
      // discard work. The dialog is created if none exists and otherwise reused.
      if (!gKelvoDialogKVDialog) {
        gKelvoDialogKVDialog = new KelvoDialogKVDialog(nullptr);
        gKelvoDialogKVDialog->CreateControls();
      }
      gKelvoDialogKVDialog->Open();
    }
    break;
  case kSaveAs:
    if (gCurrentShellRoom)
      gCurrentShellRoom->OpenSaveFaceDialog(true);
    break;
  case kDone:
    if (older_)
      OlderDone();
    else if (CommitFace() && gCurrentShellRoom)
      gCurrentShellRoom->CloseKelvoDialog();
    break;
  case kPreviousPage:
    if (page_ > 0) {
      // page_ has to change before RelabelPages, which places the window of labels round it.
      --page_;
      RelabelPages();
      ShowPage(page_ * PartsAPage(), false);
    }
    break;
  case kNextPage:
    if (page_ + 1 < editor_->GetPageCount()) {
      ++page_;
      RelabelPages();
      ShowPage(page_ * PartsAPage(), false);
    }
    break;
  case kUp: Step(KelvoEditor::kUp); break;
  case kDown: Step(KelvoEditor::kDown); break;
  case kLeft: Step(KelvoEditor::kLeft); break;
  case kRight: Step(KelvoEditor::kRight); break;
  default: break;
  }
}

void KelvoDialog::CheckBoxChanged(int id) {
  if (!previews_[kCells - 1])
    return; // the controls are still being made
  if (id >= kFirstTab && id < kFirstTab + kFaceKinds) {
    vokRadioButtonGroup *tabs = GetRadioButtonGroup(kTabGroup);
    // Acts for the tab that is now selected, so a change reported for another tab is ignored.
    if (!selectingTab_ && tabs && tabs->GetSelectedId() == id)
      SelectKind(id - kFirstTab);
    return;
  }
  if (id < kLeftSide || id > kBothSides)
    return;
  vokRadioButtonGroup *sides = GetRadioButtonGroup(kSideGroup);
  if (!sides || sides->GetSelectedId() != id)
    return;
  editor_->SetSide(id == kLeftSide ? KelvoEditor::kLeftOnly : id == kRightSide ? KelvoEditor::kRightOnly
                                                                               : KelvoEditor::kBothSides);
  // The editor is called directly instead of this class's SelectKind, which would jump to the
  // selected part's page. The current page is kept, and so the arrows have to be updated here.
  const int listKind = editor_->GetListKind();
  editor_->SelectKind(id == kRightSide ? listKind + 1 : listKind);
  UpdateArrows();
  ShowPage(page_ * PartsAPage(), true);
}

// Over a cell the preview shows its hover look.
void KelvoDialog::HandleEvent(vokEvent *event) {
  vokDialogBox::HandleEvent(event);
  if (!event || event->type != kEventMouseMoved)
    return;
  for (int cell = 0; cell < kCells; ++cell) {
    PieceSelectButton *preview = previews_[cell];
    vokRadioButton *frame = GetRadioButton(kFirstFrame + cell, kFrameGroup);
    if (!preview || preview->IsChecked() || !preview->IsShown())
      continue;
    // A visible frame counts as part of its cell, so the hover look does not drop out when the
    // pointer crosses it. Checked previews were skipped above and keep their own look.
    const bool over = preview->Contains(event->x, event->y) || (frame && frame->IsShown() && frame->Contains(event->x, event->y));
    preview->SetCel(over ? 3 : 0);
  }
}

// ---- The sampler's older tool ----

// Unsaved changes may be stored first; the tool closes once they are.
void KelvoDialog::OlderDone() {
  Shell *shell = GetProductShell();
  // With Yes the closing is put off: closeAfterSave_ is set and OnSaveDialogClosed carries on from
  // there. Any other answer closes at once, and the changes are dropped.
  if (IsModified() && shell &&
      ShowMessageBox(shell->GetString(kOlderDoneQuestion), shell->GetString("SID_SHELL_KELVO_TM"), MB_YESNO) ==
          IDYES) {
    closeAfterSave_ = true;
    if (gCurrentShellRoom)
      gCurrentShellRoom->OpenSaveFaceDialog(true);
    return;
  }
  CloseOlderTool();
}

// A stored face goes to whoever opened the tool.
void KelvoDialog::CloseOlderTool() {
  // Handed over just when the file holds what is on screen; after unsaved changes, or without a
  // file name, nobody receives a face.
  if (!IsModified() && editor_->GetFaceFile()[0])
    HandOver(editor_->GetFaceFile());
  if (gCurrentShellRoom)
    gCurrentShellRoom->CloseKelvoDialog();
}

void KelvoDialog::OnSaveDialogClosed() {
  if (!closeAfterSave_)
    return;
  // Reset before the test, so that a cancelled save does not make a later, ordinary save close the
  // tool.
  closeAfterSave_ = false;
  // Still modified means nothing was stored, so the tool stays open.
  if (!IsModified())
    CloseOlderTool();
}
