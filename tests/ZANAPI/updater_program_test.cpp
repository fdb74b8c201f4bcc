// The updater's start-up in a window of the stand-in: the window and its minimum size, the
// system menu's About item and box, the close box on the download page, a configuration
// error, a failed hand-off to the restarter, and one update from the welcome page to its run
// against loopback servers with pictures of the pages (build/test-pictures/lundarup_*.png).
#include "UpdaterTestUtil.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/ZANAPICore.h"
#include "ZANAPI/ZANUpdate/AboutDlg.h"
#include "ZANAPI/ZANUpdate/LundarUpMain.h"
#include "ZANAPI/ZANUpdate/DownloadCtrl.h"
#include "ZANAPI/ZANUpdate/SelectHostCtrl.h"
#include "ZANAPI/ZANUpdate/WelcomeCtrl.h"
#include "ZANAPI/GUI/MultiListArea.h"
#include "ZANAPI/ZANUpdate/FileCRC.h"
#include "ZANAPI/ZANUpdate/MotdCtrl.h"
#include "ZANAPI/ZANUpdate/PatchCore.h"
#include "ZANAPI/ZANUpdate/RestarterHandOff.h"
#include "ZANAPI/ZANUpdate/VersionCheckCtrl.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"
#include "ZANAPI/Status.h"
#include "compat_png.h"
#include "tests/ZANAPI/servers/Nginx.h"
#include "tests/ZANAPI/servers/OnlineServers.h"
#include "win32/time.h"
#include "win32/cmdline.h"
#include "win32/input.h"
#include "win32/sysmenu.h"
#include "win32/system.h"
#include "win32/window.h"

#include <chrono>
#include <functional>

using namespace ZANUpdate;
using namespace zanapi_test;

namespace {
// Runs the real start-up inside the test process. Start builds the window and wizard from a
// command line, and nothing moves after that unless the test pumps, since there is no message loop
// of the program's own.
class ProgramTest : public UpdaterFixture {
protected:
  // A fixed desktop, set before any window exists, keeps window sizes and pictures the same on
  // every machine.
  ProgramTest() { compat::SetDesktop(compat::Desktop{1024, 768, 32}); }
  // The updater goes first, while the windowing it uses is still up. The command line and desktop
  // are process-wide, so they are put back for the next test; the core is a member and is
  // destroyed after this body.
  ~ProgramTest() override {
    ReleaseUpdater();
    compat::SetCommandLine("");
    compat::ResetWindowing();
    compat::SetDesktop(std::nullopt);
  }
  // The leading word takes the place of the program name, so the parameters begin at the second
  // word as they do in a real command line. The result is false when the parameters are rejected.
  bool Start(const std::string &parameters) {
    compat::SetCommandLine("LundarUp " + parameters);
    return StartUpdater();
  }
  // The window's messages and the events the pump thread posts.
  void Pump() {
    // The null window handle takes in messages for every window of this thread as well as those
    // posted to the thread itself. The queue is drained before the events the other thread posted
    // are handled.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    ZANAPI::WindowManager::Get()->ProcessEvents();
  }
  // Hides the function of the same name that the other tests use, because here window messages
  // must be pumped as well. The condition is tested before the clock, so one that came true in the
  // last pass still counts. The short sleep leaves time to the servers and the network thread.
  bool PumpUntil(const std::function<bool()> &done, int seconds = 20) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end)
        return false;
      Pump();
      Sleep(5);
    }
    return true;
  }
  // The main window as it shows now.
  bool Picture(const std::string &name) {
    // Handling one batch of events can queue another, such as a repaint, so a few passes are made
    // before the picture is taken.
    for (int i = 0; i < 5; ++i)
      Pump();
    ZANAPI::SmartPtr<ZANAPI::RawImage32> frame = Main().mainWindow->GetBackBuffer()->GetRawImage();
    std::filesystem::path out = std::filesystem::path(VOK_BINARY_DIR) / "test-pictures";
    std::filesystem::create_directories(out);
    // A missing frame and a file that cannot be written both give false, so the caller's
    // EXPECT_TRUE covers either.
    return frame && compat::WritePng((out / ("lundarup_" + name + ".png")).string(), frame->GetWidth(),
                                     frame->GetHeight(), frame->GetPixels());
  }
  // Enough parameters for the start-up to succeed. Tests that use it never run the update checks,
  // so no directory has to listen on the given port. The display name needs its quotes because of
  // the space.
  static constexpr const char *kValid = "ProductName game DisplayName \"The Game\" CurrentVersion 1.0 "
                                        "DirectoryServer 127.0.0.1:1 PatchFolder C:\\Patches\\";
  ZANAPI::ZANAPICore core{false, true, false};
};

