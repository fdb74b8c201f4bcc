// Our perft against an outside reference program driven over its text protocol.
// Subtrees whose counts differ are followed down until the difference is explained
// by queen-only promotion (the only rule where we knowingly differ at these depths)
// or shows a real fault.
#include "chess/ChessFen.h"
#include "chess/ChessMoveGen.h"
#include "chess/ChessPerft.h"
#include "chess/ChessPosition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
using Divide = std::map<std::string, uint64_t>;

std::string FindReference() {
  std::vector<std::string> dirs;
  // getenv gives null when PATH is unset; only the fixed folder is then searched.
  if (const char *path = std::getenv("PATH")) {
    std::stringstream list(path);
    for (std::string dir; std::getline(list, dir, ':');)
      dirs.push_back(dir);
  }
  dirs.push_back("/usr/games"); // where the Debian package puts it
  for (const std::string &dir : dirs) {
    const fs::path candidate = fs::path(dir) / "stockfish";
    // With an error code, a folder that can't be read counts as a miss instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec))
      return candidate.string();
  }
  // An empty string means not found, which the test turns into a failure with an install hint.
  return {};
}

// One node still to compare: the moves that lead to it from the root position and the depth left
// to count below it.
struct Query {
  std::vector<std::string> path; // moves from the root
  int depth;
};

// One run of the reference for a batch of positions.
std::vector<Divide> RunReference(const std::string &program, const std::string &rootFen, const std::vector<Query> &queries) {
  // One folder per run: ctest runs the cases side by side, and suites may run at once.
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // A parameterised test's name holds a slash, as in DividesAgree/Start, which would otherwise
  // name a nested folder.
  std::replace(name.begin(), name.end(), '/', '_');
  const fs::path dir = fs::temp_directory_path() / ("chess_perft_" + name + "_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const fs::path in = dir / "in.txt", out = dir / "out.txt";
  {
    // The inner block closes the stream, so the commands are all on disk before the program reads
    // them.
    std::ofstream commands(in);
    for (const Query &q : queries) {
      commands << "position fen " << rootFen;
      if (!q.path.empty()) {
        commands << " moves";
        for (const std::string &m : q.path)
          commands << ' ' << m;
      }
      commands << "\ngo perft " << q.depth << "\n";
    }
    commands << "quit\n";
  }
  const std::string command = "'" + program + "' < '" + in.string() + "' > '" + out.string() + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  // Results start with one empty map. Each "Nodes searched" line ends the current map and opens
  // the next, so two queries leave three maps and the last, always unused, is popped below. A run
  // that breaks off early returns too few maps, which the caller's size check catches.
  std::vector<Divide> results(1);
  std::ifstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Nodes searched", 0) == 0) {
      results.emplace_back();
      continue;
    }
    // Keeps only lines whose colon follows 4 or 5 characters, such as "e2e4: 20" or "e7e8q: 1";
    // banners and other output fall out here.
    const size_t colon = line.find(": ");
    if (colon == std::string::npos || colon < 4 || colon > 5)
      continue;
    const std::string move = line.substr(0, colon);
    // Under-promotions are left out by name at this level, since our generator makes queens only.
    // Those deeper down stay inside the reference's counts, which is why a count may be higher
    // there.
    const bool underPromotion = move.size() == 5 && move[4] != 'q';
    if (!underPromotion)
      results.back()[move] = std::stoull(line.substr(colon + 2));
  }
  fs::remove_all(dir);
  results.pop_back();
  return results;
}

