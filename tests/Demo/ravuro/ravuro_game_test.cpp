// The game: start rounds, credits at the dead zone, match wins and draws, pieces sent,
// statistics for people only; the 44-byte block and the 20-byte saved state (against
// Python's struct).
#include "Demo/ravuro/rules/PRGame.h"
#include "Demo/ravuro/rules/PRSaveState.h"
#include "common/LittleEndian.h"
#include "common/Random.h"
#include "tests/Demo/python_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
// Stands in for the shell around a PRGame. It keeps the settings blocks and credits in memory,
// records queued states without carrying them out, and passes the boards' events on to the game.
// Those forwarding calls use the game pointer, which is null until Game's constructor sets it.
struct GameHost : PRGameHost {
  Random random{99};
  PRGame *game = nullptr;
  std::vector<std::pair<int, int>> states;
  int credits = 2, seated = 1, writes = 0;
  bool human[2] = {true, true};
  uint8_t blocks[2][PRSettings::kSize] = {};
  GameHost() {
    WritePRDefaults(blocks[0]);
    WritePRDefaults(blocks[1]);
  }
  // Zero and negative ranges answer 0 before the cast, since -1 as uint32_t would ask for a range
  // of 4294967295.
  int RandomNumber(int n) override { return n <= 0 ? 0 : int(random.Next(uint32_t(n))); }
  void Assert(const char *, const char *, int) override {}
  // Nothing runs when the ticks are over, so a test has to call the next step, such as NewBoard,
  // itself.
  void QueueState(int state, int ticks) override { states.push_back({state, ticks}); }
  int GetCredits() override { return credits; }
  uint8_t *SeatSettings(int seat) override { return blocks[seat]; }
  bool IsHuman(int seat) override { return human[seat]; }
  void WritePlayer(int) override { writes++; }
  int CountSeatedPlayers() override { return seated; }
  void DeadZoneReached(int player) override { game->DeadZoneReached(player); }
  void SendPieces(int player, int count) override { game->SendPieces(player, count); }
  void Draw() override { game->Draw(); }
  PRBoard *OtherBoard(PRBoard *b) override { return game->OtherBoard(b); }
  void SetCredits(int n) override { credits = n; }
  // Reads word i of a seat's block, at byte 4 * i: field 7 is byte 28, where the statistics begin,
  // and field 10 is the last of the 44 bytes.
  int Field(int seat, int i) const { return int32_t(GetLE32(blocks[seat] + 4 * i)); }
};

// The host is declared before the game because the game is built with its address. Members are
// constructed in that order and destroyed in reverse.
struct Game {
  GameHost host;
  PRGame game{&host, ""};
  explicit Game(int seated = 1) {
    host.game = &game;
    host.seated = seated;
  }
};
} // namespace

TEST(RavuroGame, StartRoundChoicesAndControls) {
  // Choices 0, 1 and 2 start at rounds 1, 5 and 14. Choice 7 is out of range and reads as the
  // default, round 1.
  struct Case {
    int choice, firstRound;
  } cases[] = {{0, 1}, {1, 5}, {2, 14}, {7, 1}};
  for (const Case &c : cases) {
    Game g;
    // Byte 4 holds the start round. It is written before NewGame so that the new game begins with
    // it.
    PutLE32(g.host.blocks[0] + 4, uint32_t(c.choice));
    g.game.NewGame();
    g.game.boards[0]->NewBoard(false);
    EXPECT_EQ(g.game.boards[0]->round, c.firstRound) << c.choice;
    EXPECT_EQ(g.game.boards[0]->GetInputMode(), 0);
    EXPECT_EQ(g.game.boards[0]->GetFireKey(), 0x20);
  }
  Game two(2);
  PutLE32(two.host.blocks[0] + 12, 1); // seat 0 "A" "D" "S"; seat 1 the mouse by default
  two.game.NewGame();
  EXPECT_EQ(two.game.numPlayers, 2);
  EXPECT_EQ(two.game.boards[0]->GetFireKey(), 'S');
  EXPECT_EQ(two.game.boards[1]->GetInputMode(), 1);
  EXPECT_EQ(two.game.boards[1]->GetX(), 321);
}

