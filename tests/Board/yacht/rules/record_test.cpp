// The saved-game record: its layout, the restore after a roll and before one, refusals of
// damaged records, and the settings block.
#include "fakehost.h"
#include "yacht/rules/YachtFormat.h"
#include "tests/testshell/scratchfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

using namespace yacht;

namespace {
struct Table {
  FakeHost host;
  YachtGame game{host};
  explicit Table(std::initializer_list<int> kinds, uint32_t seed = 7) : host(seed) {
    int s = 0;
    for (int k : kinds)
      host.kinds[s++] = k;
    game.NewGame();
    host.RunUntilIdle(game);
  }
  void Roll() {
    game.RollFromIcon();
    host.RunUntilIdle(game);
  }
  // Puts the record where RestoreState reads it and runs on to the next wait. The result is
  // whether the record was accepted; by then the computers due to move have already played, so the
  // state may be past the one in the record.
  bool Restore(const YachtSaveRecord &r) {
    game.saveRecord = r;
    const bool ok = game.RestoreState();
    host.RunUntilIdle(game);
    return ok;
  }
};
} // namespace

// Checks the byte layout with a reader independent of the C++ code: the record is written to a
// file, a Python script prints its fields, and the text must match the values taken from the game.
TEST(Record, PythonReadsTheFieldsAtTheirOffsets) {
  Table t({2, 0, 1});
  t.Roll();
  t.game.MakeMove(kMoveDie, 2);
  t.game.Player(0).scores[kSixes] = 18;
  t.game.Player(2).scores[kYacht] = 50;
  t.game.Player(2).sumOfTotals = 1234567;
  t.game.gamesCompleted = 300;
  // SaveState fills game.saveRecord from the running game; WriteRecord then turns that into the
  // bytes.
  t.game.SaveState();
  uint8_t bytes[kRecordSize];
  WriteRecord(t.game.saveRecord, bytes);
  ScratchFile scratch("yacht_record.bin");
  const std::string path = scratch.path();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes), kRecordSize);
  const std::string script = std::string(VOK_SOURCE_DIR) + "/tests/Board/yacht/rules/record.py";
  // The quotes keep a path with spaces in one piece for the shell. The script's output goes to a
  // text file beside the record, and a missing python3 or a failing script gives a status other
  // than 0.
  ASSERT_EQ(std::system(("python3 '" + script + "' '" + path + "' > '" + path + ".txt'").c_str()), 0);
  std::ifstream in(path + ".txt");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ostringstream want;
  // Round 1, seat 0, roll number 2, as one roll has been made.
  want << "games 300\nturn 1 0 2\nfaces";
  for (int d = 0; d < 5; ++d)
    want << ' ' << t.game.Die(d).face;
  want << "\nkept 0 0 1 0 0\nviews";
  for (int d = 0; d < 5; ++d)
    want << ' ' << t.game.Die(d).landedView;
  want << "\nx";
  for (int d = 0; d < 5; ++d)
    want << ' ' << t.game.Die(d).landedX;
  want << "\ny";
  for (int d = 0; d < 5; ++d)
    want << ' ' << t.game.Die(d).landedY;
  // In a seat that plays, an open category is saved as -1. The empty seats 1 and 3 are saved as
  // rows of zeros, which is how InferContext can tell them apart.
  want << "\nsums 0 0 1234567 0\nscores 0 -1 -1 -1 -1 -1 18 -1 -1 -1 -1 -1 -1\nscores 1 0 0 0 0 0 0 0 0 0 0 0 0\n"
       << "scores 2 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 50 -1\nscores 3 0 0 0 0 0 0 0 0 0 0 0 0\n";
  EXPECT_EQ(text, want.str());
  // Reading and writing once more must give the same bytes, so neither direction loses a field.
  // The strings are built with a length because the record contains zero bytes.
  const YachtSaveRecord back = ReadRecord(bytes);
  uint8_t again[kRecordSize];
  WriteRecord(back, again);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes), kRecordSize), std::string(reinterpret_cast<char *>(again), kRecordSize));
}

