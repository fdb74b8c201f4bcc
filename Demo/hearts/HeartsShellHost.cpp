/*
 * Connects the Hearts rules to the running program by forwarding their requests to the shell, the
 * room and the platform functions. The shell is looked up again on each request that needs it, and
 * without one the rules get a null block, a seat that isn't human or an empty name.
 */
#include "Demo/hearts/HeartsShellHost.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/HeartsTexts.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"

uint8_t *HeartsShellHost::Options() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(HeartsRoom::kGameId) : nullptr;
}

bool HeartsShellHost::IsHuman(int seat) {
  Shell *shell = GetProductShell();
  return shell && shell->IsPlayerHuman(seat);
}

int HeartsShellHost::Random(int n) { return n > 0 ? RandomNumber(n) : 0; }

void HeartsShellHost::Assert(const char *expression, const char *unit, int line) { ReportAssert(expression, unit, line); }

// The text goes in as an argument and not as the format, so a percent sign in it is printed as it
// stands.
void HeartsShellHost::Trace(const char *text) { DebugPrintf("%s", text); }

std::string HeartsShellHost::PlayerName(int seat) {
  Shell *shell = GetProductShell();
  return shell ? shell->GetPlayerName(seat) : "";
}

std::string HeartsShellHost::Text(int number) { return heartstext::Text(number); }

bool HeartsShellHost::IsReviewing() { return heartsRoom && heartsRoom->IsReplaying(); }

bool HeartsShellHost::IsSettingsDialogOpen() { return gSettingsDialog && gSettingsDialog->IsShown(); }
