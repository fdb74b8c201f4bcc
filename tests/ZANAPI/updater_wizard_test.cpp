// The updater's wizard in a window of the stand-in: page transitions and results, titles,
// Escape, button widths, the texts of the download page, the progress bar, and one update
// from the welcome page to the run of a downloaded update against loopback servers.
#include "WizardTestUtil.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/GUI/TextListItem.h"
#include "ZANAPI/Status.h"
#include "ZANAPI/ZANAPICore.h"
#include "ZANAPI/ZANUpdate/ConfigReader.h"
#include "ZANAPI/ZANUpdate/DownloadCtrl.h"
#include "ZANAPI/ZANUpdate/DownloadFileName.h"
#include "ZANAPI/ZANUpdate/FileCRC.h"
#include "ZANAPI/ZANUpdate/MotdCtrl.h"
#include "ZANAPI/ZANUpdate/ProgressBarComponent.h"
#include "ZANAPI/ZANUpdate/SelectHostCtrl.h"
#include "ZANAPI/ZANUpdate/VersionCheckCtrl.h"
#include "ZANAPI/ZANUpdate/WelcomeCtrl.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"
#include "tests/ZANAPI/servers/Nginx.h"
#include "tests/ZANAPI/servers/OnlineServers.h"
#include "win32/system.h"
#include "win32/time.h"
#include "win32/window.h"

#include <chrono>
#include <functional>

using namespace ZANUpdate;
using namespace zanapi_test;
using ZANAPI::SmartPtr;

