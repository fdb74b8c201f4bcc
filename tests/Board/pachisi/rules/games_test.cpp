// Whole games without a window: two to four seats, the computer at every skill, the
// third-doubles rule on and off, one seat played by a stand-in person. Only legal moves are
// played, the board stays sound, there is a first finisher and the statistics are counted once.
#include "tests/Board/pachisi/rules/FakeHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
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

// Called after every state a game runs.
using AfterState = std::function<void(PachisiTable &)>;

Result Play(FakeHost &host, PachisiTable &table, unsigned seed, const AfterState &after = nullptr) {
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
    if (after)
      after(table);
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

// Every state a game writes is one it takes back: seeded games with and without the
// three-doubles rule save after every step; each save passes the check, restores into a
// table of its own and saves its position again the same. Without the rule the roll counter
// passes 4 when doubles keep coming. One test a rule and seat count, 25 games each, the
// seeds as they follow one another over the six.
struct SaveGroup {
  int rule, seats;
};

class PachisiSaves : public ::testing::TestWithParam<SaveGroup> {};

TEST_P(PachisiSaves, EverySaveOfSeededGamesIsTakenBack) {
  const SaveGroup group = GetParam();
  const int kGames = 25;
  int saves = 0, highCounter = 0;
  unsigned seed = 100 + unsigned((group.rule * 3 + group.seats - 2) * kGames);
  for (int game = 0; game < kGames; ++game) {
    FakeHost host, probeHost;
    host.block[4] = probeHost.block[4] = uint8_t(group.rule);
    for (int s = 0; s < 4; ++s)
      host.kinds[s] = probeHost.kinds[s] = s < group.seats ? 1 : 0;
    PachisiTable table(host), probe(probeHost);
    probe.Init();
    SCOPED_TRACE(::testing::Message() << group.seats << " seats, rule " << group.rule << ", seed " << seed);
    const Result r = Play(host, table, seed++, [&](PachisiTable &t) {
      t.SaveState();
      uint8_t bytes[kSaveSize], again[kSaveSize];
      WritePachisiSaveBlock(t.saveBlock, bytes);
      ++saves;
      highCounter += t.saveBlock.rollCounter > 4;
      ASSERT_TRUE(t.CheckBlock(bytes)) << "roll counter " << t.saveBlock.rollCounter;
      probe.saveBlock = ReadPachisiSaveBlock(bytes);
      ASSERT_TRUE(probe.RestoreState());
      probe.SaveState();
      WritePachisiSaveBlock(probe.saveBlock, again);
      // The position, dice, counters, split and finishing order come back as saved (the
      // undo record only where it is still offered).
      ASSERT_EQ(std::memcmp(bytes, again, 60), 0);
      ASSERT_EQ(std::memcmp(bytes + 80, again + 80, kSaveSize - 80), 0);
    });
    ASSERT_TRUE(r.over);
  }
  if (group.rule == 0) {
    EXPECT_GT(highCounter, 0) << "no game met a fifth doubles in a row in " << saves << " saves";
  }
}

INSTANTIATE_TEST_SUITE_P(RuleAndSeats, PachisiSaves,
                         ::testing::Values(SaveGroup{0, 2}, SaveGroup{0, 3}, SaveGroup{0, 4}, SaveGroup{1, 2},
                                           SaveGroup{1, 3}, SaveGroup{1, 4}),
                         [](const ::testing::TestParamInfo<SaveGroup> &info) {
                           return "rule" + std::to_string(info.param.rule) + "_seats" + std::to_string(info.param.seats);
                         });

// A game saved with seat 0 in one colour is checked with the colours it was saved with,
// whatever the person's colour option says now.
TEST(PachisiGames, ASaveIsCheckedWithTheColoursItWasSavedWith) {
  FakeHost host;
  host.kinds[0] = 1, host.kinds[1] = 1, host.kinds[2] = 0, host.kinds[3] = 0;
  host.block[8] = 1; // seat 0 plays colour 1
  PachisiTable table(host);
  int checked = 0;
  Play(host, table, 5, [&](PachisiTable &t) {
    bool offNest = false;
    for (int k = 0; k < 4; ++k)
      offNest = offNest || !t.Player(0)->pieces[k].InNest();
    if (!offNest || checked > 0)
      return;
    t.SaveState();
    uint8_t bytes[kSaveSize];
    WritePachisiSaveBlock(t.saveBlock, bytes);
    host.block[8] = 2; // the option changed after the save
    EXPECT_FALSE(t.CheckBlock(bytes)) << "squares of colour 1 are not colour 2's";
    EXPECT_TRUE(t.CheckBlockFor(bytes, 2, 1));
    host.block[8] = 1;
    ++checked;
  });
  EXPECT_EQ(checked, 1);
}
