// Cursors: the system's standard ones and monochrome ones made from two planes, shown
// through SDL when its video runs; the application icon.
#include "backend/data_module.h"
#include "backend/icon_store.h"
#include "backend/sdl_host.h"
#include "win32/user.h"

#include <SDL.h>

#include <map>

namespace compat {
namespace {
const struct {
  int id;
  SDL_SystemCursor sdl;
} kStandard[] = {{32512, SDL_SYSTEM_CURSOR_ARROW},    {32513, SDL_SYSTEM_CURSOR_IBEAM},
                 {32514, SDL_SYSTEM_CURSOR_WAIT},     {32515, SDL_SYSTEM_CURSOR_CROSSHAIR},
                 {32642, SDL_SYSTEM_CURSOR_SIZENWSE}, {32643, SDL_SYSTEM_CURSOR_SIZENESW},
                 {32644, SDL_SYSTEM_CURSOR_SIZEWE},   {32645, SDL_SYSTEM_CURSOR_SIZENS},
                 {32646, SDL_SYSTEM_CURSOR_SIZEALL},  {32648, SDL_SYSTEM_CURSOR_NO},
                 {32649, SDL_SYSTEM_CURSOR_HAND}};
const int kCursorSize = 32;
HCURSOR current = nullptr;

// A name of at most 0xFFFF is a number in pointer form. A real string gives 0, which matches no
// entry of kStandard.
int IdOf(LPCSTR name) {
  auto value = reinterpret_cast<uintptr_t>(name);
  return value <= 0xFFFF ? int(value) : 0;
}

// One shared object per standard picture, made on first request and never freed.
HICON Standard(int id, bool isIcon) {
  // Cursors and icons have separate maps because their numbers overlap: 32512 is both the arrow
  // and the application icon.
  static std::map<int, HICON> made[2];
  HICON &slot = made[isIcon ? 1 : 0][id];
  if (!slot) {
    auto icon = std::make_unique<IconObject>();
    icon->isIcon = isIcon;
    icon->standard = id;
    // Only a placeholder of the usual size: MakeSdlCursor goes by the number in standard and does
    // not read this mask.
    icon->mask = MakeBitmap(kCursorSize, kCursorSize, 1);
    slot = RegisterIcon(std::move(icon));
  }
  return slot;
}

SDL_Cursor *MakeSdlCursor(IconObject &icon) {
  if (icon.standard) {
    for (const auto &s : kStandard)
      if (s.id == icon.standard)
        return SDL_CreateSystemCursor(s.sdl);
    return nullptr;
  }
  // Win32 planes (AND, XOR) to SDL's (data, mask): transparent 1,0 -> 0,0; black 0,0 -> 1,1;
  // white 0,1 -> 0,1; inverted 1,1 -> 1,0.
  int w = icon.mask->width, h = icon.mask->height / 2, bytes = (w + 7) / 8;
  // Both start as zeros, so the loop only sets bits. Rows are padded to whole bytes: a width of 20
  // takes 3.
  std::vector<Uint8> data(size_t(bytes) * h), mask(size_t(bytes) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool andBit = icon.mask->Bit(x, y), xorBit = icon.mask->Bit(x, y + h);
      // The leftmost pixel is the highest bit: x = 10 is bit 0x20 of the row's byte 1.
      Uint8 bit = Uint8(0x80 >> (x & 7));
      if (xorBit != !andBit)
        data[size_t(y * bytes + x / 8)] |= bit;
      if (!andBit)
        mask[size_t(y * bytes + x / 8)] |= bit;
    }
  return SDL_CreateCursor(data.data(), mask.data(), w, h, icon.hotX, icon.hotY);
}
} // namespace

// Drops the SDL cursor and, as a handle is the object's own address, clears current if it names
// this icon. The pointer is nulled so that a second call frees nothing twice.
void FreeSdlCursor(IconObject &icon) {
  if (icon.sdl)
    SDL_FreeCursor(static_cast<SDL_Cursor *>(icon.sdl));
  icon.sdl = nullptr;
  if (current == reinterpret_cast<HCURSOR>(&icon))
    current = nullptr;
}
} // namespace compat

using namespace compat;

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  int id = IdOf(name);
  // Only the standard cursors can be loaded; a request with a module gets null.
  if (instance)
    return nullptr;
  for (const auto &s : kStandard)
    if (s.id == id)
      return Standard(id, false);
  return nullptr;
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  // Data modules are asked for first, since every other non-null instance is taken to be the
  // program.
  if (instance && LiveDataModule(instance))
    return LoadModuleIcon(instance, name);
  if (instance)
    return LoadProgramIcon(instance, name);
  return name == IDI_APPLICATION ? Standard(IdOf(name), true) : nullptr;
}

HCURSOR CreateCursor(HINSTANCE, int hotX, int hotY, int width, int height, const void *andPlane,
                     const void *xorPlane) {
  // The size limits also keep the doubled height and the stride small. Each plane must hold stride
  // * height bytes, which cannot be checked here.
  if (width <= 0 || height <= 0 || width > 256 || height > 256 || !andPlane || !xorPlane)
    return nullptr;
  // Both planes in one 1-bit bitmap, AND above XOR, as cursors keep them.
  auto icon = std::make_unique<IconObject>();
  icon->isIcon = false;
  icon->hotX = hotX, icon->hotY = hotY;
  icon->mask = MakeBitmap(width, height * 2, 1);
  // The caller's rows are padded to 16 bits, unlike SDL's: a width of 20 takes 4 bytes. Pixel x =
  // 17 of row 2 is then in byte 2 * 4 + 2 = 10.
  int stride = ((width + 15) / 16) * 2;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      size_t at = size_t(y) * size_t(stride) + size_t(x / 8);
      uint8_t bit = uint8_t(0x80 >> (x & 7));
      icon->mask->SetBit(x, y, static_cast<const uint8_t *>(andPlane)[at] & bit);
      icon->mask->SetBit(x, y + height, static_cast<const uint8_t *>(xorPlane)[at] & bit);
    }
  return RegisterIcon(std::move(icon));
}

BOOL DestroyCursor(HCURSOR cursor) { return DestroyIconObject(cursor) ? TRUE : FALSE; }

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = GetCursor();
  IconObject *icon = LiveIcon(cursor);
  // Recorded before the display is looked at, so GetCursor answers the same when headless. A null
  // or dead handle becomes null, which hides the pointer below.
  current = icon ? cursor : nullptr;
  if (!SDL_WasInit(SDL_INIT_VIDEO) || IsHeadless())
    return previous;
  if (!icon) {
    SDL_ShowCursor(SDL_DISABLE);
    return previous;
  }
  // Made when first shown and kept in the icon until FreeSdlCursor. If it cannot be made, the
  // pointer is still shown, with the shape it had.
  if (!icon->sdl)
    icon->sdl = MakeSdlCursor(*icon);
  if (icon->sdl)
    SDL_SetCursor(static_cast<SDL_Cursor *>(icon->sdl));
  SDL_ShowCursor(SDL_ENABLE);
  return previous;
}

// Checked at each call, so a cursor that is no longer live reads as none.
HCURSOR GetCursor() { return LiveIcon(current) ? current : nullptr; }
