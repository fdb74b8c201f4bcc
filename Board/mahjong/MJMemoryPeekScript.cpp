/*
 * Opens a round in up to three timed steps: the announcement, the look at the tiles, and the start
 * of play. With peeking off, or in a blackout round, state 0 goes straight to state 2 and the look
 * is left out. The game stays busy from the constructor until the last step.
 */
#include "mahjong/MJMemoryPeekScript.h"
#include "mahjong/MJMemoryDisplay.h"
#include "mahjong/MJMemoryGame.h"
#include "mahjong/MJMemoryMessageDisplay.h"
#include "mahjong/MJMemoryScriptCommon.h"
#include "mahjong/rules/MJMemoryState.h"

namespace {
const int kAnnouncement = 180, kLookEndSound = 4026;
}

MJMemoryPeekScript::MJMemoryPeekScript() {
  if (gMahjong.memoryGame)
    gMahjong.memoryGame->SetBusy(true);
}

void MJMemoryPeekScript::HandleState() {
  MJMemoryState *s = gMahjong.memoryState;
  MJMemoryDisplay *d = gMahjong.memoryDisplay;
  Shell *shell = GetProductShell();
  if (!s || !d)
    return MJMemoryScripts::End();
  MJMemoryMessageDisplay *message = d->GetMessage();
  const bool challenge = s->GetNumPlayersInGame() == 2;
  const char *name = challenge && shell ? shell->GetPlayerName(s->GetCurrentPlayer()) : nullptr;
  switch (GetState()) {
  case 0:
    if (s->IsPeekOn()) {
      if (message)
        message->Show(name, s->GetRound());
      QueueState(s->IsBlackoutRound() ? 2 : 1, kAnnouncement);
    } else {
      if (message)
        message->Show(name, 0);
      QueueState(2, kAnnouncement);
    }
    break;
  case 1:
    if (message)
      message->Hide();
    d->Refresh(false); // the peek phase shows every tile face up
    // GetPeekTicks shortens the look as the rounds go on, from 300 ticks down to 60.
    QueueState(2, gMahjong.memoryGame ? gMahjong.memoryGame->GetPeekTicks() : 60);
    break;
  default:
    if (message)
      message->Hide();
    // The sound marks the end of a look, so rounds without one stay silent.
    if (s->IsPeekOn() && !s->IsBlackoutRound())
      MJMemoryScripts::Play(kLookEndSound);
    // The phase must change before the redraw, since a refresh in phase 1 would show the faces
    // again.
    s->SetPhase(2);
    d->Refresh(false);
    if (gMahjong.memoryGame)
      gMahjong.memoryGame->SetBusy(false);
    MJMemoryScripts::End();
    break;
  }
}
