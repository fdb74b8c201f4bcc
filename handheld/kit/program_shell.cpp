/*
 * Brings up the single main window of a Windows CE program and runs it until it quits. WinMain
 * calls CreateMainWindow, which hands over to a running copy or registers the class and creates
 * the window; creation sends WM_CREATE, and that starts the display, the program and the idle
 * timer. RunMessageLoop then feeds MainWindowProc, whose helpers pack pen, menu, activation and
 * paint messages into a KitEvent and pass it to the program's DispatchEvent. The window, the
 * instance and the last pen tick are shared through variables in this namespace.
 */
#include "handheld/kit/program_shell.h"

#include "handheld/kit/kit_system.h"
#include "handheld/kit/kit_window.h"
#include "win32/msgbox.h"
#include "win32/time.h"
#include "wince/resources.h"
#include "wince/shell.h"
#include "wince/window.h"

namespace kit {

namespace {
const UINT_PTR kIdleTimer = 1;
const UINT kIdleMilliseconds = 50;
const UINT kTitleString = 1, kClassString = 1001;

HINSTANCE programInstance = nullptr;
HWND mainWindow = nullptr;
DWORD lastPenTick = 0;
SHACTIVATEINFO activationInfo{};

void Dispatch(KitEvent &event) { DispatchEvent(&event); }

// Entry 1001 is missing from both programs' string tables; the class then takes the
// program's name in capitals (entry 3), so the lock, the class and the window agree.
void LoadClassName(HINSTANCE instance, WCHAR *name) {
  // The second lookup runs only when the first returns 0, and the fixed name is used only when
  // both do, so the class name ends up filled in every case.
  if (LoadStringW(instance, kClassString, name, 100) == 0 && LoadStringW(instance, 3, name, 100) == 0)
    StrCopy(name, WideText("HandheldKitMain").c_str());
}

LRESULT PenMessage(UINT message, LPARAM lParam) {
  // lastPenTick is taken after the program has handled the previous pen event, so the comparison
  // is with the end of that work, not its start.
  if (GetTickCount() <= lastPenTick)
    return 0; // a second pen message within the same millisecond is dropped
  KitEvent pen;
  pen.kind = message == WM_LBUTTONDOWN ? EVENT_PEN_DOWN : EVENT_PEN_UP;
  // The cast keeps the sign: a low word of 0xFFFF becomes -1, not 65535.
  pen.x = int16_t(LOWORD(lParam));
  pen.y = HIWORD(lParam);
  Dispatch(pen);
  lastPenTick = GetTickCount();
  return 0;
}

LRESULT CommandMessage(HWND window, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDOK) {
    // SendMessageW returns only after the window procedure has run, so the program gets its
    // EVENT_WINDOW_EXIT while the window still exists; WM_CLOSE then goes to the default
    // procedure, which destroys it.
    SendMessageW(window, WM_ACTIVATE, WA_INACTIVE, 0);
    SendMessageW(window, WM_CLOSE, 0, 0);
    return 0;
  }
  // The high word is 0 for a menu choice; accelerators and control notifications carry other codes
  // and stop here.
  if (HIWORD(wParam) != 0)
    return 0;
  KitEvent menu;
  menu.kind = EVENT_MENU;
  menu.SetWord(12, LOWORD(wParam));
  return DispatchEvent(&menu) ? 1 : DefWindowProcW(window, WM_COMMAND, wParam, lParam);
}

LRESULT ActivateMessage(WPARAM wParam) {
  KitEvent e;
  WORD state = LOWORD(wParam);
  if (state == WA_INACTIVE) {
    e.kind = EVENT_WINDOW_EXIT;
    e.SetLong(16, GetCurrentWindowValue());
  } else if (state == WA_ACTIVE || state == WA_CLICKACTIVE) {
    e.kind = EVENT_WINDOW_ENTER;
    e.SetLong(12, GetCurrentWindowValue());
  } else {
    return 0;
  }
  Dispatch(e);
  return 0;
}

LRESULT PaintMessage(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  // While the update event runs, the display context is the one from BeginPaint. The old one must
  // be back before EndPaint, which ends the life of dc.
  HDC previous = SetDisplayContext(dc);
  KitEvent update;
  update.kind = EVENT_FORM_UPDATE;
  update.SetWord(12, 0);
  Dispatch(update);
  SetDisplayContext(previous);
  EndPaint(window, &paint);
  return 0;
}

// The message loop of the main window, once it exists.
int RunMessageLoop() {
  MSG msg{};
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    // A message that IsDialogMessageW has handled must not be translated or dispatched again, or
    // it would take effect twice.
    if (!IsDialogMessageW(mainWindow, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return int(msg.wParam);
}
} // namespace

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_CREATE:
    // The order matters: the window and the display are set up before StartApplication runs, and
    // the timer starts last, so no idle event comes before the program has started.
    mainWindow = window;
    lastPenTick = 0; // the program's lifetime starts with its window
    InitDisplay(programInstance, window);
    StartApplication();
    SetTimer(window, kIdleTimer, kIdleMilliseconds, nullptr);
    return 0;
  case WM_DESTROY:
    StopApplication();
    PostQuitMessage(0);
    return 0;
  case WM_ACTIVATE:
    return ActivateMessage(wParam);
  case WM_PAINT:
    return PaintMessage(window);
  case WM_SETTINGCHANGE:
    SHHandleWMSettingChange(window, wParam, lParam, &activationInfo);
    return 0;
  case WM_COMMAND:
    return CommandMessage(window, wParam, lParam);
  case WM_TIMER: {
    KitEvent idle;
    // A KitEvent left as constructed is the idle event; the timer asks for one every 50 ms.
    Dispatch(idle);
    return 0;
  }
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
    return PenMessage(message, lParam);
  case WM_USER: {
    // The message owns its event: the sender passes a KitEvent made with new in lParam and must
    // not touch it afterwards, since it is deleted here once dispatched.
    auto *event = reinterpret_cast<KitEvent *>(lParam);
    if (event)
      DispatchEvent(event);
    delete event;
    return 0;
  }
  default:
    return DefWindowProcW(window, message, wParam, lParam);
  }
}

