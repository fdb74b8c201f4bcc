/*
 * Carries out the rules table's requests with the shell, the room, its script and its display. The
 * shell and the script are looked up at each call and may be missing, in which case a neutral
 * answer is given or nothing happens. The table's turn states wait on the script, so requests that
 * end in a wake, such as sounds, glides and comments, wake it themselves when there is nothing to
 * wait for.
 */
#include "pachisi/PachisiShellHost.h"
#include "pachisi/PachisiDisplay.h"
#include "pachisi/PachisiRoom.h"
#include "pachisi/rules/PachisiBoard.h"
#include "pachisi/rules/PachisiSettings.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Character.h"
#include "shell/CharacterLines.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

namespace {
Shell *TheShell() { return GetProductShell(); }

// Turns a situation name into the id used by the character lines; a null name or a missing shell
// gives -1.
int SituationOf(Shell *shell, const char *name) {
  return name && shell ? shell->GetCharacterLines().FindSituationByName(name).id : -1;
}
} // namespace

uint8_t *PachisiShellHost::Settings() {
  Shell *shell = TheShell();
  return shell ? shell->GetMainPlayerGameSettings(pach::kGameId) : nullptr;
}

// Checks the seat against the shell's seat count before asking whether it is empty, so a seat
// number out of range counts as unoccupied.
bool PachisiShellHost::IsSeatOccupied(int seat) {
  Shell *shell = TheShell();
  return shell && seat >= 0 && seat < shell->GetNumSeats() && !shell->IsPlayerEmpty(seat);
}

bool PachisiShellHost::IsHuman(int seat) {
  Shell *shell = TheShell();
  return shell && shell->IsPlayerHuman(seat);
}

// Answers 2 when there is no shell.
int PachisiShellHost::CountSeated() {
  Shell *shell = TheShell();
  return shell ? shell->CountSeatedPlayers() : 2;
}

int PachisiShellHost::PickRandomComputerSeat() {
  Shell *shell = TheShell();
  return shell ? shell->PickRandomComputerSeat() : -1;
}

const char *PachisiShellHost::PlayerName(int seat) {
  Shell *shell = TheShell();
  return shell && IsSeatOccupied(seat) ? shell->GetPlayerName(seat) : "";
}

// Zero or a negative n gives 0 without reaching the random number function.
int PachisiShellHost::Random(int n) { return n > 0 ? RandomNumber(n) : 0; }

// Reports under the table's name, since the line number passed in belongs to the table's code and
// not to this one.
void PachisiShellHost::Assert(const char *expression, int line) { ReportAssert(expression, "Board/pachisitable", line); }

// The text goes in as an argument and not as the format, so a percent sign in it is printed as it
// stands.
void PachisiShellHost::Trace(const char *text) { DebugPrintf("%s", text); }

void PachisiShellHost::SetNextState(int state) {
  if (vokScript *script = room_.GetScript())
    script->SetNextState(state);
}

// Sets the wait of the script's current state; 0 makes it due at once, which the fallbacks below
// rely on.
void PachisiShellHost::Wake(int ticks) {
  if (vokScript *script = room_.GetScript())
    script->SetTicks(ticks);
}

void PachisiShellHost::QueueState(int state, int ticks) {
  if (vokScript *script = room_.GetScript())
    script->QueueState(state, ticks);
}

int PachisiShellHost::GetSpeed(int mode) {
  Shell *shell = TheShell();
  return shell ? shell->GetSpeed(mode) : 0;
}

bool PachisiShellHost::AnimationsOn() {
  Shell *shell = TheShell();
  return shell && shell->AreAnimationsOn();
}

bool PachisiShellHost::RunsFromHardDiskCopy() { return gFramework.fullCopy; }

// With wake set, the script is handed to the shell along with the sound. When effects are off or
// there is no shell, the script is made due at once, or the turn would stay waiting for a sound
// that is not played. Without wake the script is left alone.
void PachisiShellHost::PlaySound(int number, bool wake) {
  Shell *shell = TheShell();
  vokScript *script = wake ? room_.GetScript() : nullptr;
  if (shell && shell->AreSoundEffectsOn())
    shell->PlaySound(number, script);
  else if (script)
    script->SetTicks(0);
}

// The table counts on being woken after a glide, so with no display to run one the script is woken
// immediately.
void PachisiShellHost::Glide(PachisiPiece *piece) {
  if (PachisiDisplay *display = room_.GetDisplay())
    display->StartGlide(piece);
  else
    Wake(0);
}

void PachisiShellHost::StopGlides() {
  if (PachisiDisplay *display = room_.GetDisplay())
    display->StopGlides();
}

void PachisiShellHost::PlayHomeAnimation(int view) {
  if (PachisiDisplay *display = room_.GetDisplay())
    display->StartHomeAnimation(view);
  else
    Wake(0);
}

// Reports a situation for the seat's character to speak about, with a general one beside the
// particular one. An empty seat or one without a character has nobody to speak, so the script goes
// on at once.
void PachisiShellHost::Comment(int seat, const char *situation, const char *general, double weight,
                               double importance) {
  Shell *shell = TheShell();
  vokScript *script = room_.GetScript();
  if (!shell || !IsSeatOccupied(seat) || !shell->GetCharacter(seat)) {
    if (script)
      script->SetTicks(0);
    return;
  }
  const SituationReport report{seat, SituationOf(shell, situation), SituationOf(shell, general), weight, importance};
  shell->ReportSituation(&report, script, 0, true);
}

void PachisiShellHost::SilenceCharacters() {
  if (Shell *shell = TheShell())
    shell->SilenceCharacters();
}

// Takes the position from the room, which goes by colour, so calling this again after a colour
// change moves the picture to its new corner.
void PachisiShellHost::ShowCharacter(int seat) {
  Shell *shell = TheShell();
  Character *character = shell ? shell->GetCharacter(seat) : nullptr;
  if (!character)
    return;
  character->SetPosition(room_.GetSeatX(seat), room_.GetSeatY(seat));
  character->Show(false, 0);
}

void PachisiShellHost::EnableSaveMenu(bool on) { room_.EnableSaveMenuItem(on); }

void PachisiShellHost::EnableMenuItem(int item, bool on) { room_.EnableMenuItem(item, on); }

void PachisiShellHost::ShowSplitMessage() {
  Shell *shell = TheShell();
  if (shell)
    ShowMessageBox(shell->GetString("SID_PACHISI_NODOUBLESDOUBLET"), shell->GetString("SID_PACHISI_PACHISI"), 0);
}

// Counts the game for the player in this seat, not for the main player as Settings would. The
// block is read, counted up and written back, and Write then stores the player's record. A seat
// without a player or block is passed over.
void PachisiShellHost::RecordGame(int seat, bool won) {
  Shell *shell = TheShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  uint8_t *block = player ? player->GetGameSettings(pach::kGameId) : nullptr;
  if (!block)
    return;
  PachisiSettings s = ReadPachisiSettings(block);
  CountPachisiGame(s, won);
  WritePachisiStatistics(s, block);
  player->Write();
}

void PachisiShellHost::ShowScoreDialog() { room_.ShowScoreDialog(); }

// The room plays the animation and is given the script to go with it.
void PachisiShellHost::StartWinAnimation(int seat) { room_.StartWinAnimation(room_.GetScript(), seat, -1); }

void PachisiShellHost::OfferGettingStarted() { room_.OfferGettingStarted(); }
