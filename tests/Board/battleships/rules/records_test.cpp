/*
 * Plays a game for five volleys, saves it as a 168-byte record, and checks that it reads back,
 * that an outside reader finds the same layout and that altered records are refused. MidGameRecord
 * supplies the good record; the refusal tests change bytes in a copy and pass it to
 * BattleRecordIsValid. A record holds two header bytes, side one's 77-byte block at 2, side two's
 * at 79 and six target pairs from 156. A block is 50 grid bytes, five ships of five bytes, then
 * the shot and hit counts. The last test covers the separate settings block.
 */
#include "battletest.h"
#include "battleships/rules/BattleRecords.h"
#include "battleships/rules/BattleVolley.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {
std::vector<uint8_t> MidGameRecord(Battle &b) {
  Battle::Place(b.one, kRowsFleet);
  // Reseeding right before the random placement gives side two the same fleet on every run.
  BattleHost::SeedRandom(3);
  b.two.PlaceFleetRandomly();
  for (int volley = 0; volley < 5; ++volley) {
    b.one.ChooseTargets(false);
    b.two.ChooseTargets(false);
    PlayVolleyAtOnce(b.one, b.two);
  }
  // The seed and the five volleys must leave these two squares of side two's grid unfired:
  // ToggleTarget changes nothing on a fired square, and the layout test expects 9 9 8 9 in the
  // target list.
  b.one.ToggleTarget(9, 9, true);
  b.one.ToggleTarget(8, 9, true);
  std::vector<uint8_t> record(kBattleRecordSize);
  WriteBattleRecord(b.one, b.two, 0, 1, record.data());
  return record;
}
} // namespace

TEST(BattleRecords, RoundTripResumesAtTheStartOfTheTurn) {
  Battle b(0, 3);
  std::vector<uint8_t> record = MidGameRecord(b);
  ASSERT_TRUE(BattleRecordIsValid(record.data(), record.size()));
  Battle c(0, 3);
  ASSERT_TRUE(ReadBattleRecord(record.data(), record.size(), c.one, c.two));
  EXPECT_EQ(c.one.GetNumTargeted(), 0);
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y)
      for (int side = 0; side < 2; ++side) {
        const BattleCell &was = (side ? b.two : b.one).OwnGrid()[x][y];
        const BattleCell &now = (side ? c.two : c.one).OwnGrid()[x][y];
        EXPECT_EQ(now.ship, was.ship);
        // Side one's two pending targets are marked on side two's grid, so they are the squares
        // expected to come back as empty.
        EXPECT_EQ(now.state, was.state == SQUARESTATE_TARGETED ? SQUARESTATE_EMPTY : was.state);
      }
  EXPECT_EQ(c.one.shotsFired, b.one.shotsFired);
  EXPECT_EQ(c.two.hits, b.two.hits);
  EXPECT_EQ(c.two.ShipsAfloat(), b.two.ShipsAfloat());
  std::vector<uint8_t> again(kBattleRecordSize);
  // The restored game has no targets while b still holds two, so they are dropped here or the
  // target bytes from 156 on would differ.
  b.one.ClearAllTargets();
  WriteBattleRecord(c.one, c.two, 0, 1, again.data());
  std::vector<uint8_t> expected(kBattleRecordSize);
  WriteBattleRecord(b.one, b.two, 0, 1, expected.data());
  EXPECT_EQ(again, expected);
}

// The layout read by an independent reader (Python's struct module).
TEST(BattleRecords, LayoutReadByPythonStruct) {
  Battle b(0, 2);
  std::vector<uint8_t> record = MidGameRecord(b);
  // The process id keeps test processes running side by side from sharing a file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("battle-record-" + std::to_string(getpid()));
  // The stream is a temporary, closed and flushed at the end of the statement, so the file is
  // complete before Python opens it.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char *>(record.data()), long(record.size()));
  const std::string script =
      "import struct,sys\n"
      "d=open(sys.argv[1],'rb').read()\n"
      "assert len(d)==168\n"
      "turn,phase=struct.unpack_from('<BB',d,0)\n"
      "def side(o):\n"
      " g=d[o:o+50]; st=[[(g[5*y+x//2]>>(0 if x%2 else 4))&15 for x in range(10)] for y in range(10)]\n"
      " ships=[struct.unpack_from('<5B',d,o+50+5*k) for k in range(5)]\n"
      " shots,hits=struct.unpack_from('<bb',d,o+75)\n"
      " return st,ships,shots,hits\n"
      "one=side(2); two=side(79)\n"
      "t=struct.unpack_from('<12b',d,156)\n"
      "print(turn,phase,one[2],one[3],two[2],two[3],one[1][4][2],one[1][4][3],two[0][9][9],t[0],t[1],t[2],t[3],t[4])\n";
  const std::filesystem::path py = file.string() + ".py";
  std::ofstream(py) << script;
  FILE *pipe = popen(("python3 " + py.string() + " " + file.string()).c_str(), "r");
  ASSERT_TRUE(pipe);
  char line[256] = {};
  // A failed assert in the script prints to stderr only, so a record of the wrong length shows up
  // here as no line to read.
  ASSERT_TRUE(std::fgets(line, sizeof line, pipe));
  pclose(pipe);
  std::filesystem::remove(file);
  std::filesystem::remove(py);
  char expected[256];
  // The fixed 0 8 is the x and y of side one's fifth ship in kRowsFleet, and the closing -1 is the
  // x of the first unused target.
  std::snprintf(expected, sizeof expected, "0 1 %d %d %d %d 0 8 %d 9 9 8 9 -1\n", b.one.shotsFired, b.one.hits,
                b.two.shotsFired, b.two.hits, b.one.OwnGrid()[9][9].state);
  EXPECT_STREQ(line, expected);
}

