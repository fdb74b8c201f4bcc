// The launcher's program-wide values: its room, and the handheld profile chooser's open
// flag and chosen profile.
#pragma once

class DiscstartRoom;

struct LauncherGlobals {
  DiscstartRoom *room = nullptr;
  bool profileChooserOpen = false;
  char chosenProfile[260] = {};
};

extern LauncherGlobals gLauncher;
