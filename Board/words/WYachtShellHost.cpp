/*
 * Gives the game rules their services by passing each call on to the application, the shell or the
 * word-games host. Lookups that depend on a running shell or dictionary host return null when
 * there is none, so callers must test the pointer.
 */
#include "words/WYachtShellHost.h"
#include "common/Random.h"
#include "dictionary/WordGamesHost.h"
#include "platform/VApplication.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "words/WYachtRoom.h"

#include <ctime>

namespace {
Shell *TheShell() { return GetProductShell(); }
} // namespace

// Constructor and destructor are defined here, where Random is a complete type; the header just
// declares it, and unique_ptr needs the full type to delete it.
WYachtShellHost::WYachtShellHost() = default;
WYachtShellHost::~WYachtShellHost() = default;

WordDictionary *WYachtShellHost::Dictionary() {
  WordGamesHost *host = WordGamesHost::Get();
  return host ? host->GetDictionary() : nullptr;
}

Random &WYachtShellHost::Generator() {
  if (gApplication && gApplication->GetRandom())
    return *gApplication->GetRandom();
  // Made once and then kept: seeding anew on each call would repeat the same numbers within one
  // second.
  if (!own_)
    own_ = std::make_unique<Random>(uint32_t(std::time(nullptr)));
  return *own_;
}

uint8_t *WYachtShellHost::MainPlayerSettings() { return WYachtRoom::Settings(); }

uint8_t *WYachtShellHost::SeatSettings(int seat) {
  Shell *shell = TheShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  return player ? player->GetGameSettings(WYachtRoom::kGameId) : nullptr;
}

void WYachtShellHost::WritePlayer(int seat) {
  Shell *shell = TheShell();
  if (Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr)
    player->Write();
}

void WYachtShellHost::Assert(const char *expression, const char *unit, int line) {
  ReportAssert(expression, unit, line);
}

void WYachtShellHost::Trace(const char *text) { DebugPrintf("%s", text); }