ATOM RegisterMainWindowClass(HINSTANCE instance, const WCHAR *className) {
  WNDCLASSW dialogClass{};
  GetClassInfoW(nullptr, WideText("Dialog").c_str(), &dialogClass);
  WNDCLASSW c{};
  c.style = CS_HREDRAW | CS_VREDRAW;
  c.lpfnWndProc = MainWindowProc;
  // Reserves as many extra window bytes as the system's dialog class does; if that class cannot be
  // read, the zeroed structure leaves this at 0.
  c.cbWndExtra = dialogClass.cbWndExtra;
  c.hInstance = instance;
  c.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  c.lpszClassName = className;
  return RegisterClassW(&c);
}

bool CreateMainWindow(HINSTANCE instance, int showCommand) {
  // Must be set before CreateWindowExW, because WM_CREATE arrives during that call and passes the
  // instance to InitDisplay.
  programInstance = instance;
  WCHAR title[100] = {}, className[100] = {};
  LoadStringW(instance, kTitleString, title, 100);
  LoadClassName(instance, className);
  if (HWND running = FindWindowW(className, title)) {
    // Setting the lowest bit of the handle is the Windows CE way to bring the windows owned by the
    // running copy forward along with it.
    SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<uintptr_t>(running) | 1));
    return false;
  }
  RegisterMainWindowClass(instance, className);
  HWND window = CreateWindowExW(0, className, title, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (!window)
    return false;
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  return true;
}
} // namespace kit

int WinMain(HINSTANCE instance, HINSTANCE, WCHAR *, int showCommand) {
  return kit::CreateMainWindow(instance, showCommand) ? kit::RunMessageLoop() : 0;
}