// Reloads the root for every query, so the replayed moves are never taken back and the undo
// entries serve only as arguments to MakeMove.
Divide OurDivide(const ChessFenPosition &root, const Query &q) {
  ChessFen::Load(root);
  int side = root.side;
  ChessUndo undo[MAXPLY];
  for (size_t i = 0; i < q.path.size(); ++i) {
    const int n = ChessMoveGen::GenerateMoves(side, 0);
    bool made = false;
    // Stops at the first move that matches by text and is accepted; a refused match leaves made
    // false and is reported below.
    for (int m = 0; m < n && !made; ++m)
      if (ChessFen::MoveText(moveTable[0][m]) == q.path[i])
        made = ChessPosition::MakeMove(side, moveTable[0][m], undo[i]);
    EXPECT_TRUE(made) << q.path[i];
    side = 1 - side;
  }
  Divide result;
  for (const ChessDivideEntry &e : ChessPerft::Divide(side, q.depth))
    result[e.move] = e.nodes;
  return result;
}

std::string PathText(const Query &q) {
  std::string text;
  for (const std::string &m : q.path)
    text += m + " ";
  return text;
}

struct ReferenceCase {
  const char *name;
  const char *fen;
  int depth;
};

class PerftAgainstReference : public ::testing::TestWithParam<ReferenceCase> {};

// Walks the tree level by level. One program run answers the whole frontier, and each differing
// subtree goes into the next frontier one ply shallower, so a case of depth 6 takes at most 6
// rounds.
TEST_P(PerftAgainstReference, DividesAgree) {
  const std::string program = FindReference();
  ASSERT_FALSE(program.empty()) << "the reference program (Debian package stockfish) is not installed; ./run installs it";
  ChessFenPosition root;
  std::string error;
  ASSERT_TRUE(ChessFen::Parse(GetParam().fen, root, error)) << error;

  std::vector<Query> frontier = {{{}, GetParam().depth}};
  int compared = 0;
  while (!frontier.empty()) {
    const std::vector<Divide> reference = RunReference(program, GetParam().fen, frontier);
    // The answers are matched to queries by index, so a missing one must stop the test here.
    ASSERT_EQ(reference.size(), frontier.size());
    std::vector<Query> next;
    for (size_t i = 0; i < frontier.size(); ++i) {
      const Query &q = frontier[i];
      const Divide ours = OurDivide(root, q);
      ++compared;
      // Moves are compared both ways: first those the reference has and we lack, then ours that it
      // doesn't know.
      for (const auto &[move, count] : reference[i])
        EXPECT_TRUE(ours.count(move)) << "missing " << move << " after " << PathText(q);
      for (const auto &[move, count] : ours) {
        const auto hit = reference[i].find(move);
        if (hit == reference[i].end()) {
          ADD_FAILURE() << "extra " << move << " after " << PathText(q);
          continue;
        }
        if (hit->second == count)
          continue;
        // Only a subtree with an under-promotion below may count more in the reference.
        if (q.depth == 1 || count > hit->second) {
          ADD_FAILURE() << move << " after " << PathText(q) << ": " << count << " vs " << hit->second;
          continue;
        }
        // For example, 500 of ours against 520 at depth 3 is asked again from that move at depth
        // 2, while 520 against 500 has already failed above.
        Query child = q;
        child.path.push_back(move);
        child.depth = q.depth - 1;
        next.push_back(child);
      }
    }
    // Once a level has shown a failure, following the remaining differences down would add nothing
    // but runs.
    if (::testing::Test::HasFailure())
      return;
    frontier = std::move(next);
  }
  RecordProperty("positions_compared", compared);
}

const ReferenceCase kReferenceCases[] = {
    {"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6},
    {"CastlingAndPins", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4},
    {"EnPassantEnding", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6},
    {"PromotionsBothSides", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4},
    {"PromotionWithCapture", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4},
    {"RooksOnly", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 4},
    {"PawnRaces", "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 4},
    {"EnPassantPin", "8/8/8/K2pP2r/8/8/8/7k w - d6 0 1", 5},
};

// The case's name becomes the test's suffix, so names must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Positions, PerftAgainstReference, ::testing::ValuesIn(kReferenceCases),
                         [](const auto &info) { return std::string(info.param.name); });
} // namespace
