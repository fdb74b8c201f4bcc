// A window's icon on its host window: the icon's colour pixels, shown where its mask is
// clear, as SDL's window icon (on X11 the window's _NET_WM_ICON).
#include "backend/data_module.h"
#include "backend/icon_store.h"
#include "backend/window_store.h"
#include "wince/resources.h"

#include <SDL.h>

namespace compat {
namespace {
// The AND mask: set (or white) where the picture is transparent.
bool Transparent(BitmapObject &mask, int x, int y) {
  return mask.bitsPerPixel == 1 ? mask.Bit(x, y) : mask.Get(x, y) != 0;
}

// The program's icon (its first icon group), which the system's shell shows for a program
// window that names none, as the handheld's shows it for every program.
HICON ProgramIcon() {
  constexpr WORD kIconGroupType = 14;
  static HICON icon = nullptr;
  if (!icon)
    if (WORD id = FirstResourceId(kIconGroupType))
      icon = LoadProgramIcon(nullptr, MAKEINTRESOURCEA(id));
  return icon;
}
} // namespace

void ApplyHostIcon(WindowRecord &w) {
  if (!w.sdl)
    return;
  IconObject *icon = LiveIcon(w.icon);
  if (!w.icon && !w.parent && !(w.style & WS_CHILD))
    icon = LiveIcon(ProgramIcon());
  if (!icon || !icon->colour || !icon->mask)
    return; // none, or a standard one: the host's default stays
  BitmapObject &colour = *icon->colour, &mask = *icon->mask;
  const int width = colour.width, height = colour.height;
  if (width <= 0 || height <= 0 || mask.width < width || mask.height < height)
    return;
  SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface)
    return;
  for (int y = 0; y < height; ++y) {
    auto *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(surface->pixels) + size_t(y) * size_t(surface->pitch));
    for (int x = 0; x < width; ++x)
      row[x] = (Transparent(mask, x, y) ? 0u : 0xFF000000u) | colour.Get(x, y);
  }
  SDL_SetWindowIcon(w.sdl, surface);
  SDL_FreeSurface(surface);
}
} // namespace compat
