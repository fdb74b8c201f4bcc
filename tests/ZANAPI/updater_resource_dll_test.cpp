// Old resource DLLs, built here with windres and ld, translated into skin collections:
// which bitmap becomes which entry, the strings and colours, the icon, the two known
// products, the BMP bytes against the source pictures, and when the step translates.
#include "UpdaterTestUtil.h"
#include "ZANAPI/GUI/ResourceCollection.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/ZANUpdate/ConfigReader.h"
#include "ZANAPI/ZANUpdate/ResourceDllTranslator.h"
#include "win32/library.h"
#include "win32/user.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

using namespace ZANUpdate;
using namespace zanapi_test;
using ZANAPI::ResourceCollection;
using ZANAPI::ResourceEntry;

namespace {
// The fixture script's DLLs and source pictures, built once into a folder of their own.
TempDir *built = nullptr;
int buildStatus = -1;
std::string buildMessage;

class ResourceDll : public UpdaterFixture {
protected:
  static void SetUpTestSuite() {
    built = new TempDir;
    int status = std::system(("/usr/bin/python3 '" VOK_SOURCE_DIR "/tests/ZANAPI/resource_dll_fixture.py' '" +
                              built->File("") + "' > '" + built->File("fixture.out") + "' 2>&1")
                                 .c_str());
    buildStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    buildMessage = ReadFile(built->File("fixture.out"));
  }
  static void TearDownTestSuite() { delete built; }
  void SetUp() override {
    if (buildStatus == 77)
      GTEST_SKIP() << buildMessage;
    ASSERT_EQ(buildStatus, 0) << buildMessage;
    std::filesystem::create_directories(C("skins"));
  }
  // Copies a built DLL to C:\skins\<name> and gives its Windows path.
  std::string Place(const std::string &dll, const std::string &name) {
    std::filesystem::copy_file(built->File(dll + ".dll"), C("skins/" + name),
                               std::filesystem::copy_options::overwrite_existing);
    return "C:\\skins\\" + name;
  }
  // Translates a built DLL through the step and opens the result in `translated`.
  void Translate(const std::string &dll, const std::string &name) {
    OpenResourceDll(Place(dll, name), translated);
    wrs = ReadFile(C("skins/" + ReplaceExtension(name, "wrs")));
  }
  std::set<int> Ids() {
    std::set<int> ids;
    for (const auto &[id, entry] : translated.GetEntries())
      ids.insert(id);
    return ids;
  }
  std::string Text(int id) {
    ResourceEntry *e = translated.FindEntry(id, false, -1);
    return e ? e->text.ToStdString() : "(none)";
  }
  std::string Name(int id) {
    ResourceEntry *e = translated.FindEntry(id, false, -1);
    return e ? e->name.ToStdString() : "(none)";
  }
  std::string Bytes(int id) {
    ResourceEntry *e = translated.FindEntry(id, false, -1);
    if (!e || size_t(e->dataOffset) + e->dataSize > wrs.size())
      return "";
    return wrs.substr(e->dataOffset, e->dataSize);
  }
  // Whether an entry's BMP bytes are read by identify and Pillow as the source picture.
  std::string SameAsSource(int id, const std::string &source) {
    std::string path = dir.File("entry" + std::to_string(id) + ".bmp");
    WriteFile(path, Bytes(id));
    std::string identified = RunTool(dir, "identify -format '%m %w %h' '" + path + "'");
    std::string compared = RunTool(dir, "/usr/bin/python3 -c \"import sys; from PIL import Image; "
                                        "a, b = (Image.open(p).convert('RGB') for p in sys.argv[1:]); "
                                        "print(a.size == b.size and list(a.getdata()) == list(b.getdata()))\" '" +
                                            path + "' '" + built->File(source) + "'");
    std::string expected = RunTool(dir, "identify -format '%w %h' '" + built->File(source) + "'");
    return identified + "=" + expected + " " + compared;
  }
  std::set<std::string> FilesIn(const std::string &folder) {
    std::set<std::string> names;
    for (const auto &f : std::filesystem::directory_iterator(C(folder)))
      names.insert(f.path().filename().string());
    return names;
  }

