/*
 * Converts Reversi settings and saved games between structs and little-endian byte blocks, and
 * updates the statistics. Options out of range are repaired on reading, while a saved game is
 * refused whole when a check fails. The snapshot reader checks field ranges first, then that the
 * occupied squares match the moves, and last replays the game through the rules. That order
 * matters, because the later steps use the saved coordinates as array indices.
 */
#include "reversi/rules/ReversiRecords.h"
#include "common/LittleEndian.h"
#include "reversi/rules/ReversiRules.h"
#include "common/SaturatingAdd.h"

#include <algorithm>
#include <cstring>

namespace {
int32_t Get32(const uint8_t *p) { return static_cast<int32_t>(GetLE32(p)); }
int16_t Get16(const uint8_t *p) { return static_cast<int16_t>(GetLE16(p)); }
void Put32(uint8_t *p, int32_t v) { PutLE32(p, static_cast<uint32_t>(v)); }
void Put16(uint8_t *p, int16_t v) { PutLE16(p, static_cast<uint16_t>(v)); }
bool IsFlag(int v) { return v == 0 || v == 1; }
} // namespace

ReversiSettings ReadReversiSettings(const uint8_t *block) {
  ReversiSettings s;
  // A null block gives the struct's defaults, among them skill 2, whereas a stored skill out of
  // range becomes 3.
  if (!block)
    return s;
  s.boardType = Get32(block) == 1 ? 1 : 0;
  s.firstColour = block[4] ? 1 : 0;
  s.alternate = block[5] ? 1 : 0;
  const int32_t skill = Get32(block + 8);
  s.skill = skill >= 1 && skill <= 3 ? skill : 3; // any other skill plays as the expert
  s.played = Get32(block + 12);
  s.wins = Get32(block + 16);
  s.tied = Get32(block + 20);
  s.highScore = Get32(block + 24);
  return s;
}

void WriteReversiSettings(const ReversiSettings &s, uint8_t *block) {
  if (!block)
    return;
  Put32(block, s.boardType);
  block[4] = s.firstColour;
  block[5] = s.alternate;
  // Bytes 6 and 7 pad the two flags so that the skill starts at offset 8.
  block[6] = block[7] = 0;
  Put32(block + 8, s.skill);
  Put32(block + 12, s.played);
  Put32(block + 16, s.wins);
  Put32(block + 20, s.tied);
  Put32(block + 24, s.highScore);
}

void WriteReversiDefaults(uint8_t *block) { WriteReversiSettings(ReversiSettings{}, block); }

void CopyReversiOptions(const uint8_t *from, uint8_t *to) {
  if (!from || !to)
    return;
  const ReversiSettings saved = ReadReversiSettings(from);
  // The target is read first and written back whole, which is how its statistics survive; its own
  // options are overwritten.
  ReversiSettings s = ReadReversiSettings(to);
  s.boardType = saved.boardType;
  s.firstColour = saved.firstColour;
  s.alternate = saved.alternate;
  s.skill = saved.skill;
  WriteReversiSettings(s, to);
}

void WriteReversiSnapshot(const ReversiSnapshot &s, uint8_t *blob) {
  // Clears the bytes no field covers: byte 1, and the last two after the history, which ends at 72
  // + 3 * 64 = 264.
  std::memset(blob, 0, kReversiSnapshotSize);
  blob[0] = s.noGameInProgress;
  Put16(blob + 2, s.humanInput);
  std::memcpy(blob + 4, s.position.cells, 64);
  Put16(blob + 68, s.position.side);
  Put16(blob + 70, s.moveCount);
  for (int i = 0; i < 64; ++i) {
    blob[72 + 3 * i] = static_cast<uint8_t>(s.history[i].x);
    blob[73 + 3 * i] = static_cast<uint8_t>(s.history[i].y);
    blob[74 + 3 * i] = static_cast<uint8_t>(s.history[i].seat);
  }
}

