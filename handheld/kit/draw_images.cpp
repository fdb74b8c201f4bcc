// Bitmaps and text images drawn by the engine into the draw window.
#include "handheld/kit/draw_engine.h"

#include "handheld/kit/kit_resources.h"
#include "handheld/kit/kit_system.h"

#include "common/LittleEndian.h"

namespace kit {

namespace {
// Fills the background of text images. It differs from the colours in kTextStyles, so no text is
// drawn in the background's own colour.
const COLORREF kTextImageKey = 0x000001;

// Callers pass their own line for the report and must still handle the null that follows it.
KitBitmap *BitmapOrReport(uint16_t id, int line) {
  auto *bitmap = static_cast<KitBitmap *>(GetResource(FourCC("Tbmp"), id));
  if (!bitmap)
    ReportFatal("Draw", line, "Missing bitmap");
  return bitmap;
}

struct TextPass {
  bool shadow;
  COLORREF shadowColour, mainColour;
};
const TextPass kTextStyles[] = {
    {false, 0, 0xFFFFFF}, {false, 0, 0x050505}, {true, 0x404040, 0xFFFFFF}, {true, 0x808080, 0x050505}};
} // namespace

void DrawBitmapResource(uint16_t id, int16_t x, int16_t y, bool transparent) {
  KitBitmap *bitmap = BitmapOrReport(id, __LINE__);
  if (!bitmap)
    return;
  // The flag stays on the loaded bitmap after the draw, so it is set or cleared each time rather
  // than inherited from the previous caller.
  bitmap->flags = transparent ? uint16_t(bitmap->flags | kBitmapTransparent) : uint16_t(bitmap->flags & ~kBitmapTransparent);
  DrawBitmap(bitmap, x, y);
}

void LockBitmap(uint16_t id) {
  if (KitBitmap *bitmap = BitmapOrReport(id, __LINE__))
    LockResourceHandle(bitmap);
}

void ReleaseBitmap(uint16_t id) {
  if (KitBitmap *bitmap = BitmapOrReport(id, __LINE__)) {
    UnlockResourceHandle(bitmap);
    ReleaseResourceHandle(bitmap);
  }
}

// Sets only the size; x and y stay as they were, and a missing bitmap leaves the whole rectangle
// untouched.
void GetBitmapBounds(KitRect *rect, uint16_t id) {
  if (KitBitmap *bitmap = BitmapOrReport(id, __LINE__)) {
    rect->width = bitmap->width;
    rect->height = bitmap->height;
  }
}

// The list has the layout of a sprite's frame table: two header bytes, then four-byte entries that
// begin with a little-endian bitmap id, ended by id 0. It must not be null. ReleaseBitmaps walks
// the same list to undo the locks.
void PreloadBitmaps(const uint8_t *list) {
  for (const uint8_t *entry = list + 2; entry[0] | entry[1]; entry += 4)
    LockBitmap(GetLE16(entry));
}

void ReleaseBitmaps(const uint8_t *list) {
  for (const uint8_t *entry = list + 2; entry[0] | entry[1]; entry += 4)
    ReleaseBitmap(GetLE16(entry));
}

void DrawTextImage(const WCHAR *text, int16_t x, int16_t y, uint8_t style, uint16_t length) {
  if (!text || style >= std::size(kTextStyles))
    return;
  const TextPass &pass = kTextStyles[style];
  uint16_t error = 0;
  KitBitmap *image = CreateBitmap(GetCharsWidth(text, length), int16_t(GetFontHeight()), 16, nullptr, &error);
  if (!image)
    return; // an empty text makes no image
  image->flags |= kBitmapTransparent;
  image->textImage = true;
  KitWindow *imageWindow = CreateWindowFromBitmap(image, &error);
  KitWindow *target = SetDrawWindow(imageWindow);
  COLORREF oldBack = SetBackColor(kTextImageKey);
  COLORREF oldText = SetTextColor(pass.mainColour);
  // Each pass redraws the same characters at the image's origin in another colour, then draws the
  // image on the target, so one image serves both shadow and text.
  auto drawPass = [&](COLORREF colour, int16_t atX, int16_t atY) {
    SetDrawWindow(imageWindow);
    SetTextColor(colour);
    DrawChars(text, length, 0, 0);
    SetDrawWindow(target);
    DrawBitmap(image, atX, atY);
  };
  // The shadow goes first, one pixel right and down, so that the text covers it.
  if (pass.shadow)
    drawPass(pass.shadowColour, int16_t(x + 1), int16_t(y + 1));
  drawPass(pass.mainColour, x, y);
  SetBackColor(oldBack);
  SetTextColor(oldText);
  SetDrawWindow(target);
  DeleteWindow(imageWindow);
  DeleteBitmap(image);
}
} // namespace kit
