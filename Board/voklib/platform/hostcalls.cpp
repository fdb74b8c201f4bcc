/*
 * Passes each call straight on to the object that GetFrameworkHost returns. Nothing is kept here:
 * the host is asked for again on every call, and results, returned pointers included, come back
 * unchanged, so their meaning and lifetime are the host's to define.
 */
#include "platform/hostcalls.h"
#include "platform/FrameworkHost.h"

int ShowMessageBox(const char *text, const char *caption, unsigned int style) {
  // A plain box has no extra value of its own and hands the host -1 in its place.
  return ShowMessageBoxEx(text, caption, style, -1);
}

int ShowMessageBoxEx(const char *text, const char *caption, unsigned int style, int extra) {
  return GetFrameworkHost().ShowMessageBox(text, caption, style, extra);
}

int ShowMessageBoxWithIcon(const char *text, const char *caption, unsigned int style, int extra) {
  // Takes the same path as ShowMessageBoxEx, so the three box functions end in one host call.
  return ShowMessageBoxEx(text, caption, style, extra);
}

char *CopyShellString(const char *key, char *buffer, int size) {
  return GetFrameworkHost().CopyShellString(key, buffer, size);
}

void DropFileOnShell(const char *path) { GetFrameworkHost().DropFile(path); }
int RandomNumber(int n) { return GetFrameworkHost().RandomNumber(n); }
const char *GetShellString(const char *key) { return GetFrameworkHost().GetShellString(key); }
const char *GetPlatformShellString(const char *key) { return GetFrameworkHost().GetPlatformShellString(key); }
bool IsModalDialogOpen() { return GetFrameworkHost().IsModalDialogOpen(); }
void ConfirmQuit() { GetFrameworkHost().ConfirmQuit(); }
void EndSession() { GetFrameworkHost().EndSession(); }
bool CanToggleFullScreen() { return GetFrameworkHost().CanToggleFullScreen(); }
const char *GetDiscEjectedMessage() { return GetFrameworkHost().GetDiscEjectedMessage(); }
const char *GetDiscEjectedTitle() { return GetFrameworkHost().GetDiscEjectedTitle(); }
