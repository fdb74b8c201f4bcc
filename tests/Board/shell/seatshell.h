// A shell with the fake games, ten computer characters, seats and a generator, whose rooms
// record what the shell asks of them; for the tests of seats and room changes.
#pragma once
#include "shell/Character.h"
#include "shell/Player.h"
#include "common/Random.h"
#include "shell/Room.h"
#include "platform/VApplication.h"
#include "fakegames.h"

#include <functional>
#include <vector>

// Only the generator: RandomNumber draws from it.
class GeneratorApplication : public VApplication {
public:
  explicit GeneratorApplication(uint32_t seed);
  ~GeneratorApplication() override;
  VWindow *NewWindow() override { return nullptr; }
  VPrintJob *NewPrintJob() override { return nullptr; }
  VIniFile *NewIniFile(const char *, const char *) override { return nullptr; }
  int GetNumJoysticks() override { return 0; }
};

// A game with the player numbers a test gives it.
class CountedGame : public FakeGame {
public:
  explicit CountedGame(const FakeGameData &data);
  bool GetPlayerCounts(PlayerCounts *counts, int32_t option) override;
  bool IsNotStartable() override { return notStartable; }
  bool PrepareStart(int32_t gameId, int32_t option) override;
  int32_t GetCardFront() override { return cardFront; }
  PlayerCounts counts{};          // all but `wanted`
  bool notStartable = false;
  int32_t cardFront = 0; // the front the game forces, 0 none
  std::vector<int> preparedOptions; // the options PrepareStart was given
  int lastCountsOption = -2;
};

class RecordingRoom : public Room {
public:
  explicit RecordingRoom(int number) : number(number) {}
  bool ConfirmLeave() override { ++leaveQuestions; return mayLeave; }
  void OpenLoginDialog(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) override {
    loginDialogs.push_back({a, b, c, d, e});
  }
  int32_t GetSeatX(int32_t seat) override { return 100 + seat; }
  int32_t GetSeatY(int32_t seat) override { return 200 + seat; }
  int32_t GetForcedCardBack() override { return forcedCardBack; }
  int number;
  bool mayLeave = true;
  int32_t forcedCardBack = 0;
  int leaveQuestions = 0;
  std::vector<std::vector<int32_t>> loginDialogs;
};

class SeatShell : public Shell {
public:
  SeatShell();
  ~SeatShell() override;
  RoomInterface *GetRoomInterface(int gameId) override;
  int GetNumberOfGames() override { return 19; }
  int GetNumberOfGameSettings() override { return 19; }
  int GetSizeOfProductSpecificSettings() override { return 1; }
  int GetMusicChoice(int index) override { return index == 0 ? 2405004 : 0; }
  int GetNumAICharacters() override { return 10; }
  int GetAICharacterId(int index) override;
  int GetLoadingPicture() override { return loadingPicture; }
  int loadingPicture = 0;
  bool MapLineSituation(SituationReport *report) override { return mapSituation && mapSituation(report); }
  bool MapLineNumber(SituationReport *report) override { return mapNumber && mapNumber(report); }
  std::function<bool(SituationReport *)> mapSituation, mapNumber;
  vokRoom *CreateRoom(int roomNumber) override;

  CountedGame &Game(int gameId) { return *games_[static_cast<size_t>(gameId)]; }
  RecordingRoom *CurrentRoom() { return static_cast<RecordingRoom *>(GetCurrentGameRoom()); }
  // Runs the room change a tick would run first.
  void RunRoomChange();
  // Seat `seat` as a person of that name, or a computer with that character.
  void SeatPerson(int seat, const char *name);
  void SeatComputer(int seat, int characterId);
  uint32_t KindAt(int seat) { return GetSeatPlayer(seat)->GetSettings()->kind; }
  std::vector<int> roomsCreated;
  std::vector<int> picturesWhileBuilt; // the main plane's picture as each room is made

private:
  GeneratorApplication application_;
  std::vector<std::unique_ptr<CountedGame>> games_;
};
