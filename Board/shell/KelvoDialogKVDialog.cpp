/*
 * Builds the load dialog and ties its scroll bar to its answer. Selected keeps the shown face's
 * name in the scroll and its index in the dialog. OK reads that name back and hands it to the face
 * tool through gKelvoDialog, while Cancel hands over null. The scroll is made at the end of
 * CreateControls, so Open and ButtonPressed both allow for a null scroll_.
 */
#include "shell/KelvoDialogKVDialog.h"
#include "shell/shellform.h"
#include "common/CopyText.h"
#include "shell/KelvoDialog.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"

KelvoDialogKVDialog *gKelvoDialogKVDialog = nullptr;

namespace {
const int kPicture = 3000242, kScrollView = 3300218;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
} // namespace

KelvoDialogKVScroll::KelvoDialogKVScroll(KelvoDialogKVDialog &dialog)
    : FacePictureScroll(28, 24, false, false), dialog_(dialog) {}

void KelvoDialogKVScroll::Selected(int index) {
  // An index without a name is stored as an empty string, which ButtonPressed takes as no face
  // shown.
  CopyText(selectedName_, Faces().GetName(index) ? Faces().GetName(index) : "");
  dialog_.SetShownIndex(index);
}

void KelvoDialogKVScroll::SelectByName(const char *name) { Select(Faces().IndexOf(name)); }

KelvoDialogKVDialog::KelvoDialogKVDialog(const char *startName) : vokDialogBox(true) {
  CopyText(startName_, startName ? startName : "");
  gKelvoDialogKVDialog = this;
}

KelvoDialogKVDialog::~KelvoDialogKVDialog() {
  // Another dialog may have registered itself since, and its pointer must stay.
  if (gKelvoDialogKVDialog == this)
    gKelvoDialogKVDialog = nullptr;
}

void KelvoDialogKVDialog::CreateControls() {
  SetPicture(DialogPicture(kPicture), 0);
  Center(0, 0);
  AddText(nullptr, -1, GetShellString("SID_SHELL_LOADFACE"), kTitleFont, 322, 25, 3, 3, 1, kAlignCenter | kAlignMiddle, -1);
  AddRect(nullptr, -1, 329, 1, 3, 218, 1, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2]);
  AddRect(nullptr, -1, 329, 1, 4, 219, 1, EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], EtchedLight()[0], EtchedLight()[1], EtchedLight()[2]);
  // Enter (13) presses OK and Escape (27) presses Cancel.
  AddButton(nullptr, 0, 3300229, 80, 225, 1, GetShellString("SID_GENERIC_OK"), kLabelFont, kPressedFont, kDisabledFont,
            kLabelFont, 0)
      ->SetKeyCode(13);
  AddButton(nullptr, 1, 3300222, 170, 225, 1, GetShellString("SID_GENERIC_CANCEL"), kLabelFont, kPressedFont,
            kDisabledFont, kLabelFont, 0)
      ->SetKeyCode(27);
  InitScroll(startName_);
}

void KelvoDialogKVDialog::InitScroll(const char *name) {
  if (!scroll_) {
    scroll_ = new KelvoDialogKVScroll(*this);
    AddScrollBox(scroll_, 0, kScrollView, 85, 55, 1, 1, 3300206, 138, 113, 3300205, 4, 113, 3300208, 112, 18, 118, 20,
                 112, 116, 16);
  }
  // CreateControls passes startName_ itself, so the local copy keeps CopyText from reading and
  // writing the same buffer.
  char start[kFaceNameBytes];
  CopyText(start, name ? name : "");
  CopyText(startName_, start);
  scroll_->Select(-1);
  scroll_->Select(scroll_->Faces().IndexOf(startName_));
}

void KelvoDialogKVDialog::Open() {
  Show();
  if (scroll_)
    scroll_->Show();
}

// OK with no face shown loads nothing, as Cancel.
void KelvoDialogKVDialog::ButtonPressed(int id) {
  if (id != 0 && id != 1)
    return;
  const char *name = id == 0 && scroll_ && scroll_->GetSelectedName()[0] ? scroll_->GetSelectedName() : nullptr;
  // With the tool open, what happens to this dialog is left to OnLoadDialogClosed; without it
  // nobody takes the answer.
  if (gKelvoDialog)
    gKelvoDialog->OnLoadDialogClosed(name);
  else
    Dispose();
}
