// The five update steps against the directory and database-proxy stand-ins and nginx.
#include "NetTestUtil.h"
#include "UpdaterTestUtil.h"
#include "ZANAPI/NetSettings.h"
#include "ZANAPI/Status.h"
#include "ZANAPI/ZANUpdate/PatchCore.h"
#include "tests/ZANAPI/servers/Nginx.h"
#include "tests/ZANAPI/servers/OnlineServers.h"

#include <memory>

using namespace ZANUpdate;
using namespace zanapi_test;
using ZANAPI::WS_DBProxyServ_OutOfDate;
using ZANAPI::WS_DBProxyServ_OutOfDateNoUpdate;
using ZANAPI::WS_DBProxyServ_ValidNotLatest;

namespace {
// Counts the steps' reports.
struct Observer : PatchCoreCallback {
  // One observer is shared by the five steps of patch, so calls is a total and does not tell which
  // step reported.
  void StepDone(PatchCore::Step &) override { ++calls; }
  int calls = 0;
};

PatchRecord Record(const std::string &name, uint32_t size, const std::string &hostText) {
  PatchRecord r;
  r.text1 = name;
  r.text2 = "http://host/" + name;
  r.checksum = 0x1234u;
  r.size = size;
  r.text3 = "mirror";
  r.text4 = "http://mirror/page";
  r.text5 = hostText;
  r.text6 = "http://mirror/banner.gif";
  r.flag = true;
  return r;
}

// Gives each test its own directory, proxies, PatchCore and observer, while nginx is shared by the
// suite. The core is declared ahead of the servers and patch, so it is built before them and
// destroyed after them.
class PatchCoreTest : public UpdaterFixture {
protected:
  // Runs once for the suite, so the two messages stay served for every test here. A test that
  // needs a missing message changes the product name instead of the server's content.
  static void SetUpTestSuite() {
    nginx = std::make_unique<Nginx>();
    nginx->Serve("motd/sys/motd.txt", "1System news", 1000000000);
    nginx->Serve("motd/game/motd.txt", "1Game news", 1000000000);
  }
  static void TearDownTestSuite() { nginx.reset(); }

  // The old working directory is saved before the switch, as the destructor needs it to go back.
  // The answers set here describe a run with nothing to update; a test changes just the part it is
  // about.
  PatchCoreTest() {
    previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.File("c"));
    ZANAPI::NetSettings::SetDocumentHost(nginx->HostPort());
    UpdaterConfig &config = UpdaterConfig::Get();
    config.productName = "game";
    config.displayName = "Game";
    config.currentVersion = "1.0";
    config.updaterVersion = "3.0";
    config.directoryServers = {"127.0.0.1:" + std::to_string(directory.Port())};
    config.versionTimeout = 5000;
    config.motdTimeout = 5000;
    config.dnsTestHost = "localhost";
    DirAnswer self, product;
    // Each answer holds a trap for the lookup: the first has a service that is not named "Patch
    // Server", the second lists one address twice. Both must come down to a single server.
    self.entries = {ServiceAt(u"Patch Server", selfProxy.Address()), ServiceAt(u"Other", gameProxy.Address())};
    product.entries = {ServiceAt(u"Patch Server", gameProxy.Address()), ServiceAt(u"Patch Server", gameProxy.Address())};
    directory.Set(u"/LundarUp/Patch", self);
    directory.Set(u"/game/Patch", product);
    // The proxies answer by product and version, so these keys must match updaterVersion "3.0" and
    // currentVersion "1.0" above. A test that renames the product has to register an answer under
    // the new name too.
    selfProxy.Set("LundarUp", "3.0", VersionAnswer{});
    VersionAnswer current;
    current.text1 = "1.0";
    gameProxy.Set("game", "1.0", current);
    // The steps keep a plain pointer to the observer. Only the member patch is wired up; a
    // PatchCore made inside a test reports to nobody here.
    for (PatchCore::Step *s : Steps())
      s->callbacks.push_back(&observer);
  }
  // This body runs before the base class is torn down, so the process has left the test's
  // directory by the time dir is destroyed.
  ~PatchCoreTest() override {
    ZANAPI::NetSettings::RestoreDefaults();
    std::filesystem::current_path(previous);
  }
  // Listed in the order the chain runs them. The pointers lead into patch, so neither this nor
  // Busy can watch another PatchCore.
  std::vector<PatchCore::Step *> Steps() {
    return {&patch.dnsTest, &patch.motd, &patch.serverLookup, &patch.selfVersionCheck, &patch.gameVersionCheck};
  }
  // A step that has not started has no op and counts as idle. An op that has finished but still
  // owes its completion counts as busy, because that completion is what starts the next step;
  // without this test the pump could stop between two steps.
  bool Busy() {
    for (PatchCore::Step *s : Steps())
      if (s->op && (s->op->IsPending() || s->op->IsCompletionDue()))
        return true;
    return false;
  }
  // NextStep has to come first: before it no step has an op, so Busy would be false and the pump
  // would end at once. A failed ASSERT leaves only this helper, and the calling test carries on
  // with its own checks.
  void RunChecks() {
    patch.NextStep();
    ASSERT_TRUE(PumpUntil(core, [&] { return !Busy(); }, std::chrono::seconds(20)));
  }
  static std::string Text(const PatchCore::Step &s) { return s.statusText.ToStdString(); }