namespace {
// The moves, each legal for its seat, lead from the start to the saved discs' colours and
// seat to move, with seat 0 playing either colour; the options may since have swapped every
// disc's colour.
bool ReplaysToPosition(const ReversiSnapshot &s) {
  // Tries seat 0 with each colour, since the blob does not record which one it played.
  for (int seat0Colour : {1, 2}) {
    const ReversiRules rules(seat0Colour);
    ReversiPosition position;
    ReversiRules::SetStart(position, 0);
    bool legal = true;
    for (int i = 0; i < s.moveCount && legal; ++i) {
      // The seat comes from the history because ApplyMove leaves the side alone, and a pass shows
      // only as the same seat moving twice.
      position.side = s.history[i].seat;
      legal = rules.IsLegalMove(position, s.history[i].x, s.history[i].y);
      rules.ApplyMove(position, s.history[i].x, s.history[i].y);
    }
    if (!legal)
      continue;
    bool same = true, swapped = true;
    for (int cell = 0; cell < 64; ++cell) {
      const int8_t want = s.position.cells[cell], got = position.cells[cell];
      same = same && want == got;
      // Colours swap as 3 - colour, so 1 becomes 2 and 2 becomes 1, while an empty cell must stay
      // empty.
      swapped = swapped && want == (got == 0 ? 0 : 3 - got);
    }
    if (!same && !swapped)
      continue;
    // The seat to move is the one the last move handed the turn to (a pass gives it back).
    if (s.moveCount == 0)
      return true;
    // If seat 0 moved last and NextTurn gives 1, seat 1 must be to move; if it gives -1, seat 0
    // must be. After a finished game either seat is accepted.
    const int last = s.history[s.moveCount - 1].seat, next = rules.NextTurn(position, last);
    return next == 0 || s.position.side == (next == 1 ? 1 - last : last);
  }
  return false;
}
} // namespace

bool ReadReversiSnapshot(const uint8_t *blob, size_t size, ReversiSnapshot &snapshot) {
  if (!blob || size < static_cast<size_t>(kReversiSnapshotSize))
    return false;
  // Filled as a local and copied out only at the end, so a refused blob leaves the caller's
  // snapshot as it was.
  ReversiSnapshot s;
  s.noGameInProgress = blob[0];
  s.humanInput = Get16(blob + 2);
  std::memcpy(s.position.cells, blob + 4, 64);
  s.position.side = Get16(blob + 68);
  s.moveCount = Get16(blob + 70);
  if (!IsFlag(s.noGameInProgress) || !IsFlag(s.humanInput) || !IsFlag(s.position.side) || s.moveCount < 0 ||
      s.moveCount > 60)
    return false;
  for (int8_t cell : s.position.cells)
    if (cell < 0 || cell > 2)
      return false;
  for (int i = 0; i < 64; ++i) {
    ReversiHistoryEntry &e = s.history[i];
    e.x = static_cast<int8_t>(blob[72 + 3 * i]);
    e.y = static_cast<int8_t>(blob[73 + 3 * i]);
    e.seat = static_cast<int8_t>(blob[74 + 3 * i]);
    // Entries past the move count are loaded but not checked, so nothing may use them as squares.
    if (i < s.moveCount && (!IsOnBoard(e.x, e.y) || !IsFlag(e.seat)))
      return false;
  }
  // A game starts with the four middle discs and each move places one more: the discs on the
  // board are those four and the squares of the moves, each square taken once.
  ReversiPosition start;
  ReversiRules::SetStart(start, 0);
  bool placed[64] = {};
  for (int cell = 0; cell < 64; ++cell)
    placed[cell] = start.cells[cell] != 0;
  for (int i = 0; i < s.moveCount; ++i) {
    const int cell = s.history[i].x * 8 + s.history[i].y;
    if (placed[cell])
      return false;
    // Marking the square at once makes a second move there fail, as does a move onto one of the
    // four starting squares.
    placed[cell] = true;
  }
  for (int cell = 0; cell < 64; ++cell)
    if (placed[cell] != (s.position.cells[cell] != 0))
      return false;
  if (!ReplaysToPosition(s))
    return false;
  snapshot = s;
  return true;
}

void CountReversiGame(ReversiSettings &s, bool won, bool tied, int discs) {
  CountUp(s.played);
  CountUp(s.wins, won);
  CountUp(s.tied, tied);
  if (discs > s.highScore)
    s.highScore = discs;
}
