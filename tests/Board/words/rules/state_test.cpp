// The Veriru state: targets, the bag's halves, the rack draws and inserts, the S rule, the
// turn order, the tile-move check and the saved record with its check.
#include "veriru_fixture.h"
#include "words/rules/VeriruSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {
// Shorthand for squares. An x of -1 means the rack, with y as the slot, so Sq(-1, 5) is rack slot
// 5.
VeriruSquare Sq(int x, int y) { return VeriruState::MakeSquare(x, y); }

// A target of -1 asks NewGame to choose by the number of seats that are not empty, persons and
// computers alike: two give 50, three 40, four 30. The 77 is given outright and is kept with two
// seats playing. NewGame leaves no seat to move and the game not in progress, so a test that needs
// a running game sets both itself.
TEST(VeriruStateTest, TargetFollowsPlayingSeatsUnlessGiven) {
  struct Case {
    int kinds[4];
    int target, expected;
  } cases[] = {{{2, 1, 0, 0}, -1, 50}, {{2, 1, 1, 0}, -1, 40}, {{2, 1, 1, 2}, -1, 30}, {{2, 0, 1, 0}, 77, 77}};
  for (const Case &c : cases) {
    TestHost host;
    std::copy(c.kinds, c.kinds + 4, host.kinds);
    VeriruState state(host);
    state.NewGame(int16_t(c.target));
    EXPECT_EQ(state.targetScore, c.expected);
    EXPECT_EQ(state.currentSeat, -1);
    EXPECT_EQ(state.inProgress, 0);
  }
}

// The bag holds 400 letters in two halves of 200. The counts add up to 200, so matching all 26 of
// them also proves that a half holds nothing but letters.
TEST(VeriruStateTest, EachBagHalfHoldsOneCopyOfTheTable) {
  TestHost host;
  VeriruState state(host);
  state.NewGame(-1);
  const int counts[26] = {16, 4, 7, 8, 24, 2, 6, 5, 16, 1, 2, 11, 5, 13, 12, 6, 1, 14, 19, 12, 7, 2, 2, 1, 3, 1};
  for (int half = 0; half < 2; ++half)
    for (int l = 0; l < 26; ++l)
      EXPECT_EQ(std::count(state.bag + half * 200, state.bag + half * 200 + 200, 'A' + l), counts[l]);
  EXPECT_NE(std::string(state.bag, 20), std::string("AAAAAAAAAAAAAAAABBBB")); // shuffled
}

// With slots 2 to 6 empty and the draw position at 398 of 400, only two letters are left. They go
// to slots 2 and 3 of the copy, slot 4 stays 0 and the call answers false. The draw position moves
// in the state itself, although the state's rack keeps its empty slots.
TEST(VeriruStateTest, FillRackDrawsIntoTheCopyOnly) {
  TestHost host;
  VeriruState state(host);
  state.NewGame(-1);
  std::memcpy(state.rack, "AB\0C\0\0\0", 7);
  state.rack[3] = 0;
  state.bagPos = 398;
  char out[7];
  EXPECT_FALSE(state.FillRack(out));
  EXPECT_EQ(state.bagPos, 400u);
  EXPECT_EQ(out[2], state.bag[398]);
  EXPECT_EQ(out[3], state.bag[399]);
  EXPECT_EQ(out[4], 0);
  EXPECT_EQ(state.rack[2], 0);
}

// A shift stops at the nearest gap and letters beyond it keep their slots. For X into slot 5 of
// A.CDEFG, the letters C to F move from slots 2-5 to 1-4, X takes slot 5 and G stays in slot 6.
TEST(VeriruStateTest, InsertInRackMakesRoomOrRefuses) {
  struct Case {
    const char *rack; // '.' empty
    char letter;
    int slot;
    const char *expected;
  } cases[] = {
      {"A.CDEFG", 'X', 1, "AXCDEFG"}, // empty slot: at once
      {"ABCDE.F", 'X', 1, "AXBCDEF"}, // room after: shift right
      {"A.CDEFG", 'X', 5, "ACDEFXG"}, // room only before: shift left
      {"ABCDEFG", 'X', 3, "ABCDEFG"}, // full: nothing
      {"A.CDEFG", '3', 1, "A.CDEFG"}, // not a letter: refused
  };
  for (const Case &c : cases) {
    TestHost host;
    VeriruState state(host);
    for (int i = 0; i < 7; ++i)
      state.rack[i] = c.rack[i] == '.' ? 0 : c.rack[i];
    state.InsertInRack(c.letter, c.slot);
    std::string got;
    for (char r : state.rack)
      got += r ? r : '.';
    EXPECT_EQ(got, c.expected) << c.rack << " " << c.letter;
  }
}

