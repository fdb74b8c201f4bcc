// Gamesampler headless into Ravuro Zuziv with Ann signed in, 40 frames on: round 1 announced.
#pragma once
#include "tests/Demo/sampler_sandbox.h"
#include "Demo/ravuro/PRRoom.h"
#include "shell/Room.h"

inline PRRoom *EnterRavuroRoom(SamplerSandbox &program) {
  program.Start();
  program.SignInMainPlayer("Ann");
  program.RunUntilRoom(1000);
  program.shell()->NewRoom(DemoShell::kRavuroZuziv);
  program.RunUntilRoom(DemoShell::kRavuroZuziv, 60);
  auto *room = dynamic_cast<PRRoom *>(gCurrentShellRoom);
  if (room)
    program.RunFrames(40);
  return room;
}
