// The download page against real hosts on loopback: nginx (whole, resumed, over a stale file,
// redirected, 404, 421), a refused port, vsftpd continuing a partial file only while its
// [FtpPatchInto] entry matches, and pyftpdlib's refusals 500, 530 and 550. A downloaded file
// holds the bytes curl fetches from the same address.
#include "WizardTestUtil.h"
#include "ZANAPI/ZANUpdate/DownloadCtrl.h"
#include "tests/ZANAPI/servers/FtpServers.h"
#include "tests/ZANAPI/servers/LoopbackServer.h"
#include "tests/ZANAPI/servers/Nginx.h"
#include "win32/profile.h"
#include "win32/system.h"
#include "win32/time.h"
#include "win32/window.h"

#include <chrono>
#include <cstdlib>
#include <functional>

using namespace ZANUpdate;
using namespace zanapi_test;

namespace {
// An update that runs (it ends before the bytes that follow) and is large enough for many
// progress reports; every byte value appears in it.
std::string Payload() {
  std::string bytes = "#!/bin/sh\nexit 0\n";
  for (int i = 0; i < 300000; ++i)
    bytes += char((i * 7 + i / 256) & 0xff);
  return bytes;
}

class DownloadTest : public WizardTest {
protected:
  DownloadTest() {
    UpdaterConfig &config = UpdaterConfig::Get();
    config.newVersion = "2.0";
    config.patchFolder = "C:\\Patches\\";
  }
  // Shows the download page for one host of the bytes and pumps until it is left.
  bool Download(const std::string &address, const std::string &bytes) {
    UpdaterConfig &config = UpdaterConfig::Get();
    config.ClearPatchList();
    PatchInfo &patch = config.AddPatch();
    patch.hostName = "host";
    patch.downloadAddress = address;
    patch.size = uint32_t(bytes.size());
    BuildCRCTable();
    patch.checksum = UpdateCRC(kCRCInitialValue, reinterpret_cast<const uint8_t *>(bytes.data()), int32_t(bytes.size()));
    config.selectedPatch = &patch;
    if (!wizard)
      Build();
    wizard->ShowPage(ZANUpdateCtrl::SelectHost); // from the host list, as a person comes
    wizard->patchCore.gameResult = UpdateRequired;
    boxes.clear();
    exits.clear();
    wizard->ShowPage(ZANUpdateCtrl::Download);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (wizard->GetCurrentPageNumber() == ZANUpdateCtrl::Download && exits.empty()) {
      if (std::chrono::steady_clock::now() > end)
        return false;
      Pump();
      Sleep(2);
    }
    return true;
  }
  std::string Patch(const std::string &name) const { return ReadFile(C("Patches/" + name)); }
  std::string BoxText() const { return boxes.empty() ? "" : boxes.back().title + ": " + boxes.back().text; }
};

std::string Curl(const std::string &address, const TempDir &dir) {
  std::string out = dir.File("curl.bin");
  std::string command = "curl -s -L -o '" + out + "' '" + address + "'";
  return std::system(command.c_str()) == 0 ? ReadFile(out) : "<curl failed>";
}

TEST_F(DownloadTest, HttpWholeResumedOverAStaleFileAndRedirectedWithCurlsBytes) {
  Nginx nginx("location = /moved { return 302 http://127.0.0.1:PORT/files/update.exe; }");
  ASSERT_TRUE(nginx.Running());
  const std::string payload = Payload();
  constexpr int64_t kServed = 1000000000;
  nginx.Serve("files/update.exe", payload, kServed);
  std::filesystem::create_directories(C("Patches"));
  struct Case {
    const char *name, *path, *saved;
    std::string before; // the file already there, if any
    int64_t beforeTime;
  } cases[] = {
      {"whole", "/files/update.exe", "update.exe", "", 0},
      // The served file's time on the first bytes: only the rest is asked for.
      {"resumed", "/files/update.exe", "update.exe", payload.substr(0, 100000), kServed},
      {"over a stale file", "/files/update.exe", "update.exe", payload.substr(0, 1000) + "stale bytes", kServed + 5000},
      {"redirected", "/moved", "moved", "", 0},
  };
  for (const Case &c : cases) {
    std::filesystem::remove(C(std::string("Patches/") + c.saved));
    if (!c.before.empty()) {
      WriteFile(C(std::string("Patches/") + c.saved), c.before);
      SetModified(C(std::string("Patches/") + c.saved), c.beforeTime);
    }
    ASSERT_TRUE(Download(nginx.Url(c.path), payload)) << c.name;
    for (const ShownBox &box : boxes)
      EXPECT_EQ(box.title, "Validation") << c.name << ": " << box.text;
    EXPECT_EQ(exits, std::vector<int32_t>{UpdateRan}) << c.name;
    std::string saved = Patch(c.saved);
    EXPECT_TRUE(saved == payload) << c.name << ": " << saved.size() << " bytes";
    EXPECT_TRUE(saved == Curl(nginx.Url(c.path), dir)) << c.name;
  }
}

TEST_F(DownloadTest, HttpRefusalsShowTheirTextsAndGoBack) {
  Nginx nginx("location = /busy { return 421; }");
  ASSERT_TRUE(nginx.Running());
  const uint16_t closed = LoopbackServer::FreePort();
  struct Case {
    std::string address, text;
  } cases[] = {
      {nginx.Url("/files/missing.exe"), "Unable to download update for The Game.  The file is not available.  Please "
                                        "attempt to download the update from a different host."},
      {nginx.Url("/busy"), "Unable to download update for The Game.  The host has reached its anonymous login limit.  "
                           "Please attempt to download the update from a different host."},
      {"http://127.0.0.1:" + std::to_string(closed) + "/update.exe", Skin(2022)},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(Download(c.address, "x")) << c.address;
    // The error, then the question whose Yes goes back to the hosts.
    ASSERT_EQ(boxes.size(), 2u) << c.address;
    EXPECT_EQ(boxes[0].text, c.text) << c.address;
    EXPECT_EQ(boxes[1].title + ": " + boxes[1].text,
              "Confirm Action: Do you wish to abandon this download and try another?")
        << c.address;
    EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::SelectHost) << c.address;
    EXPECT_TRUE(exits.empty()) << c.address;
    EXPECT_EQ(UpdaterConfig::Get().selectedPatch->failures, 1) << c.address;
  }
}

