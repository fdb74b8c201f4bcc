/*
 * Runs one game on the global chessPos board, which it shares with the position and move-generator
 * code. PlayMove checks a move against the generator, makes it and sets its check or mate flags;
 * RecordMove then stores it in lists indexed by move number, and TakeBack pops them in reverse.
 * GetEngineMove answers from the opening book while inOpening holds and otherwise from the search.
 * The opening, middle-game and end-game flags advance as moves are recorded and also steer the
 * search depth at level 2. NewGame or a set-up must come before the first move.
 */
#include "chess/ChessCore.h"

#include "chess/ChessBook.h"
#include "chess/ChessHost.h"
#include "chess/ChessMoveGen.h"
#include "chess/ChessPosition.h"

#include <cstdio>
#include <cstring>

ChessCore *chessCore = nullptr;

namespace {
constexpr int32_t kEndGameMaterial = 2758;
constexpr int kInitialRecord = 256;

struct LevelSetting {
  const char *trace;
  int depth;
};
const LevelSetting kLevels[3] = {{"Engine at BEGINNER\n", 2}, {"Engine at INTERMEDIATE\n", 3}, {"Engine at EXPERT\n", 4}};

// Level-0 first move: the piece factor on the destination's centre weight.
constexpr int kFirstMoveFactor[7] = {0, 1, 4, 3, 2, 1, -1};

struct FirstMoveBonus {
  int32_t type;
  int from, to;
  int points;
};
const FirstMoveBonus kFirstMoveBonuses[] = {
    {CHESS_PAWN, 52, 36, 30}, // e2-e4
    {CHESS_PAWN, 44, 36, 2},  // e3-e4
    {CHESS_PAWN, 51, 35, 20}, // d2-d4
    {CHESS_PAWN, 43, 35, 2},  // d3-d4
    {CHESS_KNIGHT, B1, 40, -15}, // b1-a3
    {CHESS_KNIGHT, G1, 47, -15}, // g1-h3
    {CHESS_KING, E1, G1, 30},
    {CHESS_KING, E1, C1, 10},
};

bool IsCentreSquare(int sq) { return centreWeight[sq] >= 5; }

void TraceMaterial() {
  char line[64];
  std::snprintf(line, sizeof line, "%s %d\n", "white material = ", chessPos.side[CHSWHITE].material);
  ChessHost::Debug(line);
  std::snprintf(line, sizeof line, "%s %d\n", "black material = ", chessPos.side[CHSBLACK].material);
  ChessHost::Debug(line);
}

// For queens, rooks, knights and bishops the limit is the starting number plus eight promotions: 9
// queens is 1 + 8, 10 rooks is 2 + 8. Types are checked one by one, not against a shared total of
// promotions.
void CheckSetUpCounts(int side) {
  static const char *const kTexts[2][6] = {
      {"whitePieceTypeCt[CHESS_PAWN] <= 8", "whitePieceTypeCt[CHESS_QUEEN] <= 9", "whitePieceTypeCt[CHESS_ROOK] <= 10",
       "whitePieceTypeCt[CHESS_KNIGHT] <= 10", "whitePieceTypeCt[CHESS_BISHOP] <= 10", "whitePieceTypeCt[CHESS_KING] == 1"},
      {"blackPieceTypeCt[CHESS_PAWN] <= 8", "blackPieceTypeCt[CHESS_QUEEN] <= 9", "blackPieceTypeCt[CHESS_ROOK] <= 10",
       "blackPieceTypeCt[CHESS_KNIGHT] <= 10", "blackPieceTypeCt[CHESS_BISHOP] <= 10", "blackPieceTypeCt[CHESS_KING] == 1"}};
  const int32_t *ct = chessPos.side[side].pieceTypeCt;
  const bool ok[6] = {ct[CHESS_PAWN] <= 8, ct[CHESS_QUEEN] <= 9, ct[CHESS_ROOK] <= 10,
                      ct[CHESS_KNIGHT] <= 10, ct[CHESS_BISHOP] <= 10, ct[CHESS_KING] == 1};
  for (int i = 0; i < 6; ++i)
    if (!ok[i])
      ChessHost::Assert(kTexts[side][i], kChessCoreSource, __LINE__);
}

int PiecesBesidesKing(int side) {
  const int32_t *ct = chessPos.side[side].pieceTypeCt;
  return ct[CHESS_PAWN] + ct[CHESS_KNIGHT] + ct[CHESS_BISHOP] + ct[CHESS_ROOK] + ct[CHESS_QUEEN];
}

int CapturedSum(const int32_t (&counts)[6]) {
  return counts[CHESS_PAWN] + counts[CHESS_KNIGHT] + counts[CHESS_BISHOP] + counts[CHESS_ROOK] + counts[CHESS_QUEEN];
}
} // namespace

