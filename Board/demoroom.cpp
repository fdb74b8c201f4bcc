/*
 * Runs a looping demonstration from a table of games, each started by the title card's script.
 * RunDemoTiming sets the time of the next step from what NextStep returns, and NextStep moves on
 * only while stepPending is set. gDemo carries the step, that flag and the signed-in player's file
 * name across room changes. StartDemo has to run before the steps, and EndDemo gives seat 0 its
 * player back.
 */
#include "Board/demoroom.h"
#include "Board/boardshell.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "platform/sysfuncs.h"
#include "voklib/vokplane.h"
#include "voklib/vokview.h"

#include <cstdio>
#include <cstring>

namespace {
// ticks counts from the moment the title card is requested, so the first entry's 725 covers both
// the card and the play after it.
struct Step {
  int32_t gameId, ticks, cel;
};
const Step kSteps[] = {{6, 725, 3}, {14, 725, 6}, {13, 1560, 5}, {7, 1560, 4}, {18, 1560, 8}, {4, 1560, 2}, {16, 1560, 7}};
const int kStepCount = 7;
const char *const kGuestFile = "guest.bin";
const int kTitleCardRoom = 0;

// step is -1 while the plain title card shows, before the first game and again after the last;
// otherwise it indexes kSteps.
struct DemoState {
  int step = -1;
  bool active = false, stepPending = false, guestLoaded = false;
  char savedPlayerFile[64] = {};
  int32_t nextStepTick = 0;
  DemoRoom *room = nullptr;
};
DemoState gDemo;

Shell &TheShell() { return *GetProductShell(); }

void SetRunning(bool running) {
  TheShell().SetDemoRunning(running);
  TheShell().SetSelfRunning(running);
}

// Reads a player file into seat 0 as the demonstration needs it; false when it cannot be
// read (and, for a missing guest, not made either).
bool LoadIntoSeat0(const char *fileName, bool makeWhenMissing) {
  Player *seat0 = TheShell().GetMainPlayer();
  if (!seat0 || !fileName || !*fileName)
    return false;
  // The scratch player is read first, so a file that cannot be read leaves seat 0 as it was.
  Player temporary;
  temporary.Reset(0, kPerson); // default settings, a person
  if (!temporary.Read(fileName)) {
    if (!makeWhenMissing)
      return false;
    // A new guest is named after its file up to the last dot: "guest.bin" gives "guest".
    std::snprintf(temporary.GetSettings()->name, sizeof temporary.GetSettings()->name, "%s", fileName);
    if (char *dot = std::strrchr(temporary.GetSettings()->name, '.'))
      *dot = '\0';
    if (!temporary.SetFileName(fileName) || !temporary.Write())
      return false;
  }
  uint32_t kind = temporary.GetSettings()->kind;
  int32_t face = temporary.GetSettings()->builtInFace;
  char faceFile[sizeof temporary.GetSettings()->faceFile];
  std::memcpy(faceFile, temporary.GetSettings()->faceFile, sizeof faceFile);
  seat0->DeleteCharacter();
  if (!seat0->Read(fileName))
    return false;
  // Kind and face come from the scratch copy and override whatever seat 0 holds after its own
  // Read.
  seat0->GetSettings()->kind = kind;
  if (kind == kPerson) {
    seat0->GetSettings()->faceFile[0] = '\0';
    seat0->GetSettings()->builtInFace = face;
  } else {
    std::memcpy(seat0->GetSettings()->faceFile, faceFile, sizeof faceFile);
  }
  seat0->Write();
  return true;
}
} // namespace

int DemoStepGame(int step) { return step >= 0 && step < kStepCount ? kSteps[step].gameId : -1; }
int DemoStepTicks(int step) { return step >= 0 && step < kStepCount ? kSteps[step].ticks : 100; }

DemoRoom::DemoRoom() { gDemo.room = this; }

DemoRoom::~DemoRoom() {
  // Another DemoRoom may have been constructed before this one is destroyed; its pointer must
  // stay.
  if (gDemo.room == this)
    gDemo.room = nullptr;
}

bool DemoRoom::Init() {
  TheShell().UpdateMusic();
  SetPicture(3018000);
  if (vokPlane *plane = TheShell().GetMainPlane())
    plane->AddView(nullptr, 1, 3018001, 0, 0, 2000, gDemo.step >= 0 ? kSteps[gDemo.step].cel : 0, 255, false);
  SetScript(new DemoRoomScript);
  return true;
}

