// What the framework asks of the program above it (the game shell). The program
// registers its host at start-up; without one the base answers stand alone: the system's
// message box, a text is its own key, nothing behind the window, WinMain stops at once.
#pragma once
#include "win32/types.h"

class VWindow;
class vokPlane;

class FrameworkHost {
public:
  virtual ~FrameworkHost() = default;

  // The button pressed (1 OK, 2 Cancel, 6 Yes, 7 No); `extra` is the program's own box's
  // (-1 none). The base shows the system's box.
  virtual int ShowMessageBox(const char *text, const char *caption, unsigned int style, int extra);

  // Texts by key.
  virtual const char *GetShellString(const char *key) { return key; }
  virtual const char *GetPlatformShellString(const char *) { return ""; }
  virtual char *CopyShellString(const char *, char *buffer, int) { return buffer; }
  virtual const char *GetDiscEjectedMessage() { return "SID_SHELL_CDEJECTEDMESSAGE"; }
  virtual const char *GetDiscEjectedTitle() { return "SID_SHELL_CDEJECTED"; }
  // The product's texts, known after WinMain's resource step.
  virtual const char *GetProductTitle() { return ""; }
  virtual const char *GetWindowBaseTitle() { return ""; }
  virtual const char *GetMarkerFileName() { return ""; }
  virtual const char *GetHelpFileName() { return ""; }

  virtual int RandomNumber(int) { return 0; } // 0 to n - 1
  virtual bool IsDebugToggleOn() { return false; }

  // The window's questions and requests.
  virtual void DropFile(const char *) {}
  virtual bool IsModalDialogOpen() { return false; }
  virtual void ConfirmQuit() {} // the window's close request
  // The program is told to end (WM_ENDSESSION): as a close, without asking.
  virtual void EndSession() { ConfirmQuit(); }
  virtual bool CanToggleFullScreen() { return false; }
  // The window's input, in window coordinates.
  virtual void PostMouseMoveEvent(int, int) {}
  virtual void PostMouseButtonEvent(VWindow *, int, int, bool /*rightButton*/, bool /*pressed*/) {}
  virtual void PostMouseWheelEvent(VWindow *, int, int, int /*wheelDelta*/) {}
  virtual void PostKeyEvent(VWindow *, int /*character*/, bool /*down*/, bool /*up*/) {}
  virtual void PostSpecialKeyEvent(VWindow *, int /*virtualKey*/, bool /*down*/, bool /*up*/) {}
  // Repainting a window rectangle from the planes that draw into that window: downward
  // from the plane below `startPlane` (the top plane without one) until one has painted it
  // all; upward from the plane above `plane` (the bottom one without one) to `stopPlane`.
  virtual void RedrawRectBelowPlane(VWindow *, const RECT &, vokPlane * /*startPlane*/) {}
  virtual void RedrawRectAbovePlane(VWindow *, const RECT &, vokPlane * /*plane*/, vokPlane * /*stopPlane*/) {}
  virtual void RedrawWindowRect(VWindow *, const RECT &) {}

  // WinMain's steps of the product's shell, in the order WinMain takes them.
  virtual bool CreateApplicationAndShell() { return false; }
  virtual bool RegisterResourceFolders() { return false; }
  virtual bool RegisterPackageFiles() { return false; }
  virtual bool UsesSingleInstanceMutex() { return false; }
  virtual const char *GetInstanceMutexName() { return ""; }
  // The program's own check right after the product mutex is held; false ends WinMain quietly.
  virtual bool CheckAfterMutex() { return true; }
  virtual int RunShell() { return 0; }
  // Shuts the shell down and deletes it; true when it wants the memory report.
  virtual bool ShutDownShell() { return false; }
};

// Null restores the stand-alone answers.
void SetFrameworkHost(FrameworkHost *host);
FrameworkHost &GetFrameworkHost();
