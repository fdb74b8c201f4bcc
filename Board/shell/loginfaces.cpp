// The sign-in dialog's face choice: the picture scroll of the selected person's face, the
// face-kind radio buttons, deleting a made face, and writing the choice into player files.
#include "common/CopyText.h"
#include "platform/hostcalls.h"
#include "shell/GameSettings.h"
#include "shell/LoginDialog.h"
#include "shell/LoginPictureScroll.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "shell/shellform.h"
#include "voklib/vokbutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "win32/msgbox.h"

#include <cstring>

namespace {
const int kDeleteFaceButton = 99;
const int kScrollView = 3300218, kScrollX = 311, kScrollY = 41;
} // namespace

// ---- The picture scroll ----

LoginPictureScroll::LoginPictureScroll(LoginDialog &dialog) : FacePictureScroll(28, 24, false), dialog_(dialog) {}

// Writes the face scrolled to into the selected row, in the field that the row's faceKind names.
// SetFace therefore sets the row's kind before it selects anything. The dialog also remembers one
// index for each mode, which CheckBoxChanged uses to come back to the last face.
void LoginPictureScroll::Selected(int index) {
  if (LoginListBoxItem *row = dialog_.GetSelectedItem()) {
    if (row->faceKind == kPerson)
      row->standardFace = static_cast<uint8_t>(index);
    else if (const char *name = Faces().GetName(index))
      CopyText(row->ownFace, name);
  }
  if (IsStandardMode())
    dialog_.SetStandardIndex(index);
  else
    dialog_.SetOwnFaceIndex(index);
}

void LoginPictureScroll::Shown(int) {
  dialog_.UpdateDeleteFaceButton();
  dialog_.SelectionChanged();
}

// The face shown goes with its file; the one before it (or the new first) is shown.
void LoginPictureScroll::DeleteSelectedFace() {
  const int shown = GetSelection();
  if (shown < 0)
    return;
  // With faces A, B and C and B shown, index 1 goes and A at index 0 is shown next. When A itself
  // goes, B has moved to index 0 and is shown.
  Faces().DeleteAt(shown);
  if (Faces().GetCount() == 0)
    dialog_.SetFace(kPerson, 0, "", true);
  else
    dialog_.SetFace(kPersonWithOwnFace, 0, Faces().GetName(shown == 0 ? 0 : shown - 1), true);
}

// ---- The dialog's face choice ----

void LoginDialog::ForEachRow(const std::function<void(LoginListBoxItem &)> &visit) const {
  // Without a list nothing is visited, and items of another type are passed over.
  LoginListBox *list = GetList();
  for (int i = 0; list && i < list->GetItemCount(); ++i)
    if (auto *row = dynamic_cast<LoginListBoxItem *>(list->GetItem(i)))
      visit(*row);
}

// The one way a face choice reaches the row, the radio buttons and the scroll together. The scroll
// box is made on the first call, so other methods test it for null. Pass updateRadio as false when
// the radio buttons already show the kind, as CheckBoxChanged does.
void LoginDialog::SetFace(int kind, int standardFace, const char *face, bool updateRadio) {
  // The name may be a row's own, which the new scroll's first selection overwrites.
  char ownFace[kFaceNameBytes];
  CopyText(ownFace, face ? face : "");
  if (!pictureScroll_) {
    pictureScroll_ = new LoginPictureScroll(*this);
    AddScrollBox(pictureScroll_, LoginPictureScroll::kId, kScrollView, kScrollX, kScrollY, 1, 1, 3300206, 138, 113,
                 3300205, 4, 113, 3300208, 112, 18, 118, 20, 112, 116, 16);
  }
  // A made face that the scroll does not list falls back to the first standard face, so IndexOf
  // below is asked just for listed names.
  if (kind == kPersonWithOwnFace && !pictureScroll_->Faces().Contains(ownFace)) {
    kind = kPerson;
    standardFace = 0;
  }
  // The row is filled before the scroll selects, because the selection's report writes to the row
  // by its kind.
  if (LoginListBoxItem *row = GetSelectedItem()) {
    row->faceKind = static_cast<uint8_t>(kind);
    if (kind == kPerson)
      row->standardFace = static_cast<uint8_t>(standardFace);
    else
      CopyText(row->ownFace, ownFace);
  }
  standardMode_ = kind == kPerson;
  pictureScroll_->SetStandardMode(standardMode_);
  if (updateRadio) {
    // Keeps CheckBoxChanged from answering this change of the radio buttons, which would call
    // SetFace again from within itself.
    updatingRadio_ = true;
    if (vokRadioButtonGroup *group = GetRadioButtonGroup(kFaceKindGroup))
      group->SelectById(standardMode_ ? kStandardFaceRadio : kOwnFaceRadio);
    updatingRadio_ = false;
    // Drops the old index without a report, as it may belong to the other mode or to a list that
    // has since changed.
    pictureScroll_->Select(-1);
  }
  pictureScroll_->Select(standardMode_ ? standardFace : pictureScroll_->Faces().IndexOf(ownFace));
}

