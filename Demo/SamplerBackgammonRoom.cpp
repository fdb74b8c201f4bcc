#include "Demo/SamplerBackgammonRoom.h"

#include "Demo/DemoRoom.h"
#include "backgammon/BackgammonGame.h"
#include "voklib/vokscript.h"

namespace {
const int kWaitingForPerson = 3, kContinueTurn = 5;
} // namespace

SamplerBackgammonRoom::~SamplerBackgammonRoom() { DemoRoom::DiscardTutorial(); }

bool SamplerBackgammonRoom::Init() {
  const bool ok = BackgammonRoom::Init();
  DemoRoom::UpdateTutorial();
  return ok;
}

void SamplerBackgammonRoom::Resume(bool, int32_t) {
  if (!theGame) return;
  theGame->ShowPipCounts();
  vokScript *script = GetScript();
  // With a stone on its way the landing goes on with the seats as they are.
  if (theGame->IsGameInProgress() && !theGame->IsHumanToMove() && !theGame->IsCarrying() && script &&
      script->GetState() == kWaitingForPerson) {
    theGame->TakeOverTurn();
    script->ChangeState(kContinueTurn);
  }
}
