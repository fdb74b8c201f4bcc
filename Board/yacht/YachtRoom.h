// The Yacht screen: it owns the game, its display and sheets and the room script, builds
// the Yacht menu and the options page, and passes the saved game between the shell and the
// game.
#pragma once
#include "shell/BoardRoom.h"

#include <cstdint>
#include <memory>

class YachtGame;
class YachtDisplay;
class YachtSheets;
class YachtShellHost;

// The room exists before its game does: GetGame, GetSheets and GetDisplay return null until
// MakeGame has run, so callers must test them.
class YachtRoom : public BoardRoom {
public:
  YachtRoom();
  ~YachtRoom() override;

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
  // Answers yes without looking at the saved block.
  bool RefusesSubstitutePlayer(const uint8_t *) override { return true; }
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  int32_t GetPlaqueX(int32_t seat) override;
  int32_t GetPlaqueY(int32_t seat) override;
  int32_t GetPlaqueView(int32_t flag) override;
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *, int32_t) override { return false; }

  // May be called repeatedly; only the first call creates objects.
  void MakeGame();
  YachtGame *GetGame() const { return game_; }
  YachtSheets *GetSheets() const { return sheets_; }
  YachtDisplay *GetDisplay() const { return display_; }
  bool HasStarted() const { return started_; }
  void SetStarted() { started_ = true; }
  // True after a SetSaveData that got a null blob or a record the game would not restore; a later
  // successful restore clears it.
  bool RefusedLastRestore() const { return refused_; }

private:
  // MakeGame hands this host to the game. The destructor deletes the game in its body, before this
  // member is released.
  std::unique_ptr<YachtShellHost> host_;
  // This and the two pointers below are owned here and deleted by the destructor, the game last.
  YachtGame *game_ = nullptr;
  YachtDisplay *display_ = nullptr;
  YachtSheets *sheets_ = nullptr;
  bool started_ = false, refused_ = false;
};

// Set by the constructor and null again once the room is destroyed.
extern YachtRoom *roomYacht;