TEST(RavuroGame, TheDeadZoneCostsACreditOrEndsTheGame) {
  struct Case {
    int credits, state, phase;
  } cases[] = {{0, PRGame::kGameOver, PRGame::kAnnounced}, {1, PRGame::kRetryRound, PRGame::kLost}};
  for (const Case &c : cases) {
    Game g;
    g.game.NewGame();
    // Set after NewGame, so the case's number is the one in force when the dead zone is reached.
    g.host.credits = c.credits;
    g.game.boards[0]->NewBoard(false);
    g.game.DeadZoneReached(0);
    // Exactly one state: neither NewGame nor NewBoard queues one, and reaching the dead zone
    // queues a single outcome.
    ASSERT_EQ(g.host.states.size(), 1u);
    EXPECT_EQ(g.host.states[0], std::make_pair(c.state, 180));
    EXPECT_EQ(g.game.phase, c.phase);
    EXPECT_TRUE(g.game.boards[0]->stopped);
  }
}

TEST(RavuroGame, MatchesGoToTheFirstToTheirRoundWinsAndADrawChangesNothing) {
  Game g(2);
  g.game.NewGame(); // best of three by default
  // The argument is the player who loses the round. The score runs 1:0 here, stays there through
  // the draw, becomes 1:1 when player 0 loses, and 2:1 ends the match.
  g.game.DeadZoneReached(1); // seat 0 wins the round
  EXPECT_EQ(g.host.states.back().first, PRGame::kRoundResult);
  g.game.Draw();
  EXPECT_EQ(g.host.states.back().first, PRGame::kDraw);
  EXPECT_EQ(g.game.matchWins[0], 1);
  EXPECT_EQ(g.game.matchWins[1], 0);
  g.game.DeadZoneReached(0);
  EXPECT_EQ(g.host.states.back().first, PRGame::kRoundResult);
  g.game.DeadZoneReached(1);
  EXPECT_EQ(g.host.states.back().first, PRGame::kMatchResult);
  EXPECT_EQ(g.game.lastWinner, 0);
  // totalWins counts rounds, not matches: seat 0 has won one match but two rounds.
  EXPECT_EQ(g.game.totalWins[0], 2);
  // Statistics: both people's files, the winner's win.
  g.game.UpdateStatistics();
  // Field 9 goes up for both seats and field 10 for the winner alone.
  EXPECT_EQ(g.host.Field(0, 9), 1);
  EXPECT_EQ(g.host.Field(0, 10), 1);
  EXPECT_EQ(g.host.Field(1, 9), 1);
  EXPECT_EQ(g.host.Field(1, 10), 0);
  // One write for each seat.
  EXPECT_EQ(g.host.writes, 2);
  // Match length 0: the first round decides.
  Game one(2);
  PutLE32(one.host.blocks[0], 0);
  one.game.NewGame();
  one.game.DeadZoneReached(0);
  EXPECT_EQ(one.host.states.back().first, PRGame::kMatchResult);
}

TEST(RavuroGame, PiecesAreSentOnlyInARaceAndBestRoundNeverDrops) {
  Game g(2);
  g.game.NewGame();
  // A count of zero adds nothing, so the 3 expected below comes from the second call alone.
  g.game.SendPieces(0, 0);
  g.game.SendPieces(0, 3);
  EXPECT_EQ(g.game.boards[1]->incoming, 3);
  EXPECT_EQ(g.game.boards[0]->incoming, 0);
  Game solo;
  solo.game.NewGame();
  solo.game.SendPieces(0, 4);
  EXPECT_EQ(solo.game.boards[0]->incoming, 0);
  // Byte 32 is field 8, read back below.
  PutLE32(solo.host.blocks[0] + 32, 6); // best round 6 so far
  solo.game.boards[0]->round = 1;     // lost in round 1: nothing cleared
  solo.game.UpdateStatistics();
  EXPECT_EQ(solo.host.Field(0, 7), 1);
  EXPECT_EQ(solo.host.Field(0, 8), 6);
  // The round being played does not count as cleared, so losing in round 9 gives 8, which replaces
  // 6. Round 1 gave 0 and left the 6 alone.
  solo.game.boards[0]->round = 9;
  solo.game.UpdateStatistics();
  EXPECT_EQ(solo.host.Field(0, 8), 8);
  // A computer seat in a race gets no statistics.
  Game race(2);
  race.host.human[1] = false;
  race.game.NewGame();
  race.game.UpdateStatistics();
  EXPECT_EQ(race.host.Field(1, 9), 0);
}

