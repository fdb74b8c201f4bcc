// The settings block and the saved-game blob: defaults, options read as their defaults,
// round trips, refused blobs.
#include "checkerstest.h"
#include "checkers/rules/CheckersAI.h"
#include "checkers/rules/CheckersHost.h"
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

// Checks how settings and saved positions fare when written to bytes and read back. The two
// formats treat bad values differently: an option out of range in the settings block reads as its
// default, whereas a bad blob is refused whole. The blob tests build positions with SetBoard and
// MakeMove, write them with WriteCheckersBlob and hand the bytes to ReadCheckersBlob. Damage is
// done to a copy of the position before it is written, so the writer has to carry bad values
// through unaltered for the reader to meet them.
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
  // The cases share one block, so each sets all three options again. In {0, 4, 2} board 0 is in
  // range and comes back as 0, while skill 4 and colour 2 come back as 2 and -1: one bad option
  // does not spoil the others.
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
  // Raw bytes are checked too, because a writer and a reader that both moved a field would still
  // agree with each other. The played count of 7 has to begin at byte 20.
  EXPECT_EQ(block[16], 3);
  EXPECT_EQ(block[20], 7);
  ClearCheckersStatistics(block);
  const CheckersSettings cleared = ReadCheckersSettings(block);
  EXPECT_EQ(cleared.played + cleared.wins + cleared.draws, 0u);
  EXPECT_EQ(cleared.skill, 3u) << "clearing keeps the options";
}

namespace {
// The man on (0,5) takes (1,4) and lands on (2,3), from where it can still take (3,2) and reach
// (4,1). The turn therefore stays with player 0 and jumper is set. The man on (6,7) has a step but
// no jump.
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
  // SetBoard leaves moveCount alone. It has to be past 1, since a blob at move 1 must show the
  // starting board; the move below raises 9 to 10.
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
  // The step from (6,7) would be open to that man on a normal turn, so this refusal shows that the
  // unfinished jump came back with the board.
  EXPECT_FALSE(restored.IsMoveLegal(0, P(6, 7), P(5, 6), &reason));
  EXPECT_EQ(reason, kCheckersMustGoOn);
  // Taking (3,2) removes the last white piece, which makes player 0 the winner.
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
        // Playing squares have an odd x + y: i = 1 gives 1 + 0 and is filled, i = 9 gives 1 + 1
        // and stays empty.
        for (int i = 0; i < 64; ++i)
          p.board[i] = (i % 8 + i / 8) % 2 ? 1 : 0; // 32 white men
      },
  };
  for (size_t i = 0; i < std::size(damages); ++i) {
    // A fresh copy each time, so that a refusal comes from this damage and not from an earlier
    // one.
    CheckersPosition bad = good.position;
    damages[i](bad);
    uint8_t blob[kCheckersBlobSize];
    WriteCheckersBlob(bad, blob);
    // The output starts as a valid position with a marked game number, which would change if the
    // reader copied fields before it had finished checking.
    CheckersPosition out = good.position;
    out.gameNumber = 77;
    EXPECT_FALSE(ReadCheckersBlob(blob, sizeof blob, -1, out)) << "damage " << i;
    EXPECT_EQ(out.gameNumber, 77u) << "left alone";
  }
  uint8_t blob[kCheckersBlobSize];
  WriteCheckersBlob(good.position, blob);
  CheckersPosition out;
  // The two arrays of 64 four-byte integers take 512 of the 552 bytes, so a blob of 40 bytes stops
  // just where the board would begin.
  for (size_t size : {size_t(0), size_t(40), kCheckersBlobSize - 1})
    EXPECT_FALSE(ReadCheckersBlob(blob, size, -1, out));
  EXPECT_FALSE(ReadCheckersBlob(nullptr, kCheckersBlobSize, -1, out));
}

