// The shell's own screens by room number. Those not built yet are stand-ins that show
// their name.
#include "CreditsRoom.h"
#include "ExitScreenRoom.h"
#include "IntroMovieRoom.h"
#include "Shell.h"
#include "MainScreenRoom.h"
#include "placeholderrooms.h"

namespace {
const struct {
  int roomNumber;
  const char *nameKey;
} kScreens[] = {{1003, "SID_SHELL_PLACEHOLDER_SYNCVIEWER"}};
} // namespace

vokRoom *Shell::CreateRoom(int roomNumber) {
  if (roomNumber == GetMainRoom())
    return new MainScreenRoom;
  switch (roomNumber) {
  case 1001:
    return new IntroMovieRoom;
  case 1002:
    return new CreditsRoom;
  case 1100:
    return new ExitScreenRoom;
  }
  for (const auto &screen : kScreens)
    if (screen.roomNumber == roomNumber)
      return new PlaceholderScreenRoom(screen.roomNumber, screen.nameKey);
  return nullptr;
}
