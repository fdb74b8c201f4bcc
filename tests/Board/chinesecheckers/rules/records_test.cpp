// The saved-game blob and the settings block: layout, the checks that refuse a damaged
// blob, and the statistics of finished games.
#include "chinesetest.h"
#include "chinesecheckers/rules/ChineseBoard.h"
#include "chinesecheckers/rules/ChineseRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {
using namespace chinesetest;

std::vector<uint8_t> GameBlob(int players) {
  Seat(players, 1);
  ChineseState state;
  state.Init();
  StartGame(state);
  state.current.computerWaited = 1;
  std::vector<uint8_t> blob(kChineseBlobSize);
  WriteChineseRecord(state.current, blob.data());
  return blob;
}

TEST(ChineseRecords, TheBlobHasTheFixedLayout) {
  std::vector<uint8_t> blob = GameBlob(3);
  EXPECT_EQ(blob[0], 0);                 // first player
  EXPECT_EQ(blob[2], 1);                 // computer waited
  EXPECT_EQ(blob[8 + 1], 0);             // seat 0 south
  EXPECT_EQ(blob[8 + 20 + 1], 2);        // seat 1 north-west
  EXPECT_EQ(blob[8 + 60 + 1], 0xFF);     // seat 3 not in the game
  EXPECT_EQ(blob[8 + 8], 120);           // seat 0's checker 0 on the south tip
  EXPECT_EQ(blob[8 + 20 + 8 + 9], 46);   // seat 1's checker 9
  EXPECT_EQ(blob[8 + 4], 0);             // moves, little-endian
  ChineseStateRecord read;
  ASSERT_TRUE(ReadChineseRecord(blob.data(), blob.size(), read));
  std::vector<uint8_t> again(kChineseBlobSize);
  WriteChineseRecord(read, again.data());
  // Seats outside the game keep their checkers' bytes; only the colours may be renumbered.
  for (size_t i = 0; i < blob.size(); ++i) {
    if (!(i >= 8 && (i - 8) % 20 == 0 && blob[8 + (i - 8) / 20 * 20 + 1] == 0xFF)) {
      EXPECT_EQ(blob[i], again[i]) << i;
    }
  }
}

TEST(ChineseRecords, DamagedBlobsAreRefused) {
  const std::vector<uint8_t> good = GameBlob(4);
  ChineseStateRecord read;
  ASSERT_TRUE(ReadChineseRecord(good.data(), good.size(), read));
  const std::pair<const char *, std::function<void(std::vector<uint8_t> &)>> damage[] = {
      {"first player 6", [](auto &b) { b[0] = 6; }},
      {"first player -2", [](auto &b) { b[0] = 0xFE; }},
      {"first player not in the game", [](auto &b) { b[0] = 5; }},
      {"flag 2", [](auto &b) { b[3] = 2; }},
      {"position 6", [](auto &b) { b[8 + 1] = 6; }},
      {"position shared", [](auto &b) { b[8 + 20 + 1] = b[8 + 1]; }},
      {"colour 6", [](auto &b) { b[8 + 40] = 6; }},
      {"colour shared", [](auto &b) { b[8 + 40] = b[8]; }},
      {"entered 2", [](auto &b) { b[8 + 2] = 2; }},
      {"moves -2", [](auto &b) { std::memset(&b[8 + 4], 0xFE, 1), std::memset(&b[8 + 5], 0xFF, 3); }},
      {"checker 121", [](auto &b) { b[8 + 8 + 3] = 121; }},
      {"checker -1", [](auto &b) { b[8 + 8 + 3] = 0xFF; }},
      {"two checkers on a point", [](auto &b) { b[8 + 20 + 8] = b[8 + 8]; }},
  };
  for (const auto &[name, change] : damage) {
    std::vector<uint8_t> blob = good;
    change(blob);
    EXPECT_FALSE(ReadChineseRecord(blob.data(), blob.size(), read)) << name;
  }
  EXPECT_FALSE(ReadChineseRecord(good.data(), 127, read));
  EXPECT_FALSE(ReadChineseRecord(nullptr, 128, read));
  // The seats in the game must be the seated ones.
  const bool seated[6] = {true, true, true, false, false, false};
  EXPECT_FALSE(ReadChineseRecord(good.data(), good.size(), read, seated));
  const bool four[6] = {true, true, true, true, false, false};
  EXPECT_TRUE(ReadChineseRecord(good.data(), good.size(), read, four));
  // A seat outside the game may hold anything but a position.
  std::vector<uint8_t> blob = good;
  blob[8 + 100] = 200;
  blob[8 + 100 + 8] = 250;
  ASSERT_TRUE(ReadChineseRecord(blob.data(), blob.size(), read));
  EXPECT_LE(read.seats[5].color, 5);
}

