// The position: reset, a game's start, and the saved-game blob with its checks.
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MahjongRules.h"
#include "mahjongtest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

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
    MahjongRules::RemovePair(t, 0, 1);
    std::vector<uint8_t> before(kMahjongSaveSize);
    t.Save(before.data());
    EXPECT_FALSE(t.Load(bad)) << c.what;
    std::vector<uint8_t> after(kMahjongSaveSize);
    t.Save(after.data());
    EXPECT_EQ(after, before) << c.what << ": the state is unchanged";
  }
  std::vector<uint8_t> userPath = good;
  std::memcpy(userPath.data() + 28, ".\\Layouts\\User03.mjl", 21);
  EXPECT_TRUE(MJMahjongState().Load(userPath));
}

// Hints and reshuffles a saved game holds at the top of their fields stay there.
TEST(MJMahjongState, SavedCountsAtTheTopOfTheirFieldStayThere) {
  MJMahjongState s;
  MahjongRules::DealLayout(s);
  std::vector<uint8_t> blob(kMahjongSaveSize);
  s.Save(blob.data());
  for (int at : {18, 20}) // hints, reshuffles
    blob[static_cast<size_t>(at)] = 0xFF, blob[static_cast<size_t>(at + 1)] = 0x7F;
  ASSERT_TRUE(s.Load(blob));
  s.AddHint();
  s.AddReshuffle();
  EXPECT_EQ(s.GetHintsUsed(), INT16_MAX);
  EXPECT_EQ(s.GetReshuffles(), INT16_MAX);
}
