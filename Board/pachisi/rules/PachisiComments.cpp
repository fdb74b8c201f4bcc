// What the computer characters say at six moments of a turn, and at the start of a game.
#include "pachisi/rules/PachisiTable.h"

using namespace pach;

namespace {
bool IsFace(int v) { return v >= 1 && v <= 6; }
} // namespace

// Only a computer character in an occupied seat speaks here. In the other cases the script is
// woken at once, because it would otherwise wait for a comment that never starts.
void PachisiTable::StartComment() {
  const int seat = currentPlayer_;
  if (host_.IsHuman(seat) || !host_.IsSeatOccupied(seat)) {
    host_.Wake(0);
    return;
  }
  host_.Comment(seat, nullptr, "GENERIC_I_START_GAME", 1.0, 0.5);
}

// Picks who speaks and what about, then ends in either one Comment or one Wake(0), so the room
// script is cued whichever case ran. For a person's move a randomly picked computer seat speaks; a
// computer speaks for itself. Event 1 also rebuilds the mover's legalMoves, so records held from
// before the call are stale.
void PachisiTable::ReportEvent(int event) {
  PachisiPlayer *mover = GetCurrentPlayer();
  const bool human = mover->IsHuman();
  int speaker = human ? host_.PickRandomComputerSeat() : mover->seat;
  const char *situation = nullptr, *general = nullptr;
  double weight = 0.2, importance = 0.5;
  auto pick = [&](const char *mine, const char *yours, const char *myGeneral, const char *yourGeneral, double w,
                  double imp) {
    situation = human ? yours : mine;
    general = human ? yourGeneral : myGeneral;
    weight = w;
    importance = imp;
  };
  const int d1 = dice_[0].value, d2 = dice_[1].value;
  switch (event) {
  case 1: {
    // Both dice must still show plain faces; a spent die (0) or a bonus of 10 or 20 says nothing
    // about the roll.
    if (!IsFace(d1) || !IsFace(d2))
      break;
    bool soClose = false;
    if (mover->CountFinished() == 3)
      for (const auto &piece : mover->pieces) {
        const int first = FirstHomeColumn(mover->colour);
        // Covers the column squares that a single die could bring home. For colour 0 the column is
        // 671 to 677, so a last piece on 674 needs 677 - 674 + 1 = 4, and a roll of 1 and 2 misses
        // it by either die or the sum.
        if (piece.square >= first + 1 && piece.square <= first + 6) {
          const int need = LastHomeColumn(mover->colour) - piece.square + 1;
          if (need != d1 && need != d2 && need != d1 + d2)
            soClose = true;
        }
      }
    const int legal = FindLegalMoves(mover);
    if (soClose) {
      pick("GENERIC_SO_CLOSE_FRUSTRATED", "GENERIC_BAD_RESULT_FOR_OPPONENT_HUMAN", "GENERIC_MY_BAD_ROLL",
           "GENERIC_YOUR_BAD_ROLL", 0.5, 0.5);
      break;
    }
    if (legal == 0) {
      // With every piece in the nest or home, only a five, on one die or as the sum, could have
      // given a move.
      if (mover->CountInNest() + mover->CountFinished() == 4)
        pick("PACHISI_MY_NO_FIVE", "PACHISI_YOUR_NO_FIVE", "GENERIC_MY_BAD_ROLL", "GENERIC_YOUR_BAD_ROLL", 0.5, 0.5);
      else
        pick("GENERIC_I_MUST_PASS", "GENERIC_YOU_MUST_PASS", "GENERIC_MY_BAD_ROLL", "GENERIC_YOUR_BAD_ROLL", 0.2, 0.5);
      break;
    }
    // Evaluating posts no move but sorts legalMoves and, for a computer, may strike out an avoided
    // best move. The top record is therefore copied before FindLegalMoves rebuilds the list
    // unrated.
    ChooseMove(mover, true);
    const PachisiMoveRecord best = mover->legalMoves[0];
    FindLegalMoves(mover); // the records as a person sees them
    // Nest places are -100 and below, while -1 marks an empty or struck record, so this means a
    // piece would leave the nest.
    if (best.from < 0 && best.from != -1) {
      if (!human && mover->CountInNest() < 4) {
        pick("GENERIC_MY_GOOD_ROLL", "GENERIC_MY_GOOD_ROLL", "GENERIC_MY_GOOD_ROLL", "GENERIC_MY_GOOD_ROLL", 0.2, 0.5);
        break;
      }
      if (mover->CountInNest() == 4) {
        pick("GENERIC_MY_GOOD_ROLL", "GENERIC_YOUR_GOOD_ROLL", "GENERIC_MY_GOOD_ROLL", "GENERIC_YOUR_GOOD_ROLL", 0.2, 0.5);
        break;
      }
    }
    if (d1 == d2 && rollCounter_ < 4) {
      // A rating of -1 on top means that a computer's avoided move was struck and no other was
      // left.
      if (best.rating == -1) {
        if (d1 != 5)
          pick("GENERIC_MY_DOUBLES_ROLL_UNUSABLE", "GENERIC_YOUR_DOUBLES_ROLL_UNUSABLE", "GENERIC_MY_BAD_ROLL",
               "GENERIC_YOUR_BAD_ROLL", 0.5, 0.5);
      } else {
        pick("GENERIC_MY_DOUBLES_ROLL", "GENERIC_YOUR_DOUBLES_ROLL", "GENERIC_MY_GOOD_ROLL", "GENERIC_YOUR_GOOD_ROLL",
             0.2, 0.5);
      }
    }
    break;
  }
  case 2: {
    PachisiPiece *moved = undo_.piece;
    // A computer's block is mentioned only once both dice are spent, a person's as soon as it
    // stands.
    if (moved && CountPiecesOn(moved->square, mover->seat) == 2 &&
        (human || (d1 == 0 && d2 == 0)))
      pick("GENERIC_I_MAKE_MULTI_PIECE_BLOCK", "GENERIC_YOU_MAKE_MULTI_PIECE_BLOCK", "GENERIC_GOOD_RESULT_FOR_ME",
           "GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN", 0.2, 0.5);
    break;
  }
  case 3:
    pick("PACHISI_MY_THREE_DOUBLES", "PACHISI_YOUR_THREE_DOUBLES", "GENERIC_MY_BAD_ROLL", "GENERIC_YOUR_BAD_ROLL", 0.2,
         0.75);
    break;
  case 4: {
    if (!captured_)
      break;
    const bool capturedHuman = captured_->owner->IsHuman();
    weight = 0.2, importance = 0.75;
    bool asComputerCaptures = !human;
    // When one computer captures another, a coin toss decides whether the winner or the victim
    // speaks.
    if (!human && !capturedHuman)
      asComputerCaptures = host_.Random(2) == 0;
    if (human && capturedHuman) {
      situation = general = "GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN";
    } else if (asComputerCaptures) {
      speaker = mover->seat;
      situation = host_.Random(2) ? "GENERIC_I_CAPTURE_YOUR_PIECE" : "GENERIC_GOOD_RESULT_FOR_ME";
      general = "GENERIC_GOOD_RESULT_FOR_ME";
    } else {
      speaker = captured_->owner->seat;
      situation = host_.Random(2) ? "GENERIC_YOU_CAPTURE_MY_PIECE" : "GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN";
      general = "GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN";
    }
    break;
  }
  case 5:
    pick("PACHISI_I_GET_HOME", "PACHISI_YOU_GET_HOME", "GENERIC_GOOD_RESULT_FOR_ME",
         "GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN", 0.5, 0.75);
    // The fourth piece home ends the player's game. A later finisher gets a general remark, while
    // the first gets none here, since event 6 comments on the win.
    if (mover->CountFinished() == 4) {
      if (CountFinishedPlayers() > 1)
        situation = human ? "GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN" : "GENERIC_GOOD_RESULT_FOR_ME";
      else
        situation = general = nullptr;
    }
    break;
  case 6:
    if (CountFinishedPlayers() == 1)
      pick("GENERIC_I_WON_GAME", "GENERIC_YOU_WON_GAME", "GENERIC_I_WON_GAME", "GENERIC_YOU_WON_GAME", 0.5, 1.0);
    break;
  default:
    break;
  }
  if ((!situation && !general) || speaker < 0) {
    host_.Wake(0);
    return;
  }
  host_.Comment(speaker, situation, general, weight, importance);
}
