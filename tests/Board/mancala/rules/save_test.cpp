// The player block and the saved blob: defaults and cleared statistics, fields out of
// range read as defaults, the blob's layout, round trips mid-turn and with 5 stones, and
// damaged blobs refused with nothing changed.
#include "fakehost.h"
#include "common/LittleEndian.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
TEST(Block, DefaultsClearedStatisticsAndFieldsOutOfRange) {
  uint8_t block[kMancalaSettingsSize];
  // The filler makes any checked field that neither call below writes show up as a wrong value.
  std::memset(block, 0xAB, sizeof block);
  WriteMancalaDefaults(block);
  ClearMancalaStatistics(block);
  MancalaSettings s = ReadMancalaSettings(block);
  EXPECT_EQ(s.startingPlayer, 0);
  EXPECT_EQ(s.showCounts, 1);
  EXPECT_EQ(s.stonesPerPit, 4);
  EXPECT_EQ(s.skill, 2);
  EXPECT_EQ(s.played + s.wins + s.ties + s.highScore + s.largestCapture, 0);
  // The raw bytes are read here because the reader reports a total of 0 as 1, which would hide a
  // zero left in the block.
  EXPECT_EQ(GetLE32(block + 24), 1u);
  EXPECT_EQ(GetLE32(block + 32), 1u);

  // Starting option 3, show counts 2, 7 stones and skill 9 are all out of range. The bytes not
  // listed are zero, which gives the totals of 0 checked below.
  const uint8_t bad[kMancalaSettingsSize] = {3, 2, 7, 0, 9, 0, 0, 0};
  s = ReadMancalaSettings(bad);
  EXPECT_EQ(s.startingPlayer, 0);
  EXPECT_EQ(s.showCounts, 1);
  EXPECT_EQ(s.stonesPerPit, 4);
  EXPECT_EQ(s.skill, 2);
  EXPECT_EQ(s.highScoreTotal, 1); // totals of 0 count as 1
  EXPECT_EQ(s.captureTotal, 1);
}

class Saved : public ::testing::Test {
protected:
  void Start() { host.Run(game); }
  void PersonSows(int pit) {
    game.PostMove(Sow, 0, static_cast<int16_t>(pit));
    host.Run(game);
  }
  // The game first copies its state into its save block, and only then is that block turned into
  // bytes. Without the first call the blob would hold whatever the block held before.
  std::vector<uint8_t> Save() {
    game.FillSaveBlock();
    std::vector<uint8_t> blob(kMancalaSaveSize);
    WriteMancalaSaveBlock(game.saveBlock, blob.data());
    return blob;
  }
  // The script runs on the fixture's host, so the game passed in must be built on that same host.
  // It runs after a refusal too, and the result returned is that of the restore alone.
  bool Restore(MancalaGame &into, const std::vector<uint8_t> &blob) {
    into.saveBlock = ReadMancalaSaveBlock(blob.data());
    const bool ok = into.RestoreFromSaveBlock();
    host.Run(into);
    return ok;
  }
  FakeHost host;
  MancalaGame game{host};
};

TEST_F(Saved, MidTurnTheSameSeatSowsAgainAfterTheRestore) {
  Start();
  // The 4 stones of pit 2 fall into pits 3, 4, 5 and the store 6, so the last one earns another
  // turn.
  PersonSows(2); // into the store: the person sows again
  ASSERT_EQ(game.currentPlayer, 0);
  ASSERT_EQ(game.humanMayAct, 1);
  const std::vector<uint8_t> blob = Save();
  EXPECT_EQ(blob[0], 0);
  // The number of sowings is at offset 10 and the list starts at 12 with two bytes for each pit.
  // Room for 1000 entries ends at 2012, where the stones per pit follow.
  EXPECT_EQ(GetLE16(blob.data() + 10), 1);
  EXPECT_EQ(GetLE16(blob.data() + 12), 2);
  EXPECT_EQ(GetLE16(blob.data() + 2012), 4);

  FakeHost other;
  MancalaGame restored(other);
  restored.Init();
  restored.saveBlock = ReadMancalaSaveBlock(blob.data());
  ASSERT_TRUE(restored.RestoreFromSaveBlock());
  other.Run(restored);
  EXPECT_EQ(Counts(restored), Counts(game));
  EXPECT_EQ(restored.currentPlayer, 0);
  EXPECT_EQ(restored.moveCount, 1);
  EXPECT_EQ(restored.humanMayAct, 1);
  EXPECT_FALSE(restored.IsFresh());
  for (int k = 0; k < game.stoneTotal; ++k)
    EXPECT_EQ(restored.stones[k].look, game.stones[k].look);
}

