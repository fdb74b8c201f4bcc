// Master Match: feedback against the published partition, the computer's guesses at skill
// 3 on every code and its tolerances, turns, results, points and the records.
#include "mastermatch/rules/MasterAI.h"
#include "mastermatch/rules/MasterHost.h"
#include "mastermatch/rules/MasterState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {
// The tests act as the host program would: they set the rules through static setters, write codes
// and pegs straight into a MasterState, mark rows as handed in, and read back scores, turns and
// results. MasterAI works on the same state, so its guesses are checked against the scoring that
// the first tests pin down. The options and hooks are static and outlive a single test, so the
// fixture puts them back before a test body runs. Within a game the order matters: options first,
// then Reset, then the codes, then the pegs of a row, and last its hand-in.
class MasterTest : public ::testing::Test {
protected:
  void SetUp() override {
    MasterHost::ResetHooks();
    WriteMasterDefaults(MasterHost::DefaultBlock());
    // A fixed seed makes draws from the host's generator repeat from run to run, so a failing game
    // can be played again.
    MasterHost::SeedRandom(5);
  }
  // The comment test installs its own hook; clearing hooks here keeps it from reaching whatever
  // runs next in the process.
  void TearDown() override { MasterHost::ResetHooks(); }

  static void Options(int boards, int pegs, int rows, int colours, int points, bool noDuplicates) {
    MasterState::SetBoardCount(boards);
    MasterState::SetPegCount(pegs);
    MasterState::SetRowCount(rows);
    MasterState::SetColorCount(colours);
    MasterState::SetPointsToWin(points);
    MasterState::SetNoDuplicates(noDuplicates);
  }

  // Codes of `pegs` pegs over `colours` colours, in counting order.
  static std::vector<std::vector<int8_t>> AllCodes(int pegs, int colours, bool distinct) {
    std::vector<std::vector<int8_t>> codes;
    // Codes have five slots whatever the peg count. With four pegs the last slot stays -1, so the
    // five-byte copy in SetCode carries the empty mark along.
    std::vector<int8_t> code(5, -1);
    // A std::function, because the lambda has to call itself by name. One buffer serves the whole
    // walk and a copy is stored at full depth.
    std::function<void(int)> walk = [&](int pos) {
      if (pos == pegs) {
        codes.push_back(code);
        return;
      }
      for (int c = 0; c < colours; ++c) {
        bool used = false;
        // Only the slots before pos belong to the current prefix; later ones still hold colours
        // from earlier branches and must not count as used.
        for (int i = 0; i < pos; ++i)
          used |= code[i] == c;
        if (distinct && used)
          continue;
        code[pos] = static_cast<int8_t>(c);
        walk(pos + 1);
      }
    };
    walk(0);
    return codes;
  }

  // Copies five bytes, so the vector needs five entries even for a code of four pegs. Setting
  // codeSet marks the code as handed over.
  static void SetCode(MasterState &state, int board, const std::vector<int8_t> &code) {
    std::memcpy(state.Data().boards[board].code, code.data(), 5);
    state.Data().boards[board].codeSet = 1;
  }
};
} // namespace

TEST_F(MasterTest, FeedbackCases) {
  Options(1, 4, 10, 6, 0, false);
  const struct {
    // Four initialisers leave the fifth slot 0 on both sides. The expected counts therefore need
    // the peg count of 4 set above: a fifth peg would add a black.
    int8_t a[5], b[5];
    int white, black;
  } cases[] = {{{0, 0, 1, 1}, {0, 1, 1, 1}, 0, 3},
               {{0, 1, 2, 3}, {3, 2, 1, 0}, 4, 0},
               {{0, 0, 0, 0}, {0, 1, 2, 3}, 0, 1},
               {{0, 0, 1, 2}, {1, 1, 0, 0}, 3, 0}};
  for (const auto &c : cases) {
    int w, b;
    // White comes out before black. For 0 0 1 2 against 1 1 0 0 no position agrees, while two 0s
    // and one 1 are shared, which gives 3 white and 0 black.
    MasterState::Score(c.a, c.b, w, b);
    EXPECT_EQ(w, c.white);
    EXPECT_EQ(b, c.black);
    MasterState::Score(c.b, c.a, w, b);
    EXPECT_EQ(w, c.white) << "symmetric";
    EXPECT_EQ(b, c.black);
  }
}

