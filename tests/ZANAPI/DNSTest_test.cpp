/*
 * Checks host name lookup as an operation and the opening of web addresses in a browser. Lookups
 * resolve on a thread of their own while the test pumps the core to receive the completion. The
 * browser tests replace the shell opener with one that records its arguments, and the command test
 * reads a registry built in a temporary folder. Opener, drive table and registry are shared by the
 * whole process, so each fixture puts them back when it ends.
 */
#include "ZANAPI/DNSTestOp.h"
#include "ZANAPI/LaunchBrowser.h"
#include "NetTestUtil.h"
#include "TestUtil.h"

#include "win32/files.h"
#include "win32/process.h"
#include "win32/registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using namespace ZANAPI;
using namespace zanapi_test;

TEST(DNSTestOpTest, LoopbackNamesResolveAndAnEmptyOneDoesNot) {
  ZANAPICore core(false, true, false);
  struct Case {
    const char *host;
    int status;
  } cases[] = {{"127.0.0.1", 0}, {"localhost", 0}, {"", DNSTestOp::kNotResolved}};
  for (const Case &c : cases) {
    SmartPtr<DNSTestOp> op = new DNSTestOp(c.host);
    EXPECT_EQ(RunAsyncToEnd(core, *op, 5000), c.status) << c.host;
    EXPECT_EQ(op->GetAddress().IsValid(), c.status == 0);
    if (c.status == 0) {
      // Only a host was given, so the port stays 0.
      EXPECT_EQ(op->GetAddress().ToString(), "127.0.0.1:0");
    }
  }
  EXPECT_STREQ(StatusToString(DNSTestOp::kNotResolved), "100014");
}

TEST(DNSTestOpTest, NoTimeLeftEndsAtOnceAndTheLateAnswerChangesNothing) {
  ZANAPICore core(false, true, false);
  SmartPtr<DNSTestOp> op = new DNSTestOp("localhost");
  SmartPtr<ZANAPI::test::Recorder> recorder = new ZANAPI::test::Recorder;
  op->SetCompletion(recorder.Get());
  op->RunAsync(0);
  ASSERT_TRUE(PumpUntil(core, [&] { return !recorder->calls.empty(); }));
  EXPECT_EQ(recorder->calls.front().status, WS_TimedOut);
  // The timeout ends the operation but not its thread, which stores the address in the operation
  // later. Waiting for that address proves that the late answer has really come in before the
  // checks below.
  ASSERT_TRUE(PumpUntil(core, [&] { return op->GetAddress().IsValid(); })) << "the thread still resolves";
  // Gives a wrongly queued second completion the chance to show up before the calls are counted.
  core.Pump(0);
  EXPECT_EQ(op->GetStatus(), WS_TimedOut);
  EXPECT_EQ(recorder->calls.size(), 1u);
}

namespace {
struct Opened {
  std::string operation, target;
};

class BrowserTest : public ::testing::Test {
protected:
  void SetUp() override {
    compat::SetShellOpener([this](const std::string &operation, const std::string &target) -> intptr_t {
      opened.push_back({operation, target});
      return answer;
    });
  }
  // The opener captures this fixture, so it must be gone before the fixture is destroyed.
  void TearDown() override { compat::SetShellOpener({}); }

