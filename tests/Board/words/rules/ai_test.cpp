// The computer player: the first play over the centre, the pause, too little time, a rack
// with no play, the phases each level runs (rated lines, extensions, hooks), the room around
// board words, whole-word trials, the sliced search and the choice in a list.
#include "veriru_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace {
VeriruSquare Sq(int x, int y) { return VeriruState::MakeSquare(x, y); }

// Thinks until the player hands over a step other than nothing, or gives up after a while.
VeriruAI::Step ThinkToEnd(Table &t, int maxCalls = 2000) {
  for (int i = 0; i < maxCalls; ++i) {
    ++t.host.ticks;
    VeriruAI::Step step = t.ai.Think();
    if (step != VeriruAI::Step::kNothing)
      return step;
  }
  return VeriruAI::Step::kNothing;
}

void ComputerToMove(Table &t, int skill) {
  t.host.kinds[0] = 1;
  t.state.turnTicksLeft = 120 * 60;
  t.ai.StartTurn(true, skill);
}

TEST(VeriruAITest, FirstPlayCoversTheCentre) {
  for (int seed = 1; seed <= 4; ++seed) {
    Table t;
    t.host.random.emplace(uint32_t(seed));
    t.SetRack("TACXQZZ");
    ComputerToMove(t, 3);
    ASSERT_EQ(ThinkToEnd(t), VeriruAI::Step::kPlace);
    const VeriruAIPlay &p = t.ai.Chosen();
    int len = int(p.text.size());
    ASSERT_GE(len, 2);
    int first = p.direction == WOD_HORIZONTAL ? p.start.x : p.start.y;
    int fixedCoord = p.direction == WOD_HORIZONTAL ? p.start.y : p.start.x;
    EXPECT_EQ(fixedCoord, 6);
    EXPECT_LE(first, 6);
    EXPECT_GT(first + len, 6);
    EXPECT_EQ(std::string(t.state.rack, 7), "TACXQZZ"); // trials leave the rack alone
    EXPECT_TRUE(t.state.IsBoardEmpty());
  }
}

TEST(VeriruAITest, PausedDoesNothing) {
  Table t;
  t.SetRack("CATSDOG");
  ComputerToMove(t, 2);
  t.state.SetPaused(true);
  EXPECT_EQ(ThinkToEnd(t, 50), VeriruAI::Step::kNothing);
  EXPECT_EQ(t.ai.Phase(), 0);
}

TEST(VeriruAITest, UnderTenSecondsPassesAtOnce) {
  Table t;
  t.SetRack("CATSDOG");
  ComputerToMove(t, 2);
  t.state.turnTicksLeft = 9 * 60 + 59;
  EXPECT_EQ(t.ai.Think(), VeriruAI::Step::kPass);
}

TEST(VeriruAITest, NoPlayPassesAndKeepsTheRack) {
  Table t;
  t.Fix(1, 5, 6, WOD_HORIZONTAL, "CAT");
  t.SetRack("XQZZXQV");
  ComputerToMove(t, 3);
  EXPECT_EQ(ThinkToEnd(t, 500), VeriruAI::Step::kPass);
  EXPECT_EQ(std::string(t.state.rack, 7), "XQZZXQV");
  EXPECT_EQ(t.state.CountNewTiles(), 0);
}

TEST(VeriruAITest, ThinkingPauseWhenSpeedIsSet) {
  Table t;
  t.SetRack("CATSDOG");
  ComputerToMove(t, 2);
  t.ai.SetSpeed(1);
  int calls = 0;
  while (t.ai.Phase() <= 1 && calls < 1000) {
    t.ai.Think();
    ++calls;
  }
  EXPECT_GE(calls, 120 * 60 / 30 + 60); // the stall limit
  EXPECT_NE(t.host.traces.find("Stall limit = 300 ticks, speed = 1"), std::string::npos);
}