TEST_F(Saved, FiveStonesAndATopSeatStartRestore) {
  host.block[2] = 5;
  host.block[0] = 1; // the computer starts
  Start();
  // An empty pit is no legal sowing, so pit 1 is used if the computer's opening left pit 0 empty.
  PersonSows(game.CountInPit(0) ? 0 : 1);
  const std::vector<uint8_t> blob = Save();
  host.block[0] = 0; // the starting seat comes from the first sowing, not the option
  MancalaGame restored(host);
  restored.Init();
  ASSERT_TRUE(Restore(restored, blob));
  EXPECT_EQ(restored.stoneTotal, 60);
  EXPECT_EQ(restored.startingPlayer, 1);
  EXPECT_EQ(Counts(restored), Counts(game));
  EXPECT_EQ(restored.currentPlayer, game.currentPlayer);
}

TEST_F(Saved, DamagedBlobsAreRefusedAndChangeNothing) {
  Start();
  PersonSows(0);
  const std::vector<uint8_t> good = Save();
  // The undamaged blob must pass first, so that each refusal below can come only from the one
  // field changed.
  ASSERT_TRUE(MancalaGame::CheckSaveBlock(ReadMancalaSaveBlock(good.data()), 4));
  const std::vector<int> counts = Counts(game);
  const int moves = game.moveCount;
  struct Damage {
    const char *what;
    int offset;
    uint16_t value;
  };
  const int n = GetLE16(good.data() + 10);
  ASSERT_GE(n, 2); // the person's sowing and the computer's answer

  // Each row spoils one field of a fresh copy. The list's second entry, at offset 14, is the
  // computer's sowing, so pit 2 there belongs to the wrong row. A value of 0xFFFF reads back as
  // -1.
  for (const Damage &d : {Damage{"n 1000", 10, 1000}, Damage{"n negative", 10, 0xFFFF},
                          Damage{"fresh 2", 0, 2}, Damage{"humanMayAct 7", 8, 7},
                          Damage{"the other row's pit", 12 + 2, 2},
                          Damage{"a store", 12, 6},
                          Damage{"a pit out of the board", 12, 40},
                          Damage{"the stones per pit field 0", 2012, 0},
                          Damage{"the stones per pit field 7", 2012, 7},
                          Damage{"the stones per pit field 2", 2012, 2},
                          Damage{"the starting option 3", 2014, 3},
                          Damage{"the starting option negative", 2014, 0xFFFF}}) {
    std::vector<uint8_t> blob = good;
    // The field at offset 0 is a single byte. A 16-bit write would also overwrite the byte after
    // it, and the case would no longer test one field.
    if (d.offset == 0)
      blob[0] = static_cast<uint8_t>(d.value);
    else
      PutLE16(blob.data() + d.offset, d.value);
    EXPECT_FALSE(MancalaGame::CheckSaveBlock(ReadMancalaSaveBlock(blob.data()), 4)) << d.what;
    game.saveBlock = ReadMancalaSaveBlock(blob.data());
    EXPECT_FALSE(game.RestoreFromSaveBlock()) << d.what;
    // The same game serves all the cases, so a refused restore that altered anything would show
    // here at once.
    EXPECT_EQ(Counts(game), counts);
    EXPECT_EQ(game.moveCount, moves);
  }
}

TEST(SaveCheck, AnEmptyPitIsRefused) {
  MancalaSaveBlock b;
  b.fresh = 0;
  b.count = 3;
  // Pit 0 sows into 1 to 4 and pit 7 into 8 to 11. Neither reaches a store, so the turn is back
  // with seat 0 and pit 0 is still empty. Pit 1 holds 5 stones by then and is accepted instead.
  const int16_t moves[] = {0, 7, 0}; // pit 0 again, emptied by the first sowing
  std::copy(moves, moves + 3, b.moves);
  EXPECT_FALSE(MancalaGame::CheckSaveBlock(b, 4));
  b.moves[2] = 1;
  EXPECT_TRUE(MancalaGame::CheckSaveBlock(b, 4));
}

