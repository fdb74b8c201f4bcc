/*
 * Runs the dialog that stores the face tool's face under a name, or lists the stored faces to load
 * or delete one. The list box and the edit box find the dialog through their plane and keep the
 * name field, the selected row and the preview in step; OnOk relies on that selection to notice a
 * name already in use. Loading and saving go through gKelvoDialog, and the room closes the dialog
 * when gSaveFaceDialog points to it. CreateControls must run before Open, because Open, OnOk and
 * DeleteSelected use the list without testing for it.
 */
#include "shell/SaveFaceDialog.h"
#include "common/CopyText.h"
#include "platform/hostcalls.h"
#include "shell/FaceSettings.h"
#include "shell/GameSettings.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/KelvoDialog.h"
#include "shell/KelvoFace.h"
#include "shell/LoginDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "win32/files.h"
#include "win32/msgbox.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {
const int kOpenPicture = 2000052, kSavePicture = 2000053, kSaveOverPicture = 2000081;
const int kOkView = 2000057, kCancelView = 2000056, kDeleteView = 2000082;
const int kSaveListView = 2000075, kOpenListView = 2000074, kNameView = 2000072;
const int kNameFont = 108, kRowFont = 31, kRowSelectedFont = 69, kRowDisabledFont = 66;

// The face's name: the file name up to its first '.', looked for among its first 25 characters.
void NameOf(const char *fileName, char *name, size_t size) {
  // "pirate.fac" gives "pirate"; a longer name with no dot in that stretch is cut to 25
  // characters.
  size_t n = 0;
  while (n < 25 && fileName[n] && fileName[n] != '.')
    ++n;
  std::snprintf(name, size, "%.*s", static_cast<int>(n), fileName);
}

bool IsNameKey(const vokEvent *event) {
  const uint8_t key = event->key;
  switch (key) {
  case kKeyBackspace: case kKeyDelete: case kKeyHome: case kKeyEnd:
  case kKeyLeft: case kKeyRight: case kKeyUp: case kKeyDown:
    return true;
  default:
    return key == ' ' || std::isalnum(key);
  }
}
} // namespace

// ---- The list and the name ----

void SavedFacesListBox::NotifySelectionChanged() {
  auto *dialog = dynamic_cast<SaveFaceDialog *>(GetPlane());
  auto *item = dynamic_cast<SavedFacesListBoxItem *>(GetItem(GetSelection()));
  if (!dialog || !item)
    return;
  // Save mode copies the row's name into the field and leaves the preview on the tool's face; open
  // mode previews the row's own face.
  if (dialog->IsSaveMode()) {
    dialog->SetEditBoxText(SaveFaceDialog::kNameId, item->GetText());
  } else if (KelvoFace *preview = dialog->GetPreview()) {
    preview->record = item->record;
    preview->Refresh();
  }
}

void SavedFacesEditBox::HandleEvent(vokEvent *event) {
  const bool key = event && event->type == kEventKeyTyped;
  // Refused keys stop here and do not reach the base class, while mouse and other events pass
  // through.
  if (key && !IsNameKey(event))
    return;
  vokEditBox::HandleEvent(event);
  if (!key || !event->claimed)
    return;
  auto *list = plane_ ? dynamic_cast<SavedFacesListBox *>(plane_->GetListBox(SaveFaceDialog::kListId)) : nullptr;
  if (!list)
    return;
  // Clearing first leaves no row selected when the typed text matches none, which OnOk takes for a
  // new name. The comparison is exact, so "Pirate" does not select "pirate".
  list->ClearSelection();
  const char *typed = GetText() ? GetText() : "";
  if (list->HasItem(typed, true))
    for (int i = 0; i < list->GetItemCount(); ++i)
      if (std::strcmp(list->GetItemTextAt(i), typed) == 0)
        list->SetSelection(i, true);
}

// ---- The replace question ----

SaveOverDialog::SaveOverDialog(SaveFaceDialog &owner) : vokDialogBox(true), owner_(owner) {}

SaveOverDialog::~SaveOverDialog() { delete preview_; }

void SaveOverDialog::CreateControls(const char *fileName) {
  SetPicture(kSaveOverPicture, 0);
  FaceSettings faces;
  if (!preview_) {
    preview_ = new KelvoFace;
    preview_->Attach(this, nullptr);
    preview_->SetPosition(58, 90);
  }
  faces.GetRecordByName(fileName, preview_->record);
  preview_->Refresh();
  AddButton(nullptr, 0, kOkView, 30, 197, 1, "", -1, -1, -1, -1, 0)->SetKeyCode(13);
  AddButton(nullptr, 1, kCancelView, 116, 196, 1, "", -1, -1, -1, -1, 0);
}