TEST_F(MasterTest, AabbSplitsTheCodesAsPublished) {
  Options(1, 4, 10, 6, 0, false);
  const auto codes = AllCodes(4, 6, false);
  ASSERT_EQ(codes.size(), 1296u);
  const int8_t guess[5] = {0, 0, 1, 1, -1};
  std::map<std::pair<int, int>, int> split; // (black, white)
  for (const auto &code : codes) {
    int w, b;
    MasterState::Score(guess, code.data(), w, b);
    // The key turns Score's output order round to black first, to match the table below.
    ++split[{b, w}];
  }
  // The counts add up to 1296, so no code is left out. Two can be checked by hand: no peg at all
  // means four other colours in four places, 4^4 = 256; three black means one of four pegs changed
  // to one of five colours, 20.
  const std::map<std::pair<int, int>, int> published = {
      {{0, 0}, 256}, {{0, 1}, 256}, {{0, 2}, 96}, {{0, 3}, 16}, {{0, 4}, 1}, {{1, 0}, 256}, {{1, 1}, 208},
      {{1, 2}, 36},  {{2, 0}, 114}, {{2, 1}, 32}, {{2, 2}, 4},  {{3, 0}, 20}, {{4, 0}, 1}};
  EXPECT_EQ(split, published);
  // Every answer over all pairs: 14, and never three black with one white.
  std::set<std::pair<int, int>> all;
  for (const auto &a : codes)
    for (const auto &c : codes) {
      int w, b;
      MasterState::Score(a.data(), c.data(), w, b);
      all.insert({b, w});
    }
  // Black and white together are at most 4, which allows 5+4+3+2+1 = 15 pairs; one of them cannot
  // occur.
  EXPECT_EQ(all.size(), 14u);
  // With three pegs in place, the one left over on each side shares the same position. If their
  // colours agree it is a fourth black, never a white.
  EXPECT_EQ(all.count({3, 1}), 0u);
}

TEST_F(MasterTest, ExpertGuessesFitAllFeedbackAndBreakEveryCodeWithinTenRows) {
  for (bool distinct : {false, true}) {
    Options(1, 4, 10, 6, 0, distinct);
    const auto codes = AllCodes(4, 6, distinct);
    // With distinct colours there are 6*5*4*3 = 360 codes, otherwise 6^4 = 1296.
    ASSERT_EQ(codes.size(), distinct ? 360u : 1296u);
    // One MasterAI plays all games of a pass while each game gets a new state, so its guesses have
    // to follow from the state it is given.
    MasterAI ai;
    int worst = 0;
    for (const auto &code : codes) {
      MasterState state;
      state.Reset();
      SetCode(state, 1, code);
      state.Data().starter = 1; // seat 1 breaks board 1 in these games
      int rows = 0;
      while (!state.IsBoardSolved(1)) {
        // Checked before the guess is made, so a code broken by the tenth guess passes and an
        // eleventh guess is never asked for. It also ends a loop that would otherwise run on with
        // an unbroken code.
        ASSERT_LT(rows, 10) << "not broken within 10 rows";
        int8_t guess[5];
        ai.MakeGuess(state, 1, 3, guess);
        for (int r = 0; r < rows; ++r) {
          int w, b, wr, br;
          // Scoring an old guess against the new one tells what the old row would have shown if
          // the new guess were the code. Skill 3 must reproduce the real feedback of each earlier
          // row.
          MasterState::Score(state.Board(1).guess[r], guess, w, b);
          ASSERT_TRUE(state.ScoreRow(1, r, wr, br));
          ASSERT_EQ(w, wr);
          ASSERT_EQ(b, br);
        }
        for (int i = 0; i < 4; ++i)
          state.Data().boards[1].guess[rows][i] = guess[i];
        // The pegs go in first, since a handed-in row is expected to have no holes; Restore
        // refuses a snapshot with one.
        state.SetRowHandedIn(1, rows);
        ++rows;
      }
      worst = std::max(worst, rows);
    }
    EXPECT_LE(worst, 10);
  }
}

