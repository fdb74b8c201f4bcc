// Deal, turns, the end of the game, statistics, save and restore.
#include "doublecross_fixture.h"

#include "doublecross/rules/DblCrossBytes.h"
#include "doublecross/rules/DblCrossEngine.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Plays games against the rules server and checks the board, racks, bag, messages and saved bytes
// it leaves. A test builds a Game from seats, a dictionary and sometimes a seed, may overwrite the
// board, racks or scores, then acts through the client. Passing, exchanging and ending the game
// are followed by Doit(-1), which lets the server carry the request on; refused plays, seat
// changes, saves and restores are checked straight after the call. Drain hands over the messages
// sent so far, so tests that count messages drain earlier ones first where they would mix in.
const std::map<std::string, int> kFive = {{"STONE", 0}, {"NOTES", 1}, {"TONES", 1}, {"CAT", 0}};

int Letters(const DblCrossState &s) {
  int n = 0;
  for (uint8_t c : s.board)
    n += CellIsLetter(c);
  return n;
}

} // namespace

TEST(DblCrossDeal, LeavesTheBagByPlayersAndLaysAStableStartWord) {
  for (int seats = 2; seats <= 4; ++seats) {
    Game g(seats, kFive);
    const DblCrossState &s = g.S();
    // Each seat draws 6 of the 116 tiles and the start word takes 5, so two seats leave 116 - 12 -
    // 5 = 99 and four leave 87.
    EXPECT_EQ(s.bagCount, 116 - 6 * seats - 5) << seats;
    EXPECT_EQ(g.Srv().GetBag()->Size(), s.bagCount);
    EXPECT_EQ(Letters(s), 5);
    std::string word;
    // Cells run row by row, x = i % 15 and y = i / 15, so index 107 is (2, 7). Reading them in
    // this order spells the start word whether it lies across or down.
    for (int i = 0; i < 225; ++i)
      if (CellIsLetter(s.board[i])) {
        word += s.Letter(i % 15, i / 15);
        EXPECT_TRUE(s.IsStable(i % 15, i / 15));
        EXPECT_EQ(TileOwner(s, i % 15, i / 15), -1);
      }
    EXPECT_TRUE(word == "STONE" || word == "NOTES" || word == "TONES") << word;
    EXPECT_EQ(s.curPlayer, 0);
    for (int p = 0; p < seats; ++p)
      EXPECT_EQ(s.RackCount(p), 6);
  }
}

TEST(DblCrossDeal, CornerBombsTakeTheSeatsColours) {
  struct Case {
    int seats;
    int kinds[4]; // colour at (0,0), (14,0), (14,14), (0,14); 0 no bomb
  } cases[] = {{2, {1, 2, 1, 2}}, {3, {1, 2, 3, 0}}, {4, {1, 2, 3, 4}}};
  const int corners[4][2] = {{0, 0}, {14, 0}, {14, 14}, {0, 14}};
  for (const Case &c : cases) {
    Game g(c.seats, kFive);
    const DblCrossState &s = g.S();
    for (int k = 0; k < 4; ++k) {
      const int idx = FindSpecial(s, corners[k][0], corners[k][1]);
      if (c.kinds[k] == 0) {
        // With three seats the corner (0,14) has no bomb, yet another special may be drawn there,
        // so the check rejects just the kinds '+' to '.', which are '*' plus colours 1 to 4.
        EXPECT_TRUE(idx < 0 || s.special[idx].kind < '+' || s.special[idx].kind > '.') << "no coloured bomb";
      } else {
        ASSERT_EQ(idx, k) << c.seats;
        EXPECT_EQ(s.special[k].kind, '*' + c.kinds[k]) << c.seats << " corner " << k;
      }
    }
  }
}

