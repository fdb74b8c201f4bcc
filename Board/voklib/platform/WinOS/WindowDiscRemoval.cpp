// The data disc taken out of its drive while the program runs (WM_DEVICECHANGE).
#include "platform/FrameworkHost.h"
#include "platform/VApplication.h"
#include "platform/VSoundManager.h"
#include "platform/WinOS/Window.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "win32/dbt.h"
#include "win32/files.h"
#include "win32/msgbox.h"
#include "win32/time.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr DWORD kRetryMilliseconds = 5000;
constexpr int kExitCode = -1;

void StopSong() {
  if (VSoundManager *sounds = gApplication ? gApplication->GetSoundManager() : nullptr)
    sounds->StopSong();
}

// The marker file has to open, so an empty drive or a different disc both count as not back.
bool DiscIsBack(char drive) {
  char marker[MAX_PATH + 4];
  std::snprintf(marker, sizeof marker, "%c:\\%s", drive, GetFrameworkHost().GetMarkerFileName());
  FILE *file = compat::OpenFile(marker, "rb");
  if (!file)
    return false;
  std::fclose(file);
  return true;
}
} // namespace

LRESULT Window::HandleDeviceChange(WPARAM event, LPARAM data) {
  // dataDiscDrive may hold a lower-case letter, or 0 when no drive is known; 0 stays 0 and fails
  // the range test below.
  const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(gFramework.dataDiscDrive)));
  const auto *volume = reinterpret_cast<const DEV_BROADCAST_VOLUME *>(data);
  // Bit 0 of the unit mask is drive A, so drive D must match 1 << 3 = 8 exactly.
  if (!handleDeviceChange_ || drive < 'A' || drive > 'Z' || !volume || volume->dbcv_devicetype != DBT_DEVTYP_VOLUME ||
      volume->dbcv_unitmask != DWORD(1) << (drive - 'A'))
    return 0;
  if (event == DBT_DEVICEQUERYREMOVE) {
    StopSong();
    // _Exit ends the process without running atexit handlers or static destructors, unlike the
    // exit calls below.
    if (quitOnDiscRemoval_)
      std::_Exit(kExitCode);
    return BROADCAST_QUERY_DENY;
  }
  if (event != DBT_DEVICEREMOVECOMPLETE)
    return 0;
  for (;;) {
    StopSong();
    if (handle_ && IsIconic(handle_))
      ShowWindow(handle_, SW_RESTORE);
    if (handle_)
      SetForegroundWindow(handle_);
    LeaveFullScreen(false);
    if (quitOnDiscRemoval_)
      std::exit(kExitCode);
    // Yes quits. No waits five seconds and looks for the marker; while it is missing, the loop
    // asks again. Sleep holds up this thread, so its windows handle no messages meanwhile.
    if (MessageBoxA(handle_, GetDiscEjectedMessage(), GetDiscEjectedTitle(), MB_YESNO | MB_TASKMODAL) == IDYES)
      std::exit(kExitCode);
    Sleep(kRetryMilliseconds);
    if (DiscIsBack(drive))
      return 0;
  }
}
