// A cell of a Ravuro Zuziv board: its place and drawing priority, the piece in it and the six
// flags that tell which neighbours hold a piece of the same kind.
#pragma once
#include "Demo/ravuro/rules/PRBall.h"

#include <memory>

class PRBoard;

class PRGrid {
public:
  PRGrid() = default;
  void Init(int column, PRBoard *board);
  void SetPosition(int x, int y);
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }

  // A piece into an empty cell; an occupied cell keeps its piece and refuses the new one
  // (reported), so the new piece comes back to the caller. Null when taken.
  std::unique_ptr<PRPiece> SetPiece(std::unique_ptr<PRPiece> piece);
  std::unique_ptr<PRPiece> RemovePiece(); // hands the piece back; links cleared
  // Moves the piece straight into another cell (a push): counts follow, links untouched.
  void MovePieceTo(PRGrid &to);

  bool Contains(int x, int y) const; // edges included, only while shown
  bool GrazesRightEdge(int px) const;
  bool GrazesLeftEdge(int px) const;
  bool HasPiece() const { return piece_ != nullptr; }
  bool IsEmpty() const { return piece_ == nullptr; }
  PRPiece *GetPiece() const { return piece_.get(); }
  int Kind() const { return piece_ ? piece_->kind : -1; }
  int Left() const { return left_; }
  int Top() const { return top_; }

  int priority = 0;
  int shifted = 0;
  int column = 0;
  int rowIndex = -1;
  bool links[6] = {};

private:
  std::unique_ptr<PRPiece> piece_;
  PRBoard *board_ = nullptr;
  int left_ = 0, top_ = 0;
  bool shown_ = false;
};
