// The engine core: the game record, playing a person's or the engine's move, the
// opening book or the search for the engine's choice, taking moves back, the game
// phase and the playing level, and the rules that end a game (ChessRules.cpp).
#pragma once
#include "chess/ChessSearch.h"
#include "chess/ChessTypes.h"
#include "chess/ChessWeights.h"

#include <vector>

class ChessBook;

// The book for games in which the engine plays White, and the one for Black.
class ChessBookPair {
public:
  ChessBookPair() = default;
  ~ChessBookPair();
  ChessBookPair(const ChessBookPair &) = delete;
  ChessBookPair &operator=(const ChessBookPair &) = delete;
  void Create();
  void Reset();
  ChessBook *whiteBook = nullptr;
  ChessBook *blackBook = nullptr;
};

class ChessCore {
public:
  ChessCore();
  ~ChessCore();
  ChessCore(const ChessCore &) = delete;
  ChessCore &operator=(const ChessCore &) = delete;

  void Init();
  void NewGame();
  void SetUpPosition();
  void SetUpPositionForSide(int side);
  void Refresh();

  bool PlayWhiteMove(int from, int to) { return PlayMove(CHSWHITE, from, to); }
  bool PlayBlackMove(int from, int to) { return PlayMove(CHSBLACK, from, to); }
  bool PlayMove(int side, int from, int to);
  ChessMove *GetWhiteEngineMove() { return GetEngineMove(CHSWHITE); }
  ChessMove *GetBlackEngineMove() { return GetEngineMove(CHSBLACK); }
  ChessMove *GetEngineMove(int side);
  void TakeBack();
  void ToggleTurn() {
    whoseTurn = 1 - whoseTurn;
    moveAwaitsToggle = false;
  }
  void SetLevel(int newLevel);
  int GetLevel() const { return level; }
  void SetExpertDepths(int depth) { middleDepth = endDepth = depth; }
  void SetSearchDepth(int depth);
  void PromoteOnSquare(int square, int32_t piece);

  void SetStartSide(int side) {
    startSide = whoseTurn = side == CHSBLACK ? CHSBLACK : CHSWHITE;
    moveAwaitsToggle = false;
  }
  int GetStartSide() const { return startSide; }
  void SetWhoseTurn(int side) {
    whoseTurn = side == CHSBLACK ? CHSBLACK : CHSWHITE;
    moveAwaitsToggle = false;
  }
  int GetWhoseTurn() const { return whoseTurn; }
  void SetBoard(const int32_t squares[64]);
  int GetLastFrom() const { return moveNumber > 0 ? moveHistory[moveNumber - 1] / 256 : -1; }
  int GetLastTo() const { return moveNumber > 0 ? moveHistory[moveNumber - 1] % 256 : -1; }
  bool HasTakeBack() const { return undoCount > 0; }
  const ChessUndo *GetLastUndo() const { return undoCount > 0 ? &undoList[undoCount - 1] : nullptr; }
  bool HasCastledKingSide(int side) const;
  bool HasCastledQueenSide(int side) const;
  void SetCastled(int side, int wing, bool castled);
  void SetEpSquare(int square);
  int GetEpSquare() const;
  int GetWhiteCaptured(int type) const { return CapturedOf(CHSWHITE, type); }
  int GetBlackCaptured(int type) const { return CapturedOf(CHSBLACK, type); }
  void SetWhiteCaptured(int type, int count) { SetCapturedOf(CHSWHITE, type, count); }
  void SetBlackCaptured(int type, int count) { SetCapturedOf(CHSBLACK, type, count); }
  // The level-0 first-move score without its random part.
  int FirstMoveScore(const ChessMove &move) const;

  // Rules (ChessRules.cpp).
  int GetGameState();
  bool IsGameOver();
  // The side to move, also between a move and the game flow's ToggleTurn.
  int SideToMove() const;
  bool HasInsufficientMaterial();
  bool IsRepetition();
  bool IsSearchRepetition() const;
  bool WantsDraw(int side);
  bool AnswerDrawOffer(int offeringSide);
  void AgreeDraw() { gameState = CHESS_DRAW_AGREED; }
  void Resign(int side) { gameState = side == CHSWHITE ? CHESS_WHITE_RESIGNED : CHESS_BLACK_RESIGNED; }
  int WhiteCheckSquare() const;
  int BlackCheckSquare() const;
  bool BothKingsInCheck() const;
  bool LastMoveCapturedType(int type) const { return lastMove.cap != EMPTY && PieceType(lastMove.cap) == type; }
  bool LastMoveCaptured() const { return lastMove.cap != EMPTY; }
  bool LastMoveWinsOnLine() const;
  bool LastMoveSkewersKingQueen() const;
  bool KnightFork() const;
  bool LastMoveRepeatsPiece() const;
  bool QueenSortie();
  bool FlankOpeningMove() const;
  bool OnlyPawnsMoved(int side) const;
  bool LastMoveGaveCheck() const { return (lastMove.flags & MOVE_CHECK) != 0; }
  bool LastMoveMated() const { return (lastMove.flags & MOVE_MATE) != 0; }
  bool LastMoveTripledPawns() const;

  // Keeps the record able to take `entries` moves plus a search path, so a search
  // never allocates.
  void EnsureRecordRoom(int entries);

  bool queenSortie[2] = {};
  bool pawnsOnly[2] = {true, true};
  int32_t startSide = CHSWHITE;
  ChessMove lastMove;
  ChessMove whiteMove;
  ChessMove blackMove;
  int32_t moveCounter = 0;
  int32_t repetitionCount = 0;
  int32_t whoseTurn = CHSWHITE;
  // A move was played and the game flow has not toggled whoseTurn yet (SideToMove).
  bool moveAwaitsToggle = false;
  bool inOpening = true, inMiddleGame = false, inEndGame = false;
  int32_t gameState = CHESS_IN_PROGRESS;
  ChessBookPair *books = nullptr;
  ChessUndo undo;
  int32_t captured[2][6] = {}; // per side, per piece type 1 to 5: that side's pieces lost
  int32_t level = 2;
  int32_t middleDepth = 4, endDepth = 4;

  // The game record grows with the game.
  std::vector<int32_t> moveHistory;  // from * 256 + to
  std::vector<int8_t> checkHistory;  // the side to move after the move was in check
  std::vector<int32_t> fiftyHistory; // fiftyBase before the move, for taking it back
  std::vector<ChessUndo> undoList;
  int32_t moveNumber = 0;
  int32_t fiftyBase = 0;
  int32_t undoCount = 0;

  ChessSearch search;
  ChessWeights weights;

private:
  bool RecordMove(const ChessMove &move);
  bool BookStep(int side, ChessMove &out);
  bool PickFirstMove(ChessMove &out);
  int CapturedOf(int side, int type) const { return type >= CHESS_PAWN && type <= CHESS_QUEEN ? captured[side][type] : 0; }
  void SetCapturedOf(int side, int type, int count) {
    if (type >= CHESS_PAWN && type <= CHESS_QUEEN)
      captured[side][type] = count;
  }
  void ResetGameCounters();
  void SetDepthAtExpert(int depth);
};

// The one engine core, set by the facade.
extern ChessCore *chessCore;
