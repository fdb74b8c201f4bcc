/*
 * Pins down the backgammon board and the preferences record around it, both as values and as
 * stored bytes. The layout tests give fields distinctive values, write them out, compare single
 * bytes at fixed offsets and then read the record back for equality. The refusal tests take
 * written bytes, spoil them and expect the reader to return failure. No state passes from one test
 * to the next.
 */
#include "Palmgammon/rules/board.h"
#include "Palmgammon/rules/packed_move.h"
#include "Palmgammon/rules/preferences_record.h"

#include <gtest/gtest.h>

namespace gammon {
namespace {

// The sides run in opposite directions, so a stone of side 1 on point 1 and a stone of side 2 on
// point 24 both have 24 pips to go.
TEST(GammonBoard, StartingPositionHas167PipsASide) {
  Board b = Board::Starting();
  EXPECT_EQ(b.PipCount(kHuman), 167);
  EXPECT_EQ(b.PipCount(kComputer), 167);
  EXPECT_EQ(b.StonesOf(kHuman, 1), 2);
  EXPECT_EQ(b.StonesOf(kComputer, 24), 2);
  EXPECT_EQ(b.entries[kTray2].owner, 2u);
  EXPECT_EQ(b.entries[kTray1].owner, 1u);
  EXPECT_EQ(b.entries[kBar1].owner, 1u);
  EXPECT_EQ(b.entries[kBar2].owner, 2u);
  EXPECT_EQ(b.dice[0], 6);
  EXPECT_EQ(b.sideToMove, 1u);
}

TEST(GammonBoard, StoredLayoutIsLittleEndianAtFixedOffsets) {
  Board b = Board::Starting();
  b.turnState = kMoving;
  b.countdown = 12;
  b.sideToMove = 2;
  b.firstTurnMark = 2;
  b.dice = {3, 5};
  b.uses = {1, 0};
  b.lastDoubler = 1;
  b.cubeExponent = 3;
  b.doubledThisTurn = 1;
  b.UpdatePips();
  b.queueCount = 1;
  // The mask clears bits 15 and 31, leaving 0x00A132C3, whose low bytes C3 and 32 are expected at
  // offsets 262 and 263.
  b.queue[0] = 0x00A1B2C3 & 0x7FFF7FFF;
  std::array<uint8_t, kBoardBytes> bytes{};
  b.Write(bytes);
  // An entry takes eight bytes, the owner at +0 and the count at +4, so point 12 starts at byte 96
  // and the turn state follows the entries at 224.
  EXPECT_EQ(bytes[8 * 12 + 0], 1);   // point 12 owner
  EXPECT_EQ(bytes[8 * 12 + 4], 5);   // point 12 count
  EXPECT_EQ(bytes[224], kMoving);
  EXPECT_EQ(bytes[228], 12);
  EXPECT_EQ(bytes[232], 2);
  EXPECT_EQ(bytes[236], 2);
  EXPECT_EQ(bytes[237], 3);
  EXPECT_EQ(bytes[238], 5);
  EXPECT_EQ(bytes[239], 1);
  EXPECT_EQ(bytes[244], 1);
  EXPECT_EQ(bytes[248], 3);
  EXPECT_EQ(bytes[249], 1);
  EXPECT_EQ(bytes[252], 167);
  EXPECT_EQ(bytes[260], 1);
  EXPECT_EQ(bytes[262], 0xC3);
  EXPECT_EQ(bytes[263], 0x32);
  auto back = Board::Read(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, b);
}

// Bits 0-4 hold the start, 5-9 the target, 10-13 the uses left of both dice, 14-15 which dice are
// spent, and five bits each from 16 on the points hit on the way.
TEST(GammonBoard, PackedMoveFieldsSitInTheirBits) {
  Move m;
  m.from = 27;
  m.to = 20;
  m.usesLeft = {1, 2};
  m.usesDie = {true, true};
  m.hitsOnWay = {23, 21, 0};
  uint32_t packed = PackMove(m);
  EXPECT_EQ(packed & 31, 27u);
  EXPECT_EQ((packed >> 5) & 31, 20u);
  EXPECT_EQ((packed >> 10) & 3, 1u);
  EXPECT_EQ((packed >> 12) & 3, 2u);
  EXPECT_EQ((packed >> 14) & 3, 3u);
  EXPECT_EQ((packed >> 16) & 31, 23u);
  EXPECT_EQ((packed >> 21) & 31, 21u);
  EXPECT_EQ(UnpackMove(packed), m);
}

// Each stored field pushed out of range makes the whole record unreadable.
TEST(GammonBoard, RecordWithAnyFieldOutOfRangeIsRefused) {
  struct Case {
    const char *what;
    std::size_t offset;
    uint8_t value;
  };
  // Most values replace the low byte of a wider field. The pip case sets the second byte instead:
  // 167 + 2 * 256 = 679. In the last case byte 262 carries the start in its low five bits, so 30
  // changes the start and leaves the target at 8.
  const Case cases[] = {
      {"owner 3", 8 * 5, 3},
      {"count above 15", 8 * 6 + 4, 16},
      {"stones of a side not 15", 8 * 6 + 4, 4},
      {"stones without owner", 8 * 6, 0},
      {"state 9", 224, 9},
      {"countdown 200", 228, 200},
      {"side to move 3", 232, 3},
      {"first-turn mark 3", 236, 3},
      {"die 0", 237, 0},
      {"die 7", 238, 7},
      {"uses 3", 239, 3},
      {"last doubler 3", 244, 3},
      {"cube exponent 7", 248, 7},
      {"doubled flag 2", 249, 2},
      {"pip count 679", 253, 2},
      {"five queued moves", 260, 5},
      {"queued move from 30", 262, 30},
  };
  Board b = Board::Starting();
  b.turnState = kMoving;
  b.queueCount = 1;
  b.queue[0] = PackMove(Move{13, 8, {0, 0}, {true, true}, {}});
  std::array<uint8_t, kBoardBytes> good{};
  b.Write(good);
  // Without this check a record refused for some other reason would make every case below pass.
  ASSERT_TRUE(Board::Read(good).has_value());
  for (const Case &c : cases) {
    std::array<uint8_t, kBoardBytes> bad = good;
    bad[c.offset] = c.value;
    EXPECT_FALSE(Board::Read(bad).has_value()) << c.what;
  }
}

// Until the opening roll is settled nobody is on turn, so side 0 is valid in those three states
// and refused in the later ones tried here.
TEST(GammonBoard, GameWithoutSideToMoveIsRefusedPastTheOpeningRoll) {
  Board b = Board::Starting();
  b.sideToMove = 0;
  std::array<uint8_t, kBoardBytes> bytes{};
  for (uint32_t state : {kNewGame, kOpeningRoll, kOpeningRolled}) {
    b.turnState = state;
    b.Write(bytes);
    EXPECT_TRUE(Board::Read(bytes).has_value()) << state;
  }
  for (uint32_t state : {kTurnStart, kMoving, kGameOver}) {
    b.turnState = state;
    b.Write(bytes);
    EXPECT_FALSE(Board::Read(bytes).has_value()) << state;
  }
}

TEST(GammonPreferences, RecordLayoutAndRoundTrip) {
  PreferencesRecord r;
  r.stats = {3, 4, 9, 12, 2};
  r.settings.skill = kExpert;
  r.settings.humanPlaysBlack = 1;
  r.settings.destinationsHidden = 1;
  auto bytes = r.Bytes();
  EXPECT_EQ(bytes[0], 0x38);
  EXPECT_EQ(bytes[3], 0xBA);
  // The board's own offsets shift by 4 inside this record, which is why the damaged record below
  // changes byte 4 + 224 to reach the turn state.
  EXPECT_EQ(bytes[4 + 8 * 1], 1);   // board starts at byte 4: point 1 owner
  EXPECT_EQ(bytes[284], 3);
  EXPECT_EQ(bytes[288], 4);
  EXPECT_EQ(bytes[292], 9);
  EXPECT_EQ(bytes[296], 12);
  EXPECT_EQ(bytes[300], 2);
  EXPECT_EQ(bytes[304], kExpert);
  EXPECT_EQ(bytes[305], 1);
  EXPECT_EQ(bytes[311], 1);
  PreferencesRecord back;
  ASSERT_TRUE(back.Read(bytes));
  EXPECT_EQ(back, r);
}

TEST(GammonPreferences, ForeignShortOrDamagedRecordGivesDefaults) {
  PreferencesRecord r;
  r.stats.wins = 5;
  r.settings.skill = kExpert;
  auto good = r.Bytes();
  auto foreign = good;
  foreign[0] ^= 1;
  auto damaged = good;
  damaged[4 + 224] = 42;  // turn state
  PreferencesRecord defaults;
  for (auto bytes : {foreign, damaged}) {
    PreferencesRecord back;
    // A value set beforehand shows that a failed read resets the whole record instead of leaving
    // old contents in place.
    back.stats.wins = 99;
    EXPECT_FALSE(back.Read(bytes));
    EXPECT_EQ(back, defaults);
  }
  PreferencesRecord shortRead;
  EXPECT_FALSE(shortRead.Read(std::span<const uint8_t>(good.data(), 100)));
  EXPECT_EQ(shortRead, defaults);
}

TEST(GammonPreferences, ResetGameKeepsSettingsAndClearsStatistics) {
  PreferencesRecord r;
  r.stats = {1, 2, 3, 4, 5};
  r.settings.skill = kIntermediate;
  r.settings.doublingEnabled = 1;
  r.board.turnState = kMoving;
  r.ResetGame();
  EXPECT_EQ(r.stats, GammonStatistics{});
  EXPECT_EQ(r.settings.skill, kIntermediate);
  EXPECT_EQ(r.settings.doublingEnabled, 1);
  EXPECT_EQ(r.board, Board::Starting());
}

} // namespace
} // namespace gammon
