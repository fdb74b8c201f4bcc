// Computer-only games on the data set's word lists, checked by an independent script.
#include "tools/zadivuvez/ZadiVuvezMatch.h"

#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "win32/files.h"
#include "win32/time.h"
#include "tests/testshell/scratchfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string kData = std::string(VOK_BINARY_DIR) + "/disc/Gamehall/data";

TEST(ZadiVuvezGames, EveryCardAndSeatCountPlaysToTheEnd) {
  // Scratch path shared by the tool's output, the script's input and, with ".out" added, the
  // script's report.
  ScratchFile scratch("zadivuvez_games.txt");
  const std::string path = scratch.path();
  std::ofstream out(path);
  uint32_t seed = 1;
  for (int card = 1; card <= 3; ++card)
    for (int seats = 1; seats <= 4; ++seats) {
      std::vector<int> cards(seats, card);
      // A full table mixes the cards: card 1 gives {1, 2, 3, 1}, card 2 gives {2, 3, 1, 2} and
      // card 3 gives {3, 1, 2, 3}. Smaller tables use one card throughout.
      if (seats == 4)
        cards = {card, card % 3 + 1, (card + 1) % 3 + 1, card};
      ZadiVuvezMatchResult r = PlayZadiVuvezGame(kData, seed++, cards, out);
      EXPECT_EQ(r.turns, 8 * seats) << card << "/" << seats;
      // One fewer than the turns, since the opening turn comes with the start of the game and is
      // not announced separately.
      EXPECT_EQ(r.turnsStarted, 8 * seats - 1);
      EXPECT_EQ(r.startedAfterLast, 0);
      EXPECT_EQ(r.gameOvers, 1);
      EXPECT_EQ(r.asserts, "");
    }
  // Closing flushes the games to disk before the script opens them.
  out.close();
  const std::string script = std::string(VOK_SOURCE_DIR) + "/tools/zadivuvez/check_games.py";
  const std::string command =
      "python3 '" + script + "' '" + path + "' /usr/share/dict/scowl > '" + path + ".out' 2>&1";
  // The command sends stderr to the report as well, so a failing script's own words appear in the
  // failure message.
  const int status = std::system(command.c_str());
  std::ifstream report(path + ".out");
  std::stringstream text;
  text << report.rdbuf();
  EXPECT_EQ(status, 0) << text.str();
}

// The tool's games are seeded: the dictionary's load, which reseeds its generator from the
// calendar clock, must not reach the game's generator.
TEST(ZadiVuvezGames, ASeedPlaysTheSameGameSecondsApart) {
  std::string games[2];
  for (int run = 0; run < 2; ++run) {
    // The second run sees a clock seven seconds ahead; a seed taken from the time would make its
    // game differ.
    compat::SetCalendarClock([run] { return int64_t{1767000000} + 7 * run; });
    std::ostringstream out;
    PlayZadiVuvezGame(kData, 1, {1, 2, 3, 1}, out);
    games[run] = out.str();
  }
  compat::SetCalendarClock({});
  // Two empty outputs would also compare equal, so a finished game is required first.
  ASSERT_NE(games[0].find("END"), std::string::npos);
  EXPECT_EQ(games[0], games[1]);
}

TEST(ZadiVuvezGames, EveryFragmentOfAWordIsAnEntry) {
  char current[1024] = {};
  GetCurrentDirectoryA(sizeof current, current);
  // Load gets no path, so the data directory has to be current while it runs; the old one is put
  // back after Unload.
  SetCurrentDirectoryA(compat::WindowsPath(kData).c_str());
  Random random(99);
  WordDictionary dictionary(&random);
  ASSERT_TRUE(dictionary.Load(7));
  int checked = 0;
  for (int i = 0; i < 3000; ++i) {
    const char *w = dictionary.GetRandomWord(3, 10, 0);
    ASSERT_NE(w, nullptr);
    const std::string word = w;
    // Each fragment of two letters or more is looked up: CAT gives CA, CAT and AT.
    for (size_t from = 0; from < word.size(); ++from)
      for (size_t len = 2; from + len <= word.size(); ++len) {
        EXPECT_TRUE(dictionary.IsEntry(word.substr(from, len).c_str(), static_cast<uint16_t>(len), 2))
            << word.substr(from, len) << " of " << word;
        ++checked;
      }
  }
  dictionary.Unload();
  SetCurrentDirectoryA(current);
  EXPECT_GT(checked, 3000);
}

} // namespace
