/*
 * Plays games between our engine and a UCI reference process, and turns their results into a score
 * and an Elo difference. Our core and the reference hold the position separately: the core is
 * moved on by Play, while Ask sends the reference the whole move list from the start position each
 * time, so the game's move list is what keeps the two in step. Start has to succeed before a game
 * is played, and each game announces itself through NewGame. Games set apart are counted but stay
 * out of the score.
 */
#include "ChessMatch.h"

#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessFen.h"
#include "chess/ChessPosition.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {
// One move by each side, so White is on move when the engines take over. These plies go into the
// game's move list and so count towards the ply cap: a cap of 300 leaves 298 to play.
const char *const kOpenings[] = {"e2e4 e7e5", "d2d4 d7d5", "c2c4 e7e5", "e2e4 c7c5", "g1f3 d7d5", "e2e4 e7e6"};

// Piece codes carry the colour in their sign, White positive and Black negative. A letter other
// than n, b or r gives a queen.
int32_t PromotedCode(char letter, int side) {
  const int type = letter == 'n' ? CHESS_KNIGHT : letter == 'b' ? CHESS_BISHOP : letter == 'r' ? CHESS_ROOK : CHESS_QUEEN;
  return side == CHSWHITE ? type : -type;
}

// Plays a move in the core as the room does; the reference's promotion letter is kept.
bool Play(ChessCore &core, const std::string &text) {
  // substr(2, 2) below would throw on a text of fewer than two characters.
  if (text.size() < 4)
    return false;
  const int side = core.GetWhoseTurn();
  const int from = ChessFen::ParseSquare(text.substr(0, 2)), to = ChessFen::ParseSquare(text.substr(2, 2));
  if (!core.PlayMove(side, from, to))
    return false;
  // A fifth character names the promotion piece: "e7e8n" asks for a knight on e8. The side was
  // read before the move, so the code gets the mover's sign.
  if (text.size() == 5)
    core.PromoteOnSquare(to, PromotedCode(text[4], side));
  // A refused move returns earlier, so the turn passes only after a move that was played.
  core.ToggleTurn();
  return true;
}

// Gives a promotion its letter when the move text lacks it, since UCI writes "e7e8q" and a bare
// "e7e8" would not be found in the reference's list. The piece type is the index into the letters;
// no recorded piece means a queen.
std::string TextOf(const ChessMove &move) {
  std::string text = ChessFen::MoveText(move);
  if ((move.flags & MOVE_PROMOTION) && text.size() == 4)
    text += "?pnbrqk"[move.extra ? PieceType(move.extra) : int32_t(CHESS_QUEEN)];
  return text;
}
} // namespace

ChessReferenceReply ParseChessReference(const std::string &output) {
  ChessReferenceReply reply;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "bestmove") {
      words >> reply.best;
      if (reply.best == "(none)")
        reply.best.clear();
    } else if (first == "info") {
      // "info depth N ..." lines; the last one may be a partial depth ("upperbound",
      // "lowerbound"), which counts only as the depth before it.
      for (std::string word; words >> word;)
        if (word == "depth") {
          int depth = 0;
          if ((words >> depth) && line.find("bound") == std::string::npos)
            reply.depth = std::max(reply.depth, depth);
          break;
        }
    } else if (const size_t colon = line.find(": "); (colon == 4 || colon == 5) && line.find(' ') == colon + 1) {
      // A perft line has its colon after four characters ("e2e4: 1") or five ("e7e8q: 1"). "Nodes
      // searched: 20" has it further on and is passed over.
      reply.legal.push_back(line.substr(0, colon));
    }
  }
  return reply;
}

int ChessMatchOpenings() { return static_cast<int>(std::size(kOpenings)); }

bool ChessReference::Start(const std::string &program, int moveTimeMs) {
  moveTimeMs_ = moveTimeMs;
  std::string output;
  if (!process_.Start({program}) || !Send("uci\n") || !ReadUntil("uciok", output, 10000))
    return false;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("id name ", 0) == 0)
      name_ = line.substr(8);
  // NewGame ends with isready, so the readyok also shows that the skill option before it has been
  // taken in.
  return Send("setoption name Skill Level value 0\n") && NewGame();
}

bool ChessReference::NewGame() {
  std::string output;
  return Send("ucinewgame\nisready\n") && ReadUntil("readyok", output, 10000);
}

bool ChessReference::Send(const std::string &commands) { return process_.Write(commands); }

// Reads the reference's lines up to and with the one that begins with `start`.
bool ChessReference::ReadUntil(const std::string &start, std::string &output, int milliseconds) {
  using Clock = std::chrono::steady_clock;
  // One deadline covers the whole answer, so a process that keeps printing other lines cannot
  // stretch the wait.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (std::string line;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || !process_.ReadLine(line, static_cast<int>(left)))
      return false;
    output += line + "\n";
    if (line.rfind(start, 0) == 0)
      return true;
  }
}

