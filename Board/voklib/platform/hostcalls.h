// The framework's calls to its host (FrameworkHost) as free functions, for the framework,
// the shell and the games alike.
#pragma once

// The system's message box before a shell room exists; the room's own dialog later.
int ShowMessageBox(const char *text, const char *caption, unsigned int style);
// The button pressed (1 OK, 2 Cancel, 6 Yes, 7 No); `extra` is the program's own box's.
int ShowMessageBoxEx(const char *text, const char *caption, unsigned int style, int extra);
int ShowMessageBoxWithIcon(const char *text, const char *caption, unsigned int style, int extra);
char *CopyShellString(const char *key, char *buffer, int size);
void DropFileOnShell(const char *path); // the window's dropped file
int RandomNumber(int n); // 0 to n - 1; 0 when n is 0
const char *GetShellString(const char *key);
const char *GetPlatformShellString(const char *key);
bool IsModalDialogOpen();
void ConfirmQuit(); // the window's close request
void EndSession();  // the program is told to end
bool CanToggleFullScreen();
const char *GetDiscEjectedMessage();
const char *GetDiscEjectedTitle();
