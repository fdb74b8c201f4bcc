// Strength of our computer at each skill against the reference program's weakest level,
// cube off and on: backgammonstrength [games per row] [first seed]. With the cube the rows
// also give our doubles, takes and passes, each as "ours/agreed": how many the noiseless
// reference would have made too.
#include "tools/backgammon/StrengthMatch.h"
#include "tests/gnubgref/gnubg_runner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char **argv) {
  using namespace backgammon::strength;
  const int games = argc > 1 ? std::atoi(argv[1]) : 20;
  const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1;
  const std::string program = gnubgref::FindProgram();
  if (program.empty()) {
    std::fprintf(stderr, "The reference program is not installed.\n");
    return 2;
  }
  const auto folder = std::filesystem::temp_directory_path() / "backgammonstrength";
  std::printf("%-5s %-4s %6s %5s %16s %8s %12s %10s %9s %9s %9s\n", "skill", "cube", "games", "wins", "points/game",
              "gammons", "backgammons", "set apart", "doubles", "takes", "passes");
  for (int cube = 0; cube < 2; ++cube)
    for (int skill = 1; skill <= 3; ++skill) {
      Summary s;
      for (int g = 0; g < games; ++g) s.Add(PlayGame(program, skill, cube != 0, seed + static_cast<uint32_t>(g), folder));
      // Cube columns: our decisions / those the noiseless reference agrees with.
      const auto pair = [](int ours, int agreed) { return std::to_string(ours) + "/" + std::to_string(agreed); };
      std::printf("%-5d %-4s %6d %5d %+8.3f ± %5.3f %8d %12d %10d %9s %9s %9s\n", skill, cube ? "on" : "off", s.games,
                  s.wins, s.PointsPerGame(), s.Interval95(), s.gammons, s.backgammons, s.setApart,
                  pair(s.cube.doubles, s.cube.doublesItWouldMake).c_str(), pair(s.cube.takes, s.cube.takesItWouldMake).c_str(),
                  pair(s.cube.passes, s.cube.passesItWouldMake).c_str());
      std::fflush(stdout);
    }
  std::filesystem::remove_all(folder);
  return 0;
}