namespace {
// Drives the wizard through its pages and checks what a user would see and what its owner is told.
// Build makes the wizard from the configuration as it stands, so tests that need hosts or settings
// file prepare them first. Pages are then reached with ShowPage or by pressing buttons, and Pump
// lets the queued events take effect. The exit callback's results gather in exits, message boxes
// in boxes and the window's title in lastTitle. The progress bar, the download texts and the file
// names are checked directly, from tables of cases.
TEST_F(WizardTest, StartsOnTheWelcomePageWithItsTitleAndText) {
  Build();
  EXPECT_EQ(wizard->GetCurrentPageNumber(), 1);
  EXPECT_EQ(lastTitle, "LundarUpdate - The Game");
  auto &welcome = PageOf<WelcomeCtrl>(1);
  EXPECT_TRUE(welcome.IsVisible());
  EXPECT_FALSE(welcome.frame.help->IsVisible()) << "no help file was named";
  EXPECT_TRUE(welcome.proxyButton->IsVisible()) << "the proxy page exists";
  for (int page = 2; page <= 9; ++page)
    EXPECT_FALSE(wizard->GetPage(page)->IsVisible());
  // The frame: Next 10 from the right and bottom, Back 10 left of it, the text right of the logo.
  EXPECT_EQ(welcome.frame.next->GetX() + welcome.frame.next->GetWidth(), 450);
  // With the margin of 10, this 310 stands for a page 320 high, as the 450 above stands for one
  // 460 wide.
  EXPECT_EQ(welcome.frame.next->GetY() + welcome.frame.next->GetHeight(), 310);
  EXPECT_EQ(welcome.frame.back->GetX() + welcome.frame.back->GetWidth(), welcome.frame.next->GetX() - 10);
  EXPECT_EQ(welcome.frame.textContainer->GetX(),
            welcome.frame.logoColumn->GetX() + welcome.frame.logoColumn->GetWidth());
}

TEST_F(WizardTest, TransitionsAndResultsFollowTheTable) {
  Build();
  UpdaterConfig &config = UpdaterConfig::Get();
  // The configuration will hold a plain pointer to this local entry, so the pointer has to be
  // cleared before the test returns.
  PatchInfo web;
  web.webLaunch = 1;
  // One row is one press of Next or Back. On page 4 Next depends on the check's result: up to date
  // finishes with 0, a required update goes to the hosts on 7, and an optional one goes to 5
  // first. On page 8 it depends on the wizard's result: 6 returns to page 3, while -1 and 4 finish
  // and are handed on unchanged.
  struct Case {
    int page;
    bool next;
    std::function<void()> setUp;
    int shown;  // 0: the wizard finished
    int result; // the exit callback's result when finished
  } cases[] = {
      {1, true, [] {}, 3, 0},
      {1, false, [] {}, 0, -2},
      {3, true, [] {}, 4, 0},
      {3, false, [] {}, 1, 0},
      {4, true, [&] { wizard->patchCore.gameResult = UpToDate; }, 0, 0},
      {4, true, [&] { wizard->patchCore.gameResult = UpdateRequired; }, 7, 0},
      {4, true, [&] { wizard->patchCore.gameResult = UpdateRequired, config.optionalUpdates = true; }, 5, 0},
      {4, false, [] {}, 3, 0},
      {7, false, [&] { config.optionalUpdates = false; }, 4, 0},
      {7, false, [&] { config.optionalUpdates = true; }, 5, 0},
      {8, true, [&] { wizard->result = 6; }, 3, 0},
      {8, true, [&] { wizard->result = -1; }, 0, -1},
      {8, true, [&] { wizard->result = 4; }, 0, 4},
      {8, false, [] {}, 7, 0},
      {9, true, [] {}, 0, -6},
      {9, false, [] {}, 7, 0},
      {7, true, [&] { config.selectedPatch = &web; }, 9, 0},
      {5, true, [] {}, 7, 0},
      {5, false, [] {}, 3, 0},
      {6, true, [] {}, 7, 0},
      {6, false, [] {}, 5, 0},
  };
  for (const Case &c : cases) {
    // The configuration is shared by the rows, so an optional update or a web entry from one row
    // would send the next one to another page.
    config.optionalUpdates = false;
    config.selectedPatch = nullptr;
    exits.clear();
    wizard->ShowPage(c.page);
    // The row's values are set after the page is shown, so that nothing done on showing it can
    // replace them before the press.
    c.setUp();
    if (c.next)
      wizard->NextPage();
    else
      wizard->PrevPage();
    SCOPED_TRACE("page " + std::to_string(c.page) + (c.next ? " Next" : " Back"));
    if (c.shown) {
      EXPECT_EQ(wizard->GetCurrentPageNumber(), c.shown);
      EXPECT_TRUE(exits.empty());
    } else {
      EXPECT_EQ(wizard->GetCurrentPageNumber(), c.page) << "finishing changes no page";
      EXPECT_EQ(exits, std::vector<int32_t>{c.result});
    }
  }
  // The wizard and the configuration live on after the local web entry is gone.
  config.selectedPatch = nullptr;
}

// Shows the pages out of their usual order, so a title or a visible page left over from the one
// before would be noticed. Page 12 does not exist: the title becomes empty and all nine pages are
// hidden.
TEST_F(WizardTest, TitlesFollowThePagesAndOutsideNumbersHideAll) {
  Build();
  const std::pair<int, const char *> titles[] = {{3, "LundarUpdate - Message of the Day"},
                                                 {4, "LundarUpdate - Fetching Version Information"},
                                                 {7, "LundarUpdate - Select Download Location"},
                                                 {8, "LundarUpdate - Download Progress"},
                                                 {2, "LundarUpdate - Proxy Configuration"},
                                                 {5, "Optional Update Detected"},
                                                 {6, "Update Details"},
                                                 {9, "LundarUpdate - Web Site Location"},
                                                 {1, "LundarUpdate - The Game"},
                                                 {12, ""}};
  for (const auto &[page, title] : titles) {
    wizard->ShowPage(page);
    EXPECT_EQ(lastTitle, title) << page;
    for (int k = 1; k <= 9; ++k)
      EXPECT_EQ(wizard->GetPage(k)->IsVisible(), k == page) << page << " " << k;
  }
  // Page 1 was shown just before 12, so even a number outside the range records the page that was
  // left.
  EXPECT_EQ(wizard->previousPage, 1);
}

TEST_F(WizardTest, EscapeActsAsBackAndOnTheWelcomePageClosesWithoutResult) {
  Build();
  wizard->ShowPage(3);
  // 27 is the key code of Escape. The press only takes effect when the events are pumped.
  EXPECT_TRUE(wizard->KeyDown(27));
  Pump();
  EXPECT_EQ(wizard->GetCurrentPageNumber(), 1);
  EXPECT_TRUE(wizard->KeyDown(27));
  Pump();
  // This differs from calling PrevPage on page 1, which finishes with -2 in the table of
  // transitions: here the window closes and the callback is never called.
  EXPECT_TRUE(exits.empty()) << "the welcome page's Cancel closes the window itself";
  EXPECT_NE(window->GetState(), ZANAPI::Window::IsOpen);
}

TEST_F(WizardTest, BackAndNextButtonsOfPagesOneToEightShareTheirWidths) {
  Build();
  // Page 1 serves as the measure for pages 3, 4, 7 and 8. Pages 2, 5 and 6 are not compared.
  int back = wizard->GetPage(1)->GetBackButton()->GetWidth(), next = wizard->GetPage(1)->GetNextButton()->GetWidth();
  for (int page : {3, 4, 7, 8}) {
    EXPECT_EQ(wizard->GetPage(page)->GetBackButton()->GetWidth(), back) << page;
    EXPECT_EQ(wizard->GetPage(page)->GetNextButton()->GetWidth(), next) << page;
  }
  // "Skip" and "Next >" both fit the message page's Next button.
  EXPECT_GE(next, PageOf<MotdCtrl>(3).frame.next->GetWidth());
}

TEST_F(WizardTest, TheNoDataWarningComesOnceAndTheEstimateKeepsCounting) {
  Build();
  // With a limit of 1000, the steps of 600 below reach 600, 1200 and 1800: the first stays under
  // it, the second brings the warning and the third must not repeat it.
  UpdaterConfig::Get().patchTimeout = 1000;
  wizard->ShowPage(ZANUpdateCtrl::Download); // no host chosen: nothing is fetched
  auto &page = PageOf<DownloadCtrl>(ZANUpdateCtrl::Download);
  // The bit with value 2 is the page's wish for timer events; it is set while the page is shown
  // and gone once it is hidden.
  EXPECT_TRUE(page.GetTimerWishes() & 2);
  page.TimerEvent(600);
  EXPECT_TRUE(boxes.empty());
  page.TimerEvent(600);
  page.TimerEvent(600);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Warning");
  EXPECT_EQ(boxes[0].text.rfind("No data has been received from this host.", 0), 0u);
  page.UpdateProgress(100000, 1000000);
  page.TimerEvent(600);
  // Four steps of 600 make 2400, so neither the warning nor the first data sets the time back to
  // zero.
  EXPECT_EQ(page.elapsed, 2400u) << "the estimate's time runs on after the first data";
  EXPECT_TRUE(page.GetTimerWishes() & 2);
  EXPECT_EQ(boxes.size(), 1u);
  // Hidden, the page stops its timer.
  wizard->ShowPage(ZANUpdateCtrl::SelectHost);
  EXPECT_FALSE(page.GetTimerWishes() & 2);
}

TEST_F(WizardTest, TheHostListMarksWebSitesCountsFailuresAndPicksTheLastDefaultHost) {
  UpdaterConfig &config = UpdaterConfig::Get();
  config.patchFolder = "C:\\Patches\\";
  std::filesystem::create_directories(C("Patches"));
  // The settings file lies in the patch folder and is written before Build, so the default host is
  // there when the page looks for it.
  WriteFile(C("Patches/PatchSettings.cfg"), "[PatchList]\nDefaultHost=Mirror\n");
  // Mirror matches the hosts of A and C when case is ignored. A has both failures and an abort,
  // which shows which of the two the list prefers.
  struct Entry {
    const char *name, *host;
    uint32_t web;
    int failures, aborts;
  } entries[] = {{"A", "mirror", 0, 2, 1}, {"B", "site", 1, 0, 3}, {"C", "MIRROR", 0, 0, 0}};
  for (const Entry &e : entries) {
    auto info = std::make_unique<PatchInfo>();
    info->name = e.name, info->hostName = e.host, info->webLaunch = e.web;
    info->failures = e.failures, info->aborts = e.aborts;
    // The configuration owns the entries from here on; selectedPatch only points at one of them.
    config.patchList.push_back(std::move(info));
  }
  Build();
  wizard->ShowPage(ZANUpdateCtrl::SelectHost);
  auto &page = PageOf<SelectHostCtrl>(ZANUpdateCtrl::SelectHost);
  ZANAPI::MultiListArea &rows = *page.hostList->GetList();
  ASSERT_EQ(rows.Count(), 3);
  // Failures win over aborts in row A, the star marks the web site in row B, and a host with
  // neither count has an empty cell.
  const char *shown[3][2] = {{"A", "Failed 2 time(s)"}, {"B *", "Aborted 3 time(s)"}, {"C", ""}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) {
      auto *row = dynamic_cast<ZANAPI::MultiListItem *>(rows.ItemAt(r));
      ASSERT_NE(row, nullptr);
      auto *cell = dynamic_cast<ZANAPI::TextListItem *>(row->GetCell(c));
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->text.ToStdString(), shown[r][c]) << r << " " << c;
    }
  ASSERT_NE(config.selectedPatch, nullptr);
  EXPECT_EQ(config.selectedPatch->name, "C") << "the last of two matches, without regard to case";
  EXPECT_TRUE(page.frame.next->IsEnabled());
  wizard->result = 0;
  page.frame.next->Activate();
  // Pump is avoided here because it would also let the download's completion run, and the page
  // could change before it is checked.
  manager->ProcessEvents(); // the button's event; no completion runs
  EXPECT_EQ(wizard->GetCurrentPageNumber(), ZANUpdateCtrl::Download);
  EXPECT_EQ(config.selectedPatch->name, "C");
  config.selectedPatch = nullptr;
}

