// The disc leaving its drive: the host folder that stands for a CD-ROM drive goes away
// (removed, renamed, or the file system mounted there unmounted, which changes the folder
// it names). The top-level windows hear DBT_DEVICEREMOVECOMPLETE for that drive's volume;
// a disc that comes back is watched again.
#include "backend/message_queue.h"
#include "backend/paths.h"
#include "backend/window_store.h"
#include "win32/dbt.h"
#include "win32/time.h"
#include "win32/window.h"

#include <sys/stat.h>

#include <map>
#include <string>

namespace {
constexpr DWORD kLookEvery = 1000; // ms between two looks at the drives

struct Watched {
  std::string hostPath; // a drive table of other folders starts watching afresh
  dev_t device = 0;
  ino_t inode = 0;
  bool present = false;
  bool told = false; // its removal was told: the next folder there is the disc come back
};

std::map<char, Watched> &WatchedDrives() {
  static std::map<char, Watched> drives;
  return drives;
}

// The notices' records, one a drive letter, alive for the whole run as posted messages
// carry their address.
DEV_BROADCAST_VOLUME &VolumeRecord(char letter) {
  static DEV_BROADCAST_VOLUME records[26];
  DEV_BROADCAST_VOLUME &r = records[letter - 'A'];
  r = {sizeof r, DBT_DEVTYP_VOLUME, 0, DWORD(1) << (letter - 'A'), DBTF_MEDIA};
  return r;
}

void TellWindows(char letter) {
  const LPARAM record = reinterpret_cast<LPARAM>(&VolumeRecord(letter));
  for (HWND window : compat::TopLevelWindows())
    compat::QueueMessage(window, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, record);
}
} // namespace

namespace compat {
void WatchDiscs() {
  static bool looked = false;
  static DWORD lastLook = 0;
  const DWORD now = GetTickCount();
  if (looked && now - lastLook < kLookEvery)
    return;
  looked = true;
  lastLook = now;
  for (const Drive &drive : GetDriveTable()) {
    if (drive.type != DRIVE_CDROM)
      continue;
    struct stat st;
    const bool there = stat(drive.hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    Watched &w = WatchedDrives()[drive.letter];
    if (w.hostPath != drive.hostPath)
      w = {drive.hostPath};
    const bool same = there && w.present && st.st_dev == w.device && st.st_ino == w.inode;
    if (!same && w.told && there) {
      w.told = false;
    } else if (w.present && !same && !w.told) {
      TellWindows(drive.letter);
      w.told = true;
    }
    w.present = there;
    if (there)
      w.device = st.st_dev, w.inode = st.st_ino;
  }
}
} // namespace compat
