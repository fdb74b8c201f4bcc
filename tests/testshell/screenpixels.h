// What a program's window shows: its screen in the stand-in, where the frame buffer is
// copied and where the movie device draws on its own.
#pragma once
#include <cstdint>
#include <string>

class VWindow;

// The pixel as a COLORREF (red in the low byte); 0 without a window.
uint32_t WindowScreenPixel(VWindow *window, int x, int y);
// The window's client area as build/test-pictures/<name>.png; gives the path.
std::string SaveWindowScreen(VWindow *window, const std::string &name);
