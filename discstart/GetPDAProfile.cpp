/*
 * Lists the handheld profiles in a dialog, stores the one chosen in gLauncher and runs the object
 * that should follow the answer. The flag gLauncher.profileChooserOpen and the pointer openChooser
 * admit one unanswered chooser at a time; both are cleared by the answer, or by the destructor if
 * none came. What runs next is either the install object given on opening or an object named by an
 * "OK" or "CANCEL" key of the current screen.
 */
#include "discstart/GetPDAProfile.h"
#include "discstart/DiscstartRoom.h"
#include "discstart/autorun.h"
#include "discstart/launcherglobals.h"
#include "discstart/pdaprofiles.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/voklistbox.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
const int kPicture = 3300242, kOkView = 3300229, kCancelView = 3300222;
const int kTitleFont = 73, kTextFont = 31, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const int kDebugUsers = 15;
GetPDAProfile *openChooser = nullptr;

const char *Text(const char *key) {
  auto *shell = static_cast<Shell *>(gShell);
  const char *text = shell ? shell->GetString(key) : nullptr;
  // A missing shell or string becomes empty text, so the dialog's controls are not handed null.
  return text ? text : "";
}

void CopyText(char *to, const char *from, size_t size) {
  // Cuts text that is too long, ends it with a zero and treats null as empty; size must be at
  // least 1.
  std::snprintf(to, size, "%s", from ? from : "");
}

// Runs the object that the current screen's key names, when there is one.
void RunAnswerObject(const std::string &key) {
  DiscstartRoom *room = gLauncher.room;
  if (!room || !gShell)
    return;
  autorun::Section screen(autorun::ScreenSection(room->GetCurrent().name));
  char object[autorun::kText];
  // A missing or empty key makes Text return false, and the answer then has no further effect.
  if (screen.Text(key, object, sizeof object))
    room->ExecuteObject(object, nullptr, gShell->GetMainPlane());
}
} // namespace

GetPDAProfile::GetPDAProfile() : vokDialogBox(false, nullptr) { openChooser = this; }

GetPDAProfile::~GetPDAProfile() {
  // After an answer openChooser is null, or already a newer chooser opened by the object that ran;
  // its pointer and flag must not be cleared here.
  if (openChooser == this) {
    openChooser = nullptr;
    gLauncher.profileChooserOpen = false;
  }
}

GetPDAProfile *GetPDAProfile::Open() { return openChooser; }

void GetPDAProfile::SetInstallObject(const char *name) { CopyText(installObject_, name, sizeof installObject_); }

void GetPDAProfile::Build(const char *name, bool debug) {
  if (name && *name)
    CopyText(objectName_, name, sizeof objectName_);
  AddText(nullptr, -1, Text("SID_DISCSTART_CHOOSEPROFILE"), kTextFont, 250, 60, 45, 34, 1, kAlignLeft | kAlignTop, -1);
  AddButton(nullptr, kOk, kOkView, 50, 220, 1, Text("SID_GENERIC_OK"), kLabelFont, kPressedFont, kDisabledFont,
            kLabelFont, 0);
  AddButton(nullptr, kCancel, kCancelView, 195, 220, 1, Text("SID_GENERIC_CANCEL"), kLabelFont, kPressedFont,
            kDisabledFont, kLabelFont, 0);
  AddText(nullptr, -1, Text("SID_DISCSTART_USERPROFILES"), kLabelFont, 200, 20, 56, 74, 1, kAlignLeft | kAlignTop,
          -1);
  vokListBox *list = AddListBox(nullptr, kList, 3300216, 50, 72, 1, 0, 3300204, 211, 108, 3300203, 211, 22, 3300207,
                                210, 38, 88, 210, 39, 16, 67, 7, 24, 200, 16, 6, 31, 69, 66, 0, 0, 0, 3300217);
  if (!list)
    return;
  char profile[260];
  // The profile count is not known beforehand: indexes run from 0 until GetPdaProfileName returns
  // false.
  for (int index = 0; GetPdaProfileName(index, profile, sizeof profile); ++index)
    list->AddItem(nullptr, profile);
  if (debug)
    for (int user = 1; user <= kDebugUsers; ++user)
      list->AddItem(nullptr, ("User" + std::to_string(user)).c_str());
  // Offers the profile chosen earlier in this run again, if it is still listed.
  const int chosen = gLauncher.chosenProfile[0] ? list->FindItem(gLauncher.chosenProfile) : -1;
  if (chosen >= 0)
    list->SetSelection(chosen, true);
  // Falls back to the first row when nothing is selected or the selected row is blank.
  if (list->GetSelection() < 0 || !*list->GetItemTextAt(list->GetSelection()))
    list->SetSelection(0, true);
}

void GetPDAProfile::HandleResult(int buttonId) {
  if (answered_)
    return;
  // Everything that marks the chooser as open is reset before an object runs, because that object
  // may open a new chooser, which OpenProfileChooser refuses while the flag is set.
  answered_ = true;
  openChooser = nullptr;
  gLauncher.profileChooserOpen = false;
  // The list and the name buffers are still read below, so Dispose has to leave this object alive
  // until the method returns.
  Dispose();
  vokListBox *list = GetListBox(kList);
  const int selected = list ? list->GetSelection() : -1;
  const char *text = selected >= 0 ? list->GetItemTextAt(selected) : "";
  // OK without a usable row counts as a cancel. With name "Sync", a chosen row leads to the key
  // "OKSync" and a blank one to "CANCELSync"; an install object, when set, replaces the "OK" key.
  if (buttonId == kOk && *text) {
    CopyText(gLauncher.chosenProfile, text, sizeof gLauncher.chosenProfile);
    if (installObject_[0] && gLauncher.room && gShell)
      gLauncher.room->ExecuteObject(installObject_, nullptr, gShell->GetMainPlane());
    else if (objectName_[0])
      RunAnswerObject(std::string("OK") + objectName_);
    return;
  }
  if (buttonId == kOk || buttonId == kCancel)
    RunAnswerObject(std::string("CANCEL") + objectName_);
}

GetPDAProfile *OpenProfileChooser(const char *name, bool debug, const char *installObject) {
  if (gLauncher.profileChooserOpen || !gShell)
    return nullptr;
  // From here DiscstartButton ignores clicks and state changes until the chooser is answered or
  // destroyed.
  gLauncher.profileChooserOpen = true;
  auto *chooser = new GetPDAProfile;
  chooser->SetTitle(Text("SID_DISCSTART_GETPDAPROFILE"), kTitleFont, 135, 3);
  chooser->SetPicture(kPicture, 0);
  chooser->MoveTo(50, 30);
  chooser->SetInstallObject(installObject);
  chooser->Build(name, debug);
  chooser->Show();
  return chooser;
}
