/*
 * Thin wrappers over the system calls for keys, files, starting programs and the pointer, plus the
 * assertion handler and two path cleaners that edit the caller's buffer in place. The window
 * functions look the program's window up through gApplication on each call, so they also work
 * before there is an application or a window. Pointer positions go from screen to client to game
 * coordinates before they are posted to the host.
 */
#include "platform/sysfuncs.h"
#include "platform/VApplication.h"
#include "platform/FrameworkHost.h"
#include "platform/VIniFile.h"
#include "platform/WinOS/Window.h"
#include "platform/trace.h"
#include "win32/debug.h"
#include "win32/files.h"
#include "win32/input.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/time.h"
#include "win32/user.h"

#include <cstring>

// The high bit means the key is down now; the low bit, a press since an earlier call, is masked
// out.
bool IsKeyDown(int virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }
bool IsShiftKeyDown() { return IsKeyDown(VK_SHIFT); }
bool IsControlKeyDown() { return IsKeyDown(VK_CONTROL); }
bool IsAltKeyDown() { return IsKeyDown(VK_MENU); }
bool IsEscapeKeyDown() { return IsKeyDown(VK_ESCAPE); }
void SleepMilliseconds(uint32_t milliseconds) { Sleep(milliseconds); }
void DebugBreakHere() { DebugBreak(); }
uint32_t GetDoubleClickMilliseconds() { return GetDoubleClickTime(); }

bool ReportAssert(const char *expression, const char *sourceFile, int line) {
  DebugPrintf("Assert: %s\t%s\t%i\n", expression, sourceFile, line);
  // An assertion can fire before the application exists; then it is only logged.
  VIniFile *settings = gApplication ? gApplication->GetIniFile() : nullptr;
  if (settings && settings->GetInt("ShowAsserts", 0) != 0) {
    char text[520];
    std::snprintf(text, sizeof text, "%s\n%s\nLine: %i", expression, sourceFile, line);
    MessageBoxA(nullptr, text, "Assert", MB_OK);
  }
  return true;
}

long GetOpenFileLength(FILE *file) { return _filelength(_fileno(file)); }

long GetFileSizeByName(const char *path) {
  FILE *file = compat::OpenFile(path, "rb");
  if (!file)
    return -1;
  long length = GetOpenFileLength(file);
  std::fclose(file);
  return length;
}

bool CopyFileTo(const char *source, const char *destination, bool failIfExists) {
  return CopyFileA(source, destination, failIfExists ? TRUE : FALSE) != FALSE;
}

// A folder counts as existing too, since only the attributes are asked for.
bool FileExists(const char *path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

bool StartProgram(const char *path) {
  if (!path)
    return false;
  char command[MAX_PATH];
  bool hasDrive = path[0] && path[1] == ':';
  int needed = std::snprintf(command, sizeof command, hasDrive ? "%s" : ".\\%s", path);
  // snprintf returns the full length it needed, so 259 characters still fit beside the terminating
  // zero and 260 do not.
  if (needed < 0 || needed >= static_cast<int>(sizeof command))
    return false; // a name that does not fit is refused, not cut
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  PROCESS_INFORMATION process;
  // The path goes in as the program name, not as a command line, so blanks in it do not split it
  // and it cannot carry arguments.
  if (!CreateProcessA(command, nullptr, nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup,
                      &process))
    return false;
  // Closing these handles does not end the started program; keeping them would leak two per start.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

namespace {
// Null without an application, and also when its window is not a Window.
Window *ProgramWindow() { return gApplication ? dynamic_cast<Window *>(gApplication->GetWindow()) : nullptr; }
HWND ProgramWindowHandle() {
  Window *window = ProgramWindow();
  return window ? window->GetHandle() : nullptr;
}
} // namespace

bool OpenWithShell(const char *target) {
  Window *window = ProgramWindow();
  if (window && window->IsFullScreen())
    window->LeaveFullScreen(false); // the opened program must be seen
  HINSTANCE result = ShellExecuteA(ProgramWindowHandle(), "open", target, nullptr, ".", SW_SHOWNORMAL);
  // ShellExecute reports success as a value above 32; smaller ones are error codes.
  return reinterpret_cast<intptr_t>(result) > 32;
}

bool IsOwnWindowInForeground() {
  HWND window = ProgramWindowHandle();
  return window && GetForegroundWindow() == window;
}

void ShowMouseCursor() {
  // The system keeps a display counter and shows the pointer from 0 up, so a counter of -3 takes
  // three calls.
  while (ShowCursor(TRUE) < 0) {
  }
}

void HideMouseCursor() {
  while (ShowCursor(FALSE) >= 0) {
  }
}

void ClientToScreenPoint(POINT *point) {
  if (HWND window = ProgramWindowHandle(); window && point)
    ClientToScreen(window, point);
}

void ScreenToClientPoint(POINT *point) {
  if (HWND window = ProgramWindowHandle(); window && point)
    ScreenToClient(window, point);
}

POINT GetScreenCursorPos() {
  POINT point{0, 0};
  GetCursorPos(&point);
  return point;
}

void SetScreenCursorPos(int x, int y) { SetCursorPos(x, y); }

void PostMousePosition() {
  Window *window = ProgramWindow();
  if (!window)
    return;
  POINT point = GetScreenCursorPos();
  ScreenToClientPoint(&point);
  // The host counts from the game area's corner: client point (110, 70) with the area at (10, 20)
  // is posted as (100, 50).
  const RECT &game = window->GetGameRect();
  GetFrameworkHost().PostMouseMoveEvent(point.x - game.left, point.y - game.top);
}

char *CleanPath(char *path) {
  if (!path || !*path)
    return path;
  char *scan = path;
  if (scan[0] == '\\' && scan[1] == '\\')
    scan += 2; // a network path keeps its leading pair
  while (*scan) {
    if (scan[0] == '\\' && scan[1] == '\\')
      std::memmove(scan, scan + 1, std::strlen(scan + 1) + 1);
    ++scan;
  }
  size_t length = std::strlen(path);
  // The loop leaves the first character alone, so a path of blanks shrinks to one blank, which the
  // test below empties.
  while (length > 1 && path[length - 1] == ' ')
    path[--length] = 0;
  if (length == 1 && path[0] == ' ')
    path[0] = 0;
  return path;
}

char *NormalizeFolderPath(char *path) {
  if (!path || !*path)
    return path;
  CleanPath(path);
  size_t length = std::strlen(path);
  // Trailing blanks are already gone, so an ending backslash is seen and not doubled. The caller's
  // buffer needs room for one more character.
  if (length == 0 || path[length - 1] != '\\') {
    path[length] = '\\';
    path[length + 1] = 0;
  }
  return path;
}