  static std::unique_ptr<Nginx> nginx;
  std::filesystem::path previous;
  ZANAPI::ZANAPICore core{false, true, false};
  DirectoryServer directory;
  DBProxyServer selfProxy, gameProxy;
  PatchCore patch;
  Observer observer;
};
std::unique_ptr<Nginx> PatchCoreTest::nginx;
} // namespace

TEST_F(PatchCoreTest, EverythingCurrentRunsAllFiveStepsFromOneCall) {
  ASSERT_TRUE(nginx->Running());
  RunChecks();
  EXPECT_EQ(patch.selfResult, UpToDate);
  EXPECT_EQ(patch.gameResult, UpToDate);
  for (PatchCore::Step *s : Steps())
    EXPECT_EQ(Text(*s), "Success");
  EXPECT_FALSE(patch.motdFailed);
  EXPECT_EQ(observer.calls, 5);
  EXPECT_EQ(UpdaterConfig::Get().newVersion, "1.0");
  std::vector<ZANAPI::IPAddr> servers;
  patch.gamePatchServers->GetAddresses(servers);
  EXPECT_EQ(servers.size(), 1u); // the duplicate entry once
  // The vector still holds the product's server, so this count also relies on GetAddresses
  // replacing the old contents.
  patch.selfPatchServers->GetAddresses(servers);
  EXPECT_EQ(servers.size(), 1u); // "Other" is no patch server
  ASSERT_EQ(gameProxy.Seen().size(), 1u);
  EXPECT_EQ(gameProxy.Seen()[0].version, "1.0");
  EXPECT_EQ(selfProxy.Seen()[0].language, "EN");
}

TEST_F(PatchCoreTest, ADnsFailureStopsTheChainUntilTheNextCall) {
  // The .invalid domain is reserved and never resolves, so the first step fails on any network.
  // The missing motd op and the zero directory requests then show that nothing after it began.
  UpdaterConfig::Get().dnsTestHost = "no-such-host.invalid";
  RunChecks();
  EXPECT_EQ(Text(patch.dnsTest), Skin(IDS_CHECK_CONECTION));
  EXPECT_FALSE(patch.motd.op);
  EXPECT_EQ(directory.Requests(), 0);
  UpdaterConfig::Get().dnsTestHost = "localhost";
  // The same PatchCore goes on from its failed step: with a name that resolves, one more call
  // carries it through to the product's result.
  RunChecks();
  EXPECT_EQ(Text(patch.dnsTest), "Success");
  EXPECT_EQ(patch.gameResult, UpToDate);
}

TEST_F(PatchCoreTest, MissingMessagesDoNotStopTheCheck) {
  UpdaterConfig::Get().productName = "nomotd";
  // Directory path and proxy key both follow the product name, so they are registered again for
  // "nomotd". The message is the one thing left without an answer.
  directory.Set(u"/nomotd/Patch", DirAnswer{0, {ServiceAt(u"Patch Server", gameProxy.Address())}, false});
  gameProxy.Set("nomotd", "1.0", VersionAnswer{});
  RunChecks();
  EXPECT_EQ(Text(patch.motd), "Game Message of the Day not found.");
  EXPECT_TRUE(patch.motdFailed);
  EXPECT_EQ(patch.gameResult, UpToDate);
}

TEST_F(PatchCoreTest, APartialDirectoryFailureKeepsTheServersAndStops) {
  // Only the updater's own directory path has an answer now. One lookup of the two succeeding is
  // not enough: the step fails and the version checks never get an op.
  UpdaterConfig::Get().productName = "unknown";
  RunChecks();
  EXPECT_EQ(Text(patch.serverLookup), "Unable to locate Update Servers for either LundarUpdate or Game");
  EXPECT_FALSE(patch.selfVersionCheck.op);
  EXPECT_EQ(patch.selfResult, NotChecked);
}