ChessBookPair::~ChessBookPair() {
  delete whiteBook;
  delete blackBook;
}

void ChessBookPair::Create() {
  if (!whiteBook)
    whiteBook = new ChessBook;
  if (!blackBook)
    blackBook = new ChessBook;
  whiteBook->SetSide(1);
  blackBook->SetSide(0);
}

void ChessBookPair::Reset() {
  if (whiteBook)
    whiteBook->Reset();
  if (blackBook)
    blackBook->Reset();
}

ChessCore::ChessCore() { EnsureRecordRoom(kInitialRecord); }

ChessCore::~ChessCore() {
  delete books;
  if (chessCore == this)
    chessCore = nullptr;
}

// The four lists grow together because undoCount runs in step with moveNumber. The size at least
// doubles when it grows, which keeps regrowth rare, and MAXPLY + 1 entries stay free beyond the
// requested ones.
void ChessCore::EnsureRecordRoom(int entries) {
  const size_t needed = static_cast<size_t>(entries) + MAXPLY + 1;
  if (moveHistory.size() >= needed)
    return;
  const size_t size = needed > 2 * moveHistory.size() ? needed : 2 * moveHistory.size();
  moveHistory.resize(size);
  checkHistory.resize(size);
  fiftyHistory.resize(size);
  undoList.resize(size);
}

// The books must exist before NewGame, which resets them through ResetGameCounters, and SetLevel
// stores the level that NewGame applies again.
void ChessCore::Init() {
  middleDepth = endDepth = 4;
  if (!books)
    books = new ChessBookPair;
  books->Create();
  SetLevel(2);
  NewGame();
}

void ChessCore::ResetGameCounters() {
  pawnsOnly[CHSWHITE] = pawnsOnly[CHSBLACK] = true;
  queenSortie[CHSWHITE] = queenSortie[CHSBLACK] = false;
  moveCounter = repetitionCount = 0;
  moveAwaitsToggle = false;
  moveNumber = undoCount = fiftyBase = 0;
  inOpening = true;
  inMiddleGame = inEndGame = false;
  gameState = CHESS_IN_PROGRESS;
  lastMove = whiteMove = blackMove = ChessMove{};
  // Books are rewound together with moveNumber, because BookStep asks for the opening move when
  // moveNumber is 0.
  if (books)
    books->Reset();
}

void ChessCore::NewGame() {
  ChessPosition::SetInitialBoard();
  ChessPosition::RebuildPieceLists();
  SetStartSide(CHSWHITE);
  std::memset(captured, 0, sizeof captured);
  chessPos.side[CHSWHITE].castle = chessPos.side[CHSBLACK].castle = 0;
  chessPos.epSquare = -1;
  SetLevel(level);
  ResetGameCounters();
}

