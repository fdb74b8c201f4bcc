// Gamesampler headless into Ravuro Zuziv with Ann signed in, 40 frames on: round 1 announced;
// and the events the window would post to the room.
#pragma once
#include "tests/Demo/sampler_sandbox.h"
#include "Demo/ravuro/PRRoom.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/shelltypes.h"
#include "voklib/vokevent.h"
#include "voklib/vokshell.h"

#include <cstdio>

// players 1 or 2 is the number Ann asks for; with 2 seat 1 is the person Bo. 0 leaves both.
inline PRRoom *EnterRavuroRoom(SamplerSandbox &program, int players = 0) {
  program.Start();
  program.SignInMainPlayer("Ann");
  program.RunUntilRoom(1000);
  if (players == 2) {
    Player *second = program.shell()->GetSeatPlayer(1);
    if (!second)
      return nullptr;
    SeatPerson(*second, 1, "Bo");
  }
  if (players > 0)
    program.shell()->GetMainPlayer()->GetSettings()->playersWanted[DemoShell::kRavuroZuziv] = uint8_t(players);
  program.shell()->NewRoom(DemoShell::kRavuroZuziv);
  program.RunUntilRoom(DemoShell::kRavuroZuziv, 60);
  auto *room = dynamic_cast<PRRoom *>(gCurrentShellRoom);
  if (room)
    program.RunFrames(40);
  return room;
}

inline void SendToRoom(PRRoom *room, int type, int key, int x = 0, int y = 0) {
  vokEvent e;
  e.type = type;
  e.key = uint8_t(key);
  e.x = x, e.y = y;
  e.modifiers = type == kEventMousePressed || type == kEventMouseReleased ? kModLeftButton : 0;
  e.plane = gShell->GetMainPlane();
  room->HandleEvent(&e);
}
