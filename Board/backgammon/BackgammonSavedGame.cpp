// The saved game: the match's fields and the seats' running totals in the state record.
#include "backgammon/BackgammonGame.h"

#include "backgammon/BackBoard.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgammonRoomInterface.h"
#include "backgammon/DoublingCube.h"
#include "platform/trace.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"

#include <algorithm>

using namespace backgammon;

namespace {
const int kPendingAction = 13, kMoverTotals = 66, kOtherTotals = 70;

// Totals that do not fit their byte keep the byte's limit.
uint8_t SignedByte(int value) { return static_cast<uint8_t>(static_cast<int8_t>(std::clamp(value, -128, 127))); }
uint8_t UnsignedByte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }
} // namespace

void BackgammonGame::CaptureState(uint8_t *record) const {
  match.CaptureState(record);
  const int mover = match.SeatToMove() >= 0 ? match.SeatToMove() : 0;
  const int seats[2] = {mover, 1 - mover};
  for (int i = 0; i < 2; ++i) {
    const BackgammonPlayer &p = players[seats[i]];
    uint8_t *at = record + (i == 0 ? kMoverTotals : kOtherTotals);
    at[0] = SignedByte(p.totalPoints);
    at[1] = UnsignedByte(p.GetPipCount());
    at[2] = SignedByte(p.gamesPlayed);
    at[3] = SignedByte(p.wins);
  }
}

void BackgammonGame::RebuildFromState(const uint8_t *record) {
  // Nothing in flight lands in the restored game.
  EndThrow();
  PutDownStones();
  Shell *shell = GetProductShell();
  options_ = BackgammonSettings::Read(shell ? shell->GetMainPlayerGameSettings(BackgammonRoomInterface::kGameId) : nullptr);
  const char *bad = nullptr;
  if (!match.RebuildFromState(record, &bad)) {
    DebugPrintf("Backgammon saved game refused: bad %s.\n", bad ? bad : "record");
    started_ = false;
    if (vokScript *script = roomBack ? roomBack->GetScript() : nullptr) {
      script->SetNextState(0);
      script->SetTicks(0);
    }
    return;
  }
  if (shell) shell->SilenceCharacters();
  started_ = true;
  recorded_ = match.GameWon();
  const int mover = match.SeatToMove() >= 0 ? match.SeatToMove() : 0;
  const int seats[2] = {mover, 1 - mover};
  for (int i = 0; i < 2; ++i) {
    BackgammonPlayer &p = players[seats[i]];
    const uint8_t *at = record + (i == 0 ? kMoverTotals : kOtherTotals);
    p.totalPoints = static_cast<int8_t>(at[0]);
    p.gamesPlayed = static_cast<int8_t>(at[2]);
    p.wins = static_cast<int8_t>(at[3]);
  }
  if (options_.useCube) cube->Show(); else cube->Hide();
  HideThrowViews();
  ShowRestoredDice();
  ShowPosition();
  UpdateMenus();
  if (vokScript *script = roomBack ? roomBack->GetScript() : nullptr) {
    script->SetNextState(match.GameWon() ? 6 : 5);
    script->SetTicks(0);
  }
  // A record with an act still to run plays it as the act itself would have been played (a
  // stone move carried, the room script waiting for its landing).
  const BackgammonAction pending = ReadAction(record + kPendingAction);
  if (pending.type != kActionNone) DoAction(pending);
}

// The dice still to play lie where they landed: on the half of the side to move, or one on
// each half while the opening roll is being played (the winner may still roll again, or has
// made no roll of its own yet).
void BackgammonGame::ShowRestoredDice() {
  const BackPosition &p = match.Position();
  const int seat = match.SeatToMove();
  plan_ = dicethrow::PlanThrow(false, seat < 0 ? 0 : seat, options_.colour);
  if (seat < 0 || p.movesLeft == 0 || match.GameWon()) return;
  // With moves left, MayRoll says the opening's winner may still throw instead.
  const bool opening = match.MayRoll() || (options_.mustUseRoll && match.RollCount(0) + match.RollCount(1) == 1);
  plan_ = dicethrow::PlanThrow(opening, seat, options_.colour);
  rolled_[0] = p.dieOne;
  rolled_[1] = p.dieTwo;
  for (int i = 0; i < 2; ++i)
    if (rolled_[i] >= 1 && rolled_[i] <= 6) LandDie(i);
}
