/*
 * Forwards what the rules ask of their host to the shell, the word games host, the room and the
 * platform calls, and answers false or null, or does nothing, when the object it needs is not
 * there.
 */
#include "words/VeriruShellHost.h"
#include "words/VeriruRoom.h"
#include "dictionary/WordGamesHost.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Shell.h"
#include "win32/time.h"

bool VeriruShellHost::IsSeated(int seat) {
  Shell *shell = GetProductShell();
  return shell && !shell->IsPlayerEmpty(seat);
}

bool VeriruShellHost::IsHuman(int seat) {
  Shell *shell = GetProductShell();
  return shell && shell->IsPlayerHuman(seat);
}

int VeriruShellHost::Random(int n) { return RandomNumber(n); }

// Sixty ticks a second, so 500 ms gives 30. The product is taken in 64 bits because 60 times the
// millisecond count outgrows 32 bits after about 20 hours.
uint32_t VeriruShellHost::Ticks() { return uint32_t(uint64_t(GetTickCount()) * 60 / 1000); }

WordDictionary *VeriruShellHost::Dictionary() {
  WordGamesHost *host = WordGamesHost::Get();
  return host ? host->GetDictionary() : nullptr;
}

void VeriruShellHost::AddRecentWord(const char *word) {
  if (WordGamesHost *host = WordGamesHost::Get())
    host->AddRecentWord(word);
}

void VeriruShellHost::ShowRefusal(int code, const char *badWord) {
  if (gVeriruRoom)
    gVeriruRoom->ShowRefusal(code, badWord);
}

void VeriruShellHost::Assert(const char *expression, const char *unit, int line) {
  ReportAssert(expression, unit, line);
}

void VeriruShellHost::Trace(const char *text) { DebugPrintf("%s", text); }