// What each level reaches on one board (CAT fixed across the centre): the phases a turn
// runs through and the lists they fill. A beginner only builds words through rated lines,
// an intermediate also extends board words, an expert also hooks onto them.
TEST(VeriruAITest, LevelsRunTheirPhases) {
  struct Case {
    int skill;
    bool extends, hooks;
  } cases[] = {{1, false, false}, {2, true, false}, {3, true, true}};
  for (const Case &c : cases) {
    Table t;
    t.Fix(1, 5, 6, WOD_HORIZONTAL, "CAT");
    t.SetRack("SODSTOA");
    ComputerToMove(t, c.skill);
    bool seen[10] = {};
    VeriruAI::Step step = VeriruAI::Step::kNothing;
    for (int i = 0; i < 500 && step == VeriruAI::Step::kNothing; ++i) {
      seen[t.ai.Phase()] = true;
      step = t.ai.Think();
    }
    ASSERT_EQ(step, VeriruAI::Step::kPlace) << c.skill;
    EXPECT_TRUE(seen[0] && seen[2] && seen[3] && seen[6] && seen[7]) << c.skill;
    EXPECT_EQ(seen[4], c.extends) << c.skill;
    EXPECT_EQ(seen[5], c.hooks) << c.skill;
    EXPECT_EQ(t.ai.Phase(), VeriruAI::kDone);
    EXPECT_GT(t.ai.Found().CountUsed(), 0) << c.skill;
    EXPECT_EQ(t.ai.Extensions().CountUsed() > 0, c.extends) << c.skill;
    EXPECT_EQ(t.ai.Hooks().CountUsed() > 0, c.hooks) << c.skill;
    if (c.extends) {
      // SCATS: two rack letters around the board word.
      EXPECT_EQ(t.ai.Extensions()[0].text, "SCATS");
      EXPECT_TRUE(t.ai.Extensions()[0].anchor == Sq(5, 6));
      EXPECT_EQ(t.ai.Extensions()[0].offset, 1);
    }
    EXPECT_EQ(std::string(t.state.rack, 7), "SODSTOA");
    EXPECT_EQ(t.state.CountNewTiles(), 0);
    EXPECT_EQ(t.host.asserts, "");
  }
}

// The S rule keeps every hook behind a board word off S; without it CATS is hooked.
TEST(VeriruAITest, NoEndingSKeepsHooksOffWords) {
  for (bool rule : {false, true}) {
    Table t;
    t.game.options.noEndingS = rule;
    t.Fix(1, 5, 6, WOD_HORIZONTAL, "CAT");
    t.SetRack("SOSOSOS");
    ComputerToMove(t, 3);
    ThinkToEnd(t, 500);
    bool behind = false;
    for (int i = 0; i < t.ai.Hooks().CountUsed(); ++i)
      behind = behind || t.ai.Hooks()[i].anchor == Sq(8, 6);
    EXPECT_EQ(behind, !rule) << rule;
    if (rule && t.ai.Phase() == VeriruAI::kDone && t.ai.Chosen().score >= 0) {
      const VeriruAIPlay &p = t.ai.Chosen();
      EXPECT_FALSE(p.direction == WOD_VERTICAL && p.start.x == 8 && p.start.y <= 6) << p.text;
    }
  }
}

// The rated lines of one board word across: its own line from the C ends on two tiles in a
// row and the A and T begin no run across, so every move runs down through a letter.
TEST(VeriruAITest, RatedLinesCrossTheBoardWord) {
  Table t;
  t.Fix(1, 5, 6, WOD_HORIZONTAL, "CAT");
  t.SetRack("SODSTOA");
  ComputerToMove(t, 3);
  ASSERT_TRUE(t.ai.FindMoves());
  int used = 0, previous = 1 << 30;
  for (const VeriruAIMove &m : t.ai.Moves().All()) {
    if (m.rating < 0)
      continue;
    ++used;
    EXPECT_LE(m.rating, previous);
    previous = m.rating;
    EXPECT_EQ(m.direction, WOD_VERTICAL);
    EXPECT_EQ(m.anchor.y, 6);
    EXPECT_GE(m.length, 2);
    EXPECT_EQ(m.letters[6], t.state.GetLetter(m.anchor));
    EXPECT_LE(m.offset, 6);
  }
  EXPECT_EQ(used, 21); // three letters, seven starts each
}

