// Whole games without a window: two to four seats, the computer at every skill, the
// third-doubles rule on and off, one seat played by a stand-in person. Only legal moves are
// played, the board stays sound, there is a first finisher and the statistics are counted once.
#include "tests/Board/pachisi/rules/FakeHost.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace pach;

namespace {
// The board is sound: every piece on a place of its colour, at most two a square and one a
// home slot.
::testing::AssertionResult Sound(const PachisiTable &t) {
  for (int s = 0; s < 4; ++s) {
    const PachisiPlayer *p = t.Player(s);
    if (!p->active)
      continue;
    for (int k = 0; k < 4; ++k) {
      const int square = p->pieces[k].square;
      if (!IsValidSquare(square, p->colour, k))
        return ::testing::AssertionFailure() << "seat " << s << " piece " << k << " on " << square;
      const int n = t.CountPiecesOn(square);
      if (n > 2 || (square >= kHome && n > 1))
        return ::testing::AssertionFailure() << n << " pieces on " << square;
    }
  }
  return ::testing::AssertionSuccess();
}

struct Result {
  int firstFinisher = -1, finished = 0, steps = 0;
  bool over = false;
};

Result Play(FakeHost &host, PachisiTable &table, unsigned seed) {
  host.rng.seed(seed);
  Result r;
  host.nextState = 0, host.waking = true;
  for (; r.steps < 200000; ++r.steps) {
    if (!host.waking) {
      // The script waits for the person (seat 0 in these games) or the score dialog.
      if (host.scoreDialogs > 0 && table.ScoreDialogWanted()) {
        const bool all = table.CountFinishedPlayers() == table.CountActive();
        if (r.firstFinisher < 0)
          r.firstFinisher = table.GetFirstFinisher();
        if (all) {
          r.over = true;
          break;
        }
        table.ScoreDialogClosed(true);
        continue;
      }
      const int input = table.GetInputState();
      EXPECT_TRUE(input >= 1 && input <= 3) << "stuck in state " << host.nextState;
      if (input == 1 || input == 2) {
        table.RollForHuman();
      } else if (input == 3) {
        PachisiPlayer *p = table.GetCurrentPlayer();
        const int n = table.FindLegalMoves(p);
        if (n == 0 || host.Random(8) == 0) {
          table.Pass();
        } else {
          const PachisiMoveRecord m = p->legalMoves[host.Random(n)];
          table.PostMove(GMPA_MOVEPIECE, m.from, m.to);
        }
      } else {
        break;
      }
      continue;
    }
    host.waking = false;
    const int state = host.queued >= 0 ? host.queued : host.nextState;
    host.queued = -1;
    std::set<std::pair<int, int>> legal;
    PachisiPlayer *mover = table.GetCurrentPlayer();
    if (state == 4) {
      table.FindLegalMoves(mover);
      for (const auto &m : mover->legalMoves)
        if (!m.IsEmpty())
          legal.insert({m.from, m.to});
    }
    table.RunState(state);
    if (state == 4 && host.nextState == 8) {
      const PachisiUndo &u = table.GetUndo();
      EXPECT_TRUE(u.piece && legal.count({u.from, u.piece->square})) << "an illegal move";
    }
    EXPECT_TRUE(Sound(table)) << "after state " << state;
    if (::testing::Test::HasFailure())
      break;
  }
  r.finished = table.CountFinishedPlayers();
  return r;
}
} // namespace

TEST(PachisiGames, EverySeatCountSkillAndRule) {
  unsigned seed = 1;
  for (int seats = 2; seats <= 4; ++seats)
    for (int skill = 1; skill <= 3; ++skill)
      for (int rule = 0; rule <= 1; ++rule) {
        for (int withPerson = 0; withPerson <= 1; ++withPerson) {
          FakeHost host;
          host.block[0] = uint8_t(skill);
          host.block[4] = uint8_t(rule);
          for (int s = 0; s < 4; ++s)
            host.kinds[s] = s < seats ? 1 : 0;
          if (withPerson)
            host.kinds[0] = 2;
          PachisiTable table(host);
          const Result r = Play(host, table, seed++);
          SCOPED_TRACE(::testing::Message() << seats << " seats, skill " << skill << ", rule " << rule
                                            << (withPerson ? ", a person" : ""));
          ASSERT_TRUE(r.over) << "no end after " << r.steps << " steps";
          EXPECT_GE(r.firstFinisher, 0);
          EXPECT_EQ(r.finished, seats);
          EXPECT_EQ(table.GetFinisher(0), r.firstFinisher);
          EXPECT_EQ(host.played[0], withPerson ? 1 : 0);
          EXPECT_EQ(host.won[0], withPerson && r.firstFinisher == 0 ? 1 : 0);
          EXPECT_EQ(host.asserts, 0) << (host.assertTexts.empty() ? "" : host.assertTexts[0]);
        }
      }
}
