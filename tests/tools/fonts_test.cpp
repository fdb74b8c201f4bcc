/*
 * Checks fonts at two stages: as the disc builder renders them in memory, and as items in the
 * packages of the finished data set. Rendered sheets are opened with TSprite and font tables are
 * picked apart byte by byte, so sheet and table must agree with each other. The data set test
 * reads under VOK_BINARY_DIR and therefore needs the disc to be built first. The last test feeds
 * bad manifest lines through the same steps the builder runs.
 */
#include "tools/discbuilder/fonts.h"
#include "tools/discbuilder/manifest.h"
#include "platform/prf.h"
#include "platform/restype.h"
#include "platform/tsprite.h"
#include "win32/files.h"

#include <gtest/gtest.h>

#include <chrono>

namespace fs = std::filesystem;

namespace {
// The type is four characters plus the terminating NUL, so "TEX " needs its trailing blank to
// compile. An unopenable package and an absent item both give an empty vector.
std::vector<uint8_t> Item(const fs::path &package, const char (&type)[5], uint32_t number) {
  PRF prf;
  if (!prf.Open(compat::WindowsPath(package.string()).c_str(), "rb"))
    return {};
  uint8_t *data = nullptr;
  uint32_t size = 0;
  if (!prf.Read(MakeResType(type), number, data, size))
    return {};
  std::vector<uint8_t> bytes(data, data + size);
  delete[] data;
  return bytes;
}
// Low byte first: D2 07 reads as 0x07D2, which is 2002. The index is not checked, so callers
// establish the size first.
int U16(const std::vector<uint8_t> &d, size_t at) { return d[at] | d[at + 1] << 8; }

const fs::path kBoard = fs::path(VOK_BINARY_DIR) / "disc" / "cd" / "board.prf";
} // namespace

TEST(DiscFonts, SheetFontHasACelForEveryCharacterInItsColour) {
  auto bytes = discbuilder::RenderSheetFont(discbuilder::FontFolder() / "DejaVuSans.ttf", 10, 0x203080, 1).sheet;
  TSprite sprite(kResTEX, 1, bytes.data(), uint32_t(bytes.size()));
  ASSERT_EQ(sprite.GetNumCels(0), 191);
  EXPECT_GT(sprite.GetWidth(0, 'W' - 32), sprite.GetWidth(0, 'i' - 32));
  // Codes from 160 up sit at code - 65, since 127 to 159 have no cel: 0xE9 is 233, so cel 168.
  // Equal heights show that an accent does not make its cel taller.
  EXPECT_EQ(sprite.GetHeight(0, 'a' - 32), sprite.GetHeight(0, 0xE9 - 65));
  bool inked = false;
  for (int y = 0; y < sprite.GetHeight(0, 'H' - 32); ++y) {
    uint8_t rgba[4];
    int kind = 0;
    sprite.GetPixel(0, 'H' - 32, 1, y, rgba, kind);
    // Softened edge pixels have a lower alpha and are passed over; only full ink must match
    // 0x203080 channel by channel.
    if (rgba[3] == 255)
      inked = rgba[0] == 0x20 && rgba[1] == 0x30 && rgba[2] == 0x80;
  }
  EXPECT_TRUE(inked);
}

