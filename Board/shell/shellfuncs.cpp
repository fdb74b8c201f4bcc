#include "shellfuncs.h"
#include "globals.h"
#include "Random.h"
#include "Room.h"
#include "Shell.h"
#include "VApplication.h"
#include "VIniFile.h"
#include "sysfuncs.h"
#include "vokmessagebox.h"
#include "vokroom.h"
#include "win32/files.h"
#include "win32/msgbox.h"
#include "WinOS/Window.h"

#include <cstring>
#include <string>

#include <cstdio>

bool DebugToggle = false;

namespace {
const int kIntroMovieRoom = 1001, kExitScreenRoom = 1100;
} // namespace

int ShowMessageBox(const char *text, const char *caption, unsigned int style) {
  return ShowMessageBoxEx(text, caption, style, -1);
}

// Once a room exists the box is the program's own, drawn in the window; before that it is
// the system's, owned by the program's window once there is one.
int ShowMessageBoxEx(const char *text, const char *caption, unsigned int style, int extra) {
  if (Room *room = gCurrentShellRoom)
    if (vokMessageBox *box = room->CreateMessageBox()) {
      box->Run(caption, text, style, extra);
      int answer = box->GetAnswer();
      room->DestroyMessageBox(box);
      return answer;
    }
  auto *window = gApplication ? dynamic_cast<Window *>(gApplication->GetWindow()) : nullptr;
  return MessageBoxA(window ? window->GetHandle() : nullptr, text, caption, style);
}

int ShowMessageBoxWithIcon(const char *text, const char *caption, unsigned int style, int extra) {
  return ShowMessageBoxEx(text, caption, style, extra);
}

char *CopyShellString(const char *key, char *buffer, int size) {
  if (!gShell || !buffer || size <= 0)
    return buffer;
  return gShell->CopyString(key, buffer, size);
}

void DropFileOnShell(const char *path) {
  if (gShell)
    gShell->DropFile(path);
}

char *LoadDialogsFile() {
  const long kMostBytes = 1 << 22; // far beyond any dialog description
  FILE *file = compat::OpenFile("dialogs.txt", "r");
  if (!file) {
    ShowMessageBox("Dialog Resource file (dialogs.txt) not found.  Unable to run.", "Error", MB_OK);
    return nullptr;
  }
  std::string text;
  char chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && static_cast<long>(text.size()) < kMostBytes)
    text.append(chunk, got);
  std::fclose(file);
  if (static_cast<long>(text.size()) > kMostBytes)
    text.resize(static_cast<size_t>(kMostBytes));
  char *buffer = new char[text.size() + 1];
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return buffer;
}

void FreeDialogsFile(char *text) { delete[] text; }

int RandomNumber(int n) {
  if (n <= 0 || !gApplication || !gApplication->GetRandom())
    return 0;
  return static_cast<int>(gApplication->GetRandom()->Next(static_cast<uint32_t>(n)));
}

const char *GetShellString(const char *key) {
  VOK_ASSERT(gShell);
  return gShell ? gShell->GetString(key) : key;
}

const char *GetPlatformShellString(const char *key) {
  VOK_ASSERT(gShell);
  static char platformKey[256]; // the text may be the key itself
  std::snprintf(platformKey, sizeof platformKey, "%s_%s", key, gFramework.platformCode == 2 ? "WIN" : "MAC");
  return gShell ? gShell->GetString(platformKey) : "";
}

bool IsModalDialogOpen() { return gShell && gShell->GetModalPlane(); }

void ConfirmQuit() {
  if (!gShell || IsModalDialogOpen())
    return;
  VIniFile *settings = gApplication ? gApplication->GetIniFile() : nullptr;
  static bool confirmQuit = true; // the last value read stands while the key is absent
  bool confirm = confirmQuit = settings ? settings->GetBool("confirmQuit", confirmQuit) : confirmQuit;
  int room = gShell->GetCurrentRoomNum();
  bool now = !confirm || room == kIntroMovieRoom || room == kExitScreenRoom;
  gShell->RequestQuit(now);
}

bool CanToggleFullScreen() {
  if (!gShell || !gCurrentRoom)
    return false;
  int room = gShell->GetCurrentRoomNum();
  return room != kIntroMovieRoom && room != kExitScreenRoom;
}

const char *GetDiscEjectedMessage() { return GetShellString("SID_SHELL_CDEJECTEDMESSAGE"); }
const char *GetDiscEjectedTitle() { return GetShellString("SID_SHELL_CDEJECTED"); }
