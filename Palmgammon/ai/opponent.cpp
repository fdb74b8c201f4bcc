/*
 * Advances the computer's turn by one step per call: ComputerMoveStep either plays one queued move
 * or makes one new decision. A decision is a random legal move with a chance set by the skill, or
 * else the strategy for the current phase. Strategies return whether they acted, by playing at
 * once or by queueing, and PlayFallback runs when they did not. The queue is emptied before
 * anything new is decided, so a planned pair is not broken up.
 */
#include "Palmgammon/ai/opponent.h"

#include "Palmgammon/ai/opponent_context.h"

namespace gammon {
namespace {

bool PlayRandomMove(OpponentContext &c) {
  int count = c.moves().count;
  if (count == 0) return false;
  // Scales the 15-bit draw to an index below count: with 4 moves, a draw of 16384 gives 65536 >>
  // 15 = 2.
  c.PlayMoveNow(c.moves().moves[(count * c.Random15()) >> 15]);
  return true;
}

bool PlaysAtRandom(OpponentContext &c) {
  int percent = (c.Random15() * 100) >> 15;
  switch (c.skill()) {
  // percent runs from 0 to 99 and the comparison includes 20, so 21 of the 100 values play at
  // random; for the intermediate skill it is 11.
  case kBeginner: return percent <= 20;
  case kIntermediate: return percent <= 10;
  case kExpert: return false;
  default: return true;
  }
}

bool PlayContactPhase(OpponentContext &c) {
  int theirs = c.OpponentPhase();
  if (theirs == kPhaseBearOff && PlayAgainstBearOff(c)) return true;
  if (theirs == kPhaseClosedOut && PlayAgainstClosedOut(c)) return true;
  return PlayContact(c);
}

bool PlayByPhase(OpponentContext &c) {
  switch (c.game().phase()) {
  case kPhaseOpening: return PlayOpeningBook(c);
  case kPhaseContact: return PlayContactPhase(c);
  case kPhaseRace: return PlayRace(c) || PlayContactPhase(c);
  case kPhaseBearOff: return PlayBearOff(c);
  case kPhaseOnBar: return PlayFromBar(c);
  default: return false;
  }
}

} // namespace

void ComputerMoveStep(GammonGame &game) {
  Board &b = game.board();
  if (b.queueCount > 0) {
    // QueueMove inserts at index 0, which leaves the oldest move at the highest used index.
    Move oldest = UnpackMove(b.queue[--b.queueCount]);
    game.MakeMove(oldest.from, oldest.to);
    return;
  }
  if (game.moves().count == 0) return;
  OpponentContext c(game);
  if (PlaysAtRandom(c)) {
    PlayRandomMove(c);
    return;
  }
  if (!PlayByPhase(c)) PlayFallback(c);
}

} // namespace gammon
