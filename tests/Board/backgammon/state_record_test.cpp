// The 160-byte saved-game record: what is captured comes back the same, and a damaged
// record is refused field by field without touching the game.
#include "backgammon/rules/BackMoves.h"
#include "backgammon/rules/BackgammonMatch.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace backgammon {
namespace {

using Record = std::array<uint8_t, kStateRecordSize>;

Record Capture(const BackgammonMatch &m) {
  Record r{};
  m.CaptureState(r.data());
  return r;
}

void ExpectSameGame(const BackgammonMatch &a, const BackgammonMatch &b) {
  EXPECT_EQ(a.Position(), b.Position());
  EXPECT_EQ(a.SeatToMove(), b.SeatToMove());
  EXPECT_EQ(a.OpeningPending(), b.OpeningPending());
  EXPECT_EQ(a.NotStarted(), b.NotStarted());
  EXPECT_EQ(a.CanUndo(), b.CanUndo());
  EXPECT_EQ(a.Cube().Value(), b.Cube().Value());
  EXPECT_EQ(a.Cube().Cel(), b.Cube().Cel());
  EXPECT_EQ(a.Cube().SeatMayDouble(0), b.Cube().SeatMayDouble(0));
  EXPECT_EQ(a.Cube().SeatMayDouble(1), b.Cube().SeatMayDouble(1));
  EXPECT_EQ(a.RollCount(0), b.RollCount(0));
  EXPECT_EQ(a.RollCount(1), b.RollCount(1));
  EXPECT_EQ(a.MayRoll(), b.MayRoll());
  // The marks count while there are moves to play.
  for (int point = 0; point <= kBarDark && a.Position().movesLeft > 0; ++point)
    EXPECT_EQ(a.Marks()[point].dest, b.Marks()[point].dest) << point;
}

// Restores into a fresh match of the same seats and compares, then takes back every
// kept move on both and compares again.
void RoundTrip(const BackgammonMatch &live, const BackgammonSettings &options) {
  const Record r = Capture(live);
  BackgammonMatch restored;
  restored.NewGame(options, true, false);
  const char *bad = nullptr;
  ASSERT_TRUE(restored.RebuildFromState(r.data(), &bad)) << bad;
  ExpectSameGame(live, restored);
  EXPECT_EQ(Capture(restored), r);
  BackgammonMatch a = live, b = restored;
  while (a.CanUndo()) {
    ASSERT_TRUE(a.Undo());
    ASSERT_TRUE(b.Undo());
    ExpectSameGame(a, b);
  }
}

BackgammonSettings CubeOptions() {
  BackgammonSettings options;
  options.useCube = true;
  options.autoDoubles = 3;
  return options;
}

TEST(BackgammonStateRecord, EveryPointWhereSaveIsEnabledRestoresTheSameGame) {
  const BackgammonSettings options = CubeOptions();
  BackgammonMatch m;
  m.NewGame(options, true, false);
  RoundTrip(m, options); // before the opening roll
  m.OpeningRoll(4, 4);   // a tie: an automatic double
  ASSERT_EQ(m.Cube().Value(), 2);
  RoundTrip(m, options);
  ASSERT_TRUE(m.OpeningRoll(2, 5)); // seat 0 (the person) wins with 5-2
  RoundTrip(m, options);
  auto first = PlayFirstLegal(m.Position(), m.Marks());
  ASSERT_TRUE(first && m.Move(first->from, first->to));
  ASSERT_TRUE(m.CanUndo());
  RoundTrip(m, options); // a partial move with its undo record
  auto second = PlayFirstLegal(m.Position(), m.Marks());
  ASSERT_TRUE(second && m.Move(second->from, second->to));
  ASSERT_EQ(m.SeatToMove(), 1);
  ASSERT_TRUE(m.Roll(3, 1));
  while (m.SeatToMove() == 1) {
    auto move = PlayFirstLegal(m.Position(), m.Marks());
    ASSERT_TRUE(move && m.Move(move->from, move->to));
  }
  ASSERT_TRUE(m.MayDouble());
  ASSERT_TRUE(m.Double(true)); // the person doubles, the cube goes to the computer
  RoundTrip(m, options);
  ASSERT_TRUE(m.Roll(4, 4)); // a double: up to three moves kept for undo
  for (int i = 0; i < 3; ++i) {
    auto move = PlayFirstLegal(m.Position(), m.Marks());
    ASSERT_TRUE(move && m.Move(move->from, move->to));
  }
  ASSERT_TRUE(m.CanUndo());
  RoundTrip(m, options);
}

// Six automatic doubles leave a centred 64 with both sides still free to double (only the
// cube's value stops them): the record keeps it so.
TEST(BackgammonStateRecord, ACentredSixtyFourComesBackWithBothSidesFree) {
  BackgammonSettings options = CubeOptions();
  options.autoDoubles = 6;
  BackgammonMatch m;
  m.NewGame(options, true, false);
  for (int tie = 0; tie < 6; ++tie) ASSERT_FALSE(m.OpeningRoll(4, 4));
  ASSERT_TRUE(m.OpeningRoll(2, 5));
  ASSERT_EQ(m.Cube().Value(), 64);
  ASSERT_TRUE(m.Cube().SeatMayDouble(0) && m.Cube().SeatMayDouble(1));
  EXPECT_EQ(Capture(m)[58], 2);
  RoundTrip(m, options);
}

void NoUndo(Record &r) {
  for (int i = 76; i < 160; ++i) r[static_cast<std::size_t>(i)] = 0xFF;
}

TEST(BackgammonStateRecord, DamagedRecordsAreRefusedAndChangeNothing) {
  const BackgammonSettings options = CubeOptions();
  BackgammonMatch m;
  m.NewGame(options, true, false);
  ASSERT_TRUE(m.OpeningRoll(2, 5));
  auto first = PlayFirstLegal(m.Position(), m.Marks());
  ASSERT_TRUE(first && m.Move(first->from, first->to));
  const Record good = Capture(m);
  struct Case {
    const char *field;
    void (*damage)(Record &);
  } cases[] = {
      {"stones per colour", [](Record &r) { r[19] = static_cast<uint8_t>(static_cast<int8_t>(r[19]) + 1); }},
      {"stones on the other colour's bar or tray", [](Record &r) { r[19 + 25] = 1, r[19 + 26] -= 1; }},
      {"dice", [](Record &r) { r[51] = 7; }},
      {"moves left", [](Record &r) { r[52] = 3; }},
      {"cube value", [](Record &r) { r[55] = 3; }},
      {"cube value", [](Record &r) { r[55] = 128; }},
      {"dice side", [](Record &r) { r[48] = 2; }},
      {"who may double", [](Record &r) { r[58] = 3; }},
      {"automatic doubles", [](Record &r) { r[57] = 7; }},
      {"undo points", [](Record &r) { r[76] = 28; }},
      {"undo records", [](Record &r) { r[76 + 4] = 5; }}, // a source that does not fit the move
      {"pending action type", [](Record &r) { r[13] = 9; }},
      {"pending stone move", [](Record &r) { r[13] = 3, r[14] = 1, r[16] = 0; }},
      {"not started", [](Record &r) { r[47] = 1; }}, // yet a side holds the dice
      {"marker", [](Record &r) { r[12] = 0; }},
      {"flags", [](Record &r) { r[63] = 2; }},
      {"opening", [](Record &r) { r[48] = 0xFF; }}, // no side holds the dice, yet a stone moved
      {"dice", [](Record &r) { r[50] = 2, r[51] = 5, NoUndo(r); }}, // one move left, both dice unplayed
      {"may roll again", [](Record &r) { r[63] = 1; }}, // after a stone moved
      {"who may double", [](Record &r) { r[58] = 0; }}, // an owner of a cube at 1
      {"automatic doubles", [](Record &r) { r[55] = 16; }}, // 16 centred and three doubles still to come
      {"game won", [](Record &r) { // colour 0's fifteen borne off, the turn over, the game still on
         NoUndo(r);
         r[50] = r[51] = r[52] = 0;
         for (int point = 0; point < 28; ++point)
           if (static_cast<int8_t>(r[19 + point]) < 0) r[19 + point] = 0;
         r[19 + 27] = static_cast<uint8_t>(-15);
       }},
      {"running totals", [](Record &r) { r[68] = 3, r[72] = 2; }}, // games played differ by seat
      {"running totals", [](Record &r) { r[68] = r[72] = 2, r[69] = 2, r[73] = 1; }}, // three wins in two games
      {"running totals", [](Record &r) { r[68] = r[72] = 1, r[69] = 1, r[66] = 2, r[70] = 1; }}, // both gained
  };
  for (const Case &c : cases) {
    Record r = good;
    c.damage(r);
    BackgammonMatch copy = m;
    const char *bad = nullptr;
    EXPECT_FALSE(copy.RebuildFromState(r.data(), &bad)) << c.field;
    EXPECT_EQ(std::string(bad ? bad : ""), c.field);
    EXPECT_EQ(Capture(copy), good) << "nothing changed for " << c.field;
  }
}

// Before a side holds the dice the board, the dice and the cube stand as the set-up and the
// opening's ties leave them.
TEST(BackgammonStateRecord, AnOpeningRecordIsRefusedUnlessTheOpeningCouldLeaveIt) {
  BackgammonMatch m;
  m.NewGame(CubeOptions(), true, false);
  const Record fresh = Capture(m);
  m.OpeningRoll(3, 3); // a tie: the cube doubles centred
  const Record tied = Capture(m);
  struct Case {
    const char *field;
    const Record *base;
    void (*damage)(Record &);
  } cases[] = {
      {"cube value", &fresh, [](Record &r) { r[55] = 2; }}, // doubled before the first throw
      {"opening", &tied, [](Record &r) { r[19] = static_cast<uint8_t>(-1), r[20] = static_cast<uint8_t>(-1); }},
      {"opening", &tied, [](Record &r) { r[50] = 3, r[51] = 3; }},
      {"opening", &tied, [](Record &r) { r[52] = 2; }},
      {"opening", &tied, [](Record &r) { r[53] = 1; }},
      {"who may double", &tied, [](Record &r) { r[58] = 1; }}, // taken before the opening was decided
  };
  for (const Case &c : cases) {
    Record r = *c.base;
    c.damage(r);
    BackgammonMatch copy = m;
    const char *bad = nullptr;
    EXPECT_FALSE(copy.RebuildFromState(r.data(), &bad)) << c.field;
    EXPECT_EQ(std::string(bad ? bad : ""), c.field);
  }
}

// Whole games of two persons with random rolls, moves, undos, doubles and resignations in
// every opening rule: every state is captured and comes back accepted and the same.
TEST(BackgammonStateRecord, EveryStateOfWholeGamesIsAccepted) {
  std::mt19937 rng(7);
  for (int game = 0; game < 60; ++game) {
    BackgammonSettings options = CubeOptions();
    options.autoDoubles = game % 7;
    options.mustRollAgain = game % 3 == 1;
    options.mustUseRoll = game % 3 == 2;
    BackgammonMatch m;
    m.NewGame(options, true, true);
    for (int step = 0; step < 2000 && !m.GameWon(); ++step) {
      const Record r = Capture(m);
      BackgammonMatch restored;
      restored.NewGame(options, true, true);
      const char *bad = nullptr;
      ASSERT_TRUE(restored.RebuildFromState(r.data(), &bad)) << "game " << game << " step " << step << ": " << bad;
      const auto die = [&] { return static_cast<int>(rng() % 6) + 1; };
      if (m.SeatToMove() < 0) {
        m.OpeningRoll(die(), die());
      } else if (m.MayDouble() && rng() % 8 == 0) {
        m.Double(rng() % 4 != 0);
      } else if (m.MayRoll() && (m.Position().movesLeft == 0 || rng() % 2 == 0)) {
        m.Roll(die(), die());
      } else if (m.CanUndo() && rng() % 6 == 0) {
        m.Undo();
      } else if (rng() % 300 == 0) {
        m.Resign();
      } else {
        std::vector<std::pair<int, int>> moves;
        for (int from = 0; from <= kBarDark; ++from)
          for (int to : m.Marks()[from].dest)
            if (to >= 0 && to < kPointCount && m.MayMove(from, to)) moves.emplace_back(from, to);
        ASSERT_FALSE(moves.empty()) << "game " << game << " step " << step;
        const auto [from, to] = moves[rng() % moves.size()];
        ASSERT_TRUE(m.Move(from, to));
      }
    }
    ASSERT_TRUE(m.GameWon()) << game;
    const Record r = Capture(m);
    BackgammonMatch restored;
    restored.NewGame(options, true, true);
    const char *bad = nullptr;
    EXPECT_TRUE(restored.RebuildFromState(r.data(), &bad)) << "the end of game " << game << ": " << bad;
  }
}

// Offset 47 is set from the new game's set-up until its first opening throw, a tie too, and
// a restore takes it back whatever the match held.
TEST(BackgammonStateRecord, TheRecordSaysWhetherTheFirstThrowWasMade) {
  BackgammonMatch m;
  m.NewGame(CubeOptions(), true, false);
  const Record fresh = Capture(m);
  EXPECT_EQ(fresh[47], 1);
  m.OpeningRoll(3, 3); // a tie: still the opening, but started
  const Record tied = Capture(m);
  EXPECT_EQ(tied[47], 0);
  ASSERT_TRUE(m.OpeningRoll(2, 5));
  const Record running = Capture(m);
  EXPECT_EQ(running[47], 0);

  struct Case {
    const char *what;
    const Record &record;
    bool intoRunning, notStarted, openingPending;
  } cases[] = {
      {"a new game over a running one", fresh, true, true, true},
      {"a tied opening over a new game", tied, false, false, true},
      {"a running game over a new one", running, false, false, false},
  };
  for (const Case &c : cases) {
    BackgammonMatch target;
    target.NewGame(CubeOptions(), true, false);
    if (c.intoRunning) {
      ASSERT_TRUE(target.OpeningRoll(6, 1));
    }
    const char *bad = nullptr;
    ASSERT_TRUE(target.RebuildFromState(c.record.data(), &bad)) << c.what << ": " << (bad ? bad : "");
    EXPECT_EQ(target.NotStarted(), c.notStarted) << c.what;
    EXPECT_EQ(target.OpeningPending(), c.openingPending) << c.what;
  }
}

// The match checks a pending stone move (a damaged one is refused above) but leaves it to
// the game, which runs it as an act.
TEST(BackgammonStateRecord, APendingStoneMoveIsCheckedButNotPlayedByTheMatch) {
  BackgammonMatch m;
  m.NewGame(BackgammonSettings(), true, false);
  ASSERT_TRUE(m.OpeningRoll(2, 5));
  auto move = PlayFirstLegal(m.Position(), m.Marks());
  ASSERT_TRUE(move);
  Record r = Capture(m);
  r[13] = 3;
  r[14] = static_cast<uint8_t>(move->from);
  r[15] = 0;
  r[16] = static_cast<uint8_t>(move->to);
  BackgammonMatch restored;
  restored.NewGame(BackgammonSettings(), true, false);
  ASSERT_TRUE(restored.RebuildFromState(r.data()));
  EXPECT_EQ(restored.Position(), m.Position());
  EXPECT_TRUE(restored.MayMove(move->from, move->to));
  // The stone's index counts from the top of its stack: one past the last is no stone.
  r[15] = static_cast<uint8_t>(m.Position().StonesOf(m.Position().mover, move->from));
  const char *bad = nullptr;
  EXPECT_FALSE(restored.RebuildFromState(r.data(), &bad));
  EXPECT_STREQ(bad, "pending stone move");
}

// The opening's fields: offset 61 is set until a side holds the dice (ties too); the roll
// counts (53 the mover's, 54 the other's) count the opening roll for its winner except under
// "must roll again", count every later roll, and a roll in place of the opening counts
// nothing more. Each row also gives offsets 61 and 53 as older builds wrote them (61 set
// while the opening's winner had neither rolled nor moved, the opening always counted): such
// a record restores to the same game.
enum class Step { Tie, Opening, PlayTurn, Roll };
enum class FirstRoll { MustUse, MustRollAgain, CanRollAgain };

TEST(BackgammonStateRecord, TheOpeningsFieldsAreTheGamesOwnAndOlderRecordsRestoreTheSame) {
  struct Row {
    const char *what;
    FirstRoll rule;
    std::vector<Step> steps;
    int notStarted, diceSide, movesLeft, moverRolls, otherRolls, opening, mayRollAgain;
    int oldOpening, oldMoverRolls;
  } rows[] = {
      {"a new game", FirstRoll::MustUse, {}, 1, -1, 0, 0, 0, 1, 0, 0, 0},
      {"after a tie", FirstRoll::MustUse, {Step::Tie}, 0, -1, 0, 0, 0, 1, 0, 0, 0},
      {"after the opening, must use roll", FirstRoll::MustUse, {Step::Tie, Step::Opening}, 0, 0, 2, 1, 0, 0, 0, 1, 1},
      {"after the opening, must roll again", FirstRoll::MustRollAgain, {Step::Opening}, 0, 0, 0, 0, 0, 0, 0, 1, 1},
      {"after the opening, can roll again", FirstRoll::CanRollAgain, {Step::Opening}, 0, 0, 2, 1, 0, 0, 1, 1, 1},
      {"after the first real roll, must roll again", FirstRoll::MustRollAgain, {Step::Opening, Step::Roll},
       0, 0, 2, 1, 0, 0, 0, 0, 1},
      {"after a roll again", FirstRoll::CanRollAgain, {Step::Opening, Step::Roll}, 0, 0, 2, 1, 0, 0, 0, 0, 1},
      {"after the other's first roll, must use roll", FirstRoll::MustUse, {Step::Opening, Step::PlayTurn, Step::Roll},
       0, 1, 2, 1, 1, 0, 0, 0, 1},
      {"after the other's first roll, can roll again", FirstRoll::CanRollAgain,
       {Step::Opening, Step::PlayTurn, Step::Roll}, 0, 1, 2, 1, 1, 0, 0, 0, 1},
      {"after the other's first roll, must roll again", FirstRoll::MustRollAgain,
       {Step::Opening, Step::Roll, Step::PlayTurn, Step::Roll}, 0, 1, 2, 1, 1, 0, 0, 0, 1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    BackgammonSettings options;
    options.mustUseRoll = row.rule == FirstRoll::MustUse;
    options.mustRollAgain = row.rule == FirstRoll::MustRollAgain;
    BackgammonMatch m;
    m.NewGame(options, true, true);
    for (Step step : row.steps) {
      switch (step) {
      case Step::Tie: ASSERT_FALSE(m.OpeningRoll(3, 3)); break;
      case Step::Opening: ASSERT_TRUE(m.OpeningRoll(2, 5)); break; // seat 0 wins
      case Step::Roll: ASSERT_TRUE(m.Roll(6, 1)); break;
      case Step::PlayTurn:
        for (const int seat = m.SeatToMove(); m.SeatToMove() == seat;) {
          auto move = PlayFirstLegal(m.Position(), m.Marks());
          ASSERT_TRUE(move && m.Move(move->from, move->to));
        }
        break;
      }
    }
    const Record r = Capture(m);
    EXPECT_EQ(r[47], row.notStarted);
    EXPECT_EQ(static_cast<int8_t>(r[48]), row.diceSide);
    EXPECT_EQ(r[52], row.movesLeft);
    EXPECT_EQ(r[53], row.moverRolls);
    EXPECT_EQ(r[54], row.otherRolls);
    EXPECT_EQ(r[61], row.opening);
    EXPECT_EQ(r[63], row.mayRollAgain);

    Record old = r;
    old[61] = static_cast<uint8_t>(row.oldOpening);
    old[53] = static_cast<uint8_t>(row.oldMoverRolls);
    for (const Record *record : {&r, static_cast<const Record *>(&old)}) {
      BackgammonMatch restored;
      restored.NewGame(options, true, true);
      const char *bad = nullptr;
      ASSERT_TRUE(restored.RebuildFromState(record->data(), &bad)) << bad;
      ExpectSameGame(m, restored);
      EXPECT_EQ(Capture(restored), r) << (record == &old ? "an older record" : "the record");
      // The next roll counts alike.
      BackgammonMatch live = m;
      if (live.MayRoll()) {
        ASSERT_TRUE(live.Roll(4, 3));
        ASSERT_TRUE(restored.Roll(4, 3));
        EXPECT_EQ(restored.RollCount(0), live.RollCount(0));
        EXPECT_EQ(restored.RollCount(1), live.RollCount(1));
      }
    }
  }
}

TEST(BackgammonStateRecord, AGameGivenUpComesBackWithItsWinner) {
  struct Case {
    const char *name;
    bool resign;
  } cases[] = {{"resigned", true}, {"double refused", false}};
  for (const Case &c : cases) {
    BackgammonSettings options = CubeOptions();
    BackgammonMatch m;
    m.NewGame(options, true, false);
    ASSERT_TRUE(m.OpeningRoll(5, 2)); // seat 1 moves first
    while (m.SeatToMove() == 1) {
      auto move = PlayFirstLegal(m.Position(), m.Marks());
      ASSERT_TRUE(move && m.Move(move->from, move->to));
    }
    if (c.resign)
      m.Resign(); // seat 0 gives up
    else
      ASSERT_TRUE(m.Double(false)); // seat 0 doubles, seat 1 refuses
    ASSERT_TRUE(m.GameWon());
    BackgammonMatch restored;
    restored.NewGame(options, true, false);
    const char *bad = nullptr;
    ASSERT_TRUE(restored.RebuildFromState(Capture(m).data(), &bad)) << c.name << ": " << bad;
    EXPECT_TRUE(restored.GameWon()) << c.name;
    EXPECT_EQ(restored.WinnerSeat(), m.WinnerSeat()) << c.name;
    EXPECT_EQ(restored.Points(), m.Points()) << c.name;
  }
}

} // namespace
} // namespace backgammon
