/*
 * Keeps the seats, answers who sits in them and what the main player has set, and picks characters
 * for computer seats. CreateSeats fills seats_ once and DeleteSeats empties it; seat numbers from
 * callers go through GetSeatPlayer, which checks the range, while the loops index the list
 * directly. The option queries read the main player's record through MainSettings, which has a
 * stand-by record for the time before there is a main player. While demoRunning_ is set, persons
 * count as computer players in IsPlayerHuman and IsPlayerComputer and in whatever builds on them.
 */
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/samplermenutables.h"
#include "shell/shellform.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "platform/globals.h"
#include "shell/shellfuncs.h"
#include "platform/sysfuncs.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// Player files are numbered, so this limits the search to user0.log through user99.log.
const int kMostPersons = 100;
const int kSeatDraws = 1000;
// The drawing of a character stops after this many misses; with at least as many
// characters as seats a fitting one is found long before.
const int kCharacterDraws = 100000;

bool IsHumanKind(uint32_t kind) { return kind == kPerson || kind == kPersonWithOwnFace; }
} // namespace

void Shell::CreateSeats() {
  // A second call must not replace seats that are in use.
  if (seats_.Exists())
    return;
  std::vector<Player *> players;
  for (int seat = 0; seat < GetNumSeats(); ++seat) {
    Player *player = NewPlayer();
    // When no further player can be made, the list is just shorter, so loops must go by
    // seats_.Count() and not by GetNumSeats().
    if (!player)
      break;
    player->Reset(seat, kEmptySeat);
    players.push_back(player);
  }
  seats_.Adopt(std::move(players));
}

void Shell::DeleteSeats() { seats_.DeleteAll(); }

Player *Shell::GetSeatPlayer(int seat) { return seat >= 0 && seat < seats_.Count() ? seats_.At(seat) : nullptr; }

// A seat number out of range counts as empty.
bool Shell::IsPlayerEmpty(int seat) {
  Player *player = GetSeatPlayer(seat);
  VOK_ASSERT_AS(player, "p >= 0 && p < GetNumSeats()");
  return !player || player->GetSettings()->kind == kEmptySeat;
}

// During a demo this is false for every seat, and IsPlayerComputer is true for every taken one, so
// a seat is never both.
bool Shell::IsPlayerHuman(int seat) {
  Player *player = GetSeatPlayer(seat);
  VOK_ASSERT_AS(player, "p >= 0 && p < GetNumSeats()");
  return player && !demoRunning_ && IsHumanKind(player->GetSettings()->kind);
}

bool Shell::IsPlayerComputer(int seat) {
  Player *player = GetSeatPlayer(seat);
  VOK_ASSERT_AS(player, "p >= 0 && p < GetNumSeats()");
  if (!player)
    return false;
  uint32_t kind = player->GetSettings()->kind;
  return demoRunning_ ? kind != kEmptySeat : kind == kComputerPlayer;
}

const char *Shell::GetPlayerName(int seat) {
  Player *player = GetSeatPlayer(seat);
  VOK_ASSERT_AS(player, "p >= 0 && p < GetNumSeats()");
  if (!player)
    return "";
  VOK_ASSERT_AS(player->GetSettings()->kind != kEmptySeat, "!IsPlayerEmpty(p)");
  return player->GetSettings()->name;
}

Character *Shell::GetCharacter(int seat) {
  Player *player = GetSeatPlayer(seat);
  VOK_ASSERT_AS(player, "p >= 0 && p < GetNumSeats()");
  // A wrong seat number falls back to seat 0; the result is null when that seat is missing too or
  // has no character.
  if (!player)
    player = GetSeatPlayer(0);
  return player ? player->GetCharacter() : nullptr;
}

int Shell::CountSeatedPlayers() {
  int count = 0;
  for (int seat = 0; seat < seats_.Count(); ++seat)
    count += seats_.At(seat)->GetSettings()->kind != kEmptySeat;
  return count;
}

