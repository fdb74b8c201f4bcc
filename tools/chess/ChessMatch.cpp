#include "ChessMatch.h"

#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessFen.h"
#include "chess/ChessPosition.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace {
const char *const kOpenings[] = {"e2e4 e7e5", "d2d4 d7d5", "c2c4 e7e5", "e2e4 c7c5", "g1f3 d7d5", "e2e4 e7e6"};

struct ReferenceReply {
  std::set<std::string> legal;
  std::string best;
};

// One run of the reference on the game so far: its legal moves and, when asked, its move.
ReferenceReply AskReference(const std::string &program, const std::vector<std::string> &moves, bool wantMove) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("chessmatch_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  {
    std::ofstream in(dir / "in.txt");
    std::string position = "position startpos";
    if (!moves.empty()) {
      position += " moves";
      for (const std::string &m : moves)
        position += " " + m;
    }
    in << "setoption name Skill Level value 0\n" << position << "\ngo perft 1\n";
    if (wantMove)
      in << position << "\ngo movetime 20\n";
    in << "isready\nquit\n";
  }
  // stockfish answers "go" asynchronously; "isready" waits for the search to finish.
  const std::string command =
      "'" + program + "' < '" + (dir / "in.txt").string() + "' > '" + (dir / "out.txt").string() + "' 2>/dev/null";
  ReferenceReply reply;
  if (std::system(command.c_str()) == 0) {
    std::ifstream out(dir / "out.txt");
    for (std::string line; std::getline(out, line);) {
      if (line.rfind("bestmove ", 0) == 0)
        reply.best = line.substr(9, line.find(' ', 9) == std::string::npos ? std::string::npos : line.find(' ', 9) - 9);
      else if (const size_t colon = line.find(": "); colon == 4 || colon == 5)
        reply.legal.insert(line.substr(0, colon));
    }
  }
  fs::remove_all(dir);
  return reply;
}

int32_t PromotedCode(char letter, int side) {
  const int type = letter == 'n' ? CHESS_KNIGHT : letter == 'b' ? CHESS_BISHOP : letter == 'r' ? CHESS_ROOK : CHESS_QUEEN;
  return side == CHSWHITE ? type : -type;
}

// Plays a move in the core as the room does; the reference's promotion letter is kept.
bool Play(ChessCore &core, const std::string &text) {
  if (text.size() < 4)
    return false;
  const int side = core.GetWhoseTurn();
  const int from = ChessFen::ParseSquare(text.substr(0, 2)), to = ChessFen::ParseSquare(text.substr(2, 2));
  if (!core.PlayMove(side, from, to))
    return false;
  if (text.size() == 5)
    core.PromoteOnSquare(to, PromotedCode(text[4], side));
  core.ToggleTurn();
  return true;
}

std::string TextOf(const ChessMove &move) {
  std::string text = ChessFen::MoveText(move);
  if ((move.flags & MOVE_PROMOTION) && text.size() == 4)
    text += "?pnbrqk"[move.extra ? PieceType(move.extra) : int32_t(CHESS_QUEEN)];
  return text;
}
} // namespace

int ChessMatchOpenings() { return static_cast<int>(std::size(kOpenings)); }

std::string FindChessReference() {
  for (const char *path : {"/usr/games/stockfish", "/usr/bin/stockfish"})
    if (std::filesystem::exists(path))
      return path;
  return {};
}

ChessMatchGame PlayChessMatchGame(const std::string &reference, int level, int ourColour, int opening, int plyCap) {
  ChessMatchGame game;
  ChessEngine engine;
  engine.Init();
  ChessCore &core = *engine.GetCore();
  core.SetLevel(level);
  std::istringstream openingMoves(kOpenings[opening % ChessMatchOpenings()]);
  for (std::string m; openingMoves >> m;) {
    Play(core, m);
    game.moves.push_back(m);
  }
  while (static_cast<int>(game.moves.size()) < plyCap) {
    if ((game.state = core.GetGameState()) != CHESS_IN_PROGRESS)
      break;
    const int side = core.GetWhoseTurn();
    const bool ours = side == ourColour;
    const ReferenceReply reply = AskReference(reference, game.moves, !ours);
    std::string move;
    if (ours) {
      const ChessMove *chosen = side == CHSWHITE ? engine.GetWhiteMove() : engine.GetBlackMove();
      if (!chosen)
        break;
      move = TextOf(*chosen);
      if (!reply.legal.count(move)) {
        game.setApart = true;
        break;
      }
    } else {
      move = reply.best;
    }
    if (!Play(core, move)) {
      game.setApart = true;
      break;
    }
    game.moves.push_back(move);
  }
  game.state = core.GetGameState();
  const int winner = game.state == CHESS_BLACK_MATED || game.state == CHESS_BLACK_RESIGNED ? CHSWHITE
                     : game.state == CHESS_WHITE_MATED || game.state == CHESS_WHITE_RESIGNED ? CHSBLACK
                                                                                              : -1;
  game.result = winner < 0 ? 0 : winner == ourColour ? 1 : -1;
  return game;
}

ChessMatchTally TallyChessMatch(const std::vector<ChessMatchGame> &games) {
  ChessMatchTally t;
  for (const ChessMatchGame &g : games) {
    if (g.setApart)
      ++t.apart;
    else if (g.result > 0)
      ++t.wins;
    else if (g.result < 0)
      ++t.losses;
    else
      ++t.draws;
  }
  const int n = t.wins + t.draws + t.losses;
  if (n == 0)
    return t;
  const auto elo = [](double p) {
    p = std::clamp(p, 0.001, 0.999);
    return std::clamp(-400.0 * std::log10(1.0 / p - 1.0), -1200.0, 1200.0);
  };
  const double p = (t.wins + 0.5 * t.draws) / n;
  const double variance =
      (t.wins * (1 - p) * (1 - p) + t.draws * (0.5 - p) * (0.5 - p) + t.losses * p * p) / n;
  const double margin = 1.96 * std::sqrt(variance / n);
  t.elo = elo(p);
  t.eloLow = elo(p - margin);
  t.eloHigh = elo(p + margin);
  return t;
}
