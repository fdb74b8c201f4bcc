// The signed-in player's choices of music, card designs and table background.
#include "Player.h"
#include "Room.h"
#include "RoomInterface.h"
#include "Shell.h"
#include "globals.h"
#include "shellfuncs.h"
#include "sysfuncs.h"

namespace {
// Seat 0's record; null before the seats exist.
GameSettings *MainRecord(Shell &shell) {
  Player *main = shell.GetMainPlayer();
  return main ? main->GetSettings() : nullptr;
}

// The same where the caller expects somebody signed in.
GameSettings *SignedInRecord(Shell &shell) {
  GameSettings *settings = MainRecord(shell);
  VOK_ASSERT_AS(settings && settings->kind != kEmptySeat, "!IsEmpty()");
  return settings;
}
} // namespace

int Shell::GetMusicSetting() {
  GameSettings *settings = SignedInRecord(*this);
  int music = settings ? settings->musicChoice : 0;
  return music == -1 ? GetMusicChoice(RandomNumber(GetNumMusicChoices())) : music;
}

void Shell::SetMusicSetting(int music) {
  if (GameSettings *settings = MainRecord(*this))
    settings->musicChoice = music;
}

int Shell::GetCardBack() {
  Room *room = GetCurrentGameRoom();
  if (int forced = room ? room->GetForcedCardBack() : 0)
    return forced;
  GameSettings *settings = MainRecord(*this);
  return settings ? settings->cardBack : 0;
}

void Shell::SetCardBack(int cardBack) {
  if (GameSettings *settings = MainRecord(*this))
    settings->cardBack = cardBack;
}

int Shell::GetPlayerCardFront() {
  GameSettings *settings = SignedInRecord(*this);
  return settings ? settings->cardFront : 0;
}

void Shell::SetPlayerCardFront(int cardFront) {
  if (GameSettings *settings = MainRecord(*this))
    settings->cardFront = cardFront;
}

int Shell::GetCardFront() {
  RoomInterface *game = IsGameRoomNum(-1) ? GetCurrentRoomInterface() : nullptr;
  if (int forced = game ? game->GetCardFront() : 0)
    return forced;
  GameSettings *settings = MainRecord(*this);
  return settings ? settings->cardFront : 0;
}

int Shell::GetBackgroundSetting() {
  if (gFramework.fullCopy)
    return GetDefaultBackground();
  GameSettings *settings = MainRecord(*this);
  int background = settings ? settings->background : 0;
  return background == -1 ? PickRandomBackground() : background;
}

void Shell::SetBackgroundSetting(int background) {
  if (GameSettings *settings = MainRecord(*this))
    settings->background = background;
}
