/*
 * Checks the stored form of the game record: where its fields lie, whether a game survives saving
 * and loading, and which damaged records are refused. GameInProgress supplies a game with some
 * history. Records pass between tables only as the bytes held by the recording host, so whatever a
 * second table shows has come through the stored form or from its defaults.
 */
#include "Palmtiles/rules/TileRules.h"
#include "tiles_test_support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tiles_test;

namespace {
// A dealt game with two pairs taken and a tile selected, as a player leaves it.
TilesRecord GameInProgress(Table &t) {
  t.game.NewGame();
  TilesRecord &r = t.record();
  for (int k = 0; k < 2; ++k) {
    t.board.ShowHint();
    t.board.PerformMatch();
  }
  // A hint selects two tiles. Dropping the second leaves a single selection, the state from which
  // the selection damage cases start.
  t.board.ShowHint();
  t.board.UnselectSlot(1);
  r.gameStarted = 1;
  r.elapsedSeconds = 321;
  // The defaults hold 0 here, so a count of 4 tells this game from a reset record.
  r.gamesPlayed = 4;
  return r;
}
} // namespace

TEST(TilesRecord, FieldsLieAtTheirStoredOffsets) {
  TilesRecord r;
  r.gamesPlayed = 0x1234;
  r.bestTime = 75;
  r.layoutIndex = 29;
  r.layoutOffsetX = -3;
  r.selected = {-1, 0x0102};
  r.tiles[0] = {1, 2, 3, 4, 5, 6, 7, 1};
  r.tiles[143].flags = 3;
  r.removalOrder[143] = 99;
  r.gameStarted = 1;
  auto b = r.Bytes();
  // Numbers are stored low byte first: gamesPlayed 0x1234 gives 0x34 at offset 8 and 0x12 at
  // offset 9.
  EXPECT_EQ(b[0], 0x40);
  EXPECT_EQ(b[1], 0x35);
  EXPECT_EQ(b[4], 1); // sounds on
  EXPECT_EQ(b[8], 0x34);
  EXPECT_EQ(b[9], 0x12);
  EXPECT_EQ(b[14], 75);
  EXPECT_EQ(b[19], 29);
  // A signed byte: -3 is stored as 256 - 3 = 253, or 0xFD.
  EXPECT_EQ(b[20], 0xFD);
  EXPECT_EQ(b[30], 0xFF);
  EXPECT_EQ(b[31], 0xFF);
  EXPECT_EQ(b[32], 0x02);
  EXPECT_EQ(b[33], 0x01);
  // The removal order takes one byte a slot from offset 47, so its 144 slots end at 190 and the
  // tiles begin at 191.
  EXPECT_EQ(b[47 + 143], 99);
  EXPECT_EQ((std::vector<uint8_t>(b.begin() + 191, b.begin() + 199)), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 1}));
  // A tile takes 8 bytes with its flags last. Slot 143 starts at 191 + 1144 = 1335 and has its
  // flags at 1342, just before gameStarted at 1343.
  EXPECT_EQ(b[191 + 8 * 143 + 7], 3);
  EXPECT_EQ(b[1343], 1);
  auto back = TilesRecord::Parse(b);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, r);
  // Cuts the record off before gameStarted; a short record is refused, not filled up.
  EXPECT_FALSE(TilesRecord::Parse(std::span(b).first(1343)));
}

TEST(TilesRecord, SavedGameComesBackAsItWas) {
  Table t;
  TilesRecord game = GameInProgress(t);
  t.host.soundsOn = false;
  t.game.SavePreferences();
  Table later;
  later.host.stored = t.host.stored;
  EXPECT_TRUE(later.game.LoadPreferences());
  // Saving takes the sound setting from the host, so the copy made before the save needs the same
  // change before it can be compared.
  game.soundOn = 0;
  EXPECT_EQ(later.record(), game);
  EXPECT_FALSE(later.host.soundsOn); // the setting survives a restart
}

TEST(TilesRecord, NoRecordOrAForeignOneGivesTheDefaults) {
  Table t;
  t.record().timerOn = 1;
  t.record().layoutIndex = 5;
  EXPECT_FALSE(t.game.LoadPreferences());
  EXPECT_EQ(t.record().layoutIndex, 0);
  EXPECT_EQ(t.record().timerOn, 1); // not a setting the reset touches
  // The host reports failure for any stored size other than the record's, and 100 bytes are too
  // few.
  t.host.stored = std::vector<uint8_t>(100, 0);
  EXPECT_FALSE(t.game.LoadPreferences());
}