void SaveOverDialog::ButtonPressed(int id) {
  if (id == 0) {
    // The name is read from the owner's edit box, so storing comes before the owner closes.
    owner_.StoreUnderTypedName();
    owner_.CloseSaveOver();
    owner_.Close();
  } else if (id == 1) {
    owner_.CloseSaveOver();
  }
}

// ---- The dialog ----

SaveFaceDialog::SaveFaceDialog(bool saveMode) : vokDialogBox(true), saveMode_(saveMode) {}

SaveFaceDialog::~SaveFaceDialog() {
  delete preview_;
  if (saveOver_)
    saveOver_->Dispose();
  // The global is cleared just when it points here, so destroying one dialog cannot drop another's
  // registration.
  if (gSaveFaceDialog == this)
    gSaveFaceDialog = nullptr;
}

SavedFacesListBox *SaveFaceDialog::GetList() const { return dynamic_cast<SavedFacesListBox *>(GetListBox(kListId)); }

const char *SaveFaceDialog::GetTypedName() const {
  const char *text = GetEditBoxText(kNameId);
  return text ? text : "";
}

void SaveFaceDialog::CreateControls() {
  SetPicture(saveMode_ ? kSavePicture : kOpenPicture, 0);
  AddButton(nullptr, kOk, kOkView, 33, 199, 1, "", -1, -1, -1, -1, 0)->SetKeyCode(13);
  AddButton(nullptr, kCancel, kCancelView, 117, 198, 1, "", -1, -1, -1, -1, 0);
  if (!saveMode_)
    AddButton(nullptr, kDelete, kDeleteView, 0, 0, 1, "", -1, -1, -1, -1, 0);
  // The height is 16 a row plus 12: 8 rows in save mode give 140, 9 rows in open mode give 156.
  const int rows = saveMode_ ? 8 : 9, y = saveMode_ ? 85 : 56, height = rows * 16 + 12;
  // The selected row is filled in the selection colour: the selection picture is wider than
  // these rows and would stand past the list.
  AddListBox(new SavedFacesListBox, kListId, saveMode_ ? kSaveListView : kOpenListView, 207, y, 1, 0, 3300204, 164,
             height - 20, 3300203, 164, 4, 3300207, 163, 20, height - 40, 164, 20, 16, height - 40, 4, 6, 156, 16, rows,
             kRowFont, kRowSelectedFont, kRowDisabledFont, 255, 232, 144, 0);
  // The name field and the list share id 0 without clashing, as edit boxes and list boxes are
  // fetched through separate calls.
  if (saveMode_) {
    AddEditBox(new SavedFacesEditBox, kNameId, kNameView, 203, 40, "", kNameFont, 170, 20, 6, 4, 2, kMostNameCharacters,
               kAlignLeft | kAlignMiddle);
  }
  // The preview has to exist before a row is selected below, since the selection handler writes
  // the row's face into it.
  preview_ = new KelvoFace;
  preview_->Attach(this, nullptr);
  preview_->SetPosition(58, 92);
  FillList();
  if (!saveMode_ && GetList()->GetItemCount() > 0)
    GetList()->SetSelection(0, true);
  if (saveMode_ && gKelvoDialog && gKelvoDialog->GetFace()) {
    preview_->record = gKelvoDialog->GetFace()->record;
    preview_->Refresh();
  }
}

void SaveFaceDialog::FillList() {
  FaceSettings faces; // the folder's 76-byte faces
  for (int i = 0; i < faces.GetCount(); ++i)
    AddFace(faces.GetName(i));
}

void SaveFaceDialog::AddFace(const char *fileName) {
  auto *item = new SavedFacesListBoxItem;
  ReadFaceFile(fileName, item->record);
  char name[kFaceNameBytes];
  NameOf(fileName, name, sizeof name);
  GetList()->AddItem(item, name);
  // Sorting after each addition can move rows, so an index taken before this call may name another
  // face afterwards.
  GetList()->SortItems();
}

void SaveFaceDialog::Open() {
  // With nothing to open, the dialog says so and closes without having been shown.
  if (!saveMode_ && GetList()->GetItemCount() == 0) {
    ShowMessageBox(GetShellString("SID_SHELL_NOFACES"), GetShellString("SID_GENERIC_RESTORE"), MB_OK);
    return Close();
  }
  Show();
}

void SaveFaceDialog::ButtonPressed(int id) {
  if (id == kOk)
    OnOk();
  else if (id == kCancel)
    Close();
  else if (id == kDelete)
    DeleteSelected();
}

void SaveFaceDialog::Close() {
  // The room closes the dialog that the global holds; one that is not registered, or has no room,
  // disposes of itself. This object may be gone after either branch, so the code below touches no
  // member.
  if (gCurrentShellRoom && gSaveFaceDialog == this)
    gCurrentShellRoom->CloseSaveFaceDialog();
  else
    Dispose();
  if (gKelvoDialog)
    gKelvoDialog->OnSaveDialogClosed();
}

