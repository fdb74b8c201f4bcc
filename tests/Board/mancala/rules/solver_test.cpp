// Positions with up to 8 stones in the pits: an independent script sows every arrangement
// of the pits reachable from them and agrees with the snapshot's sowing, the replay and the
// game's end sweep; where every line ends within six turn changes, the expert's choice gets the
// exhaustively solved result.
#include "fakehost.h"
#include "mancala/rules/MancalaPits.h"
#include "tests/testshell/scratchfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {
using Position = std::vector<int>; // 14 counts and the turn

void Write(std::ostream &out, const std::vector<int> &v) {
  for (int x : v)
    out << " " << x;
}

bool Over(const MancalaSnapshot &s) {
  int bottom = 0, top = 0;
  for (int i = 0; i < 6; ++i)
    bottom += s.count[i], top += s.count[7 + i];
  return bottom == 0 || top == 0;
}

class Walker {
public:
  explicit Walker(std::ostream &out) : out_(out) { host_.human[0] = host_.human[1] = true; }

  // Each arrangement of the pits and turn is sown once, whatever the stores hold: they
  // only take stones, so other store counts would sow the same again.
  void Visit(const Position &p) {
    Position arrangement = p;
    arrangement[6] = arrangement[13] = 0;
    if (!seen_.insert(arrangement).second)
      return;
    const int turn = p[14];
    for (int pit : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}) {
      if (!mancala::InRow(turn, pit) || p[size_t(pit)] == 0)
        continue;
      MancalaGame game(host_);
      game.Init();
      SetPosition(game, std::vector<int>(p.begin(), p.begin() + 14), turn);
      MancalaSnapshot s;
      game.TakeSnapshot(s);
      MancalaSnapshot sown = s;
      MancalaSearch::Sow(sown, pit);
      game.ReplayMove(s, pit);
      const std::vector<int> replayed = Counts(game);
      if (game.IsSideEmpty())
        game.EndSowing();
      out_ << "T";
      Write(out_, std::vector<int>(p.begin(), p.begin() + 14));
      out_ << " " << turn << " " << pit << " |";
      Write(out_, Counts(sown));
      out_ << " " << int(sown.turn) << " |";
      Write(out_, replayed);
      out_ << " |";
      Write(out_, Counts(game));
      out_ << "\n";
      if (!Over(sown)) {
        Position next = Counts(sown);
        next.push_back(sown.turn);
        Visit(next);
      }
    }
  }
  size_t Seen() const { return seen_.size(); }

private:
  std::ostream &out_;
  FakeHost host_;
  std::set<Position> seen_;
};

TEST(Solver, AnIndependentScriptAgreesWithTheSowingAndTheExpert) {
  ScratchFile scratch("mancala_solver.txt"), report("mancala_solver.out");
  const std::string path = scratch.path();
  std::ofstream out(path);
  Walker walker(out);
  Random random(2024);
  int roots = 0;
  while (roots < 300) {
    Position p(14, 0);
    const int inPits = 2 + int(random.Next(7)); // 2 to 8
    for (int k = 0; k < inPits; ++k) {
      int pit = int(random.Next(12));
      p[size_t(pit < 6 ? pit : pit + 1)]++;
    }
    p[6] = int(random.Next(16));
    p[13] = int(random.Next(16));
    p.push_back(int(random.Next(2)));
    MancalaSnapshot s;
    for (int i = 0; i < 14; ++i)
      s.count[i] = static_cast<int8_t>(p[size_t(i)]);
    FillLandings(s);
    s.turn = static_cast<int8_t>(p[14]);
    if (Over(s))
      continue;
    ++roots;
    walker.Visit(p);
    int total = 0;
    for (int i = 0; i < 14; ++i)
      total += p[size_t(i)];
    MancalaSearch search;
    Random choices{uint32_t(roots)};
    search.Start(s, 3, total, [&](int n) { return int(choices.Next(uint32_t(n))); });
    search.Run();
    out << "R";
    Write(out, std::vector<int>(p.begin(), p.begin() + 14));
    out << " " << p[14] << " " << search.best << "\n";
  }
  out.close();
  EXPECT_GT(walker.Seen(), 1000u);
  const std::string script = std::string(VOK_SOURCE_DIR) + "/tests/Board/mancala/rules/solver.py";
  const std::string command = "python3 '" + script + "' '" + path + "' > '" + report.path() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream result(report.path());
  std::stringstream text;
  text << result.rdbuf();
  EXPECT_EQ(status, 0) << text.str();
}
} // namespace
