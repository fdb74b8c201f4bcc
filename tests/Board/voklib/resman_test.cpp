/*
 * Exercises resource lookup from loose files and packages, the manager's cache, attachments, and
 * string tables loaded at start. The fixture maps C:\Program to a folder below program.root(), so
 * a test writes its files with Loose or Package and then asks the started program's manager for
 * them. A package is searched only after its name has gone through AddPrfFileName and FindPrfs has
 * run. Failures show up as debug text, which the fixture gathers in log.
 */
#include "platform/StringManager.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "tests/testshell/headless.h"
#include "platform/prf.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "platform/tsprite.h"
#include "win32/debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
class ResourceTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Hooked up before Start so that messages from starting are caught too; the callback holds
    // this, so TearDown has to remove it.
    compat::SetDebugOutput([this](const char *text) { log += text; });
    program.Start(); // folders ".\resource" and ".\" of C:\Program
    manager = gApplication->GetResourceManager();
  }
  void TearDown() override {
    program.Stop();
    compat::SetDebugOutput({});
  }
  // The stream is a temporary, so the file is closed and complete before the manager can look for
  // it.
  void Loose(const std::string &relative, const std::string &bytes) {
    auto path = program.root() / "c" / "Program" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The PRF is local, so it is gone before FindPrfs opens the same path.
  void Package(const char *path, uint32_t number, const std::string &bytes) {
    PRF prf;
    ASSERT_TRUE(prf.Create(path));
    ASSERT_TRUE(prf.AddData(bytes.data(), static_cast<uint32_t>(bytes.size()), kResTXT, number, nullptr));
  }
  static std::string Text(Resource *r) {
    return r && r->GetData() ? std::string(reinterpret_cast<char *>(r->GetData()), r->GetSize()) : "<none>";
  }
  HeadlessProgram program;
  ResourceManager *manager = nullptr;
  std::string log;
};
} // namespace

TEST_F(ResourceTest, LooseFilesComeBeforePackagesUnlessPrfsOnly) {
  Package("C:\\Program\\a.prf", 5, "from package");
  Loose("5.TXT", "loose");
  Loose("optional/6.TXT", "optional");
  AddPrfFileName("a.prf");
  manager->FindPrfs();
  EXPECT_EQ(Text(manager->GetResource(kResTXT, 5)), "loose");
  EXPECT_EQ(Text(manager->GetResource("txt", 6)), "optional");
  // A type name that is too long gives null, not a resource without data; the lower-case "txt"
  // above does match.
  EXPECT_EQ(manager->GetResource("TOOLONG", 6), nullptr);
  gFramework.lookInPrfsOnly = true;
  // Built directly instead of through the manager, whose cache already holds the loose number 5.
  Resource fromPackage(kResTXT, 5u);
  EXPECT_EQ(Text(&fromPackage), "from package");
  Resource named(kResTXT, "menu");
  EXPECT_EQ(named.GetData(), nullptr);
  EXPECT_NE(log.find("Cannot Find Resource menu.TXT  while looking in Prfs only!"), std::string::npos);
}

TEST_F(ResourceTest, PackagesFoundLaterAreSearchedFirstAndOpenedOnce) {
  std::filesystem::create_directories(program.root() / "c" / "Program" / "resource");
  Package("C:\\Program\\first.prf", 9, "first");
  Package("C:\\Program\\resource\\second.prf", 9, "second");
  AddPrfFileName("first.prf");
  manager->FindPrfs();
  AddPrfFileName("second.prf");
  manager->FindPrfs();
  // Both names are still listed, but running the search again must not open either package twice.
  manager->FindPrfs();
  ASSERT_EQ(manager->GetPackages().size(), 2u);
  EXPECT_EQ(Text(manager->GetResource(kResTXT, 9)), "second");
  EXPECT_NE(log.find("Found .\\resource\\second.prf\r\n"), std::string::npos);
}

TEST_F(ResourceTest, CacheCountsReleasesAndPurges) {
  Loose("1.TXT", "one");
  Loose("2.TXT", "two");
  Resource *one = manager->GetResource(kResTXT, 1);
  EXPECT_EQ(manager->GetResource(kResTXT, 1), one);
  EXPECT_EQ(manager->GetReferenceCount(one), 2);
  // Preloading caches number 2 without holding a reference, which is why the purge below may drop
  // it.
  manager->PreloadResource(kResTXT, 2);
  Resource *missing = manager->GetResource(kResTXT, 3);
  EXPECT_EQ(missing->GetData(), nullptr);
  EXPECT_NE(log.find("Resource 3.TXT  failed to load!\r\n"), std::string::npos);
  // A failed load stays cached and is counted like others, so missing now has two references and
  // the third release below is one too many.
  EXPECT_EQ(manager->GetResource(kResTXT, 3), missing); // looked for once
  manager->ReleaseResource(missing);
  manager->ReleaseResource(missing);
  manager->ReleaseResource(missing); // never below 0
  EXPECT_EQ(manager->GetReferenceCount(missing), 0);
  manager->ReleaseResource(one);
  // Numbers 2 and 3 are at zero and go; number 1 was taken twice and released once, so it stays
  // with one reference.
  gApplication->PurgeResources(0);
  EXPECT_EQ(manager->GetCachedCount(), 1);
  EXPECT_EQ(manager->GetReferenceCount(one), 1);
  // Same type and number as the cached entry but another object: releasing goes by the object.
  Resource stranger(kResTXT, 1u);
  log.clear();
  manager->ReleaseResource(&stranger);
  EXPECT_EQ(log, "Freeing an invalid resource!\n");
  // Freeing drops the entry even though one reference is still counted.
  manager->FreeResource(one);
  EXPECT_EQ(manager->GetCachedCount(), 0);
}

