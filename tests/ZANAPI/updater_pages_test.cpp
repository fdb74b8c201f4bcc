// The wizard's optional-update, details, proxy and web-launch pages: their paths, the
// description fetched over HTTP and FTP with its errors and size limit, the proxy text
// read, checked and stored (and used through tinyproxy), the registered browser, and
// pictures of the four pages (build/test-pictures/lundarup_page*.png).
#include "WizardTestUtil.h"
#include "GuiTextTestUtil.h"
#include "ZANAPI/GUI/ResourceCollectionWriter.h"
#include "ZANAPI/HTTPGetOp.h"
#include "ZANAPI/ZANUpdate/ConfigProxyCtrl.h"
#include "ZANAPI/ZANUpdate/MotdCtrl.h"
#include "ZANAPI/ZANUpdate/OptionalPatchCtrl.h"
#include "ZANAPI/ZANUpdate/PatchDetailsCtrl.h"
#include "ZANAPI/ZANUpdate/SelectHostCtrl.h"
#include "ZANAPI/ZANUpdate/VersionCheckCtrl.h"
#include "ZANAPI/ZANUpdate/WebLaunchCtrl.h"
#include "ZANAPI/ZANUpdate/WelcomeCtrl.h"
#include "tests/ZANAPI/servers/FtpServers.h"
#include "tests/ZANAPI/servers/LoopbackServer.h"
#include "tests/ZANAPI/servers/Tinyproxy.h"
#include "ZANAPI/GUI/RawImage.h"
#include "compat_png.h"
#include "win32/input.h"
#include "win32/registry.h"

#include <fstream>

using namespace ZANUpdate;
using namespace zanapi_test;
using ZANAPI::SmartPtr;

namespace {
// The text area's lines joined with line feeds.
std::string AreaText(const ZANAPI::TextArea &area) {
  // A segment adds a line feed only when it ends a line. A line made of several segments therefore
  // comes out whole, and a last line without an end gets none, so "Another update" compares equal
  // as it stands.
  std::string out;
  for (const auto &s : area.GetSegments())
    out += gui_test::PieceText(*s) + (s->endsLine ? "\n" : "");
  return out;
}

bool Focused(const ZANAPI::Component &c) { return c.HasFlag(ZANAPI::Component::HasFocus); }

class PagesTest : public WizardTest {
protected:
  PagesTest() {
    UpdaterConfig &config = UpdaterConfig::Get();
    config.SetPatchFolder("C:\\Patches\\");
    config.newVersion = "2.0";
    // The proxy is static state of HTTPGetOp, shared by every test in the process. It is cleared
    // here and again in the destructor, so that an "old.example:1080" left by one test cannot send
    // another test's fetches to a dead proxy.
    ZANAPI::HTTPGetOp::SetProxy("");
  }
  ~PagesTest() override { ZANAPI::HTTPGetOp::SetProxy(""); }

  // The proxy text is looked for under the relative name _zanwebproxy.txt, so the working folder
  // matters to these tests. As a member this outlives the destructor's body, and the SetProxy call
  // there still runs before it is destroyed.
  InFreshFolder folder_;