TEST(ProgressBar, FillsInProportionAndClamps) {
  // The fill is the position's share of the range times the width: 1 of 3 at width 100 gives 33.
  // An empty range must not divide by zero, and a maximum below the minimum (10 and 5) puts the
  // position at 10 with nothing filled.
  struct Case {
    int min, max, position, width, clamped, fill;
  } cases[] = {{0, 0, 0, 100, 0, 0}, {0, 100, 100, 100, 100, 100}, {0, 3, 1, 100, 1, 33},
               {0, 100, 120, 100, 100, 100}, {0, 100, -5, 100, 0, 0}, {10, 5, 7, 100, 10, 0}};
  for (const Case &c : cases) {
    SmartPtr<ProgressBarComponent> bar = new ProgressBarComponent;
    bar->SetSize(c.width, 10);
    bar->minimum = c.min, bar->maximum = c.max, bar->position = c.position;
    bar->ClampPosition();
    EXPECT_EQ(bar->position, c.clamped) << c.position;
    EXPECT_EQ(bar->FillWidth(), c.fill) << c.position;
  }
}

TEST_F(WizardTest, DownloadTextsGiveTheEstimateAndTheBytes) {
  // Times are in milliseconds. The estimate is the elapsed time times the bytes left over the
  // bytes received, plus one second: 30 s for 100,000 of 1,000,000 gives 30 * 9 + 1 = 271 s, or 4
  // minutes, 31 seconds. The added second also turns 59 s into a full minute. From an hour on, the
  // seconds are dropped.
  struct Case {
    uint32_t elapsed;
    int32_t received, total;
    const char *time;
  } cases[] = {
      {30000, 100000, 1000000, "Estimated time remaining: 4 minutes, 31 seconds"},
      {30000, 500000, 1000000, "Estimated time remaining: 31 seconds"},
      {30000, 5000, 1000000, "Estimating Remaining Time..."},
      {2000000, 10000, 1000000, "Estimating Remaining Time..."},
      {6000000, 500000, 1000000, "Estimated time remaining: 1 hour, 40 minutes"},
      {12000000, 500000, 1000000, "Estimated time remaining: 3 hours, 20 minutes"},
      {59000, 500000, 1000000, "Estimated time remaining: 1 minute, 0 seconds"},
      {30000, 1000000, 1000000, ""},
      {30000, 5000, 0, ""},
  };
  // Two rows give no number: one has only 0.5% of the file, and the other would come to 198,000 s,
  // or 55 hours. A finished download and an unknown total of 0 give no text at all.
  for (const Case &c : cases)
    EXPECT_EQ(DownloadTimeText(c.elapsed, c.received, c.total).ToStdString(), c.time) << c.received;
  EXPECT_EQ(DownloadBytesText(123456, 1000000).ToStdString(), "Bytes Transferred: 12% (123,456 out of 1,000,000)");
  // A total of 0 has to give 0% and not a division by zero.
  EXPECT_EQ(DownloadBytesText(0, 0).ToStdString(), "Bytes Transferred: 0% (0 out of 0)");
}

