// The Reversi game of the room: model and referee over the 64-disc pool (a square is held
// by the disc standing on it), the turn, undo, resignation, statistics and the saved-game
// snapshot, with the display steps of the discs (ReversiGameDisplay.cpp) and the
// computer's move and comments (ReversiGameComputer.cpp). One game at a time, reached
// through gReversiGame; the room owns it.
#pragma once
#include "reversi/ReversiFlip.h"
#include "reversi/rules/ReversiMove.h"
#include "reversi/rules/ReversiRecords.h"
#include "reversi/rules/ReversiRules.h"
#include "voklib/vokobject.h"

#include <cstdint>

class ReversiAI;
class ReversiBoard;
class ReversiPiece;
class ReversiPlayer;
class ReversiScoreDialog;
class vokScript;
class vokView;

class ReversiGame : public vokObject {
public:
  ReversiGame();
  ~ReversiGame() override;

  // Options of the signed-in player, clamped.
  ReversiSettings GetSettings() const;
  int GetBoardType() const { return GetSettings().boardType; }
  int GetDiscView() const { return GetBoardType() ? 2411 : 2409; }
  ReversiRules Rules() const;

  // Rules on the pieces.
  void GetPosition(ReversiPosition &position) const;
  void SetPosition(const ReversiPosition &position);
  ReversiPiece *FindPieceAt(int x, int y) const;
  int GetColourAt(int x, int y) const;
  bool IsLegalMove(int x, int y) const; // for the seat to move, on the current position

  // Flow.
  void NewGame();
  void SetStartPosition();
  ReversiPlayer *GetCurrentPlayer() const { return players_[currentSeat_]; }
  ReversiPlayer *GetPlayer(int seat) const { return seat == 0 || seat == 1 ? players_[seat] : nullptr; }
  ReversiPlayer *SetCurrentPlayer(int seat);
  int GetCurrentSeat() const { return currentSeat_; }
  int NextTurn();
  bool IsFinalPosition();
  void SetHumanInput(bool on);
  bool IsHumanInput() const { return humanInput_ != 0; }
  void PostMove(int type, int x, int y, int seed);
  void DoMove(const ReversiMove &move);
  void UndoMove();
  void ConfirmResign();
  void StartTurn();
  void RecordStatistics();
  void AlternateColours();
  void SwapColours();
  void TakeSnapshot();
  void RestoreSnapshot();
  // The blob of a saved game into the snapshot area and the game; false (nothing changed)
  // for a damaged one.
  bool LoadSnapshot(const uint8_t *blob, size_t size);
  void CopySnapshot(uint8_t *blob) const;
  void RefreshScores();

  // Display (ReversiGameDisplay.cpp).
  void RefreshPieces();
  void SetupFlips(int mx, int my);
  bool StepFlips();
  void ClearFlips();
  void BlinkMarker(bool reset);
  void ShowScoreDialog();
  void CloseScoreDialog();
  ReversiScoreDialog *GetScoreDialog() const { return scoreDialog_; }
  ReversiBoard *GetBoard() const { return board_; }
  static void SquareToScreen(int x, int y, int &px, int &py);
  static void ScreenToSquare(int px, int py, int &x, int &y);

  // The computer (ReversiGameComputer.cpp).
  void DoComputerMove(ReversiPlayer *player);
  void PickComment(int event, vokScript *script);

  bool IsNoGameInProgress() const { return noGameInProgress_ != 0; }
  int GetMoveCount() const { return moveCount_; }
  const ReversiHistoryEntry *GetHistory() const { return history_; }
  int GetFlipsOfLastMove() const { return flipsOfLastMove_; }
  int GetWinner() const; // -1 for a tie

private:
  void ResetBlink();
  void UpdateGameMenu();
  vokScript *RoomScript() const;

  int16_t currentSeat_ = 0;
  int16_t humanInput_ = 0;
  ReversiPlayer *players_[2] = {};
  ReversiAI *computer_ = nullptr;
  uint8_t noGameInProgress_ = 1;
  ReversiSnapshot snapshot_;
  ReversiBoard *board_ = nullptr;
  ReversiScoreDialog *scoreDialog_ = nullptr;
  ReversiPiece *pieces_[64] = {};
  uint8_t flipMarks_[64] = {};
  int16_t moveCount_ = 0;
  ReversiHistoryEntry history_[64] = {};
  ReversiFlip flips_[64];
  int16_t flipsOfLastMove_ = 0;
  // The current seat's marker blinks: a step counter and the marker now dimmed.
  int16_t blinkCounter_ = 0;
  vokView *dimmedMarker_ = nullptr;
};

class ReversiRoom;
extern ReversiGame *gReversiGame;
extern ReversiRoom *gReversiRoom;