TEST_F(MasterTest, TolerancesBySkill) {
  Options(1, 4, 10, 6, 0, false);
  MasterState state;
  state.Reset();
  SetCode(state, 1, {0, 1, 2, 3, -1});
  const int8_t row0[5] = {0, 1, 4, 5, -1}; // black 2, white 0
  std::memcpy(state.Data().boards[1].guess[0], row0, 5);
  state.SetRowHandedIn(1, 0);
  MasterAI ai;
  // The real feedback of the row is black 2, white 0.
  const struct {
    int skill;
    // These are candidate codes, scored against row 0 and not against the real code. For 0 4 2 2
    // against 0 1 4 5, the 0 is in place and the 4 is misplaced: black 1, white 1.
    int8_t x[5];
    bool accepted;
  } cases[] = {
      {1, {0, 1, 5, 4}, true},  // white 2: two off is the beginner's tolerance
      {1, {0, 1, 5, 2}, false}, // white 1: one off is not
      {1, {2, 2, 2, 2}, false}, // black 0: two off
      {1, {0, 2, 2, 2}, true},  // black 1: one off
      {2, {0, 4, 2, 2}, true},  // black 1 white 1: one peg moved between them
      {2, {0, 1, 5, 4}, false}, // black 2 white 2: the sum differs
      {3, {0, 1, 4, 5}, false}, // the row's own guess
      {3, {0, 1, 2, 3}, true},  // the code fits
      {3, {0, 2, 2, 2}, false}, // any count off
  };
  // The third argument is the number of rows to compare with: 1 here, 6 in the check further down.
  for (const auto &c : cases)
    EXPECT_EQ(ai.Accepts(state, 1, 1, c.skill, c.x), c.accepted)
        << "skill " << c.skill << " x " << int(c.x[0]) << int(c.x[1]) << int(c.x[2]) << int(c.x[3]);
  // Skill 2 with six rows on the board must match exactly.
  for (int r = 1; r < 6; ++r) {
    std::memcpy(state.Data().boards[1].guess[r], row0, 5);
    // The last peg runs from 1 to 5, so the real feedback varies by row: 0 1 4 1 scores 2 black, 0
    // 1 4 3 scores 3 black.
    state.Data().boards[1].guess[r][3] = static_cast<int8_t>(r % 6);
    state.SetRowHandedIn(1, r);
  }
  const int8_t near[5] = {0, 4, 2, 2, -1}; // accepted with one row
  EXPECT_FALSE(ai.Accepts(state, 1, 6, 2, near));
}

TEST_F(MasterTest, TwoBoardsWithoutScoringGiveTheNonStarterTheSameGuesses) {
  Options(2, 4, 10, 6, 0, false);
  MasterState state;
  state.Reset();
  // The starter is read from the state, not assumed, and the moves below are written in terms of s
  // and n.
  const int s = state.Data().starter, n = 1 - s;
  SetCode(state, 0, {0, 1, 2, 3, -1});
  SetCode(state, 1, {0, 1, 2, 3, -1});
  // Board and seat share a number here: the guesses of seat s go on board s.
  auto hand = [&](int board, int row, std::vector<int8_t> guess) {
    std::memcpy(state.Data().boards[board].guess[row], guess.data(), 4);
    state.SetRowHandedIn(board, row);
  };
  EXPECT_EQ(state.GetTurn().player, s);
  hand(s, 0, {5, 5, 5, 5});
  EXPECT_EQ(state.GetTurn().player, n);
  hand(n, 0, {5, 5, 5, 5});
  hand(s, 1, {5, 5, 5, 4});
  hand(n, 1, {5, 5, 5, 4});
  hand(s, 2, {0, 1, 2, 3}); // the starter solves with guess 3
  EXPECT_EQ(state.GetResult(), 0) << "the non-starter answers with one more guess";
  EXPECT_EQ(state.GetTurn().player, n);
  hand(n, 2, {0, 1, 2, 3});
  // Both codes fell to the third guess, and a result of 3 stands for that tie.
  EXPECT_EQ(state.GetResult(), 3);
}

TEST_F(MasterTest, ScoredMatchPointsAndRowsFilled) {
  Options(2, 4, 10, 6, 20, false);
  MasterState state;
  state.Reset();
  SetCode(state, 0, {0, 1, 2, 3, -1});
  SetCode(state, 1, {0, 1, 2, 3, -1});
  for (int r = 0; r < 4; ++r) {
    const int8_t wrong[5] = {5, 5, 5, 5, -1}, right[5] = {0, 1, 2, 3, -1};
    std::memcpy(state.Data().boards[0].guess[r], r == 3 ? right : wrong, 5);
    state.SetRowHandedIn(0, r);
  }
  for (int r = 0; r < 10; ++r) {
    // Colour 4 is not in the code, so these ten rows never solve the board.
    std::memset(state.Data().boards[1].guess[r], 4, 4);
    state.SetRowHandedIn(1, r);
  }
  EXPECT_EQ(state.GetRoundPoints(1), 4) << "player 1's code broken with the fourth guess";
  EXPECT_EQ(state.GetRoundPoints(0), 13) << "player 0's code never broken: rows + 3";
  // The rules change under a running state. Rows 10 to 14 get pegs but no hand-in, so the two
  // counts below must go by the pegs.
  Options(1, 4, 15, 6, 0, false);
  for (int r = 0; r < 15; ++r)
    std::memset(state.Data().boards[1].guess[r], 4, 4);
  EXPECT_EQ(state.LastCompleteRow(1), 14);
  EXPECT_EQ(state.GetGuessCount(1), 15);
}

