// The shell's process-wide options and product texts. The first start phase sets every
// value anew, so nothing depends on static initial values.
#pragma once
#include "win32/types.h"

struct ShellGlobals {
  bool introMovieWanted = true, internetOrCDRoom = true, confirmQuit = true;
  bool specialDebugMode = false, showAllHands = false, forceAllHumans = false, forceAllAIs = false,
       noThinkTime = false, shellDebugFlag = false;
  char kelvoPath[MAX_PATH] = {};

  // Product texts, filled by the second start phase.
  char productTitle[128] = {};
  char windowBaseTitle[128] = {};
  char markerFileName[MAX_PATH] = {};
  char helpFileName[MAX_PATH] = {};
  char shortAppName[128] = {};
  char logoMovieName[MAX_PATH] = {};
  char movieName[MAX_PATH] = {};
  char discFolderName[MAX_PATH] = {}; // ends in a backslash
  char macHelpFileName[MAX_PATH] = {};
  char resourceDirectoryName[MAX_PATH] = {};
};

extern ShellGlobals gShellGlobals;
