/*
 * Converts settings and saved games between structures and fixed byte layouts, with numbers of
 * several bytes stored lowest byte first. A saved game is checked as a whole before any of it is
 * read, so a bad record leaves both sides as they were. Settings are instead forced into range as
 * they are read.
 */
#include "battleships/rules/BattleRecords.h"
#include "common/SaturatingAdd.h"

#include <algorithm>

namespace {
// Two leading bytes, a side of 77 bytes at 2, the other at 2 + 77 = 79, and the targets at 79 + 77
// = 156. Within a side the grid takes 50 bytes, five ships of 5 bytes follow, and shots and hits
// are at 75 and 76.
const int kBlockOne = 2, kBlockTwo = 79, kBlockSize = 77, kShipsAt = 50, kTargetsAt = 156;

uint32_t ReadU32(const uint8_t *p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
void WriteU32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    p[i] = uint8_t(v >> (8 * i));
}

void WriteSide(const BattleSide &side, uint8_t *block) {
  side.PackOwnGrid(block);
  for (int k = 0; k < kBattleShips; ++k)
    side.Ship(k).WriteRecord(block + kShipsAt + 5 * k);
  block[75] = uint8_t(std::clamp(side.shotsFired, 0, 255));
  block[76] = uint8_t(std::clamp(side.hits, 0, 255));
}

// Two squares share a byte, the even column in the high half. Square (3,2) is the low half of byte
// 5 * 2 + 1 = 11.
int PackedState(const uint8_t *block, int x, int y) {
  const uint8_t byte = block[5 * y + x / 2];
  return x % 2 ? byte & 0x0F : byte >> 4;
}

// A side as its owner's grid and ships stand after a volley: a targeted square is packed as
// not fired at, a hit or sunk square holds a ship and a miss none, a ship's hit segments are
// its squares fired at, and a ship is sunk exactly when every square of it is marked sunk.
bool SideIsValid(const uint8_t *block) {
  for (int y = 0; y < kBattleGridSize; ++y)
    for (int x = 0; x < kBattleGridSize; ++x)
      if (PackedState(block, x, y) > SQUARESTATE_SUNK || PackedState(block, x, y) == SQUARESTATE_TARGETED)
        return false;
  bool used[10][10] = {};
  for (int k = 0; k < kBattleShips; ++k) {
    const uint8_t *ship = block + kShipsAt + 5 * k;
    const int length = BattleShipLength(k);
    // Each ship must stand in its own slot, and no hit bit may lie beyond its length: for length 3
    // the largest value is 7, which also means sunk.
    if (ship[0] != k || ship[1] > 1 || ship[2] > 9 || ship[3] > 9 || (ship[4] >> length) != 0)
      return false;
    const bool sunk = ship[4] == (1 << length) - 1;
    for (int i = 0; i < length; ++i) {
      const int x = ship[1] ? ship[2] + i : ship[2], y = ship[1] ? ship[3] : ship[3] + i;
      // The grid test comes first because `used` has only 10 by 10 entries. A square already used
      // means that two ships overlap.
      if (!IsBattleSquare(x, y) || used[x][y])
        return false;
      used[x][y] = true;
      const int state = PackedState(block, x, y);
      const bool hit = (ship[4] >> i) & 1;
      if (state == SQUARESTATE_MISS || hit != (state >= SQUARESTATE_HIT) || sunk != (state == SQUARESTATE_SUNK))
        return false;
    }
  }
  // With all ship squares marked, any hit or sunk square left over belongs to no ship.
  for (int y = 0; y < kBattleGridSize; ++y)
    for (int x = 0; x < kBattleGridSize; ++x)
      if (!used[x][y] && PackedState(block, x, y) >= SQUARESTATE_HIT)
        return false;
  // Read as signed, so bytes above 127 turn negative and are refused.
  const int8_t shots = int8_t(block[75]), hits = int8_t(block[76]);
  return shots >= 0 && shots <= 100 && hits >= 0 && hits <= shots;
}

// A side's shots and hits are the squares of the other side's grid fired at and hit.
bool ShotsMatch(const uint8_t *shooter, const uint8_t *target) {
  int fired = 0, hit = 0;
  for (int y = 0; y < kBattleGridSize; ++y)
    for (int x = 0; x < kBattleGridSize; ++x) {
      const int state = PackedState(target, x, y);
      // Counting this way relies on the order of the states: miss, then hit, then sunk. A hit or
      // sunk square counts as fired at too.
      fired += state >= SQUARESTATE_MISS;
      hit += state >= SQUARESTATE_HIT;
    }
  return int8_t(shooter[75]) == fired && int8_t(shooter[76]) == hit;
}

void ReadSide(const uint8_t *block, BattleSide &side) {
  // The opponent's chosen targets lie on this side's grid, so they are cleared before the grid is
  // replaced.
  side.GetOpponent()->ClearAllTargets();
  side.UnpackOwnGrid(block);
  for (int k = 0; k < kBattleShips; ++k) {
    side.Ship(k).ReadRecord(block + kShipsAt + 5 * k);
    // Reading the record sets only the ship, so it is then placed at its own position to mark its
    // squares.
    side.PlaceShip(k, side.Ship(k).GetX(), side.Ship(k).GetY());
  }
  side.shotsFired = int8_t(block[75]);
  side.hits = int8_t(block[76]);
}
} // namespace