void SaveFaceDialog::StoreUnderTypedName() {
  if (gKelvoDialog)
    gKelvoDialog->SaveFace(GetTypedName());
}

void SaveFaceDialog::OnOk() {
  SavedFacesListBox *list = GetList();
  if (!saveMode_) {
    // Without a selected row or the face tool nothing is loaded, yet the dialog still closes.
    if (list->GetItemCount() > 0 && list->GetSelection() >= 0 && gKelvoDialog)
      gKelvoDialog->LoadFace(list->GetItemTextAt(list->GetSelection()), false);
    return Close();
  }
  const char *typed = GetTypedName();
  if (!typed[0]) {
    ShowMessageBox(GetShellString("SID_SHELL_NAMEFACE"), GetShellString("SID_SHELL_SAVEFACE"), MB_OK);
    return;
  }
  char fileName[kFaceNameBytes + 8];
  std::snprintf(fileName, sizeof fileName, "%s.fac", typed);
  // Typing a listed name selects its row, so the selected row is normally the typed face. Its file
  // is checked as well: a row whose file has since vanished is no reason to ask.
  if (list->HasItem(typed, true) && list->GetSelection() >= 0) {
    char selected[kFaceNameBytes + 8];
    std::snprintf(selected, sizeof selected, "%s.fac", list->GetItemTextAt(list->GetSelection()));
    if (FaceSettings::FileExists(selected))
      return OpenSaveOver(fileName);
  }
  StoreUnderTypedName();
  Close();
}

void SaveFaceDialog::OpenSaveOver(const char *fileName) {
  if (!saveOver_) {
    saveOver_ = new SaveOverDialog(*this);
    saveOver_->CreateControls(fileName);
    saveOver_->Center(0, 0);
  }
  saveOver_->Show();
}

void SaveFaceDialog::CloseSaveOver() {
  if (saveOver_)
    saveOver_->Dispose();
  // Clearing the pointer makes the next question build a new dialog, whose preview shows the face
  // named then.
  saveOver_ = nullptr;
}

void SaveFaceDialog::DeleteSelected() {
  SavedFacesListBox *list = GetList();
  const int selected = list->GetSelection();
  if (selected < 0)
    return;
  char fileName[kFaceNameBytes + 8];
  std::snprintf(fileName, sizeof fileName, "%s.fac", list->GetItemTextAt(selected));
  Shell *shell = GetProductShell();
  // A face used by a person at the table is refused outright. Without a shell there are no seats
  // to look at, and the check is skipped.
  for (int seat = 0; shell && seat < shell->GetNumSeats(); ++seat) {
    const GameSettings &seated = *shell->GetSeatPlayer(seat)->GetSettings();
    if ((seated.kind == kPerson || seated.kind == kPersonWithOwnFace) && std::strcmp(seated.faceFile, fileName) == 0) {
      ShowMessageBox(GetShellString("SID_SHELL_CANNOTDELETEFACE"), GetShellString("SID_SHELL_FACEINUSE"), MB_OK);
      return;
    }
  }
  // Next come the player files user0.log to user99.log, and each player with this face raises a
  // question. Two such players mean two questions; the first answer other than Yes abandons the
  // deletion. Once one has been asked, the general confirmation below is left out.
  bool asked = false;
  if (Player *reader = shell ? shell->NewPlayer() : nullptr) {
    reader->Reset(0, kPerson);
    for (int n = 0; n < 100; ++n) {
      char file[16];
      std::snprintf(file, sizeof file, "user%d.log", n);
      if (!reader->Read(file) || std::strcmp(reader->GetSettings()->faceFile, fileName) != 0)
        continue;
      asked = true;
      if (ShowMessageBox(GetShellString("SID_SHELL_FACEINUSEMESSAGE"), GetShellString("SID_SHELL_FACEINUSE"), MB_YESNO) !=
          IDYES) {
        // The scratch player belongs to this method and has to be deleted on this early exit too.
        delete reader;
        return;
      }
    }
    delete reader;
  }
  if (!asked && ShowMessageBox(GetShellString("SID_SHELL_CONFIRMDELETEFACE"), GetShellString("SID_SHELL_DELETEFACE"),
                               MB_YESNO) != IDYES)
    return;
  list->RemoveItem(selected, nullptr);
  DeleteFaceFile(fileName);
  if (list->GetItemCount() == 0) {
    preview_->Hide();
    if (vokButton *button = GetButton(kDelete))
      button->Disable();
  }
  // Other open dialogs drop the face as well, so that they do not go on offering a deleted file.
  if (gLoginDialog)
    gLoginDialog->RemoveMadeFace(fileName);
  if (gHumanSettingsDialog)
    gHumanSettingsDialog->RemoveCustomFace(fileName);
}
