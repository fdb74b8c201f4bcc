/*
 * Checks the shell's small helpers, mostly from tables of inputs and expected results: point in
 * polygon, money and seat texts, trimming, accent stripping, random ranges and rectangles. The
 * text helpers write into a caller's buffer or change the text in place. The random draws are
 * predictable because no application, and so no generator, exists here.
 */
#include "shell/util.h"
#include "win32/types.h"

#include <gtest/gtest.h>

#include <string>

TEST(PointInPolygon, BordersCornersAndVertices) {
  // Vertices are x, y pairs, so these eight numbers are four points and the count passed is 4, not
  // 8.
  const int32_t square[] = {0, 0, 10, 0, 10, 10, 0, 10};
  const int32_t peak[] = {0, 10, 5, 0, 10, 10};               // the border turns back at (5, 0)
  const int32_t arrow[] = {0, 0, 10, 0, 20, 5, 10, 10, 0, 10}; // the border goes on at (20, 5)
  const struct {
    const int32_t *points;
    int count;
    int32_t x, y;
    bool inside;
  } cases[] = {
      {square, 4, 5, 5, true},    {square, 4, 0, 0, true},   {square, 4, 10, 10, true}, {square, 4, 5, 10, true},
      {square, 4, 10, 3, true},   {square, 4, 11, 5, false}, {square, 4, -1, 0, false}, {peak, 3, 2, 0, false},
      {peak, 3, 5, 0, true},      {peak, 3, 5, 5, true},     {peak, 3, -3, 10, false},  {arrow, 5, 5, 5, true},
      {arrow, 5, -5, 5, false},   {arrow, 5, 25, 5, false},  {arrow, 5, 20, 5, true},   {arrow, 5, 15, 5, true},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IsPointInPolygon(c.x, c.y, c.points, c.count), c.inside) << c.x << "," << c.y;
  // Two points enclose nothing, so even (0, 0), a vertex of the square, is outside.
  EXPECT_FALSE(IsPointInPolygon(0, 0, square, 2));
}

TEST(ShellUtilities, TextHelpers) {
  char buffer[32];
  const struct {
    int amount;
    const char *text;
  } money[] = {{0, "$0"}, {999, "$999"}, {1000, "$1,000"}, {1234567, "$1,234,567"},
               {1000000000, "$1,000,000,000"}, {-5000, "$-5000"}};
  for (const auto &m : money) {
    // Thousands are grouped for positive amounts only: 1000 gives "$1,000" but -5000 gives
    // "$-5000".
    FormatMoney(m.amount, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, m.text);
  }
  GetSeatName(buffer, sizeof buffer, 3);
  EXPECT_STREQ(buffer, "EAST");
  GetSeatName(buffer, sizeof buffer, 4);
  EXPECT_STREQ(buffer, "Error");

  char text[] = "  two words  ";
  TrimBlanks(text);
  EXPECT_STREQ(text, "two words");
  EXPECT_EQ(*StringEnd(text), '\0');
  EXPECT_EQ(StringEnd(text) - text, 9);

  // The literal is split before "b" because b is a hex digit and would otherwise be read as part
  // of the \x9E escape.
  const std::string accented = "\xC0\xC5\xE7\xD1\xFF\x8A\x9E" "b";
  std::string plain;
  for (char c : accented)
    plain += StripAccent(c);
  EXPECT_EQ(plain, "AAcNySzb");
}

TEST(ShellUtilities, RandomRangesWithoutAnApplication) {
  // Without the application's generator every draw is 0.
  EXPECT_EQ(RandomInRange(3, 3), 3);
  EXPECT_EQ(RandomInRange(7, 12), 7);
  EXPECT_EQ(RandomInRangeExcept(7, 12, 7), 8);
  // An excluded value outside the range gives 0, which is not itself within 7 to 12.
  EXPECT_EQ(RandomInRangeExcept(7, 12, 30), 0);
}

TEST(ShellUtilities, RectanglesAndPicks) {
  // Right and bottom edges are exclusive: `touching` starts at x = 10, where `a` ends, and does
  // not intersect it.
  const RECT a{0, 0, 10, 10}, overlapping{5, 5, 20, 20}, touching{10, 0, 20, 10}, apart{30, 30, 40, 40};
  EXPECT_TRUE(RectsIntersect(a, overlapping));
  // The overlap runs from 5 to 10 on both axes, so 5 * 5 = 25.
  EXPECT_EQ(RectIntersectionArea(a, overlapping), 25);
  EXPECT_FALSE(RectsIntersect(a, touching));
  EXPECT_EQ(RectIntersectionArea(a, apart), 0);

  EXPECT_EQ(PickRandomOf({42, 7, -1}), 42); // the first without a generator
  EXPECT_EQ(PickRandomOf({-1}), -1);
}