ChessReferenceReply ChessReference::Ask(const std::vector<std::string> &moves, bool wantMove) {
  std::string position = "position startpos";
  if (!moves.empty()) {
    position += " moves";
    for (const std::string &m : moves)
      position += " " + m;
  }
  std::string output;
  // The move list and the search output go into the same text, one after the other, for a single
  // parse. If either wait fails the reply is wholly empty, even when the legal moves had already
  // arrived.
  if (!Send(position + "\ngo perft 1\n") || !ReadUntil("Nodes searched", output, 10000))
    return {};
  if (wantMove && (!Send("go movetime " + std::to_string(moveTimeMs_) + "\n") ||
                   !ReadUntil("bestmove", output, moveTimeMs_ + 10000)))
    return {};
  return ParseChessReference(output);
}

std::string ChessReference::Settings() const {
  return (name_.empty() ? std::string("the reference") : name_) + ", Skill Level 0, go movetime " +
         std::to_string(moveTimeMs_) + " ms a move, one process for all games (ucinewgame between them), "
         "its default hash and threads";
}

std::string FindChessReference() {
  for (const char *path : {"/usr/games/stockfish", "/usr/bin/stockfish"})
    if (std::filesystem::exists(path))
      return path;
  return {};
}

ChessMatchGame PlayChessMatchGame(ChessReference &reference, int level, int ourColour, int opening, int plyCap) {
  ChessMatchGame game;
  if (!reference.NewGame()) {
    game.setApart = true;
    game.note = "the reference did not answer a new game";
    return game;
  }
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
    // A finished game leaves the loop here, before the reference is asked to search a position
    // without moves.
    if ((game.state = core.GetGameState()) != CHESS_IN_PROGRESS)
      break;
    const int side = core.GetWhoseTurn();
    const bool ours = side == ourColour;
    const ChessReferenceReply reply = reference.Ask(game.moves, !ours);
    std::string move;
    if (ours) {
      const ChessMove *chosen = side == CHSWHITE ? engine.GetWhiteMove() : engine.GetBlackMove();
      if (!chosen)
        break;
      move = TextOf(*chosen);
      // Our move is checked against the reference's list before the core plays it, so a disputed
      // move never enters the move list.
      if (std::find(reply.legal.begin(), reply.legal.end(), move) == reply.legal.end()) {
        game.setApart = true;
        game.note = "our move " + move + " is not in the reference's list";
        break;
      }
    } else {
      if (reply.best.empty() || reply.depth < 1) {
        game.setApart = true;
        game.note = reply.best.empty() ? "the reference gave no move" : "the reference's search reached no depth";
        break;
      }
      move = reply.best;
      // Zero means no reference move yet, so the first depth is taken as it is; a plain minimum
      // would stay at zero.
      game.leastDepth = game.leastDepth == 0 ? reply.depth : std::min(game.leastDepth, reply.depth);
    }
    if (!Play(core, move)) {
      game.setApart = true;
      game.note = "move " + move + " refused by our core";
      break;
    }
    game.moves.push_back(move);
  }
  // The cap can end the loop right after a move, before its state was read. A mate on the last
  // permitted ply is picked up here.
  game.state = core.GetGameState();
  const int winner = game.state == CHESS_BLACK_MATED || game.state == CHESS_BLACK_RESIGNED ? CHSWHITE
                     : game.state == CHESS_WHITE_MATED || game.state == CHESS_WHITE_RESIGNED ? CHSBLACK
                                                                                              : -1;
  game.result = winner < 0 ? 0 : winner == ourColour ? 1 : -1;
  // A mate or stalemate of our core's judgement is checked with the reference: the side to
  // move must have no legal move left.
  if (!game.setApart && (game.state == CHESS_BLACK_MATED || game.state == CHESS_WHITE_MATED ||
                         game.state == CHESS_STALEMATE)) {
    const ChessReferenceReply last = reference.Ask(game.moves, false);
    if (!last.legal.empty()) {
      game.setApart = true;
      game.note = "the reference still has " + std::to_string(last.legal.size()) + " moves at our mate or stalemate";
    }
  }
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
  // With no scored game everything stays zero, and the divisions by n are not reached.
  if (n == 0)
    return t;
  const auto elo = [](double p) {
    // Keeps 1/p and the logarithm finite at a score of 0 or 1; 0.001 comes to about -1200.
    p = std::clamp(p, 0.001, 0.999);
    return std::clamp(-400.0 * std::log10(1.0 / p - 1.0), -1200.0, 1200.0);
  };
  // For 10 wins, 4 draws and 26 losses p is 12/40 = 0.30. The centre moves to about 0.318 and the
  // half width is about 0.137, giving 0.181 to 0.454; the Elo of 0.30 is about -147.
  const double z = 1.96, z2 = z * z, p = (t.wins + 0.5 * t.draws) / n;
  const double centre = (p + z2 / (2.0 * n)) / (1.0 + z2 / n);
  const double half = z * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / (1.0 + z2 / n);
  t.score = p;
  t.scoreLow = std::max(0.0, centre - half);
  t.scoreHigh = std::min(1.0, centre + half);
  t.elo = elo(p);
  t.eloLow = elo(t.scoreLow);
  t.eloHigh = elo(t.scoreHigh);
  return t;
}
