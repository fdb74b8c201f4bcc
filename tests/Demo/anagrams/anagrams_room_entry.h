// Gamesampler headless into Anagrams: Ann signed in (her file "user0.log") with her options
// as `edit` leaves them, the room entered and its getting-started box closed with Play.
#pragma once
#include "tests/Demo/sampler_sandbox.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "Demo/anagrams/rules/AnagramsSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/roomdialogs.h"

#include <functional>
#include <string>

// Empty once in the room; else the step that failed.
inline std::string EnterAnagramsRoom(SamplerSandbox &program,
                                     const std::function<void(AnagramsSettings &)> &edit = {}) {
  program.Start();
  program.SignInMainPlayer("Ann");
  Player &me = *program.shell()->GetMainPlayer();
  if (!me.SetFileName("user0.log"))
    return "Ann's file name refused";
  uint8_t *block = program.shell()->GetMainPlayerGameSettings(AnagramsRoom::kGameId);
  if (!block)
    return "no Anagrams block for Ann";
  AnagramsSettings s = AnagramsSettings::Read(block);
  if (edit)
    edit(s);
  s.Write(block);
  if (!me.Write())
    return "Ann's file not written";
  program.RunUntilRoom(1000);
  program.shell()->GoToRoom(DemoShell::kAnagrams);
  program.RunUntilRoom(DemoShell::kAnagrams, 60);
  program.RunFrames(3);
  if (gGettingStartedDialog)
    gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  program.RunFrames(2);
  return "";
}
