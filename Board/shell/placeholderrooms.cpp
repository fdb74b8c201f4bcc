#include "placeholderrooms.h"
#include "RoomInterface.h"
#include "Shell.h"
#include "vokplane.h"
#include "voktext.h"

namespace {
const int kMainScreen = 1000, kIntroMovie = 1001, kLineViewer = 1003, kExitScreen = 1100;
const int kQuitButton = 1100;
const int kTitleFont = 72, kButtonFont = 31, kButtonPressedFont = 69, kButtonDisabledFont = 66;
const int kButtonView = 3300229; // a plain button; the menu bar's carry their menus' names
const int kColumns = 6, kColumnWidth = 100, kRowHeight = 30, kGridLeft = 25, kGridTop = 100;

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
  if (roomNumber_ == kMainScreen) {
    AddGameButtons();
    AddPlaceholderButton(kQuitButton, gShell->GetString("SID_SHELL_PLACEHOLDER_QUIT"), 530, 420);
    // Nobody signed in: the sign-in dialog in its start-up form, as the real main screen does.
    if (GetProductShell()->HasNoHumans())
      OpenLoginDialog(true, false, -1, -1, false);
  } else if (roomNumber_ != kIntroMovie && roomNumber_ != kExitScreen) {
    AddPlaceholderButton(kPlaceholderBackButton, gShell->GetString("SID_SHELL_PLACEHOLDER_BACK"), 530, 420);
  }
  return ok;
}

bool PlaceholderScreenRoom::HasMenuBar() { return roomNumber_ == kMainScreen || roomNumber_ == kLineViewer; }

void PlaceholderScreenRoom::AddGameButtons() {
  int slot = 0;
  for (int gameId = 0; gameId < GetProductShell()->GetNumberOfGames(); ++gameId) {
    RoomInterface *game = GetProductShell()->GetRoomInterface(gameId);
    if (!game || !game->IsListed())
      continue;
    AddPlaceholderButton(gameId, game->GetName(), kGridLeft + (slot % kColumns) * kColumnWidth,
                         kGridTop + (slot / kColumns) * kRowHeight);
    ++slot;
  }
}

void PlaceholderScreenRoom::Doit() {
  Room::Doit();
  if (moved_)
    return;
  if (roomNumber_ == kIntroMovie) {
    moved_ = true;
    gShell->NewRoom(kMainScreen);
  } else if (roomNumber_ == kExitScreen) {
    moved_ = true;
    gShell->RequestQuit(true);
  }
}

void PlaceholderScreenRoom::ButtonPressed(int id) {
  if (id == kQuitButton && roomNumber_ == kMainScreen)
    gShell->RequestQuit(false);
  else if (id == kPlaceholderBackButton)
    gShell->NewRoom(kMainScreen);
  else if (roomNumber_ == kMainScreen && GetProductShell()->GetRoomInterface(id))
    gShell->NewRoom(id);
}