// Derives from the board alone what a played game would have accumulated: captured pieces,
// castling flags and phase. The caller must have placed the pieces first; the undo history starts
// empty.
void ChessCore::SetUpPosition() {
  ChessPosition::RebuildPieceLists();
  for (int side = 0; side < 2; ++side) {
    CheckSetUpCounts(side);
    const ChessSideState &s = chessPos.side[side];
    const int32_t *ct = s.pieceTypeCt;
    int32_t *lost = captured[side];
    std::memset(lost, 0, sizeof captured[side]);
    // With fifteen pieces beside the king nothing is missing and the counts stay 0. Otherwise
    // losses are the starting number less those present: six pawns and no queen give 2 pawns and 1
    // queen.
    if (PiecesBesidesKing(side) < 15) {
      lost[CHESS_PAWN] = 8 - ct[CHESS_PAWN];
      const int start[4][2] = {{CHESS_KNIGHT, 2}, {CHESS_BISHOP, 2}, {CHESS_ROOK, 2}, {CHESS_QUEEN, 1}};
      for (const auto &[type, count] : start) {
        lost[type] = count - ct[type];
        if (lost[type] < 0)
          lost[CHESS_PAWN] += lost[type]; // an extra piece stands for a promoted pawn
      }
    }
    const ChessHomeSquares &home = homeSquares[side];
    const int32_t sign = side == CHSWHITE ? 1 : -1;
    // A king or rook away from its home square counts as moved, which rules out castling with it.
    int32_t word = 0;
    if (chessPos.gameBoard[home.queenRook] != sign * CHESS_ROOK)
      word |= QUEEN_ROOK_MOVED;
    if (chessPos.gameBoard[home.kingRook] != sign * CHESS_ROOK)
      word |= KING_ROOK_MOVED;
    if (chessPos.gameBoard[home.king] != sign * CHESS_KING)
      word |= KING_MOVED;
    chessPos.side[side].castle = word;
  }
  chessPos.epSquare = -1;
  ResetGameCounters();
  // Few pieces skip the opening, and thus the book. The counter of 9 passes RecordMove's limit of
  // 8, so it agrees with the middle game.
  if (chessPos.side[CHSWHITE].pieceTotal < 10 || chessPos.side[CHSBLACK].pieceTotal < 10) {
    moveCounter = 9;
    inOpening = false;
    inMiddleGame = true;
  }
  SetLevel(level);
}

void ChessCore::SetUpPositionForSide(int side) {
  SetStartSide(side);
  SetUpPosition();
}

// Unlike SetUpPosition, this keeps captures, castling flags and history, and a game already in the
// end game stays there.
void ChessCore::Refresh() {
  ChessPosition::RebuildPieceLists();
  if ((chessPos.side[CHSWHITE].pieceTotal < 10 || chessPos.side[CHSBLACK].pieceTotal < 10) && !inEndGame) {
    moveCounter = 9;
    inOpening = false;
    inMiddleGame = true;
  }
}

void ChessCore::SetBoard(const int32_t squares[64]) { ChessPosition::SetBoard(squares); }

bool ChessCore::HasCastledKingSide(int side) const { return (chessPos.side[side & 1].castle & CASTLED_KING_SIDE) != 0; }
bool ChessCore::HasCastledQueenSide(int side) const { return (chessPos.side[side & 1].castle & CASTLED_QUEEN_SIDE) != 0; }
void ChessCore::SetCastled(int side, int wing, bool castled) { ChessPosition::SetCastled(side, wing, castled); }
void ChessCore::SetEpSquare(int square) { ChessPosition::SetEpSquare(square); }
int ChessCore::GetEpSquare() const { return chessPos.epSquare; }

void ChessCore::SetSearchDepth(int depth) { search.maxDepth = depth < 0 ? 1 : depth > 6 ? 6 : depth; }

void ChessCore::SetDepthAtExpert(int depth) {
  if (level == 2)
    SetSearchDepth(depth);
}

void ChessCore::SetLevel(int newLevel) {
  level = newLevel;
  const LevelSetting &setting = kLevels[newLevel == 0 ? 0 : newLevel == 1 ? 1 : 2];
  ChessHost::Debug(setting.trace);
  SetSearchDepth(setting.depth);
}

void ChessCore::PromoteOnSquare(int square, int32_t piece) {
  ChessPosition::PromoteOnSquare(square, piece);
  if (square < 0 || square > 63)
    return;
  const int mover = SideOf(chessPos.gameBoard[square]);
  if (ChessMoveGen::IsInCheck(1 - mover))
    lastMove.flags |= MOVE_CHECK;
  else
    lastMove.flags = 0;
}

