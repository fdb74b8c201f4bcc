/*
 * Answers the game rules' requests by asking the shell, the word games host and the platform
 * afresh on each call. A missing shell, player or host gives null, 0 or no action, so callers must
 * expect those results. The random generator and the excluded-word list with its read flag are the
 * only state kept here.
 */
#include "doublecross/DblCrossShellHost.h"
#include "dictionary/WordGamesHost.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "win32/files.h"
#include "win32/time.h"

namespace {
const int kGameId = 8;
// Where the excluded-words list is looked for, in this order.
const char *const kExcludedFiles[] = {"data\\excluded-words.txt", ".\\excluded-words.txt"};
} // namespace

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

// Milliseconds become sixtieths of a second: 500 gives 30. The widening to 64 bits comes before
// the multiplication, which in 32 bits would overflow after about 19.9 hours.
uint32_t DblCrossShellHost::Ticks() { return uint32_t(uint64_t(GetTickCount()) * 60 / 1000); }

int DblCrossShellHost::Speed() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetSpeed(0) : 0;
}

void DblCrossShellHost::Assert(const char *expression, const char *unit, int line) {
  ReportAssert(expression, unit, line);
}

void DblCrossShellHost::Trace(const char *text) { DebugPrintf("%s", text); }

bool DblCrossShellHost::IsExcludedWord(const std::string &upper) {
  if (excludedRead_ == 0) {
    // Marked unreadable before the search, so that when neither file opens the disk is not tried
    // again for the next word.
    excludedRead_ = -1;
    for (const char *name : kExcludedFiles)
      if (FILE *file = compat::OpenFile(name, "rb")) {
        const bool read = excluded_.Read(file);
        fclose(file);
        excludedRead_ = read ? 1 : -1;
        // The first file that opens settles the matter, even if its list fails to read.
        break;
      }
    if (excludedRead_ < 0)
      Trace("Double Cross: excluded-words.txt unreadable: no partial word is named\n");
  }
  return excludedRead_ < 0 || excluded_.Has(upper);
}
