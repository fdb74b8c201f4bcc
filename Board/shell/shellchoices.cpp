// The signed-in player's choices of music, card designs and table background.
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "platform/globals.h"
#include "shell/shellfuncs.h"
#include "platform/sysfuncs.h"

namespace {
// Seat 0's record; null before the seats exist.
GameSettings *MainRecord(Shell &shell) {
  Player *main = shell.GetMainPlayer();
  return main ? main->GetSettings() : nullptr;
}

// One of the record's choices, read (0 before the seats exist) or stored.
int32_t Choice(Shell &shell, int32_t GameSettings::*field) {
  // The field is a pointer to member, so this one function reads whichever choice the caller
  // names.
  GameSettings *settings = MainRecord(shell);
  return settings ? settings->*field : 0;
}

// Without a main player the value is dropped silently, so a choice made before the seats exist is
// not kept.
void StoreChoice(Shell &shell, int32_t GameSettings::*field, int value) {
  if (GameSettings *settings = MainRecord(shell))
    settings->*field = value;
}

// The same where the caller expects somebody signed in.
int32_t SignedInChoice(Shell &shell, int32_t GameSettings::*field) {
  GameSettings *settings = MainRecord(shell);
  // The check only reports: the read below still happens, from an empty seat's record too, and
  // gives 0 without a record.
  VOK_ASSERT_AS(settings && settings->kind != kEmptySeat, "!IsEmpty()");
  return Choice(shell, field);
}
} // namespace

int Shell::GetMusicSetting() {
  int music = SignedInChoice(*this, &GameSettings::musicChoice);
  // A stored -1 asks for random music. The draw is made anew at each call and not stored, so a
  // caller that needs one steady answer must keep it.
  return music == -1 ? GetMusicChoice(RandomNumber(GetNumMusicChoices())) : music;
}

void Shell::SetMusicSetting(int music) { StoreChoice(*this, &GameSettings::musicChoice, music); }

// A back forced by the current room goes before the player's own, with 0 meaning none is forced.
// The stored choice is left alone and counts again outside that room.
int Shell::GetCardBack() {
  Room *room = GetCurrentGameRoom();
  int forced = room ? room->GetForcedCardBack() : 0;
  return forced ? forced : Choice(*this, &GameSettings::cardBack);
}

void Shell::SetCardBack(int cardBack) { StoreChoice(*this, &GameSettings::cardBack, cardBack); }

// Gives the player's own choice, while GetCardFront lets the game in progress override it.
int Shell::GetPlayerCardFront() {
  return SignedInChoice(*this, &GameSettings::cardFront);
}

void Shell::SetPlayerCardFront(int cardFront) { StoreChoice(*this, &GameSettings::cardFront, cardFront); }

int Shell::GetCardFront() {
  RoomInterface *game = IsGameRoomNum(-1) ? GetCurrentRoomInterface() : nullptr;
  int forced = game ? game->GetCardFront() : 0;
  return forced ? forced : Choice(*this, &GameSettings::cardFront);
}

int Shell::GetBackgroundSetting() {
  // A full copy ignores the stored background entirely.
  if (gFramework.fullCopy)
    return GetDefaultBackground();
  int background = Choice(*this, &GameSettings::background);
  // As with music, -1 is drawn afresh at each call.
  return background == -1 ? PickRandomBackground() : background;
}

void Shell::SetBackgroundSetting(int background) { StoreChoice(*this, &GameSettings::background, background); }
