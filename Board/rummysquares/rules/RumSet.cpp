/*
 * Keeps a line of tile ids packed at the front of a fixed array and works out which tile can leave
 * a line without spoiling it. The length is not stored but counted up to the first -1, so every
 * edit must leave no gap. The line holds ids alone, so tests on colour and value ask the RumState
 * passed in.
 */
#include "rummysquares/rules/RumSet.h"
#include "rummysquares/rules/RumHost.h"
#include "rummysquares/rules/RumState.h"

namespace {
const char *const kSource = "Board/rummyCubesAI";
}

void RumSet::Clear() {
  for (int32_t &t : tiles)
    t = -1;
  overLong = false;
}

void RumSet::Append(int32_t tile) {
  const int len = GetLength();
  RUM_ASSERT(len < RUM_SET_SIZE, kSource);
  // A fourteenth tile is dropped, and overLong is not set here.
  if (len < RUM_SET_SIZE)
    tiles[len] = tile;
}

int RumSet::GetLength() const {
  int n = 0;
  while (n < RUM_SET_SIZE && tiles[n] != -1)
    ++n;
  return n;
}

bool RumSet::HasTile(int32_t tile) const { return IndexOf(tile) >= 0; }

int RumSet::IndexOf(int32_t tile) const {
  const int len = GetLength();
  for (int i = 0; i < len; ++i)
    if (tiles[i] == tile)
      return i;
  return -1;
}

bool RumSet::HasTile(const RumState &state, int colour, int value) const {
  const int len = GetLength();
  for (int i = 0; i < len; ++i)
    if (state.GetColour(tiles[i]) == colour && state.GetValue(tiles[i]) == value)
      return true;
  return false;
}

bool RumSet::IsAtEnd(const RumState &state, int colour, int value) const {
  const int len = GetLength();
  auto is = [&](int i) { return state.GetColour(tiles[i]) == colour && state.GetValue(tiles[i]) == value; };
  // The length tests keep an empty line from reading index -1.
  return len > 0 && (is(0) || (len >= 2 && is(len - 1)));
}

bool RumSet::CanRemove(const RumState &state, int colour, int value) const {
  const int len = GetLength();
  if (len < 4 || !HasTile(state, colour, value))
    return false;
  // Three tiles must remain. A group of four can spare any tile, but a run only an end one, as a
  // gap would break the sequence.
  if (len == 4 && state.IsValidGroup(*this))
    return true;
  return state.IsValidRun(*this) && !overLong && IsAtEnd(state, colour, value);
}

int32_t RumSet::GetSplitTile(const RumState &state, int colour, int value) const {
  const int len = GetLength();
  if (len < 7 || overLong)
    return -1;
  // Leaves at least three tiles on each side: with 7 tiles only index 3 will do, with 8 indexes 3
  // and 4.
  for (int i = 3; i <= len - 4; ++i)
    if (state.GetColour(tiles[i]) == colour && state.GetValue(tiles[i]) == value)
      return tiles[i];
  return -1;
}

int32_t RumSet::RemoveTile(int32_t tile) {
  const int at = IndexOf(tile);
  if (at < 0)
    return -1;
  // Closes the gap, since a -1 in the middle would cut the line short.
  for (int i = at; i < RUM_SET_SIZE - 1; ++i)
    tiles[i] = tiles[i + 1];
  tiles[RUM_SET_SIZE - 1] = -1;
  return tile;
}

int32_t RumSet::RemoveTile(const RumState &state, int colour, int value) {
  const int len = GetLength();
  for (int i = 0; i < len; ++i)
    if (state.GetColour(tiles[i]) == colour && state.GetValue(tiles[i]) == value)
      return RemoveTile(tiles[i]);
  return -1;
}

bool RumSet::Equals(const RumSet &set) const {
  for (int i = 0; i < RUM_SET_SIZE; ++i)
    if (tiles[i] != set.tiles[i])
      return false;
  return true;
}
