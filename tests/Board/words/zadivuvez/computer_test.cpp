#include "zadivuvez_fixture.h"

#include "win32/time.h"
#include "words/zadivuvez/WYachtAI.h"
#include "words/zadivuvez/WYachtClient.h"
#include "words/zadivuvez/WYachtServer.h"
#include "words/zadivuvez/WYachtSheet.h"
#include "words/zadivuvez/WYachtWordList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace wytsrv;

namespace {

// Die faces giving the letters A E A N B T S C E K (C and S, none of M, P, R).
const uint8_t kStarterRoll[10] = {4, 2, 3, 0, 0, 0, 4, 1, 0, 0};
// X O E N O O N D U K: D the only early starter, and no T.
const uint8_t kPoorRoll[10] = {0, 0, 0, 0, 1, 1, 0, 2, 5, 0};

std::vector<std::string> Split(const std::string &text) {
  std::vector<std::string> words;
  std::string w;
  for (char c : text) {
    if (c == '#') {
      words.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  return words;
}

class ComputerTest : public testing::Test {
protected:
  // One computer seat with the card, at the round, dice set to the faces.
  void Start(int card, int round, const uint8_t faces[10]) {
    host.SetCards({card});
    WYachtStartRecord r;
    r.numPlayers = 1;
    r.isHuman[0] = 0;
    r.scoreCard[0] = static_cast<uint16_t>(card);
    client.StartGame(true, &r);
    client.Doit();
    client.PopMessage();
    server = client.GetServer();
    ai = server->GetComputer();
    server->GetState()->round = static_cast<int16_t>(round);
    std::memcpy(server->GetState()->dieFace, faces, 10);
  }
  std::string Letters() {
    std::string s;
    for (int16_t k = 0; k < 10; ++k)
      s += server->GetDieLetter(k);
    return s;
  }
  // The computer's words of the turn, from its message.
  std::vector<std::string> Search() {
    client.SetComputerTurn(true);
    client.Doit(); // letters
    client.Doit(); // search
    auto m = client.PopMessage();
    EXPECT_NE(m, nullptr);
    if (!m)
      return {};
    EXPECT_EQ(m->Type(), WYM_COMPUTER_WORDS);
    return Split(reinterpret_cast<const char *>(m->Payload()));
  }
  void ExpectSound(const std::vector<std::string> &words, int level) {
    std::set<std::string> seen;
    for (const std::string &w : words) {
      EXPECT_GE(w.size(), 3u) << w;
      EXPECT_TRUE(host.dictionary.IsWord(w.c_str(), 3, false, static_cast<uint8_t>(level))) << w;
      EXPECT_TRUE(seen.insert(w).second) << "offered twice: " << w;
      std::string pool = Letters();
      for (char c : w) {
        size_t at = pool.find(c);
        ASSERT_NE(at, std::string::npos) << w << " from " << Letters();
        pool.erase(at, 1);
      }
    }
  }

  TestHost host{SmallWords()};
  WYachtClient client{&host};
  Server *server = nullptr;
  WYachtAI *ai = nullptr;
};

TEST_F(ComputerTest, FullTurnFindsSoundWordsAtEachLevel) {
  for (int card = 1; card <= 3; ++card) {
    Start(card, 0, kStarterRoll);
    std::vector<std::string> words = Search();
    EXPECT_FALSE(words.empty()) << card;
    ExpectSound(words, card - 1);
    EXPECT_EQ(ai->WordList()->Count(), 0); // the words are given back by the room one by one
    client.SetComputerTurn(false);
  }
}

TEST_F(ComputerTest, LittleTimeLeftGivesNoWords) {
  Start(1, 0, kStarterRoll);
  ai->SetTimeLeft(200); // budget 100 * 200 / 7200 = 2
  EXPECT_TRUE(Search().empty());
}

TEST_F(ComputerTest, SearchesWithinOneSecondDiffer) {
  Start(2, 0, kStarterRoll);
  ai->SetStep(WYAI_START);
  std::vector<std::vector<std::string>> results;
  for (uint32_t ms : {1000u, 1001u, 1002u, 1003u}) {
    host.searchSeed = ms;
    ai->SetStep(WYAI_FIND);
    ai->Doit();
    results.push_back(Split(ai->Text()));
  }
  bool differ = false;
  for (auto &r : results)
    differ |= r != results[0];
  EXPECT_TRUE(differ);
}

TEST_F(ComputerTest, TheSearchSeedFollowsTheMillisecondClock) {
  compat::SetCalendarClock([] { return int64_t(1767000000); });
  compat::FakeClock clock;
  clock.Set(5000);
  const uint32_t first = host.ZadiVuvezHost::SearchSeed();
  clock.Set(5001);
  EXPECT_NE(host.ZadiVuvezHost::SearchSeed(), first); // the same second
  compat::SetCalendarClock({});
}

TEST_F(ComputerTest, StarterLettersAndThePoorRoll) {
  Start(2, 5, kStarterRoll);
  char out[2];
  EXPECT_TRUE(ai->PickLetters(Letters().c_str(), out, false));
  EXPECT_EQ(out[0], 'C');
  EXPECT_EQ(out[1], 'S');
  std::vector<std::string> words = Search();
  ExpectSound(words, 1);
  ASSERT_FALSE(words.empty());
  for (const std::string &w : words)
    EXPECT_TRUE(w[0] == 'C' || w[0] == 'S') << w;

  std::memcpy(server->GetState()->dieFace, kPoorRoll, 10);
  EXPECT_FALSE(ai->PickLetters(Letters().c_str(), out, false));
  EXPECT_TRUE(ai->PickLetters(Letters().c_str(), out, true));
  EXPECT_EQ(out[0], 'D');
}

// The Starter tactic appends to a starter pair; once the Starter reaches its top tier (15
// words of one first letter on the Intermediate card) the tactic ends, and from then on each
// new depth draws the coin again: letters go in front of the pair too (ASK from SK). The
// turn's list already holds 14 words of S (the computer took the turn over), so the first
// word of S the search finds ends the tactic.
TEST(ComputerStarterTest, TheCoinComesBackWhenTheStarterIsReached) {
  std::map<std::string, int> words;
  for (const char *w : {"SAT", "SET", "SEA", "SEAT", "SECT", "SANE", "SATE", "STAB", "SCAN", "SCAB", "SCAT",
                        "SAKE", "SANK", "STAKE", "STEAK", "SNAKE", "SNEAK", "SEEN", "SENT", "SKATE"})
    words[w] = 0;
  for (const char *w : {"ASK", "TASK", "BASK", "EAST", "BEAST", "NEST", "BEST"})
    words[w] = 0; // reached only by letters put in front
  TestHost host{words};
  WYachtClient client{&host};
  host.SetCards({2});
  WYachtStartRecord r;
  r.numPlayers = 1;
  r.isHuman[0] = 0;
  r.scoreCard[0] = 2;
  client.StartGame(true, &r);
  client.Doit();
  client.PopMessage();
  Server *server = client.GetServer();
  WYachtAI *ai = server->GetComputer();
  server->GetState()->round = 5;
  std::memcpy(server->GetState()->dieFace, kStarterRoll, 10);
  const int kEarlier = 14;
  for (int i = 0; i < kEarlier; ++i)
    ai->WordList()->AddWord((std::string("SX") + char('A' + i)).c_str());
  int reached = 0, prepended = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    host.searchSeed = seed;
    ai->SetStep(WYAI_FIND);
    ai->Doit();
    std::map<char, int> byStart{{'S', kEarlier}};
    bool tierReached = false, frontLetters = false;
    for (const std::string &w : Split(ai->Text())) {
      if (!tierReached) {
        EXPECT_TRUE(w[0] == 'C' || w[0] == 'S') << w << " before the Starter's top tier, seed " << seed;
        tierReached = ++byStart[w[0]] >= 15;
      } else {
        frontLetters = frontLetters || (w[0] != 'C' && w[0] != 'S');
      }
    }
    reached += tierReached;
    prepended += frontLetters;
  }
  EXPECT_GT(reached, 0);
  EXPECT_GT(prepended, 0) << "no word after the Starter's top tier had a letter put in front";
}

TEST_F(ComputerTest, ShortModeBuildsNothingOverFourLetters) {
  Start(3, 6, kStarterRoll);
  ai->Sheet(0)->Category(4)->SetScore(0); // Starter scored, category 0 open
  std::vector<std::string> words = Search();
  ExpectSound(words, 2);
  ASSERT_FALSE(words.empty());
  // Short words only, until "3 and 4 letters" reaches its top tier (20 on the Expert card).
  int shortWords = 0;
  for (const std::string &w : words) {
    if (w.size() > 4) {
      EXPECT_GE(shortWords, 20) << w << " in " << ai->Text();
      break;
    }
    ++shortWords;
  }
}

struct Choice {
  int card;
  std::vector<std::pair<const char *, int>> words; // word, times
  int chosen;
  int points;
};

TEST_F(ComputerTest, ChoosesTheCategoryByCard) {
  const std::vector<Choice> choices = {
      // Beginner: 5+ letters 50 ties Straight 50, the lower index wins.
      {1, {{"CAT", 1}, {"CATS", 1}, {"BEAST", 1}, {"ABSENT", 1}}, 2, 50},
      // Expert: a Scorer of 90 comes first.
      {3, {{"ABSENTS", 30}}, 6, 90},
      // Expert: a reached Yacht before a Starter of tier 3.
      {3, {{"CAT", 40}}, 7, 75},
  };
  for (const Choice &c : choices) {
    Start(c.card, 0, kStarterRoll);
    for (auto &[w, n] : c.words)
      for (int i = 0; i < n; ++i)
        ai->WordList()->AddWord(w);
    ai->ChooseCategory();
    auto m = client.PopMessage();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Type(), WYM_COMPUTER_SCORED);
    WYachtScoreResult r;
    std::memcpy(&r, m->Payload(), sizeof r);
    EXPECT_EQ(r.category, c.chosen) << c.card;
    EXPECT_EQ(r.points, c.points) << c.card;
    EXPECT_EQ(server->GetState()->catScore[0][c.chosen], c.points);
    EXPECT_EQ(server->GetState()->total[0], c.points);
    EXPECT_EQ(ai->Sheet(0)->Category(c.chosen)->GetScore(), c.points);
  }
}

TEST_F(ComputerTest, NoOpenCategoryPassesTheTurnWithoutAScore) {
  Start(2, 7, kStarterRoll);
  for (int i = 0; i < 8; ++i)
    ai->Sheet(0)->Category(i)->SetScore(0);
  ai->ChooseCategory();
  EXPECT_EQ(client.GetMessageCount(), 0);
  EXPECT_EQ(server->GetServerState(), WYSRV_NEXTPLAYER);
}

TEST_F(ComputerTest, HelpersOnLetters) {
  char out[11];
  EXPECT_TRUE(WYachtAI::JoinWords(out, "BEAT", "SNKE", "S", false));
  EXPECT_STREQ(out, "BEATS");
  EXPECT_TRUE(WYachtAI::JoinWords(out, "CAT", "UNX", "UN", true));
  EXPECT_STREQ(out, "UNCAT");
  EXPECT_FALSE(WYachtAI::JoinWords(out, "CAT", "EX", "EST", false));
  EXPECT_TRUE(WYachtAI::AllDashes(""));
  EXPECT_FALSE(WYachtAI::AllDashes("--A"));
  char t[] = "-A-B-";
  WYachtAI::StripDashes(t);
  EXPECT_STREQ(t, "AB");

  Start(1, 0, kStarterRoll);
  std::strcpy(server->GetState()->turnWords, "CAT#EAT#");
  char letters[11];
  std::strcpy(letters, Letters().c_str());
  EXPECT_EQ(ai->MarkTurnLetters(letters), 5); // one T for two words
  EXPECT_STREQ(letters, "---NB-S-EK");
}

} // namespace

