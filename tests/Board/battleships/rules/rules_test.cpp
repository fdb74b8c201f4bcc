/*
 * Checks salvo sizes, target lists, sinking, volley results, grid packing and start-of-volley
 * comments on small set-up games. Most tests place kRowsFleet, so ship squares are known: type k
 * starts at column 0 of row 2k. Shots go through ShootAt, which targets a square, fires its slot
 * and frees it, or through PlayVolleyAtOnce, which plays both sides' lists. A side's targets and
 * shots are marked on its opponent's own grid, which is why tests shoot with one side and look at
 * the other.
 */
#include "battletest.h"
#include "battleships/rules/BattleVolley.h"

#include <gtest/gtest.h>

namespace {
// Fires one shot of `side` at (x, y) and lands it.
int ShootAt(BattleSide &side, int x, int y) {
  // The square must be unfired and the list must have room, or this expectation fails.
  EXPECT_EQ(side.ToggleTarget(x, y, true), SQUARESTATE_TARGETED);
  int sunk = -1;
  for (int i = 0; i < kBattleMaxTargets; ++i)
    if (side.Target(i).x == x && side.Target(i).y == y) {
      sunk = FireAndLand(side, i);
      // Frees the slot for the next shot. With a salvo of 1, as in FixedSalvoIsTheOption, a slot
      // left taken would block the second one.
      side.ClearResolvedTarget(i);
    }
  return sunk;
}

void SinkShip(BattleSide &shooter, int type) {
  // The squares come from the opponent's placed ship, so its fleet must be placed first and none
  // of this ship's squares fired at yet.
  const BattleShip &ship = shooter.GetOpponent()->Ship(type);
  for (int i = 0; i < ship.GetLength(); ++i)
    ShootAt(shooter, ship.SegmentX(i), ship.SegmentY(i));
}
} // namespace

TEST(BattleRules, VaryingSalvoFollowsTheFleet) {
  Battle b(0);
  Battle::Place(b.two, kRowsFleet);
  EXPECT_EQ(b.two.GetMissiles(), 6);
  // With option 0 the carrier accounts for two of the six missiles. The next three ships take
  // three more, leaving one for the patrol boat.
  SinkShip(b.one, SHIP_CARRIER);
  EXPECT_EQ(b.two.GetMissiles(), 4);
  for (int type : {SHIP_BATTLESHIP, SHIP_DESTROYER, SHIP_SUBMARINE})
    SinkShip(b.one, type);
  EXPECT_EQ(b.two.GetMissiles(), 1);
  EXPECT_EQ(b.two.ShipsAfloat(), 1);
}

TEST(BattleRules, FixedSalvoIsTheOption) {
  for (int option : {1, 3, 6}) {
    Battle b(option);
    Battle::Place(b.two, kRowsFleet);
    // A lost carrier would lower a varying salvo; a fixed one has to stay as it was.
    SinkShip(b.one, SHIP_CARRIER);
    EXPECT_EQ(b.two.GetMissiles(), option);
  }
}

TEST(BattleRules, ToggleTargetByState) {
  struct Case {
    int state;
    bool allowRemove;
    int expected;
  } cases[] = {
      {SQUARESTATE_EMPTY, true, SQUARESTATE_TARGETED},    {SQUARESTATE_TARGETED, true, SQUARESTATE_EMPTY},
      {SQUARESTATE_TARGETED, false, SQUARESTATE_TARGETED}, {SQUARESTATE_MISS, true, SQUARESTATE_MISS},
      {SQUARESTATE_HIT, true, SQUARESTATE_HIT},            {SQUARESTATE_SUNK, false, SQUARESTATE_SUNK},
  };
  for (const Case &c : cases) {
    Battle b(6);
    // A targeted square has to be made through ToggleTarget so that the list holds it too; the
    // other states live in the grid alone.
    if (c.state == SQUARESTATE_TARGETED)
      b.one.ToggleTarget(4, 4, false);
    else
      b.two.OwnGrid()[4][4].state = c.state;
    const int before = b.one.GetNumTargeted();
    EXPECT_EQ(b.one.ToggleTarget(4, 4, c.allowRemove), c.expected) << c.state;
    EXPECT_EQ(b.two.OwnGrid()[4][4].state, c.expected);
    // Counts the change in targeted squares. Removing one gives 1 + 0 - 1 = 0; a refused removal
    // gives 1 + 1 - 1 = 1.
    EXPECT_EQ(b.one.GetNumTargeted(), before + (c.expected == SQUARESTATE_TARGETED) - (c.state == SQUARESTATE_TARGETED));
  }
}

