// Icons and cursors behind HICON / HCURSOR (internal to the stand-in).
#pragma once
#include "backend/gdi_objects.h"

namespace compat {
struct IconObject {
  bool isIcon = true;
  int hotX = 0, hotY = 0;
  std::unique_ptr<BitmapObject> mask, colour; // colour is null for monochrome cursors
  int standard = 0;                           // IDC_ number of a standard cursor, else 0
  void *sdl = nullptr;                        // the SDL cursor, made when first shown
};

std::unique_ptr<BitmapObject> CopyBitmap(BitmapObject &bitmap);
HICON RegisterIcon(std::unique_ptr<IconObject> icon);
IconObject *LiveIcon(HICON icon); // null for a handle that is not a live icon or cursor
// Frees the icon (the SDL cursor first, by the cursor code).
bool DestroyIconObject(HICON icon);
void FreeSdlCursor(IconObject &icon); // user_cursor.cpp
} // namespace compat