// Goes by the stored kind and so counts persons during a demo as well, unlike IsPlayerHuman.
int Shell::CountHumanPlayers() {
  int count = 0;
  for (int seat = 0; seat < seats_.Count(); ++seat)
    count += IsHumanKind(seats_.At(seat)->GetSettings()->kind);
  return count;
}

// Draws seats until a computer player turns up, which favours none of them if RandomNumber is
// even. The first loop makes sure that there is one to find, so the draws are not wasted on a
// table of persons.
int Shell::PickRandomComputerSeat() {
  bool anyComputer = false;
  for (int seat = 0; seat < seats_.Count() && !anyComputer; ++seat)
    anyComputer = IsPlayerComputer(seat);
  if (!anyComputer)
    return -1;
  for (int draw = 0; draw < kSeatDraws; ++draw) {
    int seat = RandomNumber(seats_.Count());
    if (IsPlayerComputer(seat))
      return seat;
  }
  // Reached after 1000 misses in a row; callers have to cope with -1 even when a computer player
  // is seated.
  return -1;
}

bool Shell::IsComputerCharacterSeated(int characterId) {
  for (int seat = 0; seat < seats_.Count(); ++seat)
    if (IsPlayerComputer(seat) && seats_.At(seat)->GetCharacterId() == characterId)
      return true;
  return false;
}

// The name must match exactly, including upper and lower case. During a demo nobody is found, as
// IsPlayerHuman is false then.
int Shell::FindHumanSeatByName(const char *name) {
  if (!name)
    return -1;
  for (int seat = 0; seat < seats_.Count(); ++seat)
    if (IsPlayerHuman(seat) && std::strcmp(seats_.At(seat)->GetSettings()->name, name) == 0)
      return seat;
  return -1;
}

bool Shell::IsHumanNameSeated(const char *name) { return FindHumanSeatByName(name) != -1; }

// The settings dialog's working copy of the seats joins here with that dialog.
// While the settings dialog is open its working seats are the ones that count.
bool Shell::IsPlayerSeated(Player *player) {
  if (!player)
    return false;
  if (gSettingsDialog)
    return gSettingsDialog->IsHumanSeated(player->GetSettings()->name);
  return IsHumanNameSeated(player->GetSettings()->name);
}

// Compares the object, where IsPlayerSeated compares names: a second Player read from the same
// person's file is not found here.
bool Shell::IsPlayerObjectSeated(const Player *player) {
  for (int seat = 0; seat < seats_.Count(); ++seat)
    if (seats_.At(seat) == player)
      return true;
  return false;
}

// Tries the numbered player files one by one. The caller's buffer is used for each attempt, so on
// success it already holds the right name, and on failure it is emptied so that the last attempt
// does not look like a result.
bool Shell::FindPlayerFile(const char *name, char *fileName, size_t size) {
  if (!name || !fileName || size == 0) {
    VOK_ASSERT_AS(false, "pcName && pcFileName");
    return false;
  }
  Player candidate;
  for (int n = 0; n < kMostPersons; ++n) {
    std::snprintf(fileName, size, "user%d.log", n);
    // A file that cannot be read is passed over and does not end the search, so gaps in the
    // numbering do no harm: with user0.log and user2.log present, both are looked at.
    if (candidate.Read(fileName) && std::strcmp(candidate.GetSettings()->name, name) == 0)
      return true;
  }
  fileName[0] = '\0';
  return false;
}

uint8_t *Shell::GetMainPlayerGameSettings(int gameId) {
  Player *main = GetMainPlayer();
  return main ? main->GetGameSettings(gameId) : nullptr;
}

bool Shell::SaveMainPlayer() {
  Player *main = GetMainPlayer();
  return main && main->Write();
}

namespace {
// The signed-in player's record; an all-off record before the seats exist.
const GameSettings &MainSettings(Shell &shell) {
  // Static because a reference to it is returned and has to outlive the call.
  static const GameSettings kNobody{};
  Player *main = shell.GetMainPlayer();
  return main ? *main->GetSettings() : kNobody;
}
} // namespace

// Low memory turns animations off whatever the player chose.
bool Shell::AreAnimationsOn() { return !gFramework.lowMemory && MainSettings(*this).animationsOn; }