TEST_F(WizardTest, DownloadErrorsPickTheirTexts) {
  // The expected text is a number of a string resource. The error string is filled only for the
  // general texts, which have to name the cause: 404 has a text of its own and leaves it empty,
  // while 503 has none and is passed on as "503".
  struct Case {
    bool ftp;
    int status, code, text;
    const char *error;
  } cases[] = {
      {false, ZANAPI::WS_WSAECONNREFUSED, 0, 2022, ""},    {true, ZANAPI::WS_WSAECONNREFUSED, 0, 2022, ""},
      {false, ZANAPI::WS_HTTP_StatusError, 404, 2029, ""}, {false, ZANAPI::WS_HTTP_StatusError, 421, 2046, ""},
      {false, ZANAPI::WS_HTTP_StatusError, 503, 2028, "503"}, {false, ZANAPI::WS_WSAEAFNOSUPPORT, 0, 2048, ""},
      {true, ZANAPI::WS_FTP_StatusError, 500, 2039, ""},    {true, ZANAPI::WS_FTP_StatusError, 530, 2040, ""},
      {true, ZANAPI::WS_FTP_StatusError, 550, 2038, ""},    {true, ZANAPI::WS_FTP_StatusError, 451, 2034, "451"},
      {true, ZANAPI::WS_WSAEAFNOSUPPORT, 0, 2033, "WS_WSAEAFNOSUPPORT"},
  };
  for (const Case &c : cases) {
    // A fresh string for each row, so one that should stay empty cannot keep the value of the row
    // before.
    ZANAPI::GUIString error;
    EXPECT_EQ(DownloadErrorText(c.ftp, c.status, c.code, error), c.text) << c.status << " " << c.code;
    EXPECT_EQ(error.ToStdString(), c.error) << c.status << " " << c.code;
  }
  // The details page's table has no row of its own for an unknown host.
  ZANAPI::GUIString error;
  // The same status gave 2048 with an empty error in the table above; for the details page it
  // falls back to the general text and its name is filled in.
  EXPECT_EQ(DownloadErrorText(false, ZANAPI::WS_WSAEAFNOSUPPORT, 0, error, DownloadPage::Details), 2027);
  EXPECT_EQ(error.ToStdString(), "WS_WSAEAFNOSUPPORT");
  EXPECT_EQ(DownloadErrorText(false, ZANAPI::WS_HTTP_StatusError, 404, error, DownloadPage::Details), 2029);
}