  std::vector<Opened> opened;
  // By the ShellExecute convention values above 32 mean success, so 42 counts as opened and 2 as
  // failed.
  intptr_t answer = 42;
};

// The registry lives in the C: drive's folder: each test gets its own.
class RegisteredBrowser {
public:
  RegisteredBrowser() {
    // The order matters: the folder must exist before C: points to it, and the registry is
    // reloaded last so that it is read from the new drive.
    std::filesystem::create_directories(dir.File("c"));
    compat::SetDriveTable({{'C', dir.File("c"), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
    compat::ReloadRegistry();
  }
  // The drive table is reset before the reload, which makes the registry come from the usual place
  // again. The temporary folder is a member and so outlives this body.
  ~RegisteredBrowser() {
    compat::SetDriveTable({});
    compat::ReloadRegistry();
  }
  void SetDefault(const std::string &key, const std::string &value) {
    // Widens character by character, which is right for ASCII text only.
    std::vector<WCHAR> name(key.begin(), key.end()), text(value.begin(), value.end());
    name.push_back(0);
    // The size stored for REG_SZ includes the terminating zero, so it is added to the text before
    // the size is taken.
    text.push_back(0);
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, name.data(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    // A null value name addresses the key's default value.
    RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.data()),
                   static_cast<DWORD>(text.size() * sizeof(WCHAR)));
    RegCloseKey(handle);
  }
  void MakeFile(const std::string &relative) {
    std::filesystem::path path = std::filesystem::path(dir.File("c")) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "browser";
  }
  TempDir dir;
};
} // namespace

TEST_F(BrowserTest, WebAddressesGoToTheOpenerWhole) {
  const std::string urls[] = {"http://www.zan.example/help page.html?a=1&b=\"x\" --new-window",
                              "HTTPS://Host.example/", "ftp://files.example/pub/patch.exe"};
  for (const std::string &url : urls)
    EXPECT_TRUE(LaunchBrowser(url)) << url;
  // Must stop the test on a mismatch, since the loop uses the positions in opened to index the
  // three urls.
  ASSERT_EQ(opened.size(), 3u);
  for (size_t i = 0; i < opened.size(); ++i) {
    EXPECT_EQ(opened[i].operation, "open");
    EXPECT_EQ(opened[i].target, urls[i]) << "one argument, unchanged";
  }
  answer = 2; // the opener found nothing to open with
  EXPECT_FALSE(LaunchBrowser("http://host.example/"));
}

TEST_F(BrowserTest, OtherAddressesAreNotOpened) {
  // Covers other schemes, local paths, text that looks like an option, web addresses lacking a
  // slash or a host, and a leading space.
  for (const char *url : {"file:///etc/passwd", "javascript:alert(1)", "C:\\Windows\\notepad.exe", "-help",
                          "mailto:someone@host.example", "", "http:/host", "https://", "ssh://host", " http://host"})
    EXPECT_FALSE(LaunchBrowser(url)) << url;
  EXPECT_TRUE(opened.empty());
}

TEST(BrowserCommandTest, TheProgramOfTheRegisteredOpenCommand) {
  struct Case {
    const char *command;
    bool found;
    const char *program;
  } cases[] = {
      {"\"C:\\Program Files\\Web Browser\\browser.exe\" -nohome \"%1\"", true,
       "C:\\Program Files\\Web Browser\\browser.exe"}, // its short form is itself here
      {"C:\\Browser\\browse.exe \"%1\"", true, "C:\\Browser\\browse.exe"},
      {"C:\\Browser\\browse.exe\t \"%1\"", true, "C:\\Browser\\browse.exe"},
      {"C:\\Browser\\browse.exe %1", false, ""},
      {"\"C:\\Missing\\browser.exe\" \"%1\"", false, ""}, // no short form of a missing file
  };
  for (const Case &c : cases) {
    RegisteredBrowser registry;
    // Only the quoted program gets a file. The unquoted one is found without existing, while the
    // quoted path to a missing file is refused.
    registry.MakeFile("Program Files/Web Browser/browser.exe");
    // The lookup takes two steps: .html names a file class, and the open command is registered
    // under that class.
    registry.SetDefault(".html", "htmlfile");
    registry.SetDefault("htmlfile\\shell\\open\\command", c.command);
    // The failing cases expect an empty string, so this old value shows that a failed lookup
    // clears the result.
    std::string program = "stale";
    EXPECT_EQ(GetBrowserCommand(program), c.found) << c.command;
    EXPECT_EQ(program, c.program);
  }
  RegisteredBrowser empty;
  std::string program;
  EXPECT_FALSE(GetBrowserCommand(program)) << "nothing registered";
}
