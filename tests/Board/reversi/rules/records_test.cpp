// The settings block and the saved-game blob: round trips, options read in range, refused blobs.
#include "reversi/rules/ReversiRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

TEST(ReversiRecords, DefaultsAndClampedOptions) {
  uint8_t block[kReversiBlockSize];
  std::memset(block, 0xEE, sizeof block);
  WriteReversiDefaults(block);
  ReversiSettings s = ReadReversiSettings(block);
  EXPECT_EQ(s.boardType, 0);
  EXPECT_EQ(s.firstColour, 1);
  EXPECT_EQ(s.alternate, 1);
  EXPECT_EQ(s.skill, 2);
  EXPECT_EQ(s.played + s.wins + s.tied + s.highScore, 0);
  const struct {
    int32_t skill, board;
    int expectSkill, expectBoard;
  } cases[] = {{0, -1, 3, 0}, {4, 2, 3, 0}, {-7, 1, 3, 1}, {1, 0, 1, 0}, {3, 0, 3, 0}}; // other skills: expert
  for (const auto &c : cases) {
    s.skill = c.skill;
    s.boardType = c.board;
    WriteReversiSettings(s, block);
    const ReversiSettings read = ReadReversiSettings(block);
    EXPECT_EQ(read.skill, c.expectSkill);
    EXPECT_EQ(read.boardType, c.expectBoard);
  }
  EXPECT_EQ(block[8], 3) << "skill at offset 8, little-endian";
}

namespace {
// The discs after the moves (2, 3) by seat 0 playing colour 2, which turns (3, 3), then
// (2, 2) by seat 1, which turns it back: worked out by hand from the start position.
void LayDiscs(ReversiSnapshot &s) {
  std::memset(s.position.cells, 0, sizeof s.position.cells);
  auto at = [&](int x, int y) -> int8_t & { return s.position.cells[x * 8 + y]; };
  at(3, 3) = at(4, 4) = 1;
  at(4, 3) = at(3, 4) = 2;
  if (s.moveCount >= 1)
    at(2, 3) = at(3, 3) = 2;
  if (s.moveCount >= 2)
    at(2, 2) = at(3, 3) = 1;
}
} // namespace

TEST(ReversiRecords, SnapshotRoundTrip) {
  ReversiSnapshot s;
  s.noGameInProgress = 0;
  s.humanInput = 1;
  s.position.side = 0; // seat 0 moves again after seat 1's reply
  s.moveCount = 2;
  s.history[0] = {2, 3, 0};
  s.history[1] = {2, 2, 1};
  LayDiscs(s);
  uint8_t blob[kReversiSnapshotSize];
  WriteReversiSnapshot(s, blob);
  EXPECT_EQ(blob[68], 0);
  EXPECT_EQ(blob[69], 0);
  EXPECT_EQ(blob[70], 2);
  EXPECT_EQ(blob[72], 2);
  EXPECT_EQ(blob[75], 2);
  ReversiSnapshot read;
  ASSERT_TRUE(ReadReversiSnapshot(blob, sizeof blob, read));
  EXPECT_EQ(read.moveCount, 2);
  EXPECT_EQ(read.position.side, 0);
  EXPECT_EQ(std::memcmp(read.position.cells, s.position.cells, 64), 0);
  EXPECT_EQ(read.history[1].y, 2);
}

TEST(ReversiRecords, DamagedSnapshotsAreRefused) {
  ReversiSnapshot good;
  good.moveCount = 1;
  good.position.side = 1;
  good.history[0] = {2, 3, 0};
  LayDiscs(good);
  uint8_t base[kReversiSnapshotSize];
  WriteReversiSnapshot(good, base);
  const std::vector<std::function<void(uint8_t *)>> damage = {
      [](uint8_t *b) { b[70] = 61; },         // move count
      [](uint8_t *b) { b[71] = 0xFF; },       // negative move count
      [](uint8_t *b) { b[4 + 10] = 3; },      // a cell
      [](uint8_t *b) { b[4 + 11] = 0xFF; },   // a negative cell
      [](uint8_t *b) { b[68] = 2; },          // seat to move
      [](uint8_t *b) { b[72] = 8; },          // history x
      [](uint8_t *b) { b[74] = 2; },          // history seat
      [](uint8_t *b) { b[0] = 7; },           // flag
      [](uint8_t *b) { b[2] = 2; },           // human input
      [](uint8_t *b) { b[4 + 0] = 1; },       // a disc no move placed
      [](uint8_t *b) { b[4 + 2 * 8 + 3] = 0; }, // a move's square left empty
      [](uint8_t *b) { b[4 + 3 * 8 + 3] = 0; }, // a middle square empty
      [](uint8_t *b) { b[72] = 3, b[73] = 4; }, // a move on a middle square
      [](uint8_t *b) { b[70] = 2, b[75] = 2, b[76] = 3, b[77] = 1; }, // one square taken twice
      [](uint8_t *b) { b[4 + 2 * 8 + 3] = 1; }, // the placed disc in the other colour
      [](uint8_t *b) { b[4 + 3 * 8 + 3] = 1; }, // the disc the move turned left as it was
      [](uint8_t *b) { b[72] = 5, b[73] = 5, b[4 + 2 * 8 + 3] = 0, b[4 + 5 * 8 + 5] = 2; }, // a move that turns nothing
      [](uint8_t *b) { b[68] = 0; }, // the turn with the seat that just moved
  };
  for (size_t i = 0; i < damage.size(); ++i) {
    uint8_t blob[kReversiSnapshotSize];
    std::memcpy(blob, base, sizeof blob);
    damage[i](blob);
    ReversiSnapshot out;
    out.moveCount = 42;
    EXPECT_FALSE(ReadReversiSnapshot(blob, sizeof blob, out)) << "case " << i;
    EXPECT_EQ(out.moveCount, 42) << "left alone";
  }
  ReversiSnapshot out;
  EXPECT_FALSE(ReadReversiSnapshot(base, kReversiSnapshotSize - 1, out)) << "short";
  EXPECT_FALSE(ReadReversiSnapshot(nullptr, kReversiSnapshotSize, out));
  uint8_t unused[kReversiSnapshotSize];
  std::memcpy(unused, base, sizeof unused);
  unused[72 + 3 * 5] = 99; // beyond the move count: not looked at
  EXPECT_TRUE(ReadReversiSnapshot(unused, sizeof unused, out));
}
