// The one object through which the game, the boards and the room reach the chess
// engine. Only one engine exists at a time.
#pragma once
#include "chess/ChessTypes.h"

class ChessCore;

class ChessEngine {
public:
  ChessEngine();
  ~ChessEngine();
  ChessEngine(const ChessEngine &) = delete;
  ChessEngine &operator=(const ChessEngine &) = delete;

  void Init();
  void NewGame();
  int GetSquare(int square) const;
  bool SetBoard(const int32_t squares[64]);
  int GetSideToMove() const;
  void SetSideToMove(int side);
  // A person's move; null when it is refused. The promotion argument is not used:
  // PromotePawn completes an under-promotion afterwards.
  const ChessMove *MakeMove(int side, int from, int to, int promotion = 0);
  const ChessMove *GetWhiteMove();
  const ChessMove *GetBlackMove();
  int PromotePawn(int square, int32_t piece);
  int GetGameState();

  // Where MakeMove copies the 64 squares from before a made move (the board view's
  // previous position); null writes nowhere.
  void SetPreviousPositionTarget(int32_t *squares64) { previousTarget_ = squares64; }
  ChessCore *GetCore() const { return core_; }

private:
  const ChessMove *KeepEngineMove(const ChessMove *move);

  ChessCore *core_;
  ChessMove engineMove_;
  int32_t *previousTarget_ = nullptr;
};
