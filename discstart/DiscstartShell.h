// The launcher's shell: its answers to the shell's product questions (no games, no
// characters, no intro movie, one seat) and its one room, 1000.
#pragma once
#include "shell/Shell.h"

class DiscstartShell : public Shell {
public:
  DiscstartShell(); // the window waits for the first screen and takes its picture's size
  ~DiscstartShell() override;

  const uint32_t *GetProductStringTables() override;
  bool HasIntroMovie() override { return false; }
  RoomInterface *GetRoomInterface(int) override { return nullptr; }
  int GetNumberOfGames() override { return 0; }
  int GetNumberOfGameSettings() override { return 0; }
  int GetSizeOfProductSpecificSettings() override { return 1; }
  vokRoom *CreateRoom(int roomNumber) override;
  int GetNumSeats() override { return 1; }
  ShellForm GetShellForm() override { return ShellForm::kLauncher; } // the sampler's dialog pictures and colours
  bool CheckAfterMutex() override; // the product named by "IdentFile" must not be running
  bool IsSoundOn() override { return true; } // no player choices: "Sound" in Discstart.ini decides
  const char *GetShortAppName() override { return GetString("SID_DISCSTART_SHORTAPPNAME"); }
  const char *GetApplicationName() override { return GetString("SID_DISCSTART_APPLICATIONNAME"); }
  const char *GetTitleBarText() override { return GetString("SID_DISCSTART_APPTITLEBARTEXT"); }
  const char *GetAboutVersion() override { return GetString("SID_DISCSTART_ABOUTVERSION"); }
  const char *GetProductPrfName() override { return GetString("SID_DISCSTART_PRODUCTPRFFILENAME"); }
  const char *GetIniFileName() override { return "Discstart.ini"; }
  const char *GetDiscIdFileName() override { return GetProductPrfName(); }
  const char *GetHelpFileName() override { return ""; }
  const char *GetMovieName() override { return ""; }
  const char *GetLogoMovieName() override { return ""; }
  const char *GetMacHelpFileName() override { return ""; }
  const char *GetDiscName() override { return ""; }
  const char *GetResourceDirectoryName() override { return "discstart"; }
  int GetAICharacterId(int) override { return -1; }
  int GetNumAICharacters() override { return 0; }
  const char *const *GetPrfFolders() override;
  const char *const *GetLooseFolders() override;
  const char *const *GetProductPrfNames() override;
  const char *GetLanguagePrefix() override { return "l8n-a-"; }
  void CopyProductStrings() override;
};

Shell *CreateDiscstartShell();
// Paints the queued rectangles and the whole main window (while the launcher waits).
void RedrawMainWindow();
