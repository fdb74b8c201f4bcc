// The launcher with the data set and its stand-ins: the disc's setup records the product,
// the button shows it installed, and the read-me, the web page and the updater start; the
// disc installs the handheld synchronisation software, whose application manager takes the
// handheld package, and the games go to the handheld profile chosen in the chooser.
#include "discstart_sandbox.h"
#include "discstart/DiscstartRoom.h"
#include "discstart/GetPDAProfile.h"
#include "discstart/handheldinstall.h"
#include "discstart/InstallerButton.h"
#include "discstart/programstart.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "win32/files.h"
#include "win32/handles.h"
#include "win32/msgbox.h"
#include "win32/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {
bool WaitUntilInstalled() {
  for (int i = 0; i < 500; ++i) {
    if (FindProgram("Gamehall", "Gamehall.exe"))
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(DiscstartInstall, InstallsFromTheDiscThenOpensTheReadmeTheWebPageAndTheUpdater) {
  DiscstartSandbox sandbox;
  sandbox.Start();
  sandbox.RunFrames(2);
  ASSERT_NE(sandbox.room(), nullptr);
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\Discstart"));
  EXPECT_FALSE(FindProgram("Gamehall", "Gamehall.exe"));
  auto *button = dynamic_cast<InstallerButton *>(gShell->GetMainPlane()->GetButton(1));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetCel(), 0);
  compat::ScriptMessageBoxAnswers({});
  sandbox.Click(115, 145); // the setup on drive D: records the product
  ASSERT_TRUE(WaitUntilInstalled());
  EXPECT_EQ(button->GetCel(), 3); // the installed cels, highlighted under the mouse
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
  sandbox.RunFrames(2);
  sandbox.SavePicture("discstart_installed");
  EXPECT_FALSE(sandbox.shell()->IsQuitFlagSet());

  std::vector<std::string> opened;
  compat::SetShellOpener([&](const std::string &, const std::string &target) -> intptr_t {
    opened.push_back(target);
    return 42;
  });
  vokPlane *plane = gShell->GetMainPlane();
  ASSERT_TRUE(sandbox.room()->ExecuteObject("ToAbout", nullptr, plane));
  EXPECT_TRUE(sandbox.room()->ExecuteObject("3", nullptr, plane));
  EXPECT_TRUE(sandbox.room()->ExecuteObject("4", nullptr, plane));
  compat::SetShellOpener(nullptr);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "http://www.example.com/");
  EXPECT_EQ(opened[1], "C:\\Discstart\\readme.txt");
  EXPECT_NE(GetFileAttributesA(opened[1].c_str()), INVALID_FILE_ATTRIBUTES);
  // The updater beside the installed product starts in its folder (here a stand-in that
  // writes where it ran, in place of the installed program file).
  const auto installed = sandbox.root() / "c" / "Gamehall";
  std::ofstream(installed / "LundarUp.exe", std::ios::trunc) << "#!/bin/sh\npwd > \"$(dirname \"$0\")/started.txt\"\n";
  EXPECT_TRUE(sandbox.room()->ExecuteObject("5", nullptr, plane));
  for (int i = 0; i < 500 && !std::filesystem::exists(installed / "started.txt"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream started(installed / "started.txt");
  std::string folder;
  std::getline(started, folder);
  EXPECT_EQ(std::filesystem::path(folder), installed);
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
}

// The setup installs the data set's Gamehall into C:\Gamehall and records that folder; a
// second setup brings the shipped files back but leaves settings and the person's files.
TEST(DiscstartInstall, TheSetupInstallsTheShippedFilesIntoTheFolderItRecords) {
  DiscstartSandbox sandbox;
  sandbox.Start();
  sandbox.RunFrames(2);
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\Discstart"));
  compat::ScriptMessageBoxAnswers({});
  sandbox.Click(115, 145);
  ASSERT_TRUE(WaitUntilInstalled());
  char folder[300] = {};
  ASSERT_TRUE(GetSetupDirectory(folder, "Gamehall"));
  EXPECT_STREQ(folder, "C:\\Gamehall\\");
  const auto installed = sandbox.root() / "c" / "Gamehall";
  const std::filesystem::path dataSet = std::string(VOK_BINARY_DIR) + "/disc";
  std::ifstream list(dataSet / "shipped.txt");
  int shipped = 0;
  for (std::string line; std::getline(list, line);)
    if (line.rfind("Gamehall/", 0) == 0) {
      ++shipped;
      EXPECT_TRUE(std::filesystem::exists(installed / line.substr(9))) << line;
    }
  EXPECT_GT(shipped, 2);
  for (const char *program : {"Gamehall.exe", "LundarUp.exe"}) {
    const auto mode = std::filesystem::status(installed / program).permissions();
    EXPECT_NE(mode & std::filesystem::perms::owner_exec, std::filesystem::perms::none) << program;
  }
  std::ifstream config(installed / "LundarUp.cfg");
  std::stringstream configText;
  configText << config.rdbuf();
  EXPECT_NE(configText.str().find("ProductName Gamehall"), std::string::npos);

  // The person's settings and files stay; a removed shipped file comes back.
  std::ofstream(installed / "Board.ini", std::ios::trunc) << "[Settings]\nmine=1\n";
  std::ofstream(installed / "Alice.ply") << "a player";
  std::filesystem::remove(installed / "lundar.inf");
  STARTUPINFOA startup{};
  PROCESS_INFORMATION process{};
  char command[] = "D:\\setup\\setup.exe";
  ASSERT_TRUE(CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, "D:\\setup", &startup, &process));
  WaitForSingleObject(process.hProcess, 10000);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  EXPECT_EQ(code, 0u);
  std::ifstream settings(installed / "Board.ini");
  std::stringstream settingsText;
  settingsText << settings.rdbuf();
  EXPECT_EQ(settingsText.str(), "[Settings]\nmine=1\n");
  EXPECT_TRUE(std::filesystem::exists(installed / "Alice.ply"));
  EXPECT_TRUE(std::filesystem::exists(installed / "lundar.inf"));
}

// Each outcome of the About screen's handheld buttons says what happened: no profile yet,
// the software's setup started from the disc, the package handed to the application manager
// (which says so itself, from its own process), the games copied to the profile chosen in
// the chooser or to the only one, a chooser cancelled, and a copy that failed.
TEST(DiscstartInstall, InstallsTheHandheldSoftwareFromTheDiscThenThePackagesAndTheProfileFiles) {
  DiscstartSandbox sandbox;
  std::filesystem::copy_file(VOK_INSTAIDE, sandbox.ProgramFolder() / "INSTAIDE.dll");
  sandbox.Start();
  sandbox.RunFrames(2);
  ASSERT_NE(sandbox.room(), nullptr);
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\Discstart"));
  ASSERT_TRUE(sandbox.room()->ExecuteObject("ToAbout", nullptr, gShell->GetMainPlane()));
  sandbox.RunFrames(2);
  auto shownTexts = [] {
    std::vector<std::string> texts;
    for (const auto &box : compat::ShownMessageBoxes())
      texts.push_back(box.text);
    return texts;
  };
  const std::string kNoProfile =
      "No handheld profile was found. Install the handheld synchronisation software first.";
  const std::string kAsk = "The handheld synchronisation software is not installed. Install it from the disc?";
  const std::string kSetupStarted = "The synchronisation software is being installed from the disc. When its setup "
                                    "is done, click Handheld again to hand the games to it.";
  const std::string kCopied =
      "The handheld games were copied to the handheld profile. They go to the handheld at its next connection.";
  const std::string kNotCopied = "The handheld games were not copied.";
  const std::string kCopyFailed = "The handheld games could not be copied to the handheld profile.";
  const int kToProfileX = 120, kToProfileY = 394;
  auto clickToProfile = [&] { sandbox.Click(kToProfileX, kToProfileY); };

  compat::ScriptMessageBoxAnswers({});
  clickToProfile(); // nothing installed: no profile
  EXPECT_EQ(shownTexts(), std::vector<std::string>{kNoProfile});

  EXPECT_FALSE(IsCeServicesInstalled());
  compat::ScriptMessageBoxAnswers({IDYES});
  sandbox.Click(120, 354); // "Handheld": the software is missing, install it from the disc
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{kAsk, kSetupStarted}));
  // Installed once its folder is recorded and holds the manager.
  const char *const kFolderValue = "SOFTWARE\\Microsoft\\Windows CE Services\\InstalledDir";
  for (int i = 0; i < 500 && !FindProgram(kFolderValue, "CEAppMgr.exe"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(FindProgram(kFolderValue, "CEAppMgr.exe"));
  EXPECT_TRUE(IsCeServicesInstalled());
  const auto software = sandbox.root() / "c" / "Program Files" / "Handheld Sync";
  EXPECT_TRUE(std::filesystem::is_directory(software / "Profiles" / "Travel"));

  compat::ScriptMessageBoxAnswers({});
  sandbox.Click(120, 354); // now the application manager takes the package, says so and ends
  std::ifstream record(software / "packages.txt");
  std::stringstream packages;
  packages << record.rdbuf();
  EXPECT_EQ(packages.str(), "C:\\Discstart\\handheld\\games.ini\n");
  EXPECT_TRUE(shownTexts().empty()) << "the manager's own box is its message";

  clickToProfile(); // two profiles, so the chooser asks
  ASSERT_NE(GetPDAProfile::Open(), nullptr);
  sandbox.Click(140, 149); // "Travel"
  sandbox.SavePicture("discstart_handheld_chooser");
  sandbox.Click(141, 261); // OK
  EXPECT_EQ(GetPDAProfile::Open(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(software / "Profiles" / "Travel" / "Gammon.cab"));
  EXPECT_TRUE(std::filesystem::exists(software / "Profiles" / "Travel" / "Tiles.cab"));
  EXPECT_TRUE(std::filesystem::is_empty(software / "Profiles" / "Pocket"));
  EXPECT_EQ(shownTexts(), std::vector<std::string>{kCopied});

  compat::ScriptMessageBoxAnswers({});
  clickToProfile(); // asked again, with the profile chosen before selected
  ASSERT_NE(GetPDAProfile::Open(), nullptr);
  sandbox.Click(286, 261); // Cancel
  EXPECT_EQ(GetPDAProfile::Open(), nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(software / "Profiles" / "Pocket"));
  EXPECT_EQ(shownTexts(), std::vector<std::string>{kNotCopied});

  std::filesystem::remove_all(software / "Profiles" / "Travel");
  compat::ScriptMessageBoxAnswers({});
  clickToProfile(); // the only profile left takes the games without a chooser
  EXPECT_EQ(GetPDAProfile::Open(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(software / "Profiles" / "Pocket" / "Tiles.cab"));
  EXPECT_EQ(shownTexts(), std::vector<std::string>{kCopied});

  const auto firstGame = software / "Profiles" / "Pocket" / "Gammon.cab";
  std::filesystem::remove(firstGame);
  std::filesystem::create_directory(firstGame); // a folder where the first game would go
  compat::ScriptMessageBoxAnswers({});
  clickToProfile();
  EXPECT_EQ(shownTexts(), std::vector<std::string>{kCopyFailed});

  std::filesystem::remove_all(software / "Profiles");
  compat::ScriptMessageBoxAnswers({});
  clickToProfile(); // the software is there, but no handheld has made a profile yet
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"No handheld profile was found. The synchronisation software makes "
                                                   "one when the handheld is first connected to this computer."});
}
} // namespace
