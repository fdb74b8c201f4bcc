#include "shell/placeholderrooms.h"
#include "shell/Shell.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"

namespace {
const int kTitleFont = 72, kButtonFont = 31, kButtonPressedFont = 69, kButtonDisabledFont = 66;
const int kButtonView = 3300229; // a plain button; the menu bar's carry their menus' names
} // namespace

void AddPlaceholderPage(const char *title) {
  vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr;
  // Without a shell or main plane nothing is added.
  if (!plane)
    return;
  plane->AddText(nullptr, 1, title, kTitleFont, 600, 40, 20, 30, 5, kAlignCenter | kAlignMiddle, -1);
  // The room recognises this id in ButtonPressed, so both must use the same constant.
  plane->AddButton(nullptr, kPlaceholderBackButton, kButtonView, 530, 420, 5,
                   gShell->GetString("SID_SHELL_PLACEHOLDER_BACK"), kButtonFont, kButtonPressedFont,
                   kButtonDisabledFont, kButtonFont, 0);
}
