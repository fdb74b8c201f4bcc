// The set tests and points of a line of tiles.
#include "rummysquares/rules/RumState.h"

#include <algorithm>

namespace {
// Gives a position in the line, not a tile id; -1 means the line is empty or all jokers.
int FirstNonJoker(const RumState &state, const RumSet &set) {
  const int len = set.GetLength();
  for (int i = 0; i < len; ++i)
    if (!state.IsJoker(set.tiles[i]))
      return i;
  return -1;
}

int LastNonJoker(const RumState &state, const RumSet &set) {
  for (int i = set.GetLength() - 1; i >= 0; --i)
    if (!state.IsJoker(set.tiles[i]))
      return i;
  return -1;
}
} // namespace

int RumState::CountJokers(const RumSet &set) const {
  int n = 0;
  const int len = set.GetLength();
  for (int i = 0; i < len; ++i)
    n += IsJoker(set.tiles[i]);
  return n;
}

int RumState::GetGroupValue(const RumSet &set) const {
  const int f = FirstNonJoker(*this, set);
  return f < 0 ? -1 : GetValue(set.tiles[f]);
}

void RumState::GetJokerValues(const RumSet &set, int first[2], int second[2]) const {
  first[0] = first[1] = second[0] = second[1] = -1;
  const int f = FirstNonJoker(*this, set);
  if (f < 0)
    return;
  const int v = GetValue(set.tiles[f]), k = GetColour(set.tiles[f]);
  const int len = set.GetLength();
  int found = 0;
  for (int j = 0; j < len && found < 2; ++j) {
    if (!IsJoker(set.tiles[j]))
      continue;
    int *out = found++ == 0 ? first : second;
    // A joker's value follows from its distance to the first real tile. In joker, 6, 7 that tile
    // is at index 1, so the joker is 6 + (0 - 1) = 5. The result can fall outside 1 to 13, which
    // IsValidRun checks.
    out[0] = v + (j - f);
    out[1] = k;
  }
}

bool RumState::IsOneColour(const RumSet &set) const {
  const int f = FirstNonJoker(*this, set);
  if (f < 0)
    return false;
  const int len = set.GetLength();
  for (int i = f + 1; i < len; ++i)
    if (!IsJoker(set.tiles[i]) && GetColour(set.tiles[i]) != GetColour(set.tiles[f]))
      return false;
  return true;
}

bool RumState::IsSequence(const RumSet &set) const {
  const int f = FirstNonJoker(*this, set);
  if (f < 0)
    return false;
  int current = GetValue(set.tiles[f]);
  const int len = set.GetLength();
  for (int i = f + 1; i < len; ++i) {
    // A joker takes the next value: 4, joker, 6 steps through 4, 5, 6. Jokers before the first
    // real tile are not looked at here.
    if (IsJoker(set.tiles[i])) {
      ++current;
      continue;
    }
    if (GetValue(set.tiles[i]) != current + 1)
      return false;
    current = GetValue(set.tiles[i]);
  }
  return true;
}

bool RumState::IsValidRun(const RumSet &set) const {
  if (FirstNonJoker(*this, set) < 0)
    return false;
  int first[2], second[2];
  GetJokerValues(set, first, second);
  // Refuses a joker pushed off either end: joker, 1, 2 would need a 0, and 12, 13, joker a 14.
  // Length is not tested here, so IsValidSet has to refuse lines under three tiles.
  for (const int *joker : {first, second})
    if (joker[1] != -1 && (joker[0] < 1 || joker[0] > 13))
      return false;
  return IsOneColour(set) && IsSequence(set);
}

bool RumState::IsValidGroup(const RumSet &set) const {
  const int len = set.GetLength();
  if (len < 3 || len > 4)
    return false;
  const int value = GetGroupValue(set);
  bool seen[4] = {};
  for (int i = 0; i < len; ++i) {
    const int32_t t = set.tiles[i];
    // Jokers may stand for any missing colour, so only real tiles must share the value and differ
    // in colour.
    if (IsJoker(t))
      continue;
    const int colour = GetColour(t);
    if (GetValue(t) != value || colour < 0 || colour > 3 || seen[colour])
      return false;
    seen[colour] = true;
  }
  // Three jokers alone have no value and are no group.
  return value != -1;
}

bool RumState::IsValidSet(const RumSet &set) const {
  // An over-long line holds only its first 13 tiles, so the rest could not be checked.
  if (set.GetLength() < 3 || set.overLong)
    return false;
  return IsValidRun(set) || IsValidGroup(set);
}

int RumState::GetRunValue(const RumSet &set) const {
  const int last = LastNonJoker(*this, set);
  if (last < 0)
    return 0;
  const int lastValue = GetValue(set.tiles[last]);
  int sum = 0;
  const int len = set.GetLength();
  // Jokers count back or forward from the last real tile: in 5, joker, 7 the joker is 7 + (1 - 2)
  // = 6, giving 18. Without jokers this is a plain sum of faces, which suits a group as well.
  for (int i = 0; i < len; ++i)
    sum += IsJoker(set.tiles[i]) ? lastValue + (i - last) : GetValue(set.tiles[i]);
  return sum;
}

int RumState::GetGroupMeldValue(const RumSet &set) const {
  const int len = set.GetLength();
  int value = 0;
  for (int i = 0; i < std::min(len, 4); ++i)
    if (!IsJoker(set.tiles[i]))
      value = GetValue(set.tiles[i]);
  // Each joker counts as the group's value, so 10, joker, 10 gives 30.
  return value * len;
}

int RumState::GetMeldValue(const RumSet &set) const {
  switch (CountJokers(set)) {
  case 0:
    // A line without jokers is summed without testing that it is valid.
    return GetRunValue(set);
  case 1:
    if (IsValidRun(set))
      return GetRunValue(set);
    return IsValidGroup(set) ? GetGroupMeldValue(set) : 0;
  default:
    // Two jokers and one tile can be read both ways, and the higher counts. For 9, joker, joker
    // the run gives 9 + 10 + 11 = 30 and the group 27; for joker, joker, 9 the run gives 24, so
    // the group's 27 is taken.
    return std::max(IsValidRun(set) ? GetRunValue(set) : 0, IsValidGroup(set) ? GetGroupMeldValue(set) : 0);
  }
}

const char *RumState::DescribeBadSet(const RumSet &set) const {
  const int len = set.GetLength();
  if (len == 1)
    return "SID_RUMMYSQUARES_ONETILE";
  if (len == 2)
    return "SID_RUMMYSQUARES_TWOTILES";
  if (set.overLong)
    return "SID_RUMMYSQUARES_TOOMANYTILES";
  // Either trait marks the line as a failed run: 3, 4, 6 of one colour gets this message. A line
  // with neither is described as a failed group.
  if (IsOneColour(set) || IsSequence(set))
    return "SID_RUMMYSQUARES_INVALIDSEQUENCE";
  return "SID_RUMMYSQUARES_INVALIDGROUP";
}
