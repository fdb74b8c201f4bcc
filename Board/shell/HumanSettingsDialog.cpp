#include "shell/HumanSettingsDialog.h"
#include "shell/shellform.h"
#include "common/CopyText.h"
#include "platform/hostcalls.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>

namespace {
const int kPicture = 3000242, kScrollView = 3300218;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const int kRowFont = 31, kRowSelectedFont = 69, kRowDisabledFont = 66;
} // namespace

HumanPictureScroll::HumanPictureScroll(HumanSettingsDialog &dialog) : FacePictureScroll(28, 24, true), dialog_(dialog) {}

void HumanPictureScroll::Selected(int index) { dialog_.TakeSelection(index); }

HumanSettingsDialog::HumanSettingsDialog(int kind, int standardFace, const char *faceFile, const char *playerName)
    : vokDialogBox(true), kind_(static_cast<uint8_t>(kind == kPersonWithOwnFace ? kPersonWithOwnFace : kPerson)),
      standardFace_(static_cast<uint8_t>(standardFace >= 0 && standardFace <= 255 ? standardFace : 0)) {
  CopyText(faceFile_, faceFile && IsFaceFileName(faceFile) ? faceFile : "");
  CopyText(playerName_, playerName ? playerName : "");
}

HumanSettingsDialog::~HumanSettingsDialog() {
  if (gHumanSettingsDialog == this)
    gHumanSettingsDialog = nullptr;
}

void HumanSettingsDialog::CreateControls() {
  SetPicture(DialogPicture(kPicture), 0);
  AddText(nullptr, -1, GetShellString("SID_SHELL_HUMANSSETTINGS"), kTitleFont, 322, 25, 3, 3, 1,
          kAlignCenter | kAlignMiddle, -1);
  AddRect(nullptr, -1, 329, 1, 3, 218, 1, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2]);
  AddRect(nullptr, -1, 329, 1, 4, 219, 1, EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], EtchedLight()[0], EtchedLight()[1], EtchedLight()[2]);
  AddButton(nullptr, kOk, 3300229, 80, 225, 1, GetShellString("SID_GENERIC_OK"), kLabelFont, kPressedFont,
            kDisabledFont, kLabelFont, 0)
      ->SetKeyCode(13);
  AddButton(nullptr, kCancel, 3300222, 170, 225, 1, GetShellString("SID_GENERIC_CANCEL"), kLabelFont, kPressedFont,
            kDisabledFont, kLabelFont, 0)
      ->SetKeyCode(27);
  AddButton(nullptr, kFaceTool, 3300223, 197, 131, 1, GetShellString("SID_SHELL_KELVO"), kLabelFont, kPressedFont,
            kDisabledFont, kLabelFont, 0);
  AddRadioButton(nullptr, nullptr, kStandardRadio, kRadioGroup, 3300202, 209, 62, 1,
                 GetShellString("SID_SHELL_STANDARDFACE"), kRowFont, kRowSelectedFont, kRowDisabledFont, kRowFont, 20, 0);
  AddRadioButton(nullptr, nullptr, kCustomRadio, kRadioGroup, 3300202, 209, 87, 1,
                 GetShellString("SID_SHELL_CUSTOMFACE"), kRowFont, kRowSelectedFont, kRowDisabledFont, kRowFont, 20, 0);
  AddButton(nullptr, kDelete, 3300222, 52, 185, 1, GetShellString("SID_GENERIC_DELETE"), kLabelFont, kPressedFont,
            kDisabledFont, kLabelFont, 0)
      ->Hide();
  AddText(nullptr, -1, playerName_, kRowFont, 153, 17, 17, 48, 2, kAlignCenter | kAlignMiddle, -1);
  ShowFace(kind_, standardFace_, faceFile_, true);
}

int HumanSettingsDialog::SelectedRadio() const {
  vokRadioButtonGroup *group = GetRadioButtonGroup(kRadioGroup);
  return group ? group->GetSelectedId() : -1;
}

void HumanSettingsDialog::Open() {
  Show();
  UpdateDeleteButton();
  if (scroll_)
    scroll_->Show();
  if (scroll_ && scroll_->Faces().GetCount() == 0 && SelectedRadio() == kCustomRadio)
    if (vokRadioButtonGroup *group = GetRadioButtonGroup(kRadioGroup))
      group->SelectById(kStandardRadio);
}

void HumanSettingsDialog::ShowFace(int kind, int standardFace, const char *face, bool setRadio) {
  char faceFile[kFaceNameBytes]; // may be the dialog's own, which a selection overwrites
  CopyText(faceFile, face ? face : "");
  if (!scroll_) {
    scroll_ = new HumanPictureScroll(*this);
    AddScrollBox(scroll_, 0, kScrollView, 15, 43, 1, 1, 3300206, 138, 113, 3300205, 4, 113, 3300208, 112, 18, 118, 20,
                 112, 116, 16);
  }
  if (kind == kPersonWithOwnFace && !scroll_->Faces().Contains(faceFile)) {
    kind = kPerson;
    standardFace = 0;
  }
  kind_ = static_cast<uint8_t>(kind);
  if (kind == kPerson)
    standardFace_ = static_cast<uint8_t>(standardFace);
  else
    CopyText(faceFile_, faceFile);
  scroll_->Select(-1);
  const bool standard = kind == kPerson;
  scroll_->SetStandardMode(standard);
  if (setRadio) {
    lock_ = true;
    if (vokRadioButtonGroup *group = GetRadioButtonGroup(kRadioGroup))
      group->SelectById(standard ? kStandardRadio : kCustomRadio);
    lock_ = false;
  }
  scroll_->Select(standard ? standardFace_ : scroll_->Faces().IndexOf(faceFile_));
}

