// The configuration file and command line, the configuration object and the patch
// settings file.
#include "UpdaterTestUtil.h"
#include "ZANAPI/CryptoSettings.h"
#include "ZANAPI/GUI/ResourceCollectionWriter.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/NetSettings.h"
#include "ZANAPI/ZANUpdate/ConfigReader.h"

using namespace ZANUpdate;
using namespace zanapi_test;

namespace {
// Feeds a configuration file and a command line through ConfigReader and looks at the shared
// UpdaterConfig. Read keeps the result and the error text, so a test can check both after the
// call.
class ConfigTest : public UpdaterFixture {
protected:
  // These settings are static and outlast the test, so a document host or Blowfish IV read here
  // would otherwise reach later tests.
  ~ConfigTest() override {
    ZANAPI::NetSettings::RestoreDefaults();
    ZANAPI::CryptoSettings::RestoreDefaults();
  }
  UpdaterConfig &config = UpdaterConfig::Get();
  // Runs the whole reading with "LundarUp.cfg" holding file (none when null).
  bool Read(const std::string &commandLine, const char *file = nullptr) {
    // Without a file argument nothing is written or removed, so a file from an earlier Read in the
    // same test stays in place.
    if (file)
      WriteFile(C("LundarUp.cfg"), file);
    // The reader is new for each call but config is not, which is why tests that read several
    // times call config.Reset() where old values would matter.
    reader = ConfigReader();
    // The quoted program path comes first, as on a Windows command line.
    ok = reader.ReadConfiguration(GUIString("\"C:\\Program Files\\LundarUp.exe\" " + commandLine));
    error = reader.GetError().ToStdString();
    return ok;
  }
  // The required settings apart from ProductName, which each test adds or leaves out.
  static std::string Complete() { return "DisplayName Game CurrentVersion 1.0 DirectoryServer 127.0.0.1:15101 "; }
  ConfigReader reader;
  bool ok = false;
  std::string error;
};
} // namespace

// A key matches in any case and only at the start of a word, but its end is not checked:
// "ProductNameX Foo" gives "X" and leaves "Foo". Quotes allow spaces and line breaks, and a
// missing closing quote takes the rest of the text. A comment after the value goes with it only
// when a line end follows.
TEST_F(ConfigTest, ExtractParameterCases) {
  struct Case {
    const char *text, *key, *value, *rest;
  } cases[] = {
      {"ProductName Foo Next", "ProductName", "Foo", "Next"},
      {"productname Foo", "ProductName", "Foo", ""},
      {"MyProductName Foo ProductName Bar", "ProductName", "Bar", "MyProductName Foo "},
      {"ProductNameX Foo", "ProductName", "X", "Foo"},
      {"DisplayName \"My Game\" Next", "DisplayName", "My Game", "Next"},
      {"DisplayName \"My\nGame\" Next", "DisplayName", "My\nGame", "Next"},
      {"A DisplayName \"My Game", "DisplayName", "My Game", "A "},
      {"ProductName Foo ; the product\nNext", "ProductName", "Foo", "Next"},
      {"ProductName Foo ; the product", "ProductName", "Foo", "; the product"},
      {"ProductName Foo // note\r\nNext", "ProductName", "Foo", "Next"},
      {"ProductName", "ProductName", "", ""},
      {"ProductName ;x", "ProductName", ";x", ""},
      {"Other", "ProductName", "", "Other"},
  };
  // ExtractParameter removes what it has read from text, so both the value and the remainder are
  // compared.
  for (const Case &c : cases) {
    GUIString text(c.text);
    EXPECT_EQ(ExtractParameter(text, c.key, "").ToStdString(), c.value) << c.text;
    EXPECT_EQ(text.ToStdString(), c.rest) << c.text;
  }
  // As with parameters, the end of the word is not checked: the flag is cut out of "DebugX" and
  // the second "Debug" remains.
  GUIString flags("DebugX Debug");
  EXPECT_TRUE(ExtractFlag(flags, "Debug"));
  EXPECT_EQ(flags.ToStdString(), "X Debug");
  EXPECT_FALSE(ExtractFlag(flags, "Monitor"));
}

