/*
 * Carries out the table's requests on the shell, the room, its script and the display. Calls that
 * need the shell look it up each time and, when there is none, do nothing or give a neutral answer
 * such as false, zero or an empty name. The game's pace runs through SetNextState, which picks the
 * next operation, and Wake, which says after how many ticks it runs.
 */
#include "dominoes/DominoesShellHost.h"
#include "dominoes/DominoesDisplay.h"
#include "dominoes/DominoesRoom.h"
#include "dominoes/DominoesTexts.h"
#include "dominoes/rules/DominoesTable.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

namespace {
const int kGameId = 7;
Shell *TheShell() { return GetProductShell(); }
} // namespace

uint8_t *DominoesShellHost::Settings() {
  Shell *shell = TheShell();
  return shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
}

bool DominoesShellHost::IsSeatOccupied(int seat) {
  Shell *shell = TheShell();
  return shell && !shell->IsPlayerEmpty(seat);
}

bool DominoesShellHost::IsHuman(int seat) {
  Shell *shell = TheShell();
  return shell && shell->IsPlayerHuman(seat);
}

int DominoesShellHost::PickRandomComputerSeat() {
  Shell *shell = TheShell();
  // Without a shell the answer is -1, which is no seat, so callers must check it before using it
  // as an index.
  return shell ? shell->PickRandomComputerSeat() : -1;
}

const char *DominoesShellHost::PlayerName(int seat) {
  Shell *shell = TheShell();
  return shell ? shell->GetPlayerName(seat) : "";
}

// A range of zero or less gives 0 without drawing a number.
int DominoesShellHost::Random(int n) { return n > 0 ? RandomNumber(n) : 0; }

void DominoesShellHost::Assert(const char *expression, int line) { ReportAssert(expression, "Board/dominotable", line); }

// The text goes through "%s", so a percent sign in it is not taken for a format.
void DominoesShellHost::Trace(const char *text) { DebugPrintf("%s", text); }

void DominoesShellHost::SetNextState(int state) {
  if (vokScript *script = room_.GetScript())
    script->SetNextState(state);
}

void DominoesShellHost::Wake(int ticks) {
  if (vokScript *script = room_.GetScript())
    script->SetTicks(ticks);
}

int DominoesShellHost::GetSpeed(int factor) {
  Shell *shell = TheShell();
  return shell ? shell->GetSpeed(factor) : 0;
}

bool DominoesShellHost::AnimationsOn() {
  Shell *shell = TheShell();
  return shell && shell->AreAnimationsOn();
}

bool DominoesShellHost::IsDemo() {
  Shell *shell = TheShell();
  return shell && shell->IsDemoRunning();
}

void DominoesShellHost::StartFlight(Bone *bone) {
  if (DominoesDisplay *display = room_.GetDisplay())
    display->StartFlight(bone);
  else
    Wake(0);
}

void DominoesShellHost::StopFlight(Bone *bone) {
  if (DominoesDisplay *display = room_.GetDisplay())
    display->StopFlight(bone);
}

bool DominoesShellHost::RunsFromHardDiskCopy() { return gFramework.fullCopy; }

void DominoesShellHost::PlaySound(int number) {
  if (Shell *shell = TheShell())
    shell->PlaySound(number);
}

// Reports a situation for the seat's character to speak about. With wake set, the script goes
// along with the report; without it, the script is null and its ticks are not touched.
void DominoesShellHost::Comment(int seat, int situationA, int situationB, double secondChance, double importance,
                                bool wake) {
  Shell *shell = TheShell();
  Player *speaker = shell ? shell->GetSeatPlayer(seat) : nullptr;
  vokScript *script = wake ? room_.GetScript() : nullptr;
  // The shell is used here only after speaker has proved non-null, which implies that there is a
  // shell.
  if (!speaker || !speaker->GetCharacter() || shell->IsPlayerEmpty(seat)) {
    // Nobody will speak, so a script that would wait for the comment is released at once.
    if (script)
      script->SetTicks(0);
    return;
  }
  const SituationReport report{seat, situationA, situationB, secondChance, importance};
  shell->ReportSituation(&report, script, 0, true);
}

void DominoesShellHost::InterruptCharacters() {
  if (Shell *shell = TheShell())
    shell->InterruptCharacters();
}

void DominoesShellHost::SilenceCharacters() {
  if (Shell *shell = TheShell())
    shell->SilenceCharacters();
}

void DominoesShellHost::EnableSaveMenu(bool on) { room_.EnableSaveMenuItem(on); }

void DominoesShellHost::EnablePassMenu(bool on) { room_.EnableMenuItem(dom::kPassMenuItem, on); }

void DominoesShellHost::ShowNoDoubletMessage() {
  ShowMessageBox(domtext::Text("SID_DOMINOES_NODOUBLET"), domtext::Text("SID_DOMINOES_DOMINOES"), 0);
}

void DominoesShellHost::SaveMainPlayer() {
  if (Shell *shell = TheShell())
    shell->SaveMainPlayer();
}

void DominoesShellHost::ShowScoreDialog() { room_.ShowScoreDialog(); }

void DominoesShellHost::StartWinAnimation(int seat) { room_.StartWinAnimation(room_.GetScript(), seat, -1); }

void DominoesShellHost::ShowScores() {
  Shell *shell = TheShell();
  DominoesTable *table = room_.theTable;
  // Only Fives shows running scores on the plaques.
  if (!shell || !table || table->GetGameType() != dom::kFives)
    return;
  for (int seat = 0; seat < 4; ++seat) {
    DomPlayer *hand = table->Hand(seat);
    // Seats that are not in the current game keep their line unchanged.
    if (!hand->bInCurrentGame)
      continue;
    Player *player = shell->GetSeatPlayer(seat);
    Character *character = player ? player->GetCharacter() : nullptr;
    Plaque *plaque = character ? character->GetPlaque() : nullptr;
    // A seat lacking a player, character, plaque or second line is skipped, and the others are
    // still updated.
    if (vokText *line = plaque ? plaque->GetSecondText() : nullptr)
      line->SetText(domtext::FormatNumber("SID_DOMINOES_SCORE_FORMAT", hand->GetScore()).c_str());
  }
}

void DominoesShellHost::StopScripts() {
  if (vokScript *script = room_.GetScript())
    script->SetScript(nullptr);
}
