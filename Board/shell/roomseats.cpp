// The seat menus of a room and the seat changes they lead to.
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/shellform.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokevent.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <utility>

namespace {
// Rows: seated players at the minimum, any other number; columns: no computers allowed,
// exactly one human, otherwise.
const int kSeatMenus[2][3] = {{5004, 5005, 5003}, {5002, 5001, 5000}};
const int kMenuAlignment = 2;

// Dereferences without a test, so the functions here may run only while a product shell exists.
Shell &TheShell() { return *GetProductShell(); }

// A null entry and a player of kind kEmptySeat both count as empty; the null test has to come
// first.
bool IsEmpty(Player *player) { return !player || player->GetSettings()->kind == kEmptySeat; }

// The size in bytes serves as the number of entries, which holds only while playersWanted is an
// array of one-byte elements.
int GetNumberOfWantedSlots(Player &player) { return static_cast<int>(sizeof player.GetSettings()->playersWanted); }

void ShowSeatCharacter(Player &player, int characterId) {
  player.SetCharacter(characterId, TheShell().GetMainPlane(), true, true);
}
} // namespace

// Releases are ignored while the settings or sign-in dialog is open, and the main player's own
// character offers no menu.
void Room::CharacterLeftUp(vokEvent *event, Character *character) {
  if (!character || !event || gSettingsDialog || gLoginDialog)
    return;
  // A character has no face parts yet, so a release anywhere on it counts.
  if (!CanOpenSeatMenu(character) || character->GetPlayer() == TheShell().GetMainPlayer())
    return;
  OpenSeatMenu(event->x, event->y, character->GetPlayer());
}

// Picks the menu from the table and remembers the player for the command that follows. With
// minPlayers 2, two seated, maxComputers 3 and exactly one human, row 0 and column 1 give 5005. A
// maxComputers of 0 decides the column before the humans are looked at.
int32_t Room::OpenSeatMenu(int32_t x, int32_t y, Player *player) {
  PlayerCounts counts{};
  TheShell().GetPlayerCounts(TheShell().GetCurrentRoomNum(), &counts, -1);
  pendingSeat_ = player;
  int row = TheShell().CountSeatedPlayers() == counts.minPlayers ? 0 : 1;
  int column = counts.maxComputers == 0 ? 0 : counts.minHumans == 1 && counts.maxHumans == 1 ? 1 : 2;
  int menuId = kSeatMenus[row][column];
  OpenMenu(menuId, x, y, kMenuAlignment, nullptr, false);
  return menuId;
}

// Empties the remembered seat, asking first if a game is in progress; a refusal also forgets the
// seat.
void Room::ClearPendingSeat() {
  Player *pending = pendingSeat_;
  if (!pending)
    return;
  Shell &shell = TheShell();
  if (IsGameInProgress() &&
      ShowMessageBox(shell.GetString(FormTextKey("500144", "SID_SHELL_CLEARPLAYERWARNING")),
                     shell.GetString(FormTextKey("12", "SID_GENERIC_WARNING")), MB_YESNO) != IDYES) {
    pendingSeat_ = nullptr;
    return;
  }
  ReplaceSeatPlayer(pending->GetSeat(), nullptr);
  if (CompactsSeats())
    CompactSeats(shell.GetSeatArray(), shell.GetNumSeats());
  int gameId = shell.GetCurrentRoomNum();
  if (Player *main = shell.GetMainPlayer(); main && gameId >= 0 && gameId < GetNumberOfWantedSlots(*main)) {
    // Counted after the seat was emptied, so going from four players to three stores 3 as the
    // number wanted for this game.
    main->GetSettings()->playersWanted[gameId] = static_cast<uint8_t>(shell.CountSeatedPlayers());
    main->Write();
  }
  Resume(true, -1);
  pendingSeat_ = nullptr;
}

void Room::ChooseComputerCharacter(int32_t characterId) {
  Player *pending = pendingSeat_;
  // Reset before the checks, so no early return below leaves a stale seat behind.
  pendingSeat_ = nullptr;
  if (!pending)
    return;
  // Comes before the comparison, so picking the same character again still drops the file name.
  pending->ClearFileName();
  if (pending->GetCharacterId() == characterId)
    return;
  Shell &shell = TheShell();
  if (!shell.AllowsRepeatedCharacters() && shell.IsComputerCharacterSeated(characterId)) {
    char text[256];
    std::snprintf(text, sizeof text, shell.GetString("SID_SHELL_ALREADYINGAME_FORMAT"),
                  shell.GetCharacterName(characterId));
    ShowMessageBox(text, shell.GetApplicationName(), MB_OK);
    return;
  }
  int seat = pending->GetSeat();
  if (!PrepareSeatChange(seat, nullptr, true))
    return;
  // The old character goes before the reset, and the new one is set last so that the reset cannot
  // wipe it.
  pending->DeleteCharacter();
  pending->Reset(seat, kEmptySeat);
  ShowSeatCharacter(*pending, characterId);
  Resume(false, characterId);
}

// The seat keeps its own Player object: a new player is copied into it and the seat array's
// pointer does not change. A null player empties the seat.
void Room::ReplaceSeatPlayer(int32_t seat, Player *player) {
  Player *seated = TheShell().GetSeatPlayer(seat);
  if (!seated || !PrepareSeatChange(seat, player, false))
    return;
  seated->DeleteCharacter();
  if (!player) {
    seated->Reset(seat, kEmptySeat);
    ShowSeatCharacter(*seated, -1);
    return;
  }
  AssignSeatPlayer(seat, player);
  // Set after the copy, so the number is this seat's whatever the copy brought over.
  seated->SetSeat(seat);
  ShowSeatCharacter(*seated, seated->GetCharacterId());
}

void Room::CopyPlayer(Player *target, Player *source) {
  if (target && source && target != source)
    target->CopyFrom(*source);
}

void Room::AssignSeatPlayer(int32_t seat, Player *player) { CopyPlayer(TheShell().GetSeatPlayer(seat), player); }

// Closes gaps while keeping the order of the players: A, empty, B, C becomes A, B, empty, C and
// then A, B, C, empty. Swapping pointers loses no object, and each moved player is told its new
// seat.
void Room::CompactSeats(Player **seats, int count) {
  if (!seats)
    return;
  for (int i = 0; i < count; ++i) {
    if (!IsEmpty(seats[i]))
      continue;
    int j = i + 1;
    while (j < count && IsEmpty(seats[j]))
      ++j;
    // Only empty seats remain from i on, so the work is done.
    if (j == count)
      return;
    std::swap(seats[i], seats[j]);
    seats[i]->SetSeat(i);
    // The entry moved back may be null; the one moved forward cannot be, since IsEmpty rejected
    // it.
    if (seats[j])
      seats[j]->SetSeat(j);
  }
}
