#include "backend/message_queue.h"
#include "backend/sdl_host.h"
#include "backend/window_store.h"
#include "win32/input.h"
#include "win32/dib.h"

#include <SDL.h>

#include <functional>

namespace {
// SDL scancodes (the key's place, whatever the layout) to virtual keys.
const struct {
  SDL_Scancode scancode;
  int virtualKey;
} kKeys[] = {
    {SDL_SCANCODE_BACKSPACE, VK_BACK},   {SDL_SCANCODE_TAB, VK_TAB},          {SDL_SCANCODE_RETURN, VK_RETURN},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN},  {SDL_SCANCODE_ESCAPE, VK_ESCAPE},    {SDL_SCANCODE_SPACE, VK_SPACE},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR},     {SDL_SCANCODE_PAGEDOWN, VK_NEXT},    {SDL_SCANCODE_END, VK_END},
    {SDL_SCANCODE_HOME, VK_HOME},        {SDL_SCANCODE_LEFT, VK_LEFT},        {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_RIGHT, VK_RIGHT},      {SDL_SCANCODE_DOWN, VK_DOWN},        {SDL_SCANCODE_INSERT, VK_INSERT},
    {SDL_SCANCODE_DELETE, VK_DELETE},    {SDL_SCANCODE_PAUSE, VK_PAUSE},      {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT}, {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL}, {SDL_SCANCODE_LSHIFT, VK_LSHIFT},   {SDL_SCANCODE_RSHIFT, VK_RSHIFT},
    {SDL_SCANCODE_LCTRL, VK_LCONTROL},   {SDL_SCANCODE_RCTRL, VK_RCONTROL},   {SDL_SCANCODE_LALT, VK_LMENU},
    {SDL_SCANCODE_RALT, VK_RMENU},       {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY}, {SDL_SCANCODE_KP_PLUS, VK_ADD},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT}, {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL}, {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1},  {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},  {SDL_SCANCODE_COMMA, VK_OEM_COMMA},
    {SDL_SCANCODE_MINUS, VK_OEM_MINUS},  {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD}, {SDL_SCANCODE_SLASH, VK_OEM_2},
    {SDL_SCANCODE_GRAVE, VK_OEM_3},      {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4}, {SDL_SCANCODE_BACKSLASH, VK_OEM_5},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6}, {SDL_SCANCODE_APOSTROPHE, VK_OEM_7},
};

int VirtualKeyOf(SDL_Scancode s) {
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
    return 'A' + (s - SDL_SCANCODE_A);
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
    return '1' + (s - SDL_SCANCODE_1);
  if (s == SDL_SCANCODE_0)
    return '0';
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
    return VK_F1 + (s - SDL_SCANCODE_F1);
  if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
    return VK_NUMPAD0 + 1 + (s - SDL_SCANCODE_KP_1);
  if (s == SDL_SCANCODE_KP_0)
    return VK_NUMPAD0;
  for (const auto &k : kKeys)
    if (k.scancode == s)
      return k.virtualKey;
  return 0;
}

const int kButtonOfSdl[] = {-1, 0, 2, 1}; // SDL's 1 left, 2 middle, 3 right

void TakeWindowEvent(const SDL_WindowEvent &w) {
  using compat::InputEvent;
  HWND window = compat::WindowOfSdl(w.windowID);
  if (!window)
    return;
  InputEvent e{InputEvent::Close, window};
  switch (w.event) {
  case SDL_WINDOWEVENT_CLOSE:
    break;
  case SDL_WINDOWEVENT_EXPOSED:
    compat::MarkScreenPending(window); // the host lost what it showed
    InvalidateRect(window, nullptr, FALSE);
    return;
  case SDL_WINDOWEVENT_SIZE_CHANGED:
    compat::TakeHostResize(window, w.data1, w.data2);
    return;
  case SDL_WINDOWEVENT_FOCUS_GAINED:
  case SDL_WINDOWEVENT_FOCUS_LOST:
    e.kind = InputEvent::Activate;
    e.pressed = w.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    break;
  default:
    return;
  }
  compat::TakeInput(e);
}

void TakeSdlEvent(const SDL_Event &ev) {
  using compat::InputEvent;
  switch (ev.type) {
  case SDL_MOUSEMOTION: {
    InputEvent e{InputEvent::MouseMove, compat::WindowOfSdl(ev.motion.windowID), ev.motion.x, ev.motion.y};
    if (compat::FilterScreenInput(e))
      compat::TakeInput(e);
    break;
  }
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: {
    if (ev.button.button > 3)
      break;
    InputEvent e{InputEvent::MouseButton, compat::WindowOfSdl(ev.button.windowID), ev.button.x, ev.button.y};
    e.button = kButtonOfSdl[ev.button.button];
    e.pressed = ev.type == SDL_MOUSEBUTTONDOWN;
    if (compat::FilterScreenInput(e))
      compat::TakeInput(e);
    break;
  }
  case SDL_MOUSEWHEEL: {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    InputEvent e{InputEvent::Wheel, compat::WindowOfSdl(ev.wheel.windowID), x, y};
    e.notches = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
    compat::TakeInput(e);
    break;
  }
  case SDL_KEYDOWN:
  case SDL_KEYUP: {
    InputEvent e{InputEvent::Key, compat::WindowOfSdl(ev.key.windowID)};
    e.virtualKey = VirtualKeyOf(ev.key.keysym.scancode);
    e.scanCode = ev.key.keysym.scancode;
    e.pressed = ev.type == SDL_KEYDOWN;
    e.repeat = ev.key.repeat != 0;
    if (e.virtualKey)
      compat::TakeInput(e);
    break;
  }
  case SDL_TEXTINPUT: {
    InputEvent e{InputEvent::Text, compat::WindowOfSdl(ev.text.windowID)};
    e.text = ev.text.text;
    compat::TakeInput(e);
    break;
  }
  case SDL_WINDOWEVENT:
    TakeWindowEvent(ev.window);
    break;
  case SDL_QUIT:
    compat::TakeInput({InputEvent::Quit});
    break;
  default:
    break;
  }
}
} // namespace

namespace compat {
namespace {
bool (*screenFilter)(InputEvent &) = nullptr;
std::function<void()> hostInputSource;
}
void SetHostInputSource(std::function<void()> source) { hostInputSource = std::move(source); }

void SetScreenInputFilter(bool (*filter)(InputEvent &)) { screenFilter = filter; }
bool FilterScreenInput(InputEvent &event) { return !screenFilter || screenFilter(event); }

void PumpSdlEvents() {
  if (hostInputSource)
    hostInputSource();
  if (!SDL_WasInit(SDL_INIT_VIDEO))
    return;
  // One read of the display, then what it brought: each SDL_PollEvent would read again.
  SDL_PumpEvents();
  // A key let go with its window: once the host has it up, its next press is a new one.
  if (const int lost = KeyLostWithWindow(); lost >= 0) {
    const WindowRecord *w = FindWindowRecord(InputWindow());
    bool down = true;
    if (w && HostHasKeyDown(w->sdl, lost, down) && !down)
      HostHasKeyUp(lost);
  }
  SDL_Event ev;
  while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
    TakeSdlEvent(ev);
  // A window destroyed by another client: a box closes as the person's close would close
  // it; the program's own window can no longer show a question, so the program is told to
  // end, as when the system ends the session, and quits through its own path.
  for (HWND window : TakeWindowsGoneOnHost()) {
    const WindowRecord *w = FindWindowRecord(window);
    if (w)
      TakeInput({w->parent ? InputEvent::Close : InputEvent::Quit, window});
  }
}
} // namespace compat
