/*
 * Carries the game's requests to the shell, the room script, the sheets and the platform, so that
 * the rules need none of them directly. Shell, script and sheets are looked up when a call comes
 * in, since the room creates its sheets after this host and replaces scripts while it runs.
 * Without a shell the answers are neutral: seat kind 0, speed 0, animations off. The only thing
 * remembered between calls is the size of each view asked for.
 */
#include "yacht/YachtShellHost.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Character.h"
#include "shell/GameSettings.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/voksound.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"
#include "yacht/YachtRoom.h"
#include "yacht/YachtScripts.h"
#include "yacht/YachtSheets.h"
#include "yacht/YachtTexts.h"
#include "common/Random.h"

#include <ctime>

namespace {
const int kGameId = 18;
// Used only while a seat has no character; these are the corners YachtSheets gives the characters.
const int kSeatX[4] = {10, 530, 530, 10}, kSeatY[4] = {9, 9, 305, 305};
Shell *TheShell() { return GetProductShell(); }
} // namespace

int YachtShellHost::SeatKind(int seat) {
  Shell *shell = TheShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  // Kind 0 also stands for a seat without a player.
  return player ? int(player->GetSettings()->kind) : 0;
}

bool YachtShellHost::IsDemo() {
  Shell *shell = TheShell();
  return shell && shell->IsDemoRunning();
}

uint8_t *YachtShellHost::Settings() {
  Shell *shell = TheShell();
  return shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
}

uint8_t *YachtShellHost::SeatSettings(int seat) {
  Shell *shell = TheShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  return player ? player->GetGameSettings(kGameId) : nullptr;
}

void YachtShellHost::WritePlayer(int seat) {
  Shell *shell = TheShell();
  if (Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr)
    player->Write();
}

// A range of 0 or less gives 0 and never reaches the generator.
int YachtShellHost::Random(int n) { return n > 0 ? RandomNumber(n) : 0; }

void YachtShellHost::Reseed() {
  // The seed counts whole seconds, so two calls within the same second start the same sequence.
  if (gApplication && gApplication->GetRandom())
    gApplication->GetRandom()->Seed(uint32_t(std::time(nullptr)));
}

void YachtShellHost::Assert(const char *expression, int line) { ReportAssert(expression, "Board/yachtgame", line); }

// The text is passed as an argument and not as the format, so a percent sign in it is printed as
// it stands.
void YachtShellHost::Trace(const char *text) { DebugPrintf("%s", text); }

void YachtShellHost::InvalidateAll() {
  if (gApplication && gApplication->GetWindow())
    gApplication->GetWindow()->InvalidateAll();
}

// Picks the state only; Wake sets the ticks separately. Both act on the room script, and ChildNext
// does the two together for its child.
void YachtShellHost::SetNextState(int state) {
  if (vokScript *script = room_.GetScript())
    script->SetNextState(state);
}

void YachtShellHost::Wake(int ticks) {
  if (vokScript *script = room_.GetScript())
    script->SetTicks(ticks);
}

int YachtShellHost::GetSpeed(int mode) {
  Shell *shell = TheShell();
  return shell ? shell->GetSpeed(mode) : 0;
}

bool YachtShellHost::AnimationsOn() {
  Shell *shell = TheShell();
  return shell && shell->AreAnimationsOn();
}

bool YachtShellHost::FullCopy() { return gFramework.fullCopy; }

bool YachtShellHost::HasChildScript() {
  vokScript *script = room_.GetScript();
  // YachtRoom::Resume makes the same test before it pushes a turn on.
  return script && script->GetChild();
}

void YachtShellHost::StartRollScript() {
  // The roll runs as a child of the room script, just as when YachtRoomScript reaches
  // kStateRollAnimation.
  if (vokScript *script = room_.GetScript())
    script->SetScript(new YachtRollDiceScript);
}

void YachtShellHost::StartShiftScript() {
  if (vokScript *script = room_.GetScript())
    script->SetScript(new YachtShiftDiceScript);
}

void YachtShellHost::DropChildScript() {
  // When this is reached from the child's own HandleState, the child is gone on return and must
  // not be used again.
  if (vokScript *script = room_.GetScript())
    script->SetScript(nullptr);
}

void YachtShellHost::ChildNext(int state, int ticks) {
  vokScript *script = room_.GetScript();
  // The child may already have ended; the request is then dropped and does not fall through to the
  // room script.
  if (vokScript *child = script ? script->GetChild() : nullptr) {
    child->SetNextState(state);
    child->SetTicks(ticks);
  }
}