TEST(RavuroGame, TheBlockReadsDefaultsForOptionsOutOfRange) {
  uint8_t block[PRSettings::kSize];
  // A filler that is neither zero nor a default shows which bytes WritePRDefaults leaves alone.
  std::memset(block, 0xEE, sizeof block);
  WritePRDefaults(block);
  PRSettings s = ReadPRSettings(block);
  EXPECT_EQ(s.matchLength, 1);
  EXPECT_EQ(s.controls2, 2);
  EXPECT_EQ(GetLE32(block + 28), 0xEEEEEEEEu); // statistics untouched by the defaults
  ClearPRStatistics(block);
  EXPECT_EQ(GetLE32(block + 28), 0u);
  // Each case puts one value just outside or far from an option's range, on either side. Match
  // length, for example, takes 0 and 1, so 2 and -1 are both tried.
  struct Case {
    int offset;
    int32_t value;
  } bad[] = {{0, 2}, {0, -1}, {4, 3}, {12, 3}, {16, -2}, {20, 2}, {24, 9}};
  for (const Case &c : bad) {
    // Written afresh for each case, so just one option is bad at a time.
    WritePRDefaults(block);
    PutLE32(block + c.offset, uint32_t(c.value));
    const PRSettings r = ReadPRSettings(block);
    // A default-constructed PRSettings supplies the expected values, so this loop need not change
    // when a default does.
    const PRSettings d;
    EXPECT_EQ(r.matchLength, d.matchLength) << c.offset;
    EXPECT_EQ(r.startRound, d.startRound) << c.offset;
    EXPECT_EQ(r.controls1, d.controls1) << c.offset;
    EXPECT_EQ(r.controls2, d.controls2) << c.offset;
    EXPECT_EQ(r.pieceStyle, d.pieceStyle) << c.offset;
    EXPECT_EQ(r.boardStyle, d.boardStyle) << c.offset;
  }
}

TEST(RavuroGame, SavedStatesMatchPythonsStructAndDamagedOnesAreRefused) {
  PRSaveState s;
  s.credits = 2, s.round0 = 5, s.round1 = 1, s.matchWins[0] = 1, s.matchWins[1] = 0;
  uint8_t block[PRSaveState::kSize];
  WritePRSaveState(s, block);
  std::string hex;
  for (uint8_t b : block) {
    // Two hex digits and the closing zero.
    char two[3];
    std::snprintf(two, sizeof two, "%02x", b);
    hex += two;
  }
  // Python's print ends its line, so the newline is added on this side. The format is five
  // little-endian 32-bit integers: credits, the two rounds, then the two win counts.
  EXPECT_EQ(hex + "\n", RunPython("import struct\nprint(struct.pack('<5i', 2, 5, 1, 1, 0).hex())\n", testing::TempDir()));
  PRSaveState back;
  ASSERT_TRUE(ReadPRSaveState(block, back));
  EXPECT_EQ(back.round0, 5);
  // Limits are tried from both sides: credits of 10000 pass and INT32_MAX fails, and 2 match wins
  // pass while 3 fail.
  struct Case {
    int field;
    int32_t value;
    bool ok;
  } cases[] = {{0, -1, false},     {0, 10000, true}, {0, INT32_MAX, false}, {1, -5, false},
               {1, 10001, true},    {2, 123456, false}, {3, 3, false},       {4, -1, false},
               {4, 2, true}};
  for (const Case &c : cases) {
    WritePRSaveState(s, block);
    PutLE32(block + 4 * c.field, uint32_t(c.value));
    // The check and the read must agree, so a caller may use either one to refuse a block.
    EXPECT_EQ(CheckPRSaveState(block), c.ok) << c.field << " " << c.value;
    PRSaveState r;
    EXPECT_EQ(ReadPRSaveState(block, r), c.ok);
  }
}

// What a game of one player or two writes: one player wins no match rounds, a match
// writes board 0's round as 1. Another state is refused for the seats it is restored with.
TEST(RavuroGame, ASavedStateMustBeOfAGameWithItsSeats) {
  struct Case {
    int players;
    int32_t round0, wins0, wins1;
    bool ok;
  } const cases[] = {
      {1, 7, 0, 0, true},  {1, 7, 1, 0, false}, {1, 7, 0, 2, false},
      {2, 1, 1, 1, true},  {2, 1, 2, 0, true},  {2, 7, 0, 0, false}, {2, 0, 1, 0, false},
  };
  for (const Case &c : cases) {
    PRSaveState s;
    s.credits = 2, s.round0 = c.round0, s.matchWins[0] = c.wins0, s.matchWins[1] = c.wins1;
    uint8_t block[PRSaveState::kSize];
    WritePRSaveState(s, block);
    PRSaveState r;
    // The seat count adds rules to the plain check. The state in the test above, round 5 with one
    // win, passes without it, but would fail for one player because of the win and for two because
    // the round is not 1.
    EXPECT_EQ(CheckPRSaveState(block, c.players), c.ok) << c.players << " players, round " << c.round0;
    EXPECT_EQ(ReadPRSaveState(block, r, c.players), c.ok) << c.players << " players, round " << c.round0;
  }
}
