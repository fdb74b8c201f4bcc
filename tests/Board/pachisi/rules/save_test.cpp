// The saved state: a block round trip at each input state and with an undo pending, the
// block's fields at their offsets, and damaged blocks refused with the game left as it was.
#include "tests/Board/pachisi/rules/FakeHost.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace pach;

namespace {
// These tests save a Pachisi table to a 92-byte block, read it back into another table and compare
// the two. The fixture seats players at 0, 1 and 2 and leaves seat 3 out of play, gives the seated
// ones start dice 1, 2 and 3, and lets seat 0 move. Save copies the table into its save block
// before writing bytes. Restore runs CheckBlock on the raw bytes first, so a refused block does
// not replace the save block or the position. The damage tests change fields of one good block,
// and the last test covers the separate settings block.
struct Game {
  FakeHost host;
  PachisiTable table{host};
  Game() {
    host.kinds[0] = 2, host.kinds[1] = 1, host.kinds[2] = 1;
    table.Init();
    table.SetFreshGame(false);
    table.StartStartRoll();
    for (int s = 0; s < 3; ++s)
      table.Player(s)->startRollValue = int16_t(s + 1);
    table.SetCurrentPlayer(0);
  }
  std::vector<uint8_t> Save() {
    table.SaveState();
    std::vector<uint8_t> bytes(92);
    WritePachisiSaveBlock(table.saveBlock, bytes.data());
    return bytes;
  }
  bool Restore(const std::vector<uint8_t> &bytes) {
    if (!table.CheckBlock(bytes.data()))
      return false;
    table.saveBlock = ReadPachisiSaveBlock(bytes.data());
    return table.RestoreState();
  }
};
} // namespace

TEST(PachisiSave, RoundTripAtEachInputStateAndWithAnUndo) {
  for (int input = 1; input <= 3; ++input) {
    Game g;
    // Seat 0 stands three squares behind seat 1's piece, so the 3 on die 1 can capture it.
    g.table.Player(0)->pieces[0].square = 20;
    g.table.Player(1)->pieces[0].square = 23;
    g.table.SetDiceForTest(3, 4);
    g.table.FindLegalMoves(g.table.Player(0));
    g.table.SetInputState(3, false);
    if (input == 3) {
      g.table.PostMove(GMPA_MOVEPIECE, 20, 23); // a capture: 20 on die 1, the undo pending
      // No script steps run here to send the captured piece home, so the test puts it in its nest
      // by hand before saving.
      g.table.Player(1)->pieces[0].square = int16_t(NestPlace(g.table.Player(1)->colour, 0)); // sent home
    }
    g.table.SetInputState(input, false);
    const std::vector<uint8_t> bytes = g.Save();
    Game h;
    ASSERT_TRUE(h.Restore(bytes)) << input;
    // Saving the restored table must give the same 92 bytes, which also covers fields that have no
    // check of their own below.
    EXPECT_EQ(h.Save(), bytes) << input;
    EXPECT_EQ(h.table.GetInputState(), input);
    EXPECT_EQ(h.host.nextState, input); // the script resumes where the input state says
    if (input == 3) {
      ASSERT_TRUE(h.table.CanUndo());
      EXPECT_EQ(h.table.Die(0).value, 20);
      // Undo in the restored table must reverse the whole capture from saved data: the mover goes
      // from 23 to 20, the captured piece from its nest to 23, and die 1 from 20 to 3.
      h.table.Undo();
      EXPECT_EQ(h.table.Player(0)->pieces[0].square, 20);
      EXPECT_EQ(h.table.Player(1)->pieces[0].square, 23);
      EXPECT_EQ(h.table.Die(0).value, 3);
    }
  }
}

TEST(PachisiSave, AnUndoWhosePieceMovedOnIsNotOffered) {
  Game g;
  g.table.Player(0)->pieces[0].square = 20;
  g.table.SetDiceForTest(3, 4);
  g.table.FindLegalMoves(g.table.Player(0));
  g.table.PostMove(GMPA_MOVEPIECE, 20, 23);
  g.table.SetInputState(3, false);
  std::vector<uint8_t> bytes = g.Save();
  // Pieces are numbered from 1 as seat * 4 + piece + 1, so seat 3's piece 3 is 16. That is in
  // range, so the block is accepted and just the undo is dropped.
  bytes[60] = 16; // the undo names seat 3's last piece, which is not the mover's
  Game h;
  ASSERT_TRUE(h.Restore(bytes));
  EXPECT_FALSE(h.table.CanUndo());
}

TEST(PachisiSave, FieldsAtTheirOffsets) {
  Game g;
  g.table.Player(1)->pieces[2].square = 37;
  g.table.SetDiceForTest(6, 20);
  g.table.SetRollCounter(2);
  g.table.SetInputState(3, false);
  const std::vector<uint8_t> b = g.Save();
  // Fields are 16 bits, low byte first. The cast brings back the sign, so bytes FF FF read as -1.
  auto i16 = [&](int at) { return int16_t(b[at] | b[at + 1] << 8); };
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(i16(4), 0);   // current player
  EXPECT_EQ(i16(6), 3);   // input state
  EXPECT_EQ(i16(10), 2);  // seat 1's start die
  EXPECT_EQ(i16(16), 6);  // die 1
  EXPECT_EQ(i16(18), 20); // die 2, a bonus
  EXPECT_EQ(i16(20), 2);  // roll counter
  // Squares start at offset 22, two bytes each, indexed by seat * 4 + piece. Seat 1's piece 2 has
  // index 6, offset 34.
  EXPECT_EQ(i16(22 + 2 * 6), 37);
  // Index 12 is seat 3's first piece: a seat out of play still has its squares stored.
  EXPECT_EQ(i16(22 + 2 * 12), NestPlace(g.table.Player(3)->colour, 0));
  EXPECT_EQ(i16(82), -1); // first finisher
}