// Each case adds the setting the previous one lacked, so the error moves on to the next
// requirement and shows the order of the checks.
TEST_F(ConfigTest, RequiredSettingsInOrder) {
  struct Case {
    std::string line;
    int text;
  } cases[] = {{"", IDS_IP_NO_PROD_NAME},
               {"ProductName P", IDS_IP_NO_DISP_NAME},
               {"ProductName P DisplayName D", IDS_IP_NO_VERSION},
               {"ProductName P DisplayName D CurrentVersion 1", IDS_IP_NO_DIR_SERVER}};
  for (const Case &c : cases) {
    config.Reset();
    EXPECT_FALSE(Read(c.line)) << c.line;
    EXPECT_EQ(error, Skin(c.text)) << c.line;
  }
  config.Reset();
  EXPECT_TRUE(Read("ProductName P " + Complete())) << error;
  // Asked twice, as the second call must give the same folder as the first.
  EXPECT_EQ(config.GetPatchFolder(), "C:\\Temp\\"); // the temporary folder by default
  EXPECT_EQ(config.GetPatchFolder(), "C:\\Temp\\");
}

TEST_F(ConfigTest, FileAndCommandLineTogether) {
  const char *file = "; a comment\n"
                     "ProductName FromFile\n"
                     "  ; ProductName Indented\n"
                     "DirectoryServer 10.0.0.1:1 DirectoryServer 10.0.0.2:2\n"
                     "PatchSucceededValue -1 MotdTimeout 0 VersionTimeout -1 MonitorPatch\n"
                     "ValidateVersionFile C:\\v.ini PatchFolder C:\\Patches PatchTypes ,a,,b,\n"
                     "ExtraConfig A Language B\n";
  // For single values the command line beats the file, while directory servers accumulate, the
  // file's first. The key in lower case still counts, and the commented-out product name does not.
  ASSERT_TRUE(Read("productname Cmd DirectoryServer 10.0.0.3:3 Debug " + Complete(), file)) << error;
  EXPECT_EQ(config.productName, "Cmd");
  EXPECT_EQ(config.displayName.ToStdString(), "Game");
  EXPECT_EQ(config.directoryServers,
            (std::vector<std::string>{"10.0.0.1:1", "10.0.0.2:2", "10.0.0.3:3", "127.0.0.1:15101"}));
  EXPECT_TRUE(config.hasPatchSucceededValue);
  EXPECT_EQ(config.patchSucceededValue, -1);
  EXPECT_EQ(config.motdTimeout, 0u);
  // The text -1 becomes the largest unsigned value, while 0 stays 0.
  EXPECT_EQ(config.versionTimeout, 0xFFFFFFFFu);
  EXPECT_TRUE(config.monitorPatch);
  EXPECT_EQ(config.validateVersionFile, "C:\\v.ini");
  EXPECT_EQ(config.patchFolder, "C:\\Patches\\");
  // Kept as one string, with its empty items.
  EXPECT_EQ(config.patchTypes, ",a,,b,");
  // ExtraConfig wins over Language, which leaves "Language B" unread.
  EXPECT_EQ(config.extraConfig, "A");
  EXPECT_TRUE(config.debug);
  // Debug came on the command line: the file's leftovers were not logged, the banner was.
  std::string log = Log();
  EXPECT_NE(log.find(std::string(70, '=') + "\nStarting LundarUpdate, Version 0.0.0.0\nCommand Line: \"C:\\Program Files"),
            std::string::npos) << log;
  EXPECT_EQ(log.find("Language B"), std::string::npos) << log;
}

// Unknown words do not make the reading fail; with Debug set they are listed in the log. Language
// alone still fills extraConfig, with a note about the newer name.
TEST_F(ConfigTest, LeftoversAreLoggedNotErrors) {
  ASSERT_TRUE(Read("Debug MyProductName Foo ProductName Bar Language Old WorkingFolder2 " + Complete())) << error;
  EXPECT_EQ(config.productName, "Bar");
  EXPECT_EQ(config.extraConfig, "Old");
  std::string log = Log();
  EXPECT_NE(log.find("Old parameter 'Language' specified, should be changed to 'ExtraConfig'\n"), std::string::npos);
  EXPECT_NE(log.find("Unknown parameter(s):\n"), std::string::npos);
  EXPECT_NE(log.find("MyProductName Foo"), std::string::npos);
  EXPECT_NE(log.find("Unknown parameter(s):\n\" "), std::string::npos) << log; // the path's closing quote stays
}

// Text in sections other than [LundarUp] is ignored, and the section name is case-sensitive, so
// [lundarup] yields no product. Text before the first section counts, as the last case shows.
TEST_F(ConfigTest, SectionsOfOtherProgramsAreCut) {
  struct Case {
    const char *file, *product;
  } cases[] = {{"[Other]\nProductName X\n[LundarUp]\nProductName Y\n", "Y"},
               {"[LundarUp]\nProductName Y\n[Other]\nProductName X\n", "Y"},
               {"[lundarup]\nProductName X\n", ""},
               {"ProductName Y\n[A]\n[B]\nProductName X\n", "Y"}};
  for (const Case &c : cases) {
    config.Reset();
    // The result is not checked, because the case without a product name is expected to lack a
    // required setting.
    Read(Complete(), c.file);
    EXPECT_EQ(config.productName, c.product) << c.file;
  }
}

