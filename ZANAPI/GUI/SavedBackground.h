// What a see-through component keeps of the picture under it, to put it back before a repaint.
#pragma once
#include "ZANAPI/GUI/NativeImage.h"

namespace ZANAPI {
class Window;

struct SavedBackground {
  SmartPtr<NativeImage> picture;
  int32_t rootX = 0, rootY = 0; // where it was taken, in root coordinates
  uint8_t marked = 0;           // marked for restoring
  uint8_t captured = 0;
  SmartPtr<Window> window; // the separate window of flag 0x20000
  uint64_t sequence = 0;   // capture order across the process

  SavedBackground();
  ~SavedBackground();
  bool IsPending() const { return captured && marked; }
  void ClearMarks() { marked = captured = 0; }
};
} // namespace ZANAPI
