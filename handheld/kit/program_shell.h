// The Windows CE program shell: the entry point, the main window with its single-instance
// rule, the message loop and the window procedure that turns messages into kit events.
#pragma once
#include "kit_event.h"
#include "win32/window.h"

#include <cstdint>

// Supplied by the program.
uint16_t StartApplication();
uint16_t StopApplication();
bool DispatchEvent(KitEvent *event);

int WinMain(HINSTANCE instance, HINSTANCE previous, WCHAR *commandLine, int showCommand);
ATOM RegisterMainWindowClass(HINSTANCE instance, const WCHAR *className);
bool CreateMainWindow(HINSTANCE instance, int showCommand);
LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
