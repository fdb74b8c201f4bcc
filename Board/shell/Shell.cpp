/*
 * Answers the framework's requests for texts, key names and line colours, and hands the running
 * shell to the rest of the program as a Shell. A key passes through LookUpString, which asks the
 * StringManager, and then ExpandString, whose result lives in a buffer that later expansions
 * reuse. CopyProductStrings therefore copies the texts into gShellGlobals one at a time instead of
 * keeping pointers.
 */
#include "shell/Shell.h"
#include "shell/GameSaver.h"
#include "common/CopyText.h"
#include "platform/VWindow.h"
#include "platform/StringManager.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/globals.h"
#include "platform/resman.h"
#include "shell/shellglobals.h"
#include "shell/shellhost.h"
#include "platform/sysfuncs.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"

#include <string>

namespace {
const struct {
  int keyCode;
  const char *key;
} kKeyNames[] = {{1, "SID_SHELL_ALTENTER"}, {8, "SID_SHELL_BACKSPACE"}, {13, "SID_SHELL_ENTER"},
                 {27, "SID_SHELL_ESC"},     {32, "SID_SHELL_SPACEBAR"}};
} // namespace

// The cast is unchecked: gShell must be a Shell or null, and null stays null for the callers to
// test.
Shell *GetProductShell() { return static_cast<Shell *>(gShell); }

const char *GetProductShellString(const char *key) {
  Shell *shell = GetProductShell();
  return shell ? shell->GetString(key) : key;
}

Shell::Shell(int width, int height) : vokShell(width, height), gameSaver_(new GameSaver) { RegisterShellHost(); }

void Shell::CopyProductStrings() {
  ShellGlobals &g = gShellGlobals;
  CopyText(g.productTitle, GetString("SID_BOARD_APPNAME"));
  CopyText(g.windowBaseTitle, GetString("SID_BOARD_TITLEBAR"));
  CopyText(g.markerFileName, GetString("SID_BOARD_CDIDENTIFYINGFILE"));
  CopyText(g.helpFileName, GetString("SID_BOARD_HELPFILE"));
  CopyText(g.shortAppName, GetShortAppName());
  CopyText(g.logoMovieName, GetLogoMovieName());
  CopyText(g.movieName, GetMovieName());
  // The folder name carries its trailing backslash: a disc name GAMES is stored as GAMES\.
  std::string discFolder = std::string(GetDiscName()) + "\\";
  CopyText(g.discFolderName, discFolder.c_str());
  CopyText(g.macHelpFileName, GetMacHelpFileName());
  CopyText(g.resourceDirectoryName, GetResourceDirectoryName());
}

const char *Shell::GetString(const char *key) { return ExpandString(LookUpString(key)); }

const char *Shell::LookUpString(const char *key) { return StringManager::Instance().GetString(key); }

bool Shell::WantsMemoryStats() const { return gFramework.showMemoryStats; }

// On platform code 3, key code 1 has a text of its own, so it is answered before the table is
// searched. A code found in neither place, 65 for instance, gives an empty text, not null.
const char *Shell::GetKeyName(int keyCode) {
  const int kMacPlatform = 3;
  if (keyCode == 1 && gFramework.platformCode == kMacPlatform)
    return GetString("SID_SHELL_APPLERETURN");
  for (const auto &k : kKeyNames)
    if (k.keyCode == keyCode)
      return GetString(k.key);
  return "";
}

// The framework's etched lines take the colours of the dialogs of this shell's form.
void Shell::GetShadowColor(uint8_t &red, uint8_t &green, uint8_t &blue) {
  // Three bytes in the order red, green, blue; the highlight below is read the same way.
  const uint8_t *shadow = EtchedShadow(GetShellForm());
  red = shadow[0], green = shadow[1], blue = shadow[2];
}

void Shell::GetHighlightColor(uint8_t &red, uint8_t &green, uint8_t &blue) {
  const uint8_t *light = EtchedLight(GetShellForm());
  red = light[0], green = light[1], blue = light[2];
}
