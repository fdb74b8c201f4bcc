/*
 * Places the cube by its stakes and turns a left press and release into a request to double; the
 * handler itself does not test whether a double is allowed.
 */
#include "backgammon/DoublingCube.h"

#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/rules/DoublingCube.h"
#include "voklib/vokevent.h"

DoublingCube::DoublingCube() {
  vokView::Init(backgammon::views::kCube, 69, 281, 4, -1);
  pressed_ = rightPressed_ = false;
}

// Seat 0's side at the bottom left, the middle, seat 1's side above it.
void DoublingCube::Update(const backgammon::CubeStakes &stakes) {
  const int cel = stakes.Cel();
  // The cel alone picks the place: cel 8 puts the cube in the middle at 69, 281, where the
  // constructor also starts it.
  if (cel < 6)
    SetPosition(27, 384);
  else if (cel < 12)
    SetPosition(69, 281);
  else
    SetPosition(101, 201);
  SetCel(cel);
  Invalidate();
}

void DoublingCube::HandleEvent(vokEvent *e) {
  if (IsHidden() || e->claimed || (!OnMe(e) && !IsPressed())) return;
  if (e->type == kEventMousePressed && (e->modifiers & kModLeftButton) && !pressed_) {
    pressed_ = true;
    e->claimed = true;
  } else if (e->type == kEventMouseReleased && (e->modifiers & kModLeftButton) && pressed_) {
    pressed_ = false;
    e->claimed = true;
    if (roomBack && roomBack->theGame) roomBack->theGame->RequestDouble();
  }
}
