/*
 * Gives rooms their shared behaviour: set-up, the Save item's state, the leave question, plaque
 * placement and the win animation. The room owns its two sounds, the win animation and two
 * auxiliary objects, and deletes them in its destructor. Events and idle calls go to vokRoom as
 * well, with the shell's additions around them. Most shell access is guarded, so a room can exist
 * without a product shell.
 */
#include "shell/Room.h"
#include "shell/shellform.h"
#include "shell/Character.h"
#include "shell/CharacterPart.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "platform/globals.h"
#include "shell/WinAnimation.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/shellfuncs.h"
#include "platform/sysfuncs.h"
#include "win32/msgbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokfeature.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"
#include "voklib/voksound.h"
#include "voklib/vokview.h"
#include "shell/vokmessagebox.h"

#include <algorithm>
#include <cstdio>

Room *gCurrentShellRoom = nullptr;

namespace {
// Clockwise from the top left corner.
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
  // A room made before this one is deleted has already put itself here, and its pointer must
  // survive.
  if (gCurrentShellRoom == this)
    gCurrentShellRoom = nullptr;
}

bool Room::Init() {
  bool ok = vokRoom::Init();
  if (Shell *shell = GetProductShell())
    shell->UpdateMusic();
  SetUpMenuBar();
  ShowFullScreenItem();
  MarkCurrentGame();
  if (Shell *shell = GetProductShell(); shell && shell->IsGameRoomNum(-1))
    shell->SeatPlayersForGame();
  return ok;
}

// The press that stops the animation is not used up; it still goes on to the room.
void Room::HandleEvent(vokEvent *event) {
  if (event && event->type == kEventMousePressed && winAnimation_ && winAnimation_->IsActive())
    StopWinAnimation(true);
  vokRoom::HandleEvent(event);
}

// A press still stops the win animation under a dialog; nothing of the game's own runs.
void Room::HandleEventUnderModal(vokEvent *event) { Room::HandleEvent(event); }

// While busy_ is set, Save is disabled on each pass. Otherwise only rooms whose SaveFollowsScript
// is true touch the item, enabling it while their script has no child; other rooms leave it as it
// stands.
void Room::Doit() {
  vokRoom::Doit();
  RoomDoitHook();
  if (busy_)
    EnableSaveMenuItem(false);
  else if (SaveFollowsScript())
    EnableSaveMenuItem(GetScript() && !IsScriptBusy());
}

// Seated computer characters keep moving and talking behind a dialog.
void Room::DoitWhileModal() {
  Shell *shell = GetProductShell();
  for (int seat = 0; shell && seat < shell->GetNumSeats(); ++seat) {
    Player *player = shell->GetSeatPlayer(seat);
    Character *character = player ? player->GetCharacter() : nullptr;
    if (!character || player->GetSettings()->kind == kEmptySeat || character->GetCharacterId() < 0)
      continue;
    if (vokScript *script = character->GetBodyPart() ? character->GetBodyPart()->GetScript() : nullptr)
      script->Doit();
  }
}

// Without the main plane there is nothing to draw the box on; the caller then shows the
// system's box.
vokMessageBox *Room::CreateMessageBox() {
  return gShell && gShell->GetMainPlane() ? new vokMessageBox(true, nullptr) : nullptr;
}

bool Room::DestroyMessageBox(vokMessageBox *box) {
  delete box;
  return true;
}

// A room that saves must override this; the base only reports an assertion and gives one byte.
int32_t Room::GetSaveDataSize() {
  ReportAssert("false", "Board/shell/room", __LINE__);
  return 1;
}

void Room::GetSeatPanelPositions(SeatPosition *positions, int count) {
  const int rows = sizeof kSeatPositions / sizeof kSeatPositions[0];
  // More seats than rows wrap round, so seat 4 gets seat 0's place, 12, 70.
  for (int i = 0; positions && i < count; ++i)
    positions[i] = kSeatPositions[i % rows];
}

void Room::ApplyBackground() {}

// Asks only while a game is unfinished. The shell's string is the printf format that takes the
// game's name, or an empty name without a room interface.
bool Room::ConfirmLeave() {
  if (IsGameOver())
    return true;
  Shell *shell = GetProductShell();
  RoomInterface *game = shell ? shell->GetCurrentRoomInterface() : nullptr;
  if (!shell)
    return true;
  char question[512];
  const char *format = shell->GetString(FormTextKey("500041", "SID_SHELL_GAMEINPROGRESS_FORMAT"));
  std::snprintf(question, sizeof question, format, game ? game->GetName() : "");
  return ShowMessageBox(question, shell->GetString(FormTextKey("500042", "SID_SHELL_LEAVING")), MB_YESNO) == IDYES;
}


int32_t Room::GetPlaqueView(int32_t) { return gShell && gShell->GetCurrentRoomNum() == 1003 ? 3300222 : 0; }

void Room::PlacePlaque(vokFeature *plaque, vokView *characterView) {
  if (plaque && characterView)
    plaque->SetPosition(characterView->GetX() - 2, characterView->GetY() + Character::kHeight);
}

void Room::KeepPlaqueInsideWindow(vokFeature *plaque) {
  auto *plate = dynamic_cast<vokView *>(plaque);
  if (!plate || !plate->GetPlane())
    return;
  // In a plane 640 wide, a plate 100 wide may start at 540 at most, so one at 600 shifts by -60. A
  // plate wider than the plane gets most = 0 and lines up with the left edge.
  const int left = plate->GetLeft(), most = std::max(plate->GetPlane()->GetWidth() - plate->GetWidth(), 0);
  if (const int shift = std::clamp(left, 0, most) - left)
    plate->SetPosition(plate->GetX() + shift, plate->GetY());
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

void Room::StartWinAnimation(vokScript *client, int32_t seat, int32_t kind) {
  CloseAllMenus();
  Shell *shell = GetProductShell();
  if (!shell || !shell->AreAnimationsOn() || gFramework.fullCopy) {
    if (client)
      client->SetTicks(0);
    return;
  }
  // -1 means no song to resume. The playing song is read before StopSong and handed to the
  // animation.
  int32_t song = -1;
  if (shell->IsMusicOn()) {
    song = shell->GetPlayingSong();
    shell->StopSong();
  }
  if (!winAnimation_)
    winAnimation_ = new WinAnimation;
  winAnimation_->SetResumeSong(song);
  winAnimation_->Start(client, seat, kind);
}

// With destroy false the stopped object is kept, and the next StartWinAnimation uses it again.
void Room::StopWinAnimation(bool destroy) {
  if (!winAnimation_)
    return;
  winAnimation_->Stop(destroy);
  if (destroy) {
    delete winAnimation_;
    winAnimation_ = nullptr;
  }
}


// The room takes ownership and deletes the object held before; passing the same one again keeps
// it, and null just deletes.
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
