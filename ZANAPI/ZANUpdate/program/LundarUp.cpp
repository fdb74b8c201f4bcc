// LundarUp, the updater: the library core exists before the entry runs; the entry builds the
// window and the wizard and runs the window manager's loop.
#include "ZANAPI/ZANAPICore.h"
#include "ZANAPI/ZANUpdate/LundarUpMain.h"
#include "win32/types.h"
#include "win32/version.h"

COMPAT_FILE_VERSION(2, 0, 0, 2);

namespace {
// No pump thread of its own (PumpThread takes its place), threads on, the simple socket
// thread. It ends with the process.
ZANAPI::ZANAPICore *serviceCore = new ZANAPI::ZANAPICore(false, true, false);
} // namespace

int WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int result = 0;
  if (ZANUpdate::StartUpdater())
    result = ZANUpdate::RunUpdater();
  ZANUpdate::ReleaseUpdater();
  return result;
}

int main() {
  (void)serviceCore;
  return WinMain(nullptr, nullptr, nullptr, 0);
}
