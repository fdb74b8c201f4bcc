/*
 * Provides a small but playable game for the shell: a descriptor that answers from a
 * PlaceholderGameData, and the table room it creates. The shell learns the name, player counts,
 * settings size and menu entry from the descriptor, and choosing that entry starts the game by its
 * id. In the room, buttons raise a counter, make a computer player comment or play a win
 * animation. The counter is the whole game state: it decides whether a game is going on and is
 * what gets saved and restored.
 */
#include "tests/testshell/standingame.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Shell.h"
#include "shell/samplermenutables.h"
#include "shell/placeholderrooms.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "shell/Character.h"
#include "platform/hostcalls.h"
#include "common/LittleEndian.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

namespace {
// Lists here end with a marker, null for names and -1 for menus and items, so an empty list is the
// marker alone.
const char *const kNoNames[] = {nullptr};
const MenuDefinition kNoMenus[] = {{-1, {-1}}};
const MenuItemRecord kEnd = {-1, "SID_GENERIC_EMPTY", -1, 0};
// Around the table: the person bottom left, the others clockwise.
const SeatPosition kSeats[] = {{40, 330}, {40, 80}, {270, 80}, {500, 80}, {500, 330}, {270, 330}};
// Comments any character has lines for.
const int32_t kGenericComments[] = {1028, 1020, 1079, 1086, 1147, 1125, 1069, 1012, 1178};
} // namespace

// The games menu entry uses the base number as its command, which HandleMenuCommand compares
// against, and kEnd closes the list.
PlaceholderRoomInterface::PlaceholderRoomInterface(const PlaceholderGameData &data)
    : data_(data), gamesMenuEntry_{{data.baseNumber, data.nameKey, -1, 0}, kEnd} {}

Room *PlaceholderRoomInterface::CreateRoom() { return new PlaceholderGameRoom(GetName()); }

// Without a product shell there is no string table to ask, so the key itself serves as the name.
const char *PlaceholderRoomInterface::GetName() {
  return GetProductShell() ? GetProductShell()->GetString(data_.nameKey) : data_.nameKey;
}

bool PlaceholderRoomInterface::CopyName(char *buffer) { return CopyNameInto(buffer); }

const char *const *PlaceholderRoomInterface::GetResourceFolders() { return kNoNames; }
const char *const *PlaceholderRoomInterface::GetPrfFileNames() { return kNoNames; }

// One person, the rest of the table open to computer players.
bool PlaceholderRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  if (!counts)
    return false;
  // At least one person must play and may be joined by computers: with maxPlayers 4, one to four
  // people and none to three computers.
  counts->minPlayers = 1;
  counts->maxPlayers = data_.maxPlayers;
  counts->minHumans = 1;
  counts->maxHumans = data_.maxPlayers;
  counts->minComputers = 0;
  counts->maxComputers = data_.maxPlayers - 1;
  return true;
}

bool PlaceholderRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  // The block must hold at least settingsSize bytes, the size that GetSettingsSize reports.
  std::memset(block, 0, static_cast<size_t>(data_.settingsSize));
  return true;
}

const MenuItemRecord *PlaceholderRoomInterface::GetMenuItems() { return gamesMenuEntry_; }

bool PlaceholderRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  // False means that the command is not this game's. Its own command gives true even when there is
  // no shell to start the game.
  if (command != data_.baseNumber || !IsGamesMenuOfForm(menuId))
    return false;
  if (Shell *shell = GetProductShell())
    shell->StartGame(data_.gameId, -1);
  return true;
}
const MenuDefinition *PlaceholderRoomInterface::GetMenuDefinitions() { return kNoMenus; }

bool PlaceholderRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *) {
  if (!dialog)
    return false;
  dialog->AddRow(0, GetName(), "no statistics");
  return true;
}

bool PlaceholderRoomInterface::ShowStatisticsFor(int32_t baseNumber) {
  if (baseNumber != data_.baseNumber)
    return false;
  if (gStatisticsDialog)
    gStatisticsDialog->ShowGame(data_.gameId);
  // True says that the number is this game's, whether or not a dialog was open to show it.
  return true;
}

// Any of the sixteen kinds.
void PlaceholderGameRoom::RandomWin() {
  Shell *shell = GetProductShell();
  std::vector<int> seated;
  for (int seat = 0; shell && seat < shell->GetNumSeats(); ++seat)
    if (!shell->IsPlayerEmpty(seat))
      seated.push_back(seat);
  // Picks among the occupied seats only: with seats 0, 2 and 3 taken, a draw of 1 gives seat 2.
  // With none taken, or no shell, it falls back to seat 0.
  int seat = seated.empty() ? 0 : seated[static_cast<size_t>(RandomNumber(static_cast<int>(seated.size())))];
  StartWinAnimation(nullptr, seat, -1);
}

