/*
 * Moves the game on by one phase for each step the room's script takes, reading the phase from the
 * shared state and handing timed work to a script of its own. Those scripts write the next phase
 * back, so the state carries the flow from step to step. Phase 0 deals, 1 opens the round, 2 waits
 * for picks, 3 judges, 4 removes a pair, 5 counts the result and 6 starts over.
 */
#include "mahjong/MJMemoryGame.h"
#include "mahjong/MJMemoryDealScript.h"
#include "mahjong/MJMemoryDisplay.h"
#include "mahjong/MJMemoryFlipTileScript.h"
#include "mahjong/MJMemoryPeekScript.h"
#include "mahjong/MJMemoryRemoveMatchScript.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/rules/MJMemoryState.h"
#include "mahjong/rules/MemoryTilesSettings.h"
#include "platform/sysfuncs.h"
#include "shell/Player.h"
#include "shell/Shell.h"

#include <algorithm>
#include <span>

namespace {
MJMemoryState *State() { return gMahjong.memoryState; }
MJMemoryDisplay *Display() { return gMahjong.memoryDisplay; }

void Wake(int ticks) {
  if (gMahjong.room)
    gMahjong.room->WakeScript(ticks);
}

// Callers pass a fresh script and keep no pointer to it; with no room to run it, it is deleted
// here.
void Run(vokScript *script) {
  if (gMahjong.room)
    gMahjong.room->RunStepScript(script);
  else
    delete script;
}
} // namespace

uint8_t *MJMemoryGame::SettingsOf(Player *player) {
  return player ? player->GetGameSettings(kMemoryGameId) : nullptr;
}

uint8_t *MJMemoryGame::MainSettings() {
  Shell *shell = GetProductShell();
  return SettingsOf(shell ? shell->GetMainPlayer() : nullptr);
}

void MJMemoryGame::NewGame() {
  if (Display())
    Display()->StopAll();
  if (State())
    State()->NewGame();
  if (Display())
    Display()->Refresh(false);
  Wake(0);
}

int MJMemoryGame::GetPeekTicks() const {
  const int round = State() ? State()->GetRound() : 0;
  // The integer division shortens the look once every three rounds: rounds 0 to 2 give 300 ticks,
  // round 3 gives 240, and from round 12 on it stays at 60.
  return (5 - std::min(round / 3, 4)) * 60;
}

void MJMemoryGame::HandleState() {
  MJMemoryState *s = State();
  if (!s)
    return;
  s->RefreshSavedCopy();
  // Phase 1 is not drawn here, because a full refresh would turn the tiles face up before the peek
  // script has made its announcement.
  if (s->GetPhase() != 1 && Display())
    Display()->Refresh(false);
  switch (s->GetPhase()) {
  case 0:
    s->NewRound();
    Run(new MJMemoryDealScript);
    break;
  case 1:
    if (s->IsPeekOn() || s->GetNumPlayersInGame() == 2)
      Run(new MJMemoryPeekScript);
    break;
  case 3: {
    MJMemoryPoint first, second;
    s->GetSelectedTiles(first, second);
    if (first.x >= 0 && second.x >= 0) {
      Run(new MJMemoryFlipTileScript);
    } else {
      // Without two picked cells there is nothing to judge, so the game goes back to waiting for
      // picks.
      s->SetPhase(2);
      Wake(0);
    }
    break;
  }
  case 4:
    Run(new MJMemoryRemoveMatchScript);
    break;
  case 5:
    UpdateStatistics();
    if (Display())
      Display()->ShowShowdownDialog();
    // Leaving phase 5 at once keeps the result from being counted again on the next step.
    s->SetPhase(6);
    break;
  case 6: {
    NewGame();
    Shell *shell = GetProductShell();
    Wake(shell ? shell->GetSpeed(3) : 45);
    break;
  }
  default: // 2: the tiles wait for a click
    break;
  }
}

void MJMemoryGame::UpdateStatistics() {
  MJMemoryState *s = State();
  Shell *shell = GetProductShell();
  if (!s || !shell)
    return;
  if (!s->IsGameOver())
    ReportAssert("mjMemoryState->IsGameOver()", "MahjongMemoryGame", __LINE__);
  if (s->GetNumPlayersInGame() == 1) {
    uint8_t *block = MainSettings();
    if (!block)
      return; // no block for the game in this player file: nothing is counted
    MemoryTilesSettings st = ReadMemorySettings(block);
    CountMemorySoloGame(st, s->GetScore(), s->GetBestRunEver(0));
    WriteMemorySettings(st, block);
    shell->SaveMainPlayer();
    return;
  }
  const int winner = static_cast<int8_t>(s->GetWinner());
  for (int seat = 0; seat < 2; ++seat) {
    Player *player = seat == 0 ? shell->GetMainPlayer() : shell->GetSeatPlayer(seat);
    uint8_t *block = SettingsOf(player);
    if (!block)
      continue;
    MemoryTilesSettings st = ReadMemorySettings(block);
    CountMemoryChallengeGame(st, seat == winner);
    WriteMemorySettings(st, block);
    player->Write();
  }
}

// Hands out the stored copy, not the live state. HandleState renews that copy before it acts, so
// changes a script is halfway through are not in it.
void MJMemoryGame::GetSavedState(uint8_t *blob) const {
  if (blob && State())
    std::copy(State()->GetSavedCopy().begin(), State()->GetSavedCopy().end(), blob);
}

bool MJMemoryGame::RestoreSavedState(const uint8_t *blob) {
  MJMemoryState *s = State();
  if (!s || !blob || !MJMemoryState::IsValidBlob(std::span<const uint8_t>(blob, kMemorySaveSize)))
    return false;
  if (Display())
    Display()->StopAll();
  s->Load(std::span<const uint8_t>(blob, kMemorySaveSize));
  s->RefreshSavedCopy();
  if (Display())
    Display()->Refresh(s->GetPhase() == 1);
  // State 1 of the room's script calls HandleState, so play goes on from the phase just loaded.
  if (gMahjong.room && gMahjong.room->GetScript())
    gMahjong.room->GetScript()->QueueState(1, 0);
  return true;
}
