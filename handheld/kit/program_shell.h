// The Windows CE program shell: the entry point, the main window with its single-instance
// rule, the message loop and the window procedure that turns messages into kit events.
#pragma once
#include "handheld/kit/kit_event.h"
#include "win32/window.h"

#include <cstdint>

// The shell's contract with the program stays global, as on the handheld: the program
// defines these three, and its main() calls WinMain.
uint16_t StartApplication();
uint16_t StopApplication();
bool DispatchEvent(kit::KitEvent *event);

int WinMain(HINSTANCE instance, HINSTANCE previous, WCHAR *commandLine, int showCommand);

namespace kit {
ATOM RegisterMainWindowClass(HINSTANCE instance, const WCHAR *className);
bool CreateMainWindow(HINSTANCE instance, int showCommand);
LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace kit
