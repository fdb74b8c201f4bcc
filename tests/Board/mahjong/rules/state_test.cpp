// The position: reset, a game's start, and the saved-game blob with its checks.
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MahjongRules.h"
#include "mahjongtest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

// Takes a game state through deal, removal, save and load, and compares it by its getters and its
// saved bytes. A load either takes a blob whole or refuses it and leaves the state alone. The
// damage tests start from a good blob and change it at fixed byte offsets, so they depend on the
// blob's arrangement: 144 tiles of five bytes (face, x, y, z, state) from 288, then the start
// tiles from 1008 and the game phase at 1728.
TEST(MJMahjongState, ResetAndBeginGame) {
  MJMahjongState s;
  EXPECT_TRUE(s.IsFresh());
  EXPECT_EQ(s.GetSelection(0), -1);
  EXPECT_EQ(s.GetTileFace(5), 0);
  MahjongRules::DealLayout(s);
  s.SetReshuffles(0);
  MahjongRules::RemovePair(s, 0, 1);
  s.SetSelection(4, 0);
  s.BeginGame(true);
  EXPECT_EQ(s.GetPairsRemoved(), 0);
  EXPECT_EQ(s.GetTileState(0), 0) << "a replay puts the dealt tiles back";
  EXPECT_EQ(s.Player(0).pairs, 0);
  EXPECT_EQ(s.GetSelection(0), -1);
}

TEST(MJMahjongState, BlobRoundTrip) {
  MahjongHost::SeedDefaultRandom(3);
  MJMahjongState s;
  MahjongRules::DealLayout(s);
  MahjongRules::RemovePair(s, 0, 1);
  s.SetSelection(9, 0);
  s.SetGamePhase(2);
  s.Player(0).timeLeft = 1234;
  std::vector<uint8_t> blob(kMahjongSaveSize);
  s.Save(blob.data());
  MJMahjongState t;
  ASSERT_TRUE(t.Load(blob));
  std::vector<uint8_t> again(kMahjongSaveSize);
  t.Save(again.data());
  // Comparing the second save byte for byte also covers saved fields that no getter is asked for
  // here.
  EXPECT_EQ(again, blob);
  EXPECT_EQ(t.GetTiles(), s.GetTiles());
  EXPECT_EQ(blob[12], 1) << "pairs removed at 12";
  EXPECT_EQ(blob[1728], 2) << "game phase at 1728";
}

TEST(MJMahjongState, DamagedBlobsAreRefused) {
  MJMahjongState s;
  MahjongRules::DealLayout(s);
  std::vector<uint8_t> good(kMahjongSaveSize);
  s.Save(good.data());
  // Mostly single fields just outside their range: tile indexes end at 143, faces at 42, columns
  // at 30, layers at 6. The path field fills the 260 bytes from 28 up to the tiles at 288, so
  // letters throughout leave no room for a terminator.
  const struct {
    const char *what;
    std::function<void(std::vector<uint8_t> &)> damage;
  } cases[] = {
      {"short", [](auto &b) { b.resize(100); }},
      {"selection 144", [](auto &b) { b[4] = 144; }},
      {"player 2", [](auto &b) { b[16] = 2; }},
      {"face 43", [](auto &b) { b[288] = 43; }},
      {"x 31", [](auto &b) { b[289] = 31; }},
      {"z 7", [](auto &b) { b[291] = 7; }},
      {"play state -2", [](auto &b) { b[292] = 0xFE; }},
      {"start face 200", [](auto &b) { b[1008] = 200; }},
      {"phase 7", [](auto &b) { b[1728] = 7; }},
      {"maker phase 4", [](auto &b) { b[1732] = 4; }},
      {"status 3", [](auto &b) { b[1736 + 12] = 3; }},
      {"undo floor above pairs", [](auto &b) { b[22] = 5; }},
      {"edit path outside the user slots", [](auto &b) { std::memcpy(b.data() + 28, "C:\\Windows\\x", 13); }},
      {"edit path without its end", [](auto &b) { std::memset(b.data() + 28, 'a', 260); }},
  };
  for (const auto &c : cases) {
    std::vector<uint8_t> bad = good;
    c.damage(bad);
    MJMahjongState t;
    // A removed pair makes this state differ from a new one, so a refused load that reset it or
    // copied some fields first would show in the second save.
    MahjongRules::RemovePair(t, 0, 1);
    std::vector<uint8_t> before(kMahjongSaveSize);
    t.Save(before.data());
    EXPECT_FALSE(t.Load(bad)) << c.what;
    std::vector<uint8_t> after(kMahjongSaveSize);
    t.Save(after.data());
    EXPECT_EQ(after, before) << c.what << ": the state is unchanged";
  }
  std::vector<uint8_t> userPath = good;
  // 21 bytes are the path's 20 characters and its terminator.
  std::memcpy(userPath.data() + 28, ".\\Layouts\\User03.mjl", 21);
  EXPECT_TRUE(MJMahjongState().Load(userPath));
}