PlaceholderGameRoom::PlaceholderGameRoom(const char *gameName) {
  // The name is copied, so the room does not depend on the caller's string. It is cut to 63
  // characters and a terminator, and null becomes an empty name.
  std::snprintf(gameName_, sizeof gameName_, "%s", gameName ? gameName : "");
}

// The base room is set up first. Its result is returned at the end, but the page, buttons and
// counter are added even when it is false.
bool PlaceholderGameRoom::Init() {
  bool ok = BoardRoom::Init();
  char text[160];
  std::snprintf(text, sizeof text, "%s (a stand-in of the tests)", gameName_);
  AddPlaceholderPage(text);
  if (vokPlane *plane = gShell->GetMainPlane())
    plane->AddButton(nullptr, kCommentButton, 3300229, 530, 390, 5, gShell->GetString("SID_SHELL_PLACEHOLDER_COMMENT"),
                     31, 69, 66, 31, 0);
  if (vokPlane *plane = gShell->GetMainPlane())
    plane->AddButton(nullptr, kWinButton, 3300229, 530, 360, 5, gShell->GetString("SID_SHELL_PLACEHOLDER_WIN"), 31,
                     69, 66, 31, 0);
  if (vokPlane *plane = gShell->GetMainPlane()) {
    plane->AddButton(nullptr, kCountButton, 3300229, 530, 330, 5, gShell->GetString("SID_SHELL_PLACEHOLDER_COUNT"), 31,
                     69, 66, 31, 0);
    plane->AddText(nullptr, kCounterText, "", 31, 140, 20, 380, 334, 5, kAlignRight | kAlignMiddle, -1);
  }
  // Comes after AddText, because SetCounter writes into the text member with the id kCounterText.
  SetCounter(0);
  OpenGettingStarted(false, true);
  return ok;
}

void PlaceholderGameRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (!dialog)
    return;
  // Goes in ahead of the paragraphs that the base class adds.
  dialog->AddParagraph("A stand-in of the tests: its table seats people and computer opponents, and its menus, "
                       "settings and saved games work as in every game.",
                       0, 0);
  BoardRoom::FillGettingStarted(dialog);
}

int32_t PlaceholderGameRoom::GetSeatX(int32_t seat) {
  // Seats outside 0 to 5 give 0. The plaque positions build on these values, so seat 0 at (40,
  // 330) has its plaque at (152, 424).
  return seat >= 0 && seat < static_cast<int32_t>(std::size(kSeats)) ? kSeats[seat].x : 0;
}

int32_t PlaceholderGameRoom::GetSeatY(int32_t seat) {
  return seat >= 0 && seat < static_cast<int32_t>(std::size(kSeats)) ? kSeats[seat].y : 0;
}

void PlaceholderGameRoom::Comment() {
  Shell *shell = GetProductShell();
  int seat = shell ? shell->PickRandomComputerSeat() : -1;
  // Covers both a missing shell and a table without a computer player, so `shell` is not null
  // below.
  if (seat == -1)
    return;
  int32_t situation = kGenericComments[RandomNumber(static_cast<int>(std::size(kGenericComments)))];
  SituationReport report{seat, situation, -1, 0.0, 1.0};
  shell->ReportSituation(&report, nullptr, 0, true);
}

// Button ids are those given in Init, besides the back button, which leaves for room 1000.
void PlaceholderGameRoom::ButtonPressed(int id) {
  if (id == kPlaceholderBackButton)
    gShell->NewRoom(1000);
  else if (id == kCommentButton)
    Comment();
  else if (id == kWinButton)
    RandomWin();
  else if (id == kCountButton)
    SetCounter(counter_ + 1);
}

// The value is stored before the text is updated, so it holds even when there is no main plane.
// The format comes from the string table and must take exactly one integer.
void PlaceholderGameRoom::SetCounter(int32_t counter) {
  counter_ = counter;
  char text[80];
  std::snprintf(text, sizeof text, gShell->GetString("SID_SHELL_PLACEHOLDER_COUNTER_FORMAT"), counter_);
  if (vokPlane *plane = gShell->GetMainPlane())
    plane->SetText(kCounterText, text);
}

// Writes exactly the four bytes that GetSaveDataSize announces, lowest first: a counter of 258 is
// stored as 02 01 00 00.
void PlaceholderGameRoom::GetSaveData(uint8_t *block) {
  if (block)
    PutLE32(block, static_cast<uint32_t>(counter_));
}

void PlaceholderGameRoom::SetSaveData(const uint8_t *block) {
  // Restoring through SetCounter brings the text on the screen into step with the loaded value.
  if (block)
    SetCounter(static_cast<int32_t>(GetLE32(block)));
}