// The host's file is 100 bytes where its entry says 32: refused, and kept (No) without the
// executable mark, also when it was written over an earlier download that had it.
TEST_F(DownloadTest, AWrongSizeIsRefusedAndItsFileIsNotExecutable) {
  Nginx nginx;
  ASSERT_TRUE(nginx.Running());
  const std::string served = "#!/bin/sh\nexit 0\n" + std::string(83, 'x');
  nginx.Serve("files/update.exe", served, 1000000000);
  std::filesystem::create_directories(C("Patches"));
  using std::filesystem::perms;
  const perms executable = perms::owner_exec | perms::group_exec | perms::others_exec;
  for (bool earlier : {false, true}) {
    std::filesystem::remove(C("Patches/update.exe"));
    if (earlier) {
      WriteFile(C("Patches/update.exe"), "#!/bin/sh\nexit 0\n");
      std::filesystem::permissions(C("Patches/update.exe"), perms::owner_all | perms::group_exec);
    }
    ZANUpdate::SetMessageBoxAnswerer([&](const ZANAPI::GUIString &text, const ZANAPI::GUIString &title, int32_t type) {
      boxes.push_back({text.ToStdString(), title.ToStdString(), type});
      // The check runs to its end; No keeps the file; Yes abandons it for another host.
      return type == 5 ? kWaitForEnd : title.ToStdString() == "Confirm Action" ? 1 : 2;
    });
    ASSERT_TRUE(Download(nginx.Url("/files/update.exe"), std::string(32, 'u'))) << earlier;
    ASSERT_GE(boxes.size(), 2u) << earlier;
    EXPECT_EQ(boxes[boxes.size() - 2].title + ": " + boxes[boxes.size() - 2].text,
              "Invalid Update: " + Skin(IDS_WRONG_SIZE))
        << earlier;
    EXPECT_EQ(boxes.back().title, "Confirm Action") << "the refused file asks whether to try another host";
    EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::SelectHost) << earlier;
    EXPECT_TRUE(exits.empty()) << earlier;
    ASSERT_TRUE(Patch("update.exe") == served) << earlier;
    perms mode = std::filesystem::status(C("Patches/update.exe")).permissions();
    EXPECT_EQ(mode & executable, perms::none) << earlier;
  }
}

