// Plays seeded computer-only Veriru games on the data set's word lists and counts the turns,
// the computer's passes and, at each pass, whether the rules would have taken a play of one
// or two rack letters (tried on a copy of the table; passes on an empty board are counted
// apart).
//   veriru_passes DATAFOLDER [GAMES [SKILL [SEATS]]]   (defaults 90 games, skill 1, 2 seats)
// Game g plays with seed g. Prints each game's counts, the totals and the passes a game with
// their spread (standard deviation and the 95 % interval of the mean, Student's t).
#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "win32/files.h"
#include "words/rules/VeriruAI.h"
#include "words/rules/VeriruGame.h"
#include "words/rules/VeriruHost.h"
#include "words/rules/VeriruState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {
class PassHost : public VeriruHost {
public:
  explicit PassHost(uint32_t seed) : random(seed) {}
  bool IsSeated(int seat) override { return seat < seats; }
  bool IsHuman(int) override { return false; }
  int Random(int n) override { return int(random.Next(uint32_t(n))); }
  uint32_t Ticks() override { return ticks; }
  WordDictionary *Dictionary() override { return dictionary; }
  void Assert(const char *expression, const char *unit, int) override { asserts += std::string(unit) + ": " + expression + "\n"; }
  int seats = 2;
  ::Random random;
  WordDictionary *dictionary = nullptr;
  uint32_t ticks = 0;
  std::string asserts;
};

// Student's t at 97.5 % for df degrees of freedom (Cornish-Fisher series about the normal's
// 1.96; within 0.001 of the exact value from 7 degrees up).
double T975(int df) {
  const double z = 1.959964, z3 = z * z * z, z5 = z3 * z * z, d = double(df);
  return z + (z3 + z) / (4 * d) + (5 * z5 + 16 * z3 + 3 * z) / (96 * d * d) +
         (3 * z5 * z * z + 19 * z5 + 17 * z3 - 15 * z) / (384 * d * d * d);
}

VeriruSquare Sq(int x, int y) { return VeriruState::MakeSquare(x, y); }

// Whether the rules take the seat's letters laid on the given empty squares.
bool Accepted(PassHost &host, const VeriruSettings &options, const uint8_t *blob, const int (*squares)[2],
              const int *slots, int count) {
  VeriruState scratch{host};
  if (!scratch.SetBlob(blob))
    return false;
  VeriruGame game{scratch, host};
  game.options = options;
  for (int i = 0; i < count; ++i)
    game.MoveTile(scratch.currentSeat, scratch.rack[slots[i]], Sq(-1, slots[i]), Sq(squares[i][0], squares[i][1]));
  const VeriruTurnResult r = game.EndTurn(1);
  return r.outcome == VeriruTurnOutcome::kPlayed || r.outcome == VeriruTurnOutcome::kCleared;
}

bool Occupied(const VeriruState &s, int x, int y) {
  return x >= 0 && y >= 0 && x < 13 && y < 13 && !s.IsEmpty(Sq(x, y));
}