// What the About box showed when it opened, then closed with its button.
std::string aboutSeen;
int aboutWidth = 0;
// The box runs its own message loop, and the call that opens it returns only once it is closed, so
// the test cannot look at it directly. This timer procedure fires inside that loop instead, leaves
// what it saw in the two globals and closes the box, which lets the test go on.
void InspectAbout(HWND, UINT, UINT_PTR id, DWORD) {
  auto *about = dynamic_cast<ZANAPI::AboutDlg *>(ZANAPI::WindowManager::Get()->GetModalComponent());
  if (!about)
    return; // not open yet: the timer comes again
  // A timer without a window gets its id from the system, not from the 1 passed to SetTimer, so
  // the id handed to this procedure is the one to kill. It is killed before the button is pressed
  // so that it cannot fire again.
  KillTimer(nullptr, id);
  // Everything is read before the button is activated, as the box may not outlive its closing.
  aboutSeen = about->versionLabel->label->GetText().ToStdString() + " | " + about->GetWindow()->GetTitle().ToStdString();
  aboutWidth = about->GetWidth();
  about->closeButton->Activate();
}

TEST_F(ProgramTest, StartsWithTheWizardInAWindowThatCannotShrink) {
  ASSERT_TRUE(Start(kValid));
  ZANAPI::MSWindow &window = *Main().mainWindow;
  ZANAPI::Rect client, outer;
  window.GetNativeRect(client, true);
  // The client area has the wizard's 460 by 320, but the minimum size is compared with the outer
  // rectangle, since a window's minimum counts its frame and title bar.
  window.GetNativeRect(outer, false);
  EXPECT_EQ(client.width, 460);
  EXPECT_EQ(client.height, 320);
  EXPECT_EQ(window.GetMinWidth(), outer.width);
  EXPECT_EQ(window.GetMinHeight(), outer.height);
  EXPECT_EQ(window.GetTitle().ToStdString(), "LundarUpdate - The Game");
  ASSERT_NE(ZANUpdateCtrl::Get(), nullptr);
  EXPECT_EQ(ZANUpdateCtrl::Get()->GetCurrentPageNumber(), 1);
  EXPECT_EQ(ZANUpdateCtrl::Get()->GetWidth(), 460);
  // Only the entries the updater added are listed here, hence two. The chooser in the Alt+Space
  // test gets the whole menu, with Minimize, Maximize and Close in front.
  auto items = compat::SystemMenuItems(window.GetHandle());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0].flags & MF_SEPARATOR);
  EXPECT_EQ(items[1].id, kAboutCommand);
  EXPECT_EQ(items[1].text, "About");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ProgramTest, TheAboutItemShowsTheVersionAndCloses) {
  ASSERT_TRUE(Start(kValid));
  // Set by hand so that the text expected from the box can be written out in full.
  UpdaterConfig::Get().updaterVersion = "2.0.0.2";
  aboutSeen.clear();
  ZANAPI::MSWindow &window = *Main().mainWindow;
  // Must be armed before the menu item is chosen: that call does not return until the box is
  // closed, and the timer is what closes it.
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
  // Stands in for the person picking from the menu: it notes the entries, with "-" for a
  // separator, and returns the command of the About item. It holds a reference to the local string
  // shown, so it is removed again right after the key.
  compat::SetSystemMenuChooser([&](HWND, const std::vector<compat::SystemMenuItem> &items) {
    for (const auto &item : items)
      shown += (item.flags & MF_SEPARATOR ? std::string("-") : item.text) + "|";
    return UINT_PTR(kAboutCommand);
  });
  SetTimer(nullptr, 1, 100, &InspectAbout);
  // In the last argument the low word is the repeat count, 1, and bit 29 is the flag Windows sets
  // while Alt is held.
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
  // A slow host, so the download still runs when the close box is pressed (a refused port
  // can fail first, and a failed download asks on its own).
  Nginx slow("limit_rate 1k;");
  ASSERT_TRUE(slow.Running());
  // At 1k a second these 200000 bytes take over three minutes, so the download cannot end before
  // the close box is pressed.
  slow.Serve("update.exe", std::string(200000, 'u'), 1000000000);
  PatchInfo host;
  host.hostName = "mirror";
  host.downloadAddress = slow.Url("/update.exe");
  // The configuration keeps only the address of this local, so it is set back to null further
  // down, before host goes out of scope.
  UpdaterConfig::Get().selectedPatch = &host;
  ZANUpdateCtrl::Get()->ShowPage(ZANUpdateCtrl::Download); // a download that runs
  answers = {2};                                           // No: keep downloading
  // The system command that the close box sends. On this page it does not close the window but
  // queues a press of Back, so the question appears only once the events are processed in the next
  // line.
  SendMessageA(window.GetHandle(), WM_SYSCOMMAND, 0xF060, 0);
  ZANAPI::WindowManager::Get()->ProcessEvents(); // the Back button's press
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text, "Do you wish to abandon this download and try another?");
  EXPECT_EQ(window.GetState(), ZANAPI::Window::IsOpen);
  EXPECT_EQ(ZANUpdateCtrl::Get()->GetCurrentPageNumber(), ZANUpdateCtrl::Download);
  // Away from the download page the same command closes the window within SendMessage, with no
  // question and no events to process.
  ZANUpdateCtrl::Get()->ShowPage(ZANUpdateCtrl::Motd);
  UpdaterConfig::Get().selectedPatch = nullptr;
  SendMessageA(window.GetHandle(), WM_SYSCOMMAND, 0xF060, 0);
  EXPECT_NE(window.GetState(), ZANAPI::Window::IsOpen);
}

