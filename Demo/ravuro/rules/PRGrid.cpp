/*
 * Keeps a cell's piece in step with the board's total, its row's count and the links between
 * neighbours of the same kind. SetPiece and RemovePiece update both ends of each link. Ownership
 * passes in and out through unique_ptr, so a refused piece goes back to the caller.
 */
#include "Demo/ravuro/rules/PRGrid.h"
#include "Demo/ravuro/rules/PRBoard.h"

using namespace ravuro;

void PRGrid::Init(int col, PRBoard *board) {
  column = col;
  board_ = board;
}

void PRGrid::SetPosition(int x, int y) {
  left_ = x, top_ = y;
  if (piece_)
    piece_->x = x, piece_->y = y;
}

bool PRGrid::Contains(int x, int y) const {
  // Covers 32 by 32 pixels: with left_ at 100, x from 100 to 131 is inside.
  return shown_ && left_ <= x && x <= left_ + 31 && top_ <= y && y <= top_ + 31;
}

// The hit area stands 15 right of the cell; callers pass a piece's x + 15.
bool PRGrid::GrazesRightEdge(int px) const {
  const int r = left_ + 15 + 31;
  // Seven pixels wide: with left_ at 100, px from 140 to 146 counts.
  return r - 7 < px && px <= r;
}

bool PRGrid::GrazesLeftEdge(int px) const {
  const int l = left_ + 15;
  return l <= px && px < l + 7;
}

std::unique_ptr<PRPiece> PRGrid::SetPiece(std::unique_ptr<PRPiece> piece) {
  if (!piece)
    return nullptr;
  if (piece_) {
    board_->GetHost()->Assert("0", __FILE__, __LINE__);
    return piece;
  }
  piece_ = std::move(piece);
  piece_->priority = priority;
  piece_->x = left_, piece_->y = top_;
  piece_->ToBoardView(board_->pieceStyle);
  board_->pieceTotal++;
  PRRow *row = board_->prRows[rowIndex].get();
  if (++row->pieceCount > kColumns)
    board_->GetHost()->Assert("board->prRows[rowIndex]->pieceCount <= 8", __FILE__, __LINE__);
  // Comes after the counts have changed, as in RemovePiece.
  board_->UpdateLowestRow();
  for (int d = 0; d < 6; d++) {
    PRGrid *n = board_->GetNeighbour(this, d);
    if (n && n->piece_ && n->piece_->kind == piece_->kind) {
      links[d] = true;
      n->links[kOpposite[d]] = true;
    }
  }
  return nullptr;
}

std::unique_ptr<PRPiece> PRGrid::RemovePiece() {
  if (piece_) {
    board_->pieceTotal--;
    board_->prRows[rowIndex]->pieceCount--;
  }
  std::unique_ptr<PRPiece> piece = std::move(piece_);
  if (piece)
    board_->UpdateLowestRow();
  // Runs for an empty cell too, clearing links that MovePieceTo left behind.
  for (int d = 0; d < 6; d++)
    if (links[d]) {
      links[d] = false;
      if (PRGrid *n = board_->GetNeighbour(this, d))
        n->links[kOpposite[d]] = false;
    }
  return piece;
}

void PRGrid::MovePieceTo(PRGrid &to) {
  if (!piece_)
    return;
  // Taken out and uncounted first, because SetPiece counts it again; a refusal restores the piece
  // and both counts.
  std::unique_ptr<PRPiece> p = std::move(piece_);
  board_->pieceTotal--;
  board_->prRows[rowIndex]->pieceCount--;
  if (std::unique_ptr<PRPiece> refused = to.SetPiece(std::move(p)))
    piece_ = std::move(refused), board_->pieceTotal++, board_->prRows[rowIndex]->pieceCount++;
}
