/*
 * Turns mouse and key events on the dice and the cup icon into calls on the room's current game. A
 * click acts on release, provided the pointer is still on the control, and the space bar acts at
 * once. While the room's script runs a child, presses can do no more than hurry the roll.
 */
#include "yacht/YachtControls.h"
#include "yacht/YachtRoom.h"
#include "yacht/rules/YachtGame.h"
#include "voklib/vokevent.h"
#include "voklib/vokscript.h"

namespace {
// Null without a room, and the handlers then do nothing.
YachtGame *Game() { return roomYacht ? roomYacht->GetGame() : nullptr; }
bool ChildRuns() {
  vokScript *script = roomYacht ? roomYacht->GetScript() : nullptr;
  return script && script->GetChild();
}
} // namespace

void YachtDieView::HandleEvent(vokEvent *e) {
  YachtGame *game = Game();
  if (!game || !game->AcceptsInput() || ChildRuns() || e->claimed)
    return;
  if (e->type == kEventMousePressed && (e->modifiers & kModLeftButton) && IsShown() && OnMe(e) && !pressed_) {
    e->claimed = true;
    pressed_ = true;
  } else if (e->type == kEventMouseReleased && (e->modifiers & kModLeftButton) && pressed_) {
    e->claimed = true;
    pressed_ = false;
    // Releasing off the die drops the click without a move.
    if (IsShown() && OnMe(e))
      game->MakeMove(yacht::kMoveDie, index_);
  }
}

void YachtCupIcon::HandleEvent(vokEvent *e) {
  YachtGame *game = Game();
  if (!game)
    return;
  if (ChildRuns()) {
    if (e->type == kEventMousePressed)
      game->HurryRoll();
    return;
  }
  // A finished game still lets the icon through, although it takes no other input.
  if ((!game->IsGameOver() && !game->AcceptsInput()) || e->claimed)
    return;
  switch (e->type) {
  case kEventMouseReleased:
    if ((e->modifiers & kModLeftButton) && pressed_) {
      e->claimed = true;
      pressed_ = false;
      if (IsShown() && OnMe(e)) {
        game->RollFromIcon();
      }
    }
    return;
  case kEventKeyTyped:
    if (e->key == ' ')
      Press(e, true);
    else if (!game->IsGameOver())
      game->CupIconKey(e->key);
    return;
  case kEventMousePressed:
    if ((e->modifiers & kModLeftButton) && IsShown() && OnMe(e))
      Press(e, false);
    return;
  default:
    return;
  }
}

void YachtCupIcon::Press(vokEvent *e, bool space) {
  YachtGame *game = Game();
  if (pressed_ || !game)
    return;
  // The space bar works even while the icon is hidden.
  if (!space && !IsShown())
    return;
  // 1 hides the icon and uses up the event, 0 leaves the event unclaimed, and other answers go on
  // to the roll.
  const int answer = game->CheckCupIconPress();
  if (answer == 1) {
    e->claimed = true;
    Hide();
    return;
  }
  if (answer == 0)
    return;
  e->claimed = true;
  if (space)
    game->RollFromIcon();
  else
    pressed_ = true;
}