// The block must hold at least 24 bytes. Values out of range are pulled to the nearest limit.
BattleSettings ReadBattleSettings(const uint8_t *block) {
  BattleSettings s;
  s.missiles = std::clamp<int32_t>(int16_t(block[0] | block[1] << 8), 0, 6);
  s.markSunk = block[2] != 0;
  s.spare = block[3];
  s.miniGrids = block[4] != 0;
  // Widened to 64 bits so that a huge stored number becomes 3 and does not turn negative and
  // become 1.
  s.skill = int32_t(std::clamp<int64_t>(ReadU32(block + 8), 1, 3));
  s.played = ReadU32(block + 12);
  s.wins = ReadU32(block + 16);
  s.tied = ReadU32(block + 20);
  return s;
}

namespace {
// Leaves the game counts from byte 12 on alone, which lets CopyBattleOptions use it on another
// player's block.
void WriteBattleOptions(const BattleSettings &s, uint8_t *block) {
  block[0] = uint8_t(s.missiles);
  block[1] = uint8_t(uint16_t(s.missiles) >> 8);
  block[2] = s.markSunk;
  block[3] = s.spare;
  block[4] = s.miniGrids;
  WriteU32(block + 8, uint32_t(s.skill));
}
} // namespace

void WriteBattleSettings(const BattleSettings &s, uint8_t *block) {
  WriteBattleOptions(s, block);
  WriteU32(block + 12, s.played);
  WriteU32(block + 16, s.wins);
  WriteU32(block + 20, s.tied);
}

void WriteBattleDefaults(uint8_t *block) {
  const BattleSettings defaults;
  // 0 missiles stands for the choice that varies.
  block[0] = block[1] = 0;
  block[2] = defaults.markSunk;
  block[3] = defaults.spare;
  block[4] = defaults.miniGrids;
  WriteU32(block + 8, uint32_t(defaults.skill));
}

// Played goes up for every game, while won and tied add 1 or 0.
void CountBattleGame(BattleSettings &s, bool won, bool tied) {
  CountUp(s.played);
  CountUp(s.wins, won);
  CountUp(s.tied, tied);
}
// Going through ReadBattleSettings means the copied missiles and skill are in range even if the
// source's are not.
void CopyBattleOptions(const uint8_t *from, uint8_t *to) { WriteBattleOptions(ReadBattleSettings(from), to); }

void WriteBattleRecord(const BattleSide &one, const BattleSide &two, int turn, int phase, uint8_t *record) {
  record[0] = uint8_t(turn);
  record[1] = uint8_t(phase);
  WriteSide(one, record + kBlockOne);
  WriteSide(two, record + kBlockTwo);
  // Only the first side's target list is stored.
  one.GetTargets(record + kTargetsAt);
}

bool BattleRecordIsValid(const uint8_t *record, size_t size) {
  if (!record || size < size_t(kBattleRecordSize) || record[0] > 1 || record[1] > 2)
    return false;
  // Each side's counts are checked against the other side's grid, so both blocks must be valid by
  // themselves first.
  if (!SideIsValid(record + kBlockOne) || !SideIsValid(record + kBlockTwo) ||
      !ShotsMatch(record + kBlockOne, record + kBlockTwo) || !ShotsMatch(record + kBlockTwo, record + kBlockOne))
    return false;
  for (int i = 0; i < 12; ++i) {
    // A stored 255 reads as -1, the lowest value allowed.
    const int8_t v = int8_t(record[kTargetsAt + i]);
    if (v < -1 || v > 9)
      return false;
  }
  return true;
}

// Fills only the two sides; the turn, the phase and the target list in the record are not applied
// here.
bool ReadBattleRecord(const uint8_t *record, size_t size, BattleSide &one, BattleSide &two) {
  if (!BattleRecordIsValid(record, size))
    return false;
  ReadSide(record + kBlockOne, one);
  ReadSide(record + kBlockTwo, two);
  return true;
}
