/*
 * Picks the line the computer's character says after a game event, as a situation or an
 * alternative number with a mix and an importance. It first settles who speaks and whether the
 * current seat is the computer's, which decides between the two wordings of a pair, and then
 * switches on the event. The result may already be partly filled when the function returns false,
 * so callers must go by the return value.
 */
#include "reversi/rules/ReversiComments.h"

namespace {
const int kGoodResultForMe = 1063, kGoodResultForOpponent = 1064, kGoodPlayByMe = 1060,
          kGoodPlayByOpponent = 1061, kIStartGame = 1086, kITookCorner = 3102, kYouTookCorner = 3105,
          kIFlipMany = 3100, kYouFlipMany = 3103, kYouLoseEdge = 3104, kILoseEdge = 3101, kYouMustPass = 1160,
          kIMustPass = 1083, kTiedGame = 1126, kYouTookTheGame = 1167, kITookTheGame = 1091;

bool IsCorner(int x, int y) { return (x == 0 || x == 7) && (y == 0 || y == 7); }
bool IsEdge(int x, int y) { return x == 0 || x == 7 || y == 0 || y == 7; }
} // namespace

bool ChooseReversiComment(const ReversiCommentFacts &f, ReversiComment &c) {
  if (f.seatHuman[0] && f.seatHuman[1])
    return false;
  const int speaker = f.seatHuman[0] ? 1 : 0;
  // A seat number other than 1 is read as seat 0, so the index stays inside the array.
  const bool computer = !f.seatHuman[f.currentSeat == 1 ? 1 : 0];
  const int generic = f.generic == 0 ? (computer ? kGoodResultForMe : kGoodResultForOpponent)
                                     : (computer ? kGoodPlayByMe : kGoodPlayByOpponent);
  c = {speaker, -1, -1, 1.0, 0.5};
  switch (f.event) {
  case kCommentTurnStarts:
    if (f.movesPlaced != 0 || !computer)
      return false;
    c.alternative = kIStartGame;
    return true;
  case kCommentFlipsEnded:
    if (f.gameEnds)
      return false;
    // The generic line accompanies whichever situation is found below; it is not said alone, since
    // finding none returns false.
    c.alternative = generic;
    c.mix = 0.5;
    c.importance = 0.75;
    // The first match wins: a corner is also an edge square, so a corner move with nine flips
    // gives the corner line.
    if (IsCorner(f.lastX, f.lastY))
      c.situation = computer ? kITookCorner : kYouTookCorner;
    else if (f.flips >= 7)
      c.situation = computer ? kIFlipMany : kYouFlipMany;
    else if (IsEdge(f.lastX, f.lastY) && f.edgeEmptied)
      c.situation = computer ? kYouLoseEdge : kILoseEdge, c.importance = 0.5;
    else if (IsEdge(f.lastX, f.lastY) && !f.canBeFlipped)
      c.situation = computer ? kGoodPlayByMe : kGoodPlayByOpponent, c.importance = 0.5;
    else
      return false;
    return true;
  case kCommentPass:
    c = {speaker, computer ? kYouMustPass : kIMustPass, -1, 0.0, 1.0};
    return true;
  case kCommentNoMoves: {
    const int human = f.seatHuman[0] ? 0 : 1;
    const int mine = f.discs[speaker], theirs = f.discs[human];
    c = {speaker, -1, mine == theirs ? kTiedGame : mine < theirs ? kYouTookTheGame : kITookTheGame, 1.0, 1.0};
    return true;
  }
  case kCommentResigned:
    c = {speaker, -1, kITookTheGame, 1.0, 1.0};
    return true;
  default:
    return false;
  }
}
