// The breadth-first search over chains of jumps. After a successful FindJumpPath the entry
// at `count` holds the end; following `parent` from it leads back to entry 0, the start.
#pragma once
#include "chinesecheckers/rules/ChineseTypes.h"

struct ChineseStateRecord;

class ChineseMoveArray {
public:
  // The most points one point reaches by jumps, itself included.
  static constexpr int kMaxEntries = 37;
  struct Entry {
    int32_t point = -1, parent = -1, depth = -1;
  };

  void Clear();
  void Reset(const ChineseStateRecord &record); // Clear, then the occupancy of the record
  bool FindJumpPath(const ChineseStateRecord &record, int start, int end);
  bool Contains(int point) const;
  // The entry of the point reached at the given hop of the found chain; -1 when none.
  int GetHopPoint(int hop) const;
  int GetEndDepth() const;

  Entry entries[kMaxEntries];
  int32_t occupancy[CHINESE_NUM_POINTS] = {};
  int32_t count = 0;
  int32_t spare = 0;

private:
  enum class Expanded { kNothing, kMore, kEnd };
  Expanded Expand(int depth, int end);
};
