/*
 * Plays whole backgammon games between our computer player in seat 1 and a reference program in
 * seat 0, and gathers the results. PlayGame owns the match and the dice; whenever the reference
 * has to decide, the position is written out as commands, a fresh process answers in text, and the
 * answer is parsed and carried out on our own match. Our cube decisions are compared with the
 * reference's verdict on the same position. A game whose answer is missing or cannot be followed
 * is set apart, and Summary keeps it out of the averages.
 */
#include "tools/backgammon/StrengthMatch.h"

#include "backgammon/rules/BackMoves.h"
#include "backgammon/rules/BackgammonMatch.h"
#include "common/Random.h"
#include "tests/gnubgref/gnubg_runner.h"
#include "win32/piped_process.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>

namespace backgammon::strength {

namespace fs = std::filesystem;

namespace {

// The reference plays our rules: money games without the Jacoby rule; with the cube off it
// also evaluates cubeless, as a game without a cube is played. Its strength: the weakest
// chequer play and a noiseless cube.
std::string Rules(bool cube) {
  return std::string("set jacoby off\n") +
         (cube ? "set cube use on\nset evaluation chequerplay evaluation cubeful on\n"
               : "set cube use off\nset evaluation chequerplay evaluation cubeful off\n");
}
const char *const kStrength =
    "set evaluation chequerplay evaluation plies 0\nset evaluation chequerplay evaluation noise 0.060\n"
    "set evaluation cubedecision evaluation plies 0\nset evaluation cubedecision evaluation noise 0.000\n";

// Both players are human so that the reference waits for commands instead of moving by itself.
// Turn 0 makes the side on roll always its player 0, whichever seat that is in our match;
// SimpleBoard and CubeCommands rely on this.
std::string Settings(bool cube) {
  return Rules(cube) + "set player 0 human\nset player 1 human\nnew game\nset turn 0\n" + kStrength;
}

// The program's point n of the side on roll: 25 its bar, 0 off.
int OurPoint(int colour, int n) {
  if (n == 25) return BarOf(colour);
  if (n == 0) return TrayOf(colour);
  return Relative(colour, n - 1);
}

// Writes 26 numbers: the roller's bar, points 1 to 24 from the roller's side, and the other side's
// bar. The roller's stones are positive and the other's negative, so a point with two enemy stones
// reads -2.
std::string SimpleBoard(const BackPosition &p) {
  const int own = p.mover, other = OtherColour(own);
  std::ostringstream out;
  out << p.StonesOf(own, BarOf(own));
  for (int n = 1; n <= 24; ++n) {
    const int point = OurPoint(own, n);
    out << ' ' << (p.StonesOf(own, point) - p.StonesOf(other, point));
  }
  out << ' ' << -p.StonesOf(other, BarOf(other));
  return out.str();
}

// The cube from the side on roll: its value and owner (0 the roller, 1 the other, centred).
std::string CubeCommands(const CubeStakes &cube, int rollerSeat) {
  std::string owner = "centre";
  // The cube is centred while both seats may double or its value is still 1. With the cube at 2
  // and only seat 1 allowed to double, the owner is 0 when seat 1 rolls and 1 when seat 0 does.
  if (!(cube.SeatMayDouble(0) && cube.SeatMayDouble(1)) && cube.Value() > 1)
    owner = cube.SeatMayDouble(rollerSeat) ? "owner 0" : "owner 1";
  return "set cube value " + std::to_string(cube.Value()) + "\nset cube " + owner + "\n";
}

// One run of the reference over `commands`, its own process started without a shell, its
// answer read within the time limit; nullopt when it failed or did not answer in time (the
// process is then killed).
std::optional<std::string> Ask(const Peer &peer, const fs::path &folder, bool cube, const std::string &commands) {
  fs::create_directories(folder);
  compat::PipedProcess process;
  // HOME points to the given folder, so the user's own settings for the program do not affect its
  // play.
  if (!process.Start({peer.program, "-t", "-q"}, {"HOME=" + folder.string()}))
    return std::nullopt;
  process.Write(Settings(cube) + commands);
  // The end of input is what lets the program finish; without it ReadAll would wait until the time
  // limit.
  process.CloseInput();
  std::string answer;
  if (!process.ReadAll(answer, peer.answerLimitMs))
    return std::nullopt;
  return answer;
}

// Nullopt means that the process failed or was too slow, while an empty string means it answered
// without a cube line. Callers treat the two differently.
std::optional<std::string> ProperCubeAction(const Peer &peer, const fs::path &folder, const BackgammonMatch &m) {
  const std::optional<std::string> answer =
      Ask(peer, folder, true, "set board simple " + SimpleBoard(m.Position()) + "\n" + CubeCommands(m.Cube(), m.SeatToMove()) + "eval\n");
  if (!answer)
    return std::nullopt;
  std::smatch match;
  static const std::regex line(R"(Proper cube action: ([^\n]*))");
  return std::regex_search(*answer, match, line) ? std::string(match[1]) : std::string();
}

// The reference's best play of the roll, or "" when it listed none.
std::optional<std::string> BestPlay(const Peer &peer, const fs::path &folder, bool cube, const BackgammonMatch &m,
                                    int one, int two) {
  const std::optional<std::string> answer = Ask(peer, folder, cube,
                                                "set board simple " + SimpleBoard(m.Position()) + "\n" +
                                                    CubeCommands(m.Cube(), m.SeatToMove()) + "set dice " +
                                                    std::to_string(one) + " " + std::to_string(two) + "\nhint 1\n");
  if (!answer)
    return std::nullopt;
  std::smatch match;
  // Takes the first entry of the hint list, skips the two words after its rank and captures up to
  // the equity: "1. Cubeful 0-ply 8/5 6/5 Eq.:" gives "8/5 6/5".
  static const std::regex line(R"(\n\s*1\.\s+\S+\s+\S+\s+(.*?)\s+Eq\.:)");
  return std::regex_search(*answer, match, line) ? std::string(match[1]) : std::string();
}

// The stones after the listed play, applied leg by leg with its hits.
std::array<int, kPointCount> AfterPlay(BackPosition p, const std::string &play) {
  // Counts are signed, positive for colour 1 and negative for the other, so moving a stone
  // subtracts the sign at the start and adds it at the end. The position is a copy; the match
  // stays as it was.
  const int own = p.mover, other = OtherColour(own), sign = own == 1 ? 1 : -1;
  for (const gnubgref::Leg &leg : gnubgref::PlayLegs(play)) {
    const int from = OurPoint(own, leg.from), to = OurPoint(own, leg.to);
    // A single enemy stone is hit: its point is emptied before our stone arrives, and the enemy's
    // bar grows by one of the enemy's sign. The tray lies beyond the board points and is left out.
    if (to < kBoardPoints && p.StonesOf(other, to) == 1) {
      p.counts[static_cast<std::size_t>(to)] = 0;
      p.counts[static_cast<std::size_t>(BarOf(other))] -= sign;
    }
    p.counts[static_cast<std::size_t>(from)] -= sign;
    p.counts[static_cast<std::size_t>(to)] += sign;
  }
  return p.counts;
}

// Plays marked moves of the seat to move that end its turn in the wanted stones; false when
// no sequence of our marks gets there.
bool ReachByMarks(BackgammonMatch &m, const std::array<int, kPointCount> &wanted) {
  // A depth-first search through the marked moves. Each try works on a copy, and m changes only
  // once a full sequence has matched, so after a failure the caller still has the match as it was.
  const int seat = m.SeatToMove();
  if (m.GameWon() || m.Position().movesLeft == 0) return m.Position().counts == wanted;
  for (int from = 0; from <= kBarDark; ++from)
    for (int k = 0; k < 5; ++k) {
      const int to = m.Marks()[static_cast<std::size_t>(from)].dest[static_cast<std::size_t>(k)];
      // LegalSlot names one slot for a pair of points, so a destination that is marked twice is
      // tried only once.
      if (!IsRealPoint(to) || LegalSlot(m.Position(), m.Marks(), from, to) != k) continue;
      BackgammonMatch next = m;
      if (!next.Move(from, to)) continue;
      const bool turnEnded = next.GameWon() || next.SeatToMove() != seat;
      // When the turn has ended the stones must match at once, since further moves would be the
      // other seat's; otherwise the search goes on with the dice that remain.
      if (turnEnded ? next.Position().counts == wanted : ReachByMarks(next, wanted)) {
        m = next;
        return true;
      }
    }
  return false;
}

} // namespace

// Splits the text at its first comma: "Double, take" gives doubles and takes, "No double, take"
// only takes. Text without a comma leaves the verdict unknown.
CubeVerdict ReadCubeAction(const std::string &action) {
  CubeVerdict v;
  const size_t comma = action.find(", ");
  if (comma == std::string::npos) return v;
  const std::string doubling = action.substr(0, comma), answer = action.substr(comma + 2);
  v.known = true;
  v.doubles = doubling == "Double" || doubling == "Redouble";
  // A beaver is a take that redoubles at once; money games here have none, but it is a take.
  v.takes = answer.rfind("take", 0) == 0 || answer.rfind("beaver", 0) == 0;
  // A second half that is neither a take nor a pass throws away the first half as well, so a
  // half-read verdict never counts.
  if (!v.takes && answer.rfind("pass", 0) != 0) v = CubeVerdict{};
  return v;
}

// A new counter has to be added here too, or Summary would lose it when it joins the games.
void CubeTally::Add(const CubeTally &o) {
  doubles += o.doubles;
  doublesItWouldMake += o.doublesItWouldMake;
  takes += o.takes;
  takesItWouldMake += o.takesItWouldMake;
  passes += o.passes;
  passesItWouldMake += o.passesItWouldMake;
}

GameResult PlayGame(const Peer &peer, int skill, bool cube, uint32_t seed, const fs::path &folder) {
  // One generator serves the dice and our player's choices, so a player that draws a different
  // number of times also changes the rolls that follow.
  Random random(seed);
  auto die = [&] { return static_cast<int>(random.Next(6)) + 1; };
  BackgammonSettings options;
  options.useCube = cube;
  BackgammonMatch match;
  match.NewGame(options, true, false); // seat 0 is played from outside
  GameResult result;
  const auto unanswered = [&result] {
    result.setApart = result.unanswered = true;
    result.note = "the reference did not answer";
    return result;
  };
  // One step is a roll or a single chequer move, not a whole turn. The limit ends a game that
  // would not finish, and it is then set apart below.
  for (int step = 0; step < 5000 && !match.GameWon(); ++step) {
    if (match.OpeningPending()) {
      match.OpeningRoll(die(), die());
      if (match.SeatToMove() == 0 && match.Position().movesLeft > 0) {
        // The reference plays the opening roll as it stands.
        const BackPosition p = match.Position();
        // The position is kept from before the play, because ReachByMarks moves the match on when
        // it succeeds.
        const std::optional<std::string> answer = BestPlay(peer, folder, cube, match, p.dieOne, p.dieTwo);
        if (!answer) return unanswered();
        const std::string &play = *answer;
        if (play.empty() || !ReachByMarks(match, AfterPlay(p, play))) {
          result.setApart = true;
          result.note = "opening play " + play;
          return result;
        }
      }
      continue;
    }
    const int seat = match.SeatToMove();
    if (match.AwaitingRoll()) {
      if (cube && seat == 1 && match.ComputerOffersDouble(skill, random)) {
        // The reference is asked before Double is called, while the board and cube are still as
        // our player saw them. The one answer both judges our offer and decides whether the
        // reference takes it.
        const std::optional<std::string> action = ProperCubeAction(peer, folder, match);
        if (!action) return unanswered();
        const CubeVerdict verdict = ReadCubeAction(*action);
        if (!verdict.known) {
          result.setApart = true;
          result.note = "no cube action for our double on " + SimpleBoard(match.Position());
          return result;
        }
        ++result.cube.doubles;
        result.cube.doublesItWouldMake += verdict.doubles;
        match.Double(verdict.takes);
        // A refused double ends the game, so there is nothing left to roll for.
        if (match.GameWon()) break;
      } else if (cube && seat == 0 && match.MayDouble()) {
        const std::optional<std::string> action = ProperCubeAction(peer, folder, match);
        if (!action) return unanswered();
        const CubeVerdict verdict = ReadCubeAction(*action);
        // Here the reference offers and our player answers. If it says "Double, pass" and we take,
        // takes goes up by one and takesItWouldMake stays.
        if (verdict.doubles) {
          const bool take = match.ComputerTakesDouble();
          if (take) {
            ++result.cube.takes;
            result.cube.takesItWouldMake += verdict.takes;
          } else {
            ++result.cube.passes;
            result.cube.passesItWouldMake += !verdict.takes;
          }
          match.Double(take);
          if (match.GameWon()) break;
        }
      }
      // The dice are drawn in separate declarations, so their order is fixed and a seed repeats
      // the same rolls.
      const int one = die(), two = die();
      match.Roll(one, two);
      // The reference is asked only if seat 0 still has the turn and a move to make after the
      // roll.
      if (seat == 0 && match.SeatToMove() == 0 && match.Position().movesLeft > 0) {
        const BackPosition p = match.Position();
        const std::optional<std::string> answer = BestPlay(peer, folder, cube, match, one, two);
        if (!answer) return unanswered();
        const std::string &play = *answer;
        if (play.empty() || !ReachByMarks(match, AfterPlay(p, play))) {
          result.setApart = true;
          result.note = "play " + play + " on " + SimpleBoard(p) + " dice " + std::to_string(one) + "-" +
                        std::to_string(two);
          return result;
        }
      }
      continue;
    }
    // Our computer may throw the opening roll it won again instead of playing it.
    if (seat == 1 && match.ComputerRollsAgain(skill, random)) {
      const int one = die(), two = die();
      match.Roll(one, two);
      continue;
    }
    const auto move = match.ChooseComputerMove(skill, random);
    // Plays one chequer; the loop comes back for the rest of the roll. Without a move, or with one
    // the match refuses, the turn is passed so that the game goes on.
    if (!move || !match.Move(move->from, move->to)) match.PassTurn();
  }
  if (!match.GameWon()) {
    result.setApart = true;
    result.note = "no end";
    return result;
  }
  // Points are seen from seat 1: a game it loses for 2 points counts as -2.
  result.points = match.WinnerSeat() == 1 ? match.Points() : -match.Points();
  result.gammon = match.Gammon();
  result.backgammon = match.Backgammon();
  return result;
}

// A game set apart leaves only its own counts; its points and its cube decisions are dropped, even
// those made before it broke off.
void Summary::Add(const GameResult &r) {
  if (r.setApart) {
    ++setApart;
    unanswered += r.unanswered;
    return;
  }
  ++games;
  cube.Add(r.cube);
  wins += r.points > 0;
  // The flags say only that the game ended so, not who won, so the sign of the points picks out
  // our own gammons.
  gammons += r.gammon && r.points > 0;
  backgammons += r.backgammon && r.points > 0;
  sum += r.points;
  sumSquares += static_cast<double>(r.points) * r.points;
}

// Half the width of the 95 percent interval around the mean points per game. Results of 1, -1, 2
// and -2 have mean 0 and variance 10 / 3, which gives 1.96 * 1.826 / 2, about 1.79.
double Summary::Interval95() const {
  // The variance divides by games - 1, so a single game has no interval.
  if (games < 2) return 0.0;
  const double mean = sum / games, variance = (sumSquares - games * mean * mean) / (games - 1);
  // When all results are equal, rounding can push the variance just below zero, and the root of
  // that would not be a number.
  return 1.96 * std::sqrt(variance > 0 ? variance : 0.0) / std::sqrt(static_cast<double>(games));
}

std::string PeerSettings(bool cube) {
  std::string text = Rules(cube) + kStrength;
  // Drops the last line break first, so the joined line does not end in a stray separator.
  text.pop_back();
  for (size_t at; (at = text.find('\n')) != std::string::npos;)
    text.replace(at, 1, "; ");
  return text;
}

} // namespace backgammon::strength