// The room around a board word: coordinates along its line, the empty squares counted on a
// real board, and HasRoom with two squares to the edge on either side.
TEST(VeriruAITest, WordRoomAroundBoardWords) {
  struct Case {
    int first, length, before, after;
    int roomBefore, roomAfter;
    bool hasRoom;
  } cases[] = {
      {1, 3, 1, 9, 1, 5, true},     // starts at coordinate 1
      {4, 3, 1, 1, 0, 0, false},    // one square each side
      {4, 3, 2, 1, 1, 0, true},     // three together
      {5, 3, 3, 2, 2, 1, true},
      {3, 9, 3, 1, 2, 1, true},     // ends at coordinate 11
      {2, 5, 2, 6, 1, 5, true},
      {5, 3, 4, 5, 2, 4, true},
      {2, 11, 2, 0, 1, 0, true},    // two squares to the edge before it
      {0, 11, 0, 2, 0, 1, true},    // and the same after it
      {0, 9, 0, 2, 0, 1, false},    // two after, a tile beyond them
      {7, 4, 1, 1, 0, 0, false},
  };
  for (const Case &c : cases) {
    Table t;
    std::string text(size_t(c.length), 'A');
    t.Fix(0, c.first, 3, WOD_HORIZONTAL, text.c_str());
    if (c.first - c.before - 1 >= 0)
      t.Fix(0, c.first - c.before - 1, 3, WOD_HORIZONTAL, "B");
    if (c.first + c.length + c.after < 13)
      t.Fix(0, c.first + c.length + c.after, 3, WOD_HORIZONTAL, "B");
    VeriruAIWord w;
    w.Set(t.state, Sq(c.first, 3), WOD_HORIZONTAL, text, t.host);
    EXPECT_EQ(w.spaceBefore, c.before) << c.first << "+" << c.length;
    EXPECT_EQ(w.spaceAfter, c.after) << c.first << "+" << c.length;
    EXPECT_EQ(w.GetRoomBefore(), c.roomBefore) << c.first << "+" << c.length;
    EXPECT_EQ(w.GetRoomAfter(), c.roomAfter) << c.first << "+" << c.length;
    EXPECT_EQ(w.HasRoom(), c.hasRoom) << c.first << "+" << c.length;
  }
}

// A trial lays the text's letters on the empty squares and leaves the judging to the rules:
// the run on the board counts, whatever the text says of a square a tile already holds or
// of a tile glued before or after it.
TEST(VeriruAITest, TryPlayJudgesTheRunOnTheBoard) {
  struct Case {
    int anchorX, offset;
    const char *text;
    bool ok;
  } cases[] = {
      {7, 2, "SCAT", true},
      {7, 2, "SCATS", true},
      {7, 2, "SC", true},    // the run goes on to AT: SCAT
      {7, 2, "SCOT", true},  // the board's A stands: SCAT
      {7, 2, "SO", false},   // SOAT
      {7, 0, "ATS", false},  // ATS is no word
  };
  for (const Case &c : cases) {
    Table t;
    t.Fix(1, 7, 6, WOD_HORIZONTAL, "AT");
    t.SetRack("SCSODTA");
    int rating = -7;
    EXPECT_EQ(t.ai.TryPlay(Sq(c.anchorX, 6), c.offset, c.text, WOD_HORIZONTAL, rating), c.ok) << c.text;
    if (c.ok) {
      EXPECT_GE(rating, 0);
    }
    EXPECT_EQ(std::string(t.state.rack, 7), "SCSODTA");
    EXPECT_EQ(t.state.CountNewTiles(), 0);
  }
}

// The search cut into slices of 60 ticks by a clock that moves at every read finds the
// same plays and chooses the same one as a search that never runs out of time.
TEST(VeriruAITest, SlicedSearchChoosesAsOneLongSlice) {
  for (bool emptyBoard : {true, false}) {
    VeriruAIPlay chosen[2];
    int calls[2] = {};
    std::string lists[2];
    for (int sliced = 0; sliced < 2; ++sliced) {
      Table t(DataSetWords());
      ASSERT_TRUE(t.dictionary->IsLoaded()) << "the data set's word lists";
      if (!emptyBoard) {
        t.Fix(1, 3, 6, WOD_HORIZONTAL, "STONE");
        t.Fix(0, 5, 2, WOD_VERTICAL, "PLOTS");
        t.Fix(1, 7, 6, WOD_VERTICAL, "ORDER");
      }
      t.SetRack("AERTIND");
      ComputerToMove(t, 3);
      t.host.ticksPerRead = sliced ? 1 : 0;
      VeriruAI::Step step = VeriruAI::Step::kNothing;
      while (step == VeriruAI::Step::kNothing && calls[sliced] < 100000) {
        step = t.ai.Think();
        ++calls[sliced];
      }
      ASSERT_EQ(step, VeriruAI::Step::kPlace);
      chosen[sliced] = t.ai.Chosen();
      for (const VeriruAIPlayList *list : {&t.ai.Found(), &t.ai.Hooks(), &t.ai.Extensions()})
        for (int i = 0; i < list->CountUsed(); ++i)
          lists[sliced] += (*list)[i].text + ":" + std::to_string((*list)[i].score) + " ";
      EXPECT_EQ(std::string(t.state.rack, 7), "AERTIND");
    }
    EXPECT_GT(calls[1], calls[0]) << "the clock cut the search";
    EXPECT_EQ(lists[1], lists[0]);
    EXPECT_EQ(chosen[1].text, chosen[0].text);
    EXPECT_TRUE(chosen[1].start == chosen[0].start);
    EXPECT_EQ(chosen[1].direction, chosen[0].direction);
  }
}

