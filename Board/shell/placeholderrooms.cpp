#include "placeholderrooms.h"
#include "RoomInterface.h"
#include "Shell.h"
#include "vokplane.h"
#include "voktext.h"

namespace {
const int kTitleFont = 72, kButtonFont = 31, kButtonPressedFont = 69, kButtonDisabledFont = 66;
const int kButtonView = 3300229; // a plain button; the menu bar's carry their menus' names

vokPlane *MainPlane() { return gShell ? gShell->GetMainPlane() : nullptr; }
} // namespace

void AddPlaceholderTitle(const char *text) {
  if (vokPlane *plane = MainPlane())
    plane->AddText(nullptr, 1, text, kTitleFont, 600, 40, 20, 30, 5, kAlignCenter | kAlignMiddle, -1);
}

void AddPlaceholderButton(int id, const char *label, int x, int y) {
  if (vokPlane *plane = MainPlane())
    plane->AddButton(nullptr, id, kButtonView, x, y, 5, label, kButtonFont, kButtonPressedFont, kButtonDisabledFont,
                     kButtonFont, 0);
}

PlaceholderScreenRoom::PlaceholderScreenRoom(int roomNumber, const char *nameKey)
    : roomNumber_(roomNumber), nameKey_(nameKey) {}

bool PlaceholderScreenRoom::Init() {
  SetBackgroundColor(40, 70, 50);
  bool ok = Room::Init();
  AddPlaceholderTitle(gShell->GetString(nameKey_));
  AddPlaceholderButton(kPlaceholderBackButton, gShell->GetString("SID_SHELL_PLACEHOLDER_BACK"), 530, 420);
  return ok;
}

void PlaceholderScreenRoom::ButtonPressed(int id) {
  if (id == kPlaceholderBackButton)
    gShell->NewRoom(GetProductShell()->GetMainRoom());
}
