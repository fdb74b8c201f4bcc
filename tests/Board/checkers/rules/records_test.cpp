// The settings block and the saved-game blob: defaults, options read as their defaults,
// round trips, refused blobs.
#include "checkerstest.h"
#include "checkers/rules/CheckersMoves.h"
#include "checkers/rules/CheckersRecords.h"
#include "tests/testshell/scratchfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

TEST(CheckersRecords, DefaultsAndOptionsOutOfRange) {
  uint8_t block[kCheckersBlockSize] = {};
  WriteCheckersDefaults(block);
  CheckersSettings s = ReadCheckersSettings(block);
  EXPECT_EQ(s.boardType, 2u);
  EXPECT_EQ(s.mustJump, 1);
  EXPECT_EQ(s.includeFly, 1);
  EXPECT_EQ(s.colour, -1);
  EXPECT_EQ(s.alternate, 1);
  EXPECT_EQ(s.skill, 2u);
  EXPECT_EQ(s.played + s.wins + s.draws, 0u);
  const struct {
    uint32_t board, skill;
    int32_t colour;
    uint32_t expectBoard, expectSkill;
    int32_t expectColour;
  } cases[] = {{3, 0, 0, 2, 0, -1}, {0, 4, 2, 0, 2, -1}, {1, 3, 1, 1, 3, 1}, {0xFFFFFFFF, 1, -1, 2, 1, -1}};
  for (const auto &c : cases) {
    s.boardType = c.board;
    s.skill = c.skill;
    s.colour = c.colour;
    WriteCheckersSettings(s, block);
    const CheckersSettings read = ReadCheckersSettings(block);
    EXPECT_EQ(read.boardType, c.expectBoard);
    EXPECT_EQ(read.skill, c.expectSkill);
    EXPECT_EQ(read.colour, c.expectColour);
  }
  s = CheckersSettings{};
  s.played = 7;
  s.wins = 3;
  s.draws = 1;
  s.skill = 3;
  WriteCheckersSettings(s, block);
  EXPECT_EQ(block[16], 3);
  EXPECT_EQ(block[20], 7);
  ClearCheckersStatistics(block);
  const CheckersSettings cleared = ReadCheckersSettings(block);
  EXPECT_EQ(cleared.played + cleared.wins + cleared.draws, 0u);
  EXPECT_EQ(cleared.skill, 3u) << "clearing keeps the options";
}

namespace {
CheckersState MidJump() {
  const char *rows[8] = {
      "........", //
      "........", //
      "...w....", //
      "........", //
      ".w......", //
      "b.......", //
      "........", //
      "......b.", //
  };
  CheckersState s;
  SetBoard(s, rows, 0);
  s.position.moveCount = 9;
  s.MakeMove(0, P(0, 5), P(2, 3));
  return s;
}
} // namespace

TEST(CheckersRecords, BlobRoundTripMidMultipleJump) {
  CheckersState s = MidJump();
  ASSERT_EQ(s.position.jumper, P(2, 3));
  uint8_t blob[kCheckersBlobSize];
  WriteCheckersBlob(s.position, blob);
  CheckersState restored;
  ASSERT_TRUE(ReadCheckersBlob(blob, sizeof blob, -1, restored.position));
  EXPECT_EQ(std::memcmp(&restored.position, &s.position, sizeof s.position), 0);
  int reason = -1;
  EXPECT_FALSE(restored.IsMoveLegal(0, P(6, 7), P(5, 6), &reason));
  EXPECT_EQ(reason, kCheckersMustGoOn);
  restored.MakeMove(0, P(2, 3), P(4, 1));
  EXPECT_EQ(restored.position.result, 1u);
}

TEST(CheckersRecords, DamagedBlobsRefused) {
  const CheckersState good = MidJump();
  const std::function<void(CheckersPosition &)> damages[] = {
      [](CheckersPosition &p) { p.currentPlayer = 2; },
      [](CheckersPosition &p) { p.result = 6; },
      [](CheckersPosition &p) { p.board[0] = -1; },         // a light square
      [](CheckersPosition &p) { p.board[1] = 3; },          // no such piece
      [](CheckersPosition &p) { p.kingDirection[9] = 5; },
      [](CheckersPosition &p) { p.jumper = {6, 7}; },       // a piece that cannot jump
      [](CheckersPosition &p) { p.jumper = {1, 1}; },       // an empty square
      [](CheckersPosition &p) { p.jumper = {9, 9}; },
      [](CheckersPosition &p) { p.lastFrom = {8, 0}; },
      [](CheckersPosition &p) { p.lastTo = {0, -3}; },
      [](CheckersPosition &p) {
        for (int i = 0; i < 64; ++i)
          p.board[i] = (i % 8 + i / 8) % 2 ? 1 : 0; // 32 white men
      },
  };
  for (size_t i = 0; i < std::size(damages); ++i) {
    CheckersPosition bad = good.position;
    damages[i](bad);
    uint8_t blob[kCheckersBlobSize];
    WriteCheckersBlob(bad, blob);
    CheckersPosition out = good.position;
    out.gameNumber = 77;
    EXPECT_FALSE(ReadCheckersBlob(blob, sizeof blob, -1, out)) << "damage " << i;
    EXPECT_EQ(out.gameNumber, 77u) << "left alone";
  }
  uint8_t blob[kCheckersBlobSize];
  WriteCheckersBlob(good.position, blob);
  CheckersPosition out;
  for (size_t size : {size_t(0), size_t(40), kCheckersBlobSize - 1})
    EXPECT_FALSE(ReadCheckersBlob(blob, size, -1, out));
  EXPECT_FALSE(ReadCheckersBlob(nullptr, kCheckersBlobSize, -1, out));
}

TEST(CheckersRecords, PythonStructReadsTheBlob) {
  CheckersState s = MidJump();
  s.position.kingDirection[10] = -1;
  s.position.board[10] = -2;
  const ScratchFile scratch("checkers_blob.bin");
  const std::filesystem::path file = scratch.path();
  uint8_t blob[kCheckersBlobSize];
  WriteCheckersBlob(s.position, blob);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char *>(blob), sizeof blob);
  const std::string script =
      "import struct,sys; d=open(sys.argv[1],'rb').read(); "
      "f=struct.unpack('<3Ib3xI2bB2B2b2b3xiBBBx64i64i', d); "
      "print(len(d), f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[10], f[11], f[12], f[13], f[18+10], f[82+10])";
  FILE *pipe = popen(("python3 -c \"" + script + "\" " + file.string()).c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[256] = {};
  ASSERT_NE(fgets(line, sizeof line, pipe), nullptr);
  EXPECT_EQ(pclose(pipe), 0);
  const std::string expected = "552 " + std::to_string(s.position.gameNumber) + " 10 0 0 1 2 3 0 5 2 3 -2 -1\n";
  EXPECT_EQ(std::string(line), expected);
}
