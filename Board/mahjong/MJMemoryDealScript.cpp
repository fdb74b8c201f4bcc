/*
 * Runs a memory round's deal: a pause set by the shell's speed, then the board and its sound, then
 * the end. The board is drawn in phase 2, and only afterwards does a peek or two-player game go
 * back to phase 1.
 */
#include "mahjong/MJMemoryDealScript.h"
#include "mahjong/MJMemoryDisplay.h"
#include "mahjong/MJMemoryScriptCommon.h"
#include "mahjong/rules/MJMemoryState.h"

MJMemoryDealScript::MJMemoryDealScript() = default;

void MJMemoryDealScript::HandleState() {
  MJMemoryState *s = gMahjong.memoryState;
  Shell *shell = GetProductShell();
  switch (GetState()) {
  case 0:
    QueueState(1, shell ? shell->GetSpeed(2) : 0);
    break;
  case 1:
    SetNextState(2);
    if (s) {
      s->SetPhase(2);
      if (gMahjong.memoryDisplay)
        gMahjong.memoryDisplay->Refresh(false);
      if (s->IsPeekOn() || s->GetNumPlayersInGame() == 2)
        s->SetPhase(1);
    }
    MJMemoryScripts::Play(s && s->GetTileSet() == 1 ? 3101 : 3041, this);
    break;
  default:
    MJMemoryScripts::End();
    break;
  }
}
