// The wizard in a window of the stand-in, with its exits and window titles recorded.
#pragma once
#include "UpdaterTestUtil.h"
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/MSWindowManager.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/ZANAPICore.h"
#include "ZANAPI/Status.h"
#include "ZANAPI/ZANUpdate/ConfigReader.h"
#include "ZANAPI/ZANUpdate/FileCRC.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"
#include "tests/ZANAPI/servers/Nginx.h"
#include "tests/ZANAPI/servers/OnlineServers.h"
#include "win32/system.h"
#include "win32/time.h"
#include "win32/window.h"

#include <chrono>
#include <functional>

namespace zanapi_test {
inline std::vector<int32_t> exits;
inline std::string lastTitle;
inline void RecordExit(int32_t result) { exits.push_back(result); }
inline void RecordTitle(const ZANAPI::GUIString &title) { lastTitle = title.ToStdString(); }

class WizardTest : public UpdaterFixture {
protected:
  WizardTest() {
    exits.clear();
    lastTitle.clear();
    compat::SetDesktop(compat::Desktop{1024, 768, 32});
    manager = new ZANAPI::MSWindowManager;
    window = new ZANAPI::MSWindow;
    window->SetStyle(ZANAPI::Window::ClientSize);
    window->Open(ZANAPI::Rect(0, 0, 460, 320));
    ZANUpdate::UpdaterConfig &config = ZANUpdate::UpdaterConfig::Get();
    config.productName = "game";
    config.displayName = "The Game";
    config.currentVersion = "1.0";
  }
  ~WizardTest() override {
    if (wizard)
      wizard->patchCore.KillAll();
    wizard = nullptr;
    window = nullptr;
    manager = nullptr;
    compat::ResetWindowing();
    compat::SetDesktop(std::nullopt);
  }
  void Build() {
    wizard = new ZANUpdate::ZANUpdateCtrl;
    wizard->SetPosSize(0, 0, 460, 320);
    wizard->exitCallback = &RecordExit;
    wizard->SetTitleCallback(&RecordTitle);
    window->AddComponent(wizard.Get());
  }
  void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    core.Pump(0, 0);
    manager->ProcessEvents();
  }
  // Pumps until the condition holds; false after the time limit.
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
  template <class Page> Page &PageOf(int number) { return *dynamic_cast<Page *>(wizard->GetPage(number)); }
  void Show(int page) {
    wizard->ShowPage(page);
    Pump();
  }

  ZANAPI::ZANAPICore core{false, true, false};
  ZANAPI::SmartPtr<ZANAPI::MSWindowManager> manager;
  ZANAPI::SmartPtr<ZANAPI::MSWindow> window;
  ZANAPI::SmartPtr<ZANUpdate::ZANUpdateCtrl> wizard;
};

// The servers of one update: the message of the day and the update file on nginx, the
// directory and a version server that offers version 2.0 of "game" from two hosts.
struct UpdateWorld {
  UpdateWorld() {
    nginx.Serve("motd/sys/motd.txt", "1System news", 1000000000);
    nginx.Serve("motd/game/motd.txt", "1Game news", 1000000000);
    nginx.Serve("files/update.exe", update, 1000000000);
    directory.Set(u"/LundarUp/Patch", DirAnswer{0, {ServiceAt(u"Patch Server", versions.Address())}, false});
    directory.Set(u"/game/Patch", DirAnswer{0, {ServiceAt(u"Patch Server", versions.Address())}, false});
    versions.Set("LundarUp", "1.0.0.0", VersionAnswer{});
  }
  // Offers the update and reads the updater's command line (its patch folder C:\PatchFiles).
  bool Configure(const std::string &cDrive, const std::string &more = "") {
    WriteFile(cDrive + "reference.exe", update);
    VersionAnswer outOfDate;
    outOfDate.status = ZANAPI::WS_DBProxyServ_OutOfDate;
    outOfDate.text1 = "2.0";
    for (const char *host : {"first", "mirror"}) {
      PatchRecord record;
      record.text1 = std::string("Game 2.0 from ") + host;
      record.text2 = nginx.Url("/files/update.exe");
      record.checksum = ZANUpdate::ComputeFileCRC("C:\\reference.exe", nullptr, ZANUpdate::kCRCInitialValue);
      record.size = ZANUpdate::GetSizeOfFile("C:\\reference.exe");
      record.text3 = host;
      outOfDate.records.push_back(record);
    }
    versions.Set("game", "1.0", outOfDate);
    std::filesystem::create_directories(cDrive + "PatchFiles");
    WriteFile(cDrive + "PatchFiles/PatchSettings.cfg", "[PatchList]\nDefaultHost=MIRROR\n");
    ZANUpdate::UpdaterConfig::Get().updaterVersion = "1.0.0.0";
    std::string arguments = "ProductName game DisplayName \"The Game\" CurrentVersion 1.0 DirectoryServer 127.0.0.1:" +
                            std::to_string(directory.Port()) + " DocumentHost " + nginx.HostPort() +
                            " PatchFolder C:\\PatchFiles\\ MonitorPatch PatchSucceededValue 0"
                            " ValidateVersionFile C:\\PatchFiles\\version.ini " + more;
    ZANUpdate::ConfigReader reader;
    bool read = reader.ReadConfiguration(ZANAPI::GUIString(("LundarUp " + arguments).c_str()));
    EXPECT_TRUE(read) << reader.GetError().ToStdString();
    return read;
  }

  // An update that confirms the new version by writing the version file.
  const std::string update =
      "#!/bin/sh\nprintf '[VersionInfo]\\nCurrentVersion=2.0\\n' > \"$(dirname \"$0\")/version.ini\"\n";
  Nginx nginx;
  DirectoryServer directory;
  DBProxyServer versions;
};
} // namespace zanapi_test