TEST_F(PatchCoreTest, AnOutOfDateUpdaterTurnsTheRunIntoItsOwnUpdate) {
  VersionAnswer old;
  old.status = WS_DBProxyServ_OutOfDate;
  old.text1 = "3.1";
  old.records = {Record("LundarUp 3.1", 5000, ""), Record("LundarUp 3.1 b", 6000, "Mirror text")};
  selfProxy.Set("LundarUp", "3.0", old);
  UpdaterConfig &config = UpdaterConfig::Get();
  // These three settings belong to the product's update. They are filled in so that the checks
  // below can see them cleared when the run becomes the updater's own.
  config.monitorPatch = true;
  config.validateVersionFile = "C:\\v.ini";
  config.patchTypes = "a";
  RunChecks();
  EXPECT_EQ(patch.selfResult, UpdateRequired);
  EXPECT_EQ(patch.gameResult, NotChecked);
  EXPECT_FALSE(patch.gameVersionCheck.op);
  EXPECT_EQ(Text(patch.selfVersionCheck), "Update found");
  EXPECT_EQ(config.productName, "LundarUp");
  EXPECT_EQ(config.displayName.ToStdString(), "LundarUpdate");
  EXPECT_EQ(config.currentVersion, "3.0");
  EXPECT_EQ(config.extraConfig, "EN");
  EXPECT_FALSE(config.monitorPatch);
  EXPECT_TRUE(config.validateVersionFile.empty() && config.patchTypes.empty());
  EXPECT_EQ(config.newVersion, "3.1");
  ASSERT_EQ(config.patchList.size(), 2u);
  const PatchInfo &first = *config.patchList.front(), &second = *config.patchList.back();
  EXPECT_EQ(first.name, "LundarUp 3.1");
  EXPECT_EQ(first.downloadAddress, "http://host/LundarUp 3.1");
  EXPECT_EQ(first.hostName, "mirror");
  // The first record has no host text, so "Visit " and the host name are joined; the second keeps
  // the text it came with.
  EXPECT_EQ(first.hostText, "Visit mirror");
  EXPECT_EQ(second.hostText, "Mirror text");
  EXPECT_EQ(first.webPage, "http://mirror/page");
  EXPECT_EQ(first.bannerAddress, "http://mirror/banner.gif");
  EXPECT_EQ(first.size, 5000u);
  EXPECT_EQ(first.checksum, 0x1234u);
  EXPECT_EQ(first.webLaunch, 1u);
}

TEST_F(PatchCoreTest, ProductAnswersSetTheirResults) {
  struct Case {
    int16_t status;
    int result;
    std::string text;
  } cases[] = {{WS_DBProxyServ_OutOfDateNoUpdate, NoUpdatePath, ""},
               {WS_DBProxyServ_ValidNotLatest, OptionalUpdate, "Optional update found"},
               {WS_DBProxyServ_OutOfDate, UpdateRequired, "Update found"}};
  for (const Case &c : cases) {
    // The patch list lives in the shared configuration and outlasts each PatchCore. Emptying it
    // makes a count of 1 come from this case's answer alone.
    UpdaterConfig::Get().ClearPatchList();
    VersionAnswer answer;
    answer.status = c.status;
    answer.text1 = "2.0";
    answer.text2 = "http://desc";
    answer.records = {Record("Game 2.0", 100, "")};
    gameProxy.Set("game", "1.0", answer);
    PatchCore fresh;
    fresh.NextStep();
    // Busy looks at patch, not at fresh, so the last step is watched directly. Its op must be
    // tested for existence first, since it is null until the four earlier steps are through.
    ASSERT_TRUE(PumpUntil(core, [&] {
      return fresh.gameVersionCheck.op && !fresh.gameVersionCheck.op->IsPending() && !fresh.gameVersionCheck.op->IsCompletionDue();
    }));
    EXPECT_EQ(fresh.gameResult, c.result) << c.status;
    EXPECT_EQ(UpdaterConfig::Get().descriptionAddress, "http://desc");
    // With no update path the list stays empty, although the answer carried a record.
    EXPECT_EQ(UpdaterConfig::Get().patchList.size(), c.result == NoUpdatePath ? 0u : 1u);
    if (!c.text.empty())
      EXPECT_EQ(fresh.gameVersionCheck.statusText.ToStdString(), c.text);
    else
      EXPECT_EQ(fresh.gameVersionCheck.statusText.ToStdString(), Skin(IDS_BAD_VERSION_NO_UPDATE));
  }
  EXPECT_TRUE(UpdaterConfig::Get().optionalUpdates == false);
}

TEST_F(PatchCoreTest, PatchTypesAreSentInOrderWithoutEmptyPieces) {
  // Splitting at the commas gives five pieces: empty, "full", empty, "demo", empty. Only the two
  // with text may reach the proxy, in this order.
  UpdaterConfig::Get().patchTypes = ",full,,demo,";
  RunChecks();
  ASSERT_EQ(gameProxy.Seen().size(), 1u);
  EXPECT_EQ(gameProxy.Seen()[0].texts, (std::vector<std::string>{"full", "demo"}));
}

TEST_F(PatchCoreTest, AStalledServerTimesTheCheckOut) {
  // Both version checks use this limit, but only the product's proxy stalls, so the updater's own
  // check still passes and the timeout falls on the last step.
  UpdaterConfig::Get().versionTimeout = 300;
  gameProxy.behaviour = Behaviour::Stall;
  UpdaterConfig::Get().debug = true;
  RunChecks();
  EXPECT_EQ(patch.gameResult, CheckFailed);
  EXPECT_EQ(Text(patch.gameVersionCheck), Skin(IDS_UPDATE_SERVER_TIMED_OUT));
  EXPECT_NE(Log().find("Version request timed out.\n"), std::string::npos);
}
