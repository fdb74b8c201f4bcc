// The built-in collection, the skin's look-ups with their tokens and fallbacks, the
// message boxes, the log and the help viewer.
#include "UpdaterTestUtil.h"
#include "ZANAPI/ByteBuffer.h"
#include "ZANAPI/GUI/ResourceCollectionWriter.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "ZANAPI/ZANUpdate/UpdaterLog.h"

#include <fstream>
#include <set>
#include <sstream>
#include <thread>

using namespace ZANUpdate;
using namespace zanapi_test;
using ZANAPI::ResourceCollectionWriter;
using ZANAPI::ResourceEntry;

namespace {
// Fixture for tests that write string collections into files, open them in the skin's layers and
// read the result back through S, so a look-up runs its real path with fallbacks and tokens.
// Message boxes take their button from answers, and what was shown is found in boxes, which lets a
// test check the wording without a person. Set answers before the call that shows a box.
class SkinTest : public UpdaterFixture {
protected:
  // Both members refer to the one shared configuration, so a value a test sets here is the value
  // the skin puts in for a token at the next look-up. Nothing has to be passed on or refreshed in
  // between.
  UpdaterConfig &config = UpdaterConfig::Get();
  UpdaterResources &skin = config.resources;
  // A skin collection file of strings by id.
  std::string Collection(const std::string &name, const std::vector<std::pair<int, std::string>> &strings) {
    std::string path = C(name);
    // The checks in here are EXPECT, since the ASSERT forms return without a value and so don't
    // compile in a function that returns a string.
    ResourceCollectionWriter w;
    EXPECT_TRUE(w.OpenNew(GUIString(path)));
    // The name is only a label made from the id; the look-up goes by the id set afterwards. {1401,
    // "Custom 1401"} becomes an entry named S1401 with id 1401.
    for (const auto &[id, text] : strings)
      EXPECT_TRUE(w.SetEntryId(w.AddEntry(ResourceEntry::StringType, GUIString("S" + std::to_string(id)), GUIString(text), nullptr), id));
    EXPECT_TRUE(w.Save());
    return path;
  }
  std::string S(int id) { return skin.GetString(id).ToStdString(); }
};

// The ids and names of the built-in text, in its order.
std::vector<std::pair<int, std::string>> ListedEntries() {
  // Fields are parted by tabs, and only the first two, id and name, are kept. A line that is
  // neither blank nor a comment must begin with a number, or std::stoi throws and the test fails
  // there.
  std::ifstream in(VOK_SOURCE_DIR "/data/LundarUp/builtin.txt");
  std::vector<std::pair<int, std::string>> entries;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#')
      continue;
    std::istringstream fields(line);
    std::string id, name;
    std::getline(fields, id, '\t');
    std::getline(fields, name, '\t');
    entries.push_back({std::stoi(id), name});
  }
  return entries;
}
} // namespace

TEST_F(SkinTest, TheBuiltInCollectionHoldsEveryListedEntryInIdOrder) {
  const auto &entries = skin.BuiltIn().GetEntries();
  // Both counts are asserted before the loop, because it indexes listed by the position in entries
  // and would run past the end of a shorter list.
  ASSERT_EQ(entries.size(), 328u);
  std::vector<std::pair<int, std::string>> listed = ListedEntries();
  ASSERT_EQ(listed.size(), 328u);
  size_t i = 0;
  // The two lists are walked side by side, so an entry that is missing, renamed or out of order on
  // one side fails at its own position.
  for (const auto &[id, entry] : entries) {
    EXPECT_EQ(id, listed[i].first);
    EXPECT_EQ(entry->name.ToStdString(), listed[i].second);
    // Names that begin with IDB_ are left out of the text check; the others must give a text
    // through the look-up.
    if (listed[i].second.compare(0, 4, "IDB_") != 0) {
      EXPECT_NE(S(id), "Invalid String") << id;
    }
    ++i;
  }
  // An id without an entry reads "Invalid String". An entry whose text is empty, such as 9081
  // below, reads as "" instead, so the two cases can be told apart.
  for (int skipped : {1104, 1407, 2016, 3402, 9001, 9030})
    EXPECT_EQ(S(skipped), "Invalid String") << skipped;
  EXPECT_EQ(S(1100), "Yes");
  EXPECT_EQ(S(9080), "LundarUpdate");
  EXPECT_EQ(S(9003), "Visit ");
  EXPECT_EQ(S(1404), " ");
  EXPECT_EQ(S(9081), "");
  EXPECT_EQ(S(1200), "");
  EXPECT_EQ(S(12000), "");
}