// With a step chosen, state 1 starts its game. With step -1 the states run on to 3, swapping in
// the first game's card on the way, and only then allow the next step.
void DemoRoomScript::HandleState() {
  switch (GetState()) {
  case 0:
    QueueState(1, 80);
    break;
  case 1:
    if (gDemo.step == -1)
      QueueState(2, 40);
    else
      DemoRoom::StartStepGame();
    break;
  case 2:
    if (vokPlane *plane = TheShell().GetMainPlane())
      if (vokView *card = plane->GetView(1))
        card->SetCel(kSteps[0].cel);
    QueueState(3, 1);
    break;
  case 3:
    gDemo.stepPending = true;
    break;
  default:
    break;
  }
}

void DemoRoom::StartDemo() {
  gDemo.step = -1;
  SetRunning(true);
  // An interruption left set would make RunDemoTiming end the demonstration on its next call.
  TheShell().SetInterrupted(false);
  gDemo.active = gDemo.stepPending = true;
  gDemo.guestLoaded = false;
  Player *seat0 = TheShell().GetMainPlayer();
  VOK_ASSERT_AS(seat0 && seat0->GetSettings()->kind != kEmptySeat, "!IsEmpty()");
  std::snprintf(gDemo.savedPlayerFile, sizeof gDemo.savedPlayerFile, "%s", seat0 ? seat0->GetFileName() : "");
  TheShell().NewRoom(kTitleCardRoom);
}

int DemoRoom::NextStep() {
  if (!gDemo.active) {
    StartDemo();
    return 100;
  }
  // Returning 0 makes the next step due at the current tick, so the caller asks again as soon as
  // the ticks advance.
  if (!gDemo.stepPending)
    return 0;
  gDemo.stepPending = false;
  // After step 6 comes -1, the plain card for 100 ticks, and then step 0 again.
  gDemo.step = gDemo.step + 1 >= kStepCount ? -1 : gDemo.step + 1;
  TheShell().NewRoom(kTitleCardRoom);
  return gDemo.step == -1 ? 100 : kSteps[gDemo.step].ticks;
}

// Needs a step of 0 or more, since it indexes kSteps; the script checks this first.
void DemoRoom::StartStepGame() {
  Shell &shell = TheShell();
  if (!gDemo.guestLoaded) {
    Player *seat0 = shell.GetMainPlayer();
    uint32_t kind = seat0 ? seat0->GetSettings()->kind : kEmptySeat;
    VOK_ASSERT_AS(kind == kPerson || kind == kPersonWithOwnFace, "shell->players[ 0 ]->IsHuman()");
    if (seat0 && kind != kEmptySeat) {
      // Saved before the guest takes the seat, because EndDemo restores the player from this file.
      seat0->Write();
      std::snprintf(gDemo.savedPlayerFile, sizeof gDemo.savedPlayerFile, "%s", seat0->GetFileName());
    }
    gDemo.guestLoaded = LoadIntoSeat0(kGuestFile, true);
  }
  shell.StartGame(kSteps[gDemo.step].gameId, -1);
  gDemo.stepPending = true;
}

// A signed-in player whose file cannot be read back is not replaced by a default player:
// the seat is emptied and the main screen asks who signs in.
void DemoRoom::EndDemo() {
  SetRunning(false);
  Player *seat0 = TheShell().GetMainPlayer();
  if (!LoadIntoSeat0(gDemo.savedPlayerFile, false) && seat0) {
    seat0->DeleteCharacter();
    seat0->Reset(0, kEmptySeat);
  }
  TheShell().NewRoom(TheShell().GetMainRoom());
  gDemo.active = false;
}

bool DemoRoom::IsActive() { return gDemo.active; }
int DemoRoom::GetStep() { return gDemo.step; }
bool DemoRoom::IsStepPending() { return gDemo.stepPending; }
void DemoRoom::SetStepPending() { gDemo.stepPending = true; }
void DemoRoom::ResetForTest() { gDemo = DemoState{}; }

void RunDemoTiming() {
  Shell &shell = TheShell();
  // Tested before the tick comparison, so an interruption takes effect without waiting for the
  // step to run out.
  if (shell.IsDemoRunning() && shell.IsInterrupted() && gDemo.active) {
    DemoRoom::EndDemo();
    return;
  }
  if (!shell.IsDemoRunning() || !gCurrentRoom || shell.HasNoHumans() || shell.IsQuitting() ||
      shell.GetTicks() <= gDemo.nextStepTick)
    return;
  if (!gDemo.active) {
    // The running flags are off while the player is asked. A refusal leaves them off, which drops
    // the request.
    SetRunning(false);
    if (BoardRoom *last = BoardShell::GetLastGameRoom(); last && last == gCurrentRoom && !last->ConfirmLeave())
      return;
    SetRunning(true);
  }
  gDemo.nextStepTick = shell.GetTicks() + DemoRoom::NextStep();
}

void RequestDemo() {
  Shell &shell = TheShell();
  SetRunning(true);
  shell.SetInterrupted(false);
  // Zero lets the tick test pass without waiting out a time left by an earlier run.
  gDemo.nextStepTick = 0;
}