TEST_F(ResourceTest, TexResourcesBecomeSprites) {
  Resource *r = manager->GetResource(kResTEX, 77);
  EXPECT_NE(dynamic_cast<TSprite *>(r), nullptr);
  EXPECT_EQ(static_cast<TSprite *>(r)->GetNumLoops(), 0);
  Resource *byName = manager->GetResourceByName(kResTEX, "button");
  EXPECT_NE(dynamic_cast<TSprite *>(byName), nullptr);
  EXPECT_EQ(manager->GetResourceByName(kResTEX, "button"), byName);
}

TEST_F(ResourceTest, LocateKeepsALooseFileOpen) {
  Loose("40.SONG", "0123456789");
  Resource song(kResSONG, 40u, nullptr, Resource::kLocate);
  ASSERT_NE(song.GetStream(), nullptr);
  EXPECT_EQ(song.GetLocatedSize(), 10u);
  EXPECT_EQ(song.GetData(), nullptr);
}

TEST_F(ResourceTest, MemoryResourcesAndAttachments) {
  Resource given(kResTXT, 12u, "abc", 3);
  EXPECT_EQ(Text(&given), "abc");
  // Number 0 gives no data even when bytes are passed in.
  Resource empty(kResTXT, 0u, "abc", 3);
  EXPECT_EQ(empty.GetData(), nullptr);
  char bytes[4] = "xyz";
  // With the copy flag set, the four bytes, terminator included, are stored at another address; a
  // copy of size 0 is refused below, while a plain pointer needs no size.
  EXPECT_TRUE(given.SetAttachment(0, bytes, true, 4, false, false));
  EXPECT_NE(given.GetAttachment(0), bytes);
  EXPECT_STREQ(static_cast<char *>(given.GetAttachment(0)), "xyz");
  EXPECT_FALSE(given.SetAttachment(5, bytes, false, 0, false, false));
  EXPECT_FALSE(given.SetAttachment(1, bytes, true, 0, false, false));
  EXPECT_TRUE(given.SetAttachment(1, bytes, false, 0, false, false));
  EXPECT_TRUE(given.ClearAttachment(1));
  EXPECT_FALSE(given.ClearAttachment(1));
  EXPECT_EQ(given.GetAttachment(-1), nullptr);
}

TEST_F(ResourceTest, FullListsDropNewEntries) {
  for (int i = 0; i < 100; ++i)
    AddPrfFileName(("p" + std::to_string(i) + ".prf").c_str());
  // Cleared once the list is full, so the assertion found below comes from the two extra adds.
  log.clear();
  AddPrfFileName("one-too-many.prf");
  AddPrfFileName("");
  EXPECT_EQ(GetPrfFileNames().size(), 100u);
  EXPECT_NE(log.find("Assert: false"), std::string::npos);
}

TEST_F(ResourceTest, NamedManagerLooksInItsOwnSubFolder) {
  Loose("faces/8.TXT", "face");
  Loose("8.TXT", "plain");
  ResourceManager faces("faces");
  EXPECT_STREQ(faces.GetPackageName(), "faces");
  EXPECT_EQ(Text(faces.GetResource(kResTXT, 8)), "face");
}

// Stands outside the fixture because the package must exist before the program starts, and the
// fixture's SetUp already starts it.
TEST(StartPhases, StringTablesLoadFromTheLanguagePackage) {
  HeadlessProgram program;
  {
    PRF prf;
    ASSERT_TRUE(prf.Create("C:\\Program\\l8n-en.prf"));
    const char text[] = "SID_HELLO Hello from the package\n";
    // The size leaves out the string's terminating zero.
    ASSERT_TRUE(prf.AddData(text, sizeof text - 1, kResTXT, 3504000, nullptr));
  }
  program.Start();
  EXPECT_STREQ(StringManager::Instance().Find("SID_HELLO"), "Hello from the package");
  ASSERT_EQ(GetPrfFileNames().size(), 1u);
  EXPECT_EQ(GetPrfFileNames()[0], "l8n-en.prf");
  program.Stop();
  EXPECT_EQ(StringManager::Instance().Find("SID_HELLO"), nullptr);
}