  std::string InfoText(int id) { return UpdaterConfig::Get().resources.GetInfoText(id).ToStdString(); }
  PatchDetailsCtrl &Details() { return PageOf<PatchDetailsCtrl>(ZANUpdateCtrl::PatchDetails); }
  // Page 6 opened from page 5 for the address.
  void OpenDetails(const std::string &address) {
    // The address has to be set before page 5 is shown, because showing the page is what enables
    // or greys its details button. Build must have run, and an empty address would leave the
    // button greyed.
    UpdaterConfig::Get().descriptionAddress = address;
    Show(ZANUpdateCtrl::OptionalPatch);
    PageOf<OptionalPatchCtrl>(ZANUpdateCtrl::OptionalPatch).detailsButton->Activate();
    Pump();
  }
  bool Picture(const std::string &name) {
    // Several rounds let events that cause further events settle first. Invalidate and one more
    // Pump then draw the finished state into the back buffer that is saved.
    for (int i = 0; i < 5; ++i)
      Pump();
    wizard->Invalidate();
    Pump();
    SmartPtr<ZANAPI::RawImage32> frame = window->GetBackBuffer()->GetRawImage();
    std::filesystem::path out = std::filesystem::path(VOK_BINARY_DIR) / "test-pictures";
    std::filesystem::create_directories(out);
    // A missing back buffer image gives false instead of a null access. The name "page6_details"
    // is saved as lundarup_page6_details.png.
    return frame && compat::WritePng((out / ("lundarup_" + name + ".png")).string(), frame->GetWidth(),
                                     frame->GetHeight(), frame->GetPixels());
  }
};

TEST_F(PagesTest, TheDetailsButtonNeedsADescriptionAddressAndBackReturnsToTheSameText) {
  Build();
  auto &optional = PageOf<OptionalPatchCtrl>(ZANUpdateCtrl::OptionalPatch);
  // The order matters: the second address is still set after the loop, and only with it does the
  // button open page 6 below.
  for (const char *address : {"", "http://127.0.0.1:1/details.txt"}) {
    UpdaterConfig::Get().descriptionAddress = address;
    Show(ZANUpdateCtrl::OptionalPatch);
    // The first character tells an empty address from a filled one: for "" it is the terminating
    // zero, so the button must be disabled.
    EXPECT_EQ(optional.detailsButton->IsEnabled(), *address != 0) << address;
  }
  std::string text = AreaText(*optional.frame.text);
  EXPECT_NE(text.find("The Game has detected that an optional update is available (to version 2.0)."),
            std::string::npos)
      << text;
  EXPECT_EQ(lastTitle, "Optional Update Detected");
  optional.detailsButton->Activate();
  Pump();
  ASSERT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::PatchDetails);
  EXPECT_EQ(lastTitle, "Update Details");
  // Leaves after a single Pump, while the fetch is given no time of its own. The check for no
  // boxes at the end covers both the cancelling and the fetch that was given up.
  Details().CancelPressed();
  Pump();
  ASSERT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::OptionalPatch);
  EXPECT_EQ(AreaText(*optional.frame.text), text);
  EXPECT_TRUE(Focused(*optional.frame.next));
  EXPECT_TRUE(boxes.empty()) << "leaving the fetch shows nothing";
}

TEST_F(PagesTest, TheDescriptionIsFetchedShownAndReadAgainUntilItsAddressChanges) {
  Nginx nginx;
  ASSERT_TRUE(nginx.Running());
  nginx.Serve("details.txt", "New in 2.0:\r\nFaster games.\r\n", 1000000000);
  nginx.Serve("other.txt", "Another update", 1000000000);
  Build();
  OpenDetails(nginx.Url("/details.txt"));
  PatchDetailsCtrl &details = Details();
  // The fetch moves on only while events are pumped, so the test has to pump while it waits. The
  // finished flag is set after a failure too; loaded is what tells success, as the failing fetch
  // further down shows.
  ASSERT_TRUE(PumpUntil([&] { return details.finished; }));
  EXPECT_TRUE(details.loaded);
  EXPECT_EQ(AreaText(*details.frame.text), "New in 2.0:\nFaster games.\n") << "CR LF is one line end";
  // The saved file keeps the served bytes with their CR LF; only the shown text has its line ends
  // changed.
  EXPECT_EQ(ReadFile(C("Patches/PatchDetails.txt")), "New in 2.0:\r\nFaster games.\r\n");
  EXPECT_TRUE(details.frame.next->IsEnabled());
  EXPECT_TRUE(Focused(*details.frame.next));
  EXPECT_TRUE(boxes.empty());

  // Shown again with the same address, the saved file is read, not fetched.
  WriteFile(C("Patches/PatchDetails.txt"), "Read from the file");
  details.CancelPressed();
  PageOf<OptionalPatchCtrl>(ZANUpdateCtrl::OptionalPatch).detailsButton->Activate();
  Pump();
  // This text was never served, so seeing it proves that the file was read. One Pump is enough
  // because nothing has to come over the network.
  EXPECT_EQ(AreaText(*details.frame.text), "Read from the file");
  EXPECT_TRUE(details.finished);

  details.CancelPressed();
  OpenDetails(nginx.Url("/other.txt"));
  // The flag was still true from the first fetch. If opening the page for a new address did not
  // clear it, this wait would end at once and the old text would be compared.
  ASSERT_TRUE(PumpUntil([&] { return details.finished; }));
  EXPECT_EQ(AreaText(*details.frame.text), "Another update");

  details.NextPressed();
  Pump();
  EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::SelectHost);
  // The page's end (the wizard's) deletes the file.
  SmartPtr<PatchDetailsCtrl> alone = new PatchDetailsCtrl;
  // A second page object is given the same file name and then dropped. Its destructor deletes the
  // file, which tests the clean-up without taking down the wizard that the fixture still holds.
  alone->detailsFile = details.detailsFile;
  alone = nullptr;
  EXPECT_FALSE(std::filesystem::exists(C("Patches/PatchDetails.txt")));
}