TEST(DblCrossDeal, NoSpecialBesideTheStartWordOrItsOwnKind) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    Game g(2, kFive, seed);
    DblCrossSettings o = g.host.Options();
    o.directionalBombs = o.blockSpaces = 1;
    g.host.SetOptions(o);
    g.client.RestartGame(&g.block);
    g.client.Doit(-1);
    g.client.Doit(-1);
    g.Drain();
    const DblCrossState &s = g.S();
    int placed = 0;
    // Entries 0 to 3 belong to the corner bombs, so the drawn specials are entries 4 to 26, 27 - 4
    // = 23 of them, and with both options on each has to be filled.
    for (int k = 4; k < 27; ++k) {
      const DblCrossSpecial &sp = s.special[k];
      ASSERT_FALSE(sp.Empty()) << seed << " entry " << k;
      ++placed;
      const int d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
      for (const auto &o2 : d) {
        EXPECT_FALSE(s.IsLetter(sp.x + o2[0], sp.y + o2[1])) << seed << " entry " << k;
        const int n = FindSpecial(s, sp.x + o2[0], sp.y + o2[1]);
        EXPECT_TRUE(n < 0 || s.special[n].kind != sp.kind) << seed << " entry " << k;
      }
    }
    EXPECT_EQ(placed, 23);
    int doubler = 0, filler = 0;
    for (int k = 0; k < 6; ++k) {
      // Each comparison adds 1 or 0, so the sums count how many of the six mystery outcomes are 8
      // and how many are 9; a deal must hold exactly one of each.
      doubler += g.Srv().MysteryOutcome(k) == 8;
      filler += g.Srv().MysteryOutcome(k) == 9;
      EXPECT_LT(g.Srv().MysteryOutcome(k), 20);
    }
    EXPECT_EQ(doubler, 1);
    EXPECT_EQ(filler, 1);
  }
}

TEST(DblCrossDeal, TheMillisecondSeedGovernsTheDeal) {
  Game a(2, kFive, 3), b(2, kFive, 3), same(2, kFive, 3);
  EXPECT_EQ(std::string(a.S().rack[0], 6) + a.Srv().GetBag()->Letters(),
            std::string(same.S().rack[0], 6) + same.Srv().GetBag()->Letters());
  // The seed takes effect at a deal, so it must change before RestartGame; until then this game
  // was built with the same seed as the first.
  b.host.seed = 2000; // another millisecond
  b.client.RestartGame(&b.block);
  b.client.Doit(-1);
  b.client.Doit(-1);
  EXPECT_NE(std::string(a.S().rack[0], 6) + a.Srv().GetBag()->Letters(),
            std::string(b.S().rack[0], 6) + b.Srv().GetBag()->Letters());
}

TEST(DblCrossTurns, PassesByEveryPlayerSetGameOverAndAPlayResetsTheCount) {
  Game g(3, kFive);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(g.S().gameOver, 0);
    g.client.EndTurn();
    g.client.Doit(-1);
    EXPECT_EQ(g.S().turnEnd, 1);
  }
  EXPECT_EQ(g.S().gameOver, 1);
  g.client.ClearPasses();
  EXPECT_EQ(g.S().gameOver, 0);
  g.client.EndTurn();
  g.client.Doit(-1);
  g.SetBoard({"", "", "", "", "", "", "", ".CAT"});
  // CAT lies at x = 1 to 3 on row 7, so S goes to the free square x = 4. The rack is set for
  // curPlayer because the turn has moved on from the player who passed.
  g.SetRack(g.S().curPlayer, "S");
  g.client.PlayTile('S', 4, 7, g.S().curPlayer, 0);
  if (g.Srv().GetServerState() != DSS_NEXT_TURN)
    g.client.EndTurn();
  g.client.Doit(-1);
  g.client.EndTurn();
  g.client.Doit(-1);
  // Pass, play, pass: the play set the count back to 0, so the last pass makes it 1, not 2.
  EXPECT_EQ(g.Srv().Passes(), 1u);
  EXPECT_EQ(g.S().gameOver, 0);
}

