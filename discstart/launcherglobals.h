// The launcher's program-wide values: its shell, its room, and the handheld profile
// chooser's open flag and chosen profile.
#pragma once

class DiscstartShell;
class DiscstartRoom;

struct LauncherGlobals {
  DiscstartShell *shell = nullptr;
  DiscstartRoom *room = nullptr;
  bool profileChooserOpen = false;
  char chosenProfile[260] = {};
};

extern LauncherGlobals gLauncher;
