// The updater's start-up in a window of the stand-in: the window and its minimum size, the
// system menu's About item and box, the close box on the download page, and a configuration
// error.
#include "UpdaterTestUtil.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/ZANAPICore.h"
#include "ZANAPI/ZANUpdate/AboutDlg.h"
#include "ZANAPI/ZANUpdate/LundarUpMain.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"
#include "win32/cmdline.h"
#include "win32/input.h"
#include "win32/sysmenu.h"
#include "win32/system.h"
#include "win32/window.h"

using namespace ZANUpdate;
using namespace zanapi_test;

namespace {
class ProgramTest : public UpdaterFixture {
protected:
  ProgramTest() { compat::SetDesktop(compat::Desktop{1024, 768, 32}); }
  ~ProgramTest() override {
    ReleaseUpdater();
    compat::SetCommandLine("");
    compat::ResetWindowing();
    compat::SetDesktop(std::nullopt);
  }
  bool Start(const std::string &parameters) {
    compat::SetCommandLine("LundarUp " + parameters);
    return StartUpdater();
  }
  static constexpr const char *kValid = "ProductName game DisplayName \"The Game\" CurrentVersion 1.0 "
                                        "DirectoryServer 127.0.0.1:1 PatchFolder C:\\Patches\\";
  ZANAPI::ZANAPICore core{false, true, false};
};

// What the About box showed when it opened, then closed with its button.
std::string aboutSeen;
int aboutWidth = 0;
void InspectAbout(HWND, UINT, UINT_PTR id, DWORD) {
  auto *about = dynamic_cast<ZANAPI::AboutDlg *>(ZANAPI::WindowManager::Get()->GetModalComponent());
  if (!about)
    return; // not open yet: the timer comes again
  KillTimer(nullptr, id);
  aboutSeen = about->versionLabel->label->GetText().ToStdString() + " | " + about->GetWindow()->GetTitle().ToStdString();
  aboutWidth = about->GetWidth();
  about->closeButton->Activate();
}

TEST_F(ProgramTest, StartsWithTheWizardInAWindowThatCannotShrink) {
  ASSERT_TRUE(Start(kValid));
  ZANAPI::MSWindow &window = *Main().mainWindow;
  ZANAPI::Rect client, outer;
  window.GetNativeRect(client, true);
  window.GetNativeRect(outer, false);
  EXPECT_EQ(client.width, 460);
  EXPECT_EQ(client.height, 320);
  EXPECT_EQ(window.GetMinWidth(), outer.width);
  EXPECT_EQ(window.GetMinHeight(), outer.height);
  EXPECT_EQ(window.GetTitle().ToStdString(), "LundarUpdate - The Game");
  ASSERT_NE(ZANUpdateCtrl::Get(), nullptr);
  EXPECT_EQ(ZANUpdateCtrl::Get()->GetCurrentPageNumber(), 1);
  EXPECT_EQ(ZANUpdateCtrl::Get()->GetWidth(), 460);
  auto items = compat::SystemMenuItems(window.GetHandle());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0].flags & MF_SEPARATOR);
  EXPECT_EQ(items[1].id, kAboutCommand);
  EXPECT_EQ(items[1].text, "About");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ProgramTest, TheAboutItemShowsTheVersionAndCloses) {
  ASSERT_TRUE(Start(kValid));
  UpdaterConfig::Get().updaterVersion = "2.0.0.2";
  aboutSeen.clear();
  ZANAPI::MSWindow &window = *Main().mainWindow;
  SetTimer(nullptr, 1, 100, &InspectAbout);
  EXPECT_TRUE(compat::ChooseSystemMenuItem(window.GetHandle(), kAboutCommand));
  EXPECT_EQ(aboutSeen, "LundarUpdate Version 2.0.0.2 | About LundarUpdate");
  EXPECT_GT(aboutWidth, 20);
  EXPECT_EQ(window.GetState(), ZANAPI::Window::IsOpen);
}

TEST_F(ProgramTest, AltSpaceOpensTheSystemMenuWhoseAboutOpensTheBox) {
  ASSERT_TRUE(Start(kValid));
  aboutSeen.clear();
  HWND handle = Main().mainWindow->GetHandle();
  std::string shown;
  compat::SetSystemMenuChooser([&](HWND, const std::vector<compat::SystemMenuItem> &items) {
    for (const auto &item : items)
      shown += (item.flags & MF_SEPARATOR ? std::string("-") : item.text) + "|";
    return UINT_PTR(kAboutCommand);
  });
  SetTimer(nullptr, 1, 100, &InspectAbout);
  SendMessageA(handle, WM_SYSKEYDOWN, VK_SPACE, 1 | (1 << 29)); // Alt down with the key
  compat::SetSystemMenuChooser(nullptr);
  EXPECT_EQ(shown, "Minimize|Maximize|-|Close|-|About|");
  EXPECT_EQ(aboutSeen, "LundarUpdate Version " + UpdaterConfig::Get().GetLundarUpVersion() + " | About LundarUpdate");
  EXPECT_EQ(Main().mainWindow->GetState(), ZANAPI::Window::IsOpen);
}

TEST_F(ProgramTest, TheCloseBoxAsksOnTheDownloadPageAndClosesElsewhere) {
  ASSERT_TRUE(Start(kValid));
  ZANAPI::MSWindow &window = *Main().mainWindow;
  ZANUpdateCtrl::Get()->ShowPage(ZANUpdateCtrl::Download);
  PatchInfo host;
  host.hostName = "mirror";
  host.downloadAddress = "http://127.0.0.1:1/update.exe";
  UpdaterConfig::Get().selectedPatch = &host;
  ZANUpdateCtrl::Get()->ShowPage(ZANUpdateCtrl::Download); // a download that runs
  answers = {2};                                           // No: keep downloading
  SendMessageA(window.GetHandle(), WM_SYSCOMMAND, 0xF060, 0);
  ZANAPI::WindowManager::Get()->ProcessEvents(); // the Back button's press
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text, "Do you wish to abandon this download and try another?");
  EXPECT_EQ(window.GetState(), ZANAPI::Window::IsOpen);
  EXPECT_EQ(ZANUpdateCtrl::Get()->GetCurrentPageNumber(), ZANUpdateCtrl::Download);
  ZANUpdateCtrl::Get()->ShowPage(ZANUpdateCtrl::Motd);
  UpdaterConfig::Get().selectedPatch = nullptr;
  SendMessageA(window.GetHandle(), WM_SYSCOMMAND, 0xF060, 0);
  EXPECT_NE(window.GetState(), ZANAPI::Window::IsOpen);
}

TEST_F(ProgramTest, AConfigurationErrorShowsItsBoxOverTheEmptyWindow) {
  EXPECT_FALSE(Start("ProductName game"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "LundarUpdate Parameter Error");
  EXPECT_EQ(boxes[0].text, "Invalid Parameter: No Display Name supplied");
  EXPECT_EQ(ZANUpdateCtrl::Get(), nullptr);
  EXPECT_EQ(Main().mainWindow->GetTitle().ToStdString(), "LundarUpdate");
}
} // namespace
