// A line of tiles in order: up to 13 tile ids, the first -1 ends it. A board line longer
// than 13 keeps its first 13 and is marked over-long.
#pragma once
#include "rummysquares/rules/RumTypes.h"

class RumState;

class RumSet {
public:
  RumSet() { Clear(); }
  void Clear();
  void Append(int32_t tile);
  void CopyFrom(const RumSet &set) { *this = set; }
  int GetLength() const;
  bool HasTile(int32_t tile) const;
  int IndexOf(int32_t tile) const; // -1 when absent
  bool HasTile(const RumState &state, int colour, int value) const;
  bool IsAtEnd(const RumState &state, int colour, int value) const;
  bool CanRemove(const RumState &state, int colour, int value) const;
  int32_t GetSplitTile(const RumState &state, int colour, int value) const;
  int32_t RemoveTile(int32_t tile);
  int32_t RemoveTile(const RumState &state, int colour, int value);
  bool Equals(const RumSet &set) const;
  int32_t operator[](int i) const { return tiles[i]; }

  int32_t tiles[RUM_SET_SIZE];
  bool overLong = false;
};