TEST(DblCrossTurns, ExchangeReturnsTheRackToTheBagsEndAndRefills) {
  Game g(2, kFive);
  const std::string rack(g.S().rack[0], 6);
  const int bag = g.Srv().GetBag()->Size();
  g.client.ExchangeRack();
  g.client.Doit(-1);
  g.client.Doit(-1);
  auto messages = g.Drain();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0]->GetType(), DCM_RACK_EXCHANGED);
  EXPECT_EQ(messages[1]->GetType(), DCM_TURN_STARTED);
  EXPECT_EQ(g.S().turnEnd, 2);
  EXPECT_EQ(g.S().RackCount(0), 6);
  EXPECT_EQ(g.Srv().GetBag()->Size(), bag);
  std::string back;
  // Tiles go back from slot 5 down to slot 0, so a rack ABCDEF stands as FEDCBA at the bag's end.
  // It is still there after six tiles were drawn to refill, so the refill must not take from that
  // end.
  for (int slot = 5; slot >= 0; --slot)
    back += rack[static_cast<size_t>(slot)];
  const std::string letters = g.Srv().GetBag()->Letters();
  EXPECT_EQ(letters.substr(letters.size() - 6), back);
}

TEST(DblCrossTurns, AnEmptyBagAndAnEmptyRackEndTheGameWhenPlayComesBack) {
  Game g(2, kFive);
  // DrawTile hands over a tile the caller must delete and gives null once the bag is empty, which
  // ends the loop.
  while (DblCrossTile *t = g.Srv().GetBag()->DrawTile())
    delete t;
  g.SetRack(0, "");
  g.SetRack(1, "QZ");
  g.client.EndTurn();
  g.client.Doit(-1); // to player 1; player 0 found out of tiles
  EXPECT_EQ(g.S().curPlayer, 1);
  g.client.EndTurn();
  g.client.Doit(-1); // back to player 0
  EXPECT_EQ(g.Srv().GetServerState(), DSS_END_GAME);
  g.Drain();
  g.client.Doit(-1);
  auto messages = g.Drain();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]->GetType(), DCM_GAME_OVER);
  EXPECT_EQ(messages[0]->GetPayload(), nullptr);
}

TEST(DblCrossEnd, PenaltiesFloorRackLettersButNotBoardLettersAndCountStatistics) {
  Game g(3, kFive);
  g.SetBoard({"", "", "", "", "", "", "", ".CAT..cat"});
  // The lower-case cat at x = 6 to 8 is unstable, and giving it to seat 1 makes that seat pay for
  // three board letters on top of its rack.
  g.SetOwner(6, 7, 1);
  g.SetOwner(7, 7, 1);
  g.SetOwner(8, 7, 1);
  g.S().score[0] = 30;
  g.S().score[1] = 2;
  g.S().score[2] = 30;
  g.SetRack(0, "AB");
  g.SetRack(1, "ABCDEF");
  g.SetRack(2, "AB");
  DblCrossSettings stats;
  // An earlier best of 10 lets the test see it replaced by 22; with three seats entry 1 is used
  // and entry 0 stays 0.
  stats.highScore[1] = 10;
  stats.Write(g.host.seats[0].data());
  g.client.EndGame();
  g.client.Doit(-1);
  // A and B cost 8 points together, so 30 becomes 22 for seats 0 and 2, which share the lead and
  // so count a tied game and no win.
  EXPECT_EQ(g.S().score[0], 22);
  EXPECT_EQ(g.S().score[1], -3) << "0 after the rack, then -1 for each unstable letter";
  EXPECT_EQ(g.S().score[2], 22);
  DblCrossSettings s0, s1;
  s0.Read(g.host.seats[0].data());
  s1.Read(g.host.seats[1].data());
  EXPECT_EQ(s0.gamesPlayed, 1);
  EXPECT_EQ(s0.winCount, 0);
  EXPECT_EQ(s0.gamesTied, 1);
  EXPECT_EQ(s0.highScore[1], 22);
  EXPECT_EQ(s0.highScore[0], 0);
  EXPECT_EQ(s1.gamesPlayed, 1);
  EXPECT_EQ(s1.gamesTied, 0);
  EXPECT_EQ(g.host.written, (std::vector<int>{0, 1, 2}));
}

