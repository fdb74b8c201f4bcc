// The Hearts screen (room 2): it owns the game's singletons (state, flow, computer player,
// display) and the room script, gives the shell the menus, the saved game, the options
// page, the getting-started page, seat places and the talking character, and passes play
// on to the flow and the display.
#pragma once
#include "Demo/DemoRoom.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"

#include <memory>

class HeartsAI;
class HeartsDisplay;
class HeartsGame;
class HeartsShellHost;
class HeartsState;

class HeartsRoom : public DemoRoom {
public:
  static constexpr int kGameId = 2, kSaveSize = 760;
  static constexpr int kGameMenu = 3103001, kThisGameItem = 3103000;

  HeartsRoom();
  ~HeartsRoom() override;

  bool Init() override;
  void ButtonPressed(int id) override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool CanSave() override { return true; }
  void RefreshDisplay() override;
  bool IsGameOver() override;
  void NewGame(bool skipConfirmation) override;
  // New Game's question for a game in progress is the shell's; NewGame asks nothing.
  bool ConfirmsOwnRestart() override { return false; }
  int32_t GetSaveDataSize() override { return kSaveSize; }
  void GetSaveData(uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  bool CheckSaveData(const uint8_t *blob) override;
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  void CardsChanged() override;
  void Resume(bool restart, int32_t value) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  int32_t GetPlaqueView(int32_t flag) override { return flag ? 2300603 : 2300602; }
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  Character *GetTalkingCharacter() override;

  // The two ways to wake the flow: a step after some ticks, or a child script that wakes
  // the room script when it ends.
  void QueueStep(int ticks);
  void RunScript(vokScript *script);
  bool HasChildScript();
  // What the last refused saved game was refused for (empty when it was taken).
  const std::string &LastRefusal() const { return refusal_; }

private:
  std::unique_ptr<HeartsShellHost> host_;
  std::string refusal_;
};

class HeartsRoomScript : public vokScript {
public:
  void HandleState() override;
};

// The options page's rollover help, with the restart warning for the options that end a
// game in progress.
class HeartsSettingsHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
};

// The program-wide pointers of the Hearts sample; the room sets and clears them.
extern HeartsRoom *heartsRoom;
extern HeartsState *heartsState;
extern HeartsGame *heartsGame;
extern HeartsAI *heartsAI;
extern HeartsDisplay *heartsDisplay;