TEST_F(SkinTest, ThePicturesAreBmpsOfTheirSizeAndDepth) {
  struct Picture {
    int id, width, height, bits;
  } pictures[] = {{11, 32, 32, 4}, {1302, 122, 262, 4}, {1303, 155, 50, 8}};
  // The pictures' bytes as the build wrote them into the collection file.
  ZANAPI::ResourceCollection file;
  // The collection is opened a second time from the file, so that the offset and size of each
  // entry can be held against the raw bytes of that same file.
  ASSERT_TRUE(file.Open(GUIString(std::string(VOK_LUNDARUP_WRS))));
  std::string wrs = ReadFile(VOK_LUNDARUP_WRS);
  for (const Picture &p : pictures) {
    ResourceEntry *entry = file.FindEntry(p.id, false, -1);
    ASSERT_TRUE(entry) << p.id;
    EXPECT_EQ(entry->text.ToStdString().substr(entry->text.Length() - 4), ".bmp");
    // Checked before substr, which throws when the offset lies past the end and quietly returns
    // fewer bytes when only the size is too large.
    ASSERT_LE(size_t(entry->dataOffset) + entry->dataSize, wrs.size());
    std::string bytes = wrs.substr(entry->dataOffset, entry->dataSize);
    // A BMP starts with a 14-byte file header and a 40-byte info header, 54 bytes in all. More
    // than that must be there before byte 28, the low byte of the bits per pixel, is read below.
    ASSERT_GT(bytes.size(), 54u) << p.id;
    // A picture has to be found only when there is a window manager; without one the check passes
    // either way.
    EXPECT_TRUE(skin.FindImage(p.id) || !ZANAPI::WindowManager::Get()) << p.id;
    std::string path = dir.File("p" + std::to_string(p.id) + ".bmp");
    WriteFile(path, bytes);
    EXPECT_EQ(RunTool(dir, "identify -format '%m %w %h' '" + path + "'"),
              "BMP3 " + std::to_string(p.width) + " " + std::to_string(p.height)); // Windows 3 header
    // Pillow reports mode P for 4-bit and 8-bit pictures alike, so the colours are counted too: at
    // most 1 << 4 = 16 for pictures 11 and 1302, and 1 << 8 = 256 for 1303.
    std::string pillow = RunTool(dir, "/usr/bin/python3 -c \"import sys; from PIL import Image; i=Image.open(sys.argv[1]); "
                                      "print(i.format, i.size[0], i.size[1], i.mode, len(i.getcolors(256) or []) <= (1 << " +
                                          std::to_string(p.bits) + "))\" '" + path + "'");
    EXPECT_EQ(pillow, "BMP " + std::to_string(p.width) + " " + std::to_string(p.height) + " P True\n") << p.id;
    EXPECT_EQ(bytes[28], p.bits) << p.id;
  }
  for (int none : {1301, 1304, 2801, 4301})
    EXPECT_FALSE(skin.FindImage(none)) << none;
}