TEST_F(ProgramTest, ASelfUpdateWhoseRestarterCannotBeWrittenShowsTheErrorAndCloses) {
  ASSERT_TRUE(Start(kValid));
  // A directory already bears the name the restarter's copy is to be written under, so opening a
  // file there fails.
  std::filesystem::create_directories(C("LundarUpRestarter.exe.new")); // in the way of the copy
  ZANUpdateCtrl::Get()->result = SelfUpdate;
  OnWizardExit(SelfUpdate);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Unable to extract Restarter");
  EXPECT_EQ(boxes[0].title, "Error");
  // The ini file is part of the hand-off; its absence shows that the failure stopped things before
  // the restarter was set going.
  EXPECT_FALSE(std::filesystem::exists(C("LundarUpRestarter.ini"))) << "no restarter started";
  EXPECT_NE(Main().mainWindow->GetState(), ZANAPI::Window::IsOpen);
}

// Welcome, the message of the day, the five steps, the host list and a download slow enough
// to be seen, then the update's run, which confirms the new version and so returns to page 3.
TEST_F(ProgramTest, RunsAnUpdateFromTheWelcomePageAndShowsEachPage) {
  // The update is a little over 300000 bytes, so at 100k a second it takes about three seconds:
  // long enough for a picture, short enough for a test.
  Nginx nginx("limit_rate 100k;");
  ASSERT_TRUE(nginx.Running());
  nginx.Serve("motd/sys/motd.txt", "1Welcome to the update service.", 1000000000);
  nginx.Serve("motd/game/motd.txt", "1The Game 2.0 is out.", 1000000000);
  // The update is a shell script that writes version.ini into its own folder, so it must be saved
  // where ValidateVersionFile points, C:\PatchFiles. Its exit code 0 is the PatchSucceededValue
  // given below, and the explicit exit keeps the shell from reading on into the padding.
  std::string update = "#!/bin/sh\nprintf '[VersionInfo]\nCurrentVersion=2.0\n' > \"$(dirname \"$0\")/version.ini\"\n"
                       "exit 0\n";
  update += std::string(300000, '#');
  nginx.Serve("files/update.exe", update, 1000000000);
  DirectoryServer directory;
  DBProxyServer proxy;
  directory.Set(u"/LundarUp/Patch", DirAnswer{0, {ServiceAt(u"Patch Server", proxy.Address())}, false});
  directory.Set(u"/game/Patch", DirAnswer{0, {ServiceAt(u"Patch Server", proxy.Address())}, false});
  // One proxy serves both products, told apart by name. The version here must be the
  // updaterVersion set after Start, or the updater's own check finds no matching answer.
  proxy.Set("LundarUp", "2.0.0.2", VersionAnswer{});
  VersionAnswer outOfDate;
  outOfDate.status = ZANAPI::WS_DBProxyServ_OutOfDate;
  outOfDate.text1 = "2.0";
  // UpdateCRC needs its table, and the test works out the checksum itself before the updater has
  // been started.
  BuildCRCTable();
  // Both mirrors offer the same address and file, so either choice leads to the same download;
  // only the names tell which row was picked.
  for (const char *host : {"Loopback mirror", "Second mirror"}) {
    PatchRecord record;
    record.text1 = std::string("The Game 2.0 (") + host + ")";
    record.text2 = nginx.Url("/files/update.exe");
    // Checksum and size cover the whole body, padding included. The text of update must not change
    // after this point, or the record would no longer describe the file that nginx serves.
    record.checksum = UpdateCRC(kCRCInitialValue, reinterpret_cast<const uint8_t *>(update.data()), int32_t(update.size()));
    record.size = uint32_t(update.size());
    record.text3 = host;
    outOfDate.records.push_back(record);
  }
  proxy.Set("game", "1.0", outOfDate);
  ASSERT_TRUE(Start("ProductName game DisplayName \"The Game\" CurrentVersion 1.0 DirectoryServer 127.0.0.1:" +
                    std::to_string(directory.Port()) + " DocumentHost " + nginx.HostPort() +
                    " PatchFolder C:\\PatchFiles\\ MonitorPatch PatchSucceededValue 0"
                    " ValidateVersionFile C:\\PatchFiles\\version.ini"));
  // Replaces the version found at start-up; it has to be in place before the first Next leads on
  // to the checks.
  UpdaterConfig::Get().updaterVersion = "2.0.0.2";
  ZANUpdateCtrl &wizard = *ZANUpdateCtrl::Get();
  EXPECT_TRUE(Picture("1_welcome"));
  EXPECT_TRUE(dynamic_cast<WelcomeCtrl *>(wizard.GetCurrentPage())->frame.next->HasFlag(ZANAPI::Component::HasFocus));
  wizard.GetCurrentPage()->NextPressed();
  auto &motd = *dynamic_cast<MotdCtrl *>(wizard.GetPage(ZANUpdateCtrl::Motd));
  ASSERT_TRUE(PumpUntil([&] { return motd.frame.next->label->GetText().ToStdString() == "Next >"; }));
  EXPECT_TRUE(Picture("3_message"));
  // The key goes to the window and not to a button, so the press counts only if the page has put
  // the focus on Next. That is why focus is checked before Enter is used.
  auto enter = [&] {
    HWND handle = Main().mainWindow->GetHandle();
    compat::InjectKey(handle, VK_RETURN, true);
    compat::InjectKey(handle, VK_RETURN, false);
    for (int i = 0; i < 5; ++i)
      Pump();
  };
  // The checks run on behind the message; a person who reads it to their end finds them done.
  auto &version = *dynamic_cast<VersionCheckCtrl *>(wizard.GetPage(ZANUpdateCtrl::VersionCheck));
  ASSERT_TRUE(PumpUntil([&] { return !version.busy && version.canContinue; }));
  enter();
  ASSERT_EQ(wizard.GetCurrentPageNumber(), ZANUpdateCtrl::VersionCheck);
  EXPECT_TRUE(version.frame.next->HasFlag(ZANAPI::Component::HasFocus)) << "Enter would press nothing";
  EXPECT_TRUE(Picture("4_version"));
  enter();
  ASSERT_TRUE(PumpUntil([&] { return wizard.GetCurrentPageNumber() == ZANUpdateCtrl::SelectHost; }));
  EXPECT_TRUE(Picture("7_hosts"));
  { // a person on the keyboard: Tab to the list, then Up and Down choose the host
    HWND handle = Main().mainWindow->GetHandle();
    auto press = [&](int key) {
      compat::InjectKey(handle, key, true);
      compat::InjectKey(handle, key, false);
      for (int i = 0; i < 5; ++i)
        Pump();
    };
    auto &hosts = *dynamic_cast<SelectHostCtrl *>(wizard.GetCurrentPage());
    ZANAPI::MultiListArea &rows = *hosts.hostList->GetList();
    // Index of the first selected row, or -1 when there is none, so a lost selection fails the
    // comparison instead of passing as row 0.
    auto selected = [&] {
      for (int i = 0; i < rows.Count(); ++i)
        if (rows.ItemAt(i)->selected)
          return i;
      return -1;
    };
    // The limit of 12 presses turns a broken Tab order into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 12 && !rows.HasFlag(ZANAPI::Component::HasFocus); ++i)
      press(VK_TAB);
    ASSERT_TRUE(rows.HasFlag(ZANAPI::Component::HasFocus)) << "Tab never reaches the host list";
    // The buttons are numbered from 0, so the third has id 2. It only fills the rest of the
    // header, hence visible but disabled.
    ZANAPI::Component *rest = hosts.hostList->header->FindChildById(2);
    ASSERT_NE(rest, nullptr) << "the header's third button";
    EXPECT_FALSE(rest->IsEnabled());
    EXPECT_TRUE(rest->IsVisible());
    EXPECT_EQ(rest->GetX(), 200 + 105) << "after the two columns, to the header's end";
    press(VK_UP); // no cursor yet: the first row
    EXPECT_EQ(selected(), 0);
    press(VK_DOWN);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(UpdaterConfig::Get().selectedPatch->hostName, "Second mirror");
    press(VK_UP);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(UpdaterConfig::Get().selectedPatch->hostName, "Loopback mirror");
    // Leaves the second mirror chosen, so the download runs with a host other than the first
    // row's.
    press(VK_DOWN);
  }
  wizard.GetCurrentPage()->NextPressed();
  ASSERT_TRUE(PumpUntil([&] { return wizard.GetCurrentPageNumber() == ZANUpdateCtrl::Download; }));
  auto &download = *dynamic_cast<DownloadCtrl *>(wizard.GetPage(ZANUpdateCtrl::Download));
  // Waits for some progress, so that the picture shows a bar that is partly filled.
  ASSERT_TRUE(PumpUntil([&] { return download.progressBar->position > 60000; }));
  EXPECT_TRUE(Picture("8_download"));
  // Leaving the download page for any other ends the wait, so a wrong turn fails right away in the
  // checks below and does not use up the 30 seconds.
  ASSERT_TRUE(PumpUntil([&] { return wizard.GetCurrentPageNumber() != ZANUpdateCtrl::Download; }, 30));
  std::string shown;
  // The boxes shown on the way are gathered as the failure message, since a step that went wrong
  // will usually have said so in one.
  for (const ShownBox &box : boxes)
    shown += box.title + ": " + box.text + "\n";
  EXPECT_EQ(wizard.GetCurrentPageNumber(), ZANUpdateCtrl::Motd) << shown;
  EXPECT_EQ(wizard.result, UpdateConfirmed) << shown;
  // This is the number the script wrote to version.ini: the new version is taken over into the
  // configuration after the run.
  EXPECT_EQ(UpdaterConfig::Get().currentVersion, "2.0");
  EXPECT_EQ(Main().mainWindow->GetState(), ZANAPI::Window::IsOpen);
}

TEST_F(ProgramTest, AConfigurationErrorShowsItsBoxOverTheEmptyWindow) {
  // These leftovers must go even when the parameters are bad, so the clean-up cannot depend on a
  // start that succeeds.
  for (const char *name : {"LundarUpRestarter.exe", "LundarUpPsapi.dll", "LundarUpRestarter.ini"})
    WriteFile(C(name), "left by a self-update");
  // A product name alone: the display name is the first thing found missing, and just that one
  // error is shown.
  EXPECT_FALSE(Start("ProductName game"));
  for (const char *name : {"LundarUpRestarter.exe", "LundarUpPsapi.dll", "LundarUpRestarter.ini"})
    EXPECT_FALSE(std::filesystem::exists(C(name))) << name << " is deleted all the same";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "LundarUpdate Parameter Error");
  EXPECT_EQ(boxes[0].text, "Invalid Parameter: No Display Name supplied");
  // The wizard is never made, but the main window already exists to carry the box. Its title lacks
  // the " - The Game" part, as no display name was read.
  EXPECT_EQ(ZANUpdateCtrl::Get(), nullptr);
  EXPECT_EQ(Main().mainWindow->GetTitle().ToStdString(), "LundarUpdate");
}
} // namespace
