// The built-in faces of people: the figure around a face carries no label (a person's
// name is shown by the shell, not painted across the face).
#include "tools/discbuilder/characters.h"
#include "tools/discbuilder/drawing.h"
#include "tools/discbuilder/packages.h"
#include "platform/prf.h"
#include "platform/restype.h"
#include "platform/tsprite.h"
#include "win32/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace fs = std::filesystem;

namespace {
// Pixels of a cel that are the labels' white ink.
int WhitePixels(const std::vector<uint8_t> &tex, int cel) {
  TSprite sprite(kResTEX, 1, tex.data(), static_cast<uint32_t>(tex.size()));
  int count = 0, kind = 0;
  uint8_t rgba[4];
  for (int y = 0; y < sprite.GetHeight(0, cel); ++y)
    for (int x = 0; x < sprite.GetWidth(0, cel); ++x) {
      sprite.GetPixel(0, cel, x, y, rgba, kind);
      count += rgba[3] == 255 && rgba[0] > 240 && rgba[1] > 240 && rgba[2] > 240;
    }
  return count;
}
} // namespace

TEST(FacePictures, TheFigureOfAPersonsFaceCarriesNoLabel) {
  fs::path root = fs::temp_directory_path() /
                  ("vok-faces-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(root);
  const fs::path package = root / "faces.prf";
  {
    discbuilder::Packages packages;
    ASSERT_EQ(discbuilder::BuildFacePictures(packages, package, 1012000, 3), "");
    ASSERT_EQ(packages.Finish(), "");
  }
  PRF prf;
  ASSERT_TRUE(prf.Open(compat::WindowsPath(package.string()).c_str(), "rb"));
  for (uint32_t number = 1012000; number < 1012003; ++number) {
    uint8_t *data = nullptr;
    uint32_t size = 0;
    ASSERT_TRUE(prf.Read(kResTEX, number, data, size)) << number;
    std::vector<uint8_t> tex(data, data + size);
    delete[] data;
    TSprite sprite(kResTEX, number, tex.data(), static_cast<uint32_t>(tex.size()));
    ASSERT_EQ(sprite.GetNumCels(0), 10);
    EXPECT_EQ(WhitePixels(tex, 9), 0) << number;
  }
  prf.Close();
  fs::remove_all(root);
}

namespace {
bool IsCaptionYellow(const uint8_t rgba[4]) { return rgba[3] == 255 && rgba[0] > 240 && rgba[1] > 225 && rgba[2] > 140; }
} // namespace

// A habit's caption stands whole in its band: in every cel the band's outermost columns
// are the band's yellow alone, so no letter is cut at either side, and the band spans the
// picture's width.
TEST(FacePictures, EveryHabitCaptionFitsItsBandWithAMarginOnBothSides) {
  for (const char *habit : {"SCRATCH_HEAD", "TAP_FINGERS", "ELECTRIC_SHOCK", "BOXING_GLOVE", "LOOK_AROUND"})
    for (bool mirrored : {false, true}) {
      std::string error;
      std::vector<uint8_t> tex =
          discbuilder::MakeDrawnSprite(discbuilder::HabitDrawing("3070B0 F4D0B0 C09040", "Beatrix", habit, mirrored), error);
      ASSERT_FALSE(tex.empty()) << error;
      TSprite sprite(kResTEX, 1, tex.data(), static_cast<uint32_t>(tex.size()));
      ASSERT_EQ(sprite.GetNumCels(0), 4);
      for (int cel = 0; cel < 4; ++cel) {
        int left = 1000, right = -1, ink = 0;
        uint8_t rgba[4];
        int kind = 0;
        for (int x = 0; x < sprite.GetWidth(0, cel); ++x) {
          sprite.GetPixel(0, cel, x, 6, rgba, kind);
          if (IsCaptionYellow(rgba))
            left = std::min(left, x), right = std::max(right, x);
        }
        ASSERT_GE(right, 0) << habit << " cel " << cel;
        EXPECT_GE(right - left + 1, 98) << habit << ": the band spans the picture";
        for (int y = 1; y < 11; ++y)
          for (int x = left; x <= right; ++x) {
            sprite.GetPixel(0, cel, x, y, rgba, kind);
            const bool isInk = rgba[3] == 255 && rgba[0] < 120 && rgba[1] < 120 && rgba[2] < 120;
            ink += isInk;
            if (x <= left + 1 || x >= right - 1) {
              EXPECT_FALSE(isInk) << habit << " cel " << cel << " cut at x " << x << " y " << y;
            }
          }
        EXPECT_GT(ink, 20) << habit << ": the caption is written";
      }
    }
}

// The caption's font is large enough that a letter keeps its top: the topmost inked row of
// "YAWN"'s Y holds the two arms apart (at too small a size they merge, and it reads "TAWN"),
// and the caption's ink stays inside its band with a row of yellow above and below.
TEST(FacePictures, AHabitCaptionKeepsTheTopsOfItsLetters) {
  std::string error;
  std::vector<uint8_t> tex =
      discbuilder::MakeDrawnSprite(discbuilder::HabitDrawing("3070B0 F4D0B0 C09040", "", "YAWN", false), error);
  ASSERT_FALSE(tex.empty()) << error;
  TSprite sprite(kResTEX, 1, tex.data(), static_cast<uint32_t>(tex.size()));
  auto isInk = [&](int x, int y) {
    uint8_t rgba[4];
    int kind = 0;
    sprite.GetPixel(0, 0, x, y, rgba, kind);
    return rgba[3] == 255 && rgba[0] < 120 && rgba[1] < 120 && rgba[2] < 120;
  };
  int top = -1, bottom = -1;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 100; ++x)
      if (isInk(x, y)) {
        top = top < 0 ? y : top, bottom = y;
        break;
      }
  ASSERT_GE(top, 0) << "the caption is written";
  EXPECT_GE(top, 1);
  EXPECT_LE(bottom, 10);
  // The Y is the leftmost letter: its top row holds two runs of ink (the arms), and between
  // the arms' outer edges its stem, lower down, is one run.
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < 100; ++x)
    if (isInk(x, top) && (x == 0 || !isInk(x - 1, top)))
      runs.push_back({x, x});
    else if (isInk(x, top))
      runs.back().second = x;
  ASSERT_GE(runs.size(), 2u);
  const int stemRow = top + (bottom - top) * 2 / 3;
  int stemRuns = 0;
  for (int x = runs[0].first; x <= runs[1].second; ++x)
    stemRuns += isInk(x, stemRow) && (x == runs[0].first || !isInk(x - 1, stemRow));
  EXPECT_EQ(stemRuns, 1) << "the Y's arms in its top row are its own, over one stem";
}