TEST(Record, ARestoreAfterARollKeepsTheSavedDiceInFreshSlotsWithTheKeepSound) {
  Table t({2});
  t.Roll();
  t.game.MakeMove(kMoveDie, 1);
  t.game.MakeMove(kMoveDie, 3);
  t.game.SaveState();
  // A copy, because Restore later assigns to game.saveRecord and the game goes on changing in
  // between.
  const YachtSaveRecord saved = t.game.saveRecord;
  // The same move on a kept die releases it. With 1 and 3 released and 0 and 4 kept, the restore
  // has to undo every one of these changes.
  t.game.MakeMove(kMoveDie, 1);
  t.game.MakeMove(kMoveDie, 3);
  t.host.RunUntilIdle(t.game);
  t.game.MakeMove(kMoveDie, 0);
  t.game.MakeMove(kMoveDie, 4);
  // From here the list holds only the sounds of the restore, one for each of the two kept dice.
  t.host.sounds.clear();
  ASSERT_TRUE(t.Restore(saved));
  EXPECT_EQ(t.game.Die(1).keepSlot, 0);
  EXPECT_EQ(t.game.Die(3).keepSlot, 1);
  EXPECT_EQ(t.game.Die(0).kept, 0);
  EXPECT_EQ(t.game.Die(4).kept, 0);
  EXPECT_EQ(t.game.GetKeptCount(), 2);
  EXPECT_EQ(t.host.sounds, (std::vector<int>{kKeepSound, kKeepSound}));
  EXPECT_EQ(t.game.cupIcon.view, kCupIcon2View);
  EXPECT_TRUE(t.game.AcceptsInput());
  for (int d = 0; d < 5; ++d) {
    EXPECT_EQ(t.game.Die(d).face, saved.faces[d]);
    EXPECT_TRUE(t.game.Die(d).shown);
  }
}

TEST(Record, ARestoreBeforeTheFirstRollShowsNoDiceAndAComputerRollsOn) {
  Table t({2, 1});
  t.game.SaveState();
  YachtSaveRecord saved = t.game.saveRecord;
  EXPECT_EQ(saved.rollNumber, 1);
  // Dice not yet rolled are saved with face 1, within the 1 to 6 that the record check demands; a
  // 0 would be refused.
  for (int d = 0; d < 5; ++d)
    EXPECT_EQ(saved.faces[d], 1);
  // Puts dice on the table, so that the restore has something to hide.
  t.Roll();
  ASSERT_TRUE(t.Restore(saved));
  for (int d = 0; d < 5; ++d)
    EXPECT_FALSE(t.game.Die(d).shown);
  EXPECT_TRUE(t.game.AcceptsInput());
  saved.currentSeat = 1; // the computer's turn: it rolls on its own
  saved.scores[0][0] = 2; // once seat 0 has scored its round
  ASSERT_TRUE(t.Restore(saved));
  // The computer at seat 1 took its turn within Restore, which ended round 1 and brought the play
  // back to seat 0.
  EXPECT_EQ(t.game.GetCurrentSeat(), 0);
  EXPECT_EQ(t.game.GetRound(), 2);
}

