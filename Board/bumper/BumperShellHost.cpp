/*
 * Answers the rules' questions about settings, seats, chance and logging from the shell and
 * platform, keeping no state of its own. The shell is looked up on each call, so a missing one
 * gives a null block or an empty seat.
 */
#include "bumper/BumperShellHost.h"
#include "bumper/BumperObjects.h"
#include "bumper/rules/BumperTypes.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Shell.h"

uint8_t *BumperShellHost::Settings() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(kBumperGameId) : nullptr;
}

int BumperShellHost::SeatKind(int seat) {
  Shell *shell = GetProductShell();
  if (!shell || seat < 0 || seat >= 4 || shell->IsPlayerEmpty(seat))
    return bumper::kEmptySeat;
  return shell->IsPlayerHuman(seat) ? bumper::kPersonSeat : bumper::kComputerSeat;
}

// RandomNumber is reached only with a positive n; zero or less gives 0.
int BumperShellHost::Random(int n) { return n > 0 ? RandomNumber(n) : 0; }

void BumperShellHost::Assert(const char *expression, int line) { ReportAssert(expression, "Board/bumperstate", line); }

// The text goes through "%s" so that a percent sign in it is printed, not read as a format.
void BumperShellHost::Trace(const char *text) { DebugPrintf("%s", text); }

int BumperShellHost::IniInt(const char *key, int fallback) {
  VIniFile *settings = gApplication ? gApplication->GetIniFile() : nullptr;
  return settings ? settings->GetInt(key, fallback) : fallback;
}