TEST_F(ConfigTest, FileErrors) {
  // An empty file is an error, unlike an absent one.
  EXPECT_FALSE(Read(Complete(), ""));
  EXPECT_EQ(error, "Error reading config file: LundarUp.cfg");
  // With the 14 bytes in front, even the smallest of these, 70014 bytes, is above the limit of
  // 65535; the 60014 bytes further down fit.
  for (size_t size : {size_t(79999), size_t(70000), size_t(200000)}) {
    std::string big = "ProductName P\n" + std::string(size, ' ');
    EXPECT_FALSE(Read(Complete(), big.c_str())) << size;
    EXPECT_EQ(error, "Config File LundarUp.cfg too big.  Must be smaller than 65535 bytes.") << size;
  }
  std::string fits = "ProductName P\n" + std::string(60000, ' ');
  EXPECT_TRUE(Read("ProductName P " + Complete(), fits.c_str())) << error;
  // Read would leave the last file in place, so it is removed and the remaining cases depend on
  // the command line alone.
  std::filesystem::remove(C("LundarUp.cfg"));
  EXPECT_FALSE(Read("ConfigFile C:\\none.cfg ProductName P " + Complete()));
  EXPECT_EQ(error, "Unable to open config file: C:\\none.cfg");
  EXPECT_FALSE(Read("WelcomeDlgHelpFile C:\\none.txt ProductName P " + Complete()));
  EXPECT_EQ(error, "Invalid Help File: C:\\none.txt");
  EXPECT_FALSE(Read("CustomResourceFile C:\\none.wrs ProductName P " + Complete()));
  EXPECT_EQ(error, "Invalid Resource File: C:\\none.wrs");
  // This reading returns false without an error text, so a caller cannot take an empty error for
  // success; the version is stored all the same.
  EXPECT_FALSE(Read("UpdateVersion 2.0 " + Complete()));
  EXPECT_EQ(error, "");
  EXPECT_EQ(config.updateVersion, "2.0");
}

TEST_F(ConfigTest, SkinFilesOpenByTheirWindowsPaths) {
  for (const char *name : {"custom.wrs", "language.wrs"}) {
    ZANAPI::ResourceCollectionWriter w;
    ASSERT_TRUE(w.OpenNew(GUIString(C(name))));
    // Both files define string 1401 with their own name as its text, so the lookup at the end
    // shows which one wins: the language file.
    w.SetEntryId(w.AddEntry(ZANAPI::ResourceEntry::StringType, GUIString("S1401"), GUIString(name), nullptr), 1401);
    ASSERT_TRUE(w.Save());
  }
  ASSERT_TRUE(Read("CustomResourceFile C:\\custom.wrs LanguageResourceFile C:\\language.wrs ProductName P " +
                   Complete())) << error;
  EXPECT_FALSE(UpdaterResources::IsEmpty(config.resources.Custom()));
  EXPECT_FALSE(UpdaterResources::IsEmpty(config.resources.Language()));
  EXPECT_EQ(config.resources.GetString(1401).ToStdString(), "language.wrs");
}

TEST_F(ConfigTest, NestedFilesStopAtTheirLimit) {
  // A file that names itself must end in a read error instead of being followed for ever.
  WriteFile(C("self.cfg"), "ConfigFile C:\\self.cfg\nProductName Loop\n");
  EXPECT_FALSE(Read("ConfigFile C:\\self.cfg " + Complete()));
  EXPECT_EQ(error, "Error reading config file: C:\\self.cfg");
  // The product name comes from two files down. The display name is set in both files and on the
  // command line, whose value is the one left.
  WriteFile(C("inner.cfg"), "ProductName Inner\nDisplayName Inner\n");
  WriteFile(C("outer.cfg"), "ConfigFile C:\\inner.cfg DisplayName Outer\n");
  config.Reset();
  EXPECT_TRUE(Read("ConfigFile C:\\outer.cfg " + Complete())) << error;
  EXPECT_EQ(config.productName, "Inner");
  EXPECT_EQ(config.displayName.ToStdString(), "Game"); // later texts win
}