// Fix skips dots, so "..A" lays a lone A at (5, 2), and the S after it makes the two-letter AS,
// which does not count. CATS and DOGS do. The last S lies at y 12, the end of the 13 squares, so
// looking past it must not leave the board.
TEST(VeriruStateTest, EndingSRule) {
  Table t;
  t.Fix(0, 3, 6, WOD_HORIZONTAL, "CAT");
  t.Place(6, 6, WOD_HORIZONTAL, "S");
  EXPECT_TRUE(t.state.IsEndingS(Sq(6, 6)));
  t.Fix(0, 3, 2, WOD_HORIZONTAL, "..A");
  t.Place(6, 2, WOD_HORIZONTAL, "S");
  EXPECT_FALSE(t.state.IsEndingS(Sq(6, 2))); // AS
  t.Fix(0, 9, 9, WOD_VERTICAL, "DOG");
  t.Place(9, 12, WOD_VERTICAL, "S");
  EXPECT_TRUE(t.state.IsEndingS(Sq(9, 12))); // down, at the edge
}

// Seats 1 and 3 are empty and must be passed over. From seat 0 the four turns go 2, 0, 2, 0, which
// comes round to seat 0 twice.
TEST(VeriruStateTest, TurnOrderAndRounds) {
  TestHost host;
  host.kinds[0] = 2;
  host.kinds[1] = 0;
  host.kinds[2] = 1;
  VeriruState state(host);
  state.NewGame(-1);
  state.currentSeat = 0;
  std::string order;
  for (int i = 0; i < 4; ++i) {
    state.NextTurn();
    order += char('0' + state.currentSeat);
  }
  EXPECT_EQ(order, "2020");
  EXPECT_EQ(state.roundNumber, 3);
}

// After NewGame no seat has the move, so NextTurn has to pick the first one. This host's draw hits
// the empty seat 0 every time, and a choice that only drew again until it met a player would never
// end. Seat 2 is the lowest seat playing.
TEST(VeriruStateTest, FirstTurnGoesToAPlayingSeatEvenWhenDrawsMiss) {
  class MissingHost : public TestHost {
  public:
    int Random(int) override { return 0; } // always the empty seat 0
  } host;
  host.kinds[0] = 0;
  host.kinds[1] = 0;
  host.kinds[2] = 1;
  host.kinds[3] = 2;
  VeriruState state(host);
  state.NewGame(-1);
  state.NextTurn();
  EXPECT_EQ(state.currentSeat, 2);
}

// Trace answers whether a seat may move a letter from one square to another, and also writes the
// attempt to the host's trace. Table gives the move to seat 0 and seats only 0 and 1, so the G
// that Place lays belongs to seat 0 and is new, while seat 2 is refused for the same move.
TEST(VeriruStateTest, TileMoveCheck) {
  Table t;
  t.SetRack("CAT....");
  t.Fix(1, 5, 5, WOD_HORIZONTAL, "DO");
  t.Place(8, 8, WOD_HORIZONTAL, "G");
  VeriruSquare rack0 = Sq(-1, 0), rack5 = Sq(-1, 5);
  EXPECT_TRUE(t.state.Trace(0, 'C', rack0, Sq(0, 0)));
  EXPECT_TRUE(t.state.Trace(0, 'C', rack0, rack5));
  EXPECT_FALSE(t.state.Trace(0, 'C', rack0, rack0));
  EXPECT_FALSE(t.state.Trace(0, 'A', rack0, Sq(0, 0)));      // wrong letter
  EXPECT_FALSE(t.state.Trace(0, 'C', rack0, Sq(5, 5)));      // occupied
  EXPECT_FALSE(t.state.Trace(0, 'D', Sq(5, 5), rack5));      // fixed, other seat
  EXPECT_TRUE(t.state.Trace(0, 'G', Sq(8, 8), rack5));       // own new tile
  EXPECT_TRUE(t.state.Trace(0, 'G', Sq(8, 8), Sq(9, 9)));
  EXPECT_FALSE(t.state.Trace(0, 'G', Sq(8, 8), Sq(-1, 1))); // rack slot full
  EXPECT_FALSE(t.state.Trace(2, 'G', Sq(8, 8), Sq(9, 9)));  // seat not playing
  EXPECT_NE(t.host.traces.find("seat:0; letter:D"), std::string::npos);
}

