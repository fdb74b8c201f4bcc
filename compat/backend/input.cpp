#include "backend/message_queue.h"
#include "backend/window_store.h"
#include "backend/cp1252.h"
#include "win32/input.h"
#include "win32/time.h"

#include <array>
#include <atomic>

namespace {
std::array<std::atomic<bool>, 256> keysDown{};
std::atomic<UINT> doubleClickTime{0};
POINT cursor{0, 0}; // screen coordinates

struct ButtonMessages {
  int virtualKey;
  UINT down, up;
};
const ButtonMessages kButtons[] = {{VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP},
                                   {VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP},
                                   {VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP}};

// Sided keys also move their common key, which stays down while either side is.
const struct {
  int sided, otherSide, common;
} kSidedKeys[] = {{VK_LSHIFT, VK_RSHIFT, VK_SHIFT},     {VK_RSHIFT, VK_LSHIFT, VK_SHIFT},
                  {VK_LCONTROL, VK_RCONTROL, VK_CONTROL}, {VK_RCONTROL, VK_LCONTROL, VK_CONTROL},
                  {VK_LMENU, VK_RMENU, VK_MENU},        {VK_RMENU, VK_LMENU, VK_MENU}};

bool Down(int vk) { return vk >= 0 && vk < 256 && keysDown[vk]; }

void SetDown(int vk, bool down) {
  if (vk < 0 || vk >= 256)
    return;
  keysDown[vk] = down;
  for (const auto &k : kSidedKeys)
    if (k.sided == vk)
      keysDown[k.common] = down || Down(k.otherSide);
}

WPARAM MouseKeys() {
  WPARAM keys = 0;
  const struct {
    int vk;
    WPARAM flag;
  } flags[] = {{VK_LBUTTON, MK_LBUTTON}, {VK_RBUTTON, MK_RBUTTON}, {VK_MBUTTON, MK_MBUTTON},
               {VK_SHIFT, MK_SHIFT},     {VK_CONTROL, MK_CONTROL}};
  for (const auto &f : flags)
    if (Down(f.vk))
      keys |= f.flag;
  return keys;
}

POINT WindowOrigin(HWND window) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  return w ? POINT{w->rect.left, w->rect.top} : POINT{0, 0};
}

// Keys of the extended block carry bit 24 in their messages.
bool IsExtendedKey(int vk) {
  return (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE || vk == VK_RCONTROL ||
         vk == VK_RMENU || vk == VK_DIVIDE;
}

// The window that took each key's press, until its release: a key belongs to one window.
std::array<HWND, 256> pressedIn{};
// The key let go because its window went (the host releases a lost window's keys), and
// when: a press of it soon after, with no other input between and while the host has not
// had it up since, is the same key still held.
int lostWithWindow = -1;
DWORD lostAt = 0;
// Keys whose presses were dropped: their release is dropped too.
std::array<bool, 256> pressDropped{};
// Keys held before the program had a window: dropped up to their release.
std::array<bool, 256> heldBeforeWindow{};
constexpr DWORD kLostKeyMilliseconds = 1000; // longer than a host's autorepeat delay

// A key pressed in one window and still held reaches no other: a box closed by a key's
// press leaves that key's repeats and release, and the press the host reports again a
// moment later, to nobody, where the window beneath would take them as its own (an Escape
// that closes the window menu would also cancel the updater's page).
bool BelongsElsewhere(HWND window, const compat::InputEvent &e) {
  const int vk = e.virtualKey;
  if (vk < 0 || vk >= 256)
    return false;
  if (lostWithWindow == vk && e.pressed && GetTickCount() - lostAt < kLostKeyMilliseconds)
    return true;
  lostWithWindow = -1;
  const HWND owner = pressedIn[vk];
  if (!owner || owner == window)
    return false;
  const bool ownerGone = !compat::FindWindowRecord(owner);
  if (e.pressed && ownerGone) { // a press long after its window went: a new one
    pressedIn[vk] = nullptr;
    return false;
  }
  if (!e.pressed) {
    pressedIn[vk] = nullptr;
    if (!e.window && ownerGone) {
      lostWithWindow = vk;
      lostAt = GetTickCount();
    }
  }
  return true;
}

void TakeKey(HWND window, const compat::InputEvent &e) {
  const int vk = e.virtualKey;
  if (vk < 0 || vk >= 256)
    return;
  bool wasDown = Down(vk);
  // The host's repeat of a key held before the held keys were cleared (a box opened, the
  // focus went away): that press was meant for what came before, so its repeats are dropped.
  if (heldBeforeWindow[vk]) {
    heldBeforeWindow[vk] = e.pressed;
    return;
  }
  if (BelongsElsewhere(window, e) || (e.pressed && e.repeat && !wasDown) || (!e.pressed && pressDropped[vk])) {
    pressDropped[vk] = e.pressed;
    if (!e.pressed)
      SetDown(vk, false);
    return;
  }
  SetDown(vk, e.pressed);
  pressedIn[vk] = e.pressed ? window : nullptr;
  bool system = Down(VK_MENU) || e.virtualKey == VK_MENU || e.virtualKey == VK_LMENU ||
                e.virtualKey == VK_RMENU || e.virtualKey == VK_F10;
  UINT message = e.pressed ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  LPARAM lParam = 1 | (static_cast<LPARAM>(e.scanCode & 0xFF) << 16);
  if (IsExtendedKey(e.virtualKey))
    lParam |= 1L << 24;
  if (Down(VK_MENU)) // the context code: Alt is down with the key
    lParam |= 1L << 29;
  if (wasDown)
    lParam |= 1L << 30;
  if (!e.pressed)
    lParam |= static_cast<LPARAM>(3u) << 30;
  // Repeats waiting unread are one message with a count, so a held key never stands
  // between the program and the input after it.
  if (e.pressed && wasDown && compat::MergeKeyRepeat(window, message, static_cast<WPARAM>(e.virtualKey)))
    return;
  compat::QueueMessage(window, message, static_cast<WPARAM>(e.virtualKey), static_cast<LPARAM>(static_cast<DWORD>(lParam)));
}
} // namespace