void YachtShellHost::PlaySound(int number) {
  if (vokSound *sound = room_.GetSound1())
    sound->Play(number, -1, nullptr, -1, false);
}

void YachtShellHost::Comment(int seat, int specific, int general, double weight, double importance, bool cue) {
  Shell *shell = TheShell();
  // The script goes along only when the caller wants to be cued after the remark.
  vokScript *script = cue ? room_.GetScript() : nullptr;
  Character *character = shell && !shell->IsPlayerEmpty(seat) ? shell->GetCharacter(seat) : nullptr;
  if (!character) {
    // With nobody to speak, the character cannot take over the script, so its ticks are set to 0
    // here to keep the waiting state from hanging.
    if (script)
      script->SetTicks(0);
    return;
  }
  const SituationReport report{seat, specific, general, weight, importance};
  character->DoLipSyncComplete(&report, script, 0, -1, true);
}

void YachtShellHost::SilenceCharacters() {
  if (Shell *shell = TheShell())
    shell->SilenceCharacters();
}

void YachtShellHost::EnableInput(bool on) {
  // Saving follows the player's input: the save item is on only while a person may act.
  room_.EnableSaveMenuItem(on);
  // The roll, keep and release items of the menu table in YachtRoomInterface.cpp.
  for (int item : {3010002, 3010003, 3010004})
    room_.EnableMenuItem(item, on);
}

void YachtShellHost::ShowMessage(const char *key) {
  ShowMessageBox(yachttext::Text(key), yachttext::Text("SID_YACHT_YACHT"), 0);
}

void YachtShellHost::StartWinAnimation(int seat) { room_.StartWinAnimation(room_.GetScript(), seat, -1); }

void YachtShellHost::ViewSize(int view, int *w, int *h) {
  // Sizes are kept by view number, so the probe view is built once for each number. It is local
  // and never attached.
  auto found = sizes_.find(view);
  if (found == sizes_.end()) {
    vokView probe;
    probe.Init(view, 0, 0, 0, -1);
    int pw = probe.GetWidth(), ph = probe.GetHeight();
    // If either side is not positive, both become 0, so callers never get half a size. This result
    // is kept as well, and the view is not probed again while this host lives.
    if (pw <= 0 || ph <= 0)
      pw = ph = 0;
    found = sizes_.emplace(view, std::make_pair(pw, ph)).first;
  }
  *w = found->second.first;
  *h = found->second.second;
}

void YachtShellHost::CharacterPoint(int seat, int *x, int *y) {
  Shell *shell = TheShell();
  // The fallback masks the seat to 0 to 3, so its table read stays in bounds: seat 5 would read
  // entry 1.
  Character *character = shell ? shell->GetCharacter(seat) : nullptr;
  *x = character ? character->GetX() : kSeatX[seat & 3];
  *y = character ? character->GetY() : kSeatY[seat & 3];
}

void YachtShellHost::PlaqueRect(int seat, int *x, int *y, int *w, int *h) {
  Shell *shell = TheShell();
  Character *character = shell ? shell->GetCharacter(seat) : nullptr;
  Plaque *plaque = character ? character->GetPlaque() : nullptr;
  // A plaque without width counts as missing. The fallback is the room's table with a 112 by 40
  // box, so seat 3 gives 98, 393, 112, 40.
  if (plaque && plaque->GetWidth() > 0) {
    *x = plaque->GetLeft(), *y = plaque->GetTop(), *w = plaque->GetWidth(), *h = plaque->GetHeight();
    return;
  }
  *x = room_.GetPlaqueX(seat), *y = room_.GetPlaqueY(seat), *w = 112, *h = 40;
}

void YachtShellHost::PlaceSeats(bool gameOver) {
  // Null until MakeGame has built the sheets; a layout request before that is dropped, not kept
  // for later. The three calls below behave the same.
  if (YachtSheets *sheets = room_.GetSheets())
    sheets->PlaceSeats(gameOver);
}

void YachtShellHost::ArrangePlayer(int seat, bool gameOver, int place) {
  if (YachtSheets *sheets = room_.GetSheets())
    sheets->Arrange(seat, gameOver, place);
}

// Passing -1 puts each occupied seat's column on its own final sheet.
void YachtShellHost::ShowColumns(int seat) {
  if (YachtSheets *sheets = room_.GetSheets())
    sheets->ShowColumns(seat);
}

void YachtShellHost::RefreshScores(int seat) {
  if (YachtSheets *sheets = room_.GetSheets())
    sheets->RefreshScores(seat);
}