// Scores a saved game holds at the ends of their field: the penalties stop at the floor
// instead of wrapping past it.
TEST(DblCrossEnd, ScoresAtTheEndsOfTheirFieldStayInIt) {
  Game g(2, kFive);
  g.S().score[0] = INT32_MIN;
  g.S().score[1] = INT32_MAX;
  g.SetRack(0, "ABCDEF");
  g.SetRack(1, "AB");
  g.client.EndGame();
  g.client.Doit(-1);
  EXPECT_EQ(g.S().score[0], 0);
  EXPECT_EQ(g.S().score[1], INT32_MAX - 8);
}

TEST(DblCrossEnd, NobodyWinsWhenEveryScoreIsZero) {
  Game g(2, kFive);
  g.SetRack(0, "");
  g.SetRack(1, "");
  g.client.EndGame();
  g.client.Doit(-1);
  DblCrossSettings s0;
  s0.Read(g.host.seats[0].data());
  EXPECT_EQ(s0.gamesPlayed, 1);
  // Equal scores would otherwise count as a tie, but at 0 to 0 the game is counted as played and
  // neither won nor tied.
  EXPECT_EQ(s0.winCount + s0.gamesTied, 0);
}

TEST(DblCrossSave, RoundTripsAndPlayGoesOnAlike) {
  Game g(2, kFive);
  g.S().score[1] = 17;
  uint8_t blob[DBLCROSS_SAVED_SIZE];
  std::memset(blob, 0, sizeof blob);
  // SaveGame leaves this field alone, so the 2 written beforehand must still be there afterwards.
  dblbytes::Put16(blob, 22, 2); // the room's game phase: ended
  g.client.SaveGame(blob, 444);
  EXPECT_EQ(dblbytes::U16(blob, 572), 444);
  EXPECT_EQ(dblbytes::U16(blob, 22), 2);
  // The bag is stored from offset 586 as text in bag order, closed by a zero byte that ends this
  // string.
  EXPECT_EQ(std::string(reinterpret_cast<char *>(blob + 586)), g.Srv().GetBag()->Letters());

  Game other(2, kFive, 99);
  ASSERT_TRUE(other.client.RestoreGame(blob, sizeof blob));
  auto messages = other.Drain();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]->GetType(), DCM_RESTORED);
  EXPECT_EQ(std::memcmp(messages[0]->GetPayload(), blob, sizeof blob), 0);
  EXPECT_EQ(other.S().score[1], 17);
  EXPECT_EQ(other.Srv().GetBag()->Letters(), g.Srv().GetBag()->Letters());
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(other.Srv().MysteryOutcome(k), g.Srv().MysteryOutcome(k));
  for (Game *x : {&g, &other}) {
    x->client.ExchangeRack();
    x->client.Doit(-1);
    x->client.Doit(-1);
  }
  EXPECT_EQ(std::string(g.S().rack[1], 6), std::string(other.S().rack[1], 6));
  // Both buffers start as zeros because SaveGame skips some bytes, such as the game phase;
  // leftover stack bytes there could make the comparison fail.
  uint8_t again[DBLCROSS_SAVED_SIZE] = {}, mine[DBLCROSS_SAVED_SIZE] = {};
  other.client.SaveGame(again, 0);
  g.client.SaveGame(mine, 0);
  EXPECT_EQ(std::memcmp(again, mine, sizeof mine), 0);
}

