/*
 * Each frame moves the fake clock, runs the base shell, then checks the current room's recorded
 * ticks to decide on quitting.
 */
#include "testshell.h"
#include "voklib/vokevent.h"

TestShellOptions TestShell::nextOptions;

void TestRoom::Doit() {
  ticksSeen.push_back(gShell->GetTicks());
  vokRoom::Doit();
}

void TestRoom::HandleEvent(vokEvent *event) {
  eventTypes.push_back(event->type);
  eventPlanes.push_back(event->plane);
  vokRoom::HandleEvent(event);
}

TestShell::TestShell(TestShellOptions options) : Shell(640, 480), options_(std::move(options)) {}

bool TestShell::Init() {
  initRan = true;
  bool ok = Shell::Init();
  if (options_.onInit)
    options_.onInit();
  return ok;
}

void TestShell::Doit() {
  if (options_.clock)
    options_.clock->Advance(options_.msPerFrame);
  ++frames;
  Shell::Doit();
  // The count is the newest room's own, so a room change restarts it; 0 quits after the first
  // frame with a room.
  if (options_.quitAfterTicks >= 0 && room_ && static_cast<int>(room_->ticksSeen.size()) >= options_.quitAfterTicks)
    RequestQuit(true);
}

const char *TestShell::GetString(const char *key) {
  auto it = options_.strings.find(key);
  // No copy is made: the pointer is the caller's key or text held in options_.
  return it == options_.strings.end() ? key : it->second.c_str();
}

vokRoom *TestShell::CreateRoom(int roomNumber) {
  roomsStarted.push_back(roomNumber);
  room_ = new TestRoom;
  return room_;
}