TEST(ChineseRecords, SettingsBlockDefaultsAndStatistics) {
  uint8_t block[kChineseBlockSize] = {};
  WriteChineseDefaults(block);
  ChineseSettings s = ReadChineseSettings(block);
  EXPECT_EQ(s.reserved, 0);
  EXPECT_EQ(s.whoStarts, -1);
  EXPECT_EQ(s.showTarget, 1);
  EXPECT_EQ(s.skill, 2u);
  EXPECT_EQ(s.played + s.wins + s.fewestMoves, 0u);

  AddChineseGame(s, 40, true);
  EXPECT_EQ(s.played, 1u);
  EXPECT_EQ(s.wins, 1u);
  EXPECT_EQ(s.fewestMoves, 40u);
  EXPECT_FLOAT_EQ(s.averageMoves, 40.0f);
  AddChineseGame(s, 50, false);
  EXPECT_EQ(s.played, 2u);
  EXPECT_EQ(s.wins, 1u);
  EXPECT_EQ(s.fewestMoves, 40u);
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", s.averageMoves);
  EXPECT_STREQ(text, "45.00");

  s.skill = 3;
  WriteChineseSettings(s, block);
  ClearChineseStatistics(block);
  s = ReadChineseSettings(block);
  EXPECT_EQ(s.skill, 3u) << "clearing keeps the options";
  EXPECT_EQ(s.played, 0u);
  EXPECT_EQ(s.averageMoves, 0.0f);

  uint8_t other[kChineseBlockSize];
  std::memset(other, 0x11, sizeof other);
  CopyChineseOptions(block, other);
  EXPECT_EQ(ReadChineseSettings(other).skill, 3u);
  EXPECT_EQ(ReadChineseSettings(other).played, 0x11111111u) << "the statistics stay";

  for (uint32_t bad : {0u, 4u, 0xFFFFFFFFu}) {
    s.skill = bad;
    EXPECT_EQ(OptionsOf(s).skill, 2) << bad;
  }
}
} // namespace

// A saved seat's moves at the top of their field stay there through another move or pass.
TEST(ChineseRecords, SavedMovesAtTheTopOfTheirFieldStayThere) {
  std::vector<uint8_t> blob = GameBlob(2);
  for (int at : {8 + 4, 8 + 20 + 4})
    for (int i = 0; i < 4; ++i)
      blob[at + i] = i < 3 ? 0xFF : 0x7F;
  ChineseState state;
  state.Init();
  ASSERT_TRUE(ReadChineseRecord(blob.data(), blob.size(), state.current));
  const int start = state.current.seats[0].checkers[9];
  state.MakeMove(0, {start, ChineseBoard::GetNeighbour(start, 3)});
  state.Pass(1);
  EXPECT_EQ(state.current.seats[0].moves, INT32_MAX);
  EXPECT_EQ(state.current.seats[1].moves, INT32_MAX);
}

namespace {
// Plays `turns` turns for the seats in turn, each the first step found, as the rules take it.
void PlayTurns(ChineseState &state, int turns) {
  for (int t = 0; t < turns; ++t) {
    const int seat = state.GetPlayerToMove();
    ASSERT_NE(seat, -1);
    bool moved = false;
    for (int8_t c : state.current.seats[seat].checkers) {
      for (int d = 0; d < 6 && !moved; ++d) {
        const int to = ChineseBoard::GetNeighbour(c, d);
        if (to != -1 && state.IsLegalMove(c, to)) {
          state.MakeMove(seat, {c, to});
          moved = true;
        }
      }
      if (moved)
        break;
    }
    if (!moved)
      state.Pass(seat);
  }
}

// A point beside `point` that no checker of the game stands on.
int8_t FreeBeside(const ChineseStateRecord &record, int point) {
  int32_t occupancy[CHINESE_NUM_POINTS];
  ChineseState::FillBoard(record, occupancy);
  for (int d = 0; d < 6; ++d) {
    const int next = ChineseBoard::GetNeighbour(point, d);
    if (next != -1 && occupancy[next] == -1)
      return static_cast<int8_t>(next);
  }
  return -1;
}

std::vector<uint8_t> BlobOf(const ChineseStateRecord &record) {
  std::vector<uint8_t> blob(kChineseBlobSize);
  WriteChineseRecord(record, blob.data());
  return blob;
}
} // namespace

