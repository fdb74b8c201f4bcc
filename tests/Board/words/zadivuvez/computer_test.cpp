#include "zadivuvez_fixture.h"

#include "win32/time.h"
#include "words/zadivuvez/WYachtAI.h"
#include "words/zadivuvez/WYachtClient.h"
#include "words/zadivuvez/WYachtServer.h"
#include "words/zadivuvez/WYachtSheet.h"
#include "words/zadivuvez/WYachtWordList.h"

#include <gtest/gtest.h>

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
