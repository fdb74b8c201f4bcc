// Computer-only games on the data set's word lists, checked by an independent script; and the
// bits of the built lists the computer and the start word rely on.
#include "tools/doublecross/DoubleCrossMatch.h"

#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "win32/files.h"
#include "tests/testshell/scratchfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string kData = std::string(VOK_BINARY_DIR) + "/disc/Gamehall/data";

// The checker's report, or "" when it found nothing wrong and only a passing one is asked for.
std::string RunChecker(const std::string &transcript, bool whole = false) {
  const std::string script = std::string(VOK_SOURCE_DIR) + "/tools/doublecross/check_games.py";
  const std::string command =
      "python3 '" + script + "' '" + transcript + "' /usr/share/dict/scowl > '" + transcript + ".out' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream report(transcript + ".out");
  std::stringstream text;
  text << report.rdbuf();
  return status == 0 && !whole ? "" : text.str();
}

} // namespace

// Saved after every message, each game passes the restore's check.
TEST(DoubleCrossGames, EverySkillAndSeatCountPlaysToTheEndAndChecksOut) {
  ScratchFile scratch("doublecross_games.txt");
  const std::string path = scratch.path();
  std::ofstream out(path);
  uint32_t seed = 1;
  for (int skill = 1; skill <= 3; ++skill)
    for (int seats = 2; seats <= 4; ++seats) {
      DoubleCrossMatchOptions o;
      o.seed = seed++;
      o.seats = seats;
      o.skill = skill;
      o.allOptions = (seed % 2) == 0;
      o.gridMode = (seed % 4) == 0;
      o.checkEverySave = true;
      DoubleCrossMatchResult r = PlayDoubleCrossGame(kData, o, out);
      EXPECT_EQ(r.gameOvers, 1) << skill << "/" << seats;
      EXPECT_EQ(r.asserts, "") << skill << "/" << seats;
      EXPECT_GT(r.words, 0) << skill << "/" << seats;
      EXPECT_GT(r.turns, 0);
    }
  out.close();
  EXPECT_EQ(RunChecker(path), "");
}

// Seed 9, 2 seats, skill 3: everybody passes with 13 tiles in the bag while seat 1 holds
// Y J L M G C beside ".....DRONE.S", and the S's windows never start on the S: the line's
// windows start at 0 to 5, and the one on the stable D of DRONE ends the starts, so SLY never
// comes up. Laid for real on a copy, seven words of its own skill are made (ICY, SLY, DAY, DAM,
// GLUM, LUG, MUG).
TEST(DoubleCrossGames, TheSeedNineGameEndsAllPassedWithTheWordsItsLastPasserHeld) {
  ScratchFile scratch("doublecross_seed9.txt");
  std::ofstream out(scratch.path());
  DoubleCrossMatchOptions o;
  o.seed = 9;
  o.seats = 2;
  o.skill = 3;
  o.findHeldPlays = true;
  o.trace = DoubleCrossMatchOptions::kTracePasses;
  std::ostringstream text;
  DoubleCrossMatchResult r = PlayDoubleCrossGame(kData, o, text);
  out << text.str();
  out.close();
  EXPECT_EQ(r.ending, "all-passed");
  EXPECT_EQ(r.tilesLeft, 13);
  EXPECT_EQ(r.lastPasser, 1);
  EXPECT_GT(r.lastPasserOwn, 0);
  EXPECT_GE(r.lastPasserHeld, r.lastPasserOwn);
  const std::string t = text.str();
  const size_t held = t.rfind("HELD seat=1 rack=YJLMGC ");
  ASSERT_NE(held, std::string::npos);
  EXPECT_NE(t.find(" SLY(11,6)a ", held), std::string::npos);
  const size_t line = t.rfind("TRACE line across S(11,6): walk from 0, squares 0..14, run 11..11", held);
  ASSERT_NE(line, std::string::npos);
  const size_t next = t.find("TRACE line", line + 1);
  const size_t lastStart = t.find("TRACE   start 5 \"DRONE-S---\" [SSSSSESEEE]", line);
  EXPECT_LT(lastStart, next);
  const size_t starts = t.find("TRACE   starts 6..11 not tried (this window starts on a stable letter), the anchor's "
                               "own among them",
                               line);
  EXPECT_LT(starts, next);
  EXPECT_NE(t.find("ENDED all-passed tiles=13 turns=28 last=1 held=7 own=7\n"), std::string::npos);
  const std::string report = RunChecker(scratch.path(), true);
  EXPECT_NE(report.find("\n3 2 plain | 1 | 0 | 0, 1 (13, 13) | 1 (1) | 0 | "), std::string::npos) << report;
  EXPECT_NE(report.find("1 games, 0 errors, 0 tiles refused"), std::string::npos) << report;
}

