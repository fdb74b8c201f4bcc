// The sign-in dialog's rollover help.
#include "shell/LoginDialog.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokview.h"

#include <cstring>

// Shows the text for the control under the event. Only a mouse move that meets no control clears
// the text; other events leave it standing. Nothing is done once there is no current sign-in
// dialog.
void LoginHelpGroupBox::HandleEvent(vokEvent *event) {
  auto *dialog = dynamic_cast<LoginDialog *>(GetPlane());
  if (!gLoginDialog || !dialog)
    return;
  if (const char *key = LoginRolloverKey(*dialog, event))
    SetHelpText(GetShellString(key));
  else if (event->type == kEventMouseMoved)
    SetHelpText("");
}

// Gives the string key of the first control in table order that the event falls on, or null when
// there is none. The keys are string literals, so the result stays valid after the table is gone.
const char *LoginRolloverKey(LoginDialog &dialog, const vokEvent *event) {
  struct Entry {
    const vokFeature *control;
    const char *key;
  };
  const vokButton *cancel = dialog.GetButton(1);
  // Button 1 serves as Quit or Cancel, and its label tells which help applies.
  const bool quits = cancel && std::strcmp(cancel->GetLabelText(), GetShellString("SID_GENERIC_QUIT")) == 0;
  const LoginListBox *list = dialog.GetList();
  // Built anew on each call from the controls the dialog has now; one that is missing gives a null
  // entry, which the loop skips.
  const Entry entries[] = {
      {dialog.GetButton(0), "SID_SHELL_LOGINROLLOVER_OK"},
      {cancel, quits ? "SID_SHELL_LOGINROLLOVER_QUIT" : "SID_SHELL_LOGINROLLOVER_CANCEL"},
      {dialog.GetButton(2), "SID_SHELL_LOGINROLLOVER_NEW"},
      {dialog.GetButton(3), "SID_SHELL_LOGINROLLOVER_DELETE"},
      {dialog.GetButton(4), "SID_SHELL_LOGINROLLOVER_KELVO"},
      {dialog.GetButton(5), "SID_SHELL_LOGINROLLOVER_CREDITS"},
      {dialog.GetButton(6), "SID_SHELL_LOGINROLLOVER_HELP"},
      {dialog.GetView(0), "SID_SHELL_LOGINROLLOVER_PICTURE"},
      {dialog.GetRadioButton(LoginDialog::kStandardFaceRadio, LoginDialog::kFaceKindGroup),
       "SID_SHELL_LOGINROLLOVER_STANDARD_FACES"},
      {dialog.GetRadioButton(LoginDialog::kOwnFaceRadio, LoginDialog::kFaceKindGroup),
       "SID_SHELL_LOGINROLLOVER_CUSTOM_FACES"},
      {list ? list->GetBackground() : nullptr, "SID_SHELL_LOGINROLLOVER_LIST_BOX"},
  };
  // A hidden control (the credits and help buttons of this program) explains nothing.
  for (const Entry &entry : entries)
    if (entry.control && entry.control->IsShown() && entry.control->OnMe(event))
      return entry.key;
  return nullptr;
}