TEST_F(MasterTest, OneBoardAgainstTheComputerAlwaysStartsWithSeatZero) {
  Options(1, 4, 10, 6, 0, false);
  MasterState state;
  state.Reset();
  // The first pass sees what Reset left, the next two what StartRound made of it; the starter must
  // not alternate.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(state.Data().starter, 0);
    EXPECT_TRUE(state.IsCodeComplete(1)) << "nobody plays on the other board";
    state.StartRound();
  }
}

TEST_F(MasterTest, NoFeedbackOnAnEmptyCode) {
  int w, b;
  MasterState empty;
  empty.Reset();
  // The row is full, so the missing code is the only reason for refusing a score.
  std::memset(empty.Data().boards[0].guess[0], 1, 4);
  EXPECT_FALSE(empty.ScoreRow(0, 0, w, b)) << "no feedback on an empty code";
}

TEST_F(MasterTest, OptionsAreClampedWhenRead) {
  uint8_t *block = MasterHost::DefaultBlock();
  const struct {
    int offset, width;
    int32_t value;
    // The getters are called after the block is written, so the clamping is seen at reading time.
    std::function<int()> get;
    int expected;
  } cases[] = {{0, 1, 7, MasterState::GetBoardCount, 2},  {1, 1, 9, MasterState::GetPegCount, 5},
               {4, 4, 99, MasterState::GetRowCount, 15},  {8, 4, 1, MasterState::GetColorCount, 4},
               {12, 4, 0, MasterState::GetSkill, 1},      {16, 4, 5, MasterState::GetPointsToWin, 20},
               {16, 4, 90, MasterState::GetPointsToWin, 50}, {16, 4, -3, MasterState::GetPointsToWin, 0}};
  for (const auto &c : cases) {
    // Defaults are rewritten for each case so that the previous bad value cannot affect the next
    // getter.
    WriteMasterDefaults(block);
    // Low byte first: 99 is stored as 63 00 00 00 in hexadecimal. The unsigned cast lets -3 go in
    // as FD FF FF FF.
    for (int i = 0; i < c.width; ++i)
      block[c.offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(c.value) >> (8 * i));
    EXPECT_EQ(c.get(), c.expected) << "offset " << c.offset << " value " << c.value;
  }
}