TEST(Record, DamagedRecordsAreRefusedAndThePlayGoesOn) {
  Table t({2, 1});
  t.Roll();
  t.game.SaveState();
  const YachtSaveRecord good = t.game.saveRecord;
  // Each case breaks one rule in a fresh copy of a good record, so a refusal can come only from
  // that change.
  struct Case {
    const char *name;
    void (*spoil)(YachtSaveRecord &);
  } cases[] = {
      {"round 14", [](YachtSaveRecord &r) { r.round = 14; }},
      {"round -1", [](YachtSaveRecord &r) { r.round = -1; }},
      {"seat 4", [](YachtSaveRecord &r) { r.currentSeat = 4; }},
      {"empty seat", [](YachtSaveRecord &r) { r.currentSeat = 2; }},
      {"roll 0", [](YachtSaveRecord &r) { r.rollNumber = 0; }},
      {"roll 5", [](YachtSaveRecord &r) { r.rollNumber = 5; }},
      {"face 7", [](YachtSaveRecord &r) { r.faces[2] = 7; }},
      {"face 0", [](YachtSaveRecord &r) { r.faces[0] = 0; }},
      {"kept 2", [](YachtSaveRecord &r) { r.kept[1] = 2; }},
      {"view", [](YachtSaveRecord &r) { r.landedView[3] = 2300; }},
      {"position", [](YachtSaveRecord &r) { r.landedX[4] = 30000; }},
      {"ones 6", [](YachtSaveRecord &r) { r.scores[0][kOnes] = 6; }},
      {"yacht 40", [](YachtSaveRecord &r) { r.scores[1][kYacht] = 40; }},
      {"choice 3", [](YachtSaveRecord &r) { r.scores[0][kChoice] = 3; }},
      // One category a seat a round: in round 1, seat 0 to move, nobody has scored yet.
      {"the mover scored before its turn", [](YachtSaveRecord &r) { r.scores[0][kTwos] = 4; }},
      {"a later seat scored ahead", [](YachtSaveRecord &r) { r.scores[1][kFives] = 10; }},
      {"an ended game with open categories", [](YachtSaveRecord &r) { r.round = 13; }},
      {"round 5 with one category scored", [](YachtSaveRecord &r) {
         // Round 5 with seat 0 to move calls for four scored categories in each seat; here each
         // has one.
         r.round = 5;
         r.scores[0][kOnes] = 2, r.scores[1][kOnes] = 3;
       }},
  };
  for (const Case &c : cases) {
    YachtSaveRecord bad = good;
    c.spoil(bad);
    // CheckRecord returns text, empty for a good record, so a first character other than 0 means a
    // refusal.
    EXPECT_NE(*CheckRecord(bad, t.game.Context()), 0) << c.name;
    t.game.saveRecord = bad;
    EXPECT_FALSE(t.game.RestoreState()) << c.name;
    // A refused record leaves the running game as it was: still after its first roll and waiting
    // for input.
    EXPECT_EQ(t.game.GetRollNumber(), 2) << c.name;
    EXPECT_TRUE(t.game.AcceptsInput()) << c.name;
  }
  EXPECT_STREQ(CheckRecord(good, t.game.Context()), "");
  // Round 3, seat 1 to move: seat 0 has scored three categories, seat 1 two.
  YachtSaveRecord third = good;
  // The number of scored categories follows from the turn: a seat before the mover has as many as
  // the round number, the mover and those after it one fewer, here 3 and 2.
  third.round = 3, third.currentSeat = 1;
  third.scores[0][kOnes] = 2, third.scores[0][kTwos] = 4, third.scores[0][kSixes] = 12;
  third.scores[1][kOnes] = 1, third.scores[1][kChoice] = 20;
  EXPECT_STREQ(CheckRecord(third, t.game.Context()), "");
  // An empty seat's fields are anything: they are not read.
  YachtSaveRecord other = good;
  // Ones can't give more than 5, so this 100 would be refused in a seat that plays.
  other.scores[3][kOnes] = 100;
  EXPECT_STREQ(CheckRecord(other, t.game.Context()), "");
  // Without the seats, a row left all zeros stands for an empty seat.
  EXPECT_STREQ(CheckRecord(good, InferContext(good)), "");
  other = good;
  // Seat 3's row is all zeros and so counts as empty, and an empty seat can't be the one to move.
  other.currentSeat = 3;
  EXPECT_NE(*CheckRecord(other, InferContext(other)), 0);
}

TEST(Record, TheGamesCounterIsAWholeI32AndOldLowByteRecordsStillRead) {
  YachtSaveRecord r;
  // 70000 needs more than two bytes, so a counter cut to a byte or a short would come back
  // different.
  r.gamesCompleted = 70000;
  uint8_t bytes[kRecordSize];
  WriteRecord(r, bytes);
  EXPECT_EQ(ReadRecord(bytes).gamesCompleted, 70000);
  bytes[0] = 0xFE, bytes[1] = bytes[2] = bytes[3] = 0xFF; // a sign-extended low byte
  // The low byte comes first, so FE FF FF FF is 0xFFFFFFFE, or -2.
  EXPECT_EQ(ReadRecord(bytes).gamesCompleted, -2);
}

