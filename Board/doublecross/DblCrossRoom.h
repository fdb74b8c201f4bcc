// The Double Cross room: it owns the client (and through it the server), the display and the
// room script; it seats the players, lets the server step when the table is ready, hands the
// server's messages to the display, builds the game's menu and options, and saves and
// restores the game.
#pragma once
#include "doublecross/DblCrossBoard.h"
#include "doublecross/DblCrossBombRack.h"
#include "doublecross/DblCrossRack.h"
#include "doublecross/DblCrossShellHost.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossServer.h"
#include "doublecross/rules/DblCrossState.h"
#include "shell/BoardRoom.h"

#include <memory>
#include <string>

class DblCrossDisplay;
class DblCrossFinalScoresDlg;
class DblCrossRoomScript;
class DblCrossTileDisp;
class Shell;
class vokButton;
class vokText;

class DblCrossRoom : public BoardRoom {
public:
  static constexpr int kGameId = 8;
  static constexpr int kStartButton = 1, kPassButton = 2, kNewLettersButton = 3;

  DblCrossRoom();
  ~DblCrossRoom() override;

  bool Init() override;
  void Doit() override;
  void HandleEvent(vokEvent *event) override;
  void ButtonPressed(int id) override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool IsGameOver() override { return gameOver_; }
  void NewGame(bool skipConfirmation) override;
  int32_t GetSaveDataSize() override { return DBLCROSS_SAVED_SIZE; }
  void GetSaveData(uint8_t *blob) override;
  bool CheckSaveData(const uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  void Resume(bool restart, int32_t value) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  int32_t GetPlaqueView(int32_t) override { return 0; }
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  int32_t GetPlaqueX(int32_t seat) override;
  int32_t GetPlaqueY(int32_t seat) override { return GetSeatY(seat) + 81; }
  bool RefusesSubstitutePlayer(const uint8_t *) override { return false; }
  // The options page and the players page's tile colours (DblCrossRoomSettings.cpp).
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsButtonPressed(SettingsDialog *dialog, int32_t firstId, int32_t buttonId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  void BuildSeatRows(vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t command, int32_t dropListId) override;
  void SeatCleared(int32_t seat) override;
  void SettingsRollover(vokEvent *event, vokText *helpText) override;
  bool OptionsChanged(SettingsDialog *dialog) const;

  // Seat colours (1 red, 2 yellow, 3 blue, 4 green) stay distinct: a seat taking another's
  // colour gives it its own; an emptied seat's colour moves to the last entry.
  static void ChooseColour(int32_t colours[4], int seat, int colour);
  static void ClearSeatColour(int32_t colours[4], int seat);
  static int ColourOfCommand(int command); // 0 for another command
  static int CommandOfColour(int colour);
  const int32_t *DialogColours() const { return dialogColours_; }

  // The table's geometry, as its parts have it.
  static int CellX(int x) { return DblCrossBoard::CellX(x); }
  static int CellY(int y) { return DblCrossBoard::CellY(y); }
  static int RackSlotX(int seat, int seated, int slot);
  static int RackSlotY(int seat, int seated, int slot) { return DblCrossRack::SlotY(seat, seated, slot); }
  static bool CanPlaceLetter(const DblCrossState &state, int x, int y) {
    return DblCrossBoard::CanPlaceLetter(state, x, y);
  }

  // For the display, the script and the buttons.
  void StartNewGame();
  void StartPlay(); // the start button on a dealt table
  void RequestNewGame(); // the start button on a finished table
  void SetGameOver(bool on) { gameOver_ = on; }
  void SetGameFinished(bool on) { gameFinished_ = on; }
  bool IsFinished() const { return gameFinished_; }
  bool HasMessages() const { return client_ && client_->GetMessageCount() > 0; }
  void SetUpSeats(bool startIdle);

  // For tests and the dialogs.
  DblCrossDisplay *GetDisplay() const { return display_.get(); }
  DblCrossRoomScript *GetRoomScript() const;
  DblCrossClient *GetClient() const { return client_.get(); }
  const DblCrossPlayerBlock &GetPlayerBlock() const { return block_; }
  DblCrossServer *GetServer() const { return client_ ? client_->GetServer() : nullptr; }
  DblCrossTileDisp *BoardTile(int x, int y) const;
  DblCrossTileDisp *RackTile(int seat, int slot) const;
  int ShownScore(int seat) const;
  const std::string &CommentLine(int line) const;
  bool IsPlaying() const { return !gameOver_; }
  bool IsPaused() const;
  bool IsReportShowing() const;
  bool UndoAvailable() const;
  int TicksLeft() const;
  int ShownSeconds() const;
  int CurrentSeat() const;
  bool RefusedLastSave() const { return refusedSave_; }
  vokButton *GetButton(int id) const;
  DblCrossFinalScoresDlg *GetFinalScores() const;
  bool AcceptsTileInput() const;
  void PickUp(DblCrossTileDisp *tile);
  DblCrossTileDisp *HeldTile() const;
  void TogglePause();
  void Undo();

private:
  void ProcessMessage();
  void DrainMessages();
  Shell *TheShell() const;

  DblCrossShellHost host_;
  std::unique_ptr<DblCrossClient> client_;
  std::unique_ptr<DblCrossDisplay> display_;
  bool restartRequested_ = false;
  DblCrossPlayerBlock block_;
  int32_t dialogColours_[4] = {1, 2, 3, 4};
  bool gameOver_ = true, gameFinished_ = false;
  int seated_ = 0;
  bool notifyServer_ = true, refusedSave_ = false;
};

extern DblCrossRoom *gDblCrossRoom;
