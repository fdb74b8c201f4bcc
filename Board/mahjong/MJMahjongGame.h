// Var Urar Ezuze's flow: choosing a layout, dealing, selecting free tiles, removing pairs,
// hints, undo, the timed challenge of two, the end of a game with its dialogs, statistics,
// saving and restoring, and automatic play for unattended runs. Each step is one phase of
// the state, run by the room script.
#pragma once
#include "mahjong/MahjongLayoutCommon.h"

#include <cstdint>

class MJMahjongScoreDialog;
class MJMahjongReplayDialog;

class MJMahjongGame : public MahjongLayoutCommon {
public:
  ~MJMahjongGame() override;

  void DoPhase();
  void NewGame();
  void StartGame(bool replay);
  void TileClicked(int tile);
  void SelectTile(int tile);
  void FindMatch();
  void NextTurn();
  void UndoLastMove();
  void RecordStatistics();
  void EndGame();
  void ShowScoreDialog(bool continueAfter);
  void DisposeHiddenDialogs();
  void GetSavedState(uint8_t *blob);
  bool SetSavedState(const uint8_t *blob); // false: refused, nothing changed
  void ReshuffleRemaining();
  void EnableHintCommands();

  void SetReplay(bool replay) { replay_ = replay; }
  bool OpenedByNewGame() const { return openedByNewGame_; }
  void SetOpenedByNewGame(bool opened) { openedByNewGame_ = opened; }
  int32_t GetStartTicks() const { return startTicks_; }
  MJMahjongScoreDialog *GetScoreDialog() const { return scoreDialog_; }
  MJMahjongReplayDialog *GetReplayDialog() const { return replayDialog_; }
  int PlayTicks() const; // of an untimed game, since its start

private:
  void EndTests();

  bool replay_ = false, openedByNewGame_ = false;
  int32_t startTicks_ = 0;
  MJMahjongScoreDialog *scoreDialog_ = nullptr;
  MJMahjongReplayDialog *replayDialog_ = nullptr;
};