  ResourceCollection translated;
  std::string wrs;
};

std::string PictureCheck(const std::string &size) { return "BMP3 " + size + "=" + size + " True\n"; }

TEST_F(ResourceDll, AFullDllOfEitherWidthBecomesACollectionUnderTheSkinsIds) {
  for (const char *dll : {"full64", "full32"}) {
    SCOPED_TRACE(dll);
    Translate(dll, "Full.dll");
    std::set<int> ids = Ids();
    // Bitmaps 1300, 1302, 1602 and 3402, the icon, 195 strings and 15 colours.
    EXPECT_EQ(ids.size(), 5u + 195u + 15u);
    for (int id : {11, 1301, 1302, 1303, 1602, 9001, 2900, 9066, 1200, 1214})
      EXPECT_TRUE(ids.count(id)) << id;
    for (int id : {1300, 1215, 1216, 3211, 5000, 12000, 12001, 2202})
      EXPECT_FALSE(ids.count(id)) << id;
    EXPECT_EQ(Text(1301), "C:\\skins\\Full.IDB_COMMON_DLG_BACKGROUND.bmp");
    EXPECT_EQ(Text(11), "C:\\skins\\Full.IDB_MAIN_ICON.wim");
    EXPECT_EQ(Name(2900), "IDS_ABOUT_DLG_ABORT");
    EXPECT_EQ(Name(9066), "IDS_VERSION_MISSING");
    EXPECT_EQ(Name(9001), "IDS_DOWNLOADING_INFO");
    EXPECT_EQ(Text(9001), "S9001");
    EXPECT_EQ(Text(1400), std::string(259, 'L')); // read into 260 bytes
    // Colours: copied from their DLL strings, grey text lightened.
    struct {
      int entry;
      std::string text;
    } colours[] = {{1201, "no colour here"}, {1202, "1, 2, 3"},     {1203, "4, 5, 6"},     {1200, "7, 8, 9"},
                   {1205, "10, 11, 12"},     {1204, "13, 14, 15"},  {1207, "16, 17, 18"},  {1208, "19, 20, 21"},
                   {1209, "22, 23, 24"},     {1210, "25, 26, 27"},  {1211, "22, 23, 24"},  {1212, "25, 26, 27"},
                   {1213, "22, 23, 24"},     {1214, "25, 26, 27"},  {1206, "178, 153, 228"}};
    for (const auto &c : colours)
      EXPECT_EQ(Text(c.entry), c.text) << c.entry;
    EXPECT_EQ(translated.GetEntries().at(1301)->type, ResourceEntry::ImageType);
    EXPECT_EQ(translated.GetEntries().at(1206)->type, ResourceEntry::StringType);
    // Bitmap 1300 stands in for the missing 1301; 1302 is the DLL's own; 3402 is the brand logo.
    EXPECT_EQ(SameAsSource(1301, "p24.bmp"), PictureCheck("7 5"));
    EXPECT_EQ(SameAsSource(1302, "p4.bmp"), PictureCheck("11 6"));
    EXPECT_EQ(SameAsSource(1602, "p8.bmp"), PictureCheck("17 9"));
    EXPECT_EQ(SameAsSource(1303, "p1.bmp"), PictureCheck("13 7"));
    // The icon: the 32-pixel picture, alpha 255 where its mask shows it.
    std::string icon = Bytes(11);
    ASSERT_EQ(icon.size(), 16u + 32 * 32 * 4);
    EXPECT_EQ(icon.substr(0, 3), "WIM");
    EXPECT_EQ(icon[7], 1); // with alpha
    auto pixel = [&](int x, int y) {
      uint32_t p;
      std::memcpy(&p, icon.data() + 16 + (y * 32 + x) * 4, 4);
      return p;
    };
    EXPECT_EQ(pixel(16, 16), 0xFF0080FFu);
    EXPECT_EQ(pixel(0, 0) >> 24, 0u);
    // Only the collection stays beside the DLL: no id header, no ".new".
    EXPECT_EQ(FilesIn("skins"), (std::set<std::string>{"Full.dll", "Full.wrs"}));
    translated.Close();
    std::filesystem::remove_all(C("skins"));
    std::filesystem::create_directories(C("skins"));
  }
}

// An older DLL: run-length coded bitmaps (RLE8, RLE4), its icon's 32-pixel picture stored as
// PNG, a bitmap and an icon named by text besides; its skin is its plain twin's.
TEST_F(ResourceDll, AnOlderDllWithCodedPicturesGivesTheSkinOfItsPlainTwin) {
  std::map<int, std::string> skins[2];
  for (int i = 0; i < 2; ++i) {
    Translate(i ? "twin" : "old", "Skin.dll");
    for (const auto &[id, entry] : translated.GetEntries())
      skins[i][id] = entry->name.ToStdString() + "|" + entry->text.ToStdString() + "|" + Bytes(id);
    translated.Close();
    std::filesystem::remove_all(C("skins"));
    std::filesystem::create_directories(C("skins"));
  }
  for (int id : {11, 1301, 1302, 1303, 1100, 1206})
    EXPECT_TRUE(skins[1].count(id)) << id;
  EXPECT_EQ(skins[1].at(11).size(), std::string("IDB_MAIN_ICON|C:\\skins\\Skin.IDB_MAIN_ICON.wim|").size() + 16 + 32 * 32 * 4);
  EXPECT_EQ(skins[0], skins[1]);
}

TEST_F(ResourceDll, TheFirstPageLogoBecomesTheCommonLogoWhenTheDllHasNone) {
  Translate("logos", "Logos.dll");
  EXPECT_EQ(Ids(), (std::set<int>{1100, 1206, 1301, 1302, 1602, 2202, 4602}));
  EXPECT_EQ(SameAsSource(1301, "p4.bmp"), PictureCheck("11 6")); // 1301 itself, not 1300
  EXPECT_EQ(SameAsSource(2202, "p1.bmp"), PictureCheck("13 7"));
  EXPECT_EQ(SameAsSource(4602, "p24t.bmp"), PictureCheck("6 4"));
  EXPECT_EQ(Bytes(1302), Bytes(1602));
  EXPECT_EQ(Name(1302), "IDB_COMMON_DLG_GAME_LOGO");
  EXPECT_EQ(Text(1100), "Ja");
}

TEST_F(ResourceDll, GreyTextIsLightenedHalfWayToWhite) {
  struct {
    const char *dll, *expected;
  } cases[] = {{"full64", "178, 153, 228"}, {"logos", "128, 128, 128"},
               {"white", "255, 255, 255"}, {"plain", "grey text"}};
  for (const auto &c : cases) {
    Translate(c.dll, std::string(c.dll) + ".dll");
    EXPECT_EQ(Text(1206), c.expected) << c.dll;
  }
}

TEST_F(ResourceDll, TheTwoKnownProductsAreASetting) {
  UpdaterConfig::Get().knownResourceDlls = {"first_game", "second_game"};
  Translate("full64", "Old_First_Game.DLL"); // matched without regard to case
  EXPECT_EQ(Bytes(1302), Bytes(1602));        // its own 1302 is not taken
  EXPECT_FALSE(Ids().count(12000));
  Translate("full64", "second_game.dll");
  EXPECT_EQ(SameAsSource(1302, "p4.bmp"), PictureCheck("11 6"));
  EXPECT_EQ(Text(12000), "0");
  EXPECT_EQ(Text(12001), "UL");
  UpdaterConfig::Get().knownResourceDlls = {};
  Translate("full64", "second_game_2.dll");
  EXPECT_FALSE(Ids().count(12000));

  // The configuration names them; the translated DLL is the language collection.
  Place("full64", "second_game_3.dll");
  ConfigReader reader;
  EXPECT_TRUE(reader.ReadConfiguration(GUIString(
      "LundarUp.exe KnownResourceDlls first_game,second_game ResourceDllFile C:\\skins\\second_game_3.dll "
      "DisplayName Game ProductName G PatchFolder C:\\p CurrentVersion 1.0 DirectoryServer 127.0.0.1:15101")))
      << reader.GetError().ToStdString();
  EXPECT_EQ(UpdaterConfig::Get().knownResourceDlls[1], "second_game");
  EXPECT_EQ(Skin(12000), "0");
  EXPECT_EQ(Skin(1100), "S1100");
  EXPECT_TRUE(UpdaterResources::IsEmpty(UpdaterConfig::Get().resources.Custom()));
}

class ResourceDllStep : public ResourceDll {
protected:
  // One start of the updater with these parameters; the skin's collections start empty.
  bool Start(const std::string &parameters) {
    UpdaterConfig &config = UpdaterConfig::Get();
    config.Reset();
    config.resources.Custom().Close();
    config.resources.Language().Close();
    ConfigReader reader;
    bool ok = reader.ReadConfiguration(GUIString(
        "LundarUp.exe Debug " + parameters +
        " DisplayName Game ProductName G PatchFolder C:\\p CurrentVersion 1.0 DirectoryServer 127.0.0.1:15101"));
    error = reader.GetError().ToStdString();
    return ok;
  }
  int Translations() {
    std::string log = Log();
    int n = 0;
    for (size_t at = 0; (at = log.find("Translating old DLL to new WRS: ", at)) != std::string::npos; ++at)
      ++n;
    return n;
  }
  std::string error;
};

TEST_F(ResourceDllStep, TranslatesOnceAndAgainWhenTheDllChanges) {
  std::string dll = Place("full64", "Skin.dll");
  ASSERT_TRUE(Start("LanguageDllFile " + dll)) << error;
  EXPECT_EQ(Translations(), 1);
  EXPECT_NE(Log().find("Translating old DLL to new WRS: C:\\skins\\Skin.dll\n"), std::string::npos);
  EXPECT_EQ(Skin(1100), "S1100"); // the custom collection
  EXPECT_EQ(GetFileWriteTime("C:\\skins\\Skin.wrs"), GetFileWriteTime(dll));

  ASSERT_TRUE(Start("LanguageDllFile " + dll));
  EXPECT_EQ(Translations(), 1); // unchanged: the collection is reused
  EXPECT_EQ(Skin(1100), "S1100");

  SetFileWriteTime(dll, GetFileWriteTime(dll) + 10000000);
  ASSERT_TRUE(Start("LanguageDllFile " + dll));
  EXPECT_EQ(Translations(), 2);
  EXPECT_EQ(GetFileWriteTime("C:\\skins\\Skin.wrs"), GetFileWriteTime(dll));

  // A collection of another format version is written anew.
  std::string bytes = ReadFile(C("skins/Skin.wrs"));
  bytes[3] = 2;
  uint64_t time = GetFileWriteTime(dll);
  WriteFile(C("skins/Skin.wrs"), bytes);
  SetFileWriteTime("C:\\skins\\Skin.wrs", time);
  ASSERT_TRUE(Start("LanguageDllFile " + dll));
  EXPECT_EQ(Translations(), 3);
  EXPECT_EQ(Skin(1100), "S1100");
  EXPECT_EQ(FilesIn("skins"), (std::set<std::string>{"Skin.dll", "Skin.wrs"}));
}

TEST_F(ResourceDllStep, WhichPlaceEachKeyFillsAndWhenItIsLookedFor) {
  std::string language = Place("logos", "Lang.dll"), custom = Place("full64", "Custom.dll");
  ASSERT_TRUE(Start("ResourceDllFile " + language + " LanguageDllFile " + custom)) << error;
  EXPECT_EQ(Skin(1100), "Ja");    // the language place wins
  EXPECT_EQ(Skin(1101), "S1101"); // then the custom place
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  EXPECT_EQ(skin.Language().GetString(1100).ToStdString(), "Ja");
  EXPECT_EQ(skin.Custom().GetString(1100).ToStdString(), "S1100");
}

TEST_F(ResourceDllStep, MissingUnreadableAndExtensionlessDlls) {
  EXPECT_FALSE(Start("ResourceDllFile C:\\skins\\nothere.dll"));
  EXPECT_EQ(error, "Invalid Resource File: C:\\skins\\nothere.dll");

  WriteFile(C("skins/Text.dll"), "just text");
  EXPECT_TRUE(Start("ResourceDllFile C:\\skins\\Text.dll")) << error;
  EXPECT_TRUE(UpdaterResources::IsEmpty(UpdaterConfig::Get().resources.Language()));
  EXPECT_FALSE(FileExists("C:\\skins\\Text.wrs")); // nothing written
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Translations(), 1);
  EXPECT_TRUE(Start("ResourceDllFile C:\\skins\\Text.dll"));
  EXPECT_EQ(Translations(), 2); // tried again at the next start