TEST(DiscFonts, FontTableRectanglesLieOnTheirSheet) {
  auto font = discbuilder::RenderRectFont(discbuilder::FontFolder() / "DejaVuSans.ttf", 10, 0x101010, 2002);
  ASSERT_EQ(font.error, "");
  TSprite sheet(kResTEX, 2002, font.sheet.data(), uint32_t(font.sheet.size()));
  ASSERT_EQ(sheet.GetNumCels(0), 1);
  EXPECT_EQ(U16(font.font, 0), 2002);
  ASSERT_EQ(U16(font.font, 10), 137);
  // A 12-byte header and 8 bytes a character: 12 + 1096 = 1108.
  ASSERT_EQ(font.font.size(), 12u + 137 * 8);
  for (int i = 0; i < 137; ++i) {
    // An entry is four 16-bit values: top, left, bottom, right. Bottom and right are inclusive,
    // hence the limits of height - 1 and width - 1.
    const size_t at = 12 + 8 * size_t(i);
    EXPECT_LE(U16(font.font, at + 4), sheet.GetHeight(0, 0) - 1) << i;
    EXPECT_LE(U16(font.font, at + 6), sheet.GetWidth(0, 0) - 1) << i;
    EXPECT_LE(U16(font.font, at + 2), U16(font.font, at + 6)) << i;
  }
  EXPECT_NE(discbuilder::RenderSheetFont("/nonexistent.ttf", 10, 0, 0).error, "");
}

// The built data set holds FONT 2, every sheet font of the font table, the outline font
// and the standard control views.
TEST(DiscFonts, DataSetHoldsTheFrameworksFontsAndControlViews) {
  EXPECT_FALSE(Item(kBoard, "FONT", 2).empty());
  EXPECT_FALSE(Item(kBoard, "TEX ", 2002).empty());
  for (int font : {23, 24, 25, 26, 27, 28, 29, 31, 35, 47, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 103, 106})
    EXPECT_FALSE(Item(kBoard, "TEX ", 2100000 + uint32_t(font)).empty()) << font;
  EXPECT_GT(Item(kBoard, "FNTF", 2100080).size(), 100000u);
  // The numbers outside the font table that the programs draw with are FONT fonts, each
  // with its glyph sheet: Double Cross's 102 and 104, the face dialogs' 108, and in the
  // sampler its own fonts and the face tool's page font 80.
  const fs::path sampler = kBoard.parent_path() / "sampler.prf";
  const std::pair<fs::path, std::vector<int>> kFontFonts[] = {
      {kBoard, {2, 3, 4, 5, 12, 13, 17, 18, 20, 33, 102, 104, 108, 114, 115}}, {sampler, {38, 41, 42, 80}}};
  for (const auto &[package, fonts] : kFontFonts)
    for (int font : fonts) {
      const auto bytes = Item(package, "FONT", uint32_t(font));
      // Must stop here on a short item, because U16 below reads the sheet number from its first
      // two bytes.
      ASSERT_GE(bytes.size(), 12u) << package << " FONT " << font;
      EXPECT_FALSE(Item(package, "TEX ", uint32_t(U16(bytes, 0))).empty()) << "the sheet of FONT " << font;
    }
  // The first element is spelt out as a std::pair so that the braced ones after it take its type.
  for (auto [view, cels] : {std::pair{3300000u, 4}, {3300201u, 8}, {3300202u, 8}, {3300290u, 2}}) {
    auto bytes = Item(kBoard, "TEX ", view);
    TSprite button(kResTEX, view, bytes.data(), uint32_t(bytes.size()));
    EXPECT_EQ(button.GetNumCels(0), cels) << view;
  }
}

TEST(DiscFonts, FontStepsRefuseBadArguments) {
  fs::path root = fs::temp_directory_path() /
                  ("vok-disc-fonts-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  // In order: a path out of the font folder, a colour that is not hex, a sheet number above the
  // 65535 that two bytes hold, an absent font file and an excessive size.
  const char *bad[] = {"sheetfont p/a.prf 1 ../../etc/passwd 10 000000 0\n", "sheetfont p/a.prf 1 DejaVuSans.ttf 10 zz 0\n",
                       "rectfont p/a.prf 2 70000 DejaVuSans.ttf 10 000000\n", "fntf p/a.prf 3 Missing.ttf\n",
                       "sheetfont p/a.prf 1 DejaVuSans.ttf 200 000000 0\n"};
  for (const char *line : bad)
    EXPECT_NE(discbuilder::RunSteps(discbuilder::ParseManifest(line), root, root / "out"), "") << line;
  fs::remove_all(root);
}