TEST_F(ConfigTest, HelpFilesAndServiceSettings) {
  WriteFile(C("help.txt"), "help");
  ASSERT_TRUE(Read("SelectDlgHelpFile C:\\help.txt HelpExe view.exe DNSTestHost 127.0.0.1 "
                   "DocumentHost 127.0.0.1:8080 BlowfishIV 0102030405060708 ProductName P " +
                   Complete()))
      << error;
  // SelectDlgHelpFile alone is given, so of the three actions checked only number 7 is set.
  EXPECT_EQ(GetSelectHelpFile(), "C:\\help.txt");
  EXPECT_NE(helpActions[7], nullptr);
  EXPECT_EQ(helpActions[1], nullptr);
  EXPECT_EQ(helpActions[3], nullptr);
  EXPECT_EQ(GetHelpExe(), "view.exe");
  EXPECT_EQ(config.dnsTestHost, "127.0.0.1");
  EXPECT_EQ(ZANAPI::NetSettings::GetDocumentHost(), "127.0.0.1:8080");
  // Sixteen hex digits make eight bytes, in the order written.
  EXPECT_EQ(ZANAPI::CryptoSettings::GetBlowfishIV(), (ZANAPI::CryptoSettings::BlowfishIV{1, 2, 3, 4, 5, 6, 7, 8}));
}

// A closing backslash is added only where it is missing, and a relative folder comes out as a full
// path on C:.
TEST_F(ConfigTest, PatchFolderAndDirectoryServers) {
  config.SetPatchFolder("C:\\Down");
  EXPECT_EQ(config.patchFolder, "C:\\Down\\");
  config.SetPatchFolder("C:\\Down\\");
  EXPECT_EQ(config.patchFolder, "C:\\Down\\");
  config.SetPatchFolder(".\\Down");
  EXPECT_EQ(config.patchFolder, "C:\\Down\\");
  // The repeated server and the one without a port add nothing, which leaves one address.
  config.directoryServers = {"127.0.0.1:15101", "127.0.0.1:15101", "127.0.0.1"};
  std::vector<ZANAPI::IPAddr> addresses;
  config.GetDirectoryServers()->GetAddresses(addresses);
  EXPECT_EQ(addresses.size(), 1u);
  config.AddPatch();
  // selectedPatch is a plain pointer to an object the list owns, so clearing the list has to reset
  // it or it would dangle.
  config.selectedPatch = config.patchList.front().get();
  config.ClearPatchList();
  EXPECT_EQ(config.selectedPatch, nullptr);
  EXPECT_TRUE(config.patchList.empty());
}

TEST_F(ConfigTest, PatchSettingsFile) {
  // PatchSettings.cfg is looked for in the patch folder, so this decides where the checks below
  // find it.
  config.SetPatchFolder("C:\\");
  EXPECT_EQ(config.GetDefaultHost().ToStdString(), "");
  // With nothing stored for the file yet, the answer is false.
  EXPECT_FALSE(config.IsFtpPatchInfo("C:\\u.exe", "1.2.3.4", 1000, -5));
  config.SetDefaultHost("mirror.example");
  EXPECT_EQ(config.GetDefaultHost().ToStdString(), "mirror.example");
  config.SetFtpPatchInfo("C:\\u.exe", "1.2.3.4", 1000, -5);
  // The three values are joined with " - ", so a negative last one shows as "- -5".
  EXPECT_NE(ReadFile(C("PatchSettings.cfg")).find("1.2.3.4 - 1000 - -5"), std::string::npos);
  EXPECT_TRUE(config.IsFtpPatchInfo("C:\\u.exe", "1.2.3.4", 1000, -5));
  // One differing value is enough for no match, here first the version and then the number after
  // it.
  EXPECT_FALSE(config.IsFtpPatchInfo("C:\\u.exe", "1.2.3.5", 1000, -5));
  EXPECT_FALSE(config.IsFtpPatchInfo("C:\\u.exe", "1.2.3.4", 1001, -5));
  // A second entry for the same file replaces the first, so the old values no longer match.
  config.SetFtpPatchInfo("C:\\u.exe", "2.0", 7, 8);
  EXPECT_TRUE(config.IsFtpPatchInfo("C:\\u.exe", "2.0", 7, 8));
  EXPECT_FALSE(config.IsFtpPatchInfo("C:\\u.exe", "1.2.3.4", 1000, -5));
  // Values beyond the file's buffers are refused, never cut.
  std::string longVersion(300, '9');
  config.SetFtpPatchInfo("C:\\u.exe", longVersion, 1, 1);
  // The refused call leaves the earlier entry as it was, and the long version does not match
  // either.
  EXPECT_TRUE(config.IsFtpPatchInfo("C:\\u.exe", "2.0", 7, 8));
  EXPECT_FALSE(config.IsFtpPatchInfo("C:\\u.exe", longVersion, 1, 1));
  config.SetLastVersion("3.1");
  EXPECT_NE(ReadFile(C("PatchSettings.cfg")).find("LastVersion=3.1"), std::string::npos);
}
