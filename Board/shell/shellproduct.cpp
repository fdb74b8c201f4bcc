// The product's texts, each the text of one key of the product's string table.
#include "shell/Shell.h"

// The text is looked up at each call, so these methods depend on the tables that LoadStringTables
// loads.
const char *Shell::GetTitleBarText() { return GetString("SID_BOARD_APPTITLEBARTEXT"); }
const char *Shell::GetAboutVersion() { return GetString("SID_BOARD_ABOUTVERSION"); }
const char *Shell::GetDiscIdFileName() { return GetString("SID_BOARD_CDIDENTIFYINGFILE"); }
const char *Shell::GetHelpFileName() { return GetString("SID_BOARD_WINDOWSHELP"); }
const char *Shell::GetLogoMovieName() { return GetString("SID_SHELL_LUNDARMOVIE"); }
const char *Shell::GetMovieName() { return GetString("SID_BOARD_WINDOWSMOVIE"); }
const char *Shell::GetMacHelpFileName() { return GetString("SID_BOARD_MACHELP"); }
const char *Shell::GetDiscName() { return GetString("SID_BOARD_CDNAME"); }
const char *Shell::GetResourceDirectoryName() { return GetString("SID_BOARD_RESOURCEDIRECTORY"); }
// Shell::Init falls back on this when the settings hold no PlayURL or an empty one.
const char *Shell::GetDefaultPlayUrl() { return GetString("SID_SHELL_MORVA_INTERNET_GAMES_URL"); }

// Gives the index of the first button that leads to room 2001. Index 0 is also the answer when no
// button does, so the result alone does not prove a match.
int Shell::FindMainScreenButton() {
  const int kFaceToolButton = 2001;
  for (int button = 0; button < GetNumMainScreenButtons(); ++button)
    if (GetMainScreenButtonRoom(button) == kFaceToolButton)
      return button;
  return 0;
}