TEST(BattleRules, RemovingATargetKeepsTheListPackedInOrder) {
  Battle b(4);
  const int xs[] = {1, 2, 3, 4};
  for (int x : xs)
    b.one.ToggleTarget(x, 0, true);
  EXPECT_TRUE(b.one.IsTargetListFull());
  EXPECT_EQ(b.one.ToggleTarget(5, 0, true), SQUARESTATE_EMPTY); // full: nothing changes
  // Takes out the second entry: 3 and 4 move down one slot and -1 fills the end.
  b.one.ToggleTarget(2, 0, true);
  EXPECT_EQ(b.one.GetNumTargeted(), 3);
  const int expected[] = {1, 3, 4, -1, -1, -1};
  for (int i = 0; i < kBattleMaxTargets; ++i)
    EXPECT_EQ(b.one.Target(i).x, expected[i]) << i;
  EXPECT_FALSE(b.one.IsTargetListFull());
}

TEST(BattleRules, ListIsFullWhenEveryRemainingSquareIsChosen) {
  Battle b(6);
  Battle::Place(b.two, kRowsFleet);
  // The count and the grid are set to agree. Squares 0 to 96 run row by row up to (6, 9), leaving
  // three free, fewer than the salvo of 6.
  b.one.shotsFired = 97;
  for (int i = 0; i < 97; ++i)
    b.two.OwnGrid()[i % 10][i / 10].state = SQUARESTATE_MISS;
  b.one.ToggleTarget(7, 9, true);
  b.one.ToggleTarget(8, 9, true);
  EXPECT_FALSE(b.one.IsTargetListFull());
  b.one.ToggleTarget(9, 9, true);
  EXPECT_TRUE(b.one.IsTargetListFull());
}

TEST(BattleRules, SinkingMarksEveryShipSquare) {
  Battle b(6);
  Battle::Place(b.two, kRowsFleet);
  EXPECT_EQ(ShootAt(b.one, 0, 8), -1);
  EXPECT_EQ(b.two.OwnGrid()[0][8].state, SQUARESTATE_HIT);
  // The second hit completes the two-square patrol boat, so its type is returned and the earlier
  // hit at (0, 8) turns to sunk as well.
  EXPECT_EQ(ShootAt(b.one, 1, 8), SHIP_PATROLBOAT);
  EXPECT_EQ(b.two.OwnGrid()[0][8].state, SQUARESTATE_SUNK);
  EXPECT_EQ(b.two.OwnGrid()[1][8].state, SQUARESTATE_SUNK);
  EXPECT_EQ(ShootAt(b.one, 5, 5), -1);
  EXPECT_EQ(b.two.OwnGrid()[5][5].state, SQUARESTATE_MISS);
  EXPECT_EQ(b.one.shotsFired, 3);
  EXPECT_EQ(b.one.hits, 2);
}

TEST(BattleRules, BothFleetsGoneInOneVolleyIsATie) {
  Battle b(6);
  Battle::Place(b.one, kRowsFleet);
  Battle::Place(b.two, kRowsFleet);
  for (BattleSide *side : {&b.one, &b.two}) {
    for (int type = 0; type < 4; ++type)
      SinkShip(*side, type);
    side->OwnGrid()[0][8].state = SQUARESTATE_SUNK; // patrol boat hit once before
    side->Ship(SHIP_PATROLBOAT).RegisterHit(0, 8);
  }
  // Player one sinks the last ship with its first shot; player two still fires its list.
  b.one.ToggleTarget(1, 8, true);
  // The winning square comes second in this list, so a tie needs player two to go on firing after
  // its own fleet is gone.
  b.two.ToggleTarget(5, 5, true);
  b.two.ToggleTarget(1, 8, true);
  PlayVolleyAtOnce(b.one, b.two);
  EXPECT_EQ(GetBattleResult(b.one, b.two), BATTLE_TIE);
  BattleComment comment;
  ASSERT_TRUE(GetVolleyEndComment(b.one, b.two, 0, comment));
  EXPECT_EQ(comment.situationB, 1126);
}

