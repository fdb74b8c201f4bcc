/*
 * Finds a chain with the fewest jumps between two points, one depth per round, with `entries`
 * serving as both queue and visited list. FindJumpPath repeats Expand until the end turns up or a
 * round adds nothing; GetEndDepth and GetHopPoint then read the chain back. Each search overwrites
 * the result of the last.
 */
#include "chinesecheckers/rules/ChineseMoveArray.h"
#include "chinesecheckers/rules/ChineseBoard.h"
#include "chinesecheckers/rules/ChineseState.h"

void ChineseMoveArray::Clear() {
  for (Entry &e : entries)
    e = Entry{};
  count = 0;
  spare = 0;
}

void ChineseMoveArray::Reset(const ChineseStateRecord &record) {
  Clear();
  ChineseState::FillBoard(record, occupancy);
}

bool ChineseMoveArray::Contains(int point) const {
  for (int i = 0; i < count; ++i)
    if (entries[i].point == point)
      return true;
  return false;
}

// The moving checker still stands on start, so a chain may hop over its own start point.
bool ChineseMoveArray::FindJumpPath(const ChineseStateRecord &record, int start, int end) {
  Reset(record);
  if (!ChineseBoard::IsValidPoint(start) || !ChineseBoard::IsValidPoint(end))
    return false;
  entries[0] = {start, -1, 0};
  count = 1;
  for (int depth = 1;; ++depth) {
    const Expanded result = Expand(depth, end);
    if (result == Expanded::kEnd)
      return true;
    if (result == Expanded::kNothing)
      return false;
  }
}

ChineseMoveArray::Expanded ChineseMoveArray::Expand(int depth, int end) {
  bool added = false;
  // Entries stand in order of depth, so the scan stops at those this round appends.
  for (int i = 0; i < kMaxEntries && i < count && entries[i].depth <= depth - 1; ++i) {
    if (entries[i].depth != depth - 1)
      continue;
    for (int d = 0; d < 6; ++d) {
      // From 120 in direction 3 the checker hops over 119 and lands on 117, if 119 is taken and
      // 117 free.
      const int over = ChineseBoard::GetNeighbour(entries[i].point, d);
      if (over == -1 || occupancy[over] == -1)
        continue;
      const int landing = ChineseBoard::GetNeighbour(over, d);
      if (landing == -1 || occupancy[landing] != -1 || Contains(landing) || count >= kMaxEntries)
        continue;
      // Stored without raising count, so when the search ends here the end sits at entries[count];
      // the bound above keeps that index inside the array.
      entries[count] = {landing, i, depth};
      if (landing == end)
        return Expanded::kEnd;
      ++count;
      added = true;
    }
  }
  return added ? Expanded::kMore : Expanded::kNothing;
}

int ChineseMoveArray::GetEndDepth() const {
  // After a failed search this entry is still cleared or count is at the limit, so the answer is
  // -1.
  return count >= 0 && count < kMaxEntries ? entries[count].depth : -1;
}

int ChineseMoveArray::GetHopPoint(int hop) const {
  if (count < 0 || count >= kMaxEntries)
    return -1;
  for (int i = count; i >= 0; i = entries[i].parent)
    if (entries[i].depth == hop)
      return entries[i].point;
  return -1;
}
