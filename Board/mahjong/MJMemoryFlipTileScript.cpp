/*
 * Judges the two turned tiles in three steps. State 0 compares them and waits, state 1 or 2 writes
 * the outcome into the shared state, and the last one releases the game and ends the script. The
 * phase left behind, 4 for a match or 2 for a miss, tells MJMemoryGame::HandleState what to do
 * next.
 */
#include "mahjong/MJMemoryFlipTileScript.h"
#include "mahjong/MJMemoryGame.h"
#include "mahjong/MJMemoryScriptCommon.h"
#include "mahjong/rules/MJMemoryState.h"
#include "platform/sysfuncs.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"

namespace {
// Both tiles stay face up this long: 10 ticks a step of the player's speed, and 30.
int JudgingWait() {
  Shell *shell = GetProductShell();
  Player *main = shell ? shell->GetMainPlayer() : nullptr;
  const int speed = main ? static_cast<int8_t>(main->GetSettings()->speed) : 0;
  // Speed 0, or no player at all, gives 30 ticks and speed 3 gives 60. The speed is read as a
  // signed byte, so 255 counts as -1 and gives 20.
  return 10 * speed + 30;
}
} // namespace

MJMemoryFlipTileScript::MJMemoryFlipTileScript() {
  if (gMahjong.memoryGame)
    gMahjong.memoryGame->SetBusy(true);
}

void MJMemoryFlipTileScript::HandleState() {
  MJMemoryState *s = gMahjong.memoryState;
  if (!s)
    return MJMemoryScripts::End();
  switch (GetState()) {
  case 0:
    if (s->IsMatch()) {
      QueueState(1, JudgingWait());
    } else {
      MJMemoryPoint tile1, tile2;
      s->GetSelectedTiles(tile1, tile2);
      if (!(tile1.x >= 0 && tile2.x >= 0))
        ReportAssert("tile1.x >= 0 && tile2.x >= 0", "MahjongMemoryDisplay", __LINE__);
      QueueState(2, JudgingWait());
    }
    break;
  case 1: // a match: the same player goes on after the removal
    s->SetPhase(4);
    QueueState(3, 0);
    break;
  case 2:
    s->SetTurns(s->GetCurrentPlayer(), -1);
    s->SetRun(0);
    s->ClearSelections();
    s->SetPhase(2);
    s->StartTurn();
    QueueState(3, 0);
    break;
  default:
    if (gMahjong.memoryGame)
      gMahjong.memoryGame->SetBusy(false);
    MJMemoryScripts::End();
    break;
  }
}