void LoginDialog::UpdateDeleteFaceButton() {
  vokButton *button = GetButton(kDeleteFaceButton);
  if (!button)
    return;
  // The sampler's older sign-in has no own-face Delete button.
  vokRadioButtonGroup *group = GetRadioButtonGroup(kFaceKindGroup);
  // The selected radio button decides here, not standardMode_, so CheckBoxChanged can call this
  // before SetFace has switched the mode.
  const bool shown = CurrentShellForm() != ShellForm::kSampler && group && group->GetSelectedId() == kOwnFaceRadio &&
                     pictureScroll_ && pictureScroll_->Faces().GetCount() > 0;
  shown ? button->Show() : button->Hide();
}

void LoginDialog::CheckBoxChanged(int id) {
  vokRadioButtonGroup *group = GetRadioButtonGroup(kFaceKindGroup);
  // Passes over changes made by SetFace, other controls, and a radio button that is not the one
  // now selected.
  if (updatingRadio_ || (id != kStandardFaceRadio && id != kOwnFaceRadio) || !group || group->GetSelectedId() != id)
    return;
  UpdateDeleteFaceButton();
  if (pictureScroll_)
    pictureScroll_->Select(-1);
  if (id == kStandardFaceRadio) {
    SetFace(kPerson, standardIndex_, "", false);
  } else if (pictureScroll_ && pictureScroll_->Faces().GetCount() > 0) {
    // The remembered index may lie past the end of a shortened list; the first made face then
    // stands in.
    const char *name = pictureScroll_->Faces().GetName(ownFaceIndex_);
    SetFace(kPersonWithOwnFace, 0, name ? name : pictureScroll_->Faces().GetName(0), false);
  } else {
    // No made face to show: the face tool makes one.
    Hide();
    if (gCurrentShellRoom)
      gCurrentShellRoom->OpenKelvoDialog(nullptr);
    // If no face tool is open after the call, the dialog refreshes itself, provided it is still
    // the current sign-in dialog.
    if (!gKelvoDialog && gLoginDialog == this)
      Refresh();
  }
}

void LoginDialog::ShowFaceAgain() {
  if (!pictureScroll_)
    return;
  pictureScroll_->Show();
  vokRadioButtonGroup *group = GetRadioButtonGroup(kFaceKindGroup);
  // The own-face button cannot stay selected once the last made face is gone. updatingRadio_ is
  // not set here, so a report of the change is handled by CheckBoxChanged, which then shows the
  // standard face.
  if (group && pictureScroll_->Faces().GetCount() == 0 && group->GetSelectedId() == kOwnFaceRadio)
    group->SelectById(kStandardFaceRadio);
  UpdateDeleteFaceButton();
}

// Other listed persons, and a person seated at the table who is not the selected one.
bool LoginDialog::IsFaceUsedByOthers() const {
  const LoginListBoxItem *selected = GetSelectedItem();
  if (!selected)
    return false;
  bool used = false;
  // The visit cannot stop early, so used keeps the first hit.
  ForEachRow([&](LoginListBoxItem &row) {
    used = used || (&row != selected && row.faceKind == kPersonWithOwnFace &&
                    std::strcmp(row.ownFace, selected->ownFace) == 0);
  });
  Shell *shell = GetProductShell();
  for (int seat = 0; shell && !used && seat < shell->GetNumSeats(); ++seat) {
    const GameSettings &seated = *shell->GetSeatPlayer(seat)->GetSettings();
    // The selected person's own seat does not count, and it is told apart by name.
    used = seated.kind == kPersonWithOwnFace && std::strcmp(seated.faceFile, selected->ownFace) == 0 &&
           std::strcmp(seated.name, selected->GetText()) != 0;
  }
  return used;
}

