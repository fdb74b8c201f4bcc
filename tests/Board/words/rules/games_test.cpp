// Whole games without a window on the data set's word lists: 2 to 4 computer seats at
// every level, the rules on and off. Each game ends; every letter drawn is in the rack, on
// the board, cleared off it or dumped; every word on the board is a word.
#include "veriru_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
VeriruSquare Sq(int x, int y) { return VeriruState::MakeSquare(x, y); }

// One game's settings. The seed also becomes part of the temporary file's name.
struct GameCase {
  int seats, skill;
  bool sRule, endOnClear;
  uint32_t seed;
};

class VeriruGamesTest : public testing::TestWithParam<GameCase> {};

// The rack is seven raw characters without a terminator, so it is copied by size and not as a
// string.
void LayRack(VeriruState &state, const char rack[7]) { std::memcpy(state.rack, rack, 7); }

// Each turn lays the rack, lets the computer think, moves its tiles, ends the turn, checks the
// board and counts the letters. There is one rack for all seats: what FinishTurn refills after one
// seat's turn is laid for the next.
TEST_P(VeriruGamesTest, PlaysToTheEnd) {
  const GameCase c = GetParam();
  Table t(DataSetWords());
  ASSERT_TRUE(t.dictionary->IsLoaded()) << "the data set's word lists";
  for (int i = 0; i < 4; ++i)
    t.host.kinds[i] = i < c.seats ? 1 : 0;
  // Seeded before NewGame, so that whatever the game draws at random is the same on every run.
  t.host.random.emplace(c.seed);
  t.game.options.skillLevel = c.skill;
  t.game.options.noEndingS = c.sRule;
  t.game.options.endOnClearedBoard = c.endOnClear;
  t.game.options.turnSeconds = 60;
  t.game.NewGame();
  t.ai.NewGame();
  std::string gone; // cleared and dumped letters
  char rack[7];
  // Called before any turn to get the opening letters, which wait in the local rack until the loop
  // lays them.
  ASSERT_EQ(t.game.FinishTurn(rack), VeriruNext::kFill);
  bool over = false;
  int turns = 0, plays = 0;
  // After every turn the record, the level and the computer's word, for the script below.
  const std::string recordsPath =
      (std::filesystem::temp_directory_path() / ("veriru-records-" + std::to_string(c.seed) + "-" +
                                                 std::to_string(std::random_device{}())))
          .string();
  std::ofstream out(recordsPath, std::ios::binary | std::ios::trunc);
  // The cap keeps a game that never finishes from hanging the test; it then fails at the check of
  // over below.
  while (!over && turns < 400) {
    LayRack(t.state, rack);
    t.state.NextTurn();
    t.state.inProgress = 1;
    uint8_t record[VeriruState::kBlobSize]; // every turn's record is one the check takes
    t.state.GetBlob(record);
    ASSERT_TRUE(VeriruState::CheckBlob(record)) << "turn " << turns;
    t.ai.StartTurn(true, c.skill);
    VeriruAI::Step step = VeriruAI::Step::kNothing;
    // At 60 ticks a second this is the whole 60-second turn. A search that has handed over nothing
    // by then leaves action at 2, a pass.
    for (int tick = 0; tick < 60 * 60 && step == VeriruAI::Step::kNothing; ++tick) {
      ++t.host.ticks;
      --t.state.turnTicksLeft;
      step = t.ai.Think();
    }
    ++turns;
    int action = 2;
    if (step == VeriruAI::Step::kPlace) {
      const VeriruAIPlay &p = t.ai.Chosen();
      int dx = p.direction == WOD_HORIZONTAL ? 1 : 0, dy = 1 - dx;
      for (size_t i = 0; i < p.text.size(); ++i) {
        VeriruSquare s = Sq(p.start.x + int(i) * dx, p.start.y + int(i) * dy);
        // The chosen text is the whole word, including letters already on the board; only its
        // empty squares take a tile from the rack.
        if (!t.state.IsEmpty(s))
          continue;
        int slot = int(std::find(t.state.rack, t.state.rack + 7, p.text[i]) - t.state.rack);
        ASSERT_LT(slot, 7) << p.text;
        // An x of -1 means the rack, with the slot number as y.
        t.game.MoveTile(t.state.currentSeat, p.text[i], Sq(-1, slot), s);
      }
      action = 1;
    }
    const std::string built = action == 1 ? t.ai.Chosen().text : std::string();
    VeriruTurnResult r = t.game.EndTurn(action);
    if (action == 1) {
      // The computer tried its play against the same rules, so a refusal here means that its
      // search and EndTurn disagree.
      ASSERT_TRUE(r.outcome == VeriruTurnOutcome::kPlayed || r.outcome == VeriruTurnOutcome::kCleared)
          << t.ai.Chosen().text << " code " << r.code << " " << r.badWord;
      ++plays;
    }
    if (r.outcome == VeriruTurnOutcome::kCleared) {
      // The letters must be collected before ClearBoard wipes them. The low five bits of a cell
      // hold the letter counted from 1, so 3 gives '@' + 3, which is C.
      for (uint8_t cell : t.state.board)
        if (cell)
          gone += char('@' + (cell & 31));
      t.state.ClearBoard();
    }
    // Every run on the board is a word of the lists.
    for (int line = 0; line < 26; ++line) {
      std::string run;
      // Position 13 lies past the edge and always reads as no letter, so a run that reaches the
      // last square is still checked.
      for (int pos = 0; pos <= 13; ++pos) {
        VeriruSquare s = pos < 13 ? (line < 13 ? Sq(pos, line) : Sq(line - 13, pos)) : Sq(99, 99);
        char letter = pos < 13 ? t.state.GetLetter(s) : 0;
        if (letter) {
          run += letter;
          continue;
        }
        if (run.size() >= 2) {
          EXPECT_TRUE(t.dictionary->IsWord(run.c_str(), 2, false, 2)) << run;
        }
        run.clear();
      }
    }
    // Taken before FinishTurn, so the record shows the turn's result before passes are reset or
    // the rack is refilled.
    uint8_t blob[VeriruState::kBlobSize];
    t.state.GetBlob(blob);
    out.write(reinterpret_cast<const char *>(blob), sizeof blob);
    // A record is the blob, one byte with the level counted from 0, and 16 bytes of word padded
    // with zeros, all zero after a pass. Its size is fixed, so the script's reading must change
    // along with it.
    out.put(char(c.skill - 1));
    char word[16] = {};
    std::strncpy(word, built.c_str(), sizeof word - 1);
    out.write(word, sizeof word);
    VeriruNext next = t.game.FinishTurn(rack);
    // FinishTurn only asks for the dump. The letters are noted as gone and the slots emptied
    // before FillRack draws anew; if it cannot, the game ends.
    if (next == VeriruNext::kDump) {
      for (char &l : t.state.rack)
        if (l) {
          gone += l;
          l = 0;
        }
      next = t.state.FillRack(rack) ? VeriruNext::kFill : VeriruNext::kEndGame;
    }
    over = next == VeriruNext::kEndGame;
    // Letters drawn so far are the rack, the board and the gone ones.
    std::string held = gone;
    for (uint8_t cell : t.state.board)
      if (cell)
        held += char('@' + (cell & 31));
    // While the game goes on, the refilled letters are only in the local rack; at the end the
    // state's rack holds what is left.
    const char *r7 = over ? t.state.rack : rack;
    for (int i = 0; i < 7; ++i)
      if (r7[i])
        held += r7[i];
    std::string drawn(t.state.bag, t.state.bagPos);
    // Both sides are sorted because only the number of each letter matters, not the order in which
    // it was drawn.
    std::sort(held.begin(), held.end());
    std::sort(drawn.begin(), drawn.end());
    ASSERT_EQ(held, drawn) << "turn " << turns;
  }
  EXPECT_TRUE(over) << turns << " turns";
  // Closing writes out what is still buffered, so the script finds every record.
  out.close();
  const std::string script = std::string(VOK_SOURCE_DIR) + "/tests/Board/words/rules/veriru_blobs.py";
  // Error output goes into the same file as the report, so a failed run shows its reason in the
  // message below.
  const std::string command =
      "python3 '" + script + "' '" + recordsPath + "' /usr/share/dict/scowl > '" + recordsPath + ".out' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream report(recordsPath + ".out");
  const std::string text((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
  EXPECT_EQ(status, 0) << text;
  EXPECT_EQ(text, std::to_string(turns) + " records checked\n");
  std::filesystem::remove(recordsPath);
  std::filesystem::remove(recordsPath + ".out");
  // A game made up of passes alone would get through the checks above without testing a single
  // play.
  EXPECT_GT(plays, 0);
  EXPECT_EQ(t.host.asserts, "");
}

INSTANTIATE_TEST_SUITE_P(Tables, VeriruGamesTest,
                         testing::Values(GameCase{2, 1, false, false, 11}, GameCase{2, 3, true, false, 12},
                                         GameCase{3, 2, false, true, 13}, GameCase{4, 1, true, true, 14},
                                         GameCase{4, 3, false, false, 15}, GameCase{3, 3, true, false, 16}));
} // namespace
