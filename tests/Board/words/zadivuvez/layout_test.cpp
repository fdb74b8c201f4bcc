// The two records' bytes against their documented layouts, unpacked by Python's struct.
#include "words/zadivuvez/WYachtSettings.h"
#include "words/zadivuvez/WYachtState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

void WriteFile(const std::string &path, const uint8_t *bytes, size_t n) {
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // script is started. Binary mode keeps them unchanged on platforms that translate line ends.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes), static_cast<std::streamsize>(n));
}

TEST(ZadiVuvezLayouts, StateAndSettingsBytesMatchTheirLayouts) {
  // Fields get different values where possible, so that two swapped or shifted fields show up in
  // the unpacked text.
  WYachtState s;
  s.numPlayers = 3;
  s.curPlayer = 2;
  s.round = 5;
  s.optClearWord = 1;
  s.optPopupHelp = 1;
  s.displayPhase = 3;
  s.scoreCard[0] = 1, s.scoreCard[1] = 2, s.scoreCard[2] = 3, s.scoreCard[3] = 0xFFFF;
  // Index 8 holds 50 per seat number; the other entries mix -1 with values that name their place.
  // Seat 1 has 100 at index 0, then -1 at index 1 because 1 * 9 + 1 divides by 5.
  for (int p = 0; p < 4; ++p)
    for (int c = 0; c < 9; ++c)
      s.catScore[p][c] = static_cast<int16_t>(c == 8 ? 50 * p : (p * 9 + c) % 5 == 0 ? -1 : p * 100 + c);
  s.total[2] = 321;
  s.timeLeft = 4567;
  s.turnEnded = 1;
  std::strcpy(s.turnWords, "CAT#BEAST#");
  s.dieFace[9] = 5;
  s.dieHome[0] = 0xFF;
  s.isHuman[0] = 1, s.isHuman[3] = 0xFF;
  std::strcpy(s.longWords[1][2], "ABSENT");
  std::strcpy(s.longWords[3][4], "ZEBRAS");
  s.mostWords[1] = 42, s.mostWords[3] = -1;
  uint8_t state[WYACHT_STATE_SIZE];
  s.Write(state);

  // Fields left alone keep their defaults, and these are checked too: three untouched cards read
  // 1, and so do the two options besides popupHelp.
  WYachtSettings t;
  t.scoreCard[2] = 3;
  t.popupHelp = 0;
  t.numPlayers = 4;
  t.soloGames[0] = 7, t.multiGames[1] = 8, t.winCount[2] = 9, t.gamesTied[0] = 10;
  t.highScore[1] = 300, t.lowScore[2] = 0, t.scoreSum[0] = 100000, t.scoreSum[2] = -5;
  t.mostWords = 55, t.yachts[1] = 2, t.bonusWords[2] = 6, t.bestScorer[0] = 91;
  std::strcpy(t.longWords[0], "ABCDEFGHIJ");
  std::strcpy(t.longWords[4], "CAT");
  uint8_t settings[WYACHT_SETTINGS_SIZE] = {};
  t.Write(settings);

  const std::string dir = testing::TempDir();
  WriteFile(dir + "zv_state.bin", state, sizeof state);
  WriteFile(dir + "zv_settings.bin", settings, sizeof settings);
  const std::string command = "python3 '" + std::string(VOK_SOURCE_DIR) + "/tests/Board/words/zadivuvez/layouts.py' '" +
                              dir + "zv_state.bin' '" + dir + "zv_settings.bin' > '" + dir + "zv_layout.txt'";
  // A script that failed would leave no fields to compare, so the test stops here.
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(dir + "zv_layout.txt");
  std::map<std::string, std::string> f;
  std::string line;
  // Each line is a name, a space and the value. The split is at the first space, so a tuple keeps
  // the spaces between its numbers.
  while (std::getline(in, line))
    f[line.substr(0, line.find(' '))] = line.substr(line.find(' ') + 1);
  // A field missing from the output reads as an empty string through operator[] and fails its
  // comparison.
  EXPECT_EQ(f["numPlayers"], "3");
  EXPECT_EQ(f["curPlayer"], "2");
  EXPECT_EQ(f["round"], "5");
  EXPECT_EQ(f["options"], "(1, 0, 1)");
  EXPECT_EQ(f["displayPhase"], "3");
  EXPECT_EQ(f["scoreCard"], "(1, 2, 3, 65535)");
  // Builds the 36 numbers in the form Python prints a tuple, with the bracket closing after seat
  // 3's index 8.
  std::string cats = "(";
  for (int p = 0; p < 4; ++p)
    for (int c = 0; c < 9; ++c)
      cats += std::to_string(s.catScore[p][c]) + (p == 3 && c == 8 ? ")" : ", ");
  EXPECT_EQ(f["catScore"], cats);
  EXPECT_EQ(f["total"], "(0, 0, 321, 0)");
  EXPECT_EQ(f["timeLeft"], "4567");
  EXPECT_EQ(f["turnEnded"], "1");
  EXPECT_EQ(f["turnWords"], "CAT#BEAST#");
  EXPECT_EQ(f["dieFace"], "(0, 0, 0, 0, 0, 0, 0, 0, 0, 5)");
  EXPECT_EQ(f["isHuman"], "(1, 0, 0, 255)");
  // Seven empty words come before it: seat 1 times five words, plus 2, is index 7.
  EXPECT_EQ(f["longWords"].find("'ABSENT'"), std::string("('', '', '', '', '', '', '', ").size());
  // The closing bracket shows that the word is the last of the 20, seat 3's index 4.
  EXPECT_NE(f["longWords"].find("'ZEBRAS')"), std::string::npos);
  EXPECT_EQ(f["mostWords"], "(0, 42, 0, -1)");

  EXPECT_EQ(f["scoreCards"], "(1, 1, 3, 1)");
  EXPECT_EQ(f["settingOptions"], "(1, 1, 0)");
  EXPECT_EQ(f["players"], "4");
  EXPECT_EQ(f["soloGames"], "(7, 0, 0)");
  EXPECT_EQ(f["multiGames"], "(0, 8, 0)");
  EXPECT_EQ(f["winCount"], "(0, 0, 9)");
  EXPECT_EQ(f["gamesTied"], "(10, 0, 0)");
  EXPECT_EQ(f["highScore"], "(0, 300, 0)");
  // 100000 does not fit in 16 bits and -5 needs a sign, so this settles both the width and the
  // signedness of the sum.
  EXPECT_EQ(f["scoreSum"], "(100000, 0, -5)");
  EXPECT_EQ(f["mostWordsAll"], "55");
  EXPECT_EQ(f["yachts"], "(0, 2, 0)");
  EXPECT_EQ(f["bonusWords"], "(0, 0, 6)");
  EXPECT_EQ(f["bestScorer"], "(91, 0, 0)");
  EXPECT_EQ(f["longest"], "('ABCDEFGHIJ', '', '', '', 'CAT')");

  // Read followed by Write must give the same record, byte for byte. Both buffers start
  // uninitialised, so the comparison depends on Write filling all of the record.
  WYachtState back;
  back.Read(state);
  uint8_t again[WYACHT_STATE_SIZE];
  back.Write(again);
  EXPECT_EQ(std::memcmp(state, again, sizeof state), 0);
}

} // namespace
