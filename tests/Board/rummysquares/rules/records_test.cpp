// The saved record: its bytes read by Python's struct at the documented offsets, and
// damaged records refused.
#include "rumtest.h"
#include "rummysquares/rules/RumRecords.h"
#include "rummysquares/rules/RumSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {
// A dealt game of three with a run on the board and a turn played.
RumStateRecord MidGame(RumFixture &f) {
  // Values that differ from one another where possible, so that a field read at the wrong offset
  // shows up in the Python test.
  f.state.Deal();
  f.state.record.currentSeat = 2;
  f.state.record.round = 3;
  f.state.record.passes = 1;
  f.state.record.players[1].melded = 1;
  f.state.record.players[1].status = 1;
  f.state.record.comment = 4;
  f.state.record.commentSeat = 1;
  int32_t hand[RUM_NUM_TILES];
  const int n = f.state.GetHand(1, hand);
  // Any three of seat 1's tiles of one colour climbing: put the first such run on the board.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k) {
        RumSet set;
        set.Append(hand[i]);
        set.Append(hand[j]);
        set.Append(hand[k]);
        // The index checks keep a tile from being used twice, and the empty-board check stops the
        // loops from laying a second set. IsValidSet accepts groups as well as runs, so three
        // equal values in different colours qualify too.
        if (i != j && j != k && i != k && f.state.IsValidSet(set) && f.state.GetBoard().CountTiles() == 0) {
          f.state.GetBoard().AddSet(set);
          // Location and board cell must change together: a tile on a cell whose location still
          // named the hand would make the record contradict itself.
          for (int t : {hand[i], hand[j], hand[k]})
            f.state.record.tiles[t].location = RUM_ON_BOARD;
        }
      }
  // What is returned is the state's saved copy and not the live record, so both calls have to come
  // after the last change above.
  f.state.RecordTurnStart();
  f.state.StoreBoard();
  return f.state.saved;
}
} // namespace