TEST(PachisiSave, DamagedBlocksAreRefusedAndPlayGoesOn) {
  Game g;
  g.table.Player(0)->pieces[0].square = 20;
  g.table.SetDiceForTest(3, 4);
  g.table.SetInputState(3, false);
  const std::vector<uint8_t> good = g.Save();
  auto set16 = [](std::vector<uint8_t> b, int at, int v) {
    // The vector is taken by value, so the good block stays intact and calls can be nested. 1100
    // is stored as 4C 04, and -5 as FB FF.
    b[at] = uint8_t(v), b[at + 1] = uint8_t(v >> 8);
    return b;
  };
  // A seat's four pieces in its home slots (colour = seat here: seat 0 plays colour 0).
  auto allHome = [&](std::vector<uint8_t> b, int seat) {
    for (int k = 0; k < 4; ++k)
      b = set16(b, 22 + 2 * (seat * 4 + k), 1100 + 100 * g.table.Player(seat)->colour + k);
    return b;
  };
  const struct {
    const char *what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"mover outside the seats", set16(good, 4, 7)},
      {"mover not playing", set16(good, 4, 3)},
      {"input state 4", set16(good, 6, 4)},
      {"start die 7", set16(good, 8, 7)},
      {"die 9", set16(good, 16, 9)},
      {"a square of another colour's column", set16(good, 22, 501)},
      {"another colour's nest", set16(good, 22, NestPlace(1, 0))},
      {"a square past the track", set16(good, 22, 68)},
      {"three pieces on a square", set16(set16(set16(good, 22, 30), 24, 30), 26, 30)},
      {"two pieces in one home slot", set16(set16(good, 22, 1100), 24, 1100)},
      {"split partner 4", set16(good, 54, 4)},
      {"finisher 5", set16(good, 84, 5)},
      {"a finisher twice", set16(set16(good, 84, 1), 86, 1)},
      {"undo piece 17", set16(good, 60, 17)},
      // Finishers are seats in play with all four pieces home, in places filled in order.
      {"a finisher with pieces out", set16(good, 84, 0)},
      {"a first finisher with pieces out", set16(good, 82, 1)},
      {"a finisher of a seat not in play", set16(allHome(good, 3), 84, 3)},
      {"a second place before a first", set16(allHome(good, 0), 86, 0)},
      {"a split to no square", set16(set16(good, 54, 0), 56, -5)},
      {"a split to a square past the slots", set16(set16(good, 54, 0), 56, 1500)},
      {"the undo's split to no square", set16(set16(good, 76, 1), 78, 2000)},
      {"a game not started with a piece out", [&] {
         std::vector<uint8_t> b = good;
         // The good block already has a piece on 20, so this one byte is enough to contradict it.
         b[0] = 1;
         return b;
       }()},
  };
  for (const auto &c : cases) {
    Game h;
    // A piece on 44 makes this table differ from the good block, so even a partly applied restore
    // would show in the second save.
    h.table.Player(0)->pieces[1].square = 44;
    const std::vector<uint8_t> before = h.Save();
    EXPECT_FALSE(h.Restore(c.bytes)) << c.what;
    EXPECT_EQ(h.Save(), before) << c.what; // nothing changed
  }
  Game h;
  // The unchanged block is accepted, so the refusals above come from the altered fields.
  EXPECT_TRUE(h.Restore(good));
  // The same fields as play writes them are taken.
  std::vector<uint8_t> finished = set16(allHome(good, 1), 84, 1);
  // The winner is stored twice: as first finisher at 82 and as first place at 84.
  finished = set16(finished, 82, 1);
  Game f;
  EXPECT_TRUE(f.Restore(finished));
  Game split;
  // 1101 is a home slot of colour 0, the valid counterpart of the split squares -5 and 1500
  // refused above.
  EXPECT_TRUE(split.Restore(set16(set16(good, 54, 0), 56, 1101)));
}

TEST(PachisiSettingsBlock, DefaultsAndOutOfRangeFields) {
  const PachisiSettings d = ReadPachisiSettings(nullptr);
  EXPECT_EQ(d.skill, 2);
  EXPECT_FALSE(d.threeDoublesRule);
  EXPECT_EQ(d.colour, 0);
  uint8_t block[20] = {};
  WritePachisiOptions(PachisiSettings{}, block);
  const PachisiSettings fresh = ReadPachisiSettings(block);
  EXPECT_EQ(fresh.skill, 2);
  EXPECT_EQ(fresh.played, 0u);
  // Each field takes four bytes, low byte first: skill 9, rule 7, colour 5, played 3, wins 1. The
  // first three are out of range and fall back to their defaults one by one, while the counts are
  // kept.
  uint8_t bad[20] = {9, 0, 0, 0, 7, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0};
  const PachisiSettings s = ReadPachisiSettings(bad);
  EXPECT_EQ(s.skill, 2);
  EXPECT_FALSE(s.threeDoublesRule);
  EXPECT_EQ(s.colour, 0);
  EXPECT_EQ(s.played, 3u);
  EXPECT_EQ(s.wins, 1u);
}
