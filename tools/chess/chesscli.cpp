// The chess engine on its own: load a position, count the move tree, let the engine
// choose a move.
//   chesscli [--fen TEXT | --letters TEXT] perft N | divide N | search LEVEL [DEPTH]
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessFen.h"
#include "chess/ChessPerft.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Used when neither --fen nor --letters is given.
constexpr const char *kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

int Usage() {
  std::fprintf(stderr,
               "usage: chesscli [--fen TEXT | --letters TEXT] COMMAND\n"
               "  perft N          number of leaves of the engine's move tree at depth N: the\n"
               "                   legal moves, but a pawn promotes to a queen only (as the\n"
               "                   engine generates them), so a position with promotions in\n"
               "                   reach counts fewer than the standard figures\n"
               "  divide N         the same for each first move\n"
               "  search LEVEL [D] the engine's move at level 0, 1 or 2 (D: search depth)\n"
               "  --letters takes the 64 board letters of a saved position (a8 first,\n"
               "  ' ' empty, lower case White), with --side w|b\n");
  return 2;
}

// Accepts a text only when all of it is a number within the range: "3x" stops at the x and is
// refused. An empty text also leaves `end` at a terminator, hence the test of its first character.
// `out` is left alone on failure.
bool ReadNumber(const char *text, int low, int high, int &out) {
  char *end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (!text[0] || *end || value < low || value > high)
    return false;
  out = static_cast<int>(value);
  return true;
}
} // namespace

int main(int argc, char **argv) {
  std::string fen = kStartFen, letters, side = "w";
  int i = 1;
  // Options come in pairs of name and value; the first word that is not an option name is taken as
  // the command.
  for (; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--fen")
      fen = argv[i + 1];
    else if (option == "--letters")
      letters = argv[i + 1];
    else if (option == "--side")
      side = argv[i + 1];
    else
      break;
  }
  // Every command needs an argument after it, so argv[i + 1] exists from here on.
  if (i + 1 >= argc)
    return Usage();
  const std::string command = argv[i];

  ChessFenPosition position;
  std::string error;
  // Board letters win over a FEN when both are given.
  const bool parsed = letters.empty() ? ChessFen::Parse(fen, position, error) : ChessFen::ParseBoardLetters(letters, position, error);
  if (!parsed) {
    std::fprintf(stderr, "chesscli: %s\n", error.c_str());
    return 1;
  }
  // The letters hold only the board, so the side comes from --side; with a FEN that option has no
  // effect. Any value but "b" means White.
  if (!letters.empty())
    position.side = side == "b" ? CHSBLACK : CHSWHITE;

  ChessEngine engine;
  engine.Init();
  ChessCore &core = *engine.GetCore();
  // The perft calls below are handed a side and a depth but no position, so the set-up has to be
  // complete before them.
  engine.SetBoard(position.board);
  core.SetUpPositionForSide(position.side);
  ChessFen::ApplyCastlingAndEp(position);

  int number = 0;
  if (command == "perft" || command == "divide") {
    if (!ReadNumber(argv[i + 1], 1, MAXPLY, number))
      return Usage();
    const auto start = std::chrono::steady_clock::now();
    uint64_t total = 0;
    // Divide gives one count for each first move, and their sum is the total printed below.
    if (command == "divide") {
      for (const ChessDivideEntry &entry : ChessPerft::Divide(position.side, number)) {
        std::printf("%s: %llu\n", entry.move.c_str(), static_cast<unsigned long long>(entry.nodes));
        total += entry.nodes;
      }
    } else {
      total = ChessPerft::Count(position.side, number);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\nNodes searched: %llu\n", static_cast<unsigned long long>(total));
    // Timing goes to the error stream, which keeps the standard output the same from run to run
    // and fit for comparing.
    std::fprintf(stderr, "%.3f s, %.0f nodes/s\n", seconds, seconds > 0 ? total / seconds : 0.0);
    return 0;
  }
  if (command == "search") {
    if (!ReadNumber(argv[i + 1], 0, 2, number))
      return Usage();
    core.SetLevel(number);
    int depth = 0;
    // The depth is optional; without it SetSearchDepth is not called and the level alone is set.
    if (i + 2 < argc) {
      if (!ReadNumber(argv[i + 2], 1, 6, depth))
        return Usage();
      core.SetSearchDepth(depth);
    }
    const ChessMove *move = position.side == CHSWHITE ? engine.GetWhiteMove() : engine.GetBlackMove();
    if (!move) {
      // Having no move is a valid answer for a finished position, so the exit code is still 0.
      std::printf("no move (game state %d)\n", engine.GetGameState());
      return 0;
    }
    std::printf("bestmove %s\n", ChessFen::MoveText(*move).c_str());
    std::fprintf(stderr, "%llu nodes, %d iterations\n", static_cast<unsigned long long>(core.search.nodes), core.search.iterations);
    return 0;
  }
  return Usage();
}
