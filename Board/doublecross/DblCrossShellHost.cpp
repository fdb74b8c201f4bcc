#include "doublecross/DblCrossShellHost.h"
#include "dictionary/WordGamesHost.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "win32/time.h"

namespace {
const int kGameId = 8;
}

DblCrossShellHost::DblCrossShellHost() : random_(GetTickCount()) {}

WordDictionary *DblCrossShellHost::Dictionary() {
  WordGamesHost *host = WordGamesHost::Get();
  return host ? host->GetDictionary() : nullptr;
}

uint8_t *DblCrossShellHost::MainPlayerSettings() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
}

// Only a person's block keeps statistics; the demonstration keeps none.
uint8_t *DblCrossShellHost::SeatSettings(int seat) {
  Shell *shell = GetProductShell();
  if (!shell || shell->IsDemoRunning() || shell->IsPlayerEmpty(seat) || !shell->IsPlayerHuman(seat))
    return nullptr;
  Player *player = shell->GetSeatPlayer(seat);
  return player ? player->GetGameSettings(kGameId) : nullptr;
}

void DblCrossShellHost::WritePlayer(int seat) {
  Shell *shell = GetProductShell();
  if (Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr)
    player->Write();
}

uint32_t DblCrossShellHost::Ticks() { return uint32_t(uint64_t(GetTickCount()) * 60 / 1000); }

int DblCrossShellHost::Speed() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetSpeed(0) : 0;
}

void DblCrossShellHost::Assert(const char *expression, const char *unit, int line) {
  ReportAssert(expression, unit, line);
}

void DblCrossShellHost::Trace(const char *text) { DebugPrintf("%s", text); }