TEST_F(PagesTest, AFailedFetchShowsItsMessageAndLeavesTheInfoText) {
  Nginx nginx;
  ASSERT_TRUE(nginx.Running());
  Build();
  OpenDetails(nginx.Url("/missing.txt"));
  PatchDetailsCtrl &details = Details();
  // A failure has to set finished as well, or the page would never let the user go on.
  ASSERT_TRUE(PumpUntil([&] { return details.finished; }));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Download Error");
  // The same words as for a 404 in the update download: the description's errors use that page's
  // texts.
  EXPECT_EQ(boxes[0].text, "Unable to download update for The Game.  The file is not available.  Please attempt to "
                           "download the update from a different host.");
  EXPECT_FALSE(details.loaded);
  // Text 4701 is what the page shows before a description arrives, and a failed fetch must leave
  // it in place.
  EXPECT_EQ(AreaText(*details.frame.text), InfoText(4701));
  EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::PatchDetails);
  ASSERT_TRUE(details.frame.next->IsEnabled());
  // The description is optional reading, so Next still leads to the hosts without it.
  details.NextPressed();
  Pump();
  EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::SelectHost);
}

TEST_F(PagesTest, AnFtpAddressInCapitalsIsFetchedByFtp) {
  Vsftpd vsftpd;
  ASSERT_TRUE(vsftpd.Running());
  vsftpd.Serve("pub/details.txt", "Fetched by FTP");
  Build();
  // The scheme is in capitals, so choosing between FTP and HTTP must ignore case. The two
  // operation pointers are checked before the wait because they show which way was chosen,
  // whatever the outcome.
  OpenDetails("FTP://anonymous:test@" + vsftpd.HostPort() + "/pub/details.txt");
  PatchDetailsCtrl &details = Details();
  EXPECT_TRUE(details.ftpOp);
  EXPECT_FALSE(details.httpOp);
  ASSERT_TRUE(PumpUntil([&] { return details.finished; }));
  EXPECT_EQ(AreaText(*details.frame.text), "Fetched by FTP") << vsftpd.Log();
}

TEST_F(PagesTest, ADescriptionOf99999BytesOrMoreIsCutWithAMessage) {
  Build();
  PatchDetailsCtrl &details = Details();
  // Lines of 99 letters: the cut falls inside a line.
  std::string longest;
  // 1001 lines of 100 bytes make 100100 bytes, enough for the largest case. The limit of 99999
  // keeps the 99 letters of the thousandth line and drops only its line feed.
  for (int line = 0; line < 1001; ++line)
    longest += std::string(99, char('a' + line % 26)) + "\n";
  struct Case {
    size_t size;
    // The message starts at exactly 99999 bytes, although all of them are still shown at that
    // size; 99998 is the largest file without it. The 12-byte case must stay last, because the
    // check after the loop expects its text to be still there.
    bool message;
  } cases[] = {{100000, true}, {99999, true}, {99998, false}, {12, false}};
  for (const Case &c : cases) {
    boxes.clear();
    WriteFile(C("details.txt"), longest.substr(0, c.size));
    // Called directly, without showing the page, so no fetch can change the text in between.
    details.LoadDetailsFile("C:\\details.txt");
    SCOPED_TRACE(c.size);
    std::string shown = AreaText(*details.frame.text);
    EXPECT_EQ(shown.size(), std::min<size_t>(c.size, 99999));
    // Compared inside EXPECT_TRUE so that a failure prints the short note and not two strings of
    // about 100 KB.
    EXPECT_TRUE(shown == longest.substr(0, std::min<size_t>(c.size, 99999))) << "the first bytes, in order";
    ASSERT_EQ(boxes.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(boxes[0].text, "The update details are too large.  They have been truncated.");
      EXPECT_EQ(boxes[0].title, "Update Details file too large");
    }
  }
  WriteFile(C("empty.txt"), "");
  details.LoadDetailsFile("C:\\empty.txt");
  details.LoadDetailsFile("C:\\missing.txt");
  // Neither the empty nor the missing file clears the area: it still holds the twelve letters of
  // the last case.
  EXPECT_TRUE(AreaText(*details.frame.text) == longest.substr(0, 12)) << "nothing read changes nothing";
}