// Plays a move for the side if the generator knows it, then records it; false means it was refused
// and nothing was recorded. The turn is not switched here: moveAwaitsToggle marks that as still to
// do.
bool ChessCore::PlayMove(int side, int from, int to) {
  if (from < 0 || from > 63 || to < 0 || to > 63)
    return false;
  const ChessMove *found = ChessMoveGen::FindMove(side, from, to);
  if (!found)
    return false;
  ChessMove move = *found;
  // Read before MakeMove, while the piece still stands on its starting square.
  move.piece = chessPos.gameBoard[from];
  const int other = 1 - side;
  if (move.cap != EMPTY) {
    const int32_t type = PieceType(move.cap);
    if (side == CHSWHITE) {
      CHESS_ASSERT(move.cap < 0, kChessCoreSource);
    } else {
      CHESS_ASSERT(move.cap > 0, kChessCoreSource);
    }
    if (type < CHESS_PAWN || type > CHESS_QUEEN)
      ChessHost::Assert(side == CHSWHITE ? "(move->cap==BPAWN) || (move->cap==BKNIGHT) || (move->cap==BQUEEN) || (move->cap==BBISHOP) || (move->cap==BROOK)"
                                         : "(move->cap==WPAWN) || (move->cap==WKNIGHT) || (move->cap==WQUEEN) || (move->cap==WBISHOP) || (move->cap==WROOK)",
                        kChessCoreSource, __LINE__);
  }
  if (!ChessPosition::MakeMove(side, move, undo))
    return false;
  if (move.cap != EMPTY && PieceType(move.cap) <= CHESS_QUEEN)
    ++captured[other][PieceType(move.cap)];
  // Check with a reply available gives MOVE_CHECK, check without a reply gives MOVE_MATE, and no
  // reply without check is stalemate.
  const bool otherCanMove = ChessMoveGen::HasLegalMoveAt(other, other);
  if (ChessMoveGen::IsInCheck(other))
    move.flags |= otherCanMove ? MOVE_CHECK : MOVE_MATE;
  else if (!otherCanMove)
    gameState = CHESS_STALEMATE;
  if (move.piece != (side == CHSWHITE ? WPAWN : BPAWN))
    pawnsOnly[side] = false;
  // BookStep later reads these as the opponent's last move. The counter goes up after Black's
  // move, so it counts full moves.
  if (side == CHSWHITE) {
    whiteMove = move;
  } else {
    blackMove = move;
    ++moveCounter;
  }
  moveAwaitsToggle = true;
  return RecordMove(move);
}

bool ChessCore::RecordMove(const ChessMove &move) {
  CHESS_ASSERT(chessPos.side[CHSWHITE].material >= 0, kChessCoreSource);
  CHESS_ASSERT(chessPos.side[CHSBLACK].material >= 0, kChessCoreSource);
  EnsureRecordRoom(moveNumber + 1);
  checkHistory[moveNumber] = move.piece > 0 ? ChessMoveGen::IsBlackInCheck() : ChessMoveGen::IsWhiteInCheck();
  // Both squares fit in one number: e2-e4, 52 to 36, is 52 * 256 + 36 = 13348.
  moveHistory[moveNumber] = move.from * 256 + move.to;
  fiftyHistory[moveNumber] = fiftyBase;
  ++moveNumber;
  // A capture or pawn move restarts the count: played as move index 10, it sets the base to 11,
  // and moveNumber - fiftyBase is 0.
  if (move.cap != EMPTY || PieceType(move.piece) == CHESS_PAWN)
    fiftyBase = moveNumber;
  undoList[undoCount++] = undo;
  lastMove = move;

  // At most one phase change happens per move. From the opening, the middle game starts once the
  // counter reaches 9; it ends when either side's material drops below kEndGameMaterial. The depth
  // calls act at level 2.
  if (inMiddleGame) {
    SetDepthAtExpert(middleDepth);
    if (chessPos.side[CHSWHITE].material < kEndGameMaterial || chessPos.side[CHSBLACK].material < kEndGameMaterial) {
      inMiddleGame = false;
      inEndGame = true;
      SetDepthAtExpert(endDepth);
      ChessHost::Debug("Entering END game.\n");
    }
  } else if (inOpening) {
    SetDepthAtExpert(middleDepth);
    if (moveCounter > 8) {
      inOpening = false;
      inMiddleGame = true;
      ChessHost::Debug("Entering MIDDLE game.\n");
    }
  } else if (inEndGame) {
    SetDepthAtExpert(endDepth);
  }
  return true;
}

