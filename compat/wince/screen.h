// The handheld's 240 x 320 screen: the title bar (the title and the OK button), the
// program's main window, the menu bar with its drop-down and the dialog that runs. On a
// desktop it is shown in an SDL window at twice the size; headless it is only composed.
#pragma once
#include "win32/window.h"

#include <cstdint>
#include <vector>

namespace compat {
void InstallHandheldScreen(HWND mainWindow); // the first CE top-level window
HWND HandheldMainWindow();
void PresentHandheldScreen();
// The composed screen, 240 x 320 pixels as 0x00RRGGBB, rows top first.
std::vector<uint32_t> HandheldScreenPixels();
// A stylus press or release at screen coordinates, routed like SDL's mouse input: the bars
// take their own taps, the rest reaches the dialog or the main window in client coordinates.
void TapHandheldScreen(int x, int y, bool pressed);
} // namespace compat
