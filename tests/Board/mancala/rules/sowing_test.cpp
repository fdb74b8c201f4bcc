// Sowing on the stones, on a snapshot and in the replay: laps past the origin pit,
// captures and their exceptions, extra sowings and the end sweep, from a table of positions.
#include "fakehost.h"
#include "mancala/rules/MancalaPits.h"

#include <gtest/gtest.h>

namespace {
using C = std::vector<int>;

// The live sowing: pick up, every stone, then the end of the sowing; the capture of the
// turn is read before the end of the sowing clears it.
bool SowLive(MancalaGame &game, int pit, int *capture = nullptr) {
  game.selectedPit = static_cast<int16_t>(pit);
  game.SowStep(0);
  while (game.SowStep(1)) {
  }
  if (capture)
    *capture = game.lastCapture;
  return game.EndSowing();
}

struct Case {
  const char *name;
  C before;
  int turn, pit;
  C after;
  int turnAfter; // the seat to move next; -1 when the game is over
  int capture;   // stones taken from the opposite pit
};

//        pits 0-5            6    pits 7-12            13
const Case kCases[] = {
    {"plain sowing passes the turn", {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0, 0,
     {0, 5, 5, 5, 5, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 1, 0},
    {"last stone in the store sows again", {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0, 2,
     {4, 4, 0, 5, 5, 5, 1, 4, 4, 4, 4, 4, 4, 0}, 0, 0},
    {"seat 1 skips store 6 and captures in its row", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 9, 0}, 1, 12,
     {1, 1, 1, 1, 0, 2, 0, 1, 0, 0, 0, 0, 0, 3}, 0, 1},
    {"capture takes the opposite stones", {1, 0, 3, 0, 0, 2, 0, 1, 0, 0, 5, 2, 1, 0}, 0, 0,
     {0, 0, 3, 0, 0, 2, 3, 1, 0, 0, 5, 0, 1, 0}, 1, 2},
    {"a large capture", {0, 1, 0, 0, 0, 2, 0, 1, 2, 0, 6, 0, 1, 0}, 0, 1,
     {0, 0, 0, 0, 0, 2, 7, 1, 2, 0, 0, 0, 1, 0}, 1, 6},
    {"an empty opposite pit: the stone stays", {0, 1, 0, 0, 0, 2, 0, 1, 2, 0, 0, 3, 1, 0}, 0, 1,
     {0, 0, 1, 0, 0, 2, 0, 1, 2, 0, 0, 3, 1, 0}, 1, 0},
    {"the other row's empty pit captures nothing", {1, 0, 0, 0, 3, 1, 0, 0, 1, 1, 1, 1, 1, 0}, 0, 4,
     {1, 0, 0, 0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 0}, 1, 0},
    {"13 stones end in their own origin pit and capture", {13, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 3, 0}, 0, 0,
     {0, 2, 2, 2, 2, 2, 6, 2, 2, 2, 2, 2, 0, 0}, 1, 4},
    {"15 stones drop into their origin and skip store 13 once", {0, 15, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0}, 0, 1,
     {1, 1, 2, 2, 1, 1, 1, 2, 2, 2, 2, 2, 2, 0}, 1, 0},
    {"emptying the mover's row ends the game", {0, 0, 0, 0, 0, 1, 3, 2, 2, 0, 0, 0, 1, 4}, 0, 5,
     {0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 9}, -1, 0},
    {"a capture that empties the other row ends it", {0, 0, 1, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 2}, 0, 2,
     {0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 2}, -1, 5},
};

class Sowing : public ::testing::TestWithParam<Case> {};

TEST_P(Sowing, StonesSnapshotAndReplayAgree) {
  const Case &c = GetParam();
  FakeHost host;
  host.human[0] = host.human[1] = true;
  MancalaGame game(host);
  game.Init();
  SetPosition(game, c.before, c.turn);
  int capture = -1;
  const bool goesOn = SowLive(game, c.pit, &capture);
  EXPECT_EQ(Counts(game), c.after) << c.name;
  EXPECT_EQ(goesOn, c.turnAfter >= 0);
  if (goesOn) {
    EXPECT_EQ(game.currentPlayer, c.turnAfter);
  }
  EXPECT_EQ(capture, c.capture);

  MancalaSnapshot s;
  SetPosition(game, c.before, c.turn);
  game.TakeSnapshot(s);
  ASSERT_TRUE(MancalaSearch::Sow(s, c.pit));
  EXPECT_EQ(Counts(s), c.after) << c.name;
  if (goesOn) {
    EXPECT_EQ(s.turn, c.turnAfter);
  }
  // Each pit's landing follows from its new count.
  MancalaSnapshot fresh = s;
  FillLandings(fresh);
  for (int p = 0; p < 14; ++p)
    if (!mancala::IsStore(p) && s.count[p] > 0) {
      EXPECT_EQ(s.landing[p], fresh.landing[p]) << c.name << " pit " << p;
    }

  // The replay moves the stones the same way; the end sweep is the game's.
  SetPosition(game, c.before, c.turn);
  game.TakeSnapshot(s);
  game.ReplayMove(s, c.pit);
  if (goesOn) {
    EXPECT_EQ(Counts(s), c.after);
    EXPECT_EQ(Counts(game), c.after);
  } else {
    EXPECT_FALSE(game.EndSowing());
    EXPECT_EQ(Counts(game), c.after);
  }
  EXPECT_TRUE(host.asserts.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Sowing, ::testing::ValuesIn(kCases));

TEST(Sowing, ExtraSowingsCountUpAndAPassResetsThem) {
  FakeHost host;
  MancalaGame game(host);
  game.Init();
  SetPosition(game, {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0);
  EXPECT_TRUE(SowLive(game, 2));
  EXPECT_EQ(game.sowingsThisTurn, 2);
  EXPECT_EQ(game.currentPlayer, 0);
  EXPECT_TRUE(SowLive(game, 5)); // 5 stones from pit 5: the turn passes
  EXPECT_EQ(game.sowingsThisTurn, 1);
  EXPECT_EQ(game.currentPlayer, 1);
}

TEST(Sowing, AnEmptyPitIsReportedAndChangesNothing) {
  FakeHost host;
  MancalaGame game(host);
  game.Init();
  const C before = {0, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0};
  SetPosition(game, before, 0);
  MancalaSnapshot s;
  game.TakeSnapshot(s);
  EXPECT_FALSE(MancalaSearch::Sow(s, 0));
  game.ReplayMove(s, 0);
  EXPECT_EQ(Counts(s), before);
  EXPECT_EQ(Counts(game), before);
  EXPECT_EQ(host.asserts.size(), 1u);
}

TEST(Sowing, LandingLettersNameTheLastStonesPit) {
  EXPECT_EQ(mancala::LandingLetter(0, 3), 'C');
  EXPECT_EQ(mancala::LandingLetter(2, 4), 'B');
  EXPECT_EQ(mancala::LandingLetter(5, 2), 'A');
  EXPECT_EQ(mancala::LandingLetter(12, 1), 'D');
  EXPECT_EQ(mancala::LandingLetter(12, 2), 'C');
  int target = -1;
  EXPECT_EQ(mancala::LandingLetter(0, 13, &target), 'C'); // a full lap skipping 13
  EXPECT_EQ(target, 0);
  EXPECT_EQ(mancala::LandingLetter(7, 13, &target), 'A');
  EXPECT_EQ(target, 7);
}
} // namespace
