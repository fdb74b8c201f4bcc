// Our computer against an outside Reversi engine spoken to over GTP (gtp-rhino, Debian
// package grhino): at each skill, as either colour, to the end of the game. Every move of
// both sides goes through the engine's "play", which refuses an illegal one, and after
// every move the engine's board ("showboard", its columns mirrored: x to 7 - x) and side to
// move must be ours. The engine skips a side without moves itself, so passes are not sent.
#include "reversi/rules/ReversiAI.h"
#include "reversi/rules/ReversiHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string FindEngine() {
  std::vector<std::string> dirs;
  if (const char *path = std::getenv("PATH")) {
    std::stringstream list(path);
    for (std::string dir; std::getline(list, dir, ':');)
      dirs.push_back(dir);
  }
  dirs.push_back("/usr/games");
  for (const std::string &dir : dirs) {
    std::error_code ec;
    if (fs::is_regular_file(fs::path(dir) / "gtp-rhino", ec))
      return (fs::path(dir) / "gtp-rhino").string();
  }
  return {};
}

const char *ColourName(int colour) { return colour == 1 ? "black" : "white"; }

std::string Vertex(int x, int y) { return std::string(1, static_cast<char>('a' + (7 - x))) + std::to_string(y + 1); }

struct EngineReply {
  std::vector<std::string> answers; // one per command, the text after "= "
  bool allOk = true;
};

// Runs the engine on the commands and "quit"; the answers in order.
EngineReply RunEngine(const std::string &engine, const fs::path &dir, const std::vector<std::string> &commands) {
  const fs::path in = dir / "in.txt", out = dir / "out.txt";
  {
    std::ofstream file(in);
    for (const std::string &c : commands)
      file << c << "\n";
    file << "quit\n";
  }
  const std::string command = "'" + engine + "' < '" + in.string() + "' > '" + out.string() + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EngineReply reply;
  std::ifstream file(out);
  std::string line, current;
  bool inAnswer = false;
  while (std::getline(file, line)) {
    if (!inAnswer && (line.rfind("=", 0) == 0 || line.rfind("?", 0) == 0)) {
      reply.allOk &= line[0] == '=';
      current = line.size() > 2 ? line.substr(2) + "\n" : "";
      inAnswer = true;
    } else if (inAnswer && line.empty()) {
      reply.answers.push_back(current);
      inAnswer = false;
    } else if (inAnswer) {
      current += line + "\n";
    }
  }
  return reply;
}

// The engine's board in our cells and the colour it says is to move (0 when none).
bool ParseBoard(const std::string &text, ReversiPosition &p, int &toMove) {
  toMove = text.find("Next move: Black") != std::string::npos ? 1
           : text.find("Next move: White") != std::string::npos ? 2
                                                               : 0;
  std::stringstream lines(text);
  std::string line;
  int rows = 0;
  while (std::getline(lines, line)) {
    std::stringstream in(line);
    int row = 0;
    if (!(in >> row) || row < 1 || row > 8)
      continue;
    for (int col = 0; col < 8; ++col) {
      std::string cell;
      if (!(in >> cell))
        return false;
      p.Set(7 - col, row - 1, cell == "X" ? 1 : cell == "O" ? 2 : 0);
    }
    ++rows;
  }
  return rows == 8;
}

void PlayAgainstEngine(const std::string &engine, int skill, int ourColour) {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const fs::path dir = fs::temp_directory_path() / ("reversi_gtp_" + name + std::to_string(skill) +
                                                    std::to_string(ourColour) + "_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  ReversiHost::SeedRandom(static_cast<uint32_t>(skill * 7 + ourColour));
  ReversiRules rules(1); // seat 0 black, seat 1 white
  ReversiPosition ours;
  ReversiRules::SetStart(ours, 0);
  std::vector<std::string> played;
  auto ai = std::make_unique<ReversiAI>();
  int placed = 0;
  for (;;) {
    const int mover = rules.MoverColour(ours);
    std::string vertex;
    if (mover == ourColour) {
      ai->Prepare(rules, ours, placed, skill);
      ai->Search();
      ASSERT_TRUE(rules.IsLegalMove(ours, ai->BestX(), ai->BestY()));
      vertex = Vertex(ai->BestX(), ai->BestY());
      rules.ApplyMove(ours, ai->BestX(), ai->BestY());
    } else {
      std::vector<std::string> commands = played;
      commands.push_back(std::string("genmove ") + ColourName(mover));
      const EngineReply reply = RunEngine(engine, dir, commands);
      ASSERT_TRUE(reply.allOk);
      ASSERT_EQ(reply.answers.size(), commands.size() + 1);
      std::string move = reply.answers[commands.size() - 1];
      move.erase(std::remove_if(move.begin(), move.end(), ::isspace), move.end());
      ASSERT_EQ(move.size(), 2u) << move;
      const int x = 7 - (std::tolower(move[0]) - 'a'), y = move[1] - '1';
      ASSERT_TRUE(rules.IsLegalMove(ours, x, y)) << "the engine's " << move;
      vertex = Vertex(x, y);
      rules.ApplyMove(ours, x, y);
    }
    ++placed;
    played.push_back(std::string("play ") + ColourName(mover) + " " + vertex);
    const int next = rules.NextTurn(ours, ours.side);
    if (next == 1)
      ours.side = static_cast<int16_t>(1 - ours.side);
    // The engine's board and side to move after the same moves.
    std::vector<std::string> commands = played;
    commands.push_back("showboard");
    const EngineReply reply = RunEngine(engine, dir, commands);
    ASSERT_TRUE(reply.allOk) << "the engine refused a move of " << played.back();
    ASSERT_EQ(reply.answers.size(), commands.size() + 1);
    ReversiPosition theirs{};
    int theirMover = 0;
    ASSERT_TRUE(ParseBoard(reply.answers[commands.size() - 1], theirs, theirMover));
    ASSERT_EQ(std::memcmp(theirs.cells, ours.cells, 64), 0) << "after " << played.back();
    if (next == 0)
      break;
    EXPECT_EQ(theirMover, rules.MoverColour(ours)) << "after " << played.back();
  }
  EXPECT_GE(placed, 9);
  fs::remove_all(dir);
}
} // namespace

class ReversiAgainstEngine : public ::testing::TestWithParam<int> {};

TEST_P(ReversiAgainstEngine, PlaysToTheEndWithTheSameBoards) {
  const std::string engine = FindEngine();
  ASSERT_FALSE(engine.empty()) << "gtp-rhino (Debian package grhino) is installed by ./run";
  for (int ourColour : {1, 2})
    PlayAgainstEngine(engine, GetParam(), ourColour);
}

INSTANTIATE_TEST_SUITE_P(Skills, ReversiAgainstEngine, ::testing::Values(1, 2, 3));
