// Joystick slots over SDL's joysticks.
#include "backend/sdl_host.h"
#include "win32/joystick.h"

#include <SDL.h>

#include <map>

namespace {
constexpr UINT kSlots = 16;
constexpr int kAxes = 3, kButtons = 4;

// Shifts SDL's signed range to 0..65535, so a centred axis at 0 becomes 32768.
UINT Position(Sint16 axis) { return UINT(int(axis) + 32768); }

// Virtual joysticks stay open while attached, so their state can be set.
std::map<int, SDL_Joystick *> &Virtual() {
  static std::map<int, SDL_Joystick *> open;
  return open;
}
} // namespace

UINT joyGetNumDevs() { return compat::EnsureSdlJoystick() ? kSlots : 0; }

UINT joyGetPos(UINT id, LPJOYINFO info) {
  // joyGetNumDevs also starts SDL's joystick support, so this test must come before the other SDL
  // calls. Without that support each id is refused.
  if (!info || id >= joyGetNumDevs())
    return JOYERR_PARMS;
  SDL_JoystickUpdate();
  if (int(id) >= SDL_NumJoysticks())
    return JOYERR_UNPLUGGED;
  // Opened and closed on each call. SDL counts the opens, so the close below does not shut a
  // virtual stick that Virtual() holds.
  SDL_Joystick *stick = SDL_JoystickOpen(int(id));
  if (!stick)
    return JOYERR_UNPLUGGED;
  // An axis the stick lacks reads as 32767, the middle.
  const int axes = SDL_JoystickNumAxes(stick), buttons = SDL_JoystickNumButtons(stick);
  *info = {axes > 0 ? Position(SDL_JoystickGetAxis(stick, 0)) : 32767,
           axes > 1 ? Position(SDL_JoystickGetAxis(stick, 1)) : 32767,
           axes > 2 ? Position(SDL_JoystickGetAxis(stick, 2)) : 32767, 0};
  for (int b = 0; b < buttons && b < kButtons; ++b)
    if (SDL_JoystickGetButton(stick, b))
      info->wButtons |= 1u << b;
  SDL_JoystickClose(stick);
  return JOYERR_NOERROR;
}

namespace compat {
int AttachVirtualJoystick() {
  if (!EnsureSdlJoystick())
    return -1;
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kAxes, kButtons, 0);
  if (index >= 0)
    Virtual()[index] = SDL_JoystickOpen(index);
  return index;
}

void SetVirtualJoystick(int index, int x, int y, int z, unsigned buttons) {
  // count comes first because operator[] would add an empty entry for an unknown index.
  SDL_Joystick *stick = Virtual().count(index) ? Virtual()[index] : nullptr;
  if (!stick)
    return;
  const int axes[kAxes] = {x, y, z};
  for (int a = 0; a < kAxes; ++a)
    SDL_JoystickSetVirtualAxis(stick, a, Sint16(axes[a]));
  // Bit b is button b: 5 presses buttons 0 and 2 and releases the others.
  for (int b = 0; b < kButtons; ++b)
    SDL_JoystickSetVirtualButton(stick, b, Uint8((buttons >> b) & 1));
  SDL_JoystickUpdate();
}

void DetachVirtualJoystick(int index) {
  // Our own open is closed and forgotten before the device goes away.
  if (SDL_Joystick *stick = Virtual().count(index) ? Virtual()[index] : nullptr)
    SDL_JoystickClose(stick);
  Virtual().erase(index);
  SDL_JoystickDetachVirtual(index);
}
} // namespace compat
