// A headless program whose shell has the fake games (Backgammon's code "Backg" and block
// of 44 bytes, Checkers' "Chkrs") and ten computer characters, and whose game rooms keep a
// state blob of a size the test sets; for the saved games and the shell's game dialogs.
#pragma once
#include "shell/Room.h"
#include "tests/testshell/headless.h"
#include "fakegames.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class SaveGame : public FakeGame {
public:
  SaveGame(const FakeGameData &data, const char *code)
      : FakeGame(data), id_(data.gameId), code_(code), entry_{{data.base, code, -1, 0}, {-1, "", -1, 0}} {}
  const MenuItemRecord *GetMenuItems() override { return entry_; } // the games menus' entry
  const MenuItemRecord *GetGameMenuItems() override { return entry_; }
  const char *GetShortName() override { return code_; }
  bool ApplySavedSettings(const uint8_t *block) override;
  bool AreSavedSettingsSound(const uint8_t *) override { return !refusesSettings; }
  // Its page: row 0 the block's first statistics byte ("Won"), row 1 its size; cleared, "0".
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  bool ShowStatisticsFor(int32_t base) override;
  std::vector<std::vector<uint8_t>> applied; // the blocks handed back at restores
  bool refusesSettings = false;
  int pagesFilled = 0;

private:
  int id_;
  const char *code_;
  MenuItemRecord entry_[2];
};

class SaveRoom : public Room {
public:
  static int blobSize;
  static bool hasSaveData;
  bool Init() override;
  bool IsGameOver() override { return gameOver; }
  bool HasSaveData() override { return hasSaveData; }
  int32_t GetSaveDataSize() override { return blobSize; }
  void GetSaveData(uint8_t *block) override;
  void SetSaveData(const uint8_t *block) override;
  bool CanRestoreFile(const char *path) override;
  bool RefusesSubstitutePlayer(const uint8_t *) override { return refusesSubstitute; }
  void ApplyBackground() override { ++backgroundsApplied; }
  void CardsChanged() override { ++cardChanges; }
  int32_t GetForcedCardBack() override { return forcedCardBack; }
  int backgroundsApplied = 0, cardChanges = 0;
  int32_t forcedCardBack = 0;
  bool gameOver = true;
  bool refusesSubstitute = false;
  std::string refusedFile; // a file name CanRestoreFile refuses
  uint8_t fill = 1;        // the blob is fill, fill + 1, ...
  std::vector<std::vector<uint8_t>> restored;
};

class SaveShell : public TestShell {
public:
  using TestShell::TestShell;
  static Shell *Create() { return new SaveShell(TestShell::nextOptions); }
  RoomInterface *GetRoomInterface(int gameId) override;
  int GetNumberOfGames() override { return 19; }
  int GetNumberOfGameSettings() override { return 19; }
  int GetSizeOfProductSpecificSettings() override { return 1; }
  int GetNumAICharacters() override { return 10; }
  int GetAICharacterId(int index) override;
  vokRoom *CreateRoom(int roomNumber) override;
  int GetNumBackgrounds() override { return numBackgrounds; }
  bool HasCardFronts() override { return cardFronts; }
  int GetNumCardFronts() override { return extraFront ? Shell::GetNumCardFronts() + 1 : Shell::GetNumCardFronts(); }
  int GetCardFrontId(int index) override;
  SaveGame &Game(int gameId);
  int numBackgrounds = 27;
  bool cardFronts = false, extraFront = false; // the seventh front: 3150001
  SaveRoom *GameRoom() const { return gameRoom_; }

private:
  void MakeGames();
  std::vector<std::unique_ptr<SaveGame>> games_;
  SaveRoom *gameRoom_ = nullptr;
};

// The program in a game room (Backgammon unless told), working folder C:\Program.
class SaveProgram {
public:
  static constexpr int kBackgammon = 1, kCheckers = 3;
  explicit SaveProgram(int room = kBackgammon, TestShellOptions options = {});
  ~SaveProgram();
  SaveShell &shell() const { return *static_cast<SaveShell *>(program.shell()); }
  SaveRoom &room() const { return *shell().GameRoom(); }
  uint32_t KindAt(int seat) const;
  // A person's file user<number>.log with that name; seated at `seat` unless -1.
  void AddPerson(int number, const char *name, int seat);
  void SeatComputer(int seat, int characterId);
  std::filesystem::path Host(const std::string &relative) const; // under C:\Program
  std::vector<uint8_t> Bytes(const std::string &relative) const;
  void PutBytes(const std::string &relative, const std::vector<uint8_t> &bytes) const;
  std::vector<std::string> Captions() const; // message boxes shown since the last script
  std::vector<std::string> Texts() const;
  HeadlessProgram program;
};