void LoginDialog::DeleteShownFace() {
  if (!pictureScroll_)
    return;
  // Use by others changes the question but does not forbid the deletion: a yes deletes the face in
  // both cases.
  const bool used = IsFaceUsedByOthers();
  if (ShowMessageBox(GetShellString(used ? "SID_SHELL_FACEINUSEMESSAGE" : "SID_SHELL_CONFIRMDELETEFACE"),
                     GetShellString(used ? "SID_SHELL_FACEINUSE" : "SID_SHELL_DELETEFACE"), MB_YESNO) != IDYES)
    return;
  facesDeleted_ = true;
  pictureScroll_->DeleteSelectedFace();
  UpdateDeleteFaceButton();
}

void LoginDialog::AddMadeFace(const char *fileName) {
  // The face list belongs to the scroll, so the scroll must exist before a name can be added.
  if (!pictureScroll_)
    SetFace(kPerson, 0, "", true);
  pictureScroll_->Faces().Add(fileName);
  // Works only after Add, since SetFace turns an unlisted name into a standard face.
  SetFace(kPersonWithOwnFace, 0, fileName, true);
}

void LoginDialog::RemoveMadeFace(const char *fileName) {
  if (!pictureScroll_)
    return;
  FaceSettings &faces = pictureScroll_->Faces();
  // Taken before Delete, after which the name has no index any more.
  const int removed = faces.IndexOf(fileName);
  faces.Delete(fileName); // the file is gone already
  if (faces.GetCount() == 0) {
    // Keeps the index on the same face when an earlier one goes: with index 3 shown and 1 removed,
    // the face is now at 2. If the shown face itself goes, the one before it is shown, or the new
    // first. A removal further on changes nothing.
    SetFace(kPerson, 0, "", true);
  } else if (removed >= 0 && removed <= ownFaceIndex_) {
    if (ownFaceIndex_ > 0)
      --ownFaceIndex_;
    SetFace(kPersonWithOwnFace, 0, faces.GetName(ownFaceIndex_), true);
  }
}

namespace {
// The person of the row: the seated player of that name, else a player read from the file
// (made here; `made` tells the caller to delete it).
Player *RowPlayer(const LoginListBoxItem &row, bool &made) {
  made = false;
  Shell *shell = GetProductShell();
  if (!shell)
    return nullptr;
  if (shell->IsHumanNameSeated(row.GetText())) {
    // A seated player is used directly, so a change shows in the running game's settings too; it
    // belongs to the shell and is not deleted by the caller.
    const int seat = shell->FindHumanSeatByName(row.GetText());
    if (Player *seated = seat >= 0 ? shell->GetSeatPlayer(seat) : nullptr)
      return seated;
  }
  Player *player = shell->NewPlayer();
  if (!player)
    return nullptr;
  player->Reset(0, 0);
  if (!player->Read(row.file)) {
    delete player;
    return nullptr;
  }
  made = true;
  return player;
}
} // namespace

// Copies the row's choice into the player's settings and writes the player file. A person whose
// player cannot be had is passed over.
void LoginDialog::SaveFaceChoice(const LoginListBoxItem &row) {
  bool made = false;
  Player *player = RowPlayer(row, made);
  if (!player)
    return;
  GameSettings &settings = *player->GetSettings();
  settings.kind = row.faceKind;
  if (row.faceKind == kPerson) {
    settings.faceFile[0] = '\0';
    settings.builtInFace = row.standardFace;
  } else if (FaceSettings::FileExists(row.ownFace)) {
    CopyText(settings.faceFile, row.ownFace);
  } else {
    // The made face's file is gone, so the kind set above is taken back and the first standard
    // face is stored.
    settings.kind = kPerson;
    settings.faceFile[0] = '\0';
    settings.builtInFace = 0;
  }
  player->Write();
  if (made)
    delete player;
}

void LoginDialog::RepairFaceChoice(const LoginListBoxItem &row) {
  bool made = false;
  Player *player = RowPlayer(row, made);
  if (!player)
    return;
  // The stored kind is compared with the row's file name. The result is kept in a variable because
  // the player may be deleted before it is used; SaveFaceChoice then gets a player of its own.
  const bool broken = player->GetSettings()->kind != kPerson && !FaceSettings::FileExists(row.ownFace);
  if (made)
    delete player;
  if (broken)
    SaveFaceChoice(row);
}