// Reads the raw bytes with a second language, so a change of field order, width or padding fails
// here even if the C++ code still agrees with itself.
TEST(RumRecords, PythonReadsTheFieldsAtTheirOffsets) {
  RumFixture f(3);
  const RumStateRecord r = MidGame(f);
  ASSERT_TRUE(CheckRumRecord(reinterpret_cast<const uint8_t *>(&r), sizeof r, 3, nullptr));
  const auto file = std::filesystem::temp_directory_path() / ("rum_record_" + std::to_string(getpid()) + ".bin");
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // Python reads it.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char *>(&r), sizeof r);
  // The shell receives the script inside double quotes, so it may use only single quotes itself.
  // The "<" turns off struct's own alignment, hence the explicit pad byte x. A tile takes 12
  // bytes, so tile 5 starts at 56 + 60 = 116, and 106 tiles end at 56 + 1272 = 1328, where the
  // rack begins. The 181 board cells of 4 bytes run from 1616 to 2340, where the seat to move
  // follows.
  const std::string script =
      "import struct,sys; d=open(sys.argv[1],'rb').read(); "
      "t=struct.unpack_from('<BBBxii',d,56+12*5); "
      "print(len(d), struct.unpack_from('<i',d,32)[0], struct.unpack_from('<i',d,40)[0], t[0], t[1], t[2], t[3], t[4], "
      "struct.unpack_from('<i',d,1328)[0], sum(1 for c in struct.unpack_from('<181i',d,1616) if c!=-1), d[2340], "
      "d[2348+16], d[2349+16], struct.unpack_from('<ii',d,2424))";
  FILE *pipe = popen(("python3 -c \"" + script + "\" " + file.string()).c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[256] = {};
  ASSERT_NE(fgets(line, sizeof line, pipe), nullptr);
  EXPECT_EQ(pclose(pipe), 0);
  std::filesystem::remove(file);
  const RumTile &t = r.tiles[5];
  // The fixed numbers are MidGame's: round 3, passes 1, three tiles on the board, seat 2 to move,
  // seat 1's melded and status bytes, then comment seat 1 with comment 4. The line break is
  // print's, which fgets keeps.
  const std::string expected = "2432 3 1 " + std::to_string(t.value) + " " + std::to_string(t.colour) + " " +
                               std::to_string(t.location) + " " + std::to_string(t.x) + " " + std::to_string(t.y) +
                               " " + std::to_string(r.rack[0]) + " 3 2 1 1 (1, 4)\n";
  EXPECT_EQ(std::string(line), expected);
}

// Every case damages a fresh copy of one good record, so a refusal comes from that damage alone.
TEST(RumRecords, DamagedRecordsAreRefused) {
  RumFixture f(3);
  const RumStateRecord good = MidGame(f);
  // The first tile found on the board, used by the cases below that need one. A result of -1 would
  // mean MidGame found no set to lay, and the assertion then stops the test.
  const int32_t onBoard = [&] {
    for (int32_t c : good.board)
      if (c != -1)
        return c;
    return -1;
  }();
  ASSERT_NE(onBoard, -1);
  const struct {
    const char *name;
    std::function<void(RumStateRecord &)> damage;
  } cases[] = {
      {"a value of 0", [](RumStateRecord &r) { r.tiles[3].value = 0; }},
      {"a colour of 4", [](RumStateRecord &r) { r.tiles[3].colour = r.tiles[3].colour == 255 ? 4 : 4; }},
      {"a third copy of a face",
       [](RumStateRecord &r) {
         // Each face exists twice, so giving tile 0's face to the first ordinary tile with another
         // face makes three. If tile 0 is a joker, the outcome is a third joker.
         for (RumTile &t : r.tiles)
           if (t.colour != 255 && !(t.value == r.tiles[0].value && t.colour == r.tiles[0].colour)) {
             t.value = r.tiles[0].value;
             t.colour = r.tiles[0].colour;
             break;
           }
       }},
      {"a hand of an empty seat", [](RumStateRecord &r) { r.tiles[7].location = 3; }},
      {"a rack cell of a tile not seat 0's",
       [](RumStateRecord &r) {
         // The rack belongs to seat 0, so a tile whose location is seat 1's hand contradicts it.
         // The deal fills cells 0 to 13, far below cell 60.
         for (int t = 0; t < RUM_NUM_TILES; ++t)
           if (r.tiles[t].location == 1) {
             r.rack[60] = t;
             break;
           }
       }},
      {"a tile twice on the board", [&](RumStateRecord &r) { r.board[170] = onBoard; }},
      {"a board tile on no cell", [&](RumStateRecord &r) {
         // The tile's location still says it is on the board, but no cell holds it any more.
         for (int32_t &c : r.board)
           if (c == onBoard)
             c = -1;
       }},
      {"a tile id of 106", [](RumStateRecord &r) { r.rack[70] = 106; }},
      {"the unreachable cell filled", [](RumStateRecord &r) {
         // The pool tile's location is changed as well, so that the cell, the last of the 181, is
         // the one thing wrong with the record.
         for (int t = 0; t < RUM_NUM_TILES; ++t)
           if (r.tiles[t].location == RUM_IN_POOL) {
             r.tiles[t].location = RUM_ON_BOARD;
             r.board[180] = t;
             break;
           }
       }},
      {"a seat of 3 to move", [](RumStateRecord &r) { r.currentSeat = 3; }},
      {"a status of 3", [](RumStateRecord &r) { r.players[0].status = 3; }},
      {"a melded byte of 2", [](RumStateRecord &r) { r.players[2].melded = 2; }},
      {"an end step of 7", [](RumStateRecord &r) { r.endStep2 = 7; }},
      {"a comment of 9", [](RumStateRecord &r) { r.comment = 9; }},
      {"a talking seat of 4", [](RumStateRecord &r) { r.talkingSeat = 4; }},
      {"an empty seat talking", [](RumStateRecord &r) { r.talkingSeat = 3; }},
      {"an empty seat's comment", [](RumStateRecord &r) { r.commentSeat = 3; }},
      {"an empty seat that melded", [](RumStateRecord &r) { r.players[3].melded = 1; }},
      {"an empty seat that played", [](RumStateRecord &r) { r.players[3].status = 2; }},
      {"a set-up count of 2", [](RumStateRecord &r) { r.setupCount = 2; }},
      {"a round of -2", [](RumStateRecord &r) { r.round = -2; }},
      {"passes of -1", [](RumStateRecord &r) { r.passes = -1; }},
      {"a rack tile left of the screen", [](RumStateRecord &r) { r.tiles[r.rack[0]].x = -5; }},
      {"a board tile below the screen", [&](RumStateRecord &r) { r.tiles[onBoard].y = 480; }},
  };
  for (const auto &c : cases) {
    RumStateRecord bad = good;
    c.damage(bad);
    EXPECT_FALSE(CheckRumRecord(reinterpret_cast<const uint8_t *>(&bad), sizeof bad, 3, nullptr)) << c.name;
  }
  // One byte short is refused, although the bytes that are there are good.
  EXPECT_FALSE(CheckRumRecord(reinterpret_cast<const uint8_t *>(&good), sizeof good - 1, 3, nullptr));
  EXPECT_FALSE(CheckRumRecord(reinterpret_cast<const uint8_t *>(&good), sizeof good, 2, nullptr))
      << "seat 2 holds tiles but only two are seated";
}

TEST(RumRecords, TheSettingsBlock) {
  uint8_t block[RUM_SETTINGS_SIZE];
  // The filler shows which bytes the defaults leave alone: 9 to 11 must still be 0xAB afterwards.
  std::memset(block, 0xAB, sizeof block);
  WriteRumDefaults(block);
  const uint8_t expected[16] = {2, 2, 2, 0, 0xF4, 1, 0, 0, 0, 0xAB, 0xAB, 0xAB, 60, 0, 0, 0};
  EXPECT_EQ(std::memcmp(block, expected, 16), 0);
  // Counting starts from cleared statistics, so one game won and one lost must give 2 played and 1
  // won.
  ClearRumStatistics(block);
  AddRumResult(block, true);
  AddRumResult(block, false);
  const RumSettings s = ReadRumSettings(block);
  EXPECT_EQ(s.played, 2u);
  EXPECT_EQ(s.wins, 1u);
  // A stored skill outside 1 to 3 is read as 2. The comma expression first writes byte 0 and then
  // passes the block on.
  for (uint8_t skill : {0, 4, 255})
    EXPECT_EQ(ReadRumSettings((block[0] = skill, block)).skill, 2) << int(skill);
}

// A saved round and pass count at the top of their fields stay there through another turn.
TEST(RumRecords, SavedCountsAtTheTopOfTheirFieldStayThere) {
  // The check must accept a count at INT32_MAX, and the turn after loading must not add to it:
  // signed overflow is undefined behaviour and would typically give a negative count, which the
  // check refuses.
  RumFixture f(3);
  RumStateRecord saved = MidGame(f);
  saved.round = INT32_MAX;
  saved.passes = INT32_MAX;
  saved.currentSeat = 2;
  RumStateRecord read;
  ASSERT_TRUE(CheckRumRecord(reinterpret_cast<const uint8_t *>(&saved), sizeof saved, 3, &read));
  f.state.record = read;
  // Status 2 is a pass, so the turn would otherwise raise the pass count.
  f.state.SetPlayerStatus(2, 2);
  f.state.NextTurn();
  EXPECT_EQ(f.state.record.passes, INT32_MAX);
  EXPECT_EQ(f.state.record.round, INT32_MAX);
}
