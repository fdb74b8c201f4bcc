// The Mancala screen: it owns the game, the board and the room script, builds the Mancala
// menu and the options page, answers the shell about seats and plaques and passes the
// saved game between the shell and the game.
#pragma once
#include "shell/BoardRoom.h"

#include <cstdint>
#include <memory>

class MancalaBoard;
class MancalaGame;
class MancalaScoreDialog;
class MancalaShellHost;

// The room comes up in three steps: the constructor makes the host, Init the script, and
// CreateGame the game with its board.
class MancalaRoom : public BoardRoom {
public:
  MancalaRoom();
  ~MancalaRoom() override;

  bool Init() override;
  void Doit() override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool IsGameOver() override;
  void NewGame(bool skipConfirmation) override;
  void Resume(bool restart, int32_t value) override;
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  bool CheckSaveData(const uint8_t *blob) override;
  bool CheckSaveDataFor(const uint8_t *blob, const SavedTable &table) override;
  // The answer is yes whatever the block holds; it is not read.
  bool RefusesSubstitutePlayer(const uint8_t *) override { return true; }
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  int32_t GetPlaqueX(int32_t seat) override;
  int32_t GetPlaqueY(int32_t seat) override;
  int32_t GetPlaqueView(int32_t flag) override;
  void PlacePlaque(vokFeature *plaque, vokView *characterView) override;
  Character *GetTalkingCharacter() override;
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;

  void CreateGame();
  void OnResignCommand();
  void OnUndoCommand();
  // Null until CreateGame has run, as is GetBoard.
  MancalaGame *GetGame() const { return game_.get(); }
  MancalaBoard *GetBoard() const { return board_; }
  MancalaScoreDialog *GetScoreDialog() const { return scoreDialog_; }
  void ShowScoreDialog();
  void CloseScoreDialog();
  // Tells how the latest SetSaveData ended; false before the first one.
  bool RefusedLastSave() const { return refusedSave_; }
  // Public because the room script tests and sets it at the seed state; a restored save sets it
  // too.
  bool gettingStartedShown = false;

private:
  void RestartScript();

  // Declared before game_, so it is destroyed after the game that was built on it.
  std::unique_ptr<MancalaShellHost> host_;
  std::unique_ptr<MancalaGame> game_;
  // Owned through a plain pointer; the destructor deletes it before the game.
  MancalaBoard *board_ = nullptr;
  // Let go through Dispose, not delete; null while no result is on show.
  MancalaScoreDialog *scoreDialog_ = nullptr;
  bool refusedSave_ = false;
};

extern MancalaRoom *gMancalaRoom;