bool Shell::AreSoundEffectsOn() { return MainSettings(*this).soundEffectsOn; }

// With strict set, a full copy counts as having speech off; without it the player's switch alone
// decides.
bool Shell::IsSpeechOn(bool strict) { return MainSettings(*this).speechOn && !(strict && gFramework.fullCopy); }

// The player's switch alone: a product's own songs (the sampler's) follow it even where the
// shell has no background music to choose from.
bool Shell::IsMusicOn() { return MainSettings(*this).musicOn; }

int Shell::GetAttitude() { return static_cast<int8_t>(MainSettings(*this).attitude); }

// Turns the one stored speed into the scale the caller needs. Speed 2 gives 0, 20 and 45 for modes
// 1, 2 and 3, as 30 is below the floor of 45. Speed 5 gives 1, 50 and 75. Any other mode gives the
// stored value.
int Shell::GetSpeed(int mode) {
  int speed = static_cast<int8_t>(MainSettings(*this).speed);
  switch (mode) {
  case 1:
    return speed > 4 ? 1 : 0;
  case 2:
    return speed * 10;
  case 3:
    return speed * 15 > 45 ? speed * 15 : 45;
  default:
    return speed;
  }
}

bool Shell::IsGettingStartedOn(int gameId) {
  if (gameId == -1)
    gameId = GetCurrentRoomNum();
  const GameSettings &settings = MainSettings(*this);
  VOK_ASSERT_AS(settings.kind != kEmptySeat, "!IsEmpty()");
  // The range is tested first, so a room number beyond the array, such as a shell screen's, gives
  // false instead of reading past the end.
  return gameId >= 0 && gameId < static_cast<int>(GameSettings::kMaxGames) && settings.showGettingStarted[gameId];
}

void Shell::ReportSituation(const SituationReport *report, vokScript *client, int cueTicks, bool allowTalkBetween) {
  Player *player = report ? GetSeatPlayer(report->seat) : nullptr;
  if (!player) {
    VOK_ASSERT_AS(false, "false");
    return;
  }
  // A seat without a character stays silent, and the client is then not passed on to anyone.
  if (Character *character = player->GetCharacter())
    character->DoLipSyncComplete(report, client, cueTicks, -1, allowTalkBetween);
}

// Looks at computer seats, while StopTalkingCharacters below also stops the characters of persons.
bool Shell::IsAnyCharacterTalking() {
  for (int seat = 0; seat < seats_.Count(); ++seat)
    if (IsPlayerComputer(seat) && seats_.At(seat)->IsCharacterTalking())
      return true;
  return false;
}

namespace {
// Touches just the characters that are talking. The cue flag is the sole difference between
// InterruptCharacters, which passes true, and SilenceCharacters, which passes false.
void StopTalkingCharacters(SeatList &seats, bool cue) {
  for (int seat = 0; seat < seats.Count(); ++seat)
    if (Character *character = seats.At(seat)->GetCharacter(); character && character->IsTalking())
      character->StopSpeaking(cue);
}
} // namespace

void Shell::InterruptCharacters() { StopTalkingCharacters(seats_, true); }

void Shell::SilenceCharacters() { StopTalkingCharacters(seats_, false); }

// Picks a character for one of the seatsToFill seats still open, or gives -1 when none fits. It
// first decides whether this seat goes to one of the main player's preferred characters, then
// draws until an unseated one of that sort comes up.
int Shell::ChooseComputerCharacter(int seatsToFill) {
  if (seatsToFill < 1)
    return -1;
  // A forced character is returned without the check whether it is seated already.
  if (int forced = GetForcedCharacter(); forced != -1)
    return forced;
  Player *main = GetMainPlayer();
  auto preferred = [&](int id) { return main && main->IsPreferredCharacter(id); };
  int freePreferred = 0;
  for (int i = 0; i < GetNumAICharacters(); ++i) {
    int id = GetAICharacterId(i);
    freePreferred += preferred(id) && !IsComputerCharacterSeated(id);
  }
  // The chance follows the supply. With 3 seats to fill and 2 free preferred characters, draws 0
  // and 1 choose a preferred one and draw 2 does not; with 3 or more free ones it is certain, and
  // with none it cannot happen.
  bool wantPreferred = RandomNumber(seatsToFill) < freePreferred;
  if (wantPreferred && freePreferred == 0)
    return -1;
  // The draw limit ends the loop when no free character of the chosen sort is left, for example
  // when every character that is not preferred is seated.
  for (int draw = 0; draw < kCharacterDraws && GetNumAICharacters() > 0; ++draw) {
    int id = GetAICharacterId(RandomNumber(GetNumAICharacters()));
    if (preferred(id) == wantPreferred && !IsComputerCharacterSeated(id))
      return id;
  }
  return -1;
}

