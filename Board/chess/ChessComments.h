// The rows of the opponent's comment tables: a move category turned into a situation
// request for the commenting character.
#pragma once

struct ChessCommentRow {
  int category;
  int first, second;
  double chance, importance;
  bool forced;
};

// The row of a category after a person's move (engine = false) or the engine's; null
// when the category makes no comment.
const ChessCommentRow *FindChessCommentRow(bool engineMove, int category);