namespace {

// Die faces giving A O E O O O N T E K: no S, R or D, so no affix of the first four is usable
// and no word ends in S.
const uint8_t kFourORoll[10] = {4, 0, 0, 4, 1, 1, 0, 3, 0, 0};

// The search of a full turn before round 5 (no tactic) at level 0 or 1, read step by step
// from the rules, for letters with no usable affix. It counts the words that took the try
// count of the position above below 0, and the moves on past a try whose free letters were
// all that one letter.
struct RulesSearch {
  std::string text;
  int belowZero = 0, onlyThatLetter = 0;

  RulesSearch(const std::string &letters, WordDictionary &dict, int level, uint32_t seed) {
    const int budget = level == 0 ? 100 : 175, cap = level == 0 ? 400 : 1400, triesPerPosition = level == 0 ? 4 : 8;
    const uint8_t mode = static_cast<uint8_t>(level);
    auto vowel = [](char c) { return std::strchr("AEIOUY", c) != nullptr; };
    std::vector<std::string> pairs;
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 10; ++j)
        if (i != j) {
          pairs.push_back({letters[i], letters[j]});
          if (vowel(letters[i]) != vowel(letters[j]))
            pairs.push_back({letters[i], letters[j]});
        }
    const int n = static_cast<int>(pairs.size());
    std::vector<int> order(n);
    for (int k = 0; k < n; ++k)
      order[k] = k;
    Random random(seed);
    for (int k = 0; k < 2 * n; ++k) {
      const int r = static_cast<int>(random.Next(n));
      order[k % n] = r;
      order[r] = k % n;
    }
    auto coin = [&] { return level == 0 || random.Next(2) == 0; };
    std::set<std::string> found;
    std::string word[10], freeLetters[10];
    int tries[10] = {}, tried[10] = {}, pos[10] = {};
    bool append[10] = {};
    int gained = 0, iterations = 0, cursor = 0, depth = 0;
    bool needStart = true;
    while (gained < budget && iterations < cap && cursor < n) {
      ++iterations;
      bool deeper = false, backOff = false;
      if (needStart) {
        const std::string &pair = pairs[order[cursor++]];
        if (!dict.IsEntry(pair.c_str(), 2, mode))
          continue;
        freeLetters[1] = letters;
        for (char c : pair)
          freeLetters[1].erase(freeLetters[1].find(c), 1);
        needStart = false;
        depth = 1;
        word[0] = pair;
        tries[1] = tried[1] = 0;
        pos[1] = static_cast<int>(random.Next(static_cast<uint32_t>(freeLetters[1].size())));
        append[1] = coin();
      }
      ++tries[depth];
      ++tried[depth];
      const char letter = freeLetters[depth][pos[depth]];
      word[depth] = append[depth] ? word[depth - 1] + letter : letter + word[depth - 1];
      const std::string w = word[depth];
      if (!dict.IsEntry(w.c_str(), static_cast<uint16_t>(depth + 2), mode)) {
        backOff = true;
      } else {
        if (dict.IsWord(w.c_str(), 3, false, mode)) {
          if (found.insert(w).second) {
            text += w + "#";
            gained += static_cast<int>(w.size()) + (w.size() >= 6 ? 2 : 0);
          }
          belowZero += depth >= 2 && tries[depth - 1] <= 0;
          --tries[depth - 1];
          iterations = std::max(0, iterations - static_cast<int>(w.size()));
        }
        if (w.size() == 10) {
          backOff = true;
        } else {
          freeLetters[depth + 1] = freeLetters[depth];
          freeLetters[depth + 1].erase(pos[depth], 1);
          ++depth;
          tries[depth] = tried[depth] = 0;
          pos[depth] = static_cast<int>(random.Next(static_cast<uint32_t>(freeLetters[depth].size())));
          append[depth] = coin();
          deeper = true;
        }
      }
      if (backOff) {
        while (depth > 0 && (tries[depth] >= triesPerPosition || tried[depth] >= static_cast<int>(freeLetters[depth].size())))
          --depth;
        needStart = depth == 0;
      }
      if (!needStart && !deeper) {
        // On to the next free letter unlike the one just tried; a wrap flips the direction
        // (level 1) or keeps it appending (level 0); at most two wraps.
        const std::string &pool = freeLetters[depth];
        const char justTried = pool[pos[depth]];
        int wraps = 0;
        do {
          if (++pos[depth] == static_cast<int>(pool.size())) {
            pos[depth] = 0;
            append[depth] = level == 0 || !append[depth];
            ++wraps;
          }
        } while (wraps < 2 && pool[pos[depth]] == justTried);
        onlyThatLetter += pool.find_first_not_of(justTried) == std::string::npos;
      }
    }
  }
};

