// The multimedia joystick calls: the number of slots and a slot's position, read from SDL's
// joysticks (slot n is SDL's joystick n).
#pragma once
#include "win32/types.h"

struct JOYINFO {
  UINT wXpos, wYpos, wZpos; // 0 to 65535, the centre 32767
  UINT wButtons;            // JOY_BUTTON1 = 1, then 2, 4, 8
};
typedef JOYINFO *LPJOYINFO;

#define JOYERR_NOERROR 0
#define JOYERR_PARMS 165
#define JOYERR_UNPLUGGED 167
#define JOYSTICKID1 0
#define JOYSTICKID2 1

// The slots the driver offers (16, or 0 when SDL's joysticks cannot start).
UINT joyGetNumDevs();
// JOYERR_UNPLUGGED for a slot without a joystick, JOYERR_PARMS outside the slots.
UINT joyGetPos(UINT id, LPJOYINFO info);

namespace compat {
// Tests plug in a virtual joystick (SDL's) of three axes and four buttons, set its axes
// (-32768 to 32767) and buttons, and unplug it again; the index is SDL's device index.
int AttachVirtualJoystick();
void SetVirtualJoystick(int index, int x, int y, int z, unsigned buttons);
void DetachVirtualJoystick(int index);
} // namespace compat
