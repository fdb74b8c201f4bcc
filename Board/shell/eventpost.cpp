/*
 * Turns window input into events: finds the plane, makes pointer coordinates local to it, adds the
 * held modifier keys and hands the event to the shell. Repeated moves are dropped, and a quick
 * second left press close to the first becomes four button events. Both decisions rest on one
 * pointer memory, which lasts until ResetEventPosting. Without a shell or a plane nothing is
 * posted.
 */
#include "shell/eventpost.h"
#include "platform/VWindow.h"
#include "platform/sysfuncs.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "voklib/vokshell.h"
#include "win32/input.h"
#include "win32/time.h"
#include "platform/cliprect.h"

#include <cstdlib>

namespace {
const int kDoubleClickDistance = 5;

// Kept for the whole run; a room change does not reset it.
struct PointerMemory {
  // Far outside the usual range, so that the first real move is not taken for a repeat.
  int lastX = -1000, lastY = -1000; // the last move posted, local to its plane
  bool pressed = false;             // a left press has been seen
  uint32_t pressTime = 0;
  int pressX = 0, pressY = 0; // window coordinates
  uint32_t lockout = 0;       // until then no press makes a double click; 0 none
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

// Also notes the press, and after a double click locks a third quick press out.
bool TakeLeftPress(int x, int y, uint32_t now) {
  uint32_t limit = GetDoubleClickMilliseconds();
  // The signed difference stays right when the millisecond clock wraps: with a lockout of
  // 0xFFFFFFF0 and a time of 5 it is 21, so the lockout has passed.
  if (memory.lockout && static_cast<int32_t>(now - memory.lockout) > 0)
    memory.lockout = 0;
  bool doubleClick = !memory.lockout && memory.pressed && now - memory.pressTime <= limit &&
                     std::abs(x - memory.pressX) <= kDoubleClickDistance &&
                     std::abs(y - memory.pressY) <= kDoubleClickDistance;
  // With a limit of 500 ms, presses at 800 and 1000 make a double click and set the lockout to
  // 2000. A press at 1200 would pair with the one at 1000, but counts as a single click.
  if (doubleClick)
    memory.lockout = now + 2 * limit;
  // Every left press that gets here is noted, a double click's second one too, so the next is
  // measured from the latest.
  memory.pressed = true;
  memory.pressTime = now;
  memory.pressX = x;
  memory.pressY = y;
  return doubleClick;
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
  if (rx == memory.lastX && ry == memory.lastY)
    return;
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
  // TakeLeftPress must stay last in the condition because it records the press. Releases, right
  // presses and presses while double clicks are off must not reach it.
  if (pressed && !rightButton && gShell->DoubleClicksAllowed() && TakeLeftPress(x, y, timeGetTime())) {
    // The features see the double click as two more clicks, the second marked 48.
    modifiers |= kModDoubleClick;
    // The sequence holds its own releases; a release passed in afterwards is still posted
    // separately. The last two steps leave out the held keys.
    const int sequence[][2] = {{kEventMousePressed, modifiers},
                               {kEventMouseReleased, modifiers},
                               {kEventMousePressed, kModRightButton | kModDoubleClick},
                               {kEventMouseReleased, kModRightButton | kModDoubleClick}};
    for (int step = 0; step < 4; ++step) {
      if (window && step > 0)
        window->RedrawAll();
      PostButton(plane, x, y, sequence[step][0], sequence[step][1]);
    }
    return;
  }
  PostButton(plane, x, y, pressed ? kEventMousePressed : kEventMouseReleased, modifiers);
}

void PostMouseWheelEvent(VWindow *window, int x, int y, int wheelDelta) {
  if (!gShell)
    return;
  vokPlane *plane = gShell->GetEventPlane(x, y);
  // The plane is looked up without naming a window, so one that belongs to another window is
  // refused here.
  if (!plane || plane->GetWindow() != window)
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
  // Down takes precedence over up; with neither, the event is a typed character.
  e.type = down ? kEventKeyDown : up ? kEventKeyUp : kEventKeyTyped;
  e.key = TranslateKeyChar(static_cast<uint8_t>(character));
  // Codes up to 26 are marked with Ctrl whether or not the key is still held: code 3, for example,
  // is Ctrl+C in ASCII.
  e.modifiers = (e.key <= 26 ? kModCtrl : 0) | extraModifiers | HeldKeys(); // control characters
  e.plane = plane;
  Send(e);
}
} // namespace

void PostKeyEvent(VWindow *window, int character, bool down, bool up) { PostKey(window, character, 0, down, up); }

// A virtual key that is not in the table posts nothing.
void PostSpecialKeyEvent(VWindow *window, int virtualKey, bool down, bool up) {
  for (const auto &k : kSpecialKeys)
    if (k.virtualKey == virtualKey) {
      PostKey(window, k.keyCode, kModNavigation, down, up);
      return;
    }
}
