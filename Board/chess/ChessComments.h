// The rows of the opponent's comment tables: a move category turned into a situation
// request for the commenting character.
#pragma once

struct ChessCommentRow {
  int category;
  int first, second;
  double chance, importance;
  bool forced;
};

struct SituationReport;
class vokScript;

// Where the game's comment requests go; null (the default) hands them to the speaking
// seat's character. Tests record them here.
using ChessCommentSink = void (*)(const SituationReport &report, vokScript *client);
void SetChessCommentSink(ChessCommentSink sink);

// The row of a category after a person's move (engine = false) or the engine's; null
// when the category makes no comment.
const ChessCommentRow *FindChessCommentRow(bool engineMove, int category);