// A play of one rack letter, or of two in a row, that the rules accept. The trials run on a
// host of their own, so they draw nothing the game sees.
bool LegalPlayExists(const PassHost &gameHost, const VeriruSettings &options, const VeriruState &state) {
  PassHost host(0);
  host.seats = gameHost.seats;
  host.dictionary = gameHost.dictionary;
  uint8_t blob[VeriruState::kBlobSize];
  state.GetBlob(blob);
  bool found = false;
  for (int y = 0; y < 13 && !found; ++y)
    for (int x = 0; x < 13 && !found; ++x) {
      if (Occupied(state, x, y))
        continue;
      const bool touches = Occupied(state, x - 1, y) || Occupied(state, x + 1, y) || Occupied(state, x, y - 1) ||
                           Occupied(state, x, y + 1);
      for (int a = 0; a < 7 && !found; ++a) {
        if (!state.rack[a])
          continue;
        const int one[1][2] = {{x, y}};
        if (touches && Accepted(host, options, blob, one, &a, 1))
          found = true;
        for (int d = 0; d < 2 && !found; ++d) {
          const int nx = x + (d == 0), ny = y + (d == 1);
          if (nx > 12 || ny > 12 || Occupied(state, nx, ny))
            continue;
          const bool pairTouches = touches || Occupied(state, nx + (d == 0), ny + (d == 1)) ||
                                   Occupied(state, nx - (d == 1), ny - (d == 0)) ||
                                   Occupied(state, nx + (d == 1), ny + (d == 0));
          if (!pairTouches)
            continue;
          for (int b = 0; b < 7 && !found; ++b) {
            if (b == a || !state.rack[b])
              continue;
            const int two[2][2] = {{x, y}, {nx, ny}};
            const int slots[2] = {a, b};
            found = Accepted(host, options, blob, two, slots, 2);
          }
        }
      }
    }
  return found;
}
} // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: veriru_passes DATAFOLDER [GAMES [SKILL [SEATS]]]\n");
    return 2;
  }
  const int games = argc > 2 ? std::atoi(argv[2]) : 90, skill = argc > 3 ? std::atoi(argv[3]) : 1,
            seats = argc > 4 ? std::atoi(argv[4]) : 2;
  if (games < 1 || skill < 1 || skill > 3 || seats < 2 || seats > 4) {
    std::fprintf(stderr, "games at least 1, skill 1 to 3, seats 2 to 4\n");
    return 2;
  }
  SetCurrentDirectoryA(compat::WindowsPath(std::filesystem::absolute(argv[1]).string()).c_str());
  ::Random dictionaryRandom{1}; // the load reseeds it from the clock; the game's stays seeded
  WordDictionary dictionary{&dictionaryRandom};
  if (!dictionary.Load(7)) {
    std::fprintf(stderr, "no word lists in %s\n", argv[1]);
    return 1;
  }
  long turns = 0, passes = 0, passesWithPlay = 0, plays = 0, emptyBoardPasses = 0;
  double passSquares = 0;
  std::string asserts;
  for (int g = 1; g <= games; ++g) {
    PassHost host{static_cast<uint32_t>(g)};
    host.seats = seats;
    host.dictionary = &dictionary;
    VeriruState state{host};
    VeriruGame game{state, host};
    VeriruAI ai{state, game, host};
    game.options.skillLevel = skill;
    game.options.turnSeconds = 60;
    state.Init(60);
    game.NewGame();
    ai.NewGame();
    char rack[7];
    VeriruNext next = game.FinishTurn(rack);
    long gTurns = 0, gPasses = 0, gWithPlay = 0;
    while (next != VeriruNext::kEndGame && gTurns < 400) {
      if (next == VeriruNext::kDump) {
        for (char &l : state.rack)
          l = 0;
        if (!state.FillRack(rack))
          break;
      }
      std::memcpy(state.rack, rack, 7);
      state.NextTurn();
      state.inProgress = 1;
      ai.StartTurn(true, skill);
      VeriruAI::Step step = VeriruAI::Step::kNothing;
      for (int tick = 0; tick < 60 * 60 && step == VeriruAI::Step::kNothing; ++tick) {
        ++host.ticks;
        --state.turnTicksLeft;
        step = ai.Think();
      }
      ++gTurns;
      int action = 2;
      if (step == VeriruAI::Step::kPlace) {
        const VeriruAIPlay &p = ai.Chosen();
        const int dx = p.direction == WOD_HORIZONTAL ? 1 : 0, dy = 1 - dx;
        for (size_t i = 0; i < p.text.size(); ++i) {
          const VeriruSquare s = Sq(p.start.x + int(i) * dx, p.start.y + int(i) * dy);
          if (!state.IsEmpty(s))
            continue;
          const int slot = int(std::find(state.rack, state.rack + 7, p.text[i]) - state.rack);
          if (slot < 7)
            game.MoveTile(state.currentSeat, p.text[i], Sq(-1, slot), s);
        }
        action = 1;
        ++plays;
      } else {
        ++gPasses;
        if (state.IsBoardEmpty())
          ++emptyBoardPasses;
        else if (LegalPlayExists(host, game.options, state))
          ++gWithPlay;
      }
      const VeriruTurnResult r = game.EndTurn(action);
      if (r.outcome == VeriruTurnOutcome::kCleared)
        state.ClearBoard();
      next = game.FinishTurn(rack);
    }
    std::printf("game %d: %ld turns, %ld passes, %ld of them with a play of one or two letters on the board\n", g,
                gTurns, gPasses, gWithPlay);
    turns += gTurns, passes += gPasses, passesWithPlay += gWithPlay;
    passSquares += double(gPasses) * double(gPasses);
    asserts += host.asserts;
  }
  std::printf("%d games, skill %d, %d seats: %ld turns, %ld plays, %ld passes (%.1f %%), %ld of them on an empty "
              "board, %ld with a play of one or two letters on the board\n",
              games, skill, seats, turns, plays, passes, 100.0 * double(passes) / double(std::max(1L, turns)),
              emptyBoardPasses, passesWithPlay);
  if (games > 1) {
    const double mean = double(passes) / games;
    const double sd = std::sqrt(std::max(0.0, (passSquares - games * mean * mean) / (games - 1)));
    const double half = T975(games - 1) * sd / std::sqrt(double(games));
    std::printf("passes a game: mean %.1f, sd %.1f, 95 %% interval %.1f to %.1f\n", mean, sd, mean - half,
                mean + half);
  }
  if (!asserts.empty())
    std::printf("assertions:\n%s", asserts.c_str());
  return 0;
}
