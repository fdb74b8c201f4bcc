// Backgammon played on to where a person is about to roll in a later turn: the computer
// wins the opening throw, and the person, when a turn of stones comes first, plays the
// first legal moves. Gamehall's and Gamesampler's key tests stand there for Resign.
#pragma once
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/rules/BackMoves.h"
#include "voklib/vokscript.h"

#include <functional>

inline void PlayUntilThePersonRolls(const std::function<void()> &nextFrame) {
  for (int frame = 0; frame < 20000 && roomBack && roomBack->theGame; ++frame) {
    BackgammonGame &game = *roomBack->theGame;
    const bool waiting = roomBack->GetScript() && roomBack->GetScript()->GetState() == 3 && !game.IsThrowing();
    if (waiting && game.match.OpeningPending() && game.CanRoll()) {
      game.PostAction(backgammon::kActionRoll, 5, 2); // the computer's die is the higher one
    } else if (waiting && game.AwaitingHumanMove()) {
      if (const auto move = backgammon::PlayFirstLegal(game.match.Position(), game.match.Marks()))
        game.PostMove(move->from, move->to);
    } else if (waiting && game.MayResign() && !game.match.OpeningPending()) {
      return;
    }
    nextFrame();
  }
}
