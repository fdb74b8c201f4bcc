/*
 * Sets up the starting position, counts pips, and converts a board to and from its fixed 280-byte
 * record. Write and Read must agree on each offset, with the wider fields in little-endian order.
 * Read loads the fields first and checks them afterwards, so that a caller gets either a board
 * within the ranges or nothing.
 */
#include "Palmgammon/rules/board.h"

#include "common/LittleEndian.h"
#include "Palmgammon/rules/packed_move.h"

namespace gammon {
namespace {

struct Placement {
  int index, side, count;
};
// The computer's stones mirror the human's at 25 - index: 24, 13, 8 and 6 against 1, 12, 17 and
// 19. Each side has 15 stones and 2*24 + 5*13 + 3*8 + 5*6 = 167 pips. Trays and bars get their
// owner even while empty.
constexpr Placement kStart[] = {
    {1, kHuman, 2},     {12, kHuman, 5},    {17, kHuman, 3},    {19, kHuman, 5},
    {6, kComputer, 5},  {8, kComputer, 3},  {13, kComputer, 5}, {24, kComputer, 2},
    {kTray2, kComputer, 0}, {kTray1, kHuman, 0}, {kBar1, kHuman, 0}, {kBar2, kComputer, 0},
};

constexpr uint32_t kMaxCountdown = 30;
// All 15 stones on the bar at 25 pips each, 375.
constexpr uint32_t kMaxPips = kStonesPerSide * 25;

// The side a tray or bar belongs to; 0 for the points.
int SideOfSpecial(int index) {
  switch (index) {
  case kTray1: case kBar1: return kHuman;
  case kTray2: case kBar2: return kComputer;
  default: return 0;
  }
}

bool EntriesValid(const Board &b) {
  int total[3] = {0, 0, 0};
  for (int i = 0; i < kEntries; ++i) {
    const BoardEntry &e = b.entries[i];
    // Checked first because owner indexes total below. An empty entry passes with any owner from 0
    // to 2.
    if (e.owner > 2 || e.count > kStonesPerSide) return false;
    if (e.count == 0) continue;
    if (e.owner == 0) return false;
    int special = SideOfSpecial(i);
    if (special != 0 && int(e.owner) != special) return false;
    total[e.owner] += e.count;
  }
  return total[kHuman] == kStonesPerSide && total[kComputer] == kStonesPerSide;
}

bool MoveFieldsValid(uint32_t packed) {
  Move m = UnpackMove(packed);
  if (m.from >= kEntries || m.to >= kEntries) return false;
  for (uint8_t p : m.hitsOnWay)
    if (p > 24) return false;
  return true;
}

bool TurnFieldsValid(const Board &b) {
  if (b.turnState > kGameOver || b.countdown > kMaxCountdown || b.sideToMove > 2) return false;
  // Only the opening roll runs without a side to move.
  if (b.sideToMove == 0 && b.turnState > kOpeningRolled) return false;
  if (b.firstTurnMark > 2 || b.lastDoubler > 2) return false;
  for (int k = 0; k < 2; ++k)
    if (b.dice[k] < 1 || b.dice[k] > 6 || b.uses[k] > 2) return false;
  if (b.cubeExponent > kMaxCubeExponent || b.doubledThisTurn > 1) return false;
  // The queue count must be in range before the loop below indexes the queue; slots past the count
  // are not checked.
  if (b.pips[0] > kMaxPips || b.pips[1] > kMaxPips || b.queueCount > kMaxQueued) return false;
  for (int q = 0; q < b.queueCount; ++q)
    if (!MoveFieldsValid(b.queue[q])) return false;
  return true;
}

} // namespace

// The distance a stone still has to go: the human's point 19 gives 25 - 19 = 6, and the computer's
// point 6 gives 6 as it stands.
int PipValue(int side, int index) {
  if (index == BarOf(side)) return 25;
  if (index == TrayOf(side)) return 0;
  return side == kHuman ? 25 - index : index;
}

Board Board::Starting() {
  Board b;
  for (const Placement &p : kStart) b.entries[p.index] = {uint32_t(p.side), uint16_t(p.count)};
  return b;
}

int Board::PipCount(int side) const {
  int sum = 0;
  for (int i = 0; i < kEntries; ++i) sum += StonesOf(side, i) * PipValue(side, i);
  return sum;
}

// The pips field is a stored copy, so it goes stale when stones move until this runs; Starting
// leaves it at zero.
void Board::UpdatePips() {
  pips = {uint32_t(PipCount(kHuman)), uint32_t(PipCount(kComputer))};
}

void Board::Write(std::span<uint8_t, kBoardBytes> out) const {
  uint8_t *p = out.data();
  // The fields leave gaps, such as bytes 6 and 7 of each entry and bytes 241 to 243; clearing them
  // first gives equal boards equal records.
  for (auto &byte : out) byte = 0;
  for (int i = 0; i < kEntries; ++i) {
    PutLE32(p + 8 * i, entries[i].owner);
    PutLE16(p + 8 * i + 4, entries[i].count);
  }
  PutLE32(p + 224, turnState);
  PutLE32(p + 228, countdown);
  PutLE32(p + 232, sideToMove);
  p[236] = firstTurnMark;
  p[237] = dice[0];
  p[238] = dice[1];
  p[239] = uses[0];
  p[240] = uses[1];
  PutLE32(p + 244, lastDoubler);
  p[248] = cubeExponent;
  p[249] = doubledThisTurn;
  PutLE32(p + 252, pips[0]);
  PutLE32(p + 256, pips[1]);
  p[260] = queueCount;
  for (int q = 0; q < kMaxQueued; ++q) PutLE32(p + 262 + 4 * q, queue[q]);
}

std::optional<Board> Board::Read(std::span<const uint8_t, kBoardBytes> in) {
  const uint8_t *p = in.data();
  Board b;
  for (int i = 0; i < kEntries; ++i) {
    uint32_t count = GetLE16(p + 8 * i + 4);
    b.entries[i] = {GetLE32(p + 8 * i), uint16_t(count)};
  }
  b.turnState = GetLE32(p + 224);
  b.countdown = GetLE32(p + 228);
  b.sideToMove = GetLE32(p + 232);
  b.firstTurnMark = p[236];
  b.dice = {p[237], p[238]};
  b.uses = {p[239], p[240]};
  b.lastDoubler = GetLE32(p + 244);
  b.cubeExponent = p[248];
  b.doubledThisTurn = p[249];
  b.pips = {GetLE32(p + 252), GetLE32(p + 256)};
  b.queueCount = p[260];
  for (int q = 0; q < kMaxQueued; ++q) b.queue[q] = GetLE32(p + 262 + 4 * q);
  if (!EntriesValid(b) || !TurnFieldsValid(b)) return std::nullopt;
  return b;
}

} // namespace gammon
