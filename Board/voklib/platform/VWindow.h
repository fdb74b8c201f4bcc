// Abstract window with its frame buffer and its queue of dirty rectangles. So far only
// what the shell's loop and the redraw functions call; the Win32 Window comes next.
#pragma once
#include "Object.h"
#include "win32/types.h"

class VWindow : public Object {
public:
  virtual void AddDirtyRect(const RECT &rect) = 0; // window coordinates
  virtual void FlushDirtyRects() = 0;              // paint the queued rectangles, copy them to the screen
  virtual void ClearDirtyRects() = 0;              // forget them
  virtual void RedrawAll() = 0;
  virtual void SetTitle(const char *title) = 0;
};

// Pixels the window repainted since the frame statistics last reset it.
extern uint32_t gPixelsRedrawn;