TEST(Record, ARecordOfAFinishedGameRestoresTheEndLayoutWithoutCountingTwice) {
  Table t({2});
  for (int c = 0; c < kNumCategories; ++c)
    t.game.Player(0).scores[c] = c == kChoice ? 20 : 0;
  t.game.gamesCompleted = 4;
  t.game.SaveState();
  YachtSaveRecord r = t.game.saveRecord;
  // The game itself is still in round 1; moving just the record to round 13 makes it one of an
  // ended game, which is valid as all categories are used.
  r.round = 13;
  ASSERT_TRUE(t.Restore(r));
  EXPECT_TRUE(t.game.IsGameOver());
  EXPECT_EQ(t.game.gamesCompleted, 4);
  EXPECT_TRUE(t.game.cupIcon.shown);
  EXPECT_EQ(t.game.cupIcon.view, kPlayAgainView);
}

// Every count and sum the game takes from a saved game or a player file, at its extremes, on
// a record of a game that is over: its end counts the game again and adds each total. Values
// play cannot give are refused; the others stop at the largest i32 instead of wrapping.
TEST(Record, CountsAndSumsAtTheirExtremesNeitherWrapNorGoNegative) {
  const int32_t kMax = INT32_MAX, kMin = INT32_MIN;
  // A negative count is taken down to -128, the lowest that a sign-extended byte can give; -129 is
  // refused. A sum of totals may not be negative at all. With kMax - 5, adding a total of 20 would
  // pass the largest i32.
  const struct {
    int32_t gamesCompleted, sumOfTotals, statistic;
    bool restores;
  } cases[] = {
      {0, 0, 0, true},         {kMax, kMax, kMax, true}, {kMax - 1, kMax - 5, kMax - 1, true},
      {-128, 0, 0, true},      {-129, 0, 0, false},      {kMin, 0, 0, false},
      {0, -1, 0, false},       {0, kMin, 0, false},
  };
  for (const auto &c : cases) {
    Table t({2, 1});
    // Seat 0 ends with a total of 20 and seat 1 with 21.
    for (int s = 0; s < 2; ++s)
      for (int c2 = 0; c2 < kNumCategories; ++c2)
        t.game.Player(s).scores[c2] = c2 == kChoice ? 20 + s : 0;
    t.game.SaveState();
    YachtSaveRecord r = t.game.saveRecord;
    r.round = 13;
    r.gamesCompleted = c.gamesCompleted;
    r.sumOfTotals[0] = r.sumOfTotals[1] = c.sumOfTotals;
    YachtSettings stats = ReadSettings(t.host.blocks[0]);
    stats.played = stats.withOpponent = stats.won = stats.tied = c.statistic;
    WriteSettings(stats, t.host.blocks[0]);
    const std::string what = std::to_string(c.gamesCompleted) + ", " + std::to_string(c.sumOfTotals);
    ASSERT_EQ(t.Restore(r), c.restores) << what;
    if (!c.restores)
      continue;
    EXPECT_EQ(t.game.gamesCompleted, c.gamesCompleted) << what << ": counted once, as when it was saved";
    // A sum that wrapped would be negative and fall below the saved one. For kMax the check leaves
    // only kMax itself.
    EXPECT_GE(t.game.Player(0).sumOfTotals, c.sumOfTotals) << what;
    EXPECT_GE(t.game.Player(1).sumOfTotals, c.sumOfTotals) << what;
    t.game.NewGame();
    t.host.RunUntilIdle(t.game);
    EXPECT_GE(t.game.gamesCompleted, c.gamesCompleted) << what;
  }
  // A game ending on counts at the largest i32 leaves them there.
  Table t({2, 1});
  for (int s = 0; s < 2; ++s)
    for (int c2 = 0; c2 < kNumCategories; ++c2)
      t.game.Player(s).scores[c2] = c2 == kChoice ? 20 + s : 0;
  YachtSettings stats = ReadSettings(t.host.blocks[0]);
  stats.played = stats.withOpponent = stats.won = stats.tied = kMax;
  WriteSettings(stats, t.host.blocks[0]);
  t.game.gamesCompleted = kMax;
  // Adding seat 0's 20 to kMax - 3 would overflow by 17, so the sum must stop at kMax.
  t.game.Player(0).sumOfTotals = kMax - 3;
  // Called directly, as the scores are already complete and no turn has to be played.
  t.game.EndGame();
  EXPECT_EQ(t.game.gamesCompleted, kMax);
  EXPECT_EQ(t.game.Player(0).sumOfTotals, kMax);
  const YachtSettings after = ReadSettings(t.host.blocks[0]);
  // Seat 0 loses 20 to 21, so played and withOpponent are the counters this ending would raise.
  EXPECT_EQ(after.played, kMax);
  EXPECT_EQ(after.withOpponent, kMax);
  EXPECT_EQ(after.won, kMax);
  EXPECT_EQ(after.tied, kMax);
}