TEST_F(PagesTest, BackDuringTheFetchShowsNothingAndItsLateEndChangesNothing) {
  Build();
  // One late success and one late error: the first must not fill in the text, the second must not
  // raise a box.
  for (const char *reply : {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nlate", "HTTP/1.1 404 Not Found\r\n\r\n"}) {
    // Set on the server's side and read by the test, hence atomic. They are declared before the
    // server because its handler refers to them, and so they outlive it.
    std::atomic<bool> asked{false}, answered{false};
    LoopbackServer slow([&](Connection &c) {
      std::string head;
      if (c.ReadHttpRequest(head)) {
        asked = true;
        // The pause holds the reply back long enough for the test to leave the page while the
        // request is open.
        Sleep(300);
        c.SendAll(reply);
      }
      // Set even when no request could be read, so that the wait for it below still ends.
      answered = true;
    });
    OpenDetails("http://" + slow.HostPort() + "/details.txt");
    PatchDetailsCtrl &details = Details();
    ASSERT_TRUE(details.started);
    // Leaves only once the server has the request. Cancelling earlier might stop the fetch before
    // anything was on its way, and there would be no late end to test.
    ASSERT_TRUE(PumpUntil([&] { return asked.load(); }));
    details.CancelPressed();
    Pump();
    EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::OptionalPatch);
    EXPECT_TRUE(details.cancelled);
    ASSERT_TRUE(PumpUntil([&] { return answered.load(); }));
    // Sending the reply is not the same as the page hearing of it. About 200 ms of pumping give a
    // late event the chance to arrive and do harm.
    for (int i = 0; i < 20; ++i, Sleep(10))
      Pump();
    EXPECT_TRUE(boxes.empty()) << reply;
    EXPECT_FALSE(details.loaded);
    EXPECT_EQ(AreaText(*details.frame.text), InfoText(4701));
    EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::OptionalPatch);
  }
}

TEST_F(PagesTest, TheProxyTextFillsTheFields) {
  struct Case {
    std::string stored;
    bool ticked;
    // Any stored text ticks the box, even one without a host such as ":3128". A host without a
    // port shows 80, and an empty text leaves both fields empty.
    std::string host, port;
  } cases[] = {{"proxy.example:8080", true, "proxy.example", "8080"},
               {"proxy.example", true, "proxy.example", "80"},
               {":3128", true, "", "3128"},
               {"", false, "", ""}};
  Build();
  auto &proxy = PageOf<ConfigProxyCtrl>(ZANUpdateCtrl::ConfigProxy);
  for (const Case &c : cases) {
    ZANAPI::HTTPGetOp::SetProxy(c.stored);
    proxy.LoadProxyFields();
    // Comes after LoadProxyFields because enabling follows the tick which that call has just set.
    proxy.UpdateFieldsEnabled();
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(proxy.useProxy->IsChecked(), c.ticked);
    EXPECT_EQ(proxy.hostField->GetText().ToStdString(), c.host);
    EXPECT_EQ(proxy.portField->GetText().ToStdString(), c.port);
    for (ZANAPI::Component *field : {static_cast<ZANAPI::Component *>(proxy.hostField.Get()),
                                     static_cast<ZANAPI::Component *>(proxy.portLabel.Get())})
      EXPECT_EQ(field->IsEnabled(), c.ticked);
  }
}