TEST_F(SkinTest, LanguageThenCustomThenBuiltIn) {
  // 1401 stands in both files and the language wins. 1102 is passed over in the language file and
  // comes from the custom one, 1103 is only in the custom one, and 1100 is in neither, so the
  // built-in "Yes" remains.
  skin.Language().Open(GUIString(Collection("lang.wrs", {{1401, "Language 1401"}, {1102, "Invalid String"}})));
  skin.Custom().Open(GUIString(Collection("custom.wrs", {{1401, "Custom 1401"}, {1102, "Okay"}, {1103, "Stop"}})));
  EXPECT_EQ(S(1401), "Language 1401");
  EXPECT_EQ(S(1102), "Okay"); // an entry that reads "Invalid String" counts as missing
  EXPECT_EQ(S(1103), "Stop");
  EXPECT_EQ(S(1100), "Yes");
  answers = {1};
  ShowMessageBox(nullptr, "t", "T", 2);
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(SkinTest, TokensOfTheConfiguration) {
  // The name contains its own token in lower case. It must go in once and not be searched again,
  // or the replacement would never come to an end.
  config.displayName = "My %display_name% Game";
  config.currentVersion = "1.0";
  config.newVersion = "2.0";
  EXPECT_EQ(S(1401), "This version (1.0) of My %display_name% Game needs to be updated to version 2.0.");
  EXPECT_EQ(S(1402), "The update is %PATCH_SIZE% %PATCH_SIZE_UNITS%."); // no update chosen yet
  PatchInfo &patch = config.AddPatch();
  config.selectedPatch = &patch;
  // Sizes are rounded up, and a unit is kept up to 10,240 of it. 10241 bytes are just over 10
  // kilobytes and give 11; 10485760 is exactly 10,240 kilobytes, and one byte more moves on to 11
  // megabytes; 20000000 / 1048576 is about 19.07 and gives 20.
  struct Size {
    uint32_t bytes;
    const char *text;
  } sizes[] = {{10240, "10,240 bytes"},
               {10241, "11 kilobytes"},
               {10485760, "10,240 kilobytes"},
               {10485761, "11 megabytes"},
               {20000000, "20 megabytes"}};
  for (const Size &s : sizes) {
    patch.size = s.bytes;
    EXPECT_EQ(S(1402), std::string("The update is ") + s.text + ".") << s.bytes;
  }
  // The expected ports rise and none is repeated, whatever the order of the servers. In the last
  // case 15101 is listed although no server names it, and "nocolon" adds no broken entry.
  struct Ports {
    std::vector<std::string> servers;
    const char *text;
  } ports[] = {{{"a:15101", "b:15200"}, "21, 15101, 15200"},
               {{"a:15101"}, "21, 15101"},
               {{"a:40000", "nocolon"}, "21, 15101, 40000"}};
  for (const Ports &p : ports) {
    config.directoryServers = p.servers;
    EXPECT_EQ(S(1702), std::string("This utility requires access to the TCP ports ") + p.text +
                           ", and HTTP access through port 80.");
  }
}

TEST_F(SkinTest, InfoTextsOptionsAndColours) {
  EXPECT_EQ(skin.GetInfoText(5001).ToStdString(), "Checking Version Information.");
  config.displayName = "G";
  config.currentVersion = "1";
  config.newVersion = "2";
  std::string info = skin.GetInfoText(1401).ToStdString();
  EXPECT_EQ(std::count(info.begin(), info.end(), '\n'), 4); // three texts, a blank line between each two
  // Options are plain strings in the collection, like any other text. Of the colours, 1200 to 1202
  // belong to scheme places 0 to 2, and letters around the numbers do no harm: "R0 G255 B0" gives
  // 0x00FF00.
  skin.Custom().Open(GUIString(Collection("opt.wrs", {{12000, "FALSE"}, {12001, "UL"}, {12002, "800"}, {12003, "600"},
                                                      {1200, "255,0,0"}, {1201, "R0 G255 B0"}, {1202, "red"}})));
  ZANAPI::ColorScheme scheme;
  // Set beforehand so that a colour left alone can be told from one overwritten with a default.
  scheme.Set(2, 0x123456);
  skin.ApplyColors(scheme);
  EXPECT_FALSE(skin.resizeable);
  EXPECT_FALSE(skin.logoColumnFullHeight);
  EXPECT_EQ(skin.startWidth, 800);
  EXPECT_EQ(skin.startHeight, 600);
  EXPECT_EQ(scheme.Get(0), 0xFF0000u);
  EXPECT_EQ(scheme.Get(1), 0x00FF00u);
  EXPECT_EQ(scheme.Get(2), 0x123456u); // a word keeps the colour it had
}

TEST_F(SkinTest, AreaBackgroundsFallFromImageToColourToSeeThrough) {
  ZANAPI::SmartPtr<ZANAPI::ScrollArea> area = new ZANAPI::ScrollArea;
  skin.SetInfoTextBackground(*area, 5203);
  EXPECT_TRUE(area->HasFlag(ZANAPI::Component::SeeThrough));
  EXPECT_EQ(area->background.fillColor, -1);
  EXPECT_FALSE(area->background.image);
  // No picture is found for the list box, so its colour text decides: 10, 20, 30 is 0A, 14, 1E in
  // hex, which makes 0x0A141E. The area is then filled and no longer see-through.
  skin.Custom().Open(GUIString(Collection("colour.wrs", {{1216, "10, 20, 30"}})));
  ZANAPI::SmartPtr<ZANAPI::ScrollArea> list = new ZANAPI::ScrollArea;
  skin.SetListBoxBackground(*list, 1604);
  EXPECT_FALSE(list->HasFlag(ZANAPI::Component::SeeThrough));
  EXPECT_EQ(list->background.fillColor, 0x0A141E);
  EXPECT_EQ(list->background.frameColor, -1);
}

TEST_F(SkinTest, MessageBoxButtonsAndResults) {
  // The result depends on the type as well as on the button: button 1 gives 3 in type 3 but 5 in
  // type 5. Types 0 and 17 still give 1 for button 1. The answer -1 becomes 1 in type 3, yet comes
  // back unchanged in type 5, as does 6.
  struct Case {
    int type, button, result;
  } cases[] = {{1, 1, 1}, {2, 1, 1}, {2, 2, 2}, {3, 1, 3}, {3, 2, 4}, {4, 3, 2},
               {5, 1, 5}, {0, 1, 1}, {17, 1, 1}, {3, -1, 1}, {5, -1, -1}, {5, 6, 6}};
  for (const Case &c : cases) {
    answers = {c.button};
    EXPECT_EQ(ShowMessageBox(nullptr, "text", "title", c.type), c.result) << c.type << " " << c.button;
  }
  boxes.clear();
  answers = {1};
  // With an empty text the title moves into the body, so the box is never blank.
  ShowMessageBox(nullptr, "", "Only the title", 1);
  EXPECT_EQ(boxes.back().text, "Only the title");
}

TEST_F(SkinTest, TheLogIsWrittenOnlyInDebug) {
  WriteLog("not %s\n", "written");
  EXPECT_FALSE(std::filesystem::exists(C("LundarUpdate.log")));
  config.debug = true;
  WriteLog("first %d%%\n", 1);
  // The percent sign arrives as an argument and must come out as it is; only the format string
  // itself is interpreted, where %% gives one sign.
  WriteLog("second %s\n", "100%");
  EXPECT_EQ(Log(), "first 1%\nsecond 100%\n");
}

TEST_F(SkinTest, HelpFilesOpenInTheViewerOrTheTextEditor) {
  // Neither the configured viewer nor the text editor exists here: the box names the file.
  SetHelpExe("C:\\nothing.exe");
  SetWelcomeHelpFile("C:\\help me.txt");
  // Asserted, because the next line calls the action and must not do so when none was set.
  ASSERT_NE(helpActions[1], nullptr);
  helpActions[1]();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Unable to Display Help File: C:\\help me.txt");
  EXPECT_EQ(boxes[0].title, "Error");
  // A viewer that exists gets the path as one argument, blanks and all.
  std::string viewer = C("viewer.exe");
  // The script writes each argument followed by a bar, next to itself. A path split at its blank
  // would show as "C:\help|me.txt|" instead of one piece.
  WriteFile(viewer, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/viewed.txt\"\n");
  std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
  SetHelpExe("C:\\viewer.exe");
  boxes.clear();
  ShowWelcomeHelp();
  // The viewer is a process of its own, so the test polls for its output, 500 times 10 ms or about
  // 5 seconds at most.
  for (int i = 0; i < 500 && !std::filesystem::exists(C("viewed.txt")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(ReadFile(C("viewed.txt")), "C:\\help me.txt|");
}