// A restored game is one a game reaches: the layouts the set-up gives, moves as turns in
// clockwise order leave them, checkers moved only by moves, the entered flag with the first
// checker in the target, and the turn driver's flags in their places. Each damage changes one
// such thing of a record that is read whole before it.
TEST(ChineseRecords, ARecordNoGameReachesIsRefused) {
  using Damage = std::function<void(ChineseStateRecord &)>;
  Seat(3, 1);
  ChineseState three;
  three.Init();
  StartGame(three);
  const ChineseStateRecord begun3 = three.current;
  three.SetUpGame();
  const ChineseStateRecord notBegun3 = three.current;
  StartGame(three);
  PlayTurns(three, 40);
  const ChineseStateRecord played3 = three.current;
  Seat(6, 2);
  ChineseState six;
  six.Init();
  StartGame(six);
  PlayTurns(six, 13);
  const ChineseStateRecord played6 = six.current;
  ChineseStateRecord read;
  for (const ChineseStateRecord *good : {&begun3, &notBegun3, &played3, &played6})
    ASSERT_TRUE(ReadChineseRecord(BlobOf(*good).data(), kChineseBlobSize, read)) << "a record a game reaches";
  ASSERT_EQ(begun3.firstPlayer, 0);
  ASSERT_EQ(played6.seats[played6.firstPlayer].moves, 3) << "13 turns of six seats: the first seat is a move ahead";
  // Seat 0's checker 9 moved to a free point beside it, seat 0's first move.
  const auto firstMove = [](ChineseStateRecord &r) {
    r.seats[0].checkers[9] = FreeBeside(r, r.seats[0].checkers[9]);
    r.seats[0].moves = 1;
  };
  {
    ChineseStateRecord control = begun3;
    firstMove(control);
    ASSERT_TRUE(ReadChineseRecord(BlobOf(control).data(), kChineseBlobSize, read)) << "one move of the first player";
    control.seats[0].checkers[9] = 9; // into the empty north triangle, seat 0's target
    control.seats[0].enteredTarget = 1;
    ASSERT_TRUE(ReadChineseRecord(BlobOf(control).data(), kChineseBlobSize, read)) << "a first move into the target";
  }
  const struct {
    const char *what;
    const ChineseStateRecord &base;
    Damage damage;
  } cases[] = {
      {"the first player -1", begun3, [](auto &r) { r.firstPlayer = -1; }},
      {"triangles no set-up gives", begun3,
       [](auto &r) {
         std::swap(r.seats[1].position, r.seats[2].position);
         std::swap(r.seats[1].checkers, r.seats[2].checkers);
       }},
      {"five players", played6, [](auto &r) { r.seats[5].position = -1; }},
      {"one seat begun, another not", notBegun3, [](auto &r) { r.seats[1].moves = 0; }},
      {"a checker off its start without a move", begun3,
       [](auto &r) { r.seats[0].checkers[9] = FreeBeside(r, r.seats[0].checkers[9]); }},
      {"two checkers moved in one move", begun3,
       [&firstMove](auto &r) {
         firstMove(r);
         r.seats[0].checkers[7] = FreeBeside(r, r.seats[0].checkers[7]);
       }},
      {"a checker in the target, the flag clear", begun3,
       [&firstMove](auto &r) {
         firstMove(r);
         r.seats[0].checkers[9] = 9;
       }},
      {"the entered flag before a move", begun3, [](auto &r) { r.seats[0].enteredTarget = 1; }},
      {"a later seat a move ahead", begun3,
       [](auto &r) {
         r.seats[1].checkers[9] = FreeBeside(r, r.seats[1].checkers[9]);
         r.seats[1].moves = 1;
       }},
      {"two moves apart", played3, [](auto &r) { r.seats[r.firstPlayer].moves += 2; }},
      {"the start pause after the start", begun3, [](auto &r) { r.startWaited = 1; }},
      {"the computer's pause before the start", notBegun3, [](auto &r) { r.computerWaited = 1; }},
      {"the game over shown in a game", played3, [](auto &r) { r.gameOverShown = 1; }},
      {"the standings without the game over", played3, [](auto &r) { r.standingsShown = 1; }},
  };
  for (const auto &c : cases) {
    ChineseStateRecord bad = c.base;
    c.damage(bad);
    EXPECT_FALSE(ReadChineseRecord(BlobOf(bad).data(), kChineseBlobSize, read)) << c.what;
  }
}
