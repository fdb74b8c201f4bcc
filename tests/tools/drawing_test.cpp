// Sprites drawn from shapes and labels: each cel trimmed to its ink at its place on the
// canvas (less the origin), the undrawn parts transparent, labels inked, and bad drawings
// refused by line.
#include "tools/discbuilder/drawing.h"
#include "platform/restype.h"
#include "platform/tsprite.h"

#include <gtest/gtest.h>

TEST(DiscDrawing, EachCelStandsWhereItWasDrawnWithItsLabelInked) {
  std::string error;
  std::vector<uint8_t> bytes = discbuilder::MakeDrawnSprite("size 100 80\n"
                                                            "cel  # a labelled box\n"
                                                            "rect 10 20 40 16 203040 Go\n"
                                                            "cel\n"
                                                            "disc 60 40 30 30 C04020\n"
                                                            "text 60 40 30 12 F0F0F0 9 Hi\n",
                                                            error);
  ASSERT_FALSE(bytes.empty()) << error;
  TSprite sprite(kResTEX, 1, bytes.data(), static_cast<uint32_t>(bytes.size()));
  ASSERT_EQ(sprite.GetNumCels(0), 2);
  struct Cel {
    int x, y, width, height;
  } cels[] = {{10, 20, 40, 16}, {60, 40, 30, 30}};
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(sprite.GetXOffset(0, c), cels[c].x) << c;
    EXPECT_EQ(sprite.GetYOffset(0, c), cels[c].y) << c;
    EXPECT_EQ(sprite.GetWidth(0, c), cels[c].width) << c;
    EXPECT_EQ(sprite.GetHeight(0, c), cels[c].height) << c;
  }
  uint8_t rgba[4];
  int kind = 0, light = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 40; ++x) {
      sprite.GetPixel(0, 0, x, y, rgba, kind);
      light += rgba[0] > 200 && rgba[3] == 255; // the label reads light on the dark box
    }
  EXPECT_GT(light, 5);
  sprite.GetPixel(0, 1, 0, 29, rgba, kind);
  EXPECT_EQ(rgba[3], 0) << "outside the disc";
  sprite.GetPixel(0, 1, 15, 20, rgba, kind);
  EXPECT_EQ(rgba[3], 255);
  EXPECT_EQ(rgba[0], 0xC0);
}

// The origin is the canvas point at the view's position: every cel's offsets move by it,
// to the left of or above the position when the ink lies before it.
TEST(DiscDrawing, TheOriginMovesEveryCelsOffsets) {
  std::string error;
  std::vector<uint8_t> bytes = discbuilder::MakeDrawnSprite("size 30 20\norigin 4 1\n"
                                                            "cel\nrect 0 0 26 16 7A4A22\n"
                                                            "cel\nrect 10 5 6 6 F0ECE0\n",
                                                            error);
  ASSERT_FALSE(bytes.empty()) << error;
  TSprite sprite(kResTEX, 1, bytes.data(), static_cast<uint32_t>(bytes.size()));
  ASSERT_EQ(sprite.GetNumCels(0), 2);
  EXPECT_EQ(sprite.GetXOffset(0, 0), -4);
  EXPECT_EQ(sprite.GetYOffset(0, 0), -1);
  EXPECT_EQ(sprite.GetXOffset(0, 1), 6);
  EXPECT_EQ(sprite.GetYOffset(0, 1), 4);
  EXPECT_EQ(sprite.GetWidth(0, 0), 26) << "the pictures stay as drawn";
  uint8_t rgba[4];
  int kind = 0;
  sprite.GetPixel(0, 1, 2, 2, rgba, kind);
  EXPECT_EQ(rgba[0], 0xF0);
}

