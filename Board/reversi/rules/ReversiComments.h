// What the computer's character says after a Reversi event: the situations of the shell's
// table, chosen from what the game tells about the event.
#pragma once
#include <cstdint>

enum ReversiCommentEvent { kCommentTurnStarts = 1, kCommentFlipsEnded = 2, kCommentPass = 3, kCommentNoMoves = 4,
                           kCommentResigned = 5 };

struct ReversiCommentFacts {
  int event = 0;
  bool seatHuman[2] = {true, false};
  int currentSeat = 0;
  int movesPlaced = 0;
  // Event 2: the last square, the discs it flipped, whether the game ends here and, for an
  // edge square, what the rules say of it.
  int lastX = 0, lastY = 0, flips = 0;
  bool gameEnds = false, edgeEmptied = false, canBeFlipped = false;
  int discs[2] = {0, 0}; // event 4: each seat's discs
  int generic = 0;       // RandomNumber (2)
};

struct ReversiComment {
  int32_t seat;
  int32_t situation;   // -1 none
  int32_t alternative; // -1 none
  double mix;
  double importance;
};

// False when nothing is to be said.
bool ChooseReversiComment(const ReversiCommentFacts &facts, ReversiComment &comment);