TEST(BattleRecords, DamagedRecordsAreRefusedAndChangeNothing) {
  Battle b(0, 2);
  const std::vector<uint8_t> good = MidGameRecord(b);
  // Offsets are written as block + part + field. For example 79 + 50 + 20 + 4 is side two's block,
  // past its grid, past four ships, at the hit mask; 0x04 there marks a third segment on the
  // two-square patrol boat. Counts and targets are signed bytes, so 0xFF reads as -1 and 0xFE as
  // -2.
  struct Damage {
    const char *what;
    int offset;
    uint8_t value;
  } damages[] = {
      {"turn", 0, 2},
      {"phase", 1, 3},
      {"square state", 2 + 10, 0x50},
      {"ship type", 2 + 50, 3},
      {"orientation", 2 + 51, 2},
      {"off the grid", 2 + 50 + 2, 10},
      {"carrier too long for its row", 2 + 50 + 2, 6},
      {"overlap", 2 + 55 + 3, 0},
      {"hit mask past the length", 79 + 50 + 20 + 4, 0x04},
      {"shots over 100", 2 + 75, 101},
      {"negative shots", 79 + 75, 0xFF},
      {"hits over shots", 2 + 76, 102},
      {"target", 156 + 3, 10},
      {"target below -1", 156, 0xFE},
  };
  for (const Damage &d : damages) {
    // A fresh copy for each case, so that one damage never hides behind another.
    std::vector<uint8_t> bad = good;
    bad[size_t(d.offset)] = d.value;
    EXPECT_FALSE(BattleRecordIsValid(bad.data(), bad.size())) << d.what;
    Battle c(0, 2);
    Battle::Place(c.one, kRowsFleet);
    EXPECT_FALSE(ReadBattleRecord(bad.data(), bad.size(), c.one, c.two)) << d.what;
    EXPECT_EQ(c.one.OwnGrid()[0][0].ship, SHIP_CARRIER) << d.what;
  }
  EXPECT_FALSE(BattleRecordIsValid(good.data(), good.size() - 1));
  EXPECT_FALSE(BattleRecordIsValid(nullptr, 168));
}

namespace {
// A square of a side's packed grid in a record: its state, and the ship covering it.
struct RecordSide {
  // Not owned: edits go straight into the caller's vector, which must outlive this view and keep
  // its size while a pointer from Ship is in use.
  std::vector<uint8_t> &record;
  int block;
  int State(int x, int y) const {
    // Two squares share a byte, even x in the high half. Square (3, 2) is the low half of byte
    // block + 11.
    const uint8_t byte = record[size_t(block + 5 * y + x / 2)];
    return x % 2 ? byte & 0x0F : byte >> 4;
  }
  void SetState(int x, int y, int state) {
    uint8_t &byte = record[size_t(block + 5 * y + x / 2)];
    // The other half is kept, since it belongs to the neighbouring square.
    byte = uint8_t(x % 2 ? (byte & 0xF0) | state : (byte & 0x0F) | state << 4);
  }
  // The five bytes are type, orientation, x, y and hit mask, where bit i of the mask stands for
  // segment i.
  uint8_t *Ship(int k) { return &record[size_t(block + 50 + 5 * k)]; }
  // Ship and segment on (x, y), or -1.
  int ShipAt(int x, int y, int *segment = nullptr) {
    // Worked out from the ships' own bytes, as the packed grid holds states only. A nonzero
    // orientation runs the ship along x, otherwise along y.
    for (int k = 0; k < 5; ++k)
      for (int i = 0; i < BattleShipLength(k); ++i) {
        const uint8_t *ship = Ship(k);
        if ((ship[1] ? ship[2] + i : ship[2]) == x && (ship[1] ? ship[3] : ship[3] + i) == y) {
          if (segment)
            *segment = i;
          return k;
        }
      }
    return -1;
  }
  // The first square with that state and a ship on it or not.
  bool Find(int state, bool ship, int &x, int &y) {
    // The caller's x and y are the loop counters, so they stop on the match. Without one both end
    // at 10, off the grid, and must not be used.
    for (y = 0; y < 10; ++y)
      for (x = 0; x < 10; ++x)
        if (State(x, y) == state && (ShipAt(x, y) >= 0) == ship)
          return true;
    return false;
  }
};
} // namespace

