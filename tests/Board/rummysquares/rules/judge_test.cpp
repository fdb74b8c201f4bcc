// An independent Python script judges every line of three over the 53 faces and random
// longer lines as run, group and points; the rules must agree with it.
#include "rumtest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace {
// Faces 0 to 51 go colour by colour, thirteen values each, and 52 is the joker: face 17 has colour
// 17 / 13 = 1 and value 17 % 13 + 1 = 5, so it is written "b5".
std::string FaceName(int face) { return face == 52 ? "J" : std::string(1, "rbgy"[face / 13]) + std::to_string(face % 13 + 1); }

// Overwrites the records of tiles 0, 1, 2 and so on with the wanted faces, so a line can repeat a
// face more often than the game's tiles would allow. The rules' three answers follow the "|" for
// the script to compare.
void Write(std::ofstream &out, RumState &state, const std::vector<int> &faces) {
  RumSet set;
  for (size_t i = 0; i < faces.size(); ++i) {
    RumTile &t = state.record.tiles[i];
    t.value = static_cast<uint8_t>(faces[i] == 52 ? 14 : faces[i] % 13 + 1);
    t.colour = static_cast<uint8_t>(faces[i] == 52 ? 255 : faces[i] / 13);
    set.Append(static_cast<int32_t>(i));
    out << FaceName(faces[i]) << ' ';
  }
  out << "| " << state.IsValidRun(set) << ' ' << state.IsValidGroup(set) << ' ' << state.GetMeldValue(set) << '\n';
}
} // namespace

TEST(RumJudge, PythonAgreesOnEveryLineOfThreeAndRandomLongerLines) {
  RumFixture f;
  // The process id keeps test processes that run at the same time from writing to one file.
  const auto file = std::filesystem::temp_directory_path() / ("rum_judge_" + std::to_string(getpid()) + ".txt");
  {
    // The inner block closes the stream, so the whole file is on disk before Python opens it.
    std::ofstream out(file);
    for (int a = 0; a < 53; ++a)
      for (int b = 0; b < 53; ++b)
        for (int c = 0; c < 53; ++c)
          Write(out, f.state, {a, b, c});
    std::mt19937 random(20261227);
    for (int k = 0; k < 4000; ++k) {
      const int length = 4 + static_cast<int>(random() % 10);
      std::vector<int> faces;
      if (k % 2 == 0) { // mostly a run, with a joker or a wrong tile now and then
        // The start leaves room for the whole run: length 4 gives starts 1 to 10, and length 13
        // only start 1, so no value passes 13.
        const int colour = static_cast<int>(random() % 4), start = 1 + static_cast<int>(random() % (14 - length));
        for (int i = 0; i < length; ++i)
          faces.push_back(random() % 6 == 0 ? 52 : random() % 25 == 0 ? static_cast<int>(random() % 52)
                                                                       : colour * 13 + start + i - 1);
      } else if (k % 4 == 1) { // a group-like line of four
        faces.clear();
        const int value = static_cast<int>(random() % 13);
        for (int i = 0; i < 4; ++i)
          faces.push_back(random() % 5 == 0 ? 52 : static_cast<int>(random() % 4) * 13 + value);
      } else {
        for (int i = 0; i < length; ++i)
          faces.push_back(static_cast<int>(random() % 53));
      }
      int jokers = 0; // the game has two
      for (int &face : faces)
        if (face == 52 && ++jokers > 2)
          face = static_cast<int>(random() % 52);
      Write(out, f.state, faces);
    }
  }
  const std::string script = std::string(VOK_SOURCE_DIR) + "/tests/Board/rummysquares/rules/judge.py";
  FILE *pipe = popen(("python3 " + script + " " + file.string() + " 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char line[512];
  while (fgets(line, sizeof line, pipe))
    output += line;
  EXPECT_EQ(pclose(pipe), 0) << output;
  std::filesystem::remove(file);
  // 53 * 53 * 53 = 148877 lines of three plus 4000 longer ones make 152877. Checking the count as
  // well catches a script that read only part of the file.
  EXPECT_NE(output.find("lines: 152877 disagreements: 0"), std::string::npos) << output;
}