// Every distinct order of the letters of w.
std::vector<std::string> Orders(std::string w) {
  std::sort(w.begin(), w.end());
  std::vector<std::string> all;
  do
    all.push_back(w);
  while (std::next_permutation(w.begin(), w.end()));
  return all;
}

class RulesSearchTest : public testing::Test {
protected:
  // The computer's words of a full turn against the rules' for each seed; the counts of the
  // rules' search summed.
  void Compare(const std::map<std::string, int> &words, int card, int &belowZero, int &onlyThatLetter) {
    TestHost host{words};
    WYachtClient client{&host};
    host.SetCards({card});
    WYachtStartRecord r;
    r.numPlayers = 1;
    r.isHuman[0] = 0;
    r.scoreCard[0] = static_cast<uint16_t>(card);
    client.StartGame(true, &r);
    client.Doit();
    client.PopMessage();
    Server *server = client.GetServer();
    WYachtAI *ai = server->GetComputer();
    std::memcpy(server->GetState()->dieFace, kFourORoll, 10);
    std::string letters;
    for (int16_t k = 0; k < 10; ++k)
      letters += server->GetDieLetter(k);
    ASSERT_EQ(letters, "AOEOOONTEK");
    belowZero = onlyThatLetter = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      host.searchSeed = seed;
      ai->SetTimeLeft(WYACHT_TURN_TICKS);
      ai->SetStep(WYAI_FIND);
      ai->Doit();
      RulesSearch rules(letters, host.dictionary, card - 1, seed);
      EXPECT_EQ(ai->Text(), rules.text) << "seed " << seed;
      belowZero += rules.belowZero;
      onlyThatLetter += rules.onlyThatLetter;
    }
  }
};

} // namespace

