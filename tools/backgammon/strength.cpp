// Strength of our computer at each skill against the reference program's weakest level,
// cube off and on, playing our rules:
//   backgammonstrength [games per row] [first seed] [off|on|both] [1|2|3|all]
// It prints the reference's settings first. With the cube the rows also give our doubles,
// takes and passes, each as "ours/agreed": how many the noiseless reference would have made.
#include "tools/backgammon/StrengthMatch.h"
#include "tests/gnubgref/gnubg_runner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

int main(int argc, char **argv) {
  using namespace backgammon::strength;
  const int games = argc > 1 ? std::atoi(argv[1]) : 20;
  const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1;
  const std::string cubes = argc > 3 ? argv[3] : "both", skills = argc > 4 ? argv[4] : "all";
  const int firstCube = cubes == "on" ? 1 : 0, lastCube = cubes == "off" ? 0 : 1;
  const int firstSkill = skills == "all" ? 1 : std::atoi(skills.c_str()), lastSkill = skills == "all" ? 3 : firstSkill;
  if (games < 1 || firstSkill < 1 || lastSkill > 3 || (cubes != "on" && cubes != "off" && cubes != "both")) {
    std::fprintf(stderr, "usage: backgammonstrength [games per row] [first seed] [off|on|both] [1|2|3|all]\n");
    return 2;
  }
  const std::string program = gnubgref::FindProgram();
  if (program.empty()) {
    std::fprintf(stderr, "The reference program is not installed.\n");
    return 2;
  }
  // A folder of this run's own: several runs may play side by side.
  const auto folder =
      std::filesystem::temp_directory_path() / ("backgammonstrength-" + std::to_string(std::random_device{}()));
  const Peer peer{program};
  for (int cube = firstCube; cube <= lastCube; ++cube)
    std::printf("reference, cube %s: %s; an answer within %d s\n", cube ? "on" : "off", PeerSettings(cube != 0).c_str(),
                peer.answerLimitMs / 1000);
  std::printf("%-5s %-4s %6s %5s %16s %8s %12s %10s %10s %9s %9s %9s\n", "skill", "cube", "games", "wins",
              "points/game", "gammons", "backgammons", "set apart", "unanswered", "doubles", "takes", "passes");
  for (int cube = firstCube; cube <= lastCube; ++cube)
    for (int skill = firstSkill; skill <= lastSkill; ++skill) {
      Summary s;
      for (int g = 0; g < games; ++g) s.Add(PlayGame(peer, skill, cube != 0, seed + static_cast<uint32_t>(g), folder));
      // Cube columns: our decisions / those the noiseless reference agrees with.
      const auto pair = [](int ours, int agreed) { return std::to_string(ours) + "/" + std::to_string(agreed); };
      std::printf("%-5d %-4s %6d %5d %+8.3f ± %5.3f %8d %12d %10d %10d %9s %9s %9s\n", skill, cube ? "on" : "off",
                  s.games, s.wins, s.PointsPerGame(), s.Interval95(), s.gammons, s.backgammons, s.setApart, s.unanswered,
                  pair(s.cube.doubles, s.cube.doublesItWouldMake).c_str(), pair(s.cube.takes, s.cube.takesItWouldMake).c_str(),
                  pair(s.cube.passes, s.cube.passesItWouldMake).c_str());
      std::fflush(stdout);
    }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
