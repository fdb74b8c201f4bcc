/*
 * Takes manifest text through the disc builder and inspects what lands on disk. ParseManifest
 * turns lines into steps; RunSteps carries them out from a data folder into an output folder and
 * returns an empty string on success or a message on failure. Tests that write packages read them
 * back through PRF and TSprite, so the builder's output is judged by the reader's view of it. They
 * work in temporary folders named from the clock, which keeps runs apart. Two tests look at the
 * finished data set under VOK_BINARY_DIR instead and need it built beforehand.
 */
#include "tools/discbuilder/manifest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TEST(DiscBuilder, ManifestLinesBecomeSteps) {
  auto steps = discbuilder::ParseManifest("# comment\n\nfolder cd\ncopy a/b.ini  x/b.ini # note\n");
  ASSERT_EQ(steps.size(), 2u);
  // Comment and blank lines are counted, so the number matches what an editor shows; RunSteps
  // quotes it in its messages.
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[1].command, "copy");
  // The double blank makes no empty argument, and the note after # is dropped.
  EXPECT_EQ(steps[1].arguments, (std::vector<std::string>{"a/b.ini", "x/b.ini"}));
}

// Inside joins a manifest path to its folder and answers with an empty path when the result would
// not lie within it.
TEST(DiscBuilder, PathsStayInTheirFolders) {
  EXPECT_EQ(discbuilder::Inside("/out", "cd/x"), fs::path("/out/cd/x"));
  EXPECT_TRUE(discbuilder::Inside("/out", "../x").empty());
  // One folder down and two up ends beside /out, although the joined text still begins with
  // "/out". Comparing beginnings without resolving the dots would let it through.
  EXPECT_TRUE(discbuilder::Inside("/out", "a/../../x").empty());
  // Joining an absolute path with the filesystem library's / operator would discard /out
  // altogether.
  EXPECT_TRUE(discbuilder::Inside("/out", "/etc/passwd").empty());
  EXPECT_TRUE(discbuilder::Inside("/out", "").empty());
}