TEST(Settings, TheBlockKeepsItsReservedBytesAndASkillOutsideTheLevelsReadsAsTwo) {
  uint8_t block[kSettingsSize];
  // The fill pattern shows which bytes WriteSettings leaves alone: bytes 20 to 23 and 36 to 39
  // must still hold it afterwards.
  for (uint8_t &b : block)
    b = 0xAB;
  YachtSettings s;
  s.skill = 3;
  s.played = 9;
  // 123.25 is exact in binary, so the comparison doesn't hang on rounding.
  s.average = 123.25;
  s.high = 250;
  s.low = 90;
  WriteSettings(s, block);
  for (int i : {20, 21, 22, 23, 36, 37, 38, 39})
    EXPECT_EQ(block[i], 0xAB) << i;
  const YachtSettings back = ReadSettings(block);
  EXPECT_EQ(back.skill, 3);
  EXPECT_EQ(back.played, 9);
  EXPECT_DOUBLE_EQ(back.average, 123.25);
  EXPECT_EQ(back.high, 250);
  EXPECT_EQ(back.low, 90);
  for (int skill : {0, 4, -1}) {
    WriteSkill(skill, block);
    EXPECT_EQ(ReadSettings(block).skill, 2) << skill;
  }
}

TEST(Settings, ThePlaquesTotalUsesTheFormatOnlyWithExactlyOneIntegerConversion) {
  // The format is used only if its one conversion takes an int. %s would read the number as a
  // pointer and %n would write through one; %% takes no argument and so doesn't count. In all
  // other cases, a null format included, the bare number is the text.
  struct Case {
    const char *format, *text;
  } cases[] = {
      {"Total: %d", "Total: 42"}, {"%d points", "42 points"}, {"Total: %s", "42"}, {"%d of %d", "42"},
      {"Total", "42"},            {"%n%d", "42"},             {nullptr, "42"},    {"100%% %d", "100% 42"},
  };
  // A null format can't be streamed, so the failure message names it instead.
  for (const Case &c : cases)
    EXPECT_EQ(FormatTotal(c.format, 42), c.text) << (c.format ? c.format : "(null)");
}

// Every record a person can save passes the check: seat 0 a person, seat 1 empty, two
// computers; saved whenever the game takes input (before a roll, after each roll), round by
// round to the end.
TEST(Record, EveryRecordAPersonCanSaveIsTaken) {
  Table t({2, 0, 1, 1}, 11);
  int saves = 0;
  // Checks the record twice: against the seats as the game knows them, and against seats worked
  // out from the record alone. Both must accept it.
  auto check = [&] {
    t.game.SaveState();
    EXPECT_STREQ(CheckRecord(t.game.saveRecord, t.game.Context()), "") << "round " << t.game.GetRound();
    EXPECT_STREQ(CheckRecord(t.game.saveRecord, InferContext(t.game.saveRecord)), "") << "round " << t.game.GetRound();
    ++saves;
  };
  for (int turns = 0; turns < 100 && !t.game.IsGameOver() && t.game.AcceptsInput(); ++turns) {
    // Saves before each of the three rolls; the save after the loop covers the state after the
    // third, at roll number 4.
    for (int roll = 0; roll < 3 && t.game.AcceptsInput(); ++roll) {
      check();
      t.Roll();
    }
    check();
    ScoreFirstOpenCategory(t.game);
    t.host.RunUntilIdle(t.game);
  }
  EXPECT_TRUE(t.game.IsGameOver());
  // Twelve rounds with four saves each, 48 in all, which also proves that no turn was cut short.
  EXPECT_EQ(saves, 12 * 4);
}