TEST_F(PagesTest, OkStoresTheCheckedProxyTextAndReturnsToTheOpeningPage) {
  ZANAPI::HTTPGetOp::SetProxy("old.example:1080");
  Build();
  auto &proxy = PageOf<ConfigProxyCtrl>(ZANUpdateCtrl::ConfigProxy);
  // What OK accepts: no space or tab in either field, and a port that is empty or made of digits
  // from 1 to 65535. An empty port is stored without a colon and an empty host with one, as in
  // ":3128". A refused entry keeps the old text, while an unticked box stores an empty text
  // whatever the fields hold.
  struct Case {
    bool ticked;
    std::string host, port;
    std::string stored; // empty with `kept`: the old text stays
    bool kept;
  } cases[] = {
      {true, "proxy.example", "8080", "proxy.example:8080", false},
      {true, "proxy.example", "", "proxy.example", false},
      {true, "", "3128", ":3128", false},
      {true, "10.0.0.1", "65535", "10.0.0.1:65535", false},
      {true, "proxy example", "8080", "", true},
      {true, "proxy.example", "80 80", "", true},
      {true, "proxy\t.example", "", "", true},
      {true, "proxy.example", "0", "", true},
      {true, "proxy.example", "65536", "", true},
      {true, "proxy.example", "8o", "", true},
      {true, "proxy.example", "-1", "", true},
      {false, "ignored", "1", "", false},
  };
  for (const Case &c : cases) {
    // Each case starts from the same known text, so a kept one can be told from one that an
    // earlier case stored.
    ZANAPI::HTTPGetOp::SetProxy("old.example:1080");
    boxes.clear();
    // The proxy page returns to the page it was opened from, so the host list is shown first and
    // its own button is used. This also leaves the proxy page after a refused case.
    Show(ZANUpdateCtrl::SelectHost);
    PageOf<SelectHostCtrl>(ZANUpdateCtrl::SelectHost).proxyButton->Activate();
    Pump();
    ASSERT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::ConfigProxy);
    EXPECT_EQ(lastTitle, "LundarUpdate - Proxy Configuration");
    // Activate flips the box. The stored old proxy ticks it when the page opens, so only the
    // unticked case needs the flip.
    if (proxy.useProxy->IsChecked() != c.ticked)
      proxy.useProxy->Activate();
    proxy.hostField->SetText(ZANAPI::GUIString(c.host.c_str()), false);
    proxy.portField->SetText(ZANAPI::GUIString(c.port.c_str()), false);
    proxy.NextPressed();
    Pump();
    SCOPED_TRACE(c.host + " " + c.port);
    // Loads the proxy again before comparing, so that the check covers what was stored and not
    // just a value left in memory.
    ZANAPI::HTTPGetOp::LoadProxy(true);
    if (c.kept) {
      EXPECT_EQ(ZANAPI::HTTPGetOp::GetProxy(), "old.example:1080");
      EXPECT_EQ(boxes.size(), 1u) << "the page says why";
      EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::ConfigProxy) << "to be mended";
      continue;
    }
    EXPECT_EQ(ZANAPI::HTTPGetOp::GetProxy(), c.stored);
    // The file exists exactly when a proxy is in use.
    EXPECT_EQ(std::filesystem::exists("_zanwebproxy.txt"), c.ticked) << "unticked deletes the file";
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::SelectHost);
  }
  // Unticked greys the fields.
  EXPECT_FALSE(proxy.useProxy->IsChecked());
  // Relies on the unticked case being the last one in the table.
  EXPECT_FALSE(proxy.hostField->IsEnabled());
  EXPECT_FALSE(proxy.portLabel->IsEnabled());
}

// Keys as the window gets them: the host typed, Tab, the port typed land in their fields;
// Shift+Tab goes back, and Tab from the page's last stop comes round to its first.
TEST_F(PagesTest, TabAndShiftTabMoveBetweenTheProxyPagesFields) {
  Build();
  auto &proxy = PageOf<ConfigProxyCtrl>(ZANUpdateCtrl::ConfigProxy);
  Show(ZANUpdateCtrl::ConfigProxy);
  HWND handle = window->GetHandle();
  // A key message does not carry the state of Shift, so that is set apart. It has to stay set
  // until Pump has delivered the posted messages, and it is released afterwards so that it cannot
  // affect the next key.
  auto key = [&](int virtualKey, bool shift = false) {
    compat::SetKeyDown(VK_SHIFT, shift);
    PostMessageA(handle, WM_KEYDOWN, WPARAM(virtualKey), 0);
    PostMessageA(handle, WM_KEYUP, WPARAM(virtualKey), 0);
    Pump();
    compat::SetKeyDown(VK_SHIFT, false);
  };
  // The characters are posted to the window and not to a field, so the focus alone decides where
  // they land.
  auto type = [&](const std::string &text) {
    for (char c : text)
      PostMessageA(handle, WM_CHAR, WPARAM(c), 0);
    Pump();
  };
  ASSERT_TRUE(Focused(*proxy.frame.next));
  key(VK_TAB); // round to the page's first stop, past the info text
  ASSERT_TRUE(Focused(*proxy.useProxy));
  key(VK_TAB, true);
  EXPECT_TRUE(Focused(*proxy.frame.next)) << "Shift+Tab goes round the other way";
  key(VK_TAB);
  // The fixture cleared the proxy, so the box starts unticked and one Space ticks it. This has to
  // come before the next Tab, because the host field is greyed until then.
  key(VK_SPACE);
  ASSERT_TRUE(proxy.useProxy->IsChecked());
  key(VK_TAB);
  EXPECT_TRUE(Focused(*proxy.hostField));
  type("127.0.0.1");
  key(VK_TAB);
  EXPECT_TRUE(Focused(*proxy.portField));
  type("52309");
  EXPECT_EQ(proxy.hostField->GetText().ToStdString(), "127.0.0.1");
  EXPECT_EQ(proxy.portField->GetText().ToStdString(), "52309");
  key(VK_TAB, true);
  EXPECT_TRUE(Focused(*proxy.hostField));
  EXPECT_FALSE(Focused(*proxy.portField));
  key(VK_TAB, true);
  EXPECT_TRUE(Focused(*proxy.useProxy));
  // The rest of the round, starting from the tick box: host, port, Back, Next.
  const std::vector<ZANAPI::Component *> stops{proxy.hostField.Get(), proxy.portField.Get(), proxy.frame.back.Get(),
                                               proxy.frame.next.Get()};
  for (ZANAPI::Component *stop : stops) {
    key(VK_TAB);
    EXPECT_TRUE(Focused(*stop));
  }
  EXPECT_EQ(proxy.hostField->GetText().ToStdString(), "127.0.0.1") << "no key typed into a field it left";
}

