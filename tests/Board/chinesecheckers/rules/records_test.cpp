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