void HumanSettingsDialog::TakeSelection(int index) {
  if (scroll_->IsStandardMode()) {
    standardFace_ = static_cast<uint8_t>(index);
    standardIndex_ = index;
  } else if (const char *name = scroll_->Faces().GetName(index)) {
    CopyText(faceFile_, name);
    customIndex_ = index;
  }
}

// The sampler's older dialog has no Delete button, and its face tool always starts anew.
void HumanSettingsDialog::UpdateDeleteButton() {
  if (vokButton *button = GetButton(kDelete)) {
    const bool shown = CurrentShellForm() != ShellForm::kSampler && SelectedRadio() == kCustomRadio && scroll_ &&
                       scroll_->Faces().GetCount() > 0;
    shown ? button->Show() : button->Hide();
  }
}

void HumanSettingsDialog::OpenFaceTool(bool withFace) {
  Hide();
  if (gCurrentShellRoom)
    gCurrentShellRoom->OpenKelvoDialog(withFace && faceFile_[0] ? faceFile_ : nullptr);
  if (!gKelvoDialog && gHumanSettingsDialog == this)
    Open();
}

void HumanSettingsDialog::ButtonPressed(int id) {
  switch (id) {
  case kOk:
    if (gSettingsDialog)
      gSettingsDialog->ApplyFaceChoice(kind_, standardFace_, faceFile_);
    break;
  case kCancel:
    if (gSettingsDialog)
      gSettingsDialog->ApplyFaceChoice(-1, -1, "");
    break;
  case kFaceTool: OpenFaceTool(CurrentShellForm() != ShellForm::kSampler && SelectedRadio() != kStandardRadio); break;
  case kDelete: DeleteCustomFace(); break;
  default: break;
  }
}

void HumanSettingsDialog::CheckBoxChanged(int id) {
  if (lock_ || (id != kStandardRadio && id != kCustomRadio) || SelectedRadio() != id)
    return;
  UpdateDeleteButton();
  if (scroll_)
    scroll_->Select(-1);
  if (id == kStandardRadio) {
    ShowFace(kPerson, standardIndex_, "", false);
  } else if (scroll_ && scroll_->Faces().GetCount() == 0) {
    OpenFaceTool(false);
  } else if (scroll_) {
    const char *name = scroll_->Faces().GetName(customIndex_);
    ShowFace(kPersonWithOwnFace, 0, name ? name : "", false);
  }
}

void HumanSettingsDialog::OnFaceMade(const char *fileName) {
  if (!scroll_)
    return;
  scroll_->Faces().Add(fileName);
  ShowFace(kPersonWithOwnFace, 0, fileName, true);
}

void HumanSettingsDialog::RemoveCustomFace(const char *fileName) {
  if (!scroll_)
    return;
  scroll_->Faces().Delete(fileName);
  if (scroll_->Faces().GetCount() == 0)
    ShowFace(kPerson, 0, "", true);
  UpdateDeleteButton();
}

// Another person's file (not seated now) that names the face.
bool HumanSettingsDialog::IsFaceInUse(const char *fileName) {
  Shell *shell = GetProductShell();
  Player *reader = shell ? shell->NewPlayer() : nullptr;
  if (!reader)
    return false;
  reader->Reset(0, kPerson);
  bool used = false;
  for (int n = 0; n < 100 && !used; ++n) {
    char file[16];
    std::snprintf(file, sizeof file, "user%d.log", n);
    if (reader->Read(file) && !shell->IsPlayerSeated(reader))
      used = std::strcmp(reader->GetSettings()->faceFile, fileName) == 0;
  }
  delete reader;
  return used;
}

void HumanSettingsDialog::DeleteCustomFace() {
  if (!scroll_)
    return;
  const char *listed = scroll_->Faces().GetName(customIndex_);
  if (!listed)
    return;
  char fileName[kFaceNameBytes];
  CopyText(fileName, listed);
  const bool inUse = IsFaceInUse(fileName);
  if (ShowMessageBox(GetShellString(inUse ? "SID_SHELL_FACEINUSEMESSAGE" : "SID_SHELL_CONFIRMDELETEFACE"),
                     GetShellString(inUse ? "SID_SHELL_FACEINUSE" : "SID_SHELL_DELETEFACE"), MB_YESNO) != IDYES)
    return;
  scroll_->Faces().Delete(fileName);
  if (scroll_->Faces().GetCount() == 0) {
    ShowFace(kPerson, 0, "", true);
  } else {
    customIndex_ = customIndex_ > 0 ? customIndex_ - 1 : 0;
    ShowFace(kPersonWithOwnFace, 0, scroll_->Faces().GetName(customIndex_), true);
  }
  UpdateDeleteButton();
}