TEST(DiscDrawing, BadDrawingsAreRefusedWithTheirLine) {
  struct Case {
    const char *text, *error;
  } cases[] = {
      {"cel\n", "line 1: no size before the cel"},
      {"size 10 10\nrect 0 0 4 4 FF0000\n", "line 2: expected: rect X Y W H RRGGBB inside a cel"},
      {"size 10 10\ncel\nrect 0 0 4 4 FF00FF\n", "line 3: expected: rect X Y W H RRGGBB inside a cel"},
      {"size 10 10\ncel\ntext 0 0 4 4 FFFFFF\n", "line 3: expected: text X Y W H RRGGBB inside a cel"},
      {"size 10 10\ncel\nstar 0 0 4 4 FFFFFF\n", "line 3: unknown shape star"},
      {"size 0 10\n", "line 1: expected: size W H before the first cel"},
      {"size 10 10\n", "a drawing without cels"},
      {"size 10 10\ncel\nenclosed\n", "line 3: expected: enclosed RRGGBB inside a cel"},
      {"size 10 10\norigin -1 0\ncel\n", "line 2: expected: origin X Y"},
  };
  for (const Case &c : cases) {
    std::string error;
    EXPECT_TRUE(discbuilder::MakeDrawnSprite(c.text, error).empty()) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// A label's \uXXXX is that code point: the chess king is drawn, not the escape's letters,
// and text without a whole escape stays as written.
TEST(DiscDrawing, ALabelTakesACodePointEscape) {
  auto inkOf = [](const std::string &label) {
    std::string error;
    std::vector<uint8_t> bytes =
        discbuilder::MakeDrawnSprite("size 40 40\ncel\ntext 0 0 40 40 101010 32 " + label + "\n", error);
    EXPECT_FALSE(bytes.empty()) << error;
    TSprite sprite(kResTEX, 1, bytes.data(), static_cast<uint32_t>(bytes.size()));
    std::vector<uint8_t> ink;
    uint8_t rgba[4];
    int kind = 0;
    for (int y = 0; y < sprite.GetHeight(0, 0); ++y)
      for (int x = 0; x < sprite.GetWidth(0, 0); ++x) {
        sprite.GetPixel(0, 0, x, y, rgba, kind);
        ink.push_back(rgba[3]);
      }
    return std::make_pair(sprite.GetWidth(0, 0) * 1000 + sprite.GetHeight(0, 0), ink);
  };
  const auto king = inkOf("\\u2654"), written = inkOf("\\u265"), letters = inkOf("u2654");
  EXPECT_NE(king, letters) << "the escape is not drawn as its letters";
  EXPECT_NE(king, written);
  EXPECT_EQ(inkOf("\xE2\x99\x94"), king) << "the same glyph as the code point written in UTF-8";
}

// "enclosed" fills what the drawing so far shuts off from the canvas's edge, and nothing
// that an undrawn path joins to the edge.
TEST(DiscDrawing, EnclosedFillsOnlyWhatTheDrawingShutsIn) {
  std::string error;
  std::vector<uint8_t> bytes = discbuilder::MakeDrawnSprite("size 40 20\n"
                                                            "cel\n"
                                                            "frame 0 0 20 20 202020\n"  // shut
                                                            "border 22 0 18 20 202020\n" // shut too
                                                            "enclosed F0E0C0\n",
                                                            error);
  ASSERT_FALSE(bytes.empty()) << error;
  TSprite sprite(kResTEX, 1, bytes.data(), static_cast<uint32_t>(bytes.size()));
  uint8_t rgba[4];
  int kind = 0;
  sprite.GetPixel(0, 0, 10, 10, rgba, kind);
  EXPECT_EQ(rgba[3], 255);
  EXPECT_EQ(rgba[0], 0xF0) << "inside the frame";
  sprite.GetPixel(0, 0, 1, 1, rgba, kind);
  EXPECT_EQ(rgba[0], 0x20) << "the frame keeps its colour";
  sprite.GetPixel(0, 0, 20, 10, rgba, kind);
  EXPECT_EQ(rgba[3], 0) << "between the two, joined to the edge";

  bytes = discbuilder::MakeDrawnSprite("size 20 20\ncel\nrect 0 0 20 2 202020\nrect 0 2 2 18 202020\nenclosed F0E0C0\n",
                                       error);
  ASSERT_FALSE(bytes.empty()) << error;
  TSprite open(kResTEX, 1, bytes.data(), static_cast<uint32_t>(bytes.size()));
  open.GetPixel(0, 0, 10, 10, rgba, kind);
  EXPECT_EQ(rgba[3], 0) << "an open corner encloses nothing";
}
