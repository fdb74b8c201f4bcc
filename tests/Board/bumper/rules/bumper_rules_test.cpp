/*
 * Exercises the Bumper rules: which moves are refused and why, what an applied move does to cars,
 * deck and turn, and which saved records are accepted. Most tests place cars, give a card, call
 * ApplyMove and read the outcome from state.live, the position that all steps of a test share.
 * Order therefore matters, since a later step starts from whatever an earlier one left there.
 * Spaces are plain numbers: 0 to 59 run round the track, 101 and up belong to red, 301 and up to
 * yellow. One test needs no game at all and only measures the distance between track points and
 * pits.
 */
#include <gtest/gtest.h>

#include "bumper_fixture.h"
#include "bumper/rules/BumperTrack.h"

#include <cmath>
#include <functional>

using namespace bumper;

// Default colours: player 0 red (pit 101, exit 12, turn-off 10), player 1 yellow (pit 301,
// exit 42, turn-off 40), player 2 blue (exit 27), player 3 green (exit 57).

TEST_F(BumperTest, EachRefusalHasItsReasonAndMessage) {
  // The reason number is finer than the message: 8 and 19 share one text, as do 20 and 22, so both
  // number and key are compared.
  struct Case {
    const char *what;
    // rest and splitSpace describe an 8 that is partly spent. With 5 and 23, the car now on 23 has
    // already moved and 5 steps remain for a different car.
    int card, rest, splitSpace;
    // Cars not listed stand in their pit, which is why the rows with an empty red list can still
    // try to move from 101.
    std::vector<int> red, yellow;
    // A from and to of -1 ask for a draw instead of a move.
    int player, from, to, reason;
    const char *key;
  } cases[] = {
      {"not your turn", 5, 0, -1, {20}, {}, 1, 301, 42, 1, "SID_BUMPER_ILLEGAL_NOT_YOUR_TURN"},
      {"already drawn", 5, 0, -1, {20}, {}, 0, -1, -1, 2, "SID_BUMPER_ILLEGAL_ALREADY_ROLLED"},
      {"draw first", 0, 0, -1, {20}, {}, 0, 20, 25, 3, "SID_BUMPER_ILLEGAL_MUST_ROLL_FIRST"},
      {"not your piece", 5, 0, -1, {20}, {30}, 0, 30, 35, 4, "SID_BUMPER_ILLEGAL_NOT_YOUR_PIECE"},
      {"own piece there", 3, 0, -1, {20, 23}, {}, 0, 20, 23, 5, "SID_BUMPER_ILLEGAL_YOU_OCCUPY_DESTINATION"},
      {"other home stretch", 5, 0, -1, {20}, {}, 0, 20, 302, 6, "SID_BUMPER_ILLEGAL_NOT_YOUR_PERSONAL_SPACE"},
      {"pit needs 1 12 13", 5, 0, -1, {}, {}, 0, 101, 12, 7, "SID_BUMPER_ILLEGAL_BAD_START"},
      {"swap onto own turbo piece", 7, 0, -1, {20, 30}, {}, 0, 20, 30, 8,
       "SID_BUMPER_ILLEGAL_MUST_EXCHANGE_WITH_OPPONENT"},
      {"split rest unusable", 8, 0, -1, {20}, {}, 0, 20, 23, 9, "SID_BUMPER_ILLEGAL_WOULD_NOT_BE_ABLE_TO_USE_ALL"},
      {"split same piece", 0, 5, 23, {23, 40}, {}, 0, 23, 28, 10, "SID_BUMPER_ILLEGAL_MUST_SPLIT_TWO_CARS"},
      {"13 from the track", 13, 0, -1, {20}, {30}, 0, 20, 30, 11, "SID_BUMPER_ILLEGAL_MUST_BUMP_FROM_START"},
      {"bypass home stretch", 10, 0, -1, {5}, {}, 0, 5, 15, 13, "SID_BUMPER_ILLEGAL_CANNOT_BYPASS_HOME_STRETCH"},
      {"already finished", 3, 0, -1, {106, 20}, {}, 0, 106, 109, 14, "SID_BUMPER_ILLEGAL_ALREADY_FINISHED"},
      {"wrong count", 5, 0, -1, {20}, {}, 0, 20, 24, 15, "SID_BUMPER_ILLEGAL_WRONG_NUMBER_OF_SPACES"},
      {"12 from pit elsewhere", 12, 0, -1, {}, {}, 0, 101, 13, 16, "SID_BUMPER_ILLEGAL_MOVE_FROM_START_WITH_12"},
      {"7 from home stretch", 7, 0, -1, {102}, {30}, 0, 102, 30, 17, "SID_BUMPER_ILLEGAL_SWAP_CAR_NOT_ON_TRACK"},
      {"13 off the track", 13, 0, -1, {}, {}, 0, 101, 102, 18, "SID_BUMPER_ILLEGAL_MUST_BUMP_OPPONENT"},
      {"7 onto empty", 7, 0, -1, {20}, {}, 0, 20, 22, 19, "SID_BUMPER_ILLEGAL_MUST_EXCHANGE_WITH_OPPONENT"},
      {"13 onto empty", 13, 0, -1, {}, {}, 0, 101, 22, 20, "SID_BUMPER_ILLEGAL_BAD_MOVE"},
      {"other pit", 5, 0, -1, {20}, {}, 0, 20, 301, 22, "SID_BUMPER_ILLEGAL_BAD_MOVE"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Place(0, c.red);
    Place(1, c.yellow);
    Give(0, c.card);
    state.live.splitRemainder = c.rest;
    state.live.splitPieceSpace = c.splitSpace;
    EXPECT_EQ(Reason(c.player, c.from, c.to), c.reason);
    EXPECT_STREQ(ReasonKey(c.reason), c.key);
  }
  // The keys run from 1 to 22 here; just outside that range the result is null, so a caller has to
  // check it before using it as a string.
  EXPECT_EQ(ReasonKey(0), nullptr);
  EXPECT_EQ(ReasonKey(23), nullptr);
}

// Distances may run backwards: a 6 goes from 20 to 26 or nine back to 11, a 9 goes six back to 14,
// and an 11 goes to 31 or one back to 19. On the home stretch the finish needs an exact count, so
// 104 to 106 takes a 2 and not a 3.
TEST_F(BumperTest, CardsAllowTheirDistances) {
  struct Case {
    int card, from, to;
    bool legal;
  } cases[] = {
      {1, 101, 12, true},  {12, 101, 12, true}, {1, 101, 13, false}, {4, 20, 24, true}, {6, 20, 26, true},
      {6, 20, 11, true},   {9, 20, 14, true},   {11, 20, 19, true},  {11, 20, 31, true}, {10, 20, 30, true},
      {12, 20, 32, true},  {7, 20, 27, true},   {2, 104, 106, true}, {3, 104, 106, false}, {11, 102, 10, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.card << ": " << c.from << " -> " << c.to);
    Place(0, {c.from == 101 ? 101 : c.from});
    Place(1, {});
    Give(0, c.card);
    EXPECT_EQ(state.IsLegalMove(0, c.from, c.to), c.legal);
  }
  EXPECT_EQ(state.GetDistance(106, 12, 0), kFarAway); // past the finish there is nothing
  // The car is two short of the finish at 106, so a 3 overshoots, and a 3 does not bring a car out
  // of the pit either.
  Place(0, {104});
  Give(0, 3);
  EXPECT_FALSE(state.HasLegalMove(0, 0));
  EXPECT_EQ(state.GetDistance(102, 10, 0), -1);       // backing out leaves through the turn-off
}

// deckTop is the index of the next card, so a full deck starts at 53 and is drawn downwards.
TEST_F(BumperTest, DeckHoldsFiftyFourAndIsRebuiltAfterTheLast) {
  int counts[14] = {};
  ASSERT_EQ(state.live.deckTop, 53);
  for (int i = 0; i <= 53; ++i)
    counts[state.live.deck[i]]++;
  // Two values with five cards and eleven with four make 2 * 5 + 11 * 4 = 54.
  for (int v = 1; v <= 13; ++v)
    EXPECT_EQ(counts[v], v == 1 || v == 12 ? 5 : 4) << v;
  for (int i = 0; i < 54; ++i) {
    // Read before the draw, because drawing moves deckTop.
    const int top = state.live.deck[state.live.deckTop];
    // With a card still in hand the next draw would be refused as already drawn.
    state.live.currentCard = 0;
    state.ApplyMove(0, -1, -1, false);
    EXPECT_EQ(state.live.currentCard, top);
  }
  // The rebuild comes with the 54th draw itself, not with the one after it.
  EXPECT_TRUE(state.IsDeckFull());
}

// Card keys count from the top of the deck, so BumperCard1 lands at index 53 and BumperCard2 at
// 52. Piece keys number players and pieces from 1, while the starting player is a seat number from
// 0.
TEST_F(BumperTest, DebugKeysSetTheGameUpAndOutOfRangeOnesAreIgnored) {
  host.ini["BumperCard1"] = 13;
  host.ini["BumperCard2"] = 99; // ignored
  host.ini["BumperStartingPlayer"] = 1;
  host.ini["BumperPlayerPieceSpace_1_1"] = 33;
  host.ini["BumperPlayerPieceSpace_1_2"] = 302; // yellow's space: ignored for red
  host.ini["BumperPlayerPieceSpace_2_1"] = 305;
  state.NewGame();
  EXPECT_EQ(state.live.deck[53], 13);
  // With its key ignored this card is whatever the deck holds, so only its range can be checked.
  EXPECT_GE(state.live.deck[52], 1);
  EXPECT_LE(state.live.deck[52], 13);
  EXPECT_EQ(state.live.currentPlayer, 1);
  EXPECT_EQ(state.live.players[0].pieceSpace[0], 33);
  EXPECT_EQ(state.live.players[0].pieceSpace[1], 101);
  EXPECT_EQ(state.live.players[1].pieceSpace[0], 305);
  host.ini["BumperStartingPlayer"] = 3; // not seated
  state.NewGame();
  EXPECT_EQ(state.live.currentPlayer, 0);
  // A forced value discards the top card.
  const int top = state.live.deckTop;
  // When from is -1, a to that is not -1 is the value of the card to take, not a space.
  state.ApplyMove(0, -1, 5, false);
  EXPECT_EQ(state.live.currentCard, 5);
  EXPECT_EQ(state.live.deckTop, top - 1);
}

// Going by exit spaces, the colours lie round the track as red 12, blue 27, yellow 42, green 57.
// Play runs the other way, which gives seats 0, 3, 1, 2 and back to 0.
TEST_F(BumperTest, TurnOrderFollowsTheColoursDownwards) {
  host.SetOptions(4, 4, true);
  int order[5] = {0};
  for (int i = 1; i < 5; ++i)
    order[i] = state.GetNextPlayer(order[i - 1]);
  // red, green, yellow, blue
  EXPECT_EQ(std::vector<int>(order, order + 5), (std::vector<int>{0, 3, 1, 2, 0}));
  host.SetOptions(2, 4, true);
  // Green's and blue's seats are empty now, so the turn passes over them.
  EXPECT_EQ(state.GetNextPlayer(0), 1);
  EXPECT_EQ(state.GetNextPlayer(1), 0);
}

TEST_F(BumperTest, AThreeKeepsTheTurnAfterAMoveOrAPass) {
  Place(0, {20});
  Give(0, 3);
  state.ApplyMove(0, 20, 23, true);
  EXPECT_EQ(state.live.currentPlayer, 0);
  Give(0, 3);
  // A player of -1 makes this a pass; with player 0 the same two -1 values would be a draw.
  state.ApplyMove(-1, -1, -1, false);
  EXPECT_EQ(state.live.currentPlayer, 0);
  Give(0, 4);
  state.ApplyMove(-1, -1, -1, false);
  EXPECT_EQ(state.live.currentPlayer, 1);
  EXPECT_EQ(state.live.eventKind, kPassEvent);
}

// Moving 31 to 34 spends 3 of the 8, so 5 remain and the turn stays until another car has used
// them.
TEST_F(BumperTest, SplitEightKeepsTheTurnForAnotherPiece) {
  Place(0, {31, 40});
  Give(0, 8);
  state.ApplyMove(0, 31, 34, true);
  EXPECT_EQ(state.live.splitRemainder, 5);
  // The split car is remembered by the space it now stands on, not by its piece index.
  EXPECT_EQ(state.live.splitPieceSpace, 34);
  EXPECT_EQ(state.live.currentPlayer, 0);
  EXPECT_EQ(Reason(0, 34, 39), kMustSplitTwoCars);
  // The unspent 5 counts as a card in hand, so no new one may be drawn.
  EXPECT_EQ(Reason(0, -1, -1), kAlreadyDrawn);
  state.ApplyMove(0, 40, 45, true);
  EXPECT_EQ(state.live.splitRemainder, 0);
  EXPECT_EQ(state.live.currentPlayer, 1);
  // Using all 8 on one car leaves no remainder, and the turn passes at once.
  Place(0, {20, 40});
  Give(0, 8);
  state.ApplyMove(0, 20, 28, true);
  EXPECT_EQ(state.live.splitRemainder, 0);
  EXPECT_EQ(state.live.currentPlayer, 1);
}

// Turbo spaces lie 15 apart at 0, 15, 30 and 45. A car landing on one pushes the car already there
// to another instead of sending it to its pit.
TEST_F(BumperTest, TurboSpacesPushPiecesOnAndHome) {
  // Own piece on a turbo space: legal with turbo on, pushed to the next turbo space.
  Place(0, {27, 30});
  Give(0, 3);
  EXPECT_TRUE(state.IsLegalMove(0, 27, 30));
  state.ApplyMove(0, 27, 30, true);
  EXPECT_EQ(state.live.players[0].pieceSpace[0], 30);
  EXPECT_EQ(state.live.players[0].pieceSpace[1], 45);
  EXPECT_EQ(state.live.eventKind, kTurboEvent);
  // A chain: yellow on 45 pushed to 0 which holds red, pushed on... red's turbo space is on
  // red's side, so red goes straight home.
  state.live.eventKind = 0;
  // Cleared so that the turbo counts checked below come from this chain alone.
  state.ClearTurboInfo();
  Place(0, {0, 20});
  Place(1, {45, 41});
  Give(1, 4);
  state.ApplyMove(1, 41, 45, true);
  EXPECT_EQ(state.live.players[1].pieceSpace[1], 45);
  EXPECT_EQ(state.live.players[1].pieceSpace[0], 0);
  EXPECT_EQ(state.live.players[0].pieceSpace[0], 106);
  // The push straight home leaves 101 in the count, where yellow's ordinary push leaves 1.
  EXPECT_EQ(state.live.players[0].turboCount, 101);
  EXPECT_EQ(state.live.players[1].turboCount, 1);
  // Turbo off: own piece on the turbo space is in the way.
  host.SetOptions(2, 4, false);
  // The same position and card as in the first step, so the turbo option alone makes the
  // difference.
  Place(0, {27, 30});
  Give(0, 3);
  EXPECT_EQ(Reason(0, 27, 30), kYouOccupyDestination);
}

TEST_F(BumperTest, SlicksSweepEveryPieceButNotOnTheOwnSide) {
  // Yellow's slick start is 38 (side 2, position 8); red slides down to 43.
  Place(0, {35, 40});
  Place(1, {41});
  Give(0, 3);
  // The 3 ends on 38 and the slide carries the car on to 43. The cars on 40 and 41 lie in its path
  // and go back to their pits, red's own included.
  state.ApplyMove(0, 35, 38, true);
  EXPECT_EQ(state.live.players[0].pieceSpace[0], 43);
  EXPECT_EQ(state.live.players[0].pieceSpace[1], 101);
  EXPECT_EQ(state.live.players[1].pieceSpace[0], 301);
  // Adds up both players: one red car and one yellow car.
  EXPECT_EQ(state.GetTotalSlicked(), 2);
  // Red's own slick (8) does nothing.
  Place(0, {5, 10});
  // The car on 10 would be swept by a slide from 8, so its staying put shows that none took place.
  Give(0, 3);
  state.ApplyMove(0, 5, 8, true);
  EXPECT_EQ(state.live.players[0].pieceSpace[0], 8);
  EXPECT_EQ(state.live.players[0].pieceSpace[1], 10);
}

TEST_F(BumperTest, BumpsSwapsAndTheirEvents) {
  // Reset before each step so that an event left by an earlier one cannot pass for the new one.
  state.live.eventKind = 0;
  Place(0, {20});
  Place(1, {25});
  Give(0, 5);
  state.ApplyMove(0, 20, 25, true);
  EXPECT_EQ(state.live.players[1].pieceSpace[0], 301);
  EXPECT_EQ(state.live.eventKind, kBumpEvent);
  EXPECT_EQ(state.live.eventPlayer, 1); // a person bumped a computer: about the bumped one
  state.live.eventKind = 0;
  Place(0, {20});
  Place(1, {50});
  Give(0, 7);
  // A 7 can move seven spaces or exchange places with an opponent; this flag marks the move as an
  // exchange.
  state.live.swapChosen = true;
  state.ApplyMove(0, 20, 50, true);
  EXPECT_EQ(state.live.players[0].pieceSpace[0], 50);
  // In a swap the opponent takes the space the mover left, rather than going to the pit as in a
  // bump.
  EXPECT_EQ(state.live.players[1].pieceSpace[0], 20);
  EXPECT_EQ(state.live.eventKind, kGoodSwapEvent);
  state.live.eventKind = 0;
  state.live.swapChosen = false;
  Place(0, {});
  Place(1, {50});
  Give(0, 13);
  // A 13 takes a car from the pit directly onto an opponent's space, and it reports its own event
  // instead of the ordinary bump.
  state.ApplyMove(0, 101, 50, true);
  EXPECT_EQ(state.live.players[0].pieceSpace[0], 50);
  EXPECT_EQ(state.live.players[1].pieceSpace[0], 301);
  EXPECT_EQ(state.live.eventKind, kBumpCardEvent);
}

TEST_F(BumperTest, WinnerAndMargins) {
  EXPECT_EQ(state.GetWinner(), -1);
  Place(0, {106, 106, 106, 106});
  Place(1, {306});
  EXPECT_EQ(state.GetWinner(), 0);
  // The margin compares cars at the finish: 4 - 1 = 3 for red and 1 - 4 = -3 for yellow.
  EXPECT_EQ(state.GetLeadMargin(0), 3);
  EXPECT_EQ(state.GetLeadMargin(1), -3);
}

TEST_F(BumperTest, AppliedMoveThatIsRefusedChangesNothing) {
  Place(0, {20});
  Give(0, 5);
  const BumperPosition before = state.live;
  // From 20 to 26 is six spaces, but the card is a 5. The car and the card must both stay as they
  // were, so the player can still make a legal move.
  state.ApplyMove(0, 20, 26, true);
  EXPECT_EQ(state.live.players[0].pieceSpace[0], before.players[0].pieceSpace[0]);
  EXPECT_EQ(state.live.currentCard, 5);
  // The refusal is not silent: it reaches the host as an assert.
  EXPECT_FALSE(host.asserts.empty());
}

// Counts a saved game holds at the top of their fields stay there: another game started,
// another piece swept back, and the sweeps of all players added up.
TEST_F(BumperTest, SavedCountsAtTheTopOfTheirFieldStayThere) {
  state.live.gamesStarted = INT32_MAX;
  state.live.players[0].slickCount = state.live.players[1].slickCount = INT32_MAX;
  uint8_t record[kBumperRecordSize];
  // Going through the record shows that the largest counts survive saving and are still accepted
  // on loading.
  WriteBumperRecord(state.live, record);
  ASSERT_TRUE(state.IsPlayableRecord(record));
  state.SetFromRecord(record);
  // Two counts at INT32_MAX would overflow a plain 32-bit sum, so the total has to stop at the top
  // as well.
  EXPECT_EQ(state.GetTotalSlicked(), INT32_MAX);
  Place(0, {35, 40});
  Place(1, {41});
  Give(0, 3);
  // This slide sweeps one car of each player, so both full counts are asked to grow by one.
  state.ApplyMove(0, 35, 38, true);
  EXPECT_EQ(state.live.players[0].slickCount, INT32_MAX);
  EXPECT_EQ(state.live.players[1].slickCount, INT32_MAX);
  state.NewGame();
  EXPECT_EQ(state.live.gamesStarted, INT32_MAX);
}

// The pit places are fixed; a car stands about 25 pixels long, so no track point of either
// lane may lie nearer a pit place than that, or a car there hides under the pit's cars.
TEST(BumperTrack, EveryTrackPointKeepsACarsLengthFromThePits) {
  const int pits[4][2] = {{253, 153}, {253, 404}, {508, 404}, {508, 153}}; // piece 0; 26 apart along x
  for (int index = 0; index < 80; ++index) {
    if (index == 64 || index == 69 || index == 74 || index == 79)
      continue; // the finish rows are never read
    for (int lane = 0; lane < 2; ++lane)
      for (int point = 0; point < 3; ++point) {
        const BumperPoint &p = bumpertrack::TrackPoint(index, lane, point);
        for (const auto &pit : pits)
          for (int piece = 0; piece < 4; ++piece) {
            // For example, the last car of the first pit stands at 253 + 26 * 3 = 331, 153. A
            // track point at 331, 178 is exactly 25 away and just passes.
            const double d = std::hypot(p.x - (pit[0] + 26 * piece), p.y - pit[1]);
            EXPECT_GE(d, 25.0) << "index " << index << " lane " << lane << " point " << point << " at " << p.x << ","
                               << p.y << " near the pit place " << pit[0] + 26 * piece << "," << pit[1];
          }
      }
  }
}

// A saved record holds only what play can reach: one car a space (a player's own cars may
// share a turbo space; pits and finishes hold any number), picked and swap spaces on the
// board and counts not below 0.
TEST_F(BumperTest, ARecordPlayCannotReachIsRefused) {
  host.SetOptions(2, 4, true);
  state.NewGame();
  // Two cars share turbo space 0 and the fourth stays in the pit, so the accepted position already
  // includes a legal shared space.
  Place(0, {20, 0, 0});
  Place(1, {33});
  Give(0, 5);
  const int home1 = state.GetPlayerSpace(0, kHome1), pit = state.GetPlayerSpace(0, kPit);
  // Checks the written bytes, not the struct, since a record is what gets loaded.
  auto playable = [&](const BumperPosition &p) {
    uint8_t record[kBumperRecordSize];
    WriteBumperRecord(p, record);
    return state.IsPlayableRecord(record);
  };
  const BumperPosition good = state.live;
  // Must hold first, or the refusals below could come from a fault in the base position and prove
  // nothing.
  ASSERT_TRUE(playable(good)) << "own cars on a turbo space, the rest in the pit";
  BumperPosition finish = good;
  finish.players[0].pieceSpace[0] = finish.players[0].pieceSpace[3] = state.GetPlayerSpace(0, kFinish);
  EXPECT_TRUE(playable(finish)) << "two cars on the finish";
  // Each entry spoils one thing in an otherwise good position, so a refusal points to that rule.
  // 60, for instance, is one past the last track space, 59.
  const struct {
    const char *what;
    std::function<void(BumperPosition &)> spoil;
  } cases[] = {
      {"two players' cars on one space", [](BumperPosition &p) { p.players[1].pieceSpace[0] = 20; }},
      {"two of one player's cars off a turbo space", [](BumperPosition &p) { p.players[0].pieceSpace[1] = 20; }},
      {"two cars on a home-stretch space",
       [&](BumperPosition &p) { p.players[0].pieceSpace[0] = p.players[0].pieceSpace[1] = home1; }},
      {"a picked space off the board", [](BumperPosition &p) { p.selectedSpace = 99; }},
      {"a split car's space off the board", [](BumperPosition &p) { p.splitPieceSpace = 7777; }},
      {"a swap from a pit", [&](BumperPosition &p) { p.pendingSwapFrom = pit; }},
      {"a swap to no space", [](BumperPosition &p) { p.pendingSwapTo = 60; }},
      {"a turbo count below 0", [](BumperPosition &p) { p.players[1].turboCount = -1; }},
      {"a slick count below 0", [](BumperPosition &p) { p.players[0].slickCount = -3; }},
      {"games started below 0", [](BumperPosition &p) { p.gamesStarted = -1; }},
  };
  for (const auto &c : cases) {
    // A fresh copy each time, so that the damage from one case does not carry into the next.
    BumperPosition bad = good;
    c.spoil(bad);
    EXPECT_FALSE(playable(bad)) << c.what;
  }
}