TEST(CheckersRecords, PythonStructReadsTheBlob) {
  CheckersState s = MidJump();
  // Square 10 gets different values in the two arrays, -2 and -1, so swapped or shifted arrays
  // would show up in the output.
  s.position.kingDirection[10] = -1;
  s.position.board[10] = -2;
  const ScratchFile scratch("checkers_blob.bin");
  const std::filesystem::path file = scratch.path();
  uint8_t blob[kCheckersBlobSize];
  WriteCheckersBlob(s.position, blob);
  // The stream is a temporary: it is flushed and closed at the end of this statement, before
  // Python opens the file.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char *>(blob), sizeof blob);
  // The '<' turns off alignment, so the gaps are spelled out as x, and unpack raises an error
  // unless the length matches exactly. The script uses single quotes because the shell command
  // wraps it in double ones. Item 18 starts the board and item 82 the king directions.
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

// Each field a restore takes must hold what a game can reach: a saved blob changed in one
// field (or two that must agree) is refused; the positions a game reaches are taken, from the
// start, through a multiple jump, to a game the computer plays on both sides.
TEST(CheckersRecords, ABlobNoGameReachesIsRefusedFieldByField) {
  // The host keeps this callback outside any one game, so the end of the test sets it back to
  // null.
  CheckersHost::SetHuman([](int) { return false; });
  CheckersState start;
  start.Init();
  const CheckersState midJump = MidJump();
  // After a step: player 1 (+1) to move, the last move black's (-1) man (0,5) to (1,4).
  CheckersState afterStep;
  {
    const char *rows[8] = {"........", "........", "...w....", "........", "........", "b.......", "........", "......b."};
    SetBoard(afterStep, rows, 0);
    afterStep.position.moveCount = 5;
    afterStep.MakeMove(0, P(0, 5), P(1, 4));
  }
  // A longer game with kings: random play on both sides.
  CheckersState played;
  played.Init();
  // A fixed seed makes the played game the same on each run.
  CheckersHost::SeedRandom(5);
  CheckersAI ai(played);
  for (int turn = 0; turn < 300 && !played.IsGameFinished(); ++turn) {
    CheckersPoint from, to;
    ASSERT_TRUE(ai.GetMove(played.GetCurrentPlayer(), 1, &from, &to));
    played.MakeMove(played.GetCurrentPlayer(), from, to);
    // Waiting until no jump is under way gives a position with kings between turns; midJump
    // already covers a jumper.
    if (played.position.kingsMade[0] + played.position.kingsMade[1] >= 2 && played.position.jumper == kNoSquare)
      break;
  }
  const auto reads = [](const CheckersPosition &p) {
    uint8_t blob[kCheckersBlobSize];
    WriteCheckersBlob(p, blob);
    CheckersPosition out;
    return ReadCheckersBlob(blob, sizeof blob, -1, out);
  };
  // These must be accepted first, or a reader that refused everything would pass the table below.
  for (const CheckersState *good : std::initializer_list<const CheckersState *>{&start, &midJump, &afterStep, &played})
    EXPECT_TRUE(reads(good->position)) << "a reachable position, move " << good->position.moveCount;
  ASSERT_EQ(start.position.moveCount, 1u);
  ASSERT_EQ(afterStep.position.currentPlayer, 1);
  // Some cases change two fields so that just one rule is broken: the king never made gets a
  // direction, but kingsMade stays 0. Limits come from 12 men a side. Black still has two men in
  // afterStep, so at most 10 were crowned and 11 is refused; white has one left in midJump, so at
  // most 11 were taken and 12 jumps are refused.
  const struct {
    const char *what;
    const CheckersState &base;
    std::function<void(CheckersPosition &)> damage;
  } cases[] = {
      {"move count 0", start, [](CheckersPosition &p) { p.moveCount = 0; }},
      {"event 7", afterStep, [](CheckersPosition &p) { p.event = 7; }},
      {"event -2", afterStep, [](CheckersPosition &p) { p.event = -2; }},
      {"last move a jump 2", afterStep, [](CheckersPosition &p) { p.lastWasJump = 2; }},
      {"result shown 2", afterStep, [](CheckersPosition &p) { p.resultShown = 2; }},
      {"computer waited 2", afterStep, [](CheckersPosition &p) { p.computerWaited = 2; }},
      {"result shown in a game in progress", afterStep, [](CheckersPosition &p) { p.resultShown = 1; }},
      {"computer waiting after the end", afterStep, [](CheckersPosition &p) { p.result = 5, p.computerWaited = 1; }},
      {"a man of player 1 on its crowning row", afterStep, [](CheckersPosition &p) { p.board[7 * 8 + 0] = 1; }},
      {"a man of player 0 on its crowning row", afterStep, [](CheckersPosition &p) { p.board[0 * 8 + 1] = -1; }},
      {"a king without a direction", afterStep,
       [](CheckersPosition &p) { p.board[7 * 8 + 6] = -2, p.kingsMade[0] = 1; }},
      {"a king never made", afterStep, [](CheckersPosition &p) { p.board[7 * 8 + 6] = -2, p.kingDirection[7 * 8 + 6] = 1; }},
      {"kings made 13", afterStep, [](CheckersPosition &p) { p.kingsMade[1] = 13; }},
      {"more kings made than men lost", afterStep, [](CheckersPosition &p) { p.kingsMade[0] = 11; }},
      {"moved, but no last move", afterStep, [](CheckersPosition &p) { p.lastFrom = p.lastTo = kNoSquare; }},
      {"a last move before the first", start, [](CheckersPosition &p) { p.lastFrom = {0, 5}, p.lastTo = {1, 4}; }},
      {"a last start without an end", afterStep, [](CheckersPosition &p) { p.lastFrom = kNoSquare; }},
      {"the first move's board not the start", start, [](CheckersPosition &p) { std::swap(p.board[5 * 8], p.board[4 * 8 + 1]); }},
      {"the last move's square empty", afterStep, [](CheckersPosition &p) { p.lastTo = {3, 4}; }},
      {"the last move's piece the mover's", afterStep, [](CheckersPosition &p) { p.lastTo = {3, 2}; }},
      {"jumps counted without a jumper", afterStep, [](CheckersPosition &p) { p.jumpCount = 1; }},
      {"a jumper without a jump", midJump, [](CheckersPosition &p) { p.jumpCount = 0; }},
      {"more jumps than pieces taken", midJump, [](CheckersPosition &p) { p.jumpCount = 12; }},
      {"a jumper after a step", midJump, [](CheckersPosition &p) { p.lastWasJump = 0; }},
      {"a jumper that did not move last", midJump, [](CheckersPosition &p) { p.lastTo = {6, 7}; }},
      {"the player to move has no move", afterStep, [](CheckersPosition &p) { p.board[2 * 8 + 3] = 0; }},
  };
  for (const auto &c : cases) {
    CheckersPosition bad = c.base.position;
    c.damage(bad);
    EXPECT_FALSE(reads(bad)) << c.what;
  }
  // The loop can also stop at a finished game or after 300 moves, so this confirms that the
  // accepted position did come from a game with a crowning.
  EXPECT_GE(played.position.kingsMade[0] + played.position.kingsMade[1], 1) << "the played game made kings";
  CheckersHost::SetHuman(nullptr);
}
