// The shell's small utilities: random numbers in a range, the hit test of board spaces,
// and text helpers for single-byte Windows-1252 texts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

struct RECT;

int RandomInRange(int low, int high); // low to high inclusive
// Low to high other than except; except outside the range is reported and gives 0.
int RandomInRangeExcept(int low, int high, int except);

// One of up to ten numbers, the list ended by -1; an empty list is reported and gives -1.
int PickRandomOf(std::initializer_list<int> numbers);

// Inside or on the border of the polygon of `count` (x, y) pairs, at least three.
bool IsPointInPolygon(int32_t x, int32_t y, const int32_t *points, int count);

char StripAccent(char c); // accented Windows-1252 letters to their plain letters
void FormatMoney(int amount, char *buffer, size_t size); // "$1,234,567"
void GetSeatName(char *buffer, size_t size, int seat);   // "SOUTH", "WEST", "NORTH", "EAST"
void TrimBlanks(char *text);
char *StringEnd(char *text);
const char *GetNumberedShellString(const char *key, int n); // the text of key + decimal n

// Rectangles {left, top, right, bottom}: a shared edge is no overlap.
bool RectsIntersect(const RECT &a, const RECT &b);
int RectIntersectionArea(const RECT &a, const RECT &b);
void RequestQuitNow();