// Beginner (4 tries a position): every word found gives the position above one more try,
// below 0 too, so a letter with three words after it (TAN: TANE, TANK, TANO) leaves its
// position more tries than the four.
TEST_F(RulesSearchTest, AWordGivesThePositionAboveATryBelowZeroToo) {
  std::map<std::string, int> words;
  for (const char *w : {"TAN", "TANE", "TANK", "TANO", "TEN", "TENO", "TOE", "TOKE", "TONE", "TAKE", "TAKEN", "NOTE",
                        "ANTE", "OAT", "EAT", "NET", "TEA", "KEA", "KOAN", "KOTO", "NOOK", "EON", "ONE", "OKE"})
    words[w] = 0;
  int belowZero = 0, onlyThatLetter = 0;
  Compare(words, 1, belowZero, onlyThatLetter);
  EXPECT_GT(belowZero, 0) << "no count went below 0: the case is not shown";
}

// Intermediate: where the free letters are all one letter (the four O's after a word of
// A E N T E K), moving on wraps twice and stops, the direction flipped twice: the O is tried
// again in the direction it had, so an O put in front (OAENTEK ...) is not reached that way.
TEST_F(RulesSearchTest, MovingOnWrapsAtMostTwice) {
  std::map<std::string, int> words;
  for (const std::string &w : Orders("AEEKNT")) {
    words[w] = 0;
    words["O" + w] = 0;
  }
  int belowZero = 0, onlyThatLetter = 0;
  Compare(words, 2, belowZero, onlyThatLetter);
  EXPECT_GT(onlyThatLetter, 0) << "no pool of one letter: the case is not shown";
}