TEST(DiscBuilder, BuildsTheLayoutAndReportsBadSteps) {
  fs::path root = fs::temp_directory_path() /
                  ("vok-disc-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(root / "data" / "Gamehall");
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // copy step reads it.
  std::ofstream(root / "data" / "Gamehall" / "Board.ini") << "[Settings]\n";
  auto steps = discbuilder::ParseManifest("folder cd\nmarker cd/GAME.ID\ncopy Gamehall/Board.ini Gamehall/Board.ini\n");
  EXPECT_EQ(discbuilder::RunSteps(steps, root / "data", root / "out"), "");
  EXPECT_TRUE(fs::exists(root / "out" / "cd" / "GAME.ID"));
  EXPECT_TRUE(fs::exists(root / "out" / "Gamehall" / "Board.ini"));
  std::ifstream shipped(root / "out" / "shipped.txt");
  // The list is in byte order, not step order: 'G' (71) sorts before 'c' (99), though the marker
  // step runs first.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(shipped), {}), "Gamehall/Board.ini\ncd/GAME.ID\n")
      << "the files written, not the folders";
  EXPECT_EQ(discbuilder::RunSteps(discbuilder::ParseManifest("copy ../x y\n"), root / "data", root / "out"),
            "manifest line 1: path outside its folder: ../x -> y");
  // Two resources of one type and number in one package: the second is refused, in another
  // package or of another type the number is free.
  EXPECT_EQ(discbuilder::RunSteps(discbuilder::ParseManifest("tex cd/a.prf 7 8x8 808080\ntex cd/b.prf 7 8x8 808080\n"
                                                             "wav cd/a.prf 7 440 10\ntex cd/a.prf 7 9x9 808080\n"),
                                  root / "data", root / "out"),
            "manifest line 4: resource \"TEX \" 7 written twice to a.prf");
  EXPECT_EQ(discbuilder::RunSteps(discbuilder::ParseManifest("bake x\n"), root / "data", root / "out"),
            "manifest line 1: unknown command bake");
  // rfind from position 0 can match only at the start, so this checks the beginning of the message
  // and leaves the rest open.
  EXPECT_EQ(discbuilder::RunSteps(discbuilder::ParseManifest("copy Gamehall/Missing.ini x\n"), root / "data",
                                  root / "out").rfind("manifest line 1: cannot copy", 0),
            0u);
  fs::remove_all(root);
}

#include "platform/StringManager.h"
#include "platform/prf.h"
#include "platform/restype.h"
#include "platform/tsprite.h"
#include "win32/files.h"

namespace {
// Returns a copy of one item's bytes and frees the buffer that Read allocated. An unopenable
// package and an absent item both come back empty.
std::vector<uint8_t> ReadItem(const fs::path &package, uint32_t type, uint32_t number) {
  PRF prf;
  if (!prf.Open(compat::WindowsPath(package.string()).c_str(), "rb"))
    return {};
  uint8_t *data = nullptr;
  uint32_t size = 0;
  if (!prf.Read(type, number, data, size))
    return {};
  std::vector<uint8_t> bytes(data, data + size);
  delete[] data;
  return bytes;
}
} // namespace

TEST(DiscBuilder, WritesTextTablesAndSpritesIntoPackages) {
  fs::path root = fs::temp_directory_path() /
                  ("vok-disc-prf-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(root / "data");
  std::ofstream(root / "data" / "t.txt") << "SID_X Hello\n";
  // The optional last number of a tex step is its cel count, here 3.
  auto steps = discbuilder::ParseManifest("txt p/a.prf 7 t.txt\ntex p/a.prf 9 12x5 FF8000 3\n");
  ASSERT_EQ(discbuilder::RunSteps(steps, root / "data", root / "out"), "");
  auto text = ReadItem(root / "out" / "p" / "a.prf", kResTXT, 7);
  EXPECT_EQ(std::string(text.begin(), text.end()), "SID_X Hello\n");
  auto tex = ReadItem(root / "out" / "p" / "a.prf", kResTEX, 9);
  TSprite sprite(kResTEX, 9, tex.data(), static_cast<uint32_t>(tex.size()));
  ASSERT_EQ(sprite.GetNumLoops(), 1);
  EXPECT_EQ(sprite.GetNumCels(0), 3);
  EXPECT_EQ(sprite.GetWidth(0, 2), 12);
  uint8_t rgba[4];
  int kind = 0;
  sprite.GetPixel(0, 1, 5, 2, rgba, kind);
  // Cel 1 is 16 darker than the manifest colour: FF8000 gives red 255 - 16 = 239 and green 128 -
  // 16 = 112.
  EXPECT_EQ(rgba[0], 0xFF - 16);
  EXPECT_EQ(rgba[1], 0x80 - 16);
  ASSERT_EQ(discbuilder::RunSteps(discbuilder::ParseManifest("wav p/a.prf 11 440 100\n"), root / "data", root / "out"), "");
  auto wave = ReadItem(root / "out" / "p" / "a.prf", kResWAV, 11);
  // A 44-byte header, then 16-bit samples: 100 ms at 22050 a second is 2205 samples, so 44 + 4410
  // = 4454 bytes.
  ASSERT_EQ(wave.size(), 44u + 2205u * 2u);
  EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
  // The sample rate starts at byte 24 of a WAV header, low byte first. Two of its four bytes are
  // enough, as 22050 is below 65536.
  EXPECT_EQ(wave[24] | wave[25] << 8, 22050);
  // In order: a frequency of 0, a length that is no number, a width of 0, a colour that is not
  // hex, an item number that is no number, a package outside the output folder and an absent
  // source file.
  const char *bad[] = {"wav p/a.prf 11 0 100\n", "wav p/a.prf 11 440 x\n", "tex p/a.prf 9 0x5 FF8000\n", "tex p/a.prf 9 4x4 GG\n", "txt p/a.prf x t.txt\n",
                       "txt ../a.prf 1 t.txt\n", "txt p/a.prf 1 missing.txt\n"};
  for (const char *line : bad)
    EXPECT_NE(discbuilder::RunSteps(discbuilder::ParseManifest(line), root / "data", root / "out"), "") << line;
  fs::remove_all(root);
}

// An arrow button's triangle points the way it is named: its tip row (or column) holds one
// dark pixel, its base seven.
TEST(DiscBuilder, ArrowBevelsPointTheirWay) {
  fs::path root = fs::temp_directory_path() /
                  ("vok-disc-arrow-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(root / "data");
  auto steps = discbuilder::ParseManifest("arrowbevel p/a.prf 1 14x16 C8C0B0 4 up\n"
                                          "arrowbevel p/a.prf 2 14x16 C8C0B0 4 down\n"
                                          "arrowbevel p/a.prf 3 16x16 C8C0B0 4 left\n"
                                          "arrowbevel p/a.prf 4 16x16 C8C0B0 4 right\n");
  ASSERT_EQ(discbuilder::RunSteps(steps, root / "data", root / "out"), "");
  // Dark pixels in each row (across false) or column (across true) of cel 0, inside the
  // bevel's edges.
  auto darkLines = [&](uint32_t number, bool across) {
    auto tex = ReadItem(root / "out" / "p" / "a.prf", kResTEX, number);
    TSprite sprite(kResTEX, number, tex.data(), static_cast<uint32_t>(tex.size()));
    std::vector<int> counts;
    // The ranges stop short of the sprite's borders, whose dark shading would otherwise be counted
    // as part of the triangle.
    for (int line = 2; line < 13; ++line) {
      int dark = 0, kind = 0;
      uint8_t p[4];
      // The pixel is fetched in the if's initialiser, and then its red value alone decides whether
      // it is dark.
      for (int along = 2; along < 12; ++along)
        if (sprite.GetPixel(0, 0, across ? line : along, across ? along : line, p, kind); p[0] < 60)
          ++dark;
      // Lines without dark pixels are skipped, so the result describes the triangle wherever it
      // sits on the face.
      if (dark)
        counts.push_back(dark);
    }
    return counts;
  };
  // The triangle grows by one pixel on both sides per line: 1, 3, 5, 7.
  const std::vector<int> fromTip{1, 3, 5, 7}, fromBase{7, 5, 3, 1};
  // Lines are scanned from the top or the left, so up and left meet the tip first, while down and
  // right meet the base first.
  EXPECT_EQ(darkLines(1, false), fromTip);
  EXPECT_EQ(darkLines(2, false), fromBase);
  EXPECT_EQ(darkLines(3, true), fromTip);
  EXPECT_EQ(darkLines(4, true), fromBase);
  EXPECT_NE(discbuilder::RunSteps(discbuilder::ParseManifest("arrowbevel p/a.prf 5 14x16 C8C0B0 4 sideways\n"), root / "data",
                                  root / "out"),
            "");
  fs::remove_all(root);
}

// The built data set holds every string key the code asks for so far.
TEST(DiscBuilder, LanguagePackageHoldsTheShellTexts) {
  fs::path package = fs::path(VOK_BINARY_DIR) / "disc" / "Gamehall" / "l8n-en.prf";
  auto text = ReadItem(package, kResTXT, 3504000);
  // Stops here when the package or the item is absent, before the text is handed to the string
  // manager.
  ASSERT_FALSE(text.empty());
  StringManager strings;
  strings.LoadFromText(text.data(), static_cast<uint32_t>(text.size()));
  for (const char *key : {"SID_BOARD_APPNAME", "SID_BOARD_CDIDENTIFYINGFILE", "SID_BOARD_PRODUCTPRFFILENAME",
                          "SID_SHELL_OUTOFMEMORY", "SID_SHELL_WINDOW_TITLE_FORMAT", "SID_SHELL_ERROR_FORMAT"})
    EXPECT_NE(strings.Find(key), nullptr) << key;
  // This value is compared exactly, while the keys above need only exist.
  EXPECT_STREQ(strings.Find("SID_BOARD_CDIDENTIFYINGFILE"), "GAMEHALL.ID");
  EXPECT_FALSE(ReadItem(fs::path(VOK_BINARY_DIR) / "disc" / "cd" / "board.prf", kResTEX, 3300009).empty());
}

// Check boxes and radio buttons carry a mark on their checked cels; radio buttons are
// round; tabs have two cels.
TEST(DiscBuilder, ChoiceStepsDrawMarksOnTheCheckedCels) {
  fs::path root = fs::temp_directory_path() /
                  ("vok-disc-choice-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(root / "data");
  // These steps take no cel count; the command itself fixes it, at 8 for check and radio and 2 for
  // tab.
  auto steps = discbuilder::ParseManifest("check p/c.prf 1 16x16 F0F0E8\nradio p/c.prf 2 16x16 F0F0E8\n"
                                          "tab p/c.prf 3 80x22 C8C0B0\n");
  ASSERT_EQ(discbuilder::RunSteps(steps, root / "data", root / "out"), "");
  struct Case {
    uint32_t number;
    // The mark position is a pixel the drawn mark covers: (6, 11) for the check box, and the
    // centre (8, 8) for the radio button.
    int cels, markX, markY;
  };
  for (const Case c : {Case{1, 8, 6, 11}, Case{2, 8, 8, 8}}) {
    auto tex = ReadItem(root / "out" / "p" / "c.prf", kResTEX, c.number);
    TSprite sprite(kResTEX, c.number, tex.data(), static_cast<uint32_t>(tex.size()));
    ASSERT_EQ(sprite.GetNumCels(0), c.cels) << c.number;
    uint8_t unchecked[4], checked[4];
    int kind = 0;
    // Cels 0 to 3 are the unchecked looks and 4 to 7 the checked ones, so cels 0 and 4 differ at
    // this pixel by the mark alone.
    sprite.GetPixel(0, 0, c.markX, c.markY, unchecked, kind);
    sprite.GetPixel(0, 4, c.markX, c.markY, checked, kind);
    // The face F0F0E8 has a red of 240, well above 150, whereas the mark's ink is exactly 32.
    EXPECT_GT(unchecked[0], 150) << c.number;
    EXPECT_EQ(checked[0], 32) << c.number;
  }
  auto radio = ReadItem(root / "out" / "p" / "c.prf", kResTEX, 2);
  TSprite round(kResTEX, 2, radio.data(), static_cast<uint32_t>(radio.size()));
  uint8_t corner[4];
  int kind = 0;
  round.GetPixel(0, 0, 0, 0, corner, kind);
  EXPECT_EQ(corner[3], 0) << "outside the circle";
  auto tab = ReadItem(root / "out" / "p" / "c.prf", kResTEX, 3);
  EXPECT_EQ(TSprite(kResTEX, 3, tab.data(), static_cast<uint32_t>(tab.size())).GetNumCels(0), 2);
  // In order: a width of 0, a colour cut short, an item number that is no number, a package
  // outside the output folder and no colour at all.
  for (const char *line : {"check p/c.prf 4 0x16 F0F0E8\n", "radio p/c.prf 5 16x16 F0\n", "tab p/c.prf x 8x8 F0F0E8\n",
                           "tab ../c.prf 6 8x8 F0F0E8\n", "check p/c.prf 4 16x16\n"})
    EXPECT_NE(discbuilder::RunSteps(discbuilder::ParseManifest(line), root / "data", root / "out"), "") << line;
  fs::remove_all(root);
}

// A menu frame: four item looks at the size, then the edges and the separator.
TEST(DiscBuilder, MenuFramesHaveItemEdgeAndSeparatorCels) {
  fs::path package = fs::path(VOK_BINARY_DIR) / "disc" / "cd" / "board.prf";
  auto tex = ReadItem(package, kResTEX, 3300006);
  ASSERT_FALSE(tex.empty());
  TSprite sprite(kResTEX, 3300006, tex.data(), static_cast<uint32_t>(tex.size()));
  ASSERT_EQ(sprite.GetNumLoops(), 1);
  ASSERT_EQ(sprite.GetNumCels(0), 7);
  // Four item looks 20 high, two edges 4 high and a separator 6 high, in cel order.
  const int heights[7] = {20, 20, 20, 20, 4, 4, 6};
  for (int cel = 0; cel < 7; ++cel) {
    EXPECT_EQ(sprite.GetWidth(0, cel), 160) << cel;
    EXPECT_EQ(sprite.GetHeight(0, cel), heights[cel]) << cel;
  }
  // The message expected is about the size, so the data folder that does not exist plays no part
  // in the failure.
  EXPECT_EQ(discbuilder::RunSteps(discbuilder::ParseManifest("menuframe p/a.prf 9 0x5 FF8000\n"), "/nonexistent",
                                  fs::temp_directory_path() / "vok-disc-bad-menuframe"),
            "manifest line 1: bad sprite size or colour: 0x5 FF8000");
}

// A labelled bevel carries dark ink in its middle on every cel, a blank label none; a
// dialog's picture has its dark title band above a light body.
TEST(DiscBuilder, LabelledBevelsAndDialogPictures) {
  fs::path root = fs::temp_directory_path() /
                  ("vok-disc-label-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(root / "data");
  // Arguments are split at blanks, so an empty label could not be written; a lone _ asks for one.
  auto steps = discbuilder::ParseManifest("labelbevel p/l.prf 1 85x20 C8C0B0 4 WWWW\n"
                                          "labelbevel p/l.prf 2 85x20 C8C0B0 4 _\n"
                                          "dialog p/l.prf 3 100x80 F0ECE0\n");
  ASSERT_EQ(discbuilder::RunSteps(steps, root / "data", root / "out"), "");
  auto darkPixelsOf = [&](uint32_t number, int cel) {
    auto tex = ReadItem(root / "out" / "p" / "l.prf", kResTEX, number);
    TSprite sprite(kResTEX, number, tex.data(), static_cast<uint32_t>(tex.size()));
    int dark = 0, kind = 0;
    uint8_t p[4];
    // The window covers x 20 to 64 and y 4 to 15 of an 85x20 face: 540 pixels around the middle,
    // clear of the bevel's dark edges.
    for (int y = 4; y < 16; ++y)
      for (int x = 20; x < 65; ++x)
        if (sprite.GetPixel(0, cel, x, y, p, kind); p[0] < 100)
          ++dark;
    return dark;
  };
  // The label has to be on all four cels, or it would vanish when the button changes its look.
  for (int cel = 0; cel < 4; ++cel) {
    EXPECT_GT(darkPixelsOf(1, cel), 20) << cel;
    EXPECT_EQ(darkPixelsOf(2, cel), 0) << "a blank label leaves the face plain";
  }
  auto tex = ReadItem(root / "out" / "p" / "l.prf", kResTEX, 3);
  TSprite dialog(kResTEX, 3, tex.data(), static_cast<uint32_t>(tex.size()));
  uint8_t title[4], body[4];
  int kind = 0;
  dialog.GetPixel(0, 0, 50, 12, title, kind);
  dialog.GetPixel(0, 0, 50, 50, body, kind);
  // Sums of the three channels: the body colour F0ECE0 gives 240 + 236 + 224 = 700, over 600,
  // while a title under 300 averages below 100 a channel.
  EXPECT_LT(title[0] + title[1] + title[2], 300);
  EXPECT_GT(body[0] + body[1] + body[2], 600);
  // In order: no label, a width of 0 and a dialog without its colour.
  for (const char *line : {"labelbevel p/l.prf 4 85x20 C8C0B0 4\n", "labelbevel p/l.prf 4 0x20 C8C0B0 4 A\n",
                           "dialog p/l.prf 5 10x10\n"})
    EXPECT_NE(discbuilder::RunSteps(discbuilder::ParseManifest(line), root / "data", root / "out"), "") << line;
  fs::remove_all(root);
}
