#include "backend/sdl_host.h"
#include "backend/window_store.h"
#include "win32/input.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

// The keys the X server has down as the program's first window appears: pressed before the
// program had a window (for another program, or kept down and repeating by the server
// because its release never came, as a synthetic key's whose window went away).
namespace {
const struct {
  int virtualKey;
  KeySym symbol;
} kKeys[] = {{VK_RETURN, XK_Return}, {VK_ESCAPE, XK_Escape}, {VK_SPACE, XK_space},  {VK_TAB, XK_Tab},
             {VK_BACK, XK_BackSpace}, {VK_DELETE, XK_Delete}, {VK_LEFT, XK_Left},  {VK_RIGHT, XK_Right},
             {VK_UP, XK_Up},          {VK_DOWN, XK_Down},     {VK_PRIOR, XK_Prior}, {VK_NEXT, XK_Next},
             {VK_HOME, XK_Home},      {VK_END, XK_End}};

bool Held(Display *display, const char keys[32], KeySym symbol) {
  const KeyCode code = XKeysymToKeycode(display, symbol);
  return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
}

KeySym SymbolOf(int virtualKey) {
  for (const auto &k : kKeys)
    if (k.virtualKey == virtualKey)
      return k.symbol;
  if (virtualKey >= 'A' && virtualKey <= 'Z')
    return XK_a + (virtualKey - 'A');
  if (virtualKey >= '0' && virtualKey <= '9')
    return XK_0 + (virtualKey - '0');
  return NoSymbol;
}

Display *DisplayOf(SDL_Window *sdl) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl || !SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11)
    return nullptr;
  return info.info.x11.display;
}
} // namespace

namespace compat {
std::vector<int> HostHeldKeys(SDL_Window *sdl) {
  std::vector<int> held;
  Display *display = DisplayOf(sdl);
  if (!display)
    return held;
  char keys[32] = {};
  XQueryKeymap(display, keys);
  for (const auto &k : kKeys)
    if (Held(display, keys, k.symbol))
      held.push_back(k.virtualKey);
  for (int i = 0; i < 26; ++i)
    if (Held(display, keys, XK_a + i))
      held.push_back('A' + i);
  for (int i = 0; i < 10; ++i)
    if (Held(display, keys, XK_0 + i))
      held.push_back('0' + i);
  return held;
}

bool HostHasKeyDown(SDL_Window *sdl, int virtualKey, bool &down) {
  Display *display = DisplayOf(sdl);
  const KeySym symbol = SymbolOf(virtualKey);
  if (!display || symbol == NoSymbol)
    return false;
  char keys[32] = {};
  XQueryKeymap(display, keys);
  down = Held(display, keys, symbol);
  return true;
}
} // namespace compat