TEST(TilesRecord, DamagedGameIsRefusedFieldByField) {
  // One way to spoil a good game. Each case aims at a single rule, so that a refusal points to
  // that rule.
  struct Case {
    const char *what;
    std::function<void(TilesRecord &)> damage;
  };
  // Some values are chosen to hit one check alone. A removed count of 146 is even, so it tests the
  // upper limit and not the pairing. The match kind formula gives a different kind for any start:
  // 5 becomes 6 and 30 becomes 1. The off-board case takes slot 1 when slot 0 is selected, so the
  // selection stays intact.
  const Case cases[] = {
      {"magic", [](TilesRecord &r) { r.magic = 0x3541; }},
      {"state", [](TilesRecord &r) { r.gameState = 7; }},
      {"tile set", [](TilesRecord &r) { r.tileSet = 2, r.tileSetBase = 2000; }},
      {"layout index", [](TilesRecord &r) { r.layoutIndex = 30; }},
      {"other layout", [](TilesRecord &r) { r.layoutIndex = 16; }},
      {"tile count", [](TilesRecord &r) { r.tileCount = 200; }},
      {"no tiles", [](TilesRecord &r) { r.tileCount = 0; }},
      {"top level", [](TilesRecord &r) { r.topLevel = 9; }},
      {"level start", [](TilesRecord &r) { r.levelStart[1] = 200; }},
      {"tile place", [](TilesRecord &r) { r.tiles[10].column += 2; }},
      {"tile face", [](TilesRecord &r) { r.tiles[10].face = 43, r.tiles[10].matchKind = 39; }},
      {"match kind", [](TilesRecord &r) { r.tiles[10].matchKind = 1 + r.tiles[10].matchKind % 30; }},
      {"flags", [](TilesRecord &r) { r.tiles[10].flags |= 0x80; }},
      {"odd removed count", [](TilesRecord &r) { r.removedCount = 3; }},
      {"removed count", [](TilesRecord &r) { r.removedCount = 146; }},
      {"removal slot", [](TilesRecord &r) { r.removalOrder[0] = 144; }},
      {"removal twice", [](TilesRecord &r) { r.removalOrder[1] = r.removalOrder[0]; }},
      {"removed tile on board", [](TilesRecord &r) { r.tiles[r.removalOrder[0]].flags |= kTileOnBoard; }},
      {"tile off board", [](TilesRecord &r) { r.tiles[r.selected[0] == 0 ? 1 : 0].flags = 0; }},
      {"selection slot", [](TilesRecord &r) { r.selected[0] = 144; }},
      {"selection negative", [](TilesRecord &r) { r.selected[0] = -7; }},
      {"selected tile removed", [](TilesRecord &r) { r.selected[0] = r.removalOrder[0]; }},
      {"second without first", [](TilesRecord &r) { r.selected[1] = r.selected[0], r.selected[0] = -1; }},
      {"same tile twice", [](TilesRecord &r) { r.selected[1] = r.selected[0]; }},
      {"box face", [](TilesRecord &r) { r.boxFace[1] = 43; }},
  };
  Table source;
  const TilesRecord good = GameInProgress(source);
  // If the undamaged game were refused too, the cases below would pass without testing their
  // damage.
  ASSERT_TRUE(HoldsSoundGame(good));
  for (const Case &c : cases) {
    TilesRecord bad = good;
    c.damage(bad);
    Table t;
    auto bytes = bad.Bytes();
    t.host.stored.emplace(bytes.begin(), bytes.end());
    EXPECT_FALSE(t.game.LoadPreferences()) << c.what;
    EXPECT_EQ(t.record().gamesPlayed, 0) << c.what; // the defaults, not the damaged record
    // The program goes on with a new game.
    t.board.StartNewGame(true);
    EXPECT_EQ(t.record().tileCount, 144) << c.what;
    EXPECT_TRUE(AnyMoveLeft(t.record())) << c.what;
  }
}

TEST(TilesRecord, SettingsResetKeepsTheTimerSetting) {
  Table t;
  // The fields start at values other than those the reset gives them, so each expectation proves a
  // write; timerOn has to keep its 1.
  t.record().timerOn = 1;
  t.record().tileSet = 1;
  t.record().tileSetBase = 1000;
  t.record().soundOn = 0;
  t.record().gamesPlayed = 9;
  t.game.ResetSettings();
  EXPECT_EQ(t.record().tileSet, 0);
  EXPECT_EQ(t.record().tileSetBase, 0);
  EXPECT_EQ(t.record().soundOn, 1);
  EXPECT_EQ(t.record().gamesPlayed, 0);
  EXPECT_EQ(t.record().timerOn, 1);
}
