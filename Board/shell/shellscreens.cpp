// The shell's own screens by room number. Those not built yet are stand-ins that show
// their name.
#include "Shell.h"
#include "MainScreenRoom.h"
#include "placeholderrooms.h"

namespace {
const struct {
  int roomNumber;
  const char *nameKey;
} kScreens[] = {{1001, "SID_SHELL_PLACEHOLDER_INTRO"},
                {1002, "SID_SHELL_PLACEHOLDER_CREDITS"},
                {1003, "SID_SHELL_PLACEHOLDER_SYNCVIEWER"},
                {1100, "SID_SHELL_PLACEHOLDER_EXIT"}};
} // namespace

vokRoom *Shell::CreateRoom(int roomNumber) {
  if (roomNumber == GetMainRoom())
    return new MainScreenRoom;
  for (const auto &screen : kScreens)
    if (screen.roomNumber == roomNumber)
      return new PlaceholderScreenRoom(screen.roomNumber, screen.nameKey);
  return nullptr;
}
