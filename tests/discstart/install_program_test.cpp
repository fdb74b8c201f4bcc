// The launcher with the data set and its stand-ins: the disc's setup records the product,
// the button shows it installed, and the read-me, the web page and the updater start.
#include "discstart_sandbox.h"
#include "discstart/DiscstartRoom.h"
#include "discstart/InstallerButton.h"
#include "discstart/programstart.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "win32/files.h"
#include "win32/msgbox.h"
#include "win32/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
  EXPECT_TRUE(sandbox.room()->ExecuteObject("5", nullptr, plane)); // the updater beside the product
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
}
} // namespace