TEST(DblCrossSave, DamagedBlobsAreRefusedAndChangeNothing) {
  Game g(2, kFive);
  uint8_t good[DBLCROSS_SAVED_SIZE] = {};
  g.client.SaveGame(good, 0);
  ASSERT_TRUE(DblCrossSavedState::Check(good, sizeof good));
  struct Case {
    const char *what;
    int offset, value;
  } cases[] = {
      {"numPlayers", 12, 5},       {"curPlayer", 14, 2},       {"minWordSize", 18, 9},
      {"bagCount", 24, 200},       {"multiplier", 26, 3},      {"cell", 12 + 15 + 3, 31},
      {"owner", 12 + 15 + 3, 0x61}, {"rack", 12 + 269, '?'},    {"colour", 12 + 332, 1},
      {"kind", 12 + 344 + 1, 7},   {"special", 12 + 362, 'x'}, {"bomb", 12 + 549, 'Q'},
      {"bonusIndex", 2, 8},        {"outcome", 574, 20},       {"bag letter", 586, '1'},
      {"emptySlots", 8, 7},
  };
  // Each case breaks one byte in a fresh copy of a record that passed, so the refusal comes from
  // that field. With two seats, for example, curPlayer may be 0 or 1, and 2 is refused.
  for (const Case &c : cases) {
    uint8_t bad[DBLCROSS_SAVED_SIZE];
    std::memcpy(bad, good, sizeof bad);
    bad[c.offset] = static_cast<uint8_t>(c.value);
    EXPECT_FALSE(DblCrossSavedState::Check(bad, sizeof bad)) << c.what;
  }
  uint8_t noEnd[DBLCROSS_SAVED_SIZE];
  std::memcpy(noEnd, good, sizeof noEnd);
  std::memset(noEnd + 586, 'E', 118);
  EXPECT_FALSE(DblCrossSavedState::Check(noEnd, sizeof noEnd));
  EXPECT_FALSE(DblCrossSavedState::Check(good, 703));
  EXPECT_FALSE(DblCrossSavedState::Check(nullptr, 704));

  const std::string bag = g.Srv().GetBag()->Letters();
  uint8_t bad[DBLCROSS_SAVED_SIZE];
  std::memcpy(bad, good, sizeof bad);
  bad[12] = 9;
  EXPECT_FALSE(g.client.RestoreGame(bad, sizeof bad));
  EXPECT_EQ(g.Drain().size(), 0u);
  EXPECT_EQ(g.S().numPlayers, 2);
  EXPECT_EQ(g.Srv().GetBag()->Letters(), bag);
}