TEST(VeriruStateTest, BlobRoundTripAndRefusals) {
  Table t;
  t.Fix(1, 5, 5, WOD_HORIZONTAL, "DOG");
  t.SetRack("CAT.S..");
  t.state.bagPos = 123;
  t.state.turnTicksLeft = 4321;
  t.state.seats[1].score = 17;
  uint8_t blob[VeriruState::kBlobSize];
  t.state.GetBlob(blob);
  // Cells start at byte 10 and run column by column, 10 + x * 13 + y. The low five bits hold the
  // letter with A as 1, the bits above them the seat: D of seat 1 is 4 + 32 = 36.
  EXPECT_EQ(blob[10 + 5 * 13 + 5], uint8_t('D' - 64) | (1 << 5));
  EXPECT_EQ(blob[179], 'C');
  EXPECT_EQ(blob[588], 123);
  // Seat records start at byte 596 and take 12 bytes each, with the score at byte 2, low byte
  // first.
  EXPECT_EQ(blob[596 + 12 + 2], 17);

  TestHost host;
  VeriruState copy(host);
  ASSERT_TRUE(copy.SetBlob(blob));
  uint8_t again[VeriruState::kBlobSize];
  copy.GetBlob(again);
  // Comparing the two records finds whatever is lost on loading, but only for fields that the
  // record holds.
  EXPECT_EQ(std::memcmp(blob, again, sizeof blob), 0);

  // Each entry spoils one byte of a good record. A 2 in byte 589, the high byte of the draw
  // position, makes it 123 + 512 = 635, past the 400 letters. Byte 7 is the seat to move: 2 is
  // empty and 9 does not exist. Byte 80 is the cell of the D, given letter 27, one past Z, and
  // then an A of the empty seat 3.
  struct Damage {
    int offset;
    uint8_t value;
  } damages[] = {{589, 2}, {590, 1},       {7, 2},    {7, 9},   {10 + 70, 27 | (2 << 5)},
                 {10 + 70, 1 | (3 << 5)}, {179, '!'}, {186, 0}, {594, 1}, {596 + 24, 7}};
  for (const Damage &d : damages) {
    uint8_t bad[VeriruState::kBlobSize];
    std::memcpy(bad, blob, sizeof bad);
    bad[d.offset] = d.value;
    EXPECT_FALSE(VeriruState::CheckBlob(bad)) << d.offset;
    // SetBlob must refuse by itself, before it changes anything, so the loaded game survives a bad
    // record.
    EXPECT_FALSE(copy.SetBlob(bad));
    EXPECT_EQ(copy.bagPos, 123u); // unchanged
  }
}

// Seat 1's fixed DOG from the bonus square (1, 5), its bonus counted; seat 0 to move with one
// new tile out and four letters in the rack; the whole bag drawn but the last 20 letters.
TEST(VeriruStateTest, ARecordNoGameReachesIsRefused) {
  Table t;
  t.Fix(1, 1, 5, WOD_HORIZONTAL, "DOG");
  t.SetRack("CAT.S..");
  const VeriruSquare out = VeriruState::MakeSquare(9, 9);
  t.state.SetLetter(out, 'E');
  t.state.SetOwner(out, 0);
  t.state.SetNew(out, true);
  t.state.bagPos = 380;
  t.state.seats[1].score = 4;
  t.state.seats[1].bonusCount = 1;
  t.state.seats[0].lastAction = 1;
  uint8_t blob[VeriruState::kBlobSize];
  t.state.GetBlob(blob);
  // The undamaged record has to pass, or the refusals below would prove nothing.
  ASSERT_TRUE(VeriruState::CheckBlob(blob));

  const int cellOut = 10 + 9 * 13 + 9, cellD = 10 + 1 * 13 + 5, seat0 = 596, seat1 = 596 + 12;
  auto swapInBag = [](uint8_t *b, int i, int j) { std::swap(b[186 + i], b[186 + j]); };
  // Swapping two equal letters would leave the record as it was, and the check would accept it.
  int otherHalf = 200; // a place of the second half with another letter than place 0
  while (blob[186 + otherHalf] == blob[186])
    ++otherHalf;
  struct Case {
    const char *what;
    std::function<void(uint8_t *)> damage;
    // What CheckBlob must answer. The accepted cases lie just inside a limit, so a check grown too
    // strict fails here as well.
    bool taken;
  };
  // The rack holds four letters and one tile is out: two more letters make seven, three make
  // eight. Seat 1 holds three fixed tiles, so 3 points pass and 2 do not. One tile lies on a bonus
  // square, so a second bonus count is one too many. After the capture seat 0 holds the D, yet the
  // bonus count may stay with seat 1. The bag's order is free within a half, but the letters of
  // each half are fixed.
  const Case cases[] = {
      {"a new tile of a seat not to move", [&](uint8_t *b) { b[cellOut] = uint8_t(b[cellOut] | 1 << 5); }, false},
      {"a new tile with no seat to move", [](uint8_t *b) { b[7] = 0xFF; }, false},
      {"eight tiles out of one rack", [](uint8_t *b) { b[179 + 3] = 'E', b[179 + 5] = 'R', b[179 + 6] = 'N'; }, false},
      {"seven tiles out of the rack", [](uint8_t *b) { b[179 + 3] = 'E', b[179 + 5] = 'R'; }, true},
      {"fewer points than fixed tiles held", [&](uint8_t *b) { b[seat1 + 2] = 2; }, false},
      {"points as many as fixed tiles held", [&](uint8_t *b) { b[seat1 + 2] = 3; }, true},
      {"a negative score", [&](uint8_t *b) { b[seat0 + 2] = 0xFF, b[seat0 + 3] = 0xFF; }, false},
      {"a negative bonus count", [&](uint8_t *b) { b[seat0 + 4] = 0xFF; }, false},
      {"bonus counts past the tiles on bonus squares", [&](uint8_t *b) { b[seat0 + 4] = 1; }, false},
      {"the bonus tile's count after a capture", [&](uint8_t *b) { b[cellD] = uint8_t(('D' - 64) | 0 << 5), b[seat0 + 2] = 1, b[seat1 + 2] = 3; }, true},
      {"passed 2", [&](uint8_t *b) { b[seat0 + 5] = 2; }, false},
      {"last action 3", [&](uint8_t *b) { b[seat0 + 8] = 3; }, false},
      {"winning score 14", [](uint8_t *b) { b[8] = 14, b[9] = 0; }, false},
      {"winning score 15", [](uint8_t *b) { b[8] = 15, b[9] = 0; }, true},
      {"winning score 500", [](uint8_t *b) { b[8] = 0xF4, b[9] = 1; }, true},
      {"winning score 501", [](uint8_t *b) { b[8] = 0xF5, b[9] = 1; }, false},
      {"the bag shuffled within its first half", [&](uint8_t *b) { swapInBag(b, 0, 199); }, true},
      {"a letter moved across the bag's halves", [&](uint8_t *b) { swapInBag(b, 0, otherHalf); }, false},
      {"a letter of the bag changed", [](uint8_t *b) { b[186 + 399] = b[186 + 399] == 'Z' ? 'Y' : 'Z'; }, false},
      {"tiles out that were never drawn", [](uint8_t *b) { b[588] = 0, b[589] = 0; }, false},
  };
  for (const Case &c : cases) {
    uint8_t bad[VeriruState::kBlobSize];
    std::memcpy(bad, blob, sizeof bad);
    c.damage(bad);
    EXPECT_EQ(VeriruState::CheckBlob(bad), c.taken) << c.what;
  }
}