TEST_F(PagesTest, EscapeOnTheProxyPageStoresNothingAndReturns) {
  ZANAPI::HTTPGetOp::SetProxy("old.example:1080");
  Build();
  auto &proxy = PageOf<ConfigProxyCtrl>(ZANUpdateCtrl::ConfigProxy);
  // Two different openers show that Escape goes back to the page that was left, not to a fixed
  // one.
  for (int opener : {ZANUpdateCtrl::Welcome, ZANUpdateCtrl::SelectHost}) {
    Show(opener);
    Show(ZANUpdateCtrl::ConfigProxy);
    proxy.hostField->SetText("typed.example", false);
    // 27 is the Escape key, and true means that the wizard took it.
    EXPECT_TRUE(wizard->KeyDown(27));
    Pump();
    EXPECT_EQ(wizard->GetCurrentPageNumber(), opener);
    ZANAPI::HTTPGetOp::LoadProxy(true);
    EXPECT_EQ(ZANAPI::HTTPGetOp::GetProxy(), "old.example:1080");
    EXPECT_EQ(proxy.hostField->GetText().ToStdString(), "typed.example") << "the fields keep what was typed";
  }
}

// The proxy set on page 2 carries the message of the day and the update download.
TEST_F(PagesTest, AfterOkTheMessageOfTheDayAndTheDownloadGoThroughTinyproxy) {
  Tinyproxy tinyproxy;
  ASSERT_TRUE(tinyproxy.Running());
  UpdateWorld world;
  ASSERT_TRUE(world.nginx.Running());
  ASSERT_TRUE(world.Configure(C("")));
  Build();
  auto &welcome = PageOf<WelcomeCtrl>(ZANUpdateCtrl::Welcome);
  // Opened from the welcome page this time, so OK has to lead back there and not to the host list.
  welcome.proxyButton->Activate();
  Pump();
  auto &proxy = PageOf<ConfigProxyCtrl>(ZANUpdateCtrl::ConfigProxy);
  ASSERT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::ConfigProxy);
  proxy.useProxy->Activate();
  Pump();
  ASSERT_TRUE(proxy.hostField->IsEnabled());
  proxy.hostField->SetText("127.0.0.1", false);
  proxy.portField->SetText(ZANAPI::GUIString(std::to_string(tinyproxy.Port()).c_str()), false);
  proxy.NextPressed();
  Pump();
  ASSERT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::Welcome);

  welcome.NextPressed();
  Pump();
  auto &motd = PageOf<MotdCtrl>(ZANUpdateCtrl::Motd);
  // The button's label is the signal to wait for: once it reads "Next >", the news text is
  // expected in the area.
  ASSERT_TRUE(PumpUntil([&] { return motd.frame.next->label->GetText().ToStdString() == "Next >"; }));
  EXPECT_NE(AreaText(*motd.frame.text).find("Game news"), std::string::npos);
  motd.NextPressed();
  Pump();
  auto &version = PageOf<VersionCheckCtrl>(ZANUpdateCtrl::VersionCheck);
  // Next is pressed only after the version check has ended.
  ASSERT_TRUE(PumpUntil([&] { return !version.busy; }));
  version.NextPressed();
  Pump();
  ASSERT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::SelectHost);
  PageOf<SelectHostCtrl>(ZANUpdateCtrl::SelectHost).NextPressed();
  Pump();
  // The download leaves its page by itself, so the test pumps until another page is current and
  // then looks at the result.
  ASSERT_TRUE(PumpUntil([&] { return wizard->GetCurrentPageNumber() != ZANUpdateCtrl::Download; }));
  EXPECT_EQ(wizard->result, UpdateConfirmed);

  std::string log = tinyproxy.Log();
  for (const char *path : {"/motd/game/motd.txt", "/files/update.exe"})
    EXPECT_NE(log.find("GET " + world.nginx.Url(path)), std::string::npos) << path << "\n" << log;
  std::string direct = C("direct.exe");
  // The option makes curl ignore proxy settings in the environment, so the comparison copy comes
  // directly from nginx.
  ASSERT_EQ(std::system(("curl -s --noproxy '*' -o '" + direct + "' " + world.nginx.Url("/files/update.exe")).c_str()), 0);
  EXPECT_EQ(ReadFile(C("PatchFiles/update.exe")), ReadFile(direct));
}

