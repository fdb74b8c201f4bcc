// The Master Match screen: it owns the state, the turn flow, the computer player and the
// display for its lifetime, answers the turn flow's host calls through the shell and
// hands the saved-game blob to the state.
#pragma once
#include "mastermatch/rules/MasterFlowHost.h"
#include "shell/BoardRoom.h"

#include <cstdint>

class MasterAI;
class MasterDisplay;
class MasterGame;
class MasterState;
class vokScript;

// The shell drives the BoardRoom overrides, while MasterGame calls back through MasterFlowHost.
// The four object pointers are null until Init has built them, so methods that may be called
// earlier test them first.
class MasterRoom : public BoardRoom, public MasterFlowHost {
public:
  MasterRoom();
  ~MasterRoom() override;

  bool Init() override;
  bool SaveFollowsScript() override { return true; }
  void ButtonPressed(int id) override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool IsGameOver() override;
  void NewGame(bool skipConfirmation) override;
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  bool CheckSaveData(const uint8_t *blob) override;
  bool PrepareSeatChange(int32_t seat, Player *newPlayer, bool flag) override;
  void Resume(bool restart, int32_t value) override;
  bool KeepsOwnBackground() override { return true; }
  // The options page and the getting-started paragraphs (MasterRoomSettings.cpp).
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsButtonPressed(SettingsDialog *dialog, int32_t firstId, int32_t buttonId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  int32_t GetPlaqueView(int32_t flag) override { return flag ? 2300603 : 2300602; }
  // Only seats 0 and 1 have a place of their own; another seat gets 0.
  int32_t GetSeatX(int32_t seat) override { return seat == 0 ? 9 : seat == 1 ? 531 : 0; }
  int32_t GetSeatY(int32_t) override { return 0; }
  // Seat 0's plaque starts at 9 - 12 = -3 and seat 1's at 531 + 81 = 612. Any seat other than 0 is
  // treated as seat 1 here.
  int32_t GetPlaqueX(int32_t seat) override { return seat == 0 ? GetSeatX(0) - 12 : GetSeatX(1) + 81; }
  int32_t GetPlaqueY(int32_t seat) override { return GetSeatY(seat) + 86; }
  bool RefusesSubstitutePlayer(const uint8_t *) override { return true; }
  bool IsAtStartWithHumanToMove();
  // The current player's character while the room script is idle: its plate blinks.
  Character *GetTalkingCharacter() override;

  // The room keeps ownership of what these accessors return, and the pointers are null before
  // Init.
  MasterState *State() const { return state_; }
  MasterGame *Game() const { return game_; }
  MasterDisplay *Display() const { return display_; }
  vokScript *RoomScript() const { return GetScript(); }
  bool IsComputerToMove() const; // seat 1 is the computer and it is its turn
  bool RefusedLastSave() const { return refusedSave_; }

  // MasterFlowHost
  void Continue(int ticks) override;
  void WaitForCue() override;
  // Answers the host interface with Room's own test; the qualifier is needed, since an unqualified
  // call would recurse.
  bool IsScriptBusy() override { return Room::IsScriptBusy(); }
  int GetSpeed(int mode) override;
  void Refresh() override;
  bool IsBoardShown(int board) override;
  void ReportComment(const MasterComment &comment, int cueTicks) override;
  void StartWinAnimation() override;
  void ShowResult() override;
  void ShowLookAway(int firstPlayer, int secondPlayer) override;
  void ShowNoDuplicatesError() override;
  void CloseLid(int board) override;
  void OpenLids() override;
  void ShowLidsClosed() override;
  void RunDrop(int player, int board, int row, int position, int colour) override;
  void PlayHandInSound() override;
  // Gives -1 when nothing is selected, when the display does not exist yet or when player is
  // neither 0 nor 1.
  int GetSelectedColour(int player) override;
  uint8_t *GetSeatBlock(int seat) override;
  void WriteSeat(int seat) override;
  void Debug(const char *text) override;

  // Takes ownership of script, which is deleted when it ends, or at once if there is no room
  // script.
  void RunChildScript(vokScript *script);
  void ShowMessage(const char *key);
  void ShowText(const char *text);

private:
  MasterState *state_ = nullptr;
  MasterGame *game_ = nullptr;
  MasterAI *ai_ = nullptr;
  MasterDisplay *display_ = nullptr;
  // Set by PrepareSeatChange when a person leaves seat 0 or 1 to a non-person, then read and
  // cleared by a Resume that does not restart.
  uint8_t seatBecameComputer_ = 0;
  // The outcome of the latest SetSaveData; CheckSaveData does not change it.
  bool refusedSave_ = false;
};

// Set by the constructor and cleared by the destructor. The scripts reach the turn flow and the
// display through it and test it for null first.
extern MasterRoom *gMasterRoom;