// A restored state is one the game can reach: each field out of its range, or at odds with the
// rest of the record, is refused. The good record has a corner bomb, a mystery space with its
// drawn outcome, a bonus space and a directional bomb space.
TEST(DblCrossSave, EveryFieldOutOfRangeOrAtOddsWithTheRestIsRefused) {
  Game g(2, kFive);
  g.SetBoard({"*..|", "", "...?", "", ".$", "", "", ".STONE"});
  g.Srv().mysteryOutcome[0] = 8;
  g.S().score[1] = 17;
  uint8_t good[DBLCROSS_SAVED_SIZE] = {};
  dblbytes::Put16(good, 22, 1);
  g.client.SaveGame(good, 600);
  ASSERT_TRUE(DblCrossSavedState::Check(good, sizeof good));
  DblCrossSavedState base;
  base.Read(good);
  ASSERT_EQ(base.state.special[21].kind, '&');
  ASSERT_EQ(base.state.special[13].kind, '$');
  struct Case {
    const char *what;
    void (*damage)(DblCrossSavedState &);
    // Some rows marked true sit right beside refused ones, such as -116 against -117, so a check
    // that is too strict fails as well.
    bool accepted;
  } cases[] = {
      {"the room's game phase past ended", [](DblCrossSavedState &s) { s.state.gamePhase = 3; }, false},
      {"seven tiles drawn", [](DblCrossSavedState &s) { s.state.drawn[0] = 7; }, false},
      {"tiles drawn below none", [](DblCrossSavedState &s) { s.state.drawn[3] = -1; }, false},
      {"a score no game makes", [](DblCrossSavedState &s) { s.state.score[1] = 100000; }, false},
      {"a score below the end's penalties", [](DblCrossSavedState &s) { s.state.score[0] = -117; }, false},
      {"the end's penalties at most", [](DblCrossSavedState &s) { s.state.score[0] = -116; }, true},
      {"an empty seat's colour", [](DblCrossSavedState &s) { s.state.colour[3] = 0; }, false},
      {"an empty seat's skill", [](DblCrossSavedState &s) { s.state.skill[2] = 9; }, false},
      {"an empty seat's skill cleared", [](DblCrossSavedState &s) { s.state.skill[2] = 0xFF; }, true},
      {"a stabilised square left from a play", [](DblCrossSavedState &s) { s.state.stabX = s.state.stabY = 5; }, false},
      {"half a stabilised square", [](DblCrossSavedState &s) { s.state.stabY = 3; }, false},
      {"a start-word letter unstable", [](DblCrossSavedState &s) { s.state.SetStable(1, 7, false); }, false},
      {"a stable bit past the board", [](DblCrossSavedState &s) { s.state.stable[28] |= 0x01; }, false},
      {"a mystery space at a bomb's index",
       [](DblCrossSavedState &s) {
         s.state.special[5] = s.state.special[21];
         s.state.special[21] = DblCrossSpecial();
       },
       false},
      {"a coloured bomb off its corner",
       [](DblCrossSavedState &s) {
         // The bomb's entry and its board cell move together to (1,0), so the two still agree and
         // the record fails because entry 0 must stay at (0,0).
         s.state.special[0].x = 1;
         s.state.SetCell(0, 0, 0);
         s.state.SetCell(1, 0, DBL_BOMB_SPACE);
       },
       false},
      {"two specials on one square", [](DblCrossSavedState &s) { s.state.special[14] = s.state.special[13]; }, false},
      {"a mystery space without its outcome", [](DblCrossSavedState &s) { s.mysteryOutcome[0] = 0xFFFF; }, false},
      {"an outcome whose space is gone",
       [](DblCrossSavedState &s) {
         // With its square cleared the space needs no outcome, so 0xFFFF is accepted here, though
         // the case above refuses it while the square is still marked.
         s.state.SetCell(3, 2, 0);
         s.mysteryOutcome[0] = 0xFFFF;
       },
       true},
      {"a bonus value off the ladder", [](DblCrossSavedState &s) { s.bonusValue = 7; }, false},
      {"more time left than a turn has", [](DblCrossSavedState &s) { s.timeLeft = 3601; }, false},
      {"two Z tiles", [](DblCrossSavedState &s) { std::memcpy(s.bag, "ZZ", 3); }, false},
  };
  for (const Case &c : cases) {
    DblCrossSavedState s = base;
    c.damage(s);
    uint8_t bad[DBLCROSS_SAVED_SIZE];
    s.Write(bad);
    EXPECT_EQ(DblCrossSavedState::Check(bad, sizeof bad), c.accepted) << c.what;
    Game other(2, kFive, 99);
    uint8_t before[DBLCROSS_STATE_SIZE];
    other.S().Write(before);
    EXPECT_EQ(other.client.RestoreGame(bad, sizeof bad), c.accepted) << c.what;
    if (!c.accepted) {
      uint8_t after[DBLCROSS_STATE_SIZE];
      other.S().Write(after);
      EXPECT_EQ(std::memcmp(before, after, sizeof after), 0) << c.what;
    }
  }
}