// The registry lives on the C: drive: a stand-in browser registered for web pages writes
// its arguments, one a line.
class WebLaunchTest : public PagesTest {
protected:
  WebLaunchTest() {
    // The registry is read from the C: drive, which is new for this test, so keys held from an
    // earlier one must be dropped before any are written.
    compat::ReloadRegistry();
    std::string script = C("browser.sh");
    // $0 is the script's own path, so the arguments land in browser.sh.args beside it. With one
    // argument a line, an address split at its space would show as two lines.
    WriteFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The browser is found in two steps: the .html key names the class testpage, and that class
    // holds the open command. The quotes around %1 keep an address with a space in one piece.
    SetClassDefault(".html", "testpage");
    SetClassDefault("testpage\\shell\\open\\command", "\"C:\\browser.sh\" \"%1\"");
  }
  ~WebLaunchTest() override {
    // The drives go first, so that the reload does not pick up this test's keys again.
    compat::SetDriveTable({});
    compat::ReloadRegistry();
  }
  // ASSERT_EQ returns from the function it stands in, so this one has to be void. Characters are
  // widened one by one, which is enough for the ASCII keys and values used here.
  static void SetClassDefault(const std::string &key, const std::string &value) {
    std::vector<WCHAR> name(key.begin(), key.end()), text(value.begin(), value.end());
    // The terminating zero is part of the vector, so the byte count passed below includes it, as
    // REG_SZ data requires.
    name.push_back(0);
    text.push_back(0);
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, name.data(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    // A null value name sets the key's default value, which is where the class and its command are
    // looked up.
    RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.data()),
                   static_cast<DWORD>(text.size() * sizeof(WCHAR)));
    RegCloseKey(handle);
  }
};

TEST_F(WebLaunchTest, LaunchBrowserOpensTheHostsAddressAsOneArgumentAndEndsWithMinusSix) {
  Build();
  PatchInfo host;
  host.name = "Web Host";
  host.hostName = "Web Host";
  // The space, the question mark and the ampersand would each be split or acted on if the address
  // went through a shell unquoted.
  host.webPage = "http://www.host.example/get update.html?v=2.0&from=1.0";
  host.webLaunch = 1;
  UpdaterConfig::Get().selectedPatch = &host;
  Show(ZANUpdateCtrl::WebLaunch);
  auto &page = PageOf<WebLaunchCtrl>(ZANUpdateCtrl::WebLaunch);
  // 61 characters reach just past the blank line to "If", so this checks the host's name filled
  // into the text and the paragraph break after it.
  EXPECT_EQ(AreaText(*page.frame.text).substr(0, 61), "Web Host hosts the update for visitors to their web site.\n\nIf");
  EXPECT_TRUE(Focused(*page.frame.next));
  page.NextPressed();
  Pump();
  EXPECT_EQ(exits, std::vector<int32_t>{-6});
  ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(C("browser.sh.args")); }, 10));
  // The shell creates the file before the script has written to it. A size above the address's own
  // length means that its line feed has arrived as well.
  PumpUntil([&] { return ReadFile(C("browser.sh.args")).size() > host.webPage.size(); }, 5);
  EXPECT_EQ(ReadFile(C("browser.sh.args")), host.webPage + "\n");

  // Without a chosen host nothing opens, and the wizard still ends.
  std::filesystem::remove(C("browser.sh.args"));
  // Also ends the configuration's pointer to the local host before that goes out of scope.
  UpdaterConfig::Get().selectedPatch = nullptr;
  exits.clear();
  page.NextPressed();
  Pump();
  EXPECT_EQ(exits, std::vector<int32_t>{-6});
  // A browser starts on its own and writes a moment later, so one opened by mistake gets time to
  // show itself.
  Sleep(200);
  EXPECT_FALSE(std::filesystem::exists(C("browser.sh.args")));
  // Escape is Back, to the hosts.
  Show(ZANUpdateCtrl::WebLaunch);
  EXPECT_TRUE(wizard->KeyDown(27));
  Pump();
  EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::SelectHost);
}