TEST_F(MasterTest, SnapshotRoundTripAndDamagedBlobs) {
  MasterState state;
  state.Reset();
  SetCode(state, 1, {2, 3, 4, 5, -1});
  const int8_t guess[5] = {1, 1, 2, 2, -1};
  std::memcpy(state.Data().computerGuess, guess, 5);
  // Agrees with the two pegs placed on the board below; Restore compares such fields with each
  // other.
  state.Data().nextGuessPeg = 2;
  state.Data().boards[1].guess[0][0] = 1; // the computer's guess, two pegs played
  state.Data().boards[1].guess[0][1] = 1;
  // CopySnapshot hands out what TakeSnapshot gathered, so all changes to the state have to come
  // before this call.
  state.TakeSnapshot();
  uint8_t blob[kMasterSnapshotSize];
  state.CopySnapshot(blob);
  EXPECT_EQ(blob[104], 2) << "board 1's code at 104";
  MasterState restored;
  ASSERT_TRUE(restored.Restore(blob, sizeof blob));
  EXPECT_EQ(restored.Board(1).code[3], 5);
  EXPECT_EQ(restored.Data().nextGuessPeg, 2);
  const struct {
    int offset;
    uint8_t value;
  } damage[] = {{8, 8}, {20, 0x80}, {4, 2}, {88, 2}, {100, 3}, {216, 2}, {224, 6}, {208, 10}, {212, 2}, {219, 9}};
  for (const auto &d : damage) {
    uint8_t bad[kMasterSnapshotSize];
    std::memcpy(bad, blob, sizeof bad);
    // One byte is changed in an otherwise good copy, so a refusal can only be due to that field.
    bad[d.offset] = d.value;
    MasterState target;
    target.Reset();
    const int before = target.Data().gameCount;
    EXPECT_FALSE(target.Restore(bad, sizeof bad)) << "offset " << d.offset;
    // A refused blob must leave the target's game count as it was, so checking has to come before
    // that field is written.
    EXPECT_EQ(target.Data().gameCount, before);
  }
  // Each field in range, the whole no game's: guesses with no code handed over or outside the
  // code's pegs, a handed-in row with a hole, an event for nobody, a guess played without pegs.
  const std::vector<std::pair<const char *, std::function<void(uint8_t *)>>> inconsistent = {
      {"a guess on a board whose code is not set", [](uint8_t *b) { b[13] = 3; }},
      {"a guess with the code not handed over", [](uint8_t *b) { b[184] = 0; }},
      {"a guess peg past the code's four", [](uint8_t *b) { b[109 + 4] = 2; }},
      {"a code of two pegs with a guess", [](uint8_t *b) { b[106] = 0xFF, b[107] = 0xFF; }},
      {"a code with a gap", [](uint8_t *b) { b[105] = 0xFF; }},
      {"a handed-in row with a hole", [](uint8_t *b) { b[185] = 1; }},
      {"an event for no player", [](uint8_t *b) { b[208] = 3, b[209] = b[210] = b[211] = 0, std::memset(b + 212, 0xFF, 4); }},
      {"a computer guess being played without its pegs", [](uint8_t *b) { b[220] = 0xFF; }},
  };
  for (const auto &[what, damage] : inconsistent) {
    uint8_t bad[kMasterSnapshotSize];
    std::memcpy(bad, blob, sizeof bad);
    damage(bad);
    MasterState target;
    target.Reset();
    EXPECT_FALSE(target.Restore(bad, sizeof bad)) << what;
  }
  // A blob one byte short is refused on its size alone, as its content is the good one.
  EXPECT_FALSE(restored.Restore(blob, kMasterSnapshotSize - 1));
  // The turn flow holds 5 between a 5-peg guess's last peg and its hand-in.
  blob[224] = 5;
  ASSERT_TRUE(restored.Restore(blob, sizeof blob));
  EXPECT_EQ(restored.Data().nextGuessPeg, 5);
}

TEST_F(MasterTest, CommentsOnlyWithAComputerAtSeatOne) {
  MasterState state;
  state.Reset();
  state.Data().eventPlayer = 0;
  MasterAI ai;
  MasterComment c{};
  ASSERT_TRUE(ai.PickComment(state, kMasterLastGuessComing, c));
  EXPECT_EQ(c.situation, 3093);
  // 0.75 is exact in binary, so comparing for equality is sound.
  EXPECT_EQ(c.importance, 0.75);
  EXPECT_FALSE(ai.PickComment(state, 10, c));
  MasterHost::Hooks hooks;
  // From here on the host reports no computer at any seat, which alone must silence the comments.
  hooks.isPlayerComputer = [](int) { return false; };
  MasterHost::SetHooks(hooks);
  EXPECT_FALSE(ai.PickComment(state, kMasterSolved, c));
}

// A saved game count and points at the top of their fields stay there through another round
// and another game.
TEST_F(MasterTest, SavedCountsAtTheTopOfTheirFieldStayThere) {
  Options(2, 4, 10, 6, 20, false);
  MasterState state;
  state.Reset();
  state.Data().gameCount = INT32_MAX;
  state.Data().points[0] = INT32_MAX;
  // One below the top, so a round's points must stop at INT32_MAX where a plain sum could pass it.
  state.Data().points[1] = INT32_MAX - 1;
  state.TakeSnapshot();
  uint8_t blob[kMasterSnapshotSize];
  state.CopySnapshot(blob);
  MasterState restored;
  // Counts at the very top are valid values and must not be taken for damage.
  ASSERT_TRUE(restored.Restore(blob, sizeof blob));
  restored.AddRoundPoints();
  EXPECT_EQ(restored.Data().points[0], INT32_MAX);
  EXPECT_EQ(restored.Data().points[1], INT32_MAX);
  // Adding one to INT32_MAX is undefined for a signed integer, so the count has to be held before
  // the addition.
  restored.StartGame();
  EXPECT_EQ(restored.Data().gameCount, INT32_MAX);
}
