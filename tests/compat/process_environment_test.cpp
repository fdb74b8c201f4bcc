// What a started program inherits: our drives, our current folder, not our module file (a
// script is named by its own file).
#include "win32/files.h"
#include "win32/process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

// The script writes out.txt by a relative name, so finding that file in the work folder already
// shows that the current folder was passed on.
TEST(ProcessEnvironment, AStartedProgramSeesOurDrivesAndFolderButNotOurModuleFile) {
  TempDrives drives;
  std::filesystem::create_directories(drives.root / "c" / "work");
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\work"));
  const std::filesystem::path script = drives.root / "c" / "show";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before it is started.
  std::ofstream(script) << "#!/bin/sh\n{ echo \"$VOK_C_DRIVE\"; echo \"$VOK_DRIVES\"; echo \"[$VOK_MODULE_FILE]\"; "
                           "pwd; } > out.txt\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  // A value that must not reach the child: the third line of its output has to be the script's own
  // path instead.
  setenv("VOK_MODULE_FILE", "/somewhere/Launcher.exe", 1);
  PROCESS_INFORMATION info;
  ASSERT_TRUE(CreateProcessA("C:\\show", nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info));
  // The output is read only after the script has ended, when all of its lines are written.
  EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  unsetenv("VOK_MODULE_FILE");
  std::ifstream in(drives.root / "c" / "work" / "out.txt");
  std::stringstream seen;
  seen << in.rdbuf();
  const std::string c = (drives.root / "c").string(), d = (drives.root / "disc").string();
  EXPECT_EQ(seen.str(), c + "\nC=" + c + ";D=cdrom:" + d + ";Z=/\n[" + script.string() + "]\n" + std::filesystem::canonical(drives.root / "c" / "work").string() + "\n");
}