TEST_F(PagesTest, TheWebLaunchPageShowsImage4301AsBackgroundAndLogo) {
  // A 3 by 2 picture of 24 bits, bottom-up rows padded to four bytes.
  std::string bmp = "BM";
  // Appends the value lowest byte first, as BMP headers need it.
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bmp += char(v >> (8 * i));
  };
  // The headers take 14 + 40 = 54 bytes. A row is 3 pixels of 3 bytes, 9 padded to 12, and two
  // rows make 24. The values are the file size, a reserved zero, the offset of the pixels, the
  // info header's size, the width and the height.
  put32(54 + 24), put32(0), put32(54), put32(40), put32(3), put32(2);
  // One plane and 24 bits a pixel, two bytes each. The length is given because the literal
  // contains zero bytes and would otherwise end after the first.
  bmp += std::string("\x01\x00\x18\x00", 4);
  for (int i = 0; i < 6; ++i)
    put32(0);
  bmp += std::string(24, '\x7f');
  std::string path = C("skin.wrs");
  ZANAPI::ResourceCollectionWriter w;
  ASSERT_TRUE(w.OpenNew(ZANAPI::GUIString(path)));
  SmartPtr<ZANAPI::ByteBuffer> data =
      new ZANAPI::ByteBuffer(reinterpret_cast<const uint8_t *>(bmp.data()), uint32_t(bmp.size()));
  ASSERT_TRUE(w.SetEntryId(w.AddEntry(ZANAPI::ResourceEntry::ImageType, "visit", "visit.bmp", data), 4301));
  ASSERT_TRUE(w.Save());
  // Has to be open before Build, since the images are already expected on the page without its
  // being shown.
  ASSERT_TRUE(UpdaterConfig::Get().resources.Custom().Open(ZANAPI::GUIString(path)));
  Build();
  auto &page = PageOf<WebLaunchCtrl>(ZANUpdateCtrl::WebLaunch);
  ASSERT_TRUE(page.frame.background->image);
  ASSERT_TRUE(page.frame.logo->image);
  // One image object serves both places; it is not loaded twice.
  EXPECT_EQ(page.frame.background->image.Get(), page.frame.logo->image.Get());
  EXPECT_EQ(page.frame.logo->image->GetWidth(), 3);
  // The column takes its width from the logo: 3 pixels plus 20 of space.
  EXPECT_EQ(page.frame.logoColumn->GetWidth(), 3 + 20);
  auto &details = Details();
  EXPECT_NE(details.frame.logo->image.Get(), page.frame.logo->image.Get()) << "only page 9 reads 4301";
}

TEST_F(PagesTest, PicturesOfTheFourPages) {
  ZANAPI::HTTPGetOp::SetProxy("proxy.example:8080");
  Build();
  PatchInfo host;
  host.name = host.hostName = "Web Host";
  UpdaterConfig::Get().selectedPatch = &host;
  UpdaterConfig::Get().descriptionAddress = "http://127.0.0.1:1/details.txt";
  // Page 6 is not in the table because it needs its text loaded first; it follows after the loop.
  const std::pair<int, const char *> pages[] = {
      {ZANUpdateCtrl::ConfigProxy, "page2_proxy"},
      {ZANUpdateCtrl::OptionalPatch, "page5_optional"},
      {ZANUpdateCtrl::WebLaunch, "page9_weblaunch"},
  };
  for (const auto &[page, name] : pages) {
    Show(page);
    EXPECT_TRUE(Picture(name)) << name;
  }
  WriteFile(C("details.txt"), "Version 2.0\n\n- Faster computer players.\n- The board remembers its size.\n");
  Show(ZANUpdateCtrl::PatchDetails);
  // Showing the page starts a fetch from the address set above. It is stopped before the local
  // file is loaded, so its failure cannot disturb the picture.
  Details().CancelDownload();
  Details().LoadDetailsFile("C:\\details.txt");
  EXPECT_TRUE(Picture("page6_details"));
  // The configuration outlives this test, so it must not keep a pointer to the local host.
  UpdaterConfig::Get().selectedPatch = nullptr;
}
} // namespace