// A rated line's window starts 7 squares before the anchor (or at the edge), whatever tiles
// lie in it. Two tiles in a row there end the scan before the anchor: "X" two before the
// second tile, one empty and two occupied squares taken off; the starts past the X run over
// the unscanned squares ("-", which neither count nor stop) to the end of the line.
TEST(VeriruAITest, RatedLineWindowIgnoresTilesBeforeTheAnchor) {
  struct Fixed {
    int x, y, direction;
    const char *word;
  };
  struct Case {
    const char *name;
    std::vector<Fixed> fixed;
    VeriruSquare anchor;
    int direction;
    std::map<int, int> lengthByOffset; // the moves rated around the anchor
    const char *letters;               // their letters line
  } cases[] = {
      // scan: E E A T, ends; X at 1; one empty left. Starts 0 (length 1) and 1 (the X) give
      // nothing; starts 2..5 run to the edge.
      {"two tiles across",
       {{2, 6, WOD_HORIZONTAL, "AT"}, {5, 6, WOD_HORIZONTAL, "S"}},
       Sq(5, 6), WOD_HORIZONTAL, {{3, 11}, {2, 10}, {1, 9}, {0, 8}}, "--AT---------"},
      {"two tiles above",
       {{6, 2, WOD_VERTICAL, "QQ"}, {6, 6, WOD_VERTICAL, "S"}},
       Sq(6, 6), WOD_VERTICAL, {{4, 11}, {3, 10}, {2, 9}, {1, 8}, {0, 7}}, "--QQ---------"},
      // Q Q from the edge: the scan ends with no empty square, so nothing is rated.
      {"a run from the edge",
       {{6, 0, WOD_VERTICAL, "QQQQQ"}, {6, 6, WOD_VERTICAL, "S"}}, Sq(6, 6), WOD_VERTICAL, {}, ""},
  };
  for (const Case &c : cases) {
    Table t;
    for (const Fixed &f : c.fixed)
      t.Fix(1, f.x, f.y, f.direction, f.word);
    t.SetRack("IDSIMNT");
    ComputerToMove(t, 1);
    ASSERT_TRUE(t.ai.FindMoves()) << c.name;
    std::map<int, int> lengthByOffset;
    for (const VeriruAIMove &m : t.ai.Moves().All()) {
      if (m.rating < 0 || !(m.anchor == c.anchor) || m.direction != c.direction)
        continue;
      lengthByOffset[m.offset] = m.length;
      EXPECT_EQ(std::string(m.letters, 13), c.letters) << c.name << " offset " << m.offset;
    }
    EXPECT_EQ(lengthByOffset, c.lengthByOffset) << c.name;
  }
}

TEST(VeriruAITest, PickBestTakesTheFirstOfEqualsAndSkipsByChance) {
  struct Case {
    int scores[4];
    int chance, best;
  } cases[] = {
      {{4, 6, 6, -1}, 0, 1},    // the first of two equal best
      {{4, 6, 6, -1}, 100, 0},  // every better one passed over
      {{-1, 9, 9, 9}, 0, -1},   // the walk stops at the first one not in use
      {{-50, 3, -1, 9}, 0, 1},  // a negative rating is no candidate; 9 lies after the end
  };
  for (const Case &c : cases) {
    TestHost host;
    VeriruAIPlayList list;
    list.Init(4);
    for (int i = 0; i < 4; ++i)
      list.At(i, host)->score = c.scores[i];
    EXPECT_EQ(list.PickBest(c.chance, host), c.best) << c.scores[0] << "," << c.scores[1];
  }
}
} // namespace