TEST(SaveCheck, ASowingAfterTheEndIsRefused) {
  MancalaSaveBlock b;
  b.fresh = 0;
  b.count = 0;
  EXPECT_TRUE(MancalaGame::CheckSaveBlock(b, 3));
  // Seat 0 sows pit 5 again and again: 3 stones, then one each time... until its row is
  // empty; a block that goes on after that is refused.
  MancalaSnapshot s;
  for (int p = 0; p < 14; ++p)
    s.count[p] = static_cast<int8_t>(p == 6 || p == 13 ? 0 : 3);
  FillLandings(s);
  int16_t moves[200];
  int n = 0;
  while (n < 200) {
    const int base = s.turn == 0 ? 0 : 7;
    int pit = -1;
    // The seat to move, either one, sows its non-empty pit nearest its store. The search runs down
    // from the sixth pit and stops at the first hit.
    for (int i = 5; i >= 0 && pit < 0; --i)
      if (s.count[base + i])
        pit = base + i;
    if (pit < 0)
      break;
    moves[n++] = static_cast<int16_t>(pit);
    MancalaSearch::Sow(s, pit);
    int bottom = 0, top = 0;
    for (int i = 0; i < 6; ++i)
      bottom += s.count[i], top += s.count[7 + i];
    // One empty row is enough to end the game, whichever seat it belongs to.
    if (bottom == 0 || top == 0)
      break;
  }
  b.count = static_cast<int16_t>(n - 1);
  // All n sowings are copied although the count stops one short, so the second check only has to
  // raise the count.
  std::copy(moves, moves + n, b.moves);
  EXPECT_TRUE(MancalaGame::CheckSaveBlock(b, 3)) << n;
  b.count = static_cast<int16_t>(n); // the last sowing ended the game
  EXPECT_FALSE(MancalaGame::CheckSaveBlock(b, 3));
}

// The block's copies of the options are not read back, yet every value a save writes there is
// taken, and a block of zeros after the sowings (another game's state padded) is not.
TEST(SaveCheck, TheBlocksOwnOptionsHoldWhatASaveWrites) {
  MancalaSaveBlock b;
  b.fresh = 0;
  b.count = 0;
  for (int perPit = 3; perPit <= 6; ++perPit)
    for (int start = 0; start <= 2; ++start) {
      b.stonesPerPit = static_cast<int16_t>(perPit);
      b.startingOption = static_cast<int16_t>(start);
      // The second argument stays 4 while the block's field runs from 3 to 6, so the two need not
      // agree.
      EXPECT_TRUE(MancalaGame::CheckSaveBlock(b, 4)) << perPit << " " << start;
      std::vector<uint8_t> blob(kMancalaSaveSize);
      WriteMancalaSaveBlock(b, blob.data());
      EXPECT_TRUE(MancalaGame::CheckSaveBlock(ReadMancalaSaveBlock(blob.data()), 4)) << perPit << " " << start;
    }
  // A fresh flag and a count of 0 were accepted above, so it is the 0 stones per pit that gets
  // this block refused.
  std::vector<uint8_t> zeros(kMancalaSaveSize, 0);
  EXPECT_FALSE(MancalaGame::CheckSaveBlock(ReadMancalaSaveBlock(zeros.data()), 4));
  b.stonesPerPit = 4;
  b.startingOption = -1;
  EXPECT_FALSE(MancalaGame::CheckSaveBlock(b, 4));
}

TEST(SaveBlock, FullListIsWrittenWithinTheBlob) {
  MancalaSaveBlock b;
  // 999 is the most sowings a game records, while the loop below fills every entry of the list.
  b.count = 999;
  for (int i = 0; i < kMancalaMaxMoves; ++i)
    b.moves[i] = static_cast<int16_t>(i % 6);
  // The four extra bytes hold a marker, and a write running past the blob would change the first
  // of them.
  std::vector<uint8_t> blob(kMancalaSaveSize + 4, 0xEE);
  b.stonesPerPit = 6;
  b.startingOption = 2;
  WriteMancalaSaveBlock(b, blob.data());
  // The last entry lies at 12 + 1998 = 2010, directly before the stones per pit at 2012, so an
  // entry too many would overwrite that field.
  EXPECT_EQ(GetLE16(blob.data() + 12 + 2 * 999), 999 % 6);
  EXPECT_EQ(GetLE16(blob.data() + 2012), 6);
  EXPECT_EQ(GetLE16(blob.data() + 2014), 2);
  EXPECT_EQ(blob[kMancalaSaveSize], 0xEE);
  // Taken at its word, this count would carry the list to offset 10012. The writer has to stop at
  // the list's own size and still put the options in their places.
  b.count = 5000; // never written past its end
  WriteMancalaSaveBlock(b, blob.data());
  EXPECT_EQ(blob[kMancalaSaveSize], 0xEE);
  EXPECT_EQ(GetLE16(blob.data() + 2012), 6);
}
} // namespace