// Undoes the last recorded move on the board and in the counters, then gives the turn back. With
// an empty list it changes nothing.
void ChessCore::TakeBack() {
  if (undoCount == 0) {
    ChessHost::Debug("reached end of undo list.\n");
    TraceMaterial();
    return;
  }
  const ChessUndo &record = undoList[--undoCount];
  ChessPosition::UnmakeMove(record);
  int32_t(&lost)[6] = captured[1 - (record.side & 1)];
  // Where the captured code sits depends on the record's length: slot 2 for three entries, none
  // for four, otherwise slot 1.
  const int32_t capturedCode = record.count == 3 ? int32_t{record.type[2]} : record.count == 4 ? int32_t{EMPTY} : int32_t{record.type[1]};
  if (capturedCode != EMPTY && PieceType(capturedCode) <= CHESS_QUEEN)
    --lost[PieceType(capturedCode)];
  for (int side = 0; side < 2; ++side) {
    const int sum = CapturedSum(captured[side]);
    if (sum > 15)
      ChessHost::Assert(side == CHSWHITE ? "whiteCaptured[CHESS_PAWN] + whiteCaptured[CHESS_KNIGHT] + whiteCaptured[CHESS_BISHOP] + whiteCaptured[CHESS_ROOK] + whiteCaptured[CHESS_QUEEN] <= 15"
                                         : "blackCaptured[CHESS_PAWN] + blackCaptured[CHESS_KNIGHT] + blackCaptured[CHESS_BISHOP] + blackCaptured[CHESS_ROOK] + blackCaptured[CHESS_QUEEN] <= 15",
                        kChessCoreSource, __LINE__);
    if (sum < 0)
      ChessHost::Assert(side == CHSWHITE ? "whiteCaptured[CHESS_PAWN] + whiteCaptured[CHESS_KNIGHT] + whiteCaptured[CHESS_BISHOP] + whiteCaptured[CHESS_ROOK] + whiteCaptured[CHESS_QUEEN] >= 0"
                                         : "blackCaptured[CHESS_PAWN] + blackCaptured[CHESS_KNIGHT] + blackCaptured[CHESS_BISHOP] + blackCaptured[CHESS_ROOK] + blackCaptured[CHESS_QUEEN] >= 0",
                        kChessCoreSource, __LINE__);
  }
  CHESS_ASSERT(chessPos.side[CHSWHITE].material >= 0, kChessCoreSource);
  CHESS_ASSERT(chessPos.side[CHSBLACK].material >= 0, kChessCoreSource);
  // In a game begun by White, an odd remainder means Black's move was undone, the one that had
  // raised the counter.
  if (undoCount % 2 == 1)
    --moveCounter;
  --moveNumber;
  // moveNumber now indexes the undone move, whose entry was saved before RecordMove could change
  // the base.
  fiftyBase = fiftyHistory[moveNumber];

  const int32_t white = chessPos.side[CHSWHITE].material, black = chessPos.side[CHSBLACK].material;
  if (inMiddleGame && (white >= kEndGameMaterial || black >= kEndGameMaterial)) {
    inMiddleGame = false;
    inOpening = true;
  } else if (inOpening && moveCounter > 7) {
    inOpening = false;
    inMiddleGame = true;
  } else if (inEndGame && (chessPos.side[CHSWHITE].pieceTypeCt[CHESS_PAWN] >= 3 || chessPos.side[CHSBLACK].pieceTypeCt[CHESS_PAWN] >= 3)) {
    inEndGame = false;
    inMiddleGame = true;
  }
  ToggleTurn();
  TraceMaterial();
}