TEST(DoubleCrossGames, ATimedGameAndASlicedSearchPlayAlike) {
  std::ostringstream a, b, c;
  DoubleCrossMatchOptions o;
  o.seed = 21;
  o.seats = 3;
  o.skill = 3;
  DoubleCrossMatchResult whole = PlayDoubleCrossGame(kData, o, a);
  o.ticksPerRead = 1;
  DoubleCrossMatchResult sliced = PlayDoubleCrossGame(kData, o, b);
  EXPECT_EQ(whole.transcriptHash, sliced.transcriptHash);
  EXPECT_EQ(whole.scores, sliced.scores);
  EXPECT_GT(sliced.slices, whole.slices);
  o.timeLimit = 30;
  DoubleCrossMatchResult timed = PlayDoubleCrossGame(kData, o, c);
  EXPECT_EQ(timed.gameOvers, 1);
  EXPECT_EQ(timed.asserts, "");
}

TEST(DoubleCrossGames, ASavedGameRestoredGoesOnAlike) {
  ScratchFile scratch("doublecross_saved.txt");
  const std::string path = scratch.path();
  std::ofstream out(path);
  DoubleCrossMatchOptions o;
  o.seed = 33;
  o.seats = 2;
  o.skill = 2;
  o.reseedAtTurn = 6;
  DoubleCrossMatchResult plain = PlayDoubleCrossGame(kData, o, out);
  o.saveRestoreAtTurn = 6;
  DoubleCrossMatchResult restored = PlayDoubleCrossGame(kData, o, out);
  out.close();
  EXPECT_EQ(plain.transcriptHash, restored.transcriptHash);
  EXPECT_EQ(plain.scores, restored.scores);
  EXPECT_EQ(restored.asserts, "");
  EXPECT_EQ(RunChecker(path), "");
}

TEST(DoubleCrossData, TheBuiltListsHoldFragmentsComputerBitsAndStartWords) {
  char current[1024] = {};
  GetCurrentDirectoryA(sizeof current, current);
  SetCurrentDirectoryA(compat::WindowsPath(kData).c_str());
  Random random(5);
  WordDictionary dict(&random);
  ASSERT_TRUE(dict.Load(7));
  // A word of the smallest vocabulary: every run of letters inside it is an entry, each
  // prefix carries the computer bit of every skill, and it is a word at every skill.
  for (const char *word : {"HOUSE", "STATION", "WATER", "PEOPLE"}) {
    const std::string w = word;
    for (size_t at = 0; at < w.size(); ++at)
      for (size_t len = 2; at + len <= w.size(); ++len)
        EXPECT_TRUE(dict.IsEntry(w.substr(at, len).c_str(), 0, 2)) << w.substr(at, len);
    for (uint8_t level = 0; level < 3; ++level) {
      for (size_t len = 2; len <= w.size(); ++len)
        EXPECT_TRUE(dict.IsComputerWord(w.c_str(), static_cast<uint16_t>(len), level)) << w << len;
      EXPECT_TRUE(dict.IsWord(word, 3, false, level)) << w;
    }
  }
  for (int i = 0; i < 20; ++i) {
    const char *w = dict.GetRandomWord(5, 5, 8);
    ASSERT_NE(w, nullptr);
    const std::string word = w;
    EXPECT_EQ(word.size(), 5u);
    EXPECT_TRUE(dict.IsWord(word.c_str(), 5, false, 1)) << word << " is an unflagged word of the middle lists";
  }
  dict.Unload();
  SetCurrentDirectoryA(current);
}
