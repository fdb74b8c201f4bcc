// The shell's own screens by room number; any other number is none of them.
#include "shell/CreditsRoom.h"
#include "shell/ExitScreenRoom.h"
#include "shell/IntroMovieRoom.h"
#include "shell/Shell.h"
#include "shell/SyncViewerRoom.h"
#include "shell/MainScreenRoom.h"

vokRoom *Shell::CreateRoom(int roomNumber) {
  if (roomNumber == GetMainRoom())
    return new MainScreenRoom;
  switch (roomNumber) {
  case 1001:
    return new IntroMovieRoom;
  case 1002:
    return new CreditsRoom;
  case 1003:
    return new SyncViewerRoom;
  case 1100:
    return new ExitScreenRoom;
  }
  return nullptr;
}
