/*
 * Passes the game's calls on to the one core it creates and owns, and publishes that core through
 * the global chessCore. Single squares are read straight from the shared position chessPos, while
 * moves, turns and results go through the core. Init must run before play, since it prepares the
 * core and registers the weights before it starts the first game.
 */
#include "chess/ChessEngine.h"

#include "chess/ChessCore.h"
#include "chess/ChessHost.h"
#include "chess/ChessPosition.h"

#include <cstring>

ChessEngine::ChessEngine() : core_(new ChessCore) { chessCore = core_; }

ChessEngine::~ChessEngine() { delete core_; }

void ChessEngine::Init() {
  ChessHost::Debug("Initializing engine...\n");
  core_->Init();
  ChessHost::Debug("Setting up weights...\n");
  core_->weights.RegisterWeights();
  NewGame();
}

void ChessEngine::NewGame() {
  chessCore = core_;
  core_->NewGame();
  SetBoard(initialBoard);
}

int ChessEngine::GetSquare(int square) const { return square >= 0 && square < 64 ? chessPos.gameBoard[square] : EMPTY; }

bool ChessEngine::SetBoard(const int32_t squares[64]) {
  core_->SetBoard(squares);
  return true;
}

int ChessEngine::GetSideToMove() const { return core_->GetWhoseTurn(); }
void ChessEngine::SetSideToMove(int side) { core_->SetWhoseTurn(side); }

const ChessMove *ChessEngine::MakeMove(int side, int from, int to, int) {
  if (from == to)
    return nullptr;
  int32_t before[64];
  // Copied before the core plays, but handed to the target only once the move is accepted, so a
  // refused move leaves the target's earlier position as it was.
  std::memcpy(before, chessPos.gameBoard, sizeof before);
  const bool white = side == CHSWHITE;
  if (!(white ? core_->PlayWhiteMove(from, to) : core_->PlayBlackMove(from, to)))
    return nullptr;
  if (previousTarget_)
    std::memcpy(previousTarget_, before, sizeof before);
  return white ? &core_->whiteMove : &core_->blackMove;
}

const ChessMove *ChessEngine::KeepEngineMove(const ChessMove *move) {
  if (!move)
    return nullptr;
  // The caller gets a pointer to this copy; it stays valid while this object lives, but the next
  // engine move overwrites it.
  engineMove_ = *move;
  return &engineMove_;
}

const ChessMove *ChessEngine::GetWhiteMove() { return KeepEngineMove(core_->GetWhiteEngineMove()); }
const ChessMove *ChessEngine::GetBlackMove() { return KeepEngineMove(core_->GetBlackEngineMove()); }

int ChessEngine::PromotePawn(int square, int32_t piece) {
  core_->PromoteOnSquare(square, piece);
  return 0;
}

int ChessEngine::GetGameState() { return core_->GetGameState(); }
