/*
 * Passes the UTF-16 window calls on to the byte-string ones, with names and texts converted to
 * Windows-1252, and lets a second copy of the program find the first. The first top-level window
 * opens a named mutex and installs the handheld screen. In another copy FindWindowW detects that
 * mutex and answers a fixed handle, for which BringOtherCopyForward leaves a request file. The
 * running copy's GetMessageW picks the file up and shows its window. ResetHandheldWindowing closes
 * the locks and empties the class and beep lists.
 */
#include "wince/window.h"

#include "backend/cp1252.h"
#include "backend/gdi_objects.h"
#include "backend/utf16.h"
#include "backend/window_store.h"
#include "win32/debug.h"
#include "win32/handles.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/sync.h"
#include "wince/screen.h"

#include <cstdio>
#include <map>

namespace {
// The lock lasts as long as the mutex handle stays open. The name leads to the request file, and
// the window is the one brought forward.
struct InstanceLock {
  HANDLE mutex;
  HWND window;
  std::string name;
};
std::vector<InstanceLock> locks;
std::map<std::string, WNDCLASSW> wideClasses; // by upper-case name
std::vector<UINT> beeps;
// Stands for a window of another process.
HWND const kOtherCopy = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7FFF0000));

std::string Upper(std::string s) {
  for (char &c : s)
    c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Windows class names ignore case, so "Editor" and "EDITOR" must both give HandheldWindow-EDITOR.
std::string LockName(const std::string &className) { return "HandheldWindow-" + Upper(className); }

// Another copy asks this one to come forward by leaving a file beside the locks.
std::string FrontRequestFile(const std::string &className) {
  // The first variable that is set and not empty wins, with /tmp as the last choice. Both copies
  // need the same environment, or the request is written where the running copy does not look.
  const char *folder = std::getenv("VOK_LOCK_DIR");
  const char *runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string base = folder && *folder ? folder : runtime && *runtime ? runtime : "/tmp";
  return base + "/" + LockName(className) + ".front";
}

// Carries the class name from FindWindowW to BringOtherCopyForward, since the fixed handle cannot
// hold it.
std::string requestedFront;

void HonourFrontRequests() {
  for (const InstanceLock &lock : locks) {
    std::string file = FrontRequestFile(lock.name);
    // Removing the file both detects the request and uses it up, so several requests made before
    // this check count as one.
    if (std::remove(file.c_str()) == 0) {
      ShowWindow(lock.window, SW_SHOW);
      SetForegroundWindow(lock.window);
    }
  }
}
} // namespace

namespace compat {
std::string NarrowOf(const WCHAR *text) { return text ? Utf8ToCp1252(Utf16ToUtf8(text)) : std::string(); }
std::basic_string<WCHAR> WideOf(const char *text) { return text ? Utf8ToUtf16(Cp1252ToUtf8(text)) : WString(); }
std::vector<UINT> Beeps() { return beeps; }
void ClearBeeps() { beeps.clear(); }
void ResetHandheldWindowing() {
  // Closing the handles gives up the mutex names, so the next first window can take its lock
  // afresh.
  for (const InstanceLock &lock : locks)
    CloseHandle(lock.mutex);
  locks.clear();
  wideClasses.clear();
  ResetPainting();
  beeps.clear();
  SetPresentHook(nullptr); // the handheld screen goes with its windows
}
} // namespace compat

ATOM RegisterClassW(const WNDCLASSW *c) {
  if (!c || !c->lpszClassName)
    return 0;
  std::string name = compat::NarrowOf(c->lpszClassName), menu = compat::NarrowOf(c->lpszMenuName);
  // narrow only borrows the buffers of name and menu, so both must live until RegisterClassA
  // returns.
  WNDCLASSA narrow{c->style, c->lpfnWndProc, c->cbClsExtra, c->cbWndExtra, c->hInstance, c->hIcon,
                   c->hCursor, c->hbrBackground, c->lpszMenuName ? menu.c_str() : nullptr, name.c_str()};
  ATOM atom = RegisterClassA(&narrow);
  // Only the struct is copied: its string pointers remain the caller's and must stay valid for as
  // long as GetClassInfoW may hand them out.
  if (atom)
    wideClasses[Upper(name)] = *c;
  return atom;
}

BOOL GetClassInfoW(HINSTANCE, const WCHAR *className, WNDCLASSW *info) {
  std::string name = Upper(compat::NarrowOf(className));
  if (!info)
    return FALSE;
  // This class is answered without a registration. All fields but the extra bytes are zero, so the
  // window procedure comes back null.
  if (name == "DIALOG") {
    *info = WNDCLASSW{};
    info->cbWndExtra = DLGWINDOWEXTRA;
    return TRUE;
  }
  auto found = wideClasses.find(name);
  if (found == wideClasses.end())
    return FALSE;
  *info = found->second;
  return TRUE;
}