TEST(DownloadFileName, IsABareNameInThePatchFolder) {
  // The name is what follows the last separator, taken whole or not at all. An address without a
  // separator, an empty last part, two dots, or a backslash or colon left in the name gives
  // Update.exe, since such a name joined to the patch folder could point outside it.
  const std::pair<const char *, const char *> cases[] = {
      {"http://host/dir/patch.exe", "patch.exe"}, {"ftp://host/a/b.bin", "b.bin"},
      {"host\\share\\up.exe", "up.exe"},          {"patch.exe", "Update.exe"},
      {"http://host/dir/", "Update.exe"},         {"http://host/..", "Update.exe"},
      {"http://host/a\\..\\..\\x.exe", "Update.exe"}, {"http://host/C:x.exe", "Update.exe"},
      {"", "Update.exe"},
  };
  for (const auto &[address, name] : cases)
    EXPECT_EQ(DownloadFileName(address), name) << address;
}

// Welcome, the five steps, the version page, the host list, the download over HTTP, and the
// check and run of the update, which confirms the new version and so returns to page 3.
TEST_F(WizardTest, AnUpdateRunsFromTheWelcomePageToTheConfirmedVersion) {
  UpdateWorld world;
  ASSERT_TRUE(world.nginx.Running());
  // The servers' addresses have to be in the configuration on the drive before Build reads it.
  ASSERT_TRUE(world.Configure(C("")));
  const std::string &update = world.update;
  UpdaterConfig &config = UpdaterConfig::Get();
  Build();

  PageOf<WelcomeCtrl>(1).NextPressed();
  Pump();
  ASSERT_EQ(wizard->GetCurrentPageNumber(), 3);
  auto &motd = PageOf<MotdCtrl>(3);
  // The button reads "Skip" until the messages have arrived, so its label tells when this page is
  // done.
  ASSERT_TRUE(PumpUntil([&] { return motd.frame.next->label->GetText().ToStdString() == "Next >"; }));
  motd.NextPressed();
  Pump();
  auto &version = PageOf<VersionCheckCtrl>(4);
  ASSERT_TRUE(PumpUntil([&] { return !version.busy; }));
  // Gathered only for the failure message, to show which of the five steps went wrong.
  std::string steps;
  for (const auto &step : {&wizard->patchCore.dnsTest, &wizard->patchCore.motd, &wizard->patchCore.serverLookup,
                           &wizard->patchCore.selfVersionCheck, &wizard->patchCore.gameVersionCheck})
    steps += step->statusText.ToStdString() + "\n";
  EXPECT_TRUE(version.canContinue) << steps;
  EXPECT_EQ(version.statusLabel->label->GetText().ToStdString(), "Please Press the Next Button to Continue");
  EXPECT_FALSE(version.backHint->IsVisible());
  EXPECT_TRUE(version.frame.next->IsEnabled());

  version.NextPressed();
  Pump();
  ASSERT_EQ(wizard->GetCurrentPageNumber(), 7);
  auto &hosts = PageOf<SelectHostCtrl>(7);
  ASSERT_EQ(hosts.hostList->GetList()->Count(), 2);
  ASSERT_NE(config.selectedPatch, nullptr);
  EXPECT_EQ(config.selectedPatch->hostName, "mirror") << "the default host, compared without regard to case";
  EXPECT_TRUE(hosts.frame.next->IsEnabled());

  hosts.NextPressed();
  Pump();
  ASSERT_EQ(wizard->GetCurrentPageNumber(), 8);
  // No button is pressed on the download page: it fetches, checks and runs the update and then
  // moves on by itself. Any other page ends the wait, so a failure shows up in the checks below
  // and not as a timeout.
  ASSERT_TRUE(PumpUntil([&] { return wizard->GetCurrentPageNumber() != 8; }));
  std::string shown;
  for (const ShownBox &box : boxes)
    shown += box.title + ": " + box.text + "\n";
  // A confirmed update leads back to page 3, so that the product's version is checked once more.
  EXPECT_EQ(wizard->GetCurrentPageNumber(), 3) << shown;
  EXPECT_EQ(wizard->result, UpdateConfirmed);
  EXPECT_EQ(ReadFile(C("PatchFiles/update.exe")), update) << "the downloaded file is what was served";
  EXPECT_EQ(config.currentVersion, "2.0");
  // The host that delivered the update is kept as the default for the next time.
  EXPECT_EQ(config.GetDefaultHost().ToStdString(), "mirror");

  // The product's version is asked again with 2.0, which is up to date: the wizard ends.
  world.versions.Set("game", "2.0", VersionAnswer{});
  // Read before the second check starts, so that the difference counts its requests alone.
  const int asked = world.versions.Requests();
  ASSERT_TRUE(PumpUntil([&] { return motd.frame.next->label->GetText().ToStdString() == "Next >"; }));
  motd.NextPressed();
  Pump();
  ASSERT_EQ(wizard->GetCurrentPageNumber(), 4);
  ASSERT_TRUE(PumpUntil([&] { return !version.busy; }));
  // A second check of the updater's own version would make this two.
  EXPECT_EQ(world.versions.Requests(), asked + 1) << "only the product's check runs again";
  EXPECT_EQ(wizard->patchCore.gameResult, UpToDate);
  EXPECT_TRUE(version.canContinue);
  exits.clear();
  version.NextPressed();
  Pump();
  // The single 0 is the result for a product that is up to date, as in the table of transitions.
  EXPECT_EQ(exits, std::vector<int32_t>{0}) << "up to date ends the wizard";
}
} // namespace
