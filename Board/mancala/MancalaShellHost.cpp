/*
 * Carries the game's requests to the shell, the room and the script, so that the rules need not
 * know them. The shell is looked up afresh at each call, and without one the methods answer with
 * null, false or 0 or do nothing. The timing of turns also passes through here: the game names its
 * next state with SetNextState and its wait with Wake, and the room script acts on both.
 */
#include "mancala/MancalaShellHost.h"
#include "mancala/MancalaRoom.h"
#include "mancala/MancalaTexts.h"
#include "mancala/rules/MancalaPits.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"
#include "win32/time.h"

namespace {
const int kGameId = 11;
Shell *TheShell() { return GetProductShell(); }
} // namespace

// The main player's block, which holds the options in force; SeatSettings gives the block of the
// player in one seat. Either may be null.
uint8_t *MancalaShellHost::Settings() {
  Shell *shell = TheShell();
  return shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
}

uint8_t *MancalaShellHost::SeatSettings(int seat) {
  Shell *shell = TheShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  return player ? player->GetGameSettings(kGameId) : nullptr;
}

void MancalaShellHost::WritePlayer(int seat) {
  Shell *shell = TheShell();
  if (Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr)
    player->Write();
}

bool MancalaShellHost::IsHuman(int seat) {
  Shell *shell = TheShell();
  return shell && shell->IsPlayerHuman(seat);
}

// A range of 0 or less gives 0 without asking the generator.
int MancalaShellHost::Random(int n) { return n > 0 ? RandomNumber(n) : 0; }

void MancalaShellHost::Assert(const char *expression, const char *unit, int line) {
  ReportAssert(expression, unit, line);
}

// The text goes in as an argument, not as the format, so a percent sign in it is printed as it
// stands.
void MancalaShellHost::Trace(const char *text) { DebugPrintf("%s", text); }

void MancalaShellHost::SetNextState(int state) {
  if (vokScript *script = room_.GetScript())
    script->SetNextState(state);
}

void MancalaShellHost::Wake(int ticks) {
  if (vokScript *script = room_.GetScript())
    script->SetTicks(ticks);
}

// Without a shell the speed is 0.
int MancalaShellHost::GetSpeed(int mode) {
  Shell *shell = TheShell();
  return shell ? shell->GetSpeed(mode) : 0;
}

void MancalaShellHost::PlaySound(int number) {
  if (Shell *shell = TheShell())
    shell->PlaySound(number);
}

void MancalaShellHost::Comment(int seat, int situation, int general, double weight, double importance) {
  Shell *shell = TheShell();
  vokScript *script = room_.GetScript();
  Character *character = shell && !shell->IsPlayerEmpty(seat) ? shell->GetCharacter(seat) : nullptr;
  // An empty seat has nobody to speak, so the script's wait is set to 0 and the game goes on
  // instead of waiting for a remark.
  if (!character) {
    if (script)
      script->SetTicks(0);
    return;
  }
  const SituationReport report{seat, situation, general, weight, importance};
  // The script is handed to the character along with the report, since the turn flow is tied to
  // the end of the speech.
  character->DoLipSyncComplete(&report, script, 0, -1, true);
}

void MancalaShellHost::SilenceCharacters() {
  if (Shell *shell = TheShell())
    shell->SilenceCharacters();
}

void MancalaShellHost::EnableSaveMenu(bool on) { room_.EnableSaveMenuItem(on); }
void MancalaShellHost::EnableUndoMenu(bool on) { room_.EnableMenuItem(mancala::kUndoItem, on); }

void MancalaShellHost::EnableResignMenu(bool on) {
  // The last setting is kept here as well as being passed to the menu.
  resignEnabled_ = on;
  room_.EnableMenuItem(mancala::kResignItem, on);
}

bool MancalaShellHost::ConfirmResign() {
  // Only Yes confirms; any other answer lets the game go on.
  return ShowMessageBox(mancalatext::Text("SID_MANCALA_CONFIRMRESIGN"), mancalatext::Text("SID_MANCALA_MANCALA"),
                        MB_YESNO) == IDYES;
}

// Calendar seconds, cut to 32 bits.
uint32_t MancalaShellHost::Now() { return static_cast<uint32_t>(compat::CalendarSeconds()); }

// The room's script is passed along with the winning seat.
void MancalaShellHost::StartWinAnimation(int seat) { room_.StartWinAnimation(room_.GetScript(), seat, -1); }

void MancalaShellHost::ShowScoreDialog() { room_.ShowScoreDialog(); }
void MancalaShellHost::CloseScoreDialog() { room_.CloseScoreDialog(); }
