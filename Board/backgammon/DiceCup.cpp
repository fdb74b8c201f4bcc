/*
 * Turns clicks on a cup and typed keys into requests to the room and the game; a hidden cup, or
 * one without a game, ignores both. Keys come first and are taken whatever the cup's seat. Mouse
 * events must pass a check of seat and turn, then a left press arms the cup and the release asks
 * for the roll.
 */
#include "backgammon/DiceCup.h"

#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "voklib/vokevent.h"

namespace {
const int kCupY = 217, kCupPriority = 50;
const uint8_t kSpace = ' ', kCtrlZ = 26;
} // namespace

DiceCup::DiceCup(int view, int x, int seat) : seat_(seat) {
  vokView::Init(view, x, kCupY, kCupPriority, -1);
  pressed_ = rightPressed_ = false;
  Show();
}

void DiceCup::HandleEvent(vokEvent *e) {
  BackgammonGame *game = roomBack ? roomBack->theGame : nullptr;
  if (!game || IsHidden()) return;
  if (e->type == kEventKeyTyped) {
    if (e->claimed || IsPressed()) return;
    const auto &p = game->match.Position();
    if (e->key == kSpace && game->CanRoll()) {
      roomBack->RequestRoll();
    } else if (e->key == 'd' && game->IsHumanToMove() && p.movesLeft == 0 && game->match.MayDouble()) {
      game->RequestDouble();
    } else if ((e->key == 'r' || e->key == 'R') && game->MayResign()) {
      game->ConfirmResign();
    } else if (e->key == kCtrlZ && game->IsHumanToMove() && game->match.CanUndo()) {
      game->Undo();
    } else {
      return;
    }
    // Once claimed, the key is skipped by a cup that sees it later, so one key acts once. A key
    // that fits no branch stays unclaimed.
    e->claimed = true;
    return;
  }
  if (e->claimed || (!OnMe(e) && !IsPressed())) return;
  // Only the cup of the person whose turn it is (or of seat 0 before the opening roll).
  const int toMove = game->match.SeatToMove();
  if (!game->IsHumanSeat(seat_) || (toMove >= 0 && toMove != seat_)) return;
  if (e->type == kEventMousePressed) {
    if (e->modifiers & kModRightButton) {
      e->claimed = true;
    } else if ((e->modifiers & kModLeftButton) && !pressed_) {
      pressed_ = true;
      e->claimed = true;
    }
  } else if (e->type == kEventMouseReleased && (e->modifiers & kModLeftButton) && pressed_) {
    pressed_ = false;
    // CanRoll is asked at the release, since the game may have moved on after the press.
    if (game->CanRoll()) roomBack->RequestRoll();
    e->claimed = true;
  }
}