  std::string bare = Place("full64", "NoDot");
  EXPECT_TRUE(Start("ResourceDllFile " + bare)) << error;
  EXPECT_TRUE(FileExists("C:\\skins\\NoDot.wrs"));
  EXPECT_EQ(Skin(1100), "S1100");
}
} // namespace

#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/MSWindowManager.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"
#include "compat_png.h"
#include "win32/dib.h"
#include "win32/system.h"
#include "win32/window.h"

namespace {
// The welcome page in a window with a DLL's translation as the language collection: its
// background is the DLL's bitmap 1301 and its logo the DLL's first page logo.
TEST_F(ResourceDll, ASkinFromADllChangesThePage) {
  compat::SetDesktop(compat::Desktop{1024, 768, 32});
  {
    SmartPtr<ZANAPI::MSWindowManager> manager = new ZANAPI::MSWindowManager;
    SmartPtr<ZANAPI::MSWindow> window = new ZANAPI::MSWindow;
    window->SetStyle(ZANAPI::Window::ClientSize);
    window->Open(ZANAPI::Rect(0, 0, 460, 320));
    UpdaterConfig &config = UpdaterConfig::Get();
    config.productName = "game";
    config.displayName = "The Game";
    config.currentVersion = "1.0";
    OpenResourceDll(Place("logos", "Logos.dll"), config.resources.Language());
    ASSERT_FALSE(UpdaterResources::IsEmpty(config.resources.Language()));
    ASSERT_TRUE(config.resources.FindImage(1301)); // the BMP bytes decode in the toolkit
    SmartPtr<ZANUpdateCtrl> wizard = new ZANUpdateCtrl;
    wizard->SetPosSize(0, 0, 460, 320);
    window->AddComponent(wizard.Get());
    for (int i = 0; i < 20; ++i) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      manager->ProcessEvents();
    }
    compat::ScreenPixels screen = compat::ReadWindowPixels(window->GetHandle());
    ASSERT_EQ(screen.width, 460);
    std::filesystem::path out = std::filesystem::path(VOK_BINARY_DIR) / "test-output" / "lundarup_dll_skin";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(compat::WritePng((out / "welcome.png").string(), screen.width, screen.height, screen.pixels.data()));
    // The logo's colours come only from the DLL's 256-colour ramp (red + green = 255).
    int logo = 0, grey = 0;
    for (uint32_t p : screen.pixels) {
      int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
      logo += r + g == 255 && b == (r * 3) % 256 && r != 0 && r != 255;
      grey += r == g && g == b && r % 17 == 0 && r != 0 && r != 255;
    }
    EXPECT_GT(logo, 17 * 9 / 2);
    EXPECT_GT(grey, 460 * 320 / 4); // the tiled background
    wizard->patchCore.KillAll();
  }
  compat::ResetWindowing();
  compat::SetDesktop(std::nullopt);
}
} // namespace