// Fields each in range but not a game's: the grids, the ships' hit segments and the shot
// counts disagree.
TEST(BattleRecords, RecordsWhoseGridsShipsAndCountsDisagreeAreRefused) {
  Battle b(0, 2);
  const std::vector<uint8_t> good = MidGameRecord(b);
  // The refusals below mean something only if the untouched record is accepted.
  ASSERT_TRUE(BattleRecordIsValid(good.data(), good.size()));
  struct Case {
    const char *what;
    std::function<bool(RecordSide &)> damage; // false: the mid-game record offers no such square
  } cases[] = {
      {"a targeted square, which is saved as not fired at",
       [](RecordSide &s) {
         int x, y;
         // The comma turns the void SetState into true, so the result tells whether a square was
         // found and changed.
         return s.Find(SQUARESTATE_EMPTY, false, x, y) && (s.SetState(x, y, SQUARESTATE_TARGETED), true);
       }},
      {"a miss on a ship, the count kept",
       [](RecordSide &s) {
         int x, y, mx, my;
         if (!s.Find(SQUARESTATE_EMPTY, true, x, y) || !s.Find(SQUARESTATE_MISS, false, mx, my))
           return false;
         // Moving a miss instead of adding one keeps the number of fired squares equal to the shot
         // count, leaving the miss on a ship as the only disagreement.
         s.SetState(x, y, SQUARESTATE_MISS);
         s.SetState(mx, my, SQUARESTATE_EMPTY);
         return true;
       }},
      {"a miss turned into a hit on open water",
       [](RecordSide &s) {
         int x, y;
         return s.Find(SQUARESTATE_MISS, false, x, y) && (s.SetState(x, y, SQUARESTATE_HIT), true);
       }},
      {"a hit segment on a square not fired at",
       [](RecordSide &s) {
         int x, y, segment = 0;
         if (!s.Find(SQUARESTATE_EMPTY, true, x, y))
           return false;
         // Only the ship's mask changes; the grid still says the square was not fired at.
         s.Ship(s.ShipAt(x, y, &segment))[4] |= uint8_t(1 << segment);
         return true;
       }},
      {"a sunk mark on a ship afloat",
       [](RecordSide &s) {
         int x, y;
         return s.Find(SQUARESTATE_HIT, true, x, y) && (s.SetState(x, y, SQUARESTATE_SUNK), true);
       }},
      {"one shot more than the squares fired at",
       [](RecordSide &s) { return ++s.record[size_t(s.block + 75)], true; }},
      {"one hit less than the squares hit",
       [](RecordSide &s) { return --s.record[size_t(s.block + 76)], true; }},
  };
  for (const Case &c : cases)
    for (int block : {2, 79}) {
      std::vector<uint8_t> bad = good;
      RecordSide side{bad, block};
      // A block without a suitable square is passed over, not failed.
      if (!c.damage(side))
        continue;
      EXPECT_FALSE(BattleRecordIsValid(bad.data(), bad.size())) << c.what << ", block at " << block;
    }
}

TEST(BattleRecords, SettingsBlockDefaultsAndClamps) {
  uint8_t block[kBattleBlockSize] = {};
  // Marks the filler bytes 5 to 7, so that a write over byte 5 would show.
  std::memset(block + 5, 0xAB, 3);
  WriteBattleDefaults(block);
  BattleSettings s = ReadBattleSettings(block);
  EXPECT_EQ(s.missiles, 0);
  EXPECT_EQ(s.markSunk, 1);
  EXPECT_EQ(s.spare, 0);
  EXPECT_EQ(s.miniGrids, 1);
  EXPECT_EQ(s.skill, 2);
  EXPECT_EQ(block[5], 0xAB); // the filler is not the game's
  struct Case {
    int16_t missiles;
    uint32_t skill;
    int wantMissiles, wantSkill;
  } cases[] = {{7, 0, 6, 1}, {-1, 4, 0, 3}, {3, 3, 3, 3}, {int16_t(0x7FFF), 0xFFFFFFFF, 6, 3}};
  // Missiles are held to 0..6 and skill to 1..3. A skill of 0xFFFFFFFF must give 3: taken as a
  // signed -1 it would end at the lower bound.
  for (const Case &c : cases) {
    block[0] = uint8_t(c.missiles);
    // Little-endian by hand. The cast to uint16_t makes -1 the bytes FF FF.
    block[1] = uint8_t(uint16_t(c.missiles) >> 8);
    for (int i = 0; i < 4; ++i)
      block[8 + i] = uint8_t(c.skill >> (8 * i));
    s = ReadBattleSettings(block);
    EXPECT_EQ(s.missiles, c.wantMissiles);
    EXPECT_EQ(s.skill, c.wantSkill);
  }
}
