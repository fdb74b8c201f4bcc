// SDL behind the stand-in (internal): lazy start of its parts and headless detection.
#pragma once
#include <string>
#include <vector>

struct SDL_Window;
typedef struct HWND__ *HWND; // as win32/types.h, whose BOOL the X headers would meet

namespace compat {
// True without a display: SDL_VIDEODRIVER dummy or offscreen, or neither DISPLAY nor
// WAYLAND_DISPLAY set.
bool IsHeadless();
bool EnsureSdlVideo(); // false when SDL's video cannot start
bool EnsureSdlAudio();
bool EnsureSdlJoystick();
// On X11: lets pass the one error a late wake-up of the main thread causes (an event sent to
// a window destroyed meanwhile); every other X error goes to the handler before.
// Also lets pass the errors on a window another client has destroyed (noted as gone).
void ForgiveLateWakeUps();
bool IsLateWakeUpError(int errorCode, int requestCode);
bool IsGoneWindowError(int errorCode);
// The host windows the handler knows, from their creation to their destruction (one that
// another client destroyed stays known, for the refusals still on their way).
void NoteHostWindow(HWND window, SDL_Window *sdl);
void ForgetHostWindow(HWND window);
// The windows another client destroyed since the last call, each named once; the event
// pump closes a box and tells the program to end for its own window.
std::vector<HWND> TakeWindowsGoneOnHost();
// On X11: the keys the server has down now (x11_held_keys.cpp); elsewhere none.
std::vector<int> HostHeldKeys(SDL_Window *window);
// True where the host can tell whether the key is down now (X11, and a key HostHeldKeys
// knows), with the answer in down.
bool HostHasKeyDown(SDL_Window *window, int virtualKey, bool &down);
} // namespace compat
