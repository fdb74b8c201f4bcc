// The hand evaluator: the listed hands of each machine, every hand of each deck against the
// published counts, and the wild-card machines against an independent count by plain rules.
#include "tests/Demo/python_check.h"
#include "tests/Demo/videopoker/poker_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {
struct EvaluatorCase {
  int variant;
  const char *hand;
  int expected;
};

const EvaluatorCase kCases[] = {
    {0, "2c 3d 4h 5s Ac", 5},  {5, "2c 3d 4h 5s Ac", 8},  {8, "2c 3d 4h 5s Ac", 7},  {10, "2c 3d 4h 5s Ac", 9},
    {0, "Ac 2d 3h 4s 6c", -1}, {2, "Ac 2d 3h 4s 6c", -1}, {9, "Ac 2d 3h 4s 6c", -1},
    {0, "Tc Td 4h 5s 8c", -1}, {0, "Jc Jd 4h 5s 8c", 8},  {3, "Tc Td 4h 5s 8c", 8},  {3, "9c 9d 4h 5s Kc", -1},
    {2, "Ac Ad Ah As 5c", 2},  {2, "Qc Qd Qh Qs 5c", 3},  {2, "7c 7d 7h 7s 5c", 4},  {2, "Jc Jd 4h 5s 8c", 10},
    {5, "2c 2d Kh Ks 7c", 5},  {5, "2c 2d 2h Kh Ks", 3},  {5, "2c 2d 2h 2s 5c", 1},
    {8, "Jo Kc 9d 6h 3s", 10}, {9, "Jo Kc 9d 6h 3s", -1},
    {10, "2c 2d 2h 2s Jo", 0}, {10, "2c 2d 2h Jo Jo", 4},
    {5, "2c 2d 2h Kh Qh", 2},  {6, "2c 2d 2h Kh Qh", 2},  {7, "2c 2d 2h Kh Qh", 2},  {10, "2c 2d Jo Kh Qh", 3},
    // A joker stands as rank 15 to the natural tests: jack to ace of one suit with it is a wild royal.
    {8, "Jc Qc Kc Ac Jo", 2},  {9, "Jd Qd Kd Ad Jo", 2},  {10, "Jh Qh Kh Ah Jo", 3},
    {0, "Tc Jc Qc Kc Ac", 0},  {5, "Tc Jc Qc Kc Ac", 0},  {10, "Tc Jc Qc Kc Ac", 1},
    {8, "Jo Jo 5c 9d Kh", 8},  {8, "Jo 5c 5d 9d 9h", 5},  {9, "5c 5d 9d 9h Kc", 9},
    {11, "Tc Jc Qc Kc Ac", -1}, {-1, "Tc Jc Qc Kc Ac", -1},
};

TEST(VideoPokerEvaluator, ClassesTheListedHandsOfEachMachine) {
  VideoPokerAI ai;
  for (const EvaluatorCase &c : kCases) {
    Hand hand(c.hand);
    EXPECT_EQ(ai.EvaluateHand(c.variant, hand.cards), c.expected) << "variant " << c.variant << ": " << c.hand;
  }
}

// Class counts of every five-card hand of the machine's deck (index 0: no class).
std::vector<int64_t> CountClasses(int variant) {
  VideoPokerAI ai;
  std::vector<int64_t> counts(12, 0);
  ForEveryHand(RankOrderedDeck(variant >= JokerKings ? 2 : 0),
               [&](const Card *hand) { ++counts[ai.EvaluateHand(variant, hand) + 1]; });
  return counts;
}

// One machine a test: every hand of its deck.
struct PublishedCounts {
  int variant;
  std::vector<int64_t> counts;
};

void PrintTo(const PublishedCounts &c, std::ostream *out) { *out << "variant " << c.variant; }

class VideoPokerEveryHand : public testing::TestWithParam<PublishedCounts> {};

TEST_P(VideoPokerEveryHand, MatchesThePublishedCounts) {
  EXPECT_EQ(CountClasses(GetParam().variant), GetParam().counts);
}

const std::vector<int64_t> kJacks = {2062860, 4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920, 0, 0};
const std::vector<int64_t> kTens = {1978380, 4, 36, 624, 3744, 5108, 10200, 54912, 123552, 422400, 0, 0};
const std::vector<int64_t> kBonus = {2062860, 4, 36, 48, 144, 432, 3744, 5108, 10200, 54912, 123552, 337920};
const std::vector<int64_t> kDeuces = {2119728, 4, 48, 480, 624, 2068, 31552, 12672, 14472, 62232, 355080, 0};
INSTANTIATE_TEST_SUITE_P(Machines, VideoPokerEveryHand,
                         testing::Values(PublishedCounts{JacksOrBetterA, kJacks}, PublishedCounts{JacksOrBetterB, kJacks},
                                         PublishedCounts{TensOrBetterA, kTens}, PublishedCounts{TensOrBetterB, kTens},
                                         PublishedCounts{JacksBonus, kBonus}, PublishedCounts{DeucesWildA, kDeuces},
                                         PublishedCounts{DeucesWildB, kDeuces}, PublishedCounts{DeucesWildC, kDeuces}));

// The script counts by plain wild-card rules; its classes come in the machine's order.
// One joker machine a test, each against the script's count of every machine.
class VideoPokerJokerMachine : public testing::TestWithParam<int> {};

TEST_P(VideoPokerJokerMachine, AgreesWithAnIndependentCountByPlainRules) {
  const std::string folder = testing::TempDir() + "/videopoker_counts";
  std::filesystem::create_directories(folder);
  std::ifstream in(std::string(VOK_SOURCE_DIR) + "/tests/Demo/videopoker/evaluator_counts.py");
  ASSERT_TRUE(in);
  const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream out(RunPython(script, folder));
  std::map<int, std::vector<int64_t>> expected;
  for (std::string line; std::getline(out, line);) {
    std::istringstream words(line);
    int variant = -1;
    words >> variant;
    std::vector<int64_t> row;
    for (std::string field; words >> field;)
      row.push_back(std::stoll(field.substr(field.find('=') + 1)));
    if (row.empty())
      continue;
    std::rotate(row.rbegin(), row.rbegin() + 1, row.rend()); // "none" first, as CountClasses
    row.resize(12, 0);
    expected[variant] = row;
  }
  ASSERT_EQ(expected.size(), 11u) << "the script's output was not read";
  int64_t total = 0;
  for (int64_t n : expected[DeucesAndJoker])
    total += n;
  EXPECT_EQ(total, 3162510);
  EXPECT_EQ(CountClasses(GetParam()), expected[GetParam()]) << "variant " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Machines, VideoPokerJokerMachine, testing::Values(JokerKings, JokerTwoPair, DeucesAndJoker));
} // namespace