TEST(BattleRules, ShotsAtAGoneFleetAreSkipped) {
  Battle b(6);
  Battle::Place(b.one, kRowsFleet);
  Battle::Place(b.two, kRowsFleet);
  for (int type = 0; type < 4; ++type)
    SinkShip(b.two, type);
  // Leaves (1, 8) as the last square of player one's fleet still afloat.
  ShootAt(b.two, 0, 8);
  b.two.ToggleTarget(1, 8, true); // player two sinks player one's last ship first...
  b.one.ToggleTarget(9, 9, true);
  // Open water in row 8, past the patrol boat's two squares, so this second shot must land as a
  // miss.
  b.one.ToggleTarget(9, 8, true);
  b.two.ToggleTarget(9, 9, true);
  PlayVolleyAtOnce(b.one, b.two);
  EXPECT_EQ(GetBattleResult(b.one, b.two), BATTLE_TWO_WINS);
  // ...in the same volley player one still fired both of its shots.
  EXPECT_EQ(b.two.OwnGrid()[9][8].state, SQUARESTATE_MISS);
}

TEST(BattleRules, PackedGridWritesTargetedAsNotFiredAt) {
  Battle b(6);
  b.one.OwnGrid()[0][0].state = SQUARESTATE_MISS;
  b.one.OwnGrid()[1][0].state = SQUARESTATE_SUNK;
  b.one.OwnGrid()[9][9].state = SQUARESTATE_HIT;
  // Side two's target is marked on side one's grid, the one packed below.
  b.two.ToggleTarget(2, 0, true);
  uint8_t packed[kBattlePackedGridSize];
  b.one.PackOwnGrid(packed);
  // Square (0, 0) is the high half, miss 2, and (1, 0) the low half, sunk 4. The next byte starts
  // with the targeted (2, 0), written as 0.
  EXPECT_EQ(packed[0], 0x24);
  EXPECT_EQ(packed[1], 0x00);
  EXPECT_EQ(packed[49], 0x03);
  b.two.ClearAllTargets();
  BattleSide other;
  // A side without an opponent is enough for unpacking its own grid.
  other.Init(0, nullptr);
  other.UnpackOwnGrid(packed);
  EXPECT_EQ(other.OwnGrid()[2][0].state, SQUARESTATE_EMPTY);
  EXPECT_EQ(other.OwnGrid()[1][0].state, SQUARESTATE_SUNK);
  EXPECT_EQ(other.OwnGrid()[9][9].state, SQUARESTATE_HIT);
}

TEST(BattleRules, StartOfVolleyComments) {
  struct Case {
    int oneSunk, twoSunk; // ships sunk from type 0 on
    bool patrolFirst;     // sink the patrol boat instead of the last of them
    int expected;
  } cases[] = {{0, 4, false, 3019}, {0, 4, true, 3020}, {4, 0, false, 3011}, {4, 0, true, 3012}, {2, 2, false, -1}};
  for (const Case &c : cases) {
    Battle b(6);
    Battle::Place(b.one, kRowsFleet);
    Battle::Place(b.two, kRowsFleet);
    auto sink = [](BattleSide &shooter, int count, bool patrolFirst) {
      // With a count of 4, patrolFirst sinks types 0, 1, 2 and 4 and leaves type 3; without it the
      // patrol boat is the one left.
      for (int k = 0; k < count; ++k)
        SinkShip(shooter, patrolFirst && k == count - 1 ? SHIP_PATROLBOAT : k);
    };
    // The shooter is the other side: player two sinks oneSunk ships of player one.
    sink(b.two, c.oneSunk, c.patrolFirst);
    sink(b.one, c.twoSunk, c.patrolFirst);
    BattleComment comment;
    // An expected -1 means no comment at all, as when both sides have three ships left.
    EXPECT_EQ(GetVolleyStartComment(b.one, b.two, comment), c.expected >= 0);
    if (c.expected >= 0) {
      EXPECT_EQ(comment.situationA, c.expected);
    }
  }
}
