/*
 * Draws random numbers, tests points and rectangles, and formats or trims text in buffers that the
 * caller supplies. The functions work on their arguments alone, but for the static key buffer of
 * the numbered strings and the shell itself. The drawing functions rest on RandomNumber, and the
 * overlap test on the overlap area.
 */
#include "shell/util.h"
#include "shell/shellfuncs.h"
#include "platform/sysfuncs.h"
#include "voklib/vokshell.h"
#include "win32/types.h"

#include <algorithm>

#include <cstdio>
#include <cstring>

namespace {
// A run of accented letters and the plain letter they all become.
const struct {
  // Both ends belong to the run; no two runs overlap, so their order does not matter.
  unsigned char first, last;
  char plain;
} kAccents[] = {{0xC0, 0xC5, 'A'}, {0xE0, 0xE5, 'a'}, {0xC8, 0xCB, 'E'}, {0xE8, 0xEB, 'e'}, {0xCC, 0xCF, 'I'},
                {0xEC, 0xEF, 'i'}, {0xD2, 0xD6, 'O'}, {0xF2, 0xF6, 'o'}, {0xD9, 0xDC, 'U'}, {0xF9, 0xFC, 'u'},
                {0xC7, 0xC7, 'C'}, {0xE7, 0xE7, 'c'}, {0xD1, 0xD1, 'N'}, {0xF1, 0xF1, 'n'}, {0xDD, 0xDD, 'Y'},
                {0x9F, 0x9F, 'Y'}, {0xFD, 0xFD, 'y'}, {0xFF, 0xFF, 'y'}, {0x8A, 0x8A, 'S'}, {0x9A, 0x9A, 's'},
                {0x8E, 0x8E, 'Z'}, {0x9E, 0x9E, 'z'}};

const char *const kSeatNames[] = {"SOUTH", "WEST", "NORTH", "EAST"};

struct Point {
  int64_t x, y;
};

// The index wraps round, so the edge after the last point leads back to point 0.
Point PointAt(const int32_t *points, int count, int index) {
  index %= count;
  return {points[2 * index], points[2 * index + 1]};
}

bool Between(int64_t value, int64_t a, int64_t b) { return a <= b ? a <= value && value <= b : b <= value && value <= a; }
} // namespace

int RandomInRange(int low, int high) { return low + RandomNumber(high - low + 1); }

int RandomInRangeExcept(int low, int high, int except) {
  if (except < low || except > high) {
    VOK_ASSERT_AS(false, "iExcept >= iLow && iExcept <= iHigh");
    return 0;
  }
  if (low >= high)
    return low;
  // Draws from one number fewer and steps over the gap: for 1 to 4 except 2, a draw of 1 stays, 2
  // becomes 3 and 3 becomes 4.
  int n = RandomInRange(low, high - 1);
  return n >= except ? n + 1 : n;
}

int PickRandomOf(std::initializer_list<int> numbers) {
  const int kMostNumbers = 10;
  int count = 0;
  for (int n : numbers) {
    if (n == -1 || count == kMostNumbers)
      break;
    ++count;
  }
  if (count == 0) {
    VOK_ASSERT_AS(false, "iCount > 0");
    return -1;
  }
  return numbers.begin()[RandomNumber(count)];
}

bool IsPointInPolygon(int32_t px, int32_t py, const int32_t *points, int count) {
  if (!points || count < 3)
    return false;
  const int64_t x = px, y = py;
  int crossings = 0;
  for (int i = 0; i < count; ++i) {
    Point a = PointAt(points, count, i), b = PointAt(points, count, i + 1);
    // A zero cross product puts the point on the edge's line, and the two range tests put it
    // within the edge.
    if (Between(x, a.x, b.x) && Between(y, a.y, b.y) && (x - a.x) * (b.y - a.y) - (y - a.y) * (b.x - a.x) == 0)
      return true;
    if ((a.y < y && y < b.y) || (b.y < y && y < a.y)) {
      int64_t dx = b.x - a.x, dy = b.y - a.y;
      if (dy < 0) {
        dx = -dx;
        dy = -dy;
      }
      // Counts an edge crossed to the right of the point: for (5, 5) the edge (10, 0) to (10, 10)
      // gives 0 * 5 - 10 * -5 = 50. The sign flip above keeps the test valid for edges running the
      // other way.
      if (dx * (y - a.y) - dy * (x - a.x) > 0)
        ++crossings;
    }
    if (y == b.y && x < b.x) {
      // A vertex counts once where the border goes on in the same vertical direction.
      Point c = PointAt(points, count, i + 2), d = PointAt(points, count, i + 3);
      // A level edge after b is passed over to see where the border goes next; at a peak it turns
      // back, the product is negative and nothing is counted.
      int64_t onward = c.y != b.y ? c.y - b.y : d.y - c.y;
      if ((b.y - a.y) * onward > 0)
        ++crossings;
    }
  }
  return crossings % 2 == 1;
}

char StripAccent(char c) {
  // Plain char may be signed, which would make 0xE9 negative and match no run.
  const unsigned char code = static_cast<unsigned char>(c);
  for (const auto &run : kAccents)
    if (run.first <= code && code <= run.last)
      return run.plain;
  return c;
}

// The %.3d keeps the zeros within a group: 1005 gives $1,005.
void FormatMoney(int amount, char *buffer, size_t size) {
  if (amount < 1000)
    std::snprintf(buffer, size, "$%d", amount);
  else if (amount < 1000000)
    std::snprintf(buffer, size, "$%d,%.3d", amount / 1000, amount % 1000);
  else if (amount < 1000000000)
    std::snprintf(buffer, size, "$%d,%.3d,%.3d", amount / 1000000, amount / 1000 % 1000, amount % 1000);
  else
    std::snprintf(buffer, size, "$%d,%.3d,%.3d,%.3d", amount / 1000000000, amount / 1000000 % 1000,
                  amount / 1000 % 1000, amount % 1000);
}

void GetSeatName(char *buffer, size_t size, int seat) {
  std::snprintf(buffer, size, "%s", seat >= 0 && seat < 4 ? kSeatNames[seat] : "Error");
}

void TrimBlanks(char *text) {
  if (!text)
    return;
  size_t start = std::strspn(text, " ");
  size_t length = std::strlen(text + start);
  while (length > 0 && text[start + length - 1] == ' ')
    --length;
  // The two ranges can overlap, which memmove allows; a text of blanks alone ends up empty.
  std::memmove(text, text + start, length);
  text[length] = '\0';
}

char *StringEnd(char *text) { return text + std::strlen(text); }

const char *GetNumberedShellString(const char *key, int n) {
  // One buffer for all calls: the next call overwrites the key.
  static char numberedKey[256];
  std::snprintf(numberedKey, sizeof numberedKey, "%s%i", key, n);
  return GetShellString(numberedKey);
}

int RectIntersectionArea(const RECT &a, const RECT &b) {
  long width = std::min(a.right, b.right) - std::max(a.left, b.left);
  long height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  // Both sides are tested, as two negative ones would give a positive product.
  return width > 0 && height > 0 ? static_cast<int>(width * height) : 0;
}

bool RectsIntersect(const RECT &a, const RECT &b) { return RectIntersectionArea(a, b) > 0; }

void RequestQuitNow() {
  if (gShell)
    gShell->RequestQuit(true);
}