// Fields each in range whose tiles no game holds: a dealt game's and a layout's tiles are
// checked together.
TEST(MJMahjongState, BlobsWhoseTilesNoGameHoldsAreRefused) {
  MahjongHost::SeedDefaultRandom(3);
  MJMahjongState s;
  MahjongRules::DealLayout(s);
  int a = -1, b = -1; // a matching pair; the tile places are in blob order
  // b stays -1 until a pair is found and both loops test it, so the first pair ends the search.
  // Faces above 34 occur once and have no equal partner.
  for (int i = 0; i < MAHJONG_MAXTILES && b < 0; ++i)
    for (int j = i + 1; j < MAHJONG_MAXTILES && b < 0; ++j)
      if (s.GetTileFace(i) == s.GetTileFace(j) && s.GetTileFace(i) <= 34)
        a = i, b = j;
  ASSERT_GE(b, 0);
  MahjongRules::RemovePair(s, a, b);
  s.SetGamePhase(2);
  std::vector<uint8_t> good(kMahjongSaveSize);
  s.Save(good.data());
  ASSERT_TRUE(MJMahjongState::IsValidBlob(good));
  auto tile = [](std::vector<uint8_t> &blob, int i) { return blob.data() + 288 + 5 * i; };
  int single = -1;
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    if (s.GetTileFace(i) == 35)
      single = i;
  ASSERT_GE(single, 0);
  // An index other than the single face's tile, so the two can be played against each other below.
  const int other = single == 0 ? 1 : 0;
  // The good blob has one pair removed: two tiles in state 1 and a count of 1 at byte 12. Clearing
  // one tile leaves half a pair, a count of 2 lacks two tiles, and state 2 names a pair not yet
  // reached.
  const struct {
    const char *what;
    std::function<void(std::vector<uint8_t> &)> damage;
  } cases[] = {
      {"two tiles on one place", [&](auto &blob) { std::memcpy(tile(blob, other) + 1, tile(blob, single) + 1, 3); }},
      {"a removed pair of one tile", [&](auto &blob) { tile(blob, b)[4] = 0; }},
      {"two pairs removed, one pair of tiles", [](auto &blob) { blob[12] = 2; }},
      {"a tile removed past the pairs removed", [&](auto &blob) { tile(blob, single)[4] = 2; }},
      {"a fifth tile of a face",
       [&](auto &blob) {
         for (int i = 0; i < MAHJONG_MAXTILES; ++i)
           if (i != a && i != b && tile(blob, i)[0] != tile(blob, a)[0] && tile(blob, i)[0] <= 34) {
             // This face already has its four tiles, so one more makes five while places and
             // states stay as they were.
             tile(blob, i)[0] = tile(blob, a)[0];
             break;
           }
       }},
      {"a second tile of a single face", [&](auto &blob) { tile(blob, other)[0] = 35; }},
      {"a dealt start with a tile removed", [](auto &blob) { blob[1008 + 4] = 1; }},
  };
  for (const auto &c : cases) {
    std::vector<uint8_t> bad = good;
    c.damage(bad);
    EXPECT_FALSE(MJMahjongState::IsValidBlob(bad)) << c.what;
    EXPECT_FALSE(MJMahjongState().Load(bad)) << c.what;
  }
  std::vector<uint8_t> choosing = good;
  // The count of 2 that is refused in phase 2 passes in phase 0.
  choosing[1728] = 0;
  choosing[12] = 2;
  EXPECT_TRUE(MJMahjongState::IsValidBlob(choosing)) << "before the deal the tiles are dealt anew";

  // The layout maker's: blank tiles, nothing removed.
  MJMahjongState maker = StateWith({{0, 0, 6, 1}, {2, 0, 6, 1}, {2, 0, 5, 1}});
  std::vector<uint8_t> layout(kMahjongSaveSize);
  maker.Save(layout.data());
  EXPECT_TRUE(MJMahjongState::IsValidBlob(layout, true));
  EXPECT_FALSE(MJMahjongState::IsValidBlob(good, true)) << "a game is no layout";
  std::vector<uint8_t> bad = layout;
  tile(bad, 1)[0] = 9;
  EXPECT_FALSE(MJMahjongState::IsValidBlob(bad, true)) << "a face in a layout";
  bad = layout;
  tile(bad, 1)[4] = 1;
  EXPECT_FALSE(MJMahjongState::IsValidBlob(bad, true)) << "a removed tile in a layout";
  bad = layout;
  // Tile 2 lies above tile 1 at z 5; lowering it to z 6 puts both at (2, 0, 6).
  tile(bad, 2)[3] = 6;
  EXPECT_FALSE(MJMahjongState::IsValidBlob(bad, true)) << "two tiles on one place";
}

// Hints and reshuffles a saved game holds at the top of their fields stay there.
TEST(MJMahjongState, SavedCountsAtTheTopOfTheirFieldStayThere) {
  MJMahjongState s;
  MahjongRules::DealLayout(s);
  std::vector<uint8_t> blob(kMahjongSaveSize);
  s.Save(blob.data());
  // FF 7F, low byte first, is 32767, the largest int16_t. One more would wrap to -32768, so the
  // adders have to stop there.
  for (int at : {18, 20}) // hints, reshuffles
    blob[static_cast<size_t>(at)] = 0xFF, blob[static_cast<size_t>(at + 1)] = 0x7F;
  ASSERT_TRUE(s.Load(blob));
  s.AddHint();
  s.AddReshuffle();
  EXPECT_EQ(s.GetHintsUsed(), INT16_MAX);
  EXPECT_EQ(s.GetReshuffles(), INT16_MAX);
}
