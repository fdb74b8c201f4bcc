// A description file from the fuzzer: read through the profile reader, its colours and
// lettered families, and the first screen built headless with its objects.
#include "discstart/DiscstartRoom.h"
#include "discstart/DiscstartShell.h"
#include "discstart/autorun.h"
#include "discstart/launcherglobals.h"
#include "platform/WinOS/startup.h"
#include "platform/globals.h"
#include "shell/startphases.h"
#include "voklib/vokshell.h"
#include "win32/debug.h"
#include "win32/files.h"
#include "win32/print.h"
#include "win32/process.h"
#include "win32/sync.h"
#include "win32/time.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
std::filesystem::path programFolder;
compat::FakeClock *fakeClock = nullptr;

void StartLauncher() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto root = std::filesystem::temp_directory_path() / ("vok-fuzz-autorun-" + std::to_string(getpid()));
  programFolder = root / "c" / "Discstart";
  std::filesystem::create_directories(programFolder);
  std::filesystem::create_directories(root / "locks");
  std::ofstream(programFolder / "Discstart.ini") << "[Settings]\nFullScreen=0\nSound=0\n";
  std::ofstream(programFolder / "discstart.prf"); // the marker: data beside the program
  compat::SetDriveTable({{'C', (root / "c").string(), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
  compat::SetModuleFileName("C:\\Discstart\\Discstart.exe");
  compat::SetLockFolder((root / "locks").string());
  compat::SetDebugOutput([](const char *) {});
  compat::SetPrintDialogAnswer(false);
  fakeClock = new compat::FakeClock;
  compat::SetSleeper([](DWORD) { fakeClock->Advance(1000); }); // pauses end at once
  SetShellFactory(&CreateDiscstartShell);
  InitFrameworkGlobals();
  StoreProgramFolder();
  if (CreateApplicationAndShell() && RegisterResourceFolders() && RegisterPackageFiles() && gShell) {
    gShell->Init();
    fakeClock->Advance(17);
    gShell->Doit(); // the room and its first screen
  }
  if (!gLauncher.room)
    std::fprintf(stderr, "fuzz_autorun: the launcher did not start\n");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (programFolder.empty())
    StartLauncher();
  const std::string text(reinterpret_cast<const char *>(bytes), size);
  uint8_t rgb[3];
  autorun::ParseColour(text.c_str(), rgb);
  std::ofstream(programFolder / "autorun.inf", std::ios::trunc) << text;
  autorun::ForgetKeptSections();
  DiscstartRoom *room = gLauncher.room;
  if (!room || !gShell)
    return 0;
  room->LoadGlobals();
  ScreenRecord record;
  room->LoadScreen("Initial", &record, true, gShell->GetMainPlane());
  for (const char *name : {"1", "2", "a"})
    room->ExecuteObject(name, &record, gShell->GetMainPlane());
  room->DoGroupAction("1", &record, gShell->GetMainPlane());
  return 0;
}