// Bytes 16 to 27 hold the statistics and are filled with 0x11 first, so defaults that wrote over
// them would show in gamesPlayed.
TEST(VeriruSettingsTest, DefaultsAndRanges) {
  uint8_t block[28] = {};
  std::memset(block + 16, 0x11, 12);
  WriteVeriruDefaults(block);
  VeriruSettings s = ReadVeriruSettings(block);
  EXPECT_EQ(s.turnSeconds, 120);
  EXPECT_EQ(s.winningScore, -1);
  EXPECT_EQ(s.skillLevel, 2);
  EXPECT_EQ(s.gamesPlayed, 0x11111111); // statistics left alone
  // A stored value out of range is read as the default, not moved to the nearest limit: 29 seconds
  // become 120, not 30, and a winning score of 501 becomes -1.
  struct Case {
    int offset;
    int32_t value;
    int32_t VeriruSettings::*field;
    int32_t expected;
  } cases[] = {{0, 29, &VeriruSettings::turnSeconds, 120},   {0, 240, &VeriruSettings::turnSeconds, 240},
               {4, 14, &VeriruSettings::winningScore, -1},   {4, 501, &VeriruSettings::winningScore, -1},
               {4, 15, &VeriruSettings::winningScore, 15},   {12, 0, &VeriruSettings::skillLevel, 2},
               {12, 4, &VeriruSettings::skillLevel, 2},      {12, 3, &VeriruSettings::skillLevel, 3}};
  for (const Case &c : cases) {
    uint8_t b[28];
    std::memcpy(b, block, 28);
    // The block stores its numbers low byte first.
    for (int i = 0; i < 4; ++i)
      b[c.offset + i] = uint8_t(uint32_t(c.value) >> (8 * i));
    EXPECT_EQ(ReadVeriruSettings(b).*c.field, c.expected) << c.offset << " " << c.value;
  }
  // The clamps, unlike the reading above, do go to the nearest limit: 15 to 500 points, 30 to 240
  // seconds.
  EXPECT_EQ(ClampVeriruScore(5), 15);
  EXPECT_EQ(ClampVeriruScore(900), 500);
  EXPECT_EQ(ClampVeriruSeconds(10), 30);
  EXPECT_EQ(ClampVeriruSeconds(999), 240);
}
} // namespace
