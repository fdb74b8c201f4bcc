// The search's choice (move and iterations finished) on 200 positions of self-play games,
// at every level, with no random nudge and with the seeded default one: a faster search
// must choose as the recorded one did. Each search starts from a fresh replay of the game,
// so the piece lists stand in the order the game's own moves left them.
#include "ChessTestSupport.h"

#include "win32/time.h"

#include <fstream>
#include <sstream>

namespace {
struct Case {
  std::vector<std::string> moves;
  std::string fen;
  std::string choices[4]; // "e2e4 3": levels 0, 1, 2 unnudged, level 2 seeded
};

std::string Trim(const std::string &text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<Case> ReadCases() {
  std::ifstream in(std::string(VOK_SOURCE_DIR) + "/tests/Board/chess/search_choices.txt");
  std::vector<Case> cases;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#')
      continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '|');)
      fields.push_back(Trim(field));
    if (fields.size() != 6)
      continue;
    Case c;
    std::stringstream moves(fields[0]);
    for (std::string move; moves >> move;)
      c.moves.push_back(move);
    c.fen = fields[1];
    for (int i = 0; i < 4; ++i)
      c.choices[i] = fields[2 + i];
    cases.push_back(std::move(c));
  }
  return cases;
}

class ChessSearchChoicesTest : public ChessEngineTest {
protected:
  void Replay(const Case &c) {
    engine.NewGame();
    for (const std::string &t : c.moves) {
      ASSERT_TRUE(core.PlayMove(core.GetWhoseTurn(), ChessFen::ParseSquare(t.substr(0, 2)), ChessFen::ParseSquare(t.substr(2, 2)))) << t;
      core.ToggleTurn();
    }
    ASSERT_EQ(ChessFen::Format(core.GetWhoseTurn()), c.fen);
  }

  std::string Choose(const Case &c, int level, bool seeded) {
    if (seeded) {
      ChessHost::SetRandom(nullptr);
      ChessHost::SeedRandom(7);
    } else {
      ChessHost::SetRandom([](int) { return 0; });
    }
    Replay(c);
    core.SetLevel(level);
    const ChessMove *move = core.search.SearchMove(core.GetWhoseTurn());
    return ChessFen::MoveText(*move) + " " + std::to_string(core.search.iterations);
  }
};

// The sanitizers make each search many times slower: their build checks every fifth position.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
const size_t kCaseStep = 5;
#else
const size_t kCaseStep = 1;
#endif

TEST_F(ChessSearchChoicesTest, EveryLevelChoosesAsRecorded) {
  compat::FakeClock clock; // no time limit cuts a search short
  ChessHost::SetDebug([](const char *) {});
  const std::vector<Case> cases = ReadCases();
  ASSERT_EQ(cases.size(), 200u);
  int differing = 0;
  for (size_t k = 0; k < cases.size(); k += kCaseStep) {
    const Case &c = cases[k];
    const std::string got[4] = {Choose(c, 0, false), Choose(c, 1, false), Choose(c, 2, false), Choose(c, 2, true)};
    for (int i = 0; i < 4; ++i)
      if (got[i] != c.choices[i] && ++differing <= 10)
        ADD_FAILURE() << c.fen << (i == 3 ? " seeded level 2" : " level " + std::to_string(i)) << ": " << got[i]
                      << ", recorded " << c.choices[i];
  }
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(ReportedAsserts().empty());
}
} // namespace