// Chooses a move without playing it: the book in the opening, else the search. Null means the game
// is over or the side has no legal move. A book move is returned inside whiteMove or blackMove, so
// the next move played by that side overwrites it.
ChessMove *ChessCore::GetEngineMove(int side) {
  if (whoseTurn != side)
    ChessHost::Assert(side == CHSWHITE ? "whoseTurn==CHSWHITE" : "whoseTurn==CHSBLACK", kChessCoreSource, __LINE__);
  if (IsGameOver() || !ChessMoveGen::HasLegalMoveAt(side, side))
    return nullptr;
  ChessMove &chosen = side == CHSWHITE ? whiteMove : blackMove;
  if (inOpening) {
    ChessMove bookMove;
    if (BookStep(side, bookMove)) {
      chosen = bookMove;
      return &chosen;
    }
  }
  return search.SearchMove(side);
}

// Rates White's first move at level 0; higher is better. A pawn going from h2 to h3 gets its
// weighted centre value, less 10 for the edge file, plus 2 for starting on files 6 to 8.
int ChessCore::FirstMoveScore(const ChessMove &move) const {
  const int32_t *board = chessPos.gameBoard;
  const int32_t type = PieceType(board[move.from]);
  int score = centreWeight[move.to] * kFirstMoveFactor[type];
  for (const FirstMoveBonus &bonus : kFirstMoveBonuses)
    if (bonus.type == type && bonus.from == move.from && bonus.to == move.to)
      score += bonus.points;
  const int toFile = chessGeo.fileOf[move.to];
  if (type == CHESS_PAWN && (toFile == 1 || toFile == 8))
    score -= 10;
  if ((move.to == 44 && board[52] == WPAWN) || (move.to == 43 && board[51] == WPAWN)) // e3 / d3 before the pawn
    score -= 50;
  if (chessGeo.fileOf[move.from] >= 6)
    score += 2;
  if (move.cap != EMPTY && IsCentreSquare(move.to))
    score += centreWeight[move.to] >= centreWeight[move.from] ? 5 : -5;
  return score;
}

bool ChessCore::PickFirstMove(ChessMove &out) {
  const int n = ChessMoveGen::GenerateWhiteMoves(0);
  int bestScore = 0, best = -1;
  for (int i = 0; i < n; ++i) {
    // The random part can outweigh the score, which varies the opening. Testing best < 0 lets the
    // first move in even with a negative score; ties keep the earlier move.
    const int score = ChessHost::Random(100) + FirstMoveScore(moveTable[0][i]);
    if (best < 0 || score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  if (best < 0)
    return false;
  out = moveTable[0][best];
  return true;
}

// At level 0 White has just the scored first move and Black has no book. Higher levels ask the
// side's book, giving NextMove the opponent's last move. False sends GetEngineMove on to the
// search.
bool ChessCore::BookStep(int side, ChessMove &out) {
  ChessMove proposal;
  bool have = false;
  if (side == CHSWHITE) {
    if (level == 0)
      have = moveNumber == 0 && PickFirstMove(proposal);
    else if (books && books->whiteBook)
      have = moveNumber == 0 ? books->whiteBook->FirstMove(proposal) : books->whiteBook->NextMove(blackMove, proposal);
  } else if (level != 0 && books && books->blackBook) {
    have = books->blackBook->NextMove(whiteMove, proposal);
  }
  if (!have)
    return false;
  const ChessMove *found = ChessMoveGen::FindMove(side, proposal.from, proposal.to);
  if (!found)
    return false;
  ChessMove move = *found;
  // The move is made and taken back as a trial, so one that MakeMove refuses is not offered and
  // the game's own undo record is left alone.
  ChessUndo trial;
  if (!ChessPosition::MakeMove(side, move, trial))
    return false;
  ChessPosition::UnmakeMove(trial);
  move.piece = chessPos.gameBoard[move.from];
  out = move;
  return true;
}
