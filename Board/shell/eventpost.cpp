#include "eventpost.h"
#include "VWindow.h"
#include "sysfuncs.h"
#include "vokevent.h"
#include "vokplane.h"
#include "vokroom.h"
#include "vokshell.h"
#include "win32/input.h"
#include "win32/time.h"
#include "cliprect.h"

#include <cstdlib>

namespace {
const int kDoubleClickDistance = 5;

struct PointerMemory {
  bool moved = false;
  int lastX = 0, lastY = 0;
  bool pressed = false;
  uint32_t pressTime = 0;
  int pressX = 0, pressY = 0;
  bool doubleClicked = false;
  uint32_t doubleClickTime = 0;
} memory;

const struct {
  int virtualKey;
  uint8_t keyCode;
} kSpecialKeys[] = {{VK_BACK, kKeyBackspace}, {VK_PRIOR, kKeyPageUp}, {VK_NEXT, kKeyPageDown},
                    {VK_END, kKeyEnd},        {VK_HOME, kKeyHome},    {VK_LEFT, kKeyLeft},
                    {VK_UP, kKeyUp},          {VK_RIGHT, kKeyRight},  {VK_DOWN, kKeyDown},
                    {VK_DELETE, kKeyDelete}};

int HeldKeys() {
  return (IsShiftKeyDown() ? kModShift : 0) | (IsControlKeyDown() ? kModCtrl : 0) | (IsAltKeyDown() ? kModAlt : 0);
}




void Send(vokEvent &event) {
  if (gShell)
    gShell->HandleEvent(&event);
}

bool IsDoubleClick(int x, int y, uint32_t now) {
  uint32_t limit = GetDoubleClickMilliseconds();
  bool close = memory.pressed && now - memory.pressTime <= limit && std::abs(x - memory.pressX) <= kDoubleClickDistance &&
               std::abs(y - memory.pressY) <= kDoubleClickDistance;
  bool recentDouble = memory.doubleClicked && now - memory.doubleClickTime <= 2 * limit;
  return close && !recentDouble;
}

void PostButton(vokPlane *plane, int x, int y, int type, int modifiers) {
  vokEvent e;
  e.type = type;
  e.modifiers = modifiers;
  e.plane = plane;
  e.x = x - plane->GetLeft();
  e.y = y - plane->GetTop();
  Send(e);
}
} // namespace

void ResetEventPosting() { memory = PointerMemory{}; }

void PostMouseMoveEvent(int x, int y) {
  if (!gShell || !gCurrentRoom)
    return;
  vokPlane *plane = gShell->GetEventPlane(x, y);
  if (!plane)
    return;
  int rx = x - plane->GetLeft(), ry = y - plane->GetTop();
  if (memory.moved && rx == memory.lastX && ry == memory.lastY)
    return;
  memory.moved = true;
  memory.lastX = rx;
  memory.lastY = ry;
  vokEvent e;
  e.type = kEventMouseMoved;
  e.modifiers = HeldKeys();
  e.plane = plane;
  e.x = rx;
  e.y = ry;
  Send(e);
}

void PostMouseButtonEvent(VWindow *window, int x, int y, bool rightButton, bool pressed) {
  if (!gShell)
    return;
  vokPlane *plane = gShell->GetEventPlane(x, y, window);
  if (!plane)
    return;
  int modifiers = (rightButton ? kModRightButton : kModLeftButton) | HeldKeys();
  if (pressed && !rightButton && gShell->DoubleClicksAllowed()) {
    uint32_t now = timeGetTime();
    bool doubleClick = IsDoubleClick(x, y, now);
    memory.pressed = true;
    memory.pressTime = now;
    memory.pressX = x;
    memory.pressY = y;
    if (doubleClick) {
      memory.doubleClicked = true;
      memory.doubleClickTime = now;
      modifiers |= kModDoubleClick;
      PostButton(plane, x, y, kEventMousePressed, modifiers);
      const int followUps[][2] = {{kEventMouseReleased, modifiers},
                                  {kEventMousePressed, kModRightButton | kModDoubleClick},
                                  {kEventMouseReleased, kModRightButton | kModDoubleClick}};
      for (const auto &f : followUps) {
        if (window)
          window->RedrawAll();
        PostButton(plane, x, y, f[0], f[1]);
      }
      return;
    }
  }
  PostButton(plane, x, y, pressed ? kEventMousePressed : kEventMouseReleased, modifiers);
}

void PostMouseWheelEvent(VWindow *window, int x, int y, int wheelDelta) {
  if (!gShell)
    return;
  vokPlane *plane = gShell->FindPlaneAt(x, y, window);
  if (!plane || (window && plane->GetWindow() != window))
    return;
  vokEvent e;
  e.type = kEventWheel;
  e.wheelDelta = wheelDelta;
  e.modifiers = HeldKeys();
  e.plane = plane;
  e.x = x - plane->GetLeft();
  e.y = y - plane->GetTop();
  Send(e);
}

namespace {
void PostKey(VWindow *window, int character, int extraModifiers, bool down, bool up) {
  if (!gShell)
    return;
  vokPlane *plane = gShell->GetEventPlane(0, 0, window);
  if (!plane)
    return;
  vokEvent e;
  e.type = down ? kEventKeyDown : up ? kEventKeyUp : kEventKeyTyped;
  e.key = TranslateKeyChar(static_cast<uint8_t>(character));
  e.modifiers = (character >= 0 && character <= 26 ? kModCtrl : 0) | extraModifiers | HeldKeys();
  e.plane = plane;
  Send(e);
}
} // namespace

void PostKeyEvent(VWindow *window, int character, bool down, bool up) { PostKey(window, character, 0, down, up); }

void PostSpecialKeyEvent(VWindow *window, int virtualKey, bool down, bool up) {
  for (const auto &k : kSpecialKeys)
    if (k.virtualKey == virtualKey) {
      PostKey(window, k.keyCode, kModNavigation, down, up);
      return;
    }
}