HWND CreateWindowExW(DWORD exStyle, const WCHAR *className, const WCHAR *windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  bool topLevel = !(style & WS_CHILD);
  if (topLevel && x == CW_USEDEFAULT)
    x = 0, y = kHandheldBarHeight;
  // The default height is 320 - 2 * 26 = 268 rows.
  if (topLevel && width == CW_USEDEFAULT)
    width = kHandheldScreenWidth, height = kHandheldScreenHeight - 2 * kHandheldBarHeight;
  std::string name = compat::NarrowOf(className), title = compat::NarrowOf(windowName);
  // Settled before the window exists, so the lock is already held while the window handles its
  // creation messages.
  const bool first = topLevel && !compat::HandheldMainWindow();
  HANDLE lock = nullptr;
  if (first) {
    lock = CreateMutexA(nullptr, FALSE, LockName(name).c_str());
    if (!lock)
      OutputDebugStringA(("The lock \"" + LockName(name) +
                          "\" cannot be made (its folder is missing or not writable): another copy of the "
                          "program started now is not told that this one runs.\n")
                             .c_str());
    // A request left over from an earlier run would otherwise bring this window forward at the
    // first GetMessageW.
    std::remove(FrontRequestFile(name).c_str());
  }
  HWND window = CreateWindowExA(exStyle, name.c_str(), windowName ? title.c_str() : nullptr, style, x, y, width,
                                height, parent, menu, instance, param);
  // The screen comes with the first window whatever became of its lock.
  if (first && window)
    compat::InstallHandheldScreen(window);
  // The lock is kept only together with a window. If creation failed, closing it leaves the name
  // free for a later try.
  if (lock && window)
    locks.push_back({lock, window, name});
  else if (lock)
    CloseHandle(lock);
  return window;
}

HWND FindWindowW(const WCHAR *className, const WCHAR *windowName) {
  std::string name = Upper(compat::NarrowOf(className)), title = compat::NarrowOf(windowName);
  // This process's own windows are searched first, and a null class or title matches any.
  for (HWND w : compat::TopLevelWindows()) {
    compat::WindowRecord *r = compat::FindWindowRecord(w);
    if (r && (!className || Upper(r->className) == name) && (!windowName || r->title == title))
      return w;
  }
  if (!className)
    return nullptr;
  // Opening the mutex also creates it when nobody holds it, so the probe is closed at once.
  // GetLastError is read before CloseHandle, which may change it.
  HANDLE probe = CreateMutexA(nullptr, FALSE, LockName(name).c_str());
  bool held = probe && GetLastError() == ERROR_ALREADY_EXISTS;
  CloseHandle(probe);
  if (held)
    requestedFront = name;
  return held ? kOtherCopy : nullptr;
}

namespace compat {
bool BringOtherCopyForward(HWND window) {
  if (window != kOtherCopy)
    return false;
  // The file's existence is the whole message. The answer is true even if it cannot be made, as it
  // tells only whose handle this was.
  if (FILE *request = std::fopen(FrontRequestFile(requestedFront).c_str(), "w"))
    std::fclose(request);
  return true;
}
} // namespace compat

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(window, message, wParam, lParam);
}
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PostMessageA(window, message, wParam, lParam);
}

BOOL GetMessageW(LPMSG msg, HWND window, UINT filterMin, UINT filterMax) {
  // Checked once per call, before GetMessageA may wait; PeekMessageW does not check.
  HonourFrontRequests();
  return GetMessageA(msg, window, filterMin, filterMax);
}

BOOL PeekMessageW(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
  return PeekMessageA(msg, window, filterMin, filterMax, removeFlags);
}

LRESULT DispatchMessageW(const MSG *msg) { return DispatchMessageA(msg); }

BOOL IsDialogMessageW(HWND, LPMSG) { return FALSE; }

// Makes no sound, only a note for Beeps.
BOOL MessageBeep(UINT type) {
  beeps.push_back(type);
  return TRUE;
}

int MessageBoxW(HWND owner, const WCHAR *text, const WCHAR *caption, UINT type) {
  // A null text or caption arrives as an empty string, not as null. The temporary strings live
  // until MessageBoxA returns.
  return MessageBoxA(owner, compat::NarrowOf(text).c_str(), compat::NarrowOf(caption).c_str(), type);
}