SHORT GetAsyncKeyState(int virtualKey) { return Down(virtualKey) ? static_cast<SHORT>(0x8000) : 0; }
SHORT GetKeyState(int virtualKey) { return GetAsyncKeyState(virtualKey); }
UINT GetDoubleClickTime() {
  UINT t = doubleClickTime;
  return t ? t : 500;
}

namespace compat {
POINT CursorScreenPosition() { return cursor; }
void SetCursorScreenPosition(POINT point) { cursor = point; }

void TakeInput(const InputEvent &e) {
  HWND window = e.window ? e.window : InputWindow();
  POINT origin = WindowOrigin(window);
  switch (e.kind) {
  case InputEvent::MouseMove:
    cursor = {origin.x + e.x, origin.y + e.y};
    QueueMessage(window, WM_MOUSEMOVE, MouseKeys(), MAKELPARAM(e.x, e.y));
    break;
  case InputEvent::MouseButton: {
    lostWithWindow = -1; // other input came between
    const ButtonMessages &b = kButtons[e.button >= 0 && e.button < 3 ? e.button : 0];
    SetDown(b.virtualKey, e.pressed);
    cursor = {origin.x + e.x, origin.y + e.y};
    UINT message = e.pressed ? PressMessage(window, e.button, cursor, b.down) : b.up;
    QueueMessage(window, message, MouseKeys(), MAKELPARAM(e.x, e.y));
    break;
  }
  case InputEvent::Wheel:
    cursor = {origin.x + e.x, origin.y + e.y};
    QueueMessage(window, WM_MOUSEWHEEL, MAKEWPARAM(MouseKeys(), e.notches * WHEEL_DELTA),
                 MAKELPARAM(cursor.x, cursor.y));
    break;
  case InputEvent::Key:
    TakeKey(window, e);
    break;
  case InputEvent::Text:
    for (unsigned char c : Utf8ToCp1252(e.text))
      QueueMessage(window, WM_CHAR, c, 1);
    break;
  case InputEvent::Close:
    if (window)
      QueueMessage(window, WM_CLOSE, 0, 0);
    break;
  case InputEvent::Activate:
    if (e.pressed)
      SetForeground(window);
    else
      ReleaseAllKeys(); // keys released elsewhere never reach us
    QueueMessage(window, WM_ACTIVATEAPP, e.pressed ? TRUE : FALSE, 0);
    QueueMessage(window, WM_ACTIVATE, e.pressed ? WA_ACTIVE : WA_INACTIVE, 0);
    break;
  case InputEvent::Quit: // SIGTERM or SIGINT: the window closes have their own event
    if (window)
      QueueMessage(window, WM_ENDSESSION, TRUE, 0);
    else
      PostQuitMessage(0);
    break;
  }
}

void HoldKeysPressedElsewhere(const std::vector<int> &virtualKeys) {
  for (int vk : virtualKeys)
    if (vk >= 0 && vk < 256 && !Down(vk))
      heldBeforeWindow[vk] = true;
}

void ReleaseKeysOf(HWND window) {
  for (int vk = 0; vk < 256; ++vk)
    if (pressedIn[vk] == window)
      SetDown(vk, false);
}

int KeyLostWithWindow() { return lostWithWindow; }

void HostHasKeyUp(int virtualKey) {
  if (lostWithWindow == virtualKey)
    lostWithWindow = -1;
}

void ResetInput() {
  ReleaseAllKeys();
  pressedIn.fill(nullptr);
  lostWithWindow = -1;
  pressDropped.fill(false);
  heldBeforeWindow.fill(false);
  cursor = {0, 0};
}

void SetKeyDown(int virtualKey, bool down) { SetDown(virtualKey, down); }

void ReleaseAllKeys() {
  for (auto &k : keysDown)
    k = false;
}

void SetDoubleClickTime(UINT milliseconds) { doubleClickTime = milliseconds; }

void InjectMouseMove(HWND window, int x, int y) {
  TakeInput({InputEvent::MouseMove, window, x, y});
}

void InjectMouseButton(HWND window, int x, int y, int button, bool pressed) {
  InputEvent e{InputEvent::MouseButton, window, x, y};
  e.button = button;
  e.pressed = pressed;
  TakeInput(e);
}

void InjectMouseWheel(HWND window, int x, int y, int notches) {
  InputEvent e{InputEvent::Wheel, window, x, y};
  e.notches = notches;
  TakeInput(e);
}

void InjectKey(HWND window, int virtualKey, bool pressed) {
  InputEvent e{InputEvent::Key, window};
  e.virtualKey = virtualKey;
  e.pressed = pressed;
  TakeInput(e);
}

void InjectKeyRepeat(HWND window, int virtualKey) {
  InputEvent e{InputEvent::Key, window};
  e.virtualKey = virtualKey;
  e.pressed = true;
  e.repeat = true;
  TakeInput(e);
}

void InjectText(HWND window, const std::string &utf8) {
  InputEvent e{InputEvent::Text, window};
  e.text = utf8;
  TakeInput(e);
}

void InjectClose(HWND window) { TakeInput({InputEvent::Close, window}); }

void InjectActivation(HWND window, bool active) {
  InputEvent e{InputEvent::Activate, window};
  e.pressed = active;
  TakeInput(e);
}
} // namespace compat
