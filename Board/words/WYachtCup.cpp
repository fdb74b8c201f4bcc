/*
 * Turns a click on the cup into a roll or, while newGame is set, a new game, and runs its shaking
 * animation. Input needs active, which drops on release so that one click makes one request.
 */
#include "words/WYachtCup.h"
#include "voklib/vokevent.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtRoom.h"
#include "words/zadivuvez/WYachtClient.h"

void WYachtCup::HandleEvent(vokEvent *e) {
  WYachtDisplay *d = display_;
  if (!d || e->claimed || !active || !(d->CurrentIsHuman() || newGame))
    return;
  if (e->type == kEventMousePressed && IsShown() && OnMe(e)) {
    e->claimed = true;
    pressed = 1;
  } else if (e->type == kEventMouseReleased && OnMe(e) && pressed) {
    e->claimed = true;
    active = 0;
    if (newGame) {
      newGame = 0;
      if (wYachtRoom)
        wYachtRoom->NewGame(false);
    } else {
      d->m_rollRequested = 1;
      if (wYachtRoom)
        wYachtRoom->DisableMenuItem(3308002);
      d->m_client->RollDice();
    }
    pressed = 0;
  } else if (e->type == kEventMouseMoved) {
    const int cel = GetCel();
    const int view = OnMe(e) ? 12009 : 12010;
    if (GetView() != view && (GetView() == 12009 || GetView() == 12010)) {
      SetView(view);
      // The cel is carried over so that the shake goes on from the same point.
      SetCel(cel);
    }
  }
}

void WYachtCup::Doit() {
  if (!active)
    return;
  // Every third call advances one cel, and cel 59 wraps to 0.
  if (++shake >= 3) {
    shake = 0;
    SetCel(GetCel() >= 59 ? 0 : GetCel() + 1);
    Show();
  }
}