TEST_F(DownloadTest, FtpContinuesAPartialFileOnlyWhileItsEntryMatches) {
  Vsftpd vsftpd;
  ASSERT_TRUE(vsftpd.Running());
  const std::string payload = Payload();
  vsftpd.Serve("pub/update.exe", payload);
  const std::string address = "ftp://anonymous:test@" + vsftpd.HostPort() + "/pub/update.exe";
  std::filesystem::create_directories(C("Patches"));
  BuildCRCTable();
  const int32_t checksum =
      int32_t(UpdateCRC(kCRCInitialValue, reinterpret_cast<const uint8_t *>(payload.data()), int32_t(payload.size())));
  const std::string entry = "2.0 - " + std::to_string(payload.size()) + " - " + std::to_string(checksum);

  // Matching: the first 100000 bytes stay and only the rest is fetched.
  WriteFile(C("Patches/update.exe"), payload.substr(0, 100000));
  WriteFile(C("Patches/PatchSettings.cfg"), "[FtpPatchInto]\nC:\\Patches\\update.exe=" + entry + "\n");
  ASSERT_TRUE(Download(address, payload));
  EXPECT_EQ(BoxText(), "Validation: Validating Update File, Please Wait...");
  EXPECT_TRUE(Patch("update.exe") == payload);
  EXPECT_TRUE(Patch("update.exe") == Curl(address, dir));
  EXPECT_NE(vsftpd.Log().find("REST 100000"), std::string::npos) << vsftpd.Log();

  // Another version in the entry: the partial file (wrong bytes here) goes and all is fetched.
  WriteFile(C("Patches/update.exe"), std::string(100000, 'w'));
  WriteFile(C("Patches/PatchSettings.cfg"), "[FtpPatchInto]\nC:\\Patches\\update.exe=1.9 - " +
                                                std::to_string(payload.size()) + " - " + std::to_string(checksum) + "\n");
  ASSERT_TRUE(Download(address, payload));
  EXPECT_EQ(BoxText(), "Validation: Validating Update File, Please Wait...");
  EXPECT_TRUE(Patch("update.exe") == payload);
  char stored[256] = {};
  GetPrivateProfileStringA("FtpPatchInto", "C:\\Patches\\update.exe", "", stored, sizeof stored,
                           "C:\\Patches\\PatchSettings.cfg");
  EXPECT_EQ(std::string(stored), entry) << "stored for the next attempt";
}

TEST_F(DownloadTest, FtpRefusalsPickTheirTexts) {
  PyFtpd pyftpd;
  ASSERT_TRUE(pyftpd.Running());
  pyftpd.Serve("pub/update.exe", "update");
  const std::string host = pyftpd.HostPort();
  const std::pair<std::string, std::string> cases[] = {
      {"ftp://nobody:word@" + host + "/pub/update.exe", "FTP Error - Invalid or Missing User Name in URL."},
      {"ftp://name:wrong@" + host + "/pub/update.exe", "FTP Error - Invalid User Name or Password in URL."},
      {"ftp://name:word@" + host + "/pub/gone.exe", "FTP Error - Unable to locate Update on Host."},
  };
  for (const auto &[address, text] : cases) {
    ASSERT_TRUE(Download(address, "update")) << address;
    ASSERT_EQ(boxes.size(), 2u) << address;
    EXPECT_EQ(boxes[0].text, text) << address;
    EXPECT_EQ(boxes[1].title, "Confirm Action") << address;
    EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::SelectHost) << address;
  }
}
} // namespace

namespace {
// Back asks; No keeps the download going, Yes ends it on the host list; hiding the page
// any other way ends it too. Neither leaves an update to run.
TEST_F(DownloadTest, BackAsksAndLeavingThePageKillsTheDownload) {
  Nginx nginx("limit_rate 40k;");
  ASSERT_TRUE(nginx.Running());
  const std::string payload = Payload();
  nginx.Serve("files/update.exe", payload, 1000000000);
  UpdaterConfig &config = UpdaterConfig::Get();
  PatchInfo &patch = config.AddPatch();
  patch.hostName = "host";
  patch.downloadAddress = nginx.Url("/files/update.exe");
  patch.size = uint32_t(payload.size());
  config.selectedPatch = &patch;
  Build();
  wizard->patchCore.gameResult = UpdateRequired;
  auto &page = *dynamic_cast<DownloadCtrl *>(wizard->GetPage(ZANUpdateCtrl::Download));
  auto started = [&] {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (page.progressBar->position == 0 && std::chrono::steady_clock::now() < end) {
      Pump();
      Sleep(2);
    }
    return page.progressBar->position > 0;
  };

  wizard->ShowPage(ZANUpdateCtrl::Download);
  ASSERT_TRUE(started());
  answers = {2}; // No
  page.OnBack();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Do you wish to abandon this download and try another?");
  EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::Download);
  EXPECT_TRUE(page.httpOp->IsPending()) << "still downloading";
  answers = {1}; // Yes
  page.OnBack();
  EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::SelectHost);
  ZANAPI::SmartPtr<ZANAPI::HTTPGetOp> first = page.httpOp;
  for (int i = 0; i < 20; ++i)
    Pump();
  EXPECT_FALSE(first->IsPending());
  EXPECT_TRUE(first->IsKilled());

  wizard->ShowPage(ZANUpdateCtrl::Download);
  ASSERT_TRUE(started());
  wizard->ShowPage(ZANUpdateCtrl::Motd); // hidden without Back
  ZANAPI::SmartPtr<ZANAPI::HTTPGetOp> second = page.httpOp;
  for (int i = 0; i < 20; ++i)
    Pump();
  EXPECT_TRUE(second->IsKilled());
  EXPECT_TRUE(exits.empty());
  EXPECT_FALSE(std::filesystem::exists(C("Patches/update.exe"))) << "no partial file where the update would be";
}
} // namespace