int Shell::GetAICharacterIndex(int characterId) {
  for (int i = 0; i < GetNumAICharacters() && i < static_cast<int>(GameSettings::kMaxGames); ++i)
    if (GetAICharacterId(i) == characterId)
      return i;
  // An unknown character gives 0, the same as the first one, and the assert is the only sign of
  // it.
  VOK_ASSERT_AS(false, "false");
  return 0;
}

// A character without a name key gives an empty text, which RegisterCharacterPrfs skips.
const char *Shell::GetCharacterName(int characterId) {
  const char *key = CharacterNameKey(characterId);
  return key ? GetString(key) : "";
}

void Shell::CopyCharacterName(int characterId, char *buffer, size_t size) {
  if (buffer && size)
    std::snprintf(buffer, size, "%s", GetCharacterName(characterId));
}

// The sampler's seat menus number the characters 100046 to 100070 by id.
int Shell::GetCommandOfCharacter(int characterId) {
  // For the sampler the command is a plain offset: id 3 is 100049, and id 25 would be 100071, past
  // the end, so it gives -1.
  if (CurrentShellForm() != ShellForm::kSampler)
    return CharacterCommand(characterId);
  const int command = samplermenu::kFirstCharacter + characterId;
  return characterId >= 0 && command <= samplermenu::kLastCharacter ? command : -1;
}

// The reverse of GetCommandOfCharacter, so both must use the same first and last command: 100049
// gives id 3 again.
int Shell::GetCharacterOfCommand(int command) {
  if (CurrentShellForm() != ShellForm::kSampler)
    return CharacterOfCommand(command);
  return command >= samplermenu::kFirstCharacter && command <= samplermenu::kLastCharacter
             ? command - samplermenu::kFirstCharacter
             : -1;
}

// The table ends with a record whose id is -1. An unknown id gives 0 after the assert, so callers
// can index the table with the result without a check, but they then get the first character's
// data.
int Shell::FindCharacterRecord(int characterId) {
  const CharacterRecord *table = CharacterTable();
  for (int i = 0; table[i].id != -1; ++i)
    if (table[i].id == characterId)
      return i;
  VOK_ASSERT_AS(false, "false");
  return 0;
}

bool Shell::HasMirroredViews(int characterId) { return CharacterTable()[FindCharacterRecord(characterId)].mirrored; }

int Shell::GetCharacterView(int characterId, bool onLeft) {
  const CharacterRecord &record = CharacterTable()[FindCharacterRecord(characterId)];
  // A mirrored character has its right-hand view directly after the base view: with base view 500
  // it shows 500 on the left and 501 on the right. One that is not mirrored shows 500 on both
  // sides.
  return record.baseView + (record.mirrored && !onLeft ? 1 : 0);
}

int Shell::GetCharacterToCharacterSituation(int situation, int characterId) {
  return CharacterToCharacterSituation(situation, characterId);
}

FaceRecord Shell::GetStandardFace(int faceIndex) { return BuiltInFace(faceIndex); }

int Shell::GetStandardFaceCount() { return kStandardFaceCount; }

int Shell::GetExtraStandardFaceCount() { return kExtraFaceCount; }

int Shell::GetFacePictureView(int faceIndex, bool onLeft) {
  FaceRecord face = GetStandardFace(faceIndex);
  return onLeft ? face.leftView : face.rightView;
}