TEST(DblCrossPlays, BadSeatSlotCellOrLetterAssertsAndChangesNothing) {
  Game g(2, kFive);
  // Seat 0 is in turn and holds C in slot 0. In order, the cases use the wrong seat, a seat that
  // doesn't exist, slots -1 and 6, two squares off the board, a letter slot 0 doesn't hold, and a
  // taken square: (1,7) is the A of CAT.
  g.SetRack(0, "CATS");
  g.SetBoard({"", "", "", "", "", "", "", "CAT"});
  uint8_t before[DBLCROSS_STATE_SIZE];
  g.S().Write(before);
  struct Case {
    char letter;
    int x, y, player, slot;
  } cases[] = {{'C', 5, 5, 1, 0}, {'C', 5, 5, 7, 0}, {'C', 5, 5, 0, -1}, {'C', 5, 5, 0, 6},
               {'C', 15, 5, 0, 0}, {'C', 5, -1, 0, 0}, {'A', 5, 5, 0, 0}, {'C', 1, 7, 0, 0}};
  for (const Case &c : cases) {
    g.host.asserts.clear();
    g.client.PlayTile(c.letter, c.x, c.y, static_cast<int16_t>(c.player), static_cast<int16_t>(c.slot));
    EXPECT_EQ(g.host.asserts, "dblsrv: false\n") << c.letter << c.x << c.y << c.player << c.slot;
    uint8_t after[DBLCROSS_STATE_SIZE];
    g.S().Write(after);
    EXPECT_EQ(std::memcmp(before, after, sizeof after), 0);
  }
  g.host.asserts.clear();
  g.client.PlayBomb(30047, 3, 3, 0, 0); // holds no bomb
  g.client.PlayBomb(30047, 3, 3, 0, 9);
  EXPECT_EQ(g.host.asserts, "dblsrv: false\ndblsrv: false\n");
  EXPECT_EQ(g.Drain().size(), 0u);
}

TEST(DblCrossPlayers, ADroppedPlayersTilesGoToTheBagsFrontAndTheCornersRecolour) {
  Game g(3, kFive);
  const std::string dropped(g.S().rack[2], 6);
  const int bag = g.Srv().GetBag()->Size();
  DblCrossPlayerBlock two = g.block;
  two.numPlayers = 2;
  two.playerKind[2] = 0xFF;
  const int taken = FindSpecial(g.S(), 0, 14); // another space drawn on the free corner
  // With three seats this corner has no coloured bomb, so a drawn special may lie there; its entry
  // and its cell are both cleared to leave the corner free for the bomb.
  if (taken >= 0) {
    g.S().special[taken] = DblCrossSpecial();
    g.S().SetCell(0, 14, 0);
  }
  g.client.UpdatePlayers(&two, true);
  auto m = g.Drain();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0]->GetType(), DCM_PLAYERS_CHANGED);
  EXPECT_EQ(g.S().numPlayers, 2);
  EXPECT_EQ(g.S().playerKind[2], 0xFF);
  EXPECT_EQ(g.S().RackCount(2), 0);
  EXPECT_EQ(g.Srv().GetBag()->Size(), bag + 6);
  std::string front = g.Srv().GetBag()->Letters().substr(0, 6), expected;
  // Tiles go to the front one by one from slot 0, each before the last, so ABCDEF becomes FEDCBA.
  for (char c : dropped)
    expected.insert(expected.begin(), c);
  EXPECT_EQ(front, expected);
  EXPECT_EQ(g.S().special[2].kind, '*' + 1) << "(14,14) takes the first player's colour with two";
  EXPECT_EQ(g.S().special[3].kind, '*' + 2);
  for (int k = 0; k < 6; ++k) {
    const int o = g.Srv().MysteryOutcome(k);
    // Outcomes 10 to 13 stand for colours 1 to 4, hence o - 9: outcome 12 is colour 3, which no
    // seat holds once the third player has left.
    EXPECT_FALSE(o >= 10 && o <= 13 && g.S().PlayerOfColour(o - 9) < 0) << "a bomb of a colour nobody has";
  }
}

TEST(DblCrossDeal, ADictionaryWithoutAFittingStartWordDealsWithoutOne) {
  Game g(2, {{"ZZZZZ", 0}, {"CAT", 0}});
  int letters = 0;
  for (uint8_t c : g.S().board)
    letters += CellIsLetter(c);
  EXPECT_EQ(letters, 0);
  // Two racks of 6 leave 116 - 12 = 104; no further 5 tiles go, since no start word was laid.
  EXPECT_EQ(g.S().bagCount, 116 - 12);
  EXPECT_EQ(g.host.asserts, "");
}
