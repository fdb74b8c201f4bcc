#include "Room.h"
#include "sysfuncs.h"
#include "vokevent.h"
#include "vokfeature.h"
#include "vokscript.h"
#include "vokshell.h"
#include "voksound.h"
#include "vokview.h"

Room *gCurrentShellRoom = nullptr;

namespace {
const SeatPosition kSeatPositions[] = {{12, 70}, {265, 70}, {265, 229}, {12, 229}};
const int kSaveCommand = 100006;
} // namespace

Room::Room() : sound1_(new vokSound()), sound2_(new vokSound()) { gCurrentShellRoom = this; }

Room::~Room() {
  if (gShell)
    gShell->SetWindowTitle("");
  StopWinAnimation(true);
  delete sound1_;
  delete sound2_;
  delete auxiliary1_;
  delete auxiliary2_;
  if (gCurrentShellRoom == this)
    gCurrentShellRoom = nullptr;
}

bool Room::Init() { return vokRoom::Init(); }

void Room::HandleEvent(vokEvent *event) { vokRoom::HandleEvent(event); }

void Room::Doit() {
  vokRoom::Doit();
  RoomDoitHook();
  if (busy_)
    EnableSaveMenuItem(false);
  else if (SaveFollowsScript())
    EnableSaveMenuItem(GetScript() && !IsScriptBusy());
}

void Room::DoitWhileModal() {}

vokMessageBox *Room::CreateMessageBox() { return nullptr; }

bool Room::DestroyMessageBox(vokMessageBox *) { return true; }

int32_t Room::GetSaveDataSize() {
  ReportAssert("false", "Board/shell/room", __LINE__);
  return 1;
}

void Room::GetSeatPanelPositions(SeatPosition *positions, int count) {
  const int rows = sizeof kSeatPositions / sizeof kSeatPositions[0];
  for (int i = 0; positions && i < count; ++i)
    positions[i] = kSeatPositions[i % rows];
}

void Room::ApplyBackground() {}

void Room::CharacterLeftUp(vokEvent *, Character *) {}

void Room::ChooseComputerCharacter(int32_t) {}

void Room::ReplaceSeatPlayer(int32_t, Player *) {}

void Room::CopyPlayer(Player *, Player *) {}

void Room::AssignSeatPlayer(int32_t, Player *) {}

bool Room::ConfirmLeave() { return IsGameOver(); }

void Room::OpenLoginDialog(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void Room::OpenEnvironmentDialog() {}
void Room::OpenSettingsDialog(int32_t) {}
bool Room::OpenGettingStarted(bool, int32_t) { return false; }
void Room::CloseGettingStarted() {}
bool Room::OpenLegend() { return false; }
void Room::CloseLegend() {}
void Room::OpenStatistics() {}

int32_t Room::GetPlaqueView(int32_t) { return gShell && gShell->GetCurrentRoomNum() == 1003 ? 3300222 : 0; }

void Room::PlacePlaque(vokFeature *plaque, vokView *characterView) {
  if (plaque && characterView)
    plaque->SetPosition(characterView->GetX() - 2, characterView->GetY() + characterView->GetCelHeight());
}

void Room::PlacePlaqueName(vokFeature *name, const vokFeature *plaque) {
  if (name && plaque)
    name->SetPosition(plaque->GetLeft() + 8, plaque->GetTop() + 3);
}

void Room::PlacePlaqueText(vokFeature *text, const vokFeature *plaque) {
  if (text && plaque)
    text->SetPosition(plaque->GetLeft() + 8, plaque->GetTop() + 22);
}

void Room::EnableSaveMenuItem(bool enabled) { EnableMenuItem(kSaveCommand, enabled); }

bool Room::IsScriptBusy() const { return GetScript() && GetScript()->GetChild(); }

void Room::StartWinAnimation(vokScript *client, int32_t, int32_t) {
  CloseAllMenus();
  if (client)
    client->SetTicks(0);
}

void Room::StopWinAnimation(bool) {}

int32_t Room::OpenSeatMenu(int32_t, int32_t, Player *player) {
  pendingSeat_ = player;
  return -1;
}

void Room::CompactSeats(Player **, int) {}

void Room::ClearPendingSeat() { pendingSeat_ = nullptr; }

void Room::OpenSaveRestoreDialog(bool) {}
void Room::CloseSaveRestoreDialog() {}
void Room::CloseLoginDialog() {}
void Room::CloseEnvironmentDialog() {}
void Room::CloseSettingsDialog() {}
void Room::CloseStatistics() {}
void Room::OpenAbout() {}
void Room::CloseAbout() {}
void Room::OpenKelvoDialog(const char *) {}
void Room::CloseKelvoDialog() {}
void Room::OpenSaveFaceDialog(bool) {}
void Room::CloseSaveFaceDialog() {}
void Room::OpenSetupWizard(int32_t) {}
void Room::CloseSetupWizard() {}
void Room::OpenBackgroundsDialog() {}
void Room::CloseBackgroundsDialog() {}
void Room::OpenCardsDialog() {}
void Room::CloseCardsDialog() {}

void Room::SetAuxiliary1(vokObject *object) {
  if (object != auxiliary1_)
    delete auxiliary1_;
  auxiliary1_ = object;
}

void Room::SetAuxiliary2(vokObject *object) {
  if (object != auxiliary2_)
    delete auxiliary2_;
  auxiliary2_ = object;
}
