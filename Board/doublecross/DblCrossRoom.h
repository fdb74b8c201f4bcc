// The Double Cross table: it owns the client and through it the server, seats the players,
// shows the board, the racks, the seat panels, the buttons, the clock and the comment lines,
// plays each of the server's reports out step by step, takes a person's drops, and saves and
// restores the game.
#pragma once
#include "doublecross/DblCrossShellHost.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossReport.h"
#include "doublecross/rules/DblCrossServer.h"
#include "doublecross/rules/DblCrossState.h"
#include "shell/BoardRoom.h"

#include <deque>
#include <memory>
#include <string>

class DblCrossFinalScoresDlg;
class DblCrossTileDisp;
class vokButton;
class vokText;
class vokView;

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
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsButtonPressed(SettingsDialog *dialog, int32_t firstId, int32_t buttonId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  void BuildSeatRows(vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t command, int32_t dropListId) override;
  void SeatCleared(int32_t seat) override;
  void SettingsRollover(vokEvent *event, vokText *helpText) override;

  // Seat colours (1 red, 2 yellow, 3 blue, 4 green) stay distinct: a seat taking another's
  // colour gives it its own; an emptied seat's colour moves to the last entry.
  static void ChooseColour(int32_t colours[4], int seat, int colour);
  static void ClearSeatColour(int32_t colours[4], int seat);
  static int ColourOfCommand(int command); // 0 for another command
  static int CommandOfColour(int colour);
  const int32_t *DialogColours() const { return dialogColours_; }

  // Seats and the table.
  static void SeatPosition(int seat, int seated, int *x, int *y);
  static int CellX(int x) { return 139 + 24 * x; }
  static int CellY(int y) { return 42 + 24 * y; }
  static int RackSlotX(int seat, int seated, int slot);
  static int RackSlotY(int seat, int seated, int slot);
  static int BombSlotX(int seat, int seated);
  static int BombSlotY(int seat, int seated, int slot);
  // Whether a letter may be dropped on a cell: not on a letter or a blocking space, and in
  // line with a stable letter through letters only.
  static bool CanPlaceLetter(const DblCrossState &state, int x, int y);

  // For the tiles.
  bool AcceptsTileInput() const;
  void PickUp(DblCrossTileDisp *tile);
  DblCrossTileDisp *HeldTile() const { return held_; }
  void DropTile(DblCrossTileDisp *tile, int x, int y);
  void ForgetTile(DblCrossTileDisp *tile);

  // For tests and the dialogs.
  DblCrossClient *GetClient() const { return client_.get(); }
  DblCrossServer *GetServer() const { return client_ ? client_->GetServer() : nullptr; }
  DblCrossTileDisp *BoardTile(int x, int y) const;
  DblCrossTileDisp *RackTile(int seat, int slot) const;
  int ShownScore(int seat) const { return seat >= 0 && seat < 4 ? shownScore_[seat] : 0; }
  const std::string &CommentLine(int line) const { return comment_[line == 1 ? 1 : 0]; }
  bool IsPlaying() const { return started_ && !gameOver_; }
  bool IsFinished() const { return gameFinished_; }
  bool IsPaused() const { return paused_; }
  bool IsReportShowing() const { return !steps_.empty() || reportShowing_; }
  bool UndoAvailable() const { return undoAvailable_; }
  int TicksLeft() const { return ticksLeft_; }
  int ShownSeconds() const { return shownSeconds_; }
  int CurrentSeat() const { return curPlayer_; }
  bool RefusedLastSave() const { return refusedSave_; }
  vokButton *GetButton(int id) const { return id >= 1 && id <= 3 ? buttons_[id - 1] : nullptr; }
  DblCrossFinalScoresDlg *GetFinalScores() const { return finalScores_; }
  void TogglePause();
  void Undo();

private:
  void SetUpSeats();
  void StartNewGame();
  void StartPlay();
  void ProcessMessage();
  void SyncTable(const DblCrossState &state);
  void SyncBoard(const DblCrossState &state);
  void SyncRacks(const DblCrossState &state);
  void SyncPanels(const DblCrossState &state);
  void BeginTurn(const DblCrossState &state);
  void TakeReport(const DblCrossPlayReport &report);
  void PlayNextStep();
  void FinishReport();
  void EndOfGame();
  void ShowFinalScores();
  void TickClock();
  void ShowClock();
  void SetPickable(int seat, bool on);
  void UpdateButtons();
  void ShowTiles(bool show);
  void SetComment(const std::string &text);
  void AddComment(const std::string &text);
  void CancelDrag();
  void EnableSaveAndRestore(bool on);
  int Factor() const;
  bool PlaySound(int number);
  bool IsHumanSeat(int seat) const;
  void SayLine(const char *situation, int speaker);
  DblCrossTileDisp *NewTile(char letter, int view);
  void DeleteTile(DblCrossTileDisp *&tile);
  void DisposeFinalScores();

  DblCrossShellHost host_;
  std::unique_ptr<DblCrossClient> client_;
  DblCrossPlayerBlock block_;
  DblCrossState shown_; // the record the table was last synced from
  bool gameOver_ = true, gameFinished_ = false, started_ = false, paused_ = false;
  bool acceptMessages_ = true, undoAvailable_ = false, reportShowing_ = false, humanPlay_ = false;
  bool restartRequested_ = false, refusedSave_ = false, tilesPlaced_ = false;
  int seated_ = 0, curPlayer_ = -1, prevPlayer_ = -1;
  int ticksLeft_ = -1, shownSeconds_ = -1, stepWait_ = 0;
  bool lowTimeWarned_ = false;
  std::deque<DblCrossStep> steps_;
  DblCrossStep current_;
  int reportCross_ = 0;

  DblCrossTileDisp *board_[DBLCROSS_CELLS] = {};
  DblCrossTileDisp *racks_[4][6] = {};
  DblCrossTileDisp *bombs_[4][2] = {};
  DblCrossTileDisp *held_ = nullptr;
  vokView *panels_[4] = {};
  vokView *rackBacks_[4] = {};
  vokText *names_[4] = {};
  vokText *scores_[4] = {};
  int shownScore_[4] = {};
  vokButton *buttons_[3] = {};
  vokView *clockPlate_ = nullptr;
  vokText *clock_ = nullptr;
  vokView *commentPanel_ = nullptr;
  vokText *commentText_[2] = {};
  std::string comment_[2];
  vokView *propsPlate_ = nullptr;
  vokText *propsText_ = nullptr;
  DblCrossFinalScoresDlg *finalScores_ = nullptr;
  int32_t dialogColours_[4] = {1, 2, 3, 4};
};

extern DblCrossRoom *gDblCrossRoom;
