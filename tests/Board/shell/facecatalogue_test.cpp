// The face-part catalogue: plain sections, torsos with their clothing lists and ranges,
// packaged catalogues before the loose file, and the loose file refreshed once a run.
#include "shell/KVResourceManager.h"
#include "shell/facefiles.h"
#include "platform/resman.h"
#include "tests/Board/voklib/scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// A torso line holds the torso's number and then keys into [CLOTHING], singly or as ranges: "900 1
// 3-5" selects the keys 1, 3, 4 and 5, hence 1001, 1003, 1004 and 1005. The gap before key 4 in
// [HEAD], the reversed range and the clothing of value 0 are there on purpose for the tests below.
const char *kCatalogue = "[HEAD]\n1=500\n2=510\n4=530\n"
                         "[GLASSES]\n1=800\n"
                         "[TORSO]\n1=900 1 3-5\n2=910\n3=920 5-3\n4=930 2 1   3-4 \n5=940 6 1\n"
                         "[CLOTHING]\n1=1001\n2=1002\n3=1003\n4=1004\n5=1005\n6=0\n";

class Catalogue : public Scene {
protected:
  void SetUp() override {
    Scene::SetUp();
    // What a run has found is remembered across objects, so each test has to begin as a new run.
    KVResourceManager::ForgetRun();
    // The program's drive C: is the directory "c" below the test root, so this is the same folder
    // as the path handed to SetKelvoFolder.
    folder = program.root() / "c" / "Program" / "Kelvo";
    fs::create_directories(folder);
    SetKelvoFolder("C:\\Program\\Kelvo");
  }
  void TearDown() override {
    SetKelvoFolder("");
    KVResourceManager::ForgetRun();
    Scene::TearDown();
  }
  // Binary mode keeps the file exactly as long as the text, which matters where sizes are
  // compared. The temporary stream closes at the end of the statement, so the file is complete
  // before anything reads it.
  void Loose(const std::string &text) { std::ofstream(folder / "kelvo.ini", std::ios::binary) << text; }
  // A resource file beside the program, found as the resource of that number.
  void Packaged(int number, const std::string &text) {
    std::ofstream(program.root() / "c" / "Program" / (std::to_string(number) + ".INI"), std::ios::binary) << text;
  }
  std::string LooseText() {
    std::ifstream in(folder / "kelvo.ini", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::vector<int> Clothing(const KVResourceManager &parts, int torso) {
    std::vector<int> numbers;
    // Kind 1 together with a torso number asks for the clothing of that torso.
    for (int i = 0; i < parts.GetCount(1, torso); ++i)
      numbers.push_back(parts.GetNumber(1, i, torso));
    return numbers;
  }
  fs::path folder;
};
} // namespace

TEST_F(Catalogue, SectionsTorsosAndClothingFromEitherSource) {
  for (bool packaged : {false, true}) {
    SCOPED_TRACE(packaged ? "packaged" : "loose");
    // The second pass would otherwise go on with what the first one had found.
    KVResourceManager::ForgetRun();
    if (packaged) {
      // With the loose file gone, the answers can only come from the packaged catalogue.
      fs::remove(folder / "kelvo.ini");
      Packaged(1000803, kCatalogue);
    } else {
      Loose(kCatalogue);
    }
    KVResourceManager parts;
    ASSERT_TRUE(parts.HasParts());
    EXPECT_EQ(parts.GetCount(kHead), 2) << "the list ends at the missing key 3";
    EXPECT_EQ(parts.GetNumber(kHead, 1), 510);
    EXPECT_EQ(parts.GetNumber(kHead, 2), -1);
    EXPECT_EQ(parts.GetNumber(kGlasses, 0), 800);
    EXPECT_EQ(parts.GetCount(kNose), 0);
    EXPECT_EQ(parts.GetCount(kTorso), 5);
    EXPECT_EQ(parts.IndexOfTorso(930), 3);
    EXPECT_EQ(parts.IndexOf(kHead, 510), 1);
    EXPECT_EQ(parts.IndexOf(kHead, 520), -1);
    EXPECT_EQ(Clothing(parts, 900), (std::vector<int>{1001, 1003, 1004, 1005}));
    EXPECT_EQ(Clothing(parts, 910), std::vector<int>{}) << "the torso number alone";
    EXPECT_EQ(Clothing(parts, 920), std::vector<int>{}) << "a reversed range";
    // The order of the line is kept and not sorted, and repeated spaces do not matter.
    EXPECT_EQ(Clothing(parts, 930), (std::vector<int>{1002, 1001, 1003, 1004}));
    EXPECT_EQ(Clothing(parts, 940), (std::vector<int>{1001})) << "a key of value 0 is skipped";
    EXPECT_EQ(parts.GetCount(1, 12345), 0);
    EXPECT_EQ(parts.GetNumber(1, 0, 12345), -1);
    EXPECT_EQ(parts.GetNumber(12, 0), -1);
    EXPECT_EQ(parts.GetRandomIndex(12), -1);
    // A known kind with an empty list gives 0 where an unknown kind gives -1, so a result of 0
    // does not prove that there is a part.
    EXPECT_EQ(parts.GetRandomIndex(kNose), 0);
  }
}

TEST_F(Catalogue, NoCatalogueMeansNoParts) {
  KVResourceManager parts;
  EXPECT_FALSE(parts.HasParts());
  EXPECT_EQ(parts.GetCount(kTorso), 0);
}

TEST_F(Catalogue, LongClothingTokensAreRefused) {
  // The 50-digit token is skipped and reading goes on behind it, so the key 2 is still taken.
  Loose("[TORSO]\n1=900 1 " + std::string(50, '2') + " 2\n[CLOTHING]\n1=1001\n2=1002\n");
  KVResourceManager parts;
  EXPECT_EQ(Clothing(parts, 900), (std::vector<int>{1001, 1002}));
}

TEST_F(Catalogue, TheHigherPackagedCatalogueServesTheWholeRun) {
  Packaged(1000801, "[HEAD]\n1=111\n");
  Packaged(1000806, "[HEAD]\n1=666\n");
  EXPECT_EQ(KVResourceManager().GetNumber(kHead, 0), 666);
  // Added after the first lookup has chosen 1000806, so it is ignored although its number is
  // higher.
  Packaged(1000809, "[HEAD]\n1=999\n");
  EXPECT_EQ(KVResourceManager().GetNumber(kHead, 0), 666) << "remembered for the run";
}

TEST_F(Catalogue, APackagedCopyRefreshesTheLooseFileByItsSizeOnceARun) {
  const std::string copy = "[HEAD]\n1=700\n";
  // 11 bytes against the 13 of the packaged copy: the sizes differ, so the loose file is replaced
  // before it is read.
  Loose("[HEAD]\n1=7\n");
  Packaged(1000001, copy);
  EXPECT_EQ(KVResourceManager().GetNumber(kHead, 0), 700);
  EXPECT_EQ(LooseText(), copy);
  EXPECT_FALSE(fs::exists(folder / "kelvo.ini.new"));

  Loose("[HEAD]\n1=8\n"); // another size, but the run has refreshed once
  EXPECT_EQ(KVResourceManager().GetNumber(kHead, 0), 8);

  KVResourceManager::ForgetRun();
  // A new run may refresh again, but this text also has 13 bytes. Only the size is compared, so
  // the different content stays.
  Loose("[HEAD]\n1=701\n"); // the copy's size: kept
  EXPECT_EQ(KVResourceManager().GetNumber(kHead, 0), 701);
  EXPECT_EQ(LooseText(), "[HEAD]\n1=701\n");
}

TEST_F(Catalogue, ThePackagesAreNamedAndTheFolderSearchedOnlyWithItsCatalogue) {
  program.WriteSetting("KelvoPath", "C:\\Program\\Kelvo");
  auto searched = [] {
    for (const std::string &folder : GetPrfSearchDirectories())
      if (folder == "C:\\Program\\Kelvo")
        return true;
    return false;
  };
  RegisterKelvoPackages();
  EXPECT_STREQ(kelvoFolder, "C:\\Program\\Kelvo");
  EXPECT_FALSE(searched());
  int named = 0;
  // Matches "100000", one more character and ".prf", 11 characters in all; each match adds 1.
  for (const std::string &name : GetPrfFileNames())
    named += name.size() == 11 && name.compare(0, 6, "100000") == 0 && name.compare(7, 4, ".prf") == 0;
  EXPECT_EQ(named, 10);
  Loose(kCatalogue);
  // Has to be called again, since the folder is judged at the time of the call and had no
  // catalogue before.
  RegisterKelvoPackages();
  EXPECT_TRUE(searched());
}

TEST(ClothingKeys, TokensRangesAndRefusals) {
  // allTaken turns false only for a refused token: a range that is too large, or a token that is
  // too long even if its value is small. A word like "x" or a reversed range gives no keys but
  // does not count as refused.
  struct Case {
    const char *value;
    std::vector<int> keys;
    bool allTaken;
  } cases[] = {{"900", {}, true},
               {"900 ", {}, true},
               {"900 1 3-5", {1, 3, 4, 5}, true},
               {"900\t2  1 ", {2, 1}, true},
               {"900 5-3", {}, true},
               {"900 1 1", {1, 1}, true},
               {"900 x 2", {2}, true},
               {"900 1-2000", {}, false},
               {"900 00000000000000000000000000000000000000000000000001 2", {2}, false}};
  for (const Case &c : cases) {
    std::vector<int> keys;
    // The callback receives the keys one by one in the order of the text, duplicates included; the
    // leading torso number is not passed on.
    EXPECT_EQ(KVResourceManager::ParseClothingKeys(c.value, [&](int k) { keys.push_back(k); }), c.allTaken) << c.value;
    EXPECT_EQ(keys, c.keys) << c.value;
  }
}
