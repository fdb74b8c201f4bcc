// Backgammon's throw of the dice in Gamehall headless, frame by frame: the thrower's cup is
// shaken and comes home, the dice fly their frames and land where their faces rest, the
// counted dice appear above the board only then, and nothing can be rolled, moved or saved
// meanwhile; at the opening roll the brown die lands four frames before the white one;
// without animations the dice lie at rest at once. A restored record's pending act runs.
#include "backgammon/BackBoard.h"
#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgmnPoint.h"
#include "backgammon/DiceCup.h"
#include "backgammon/DiceThrowPaths.h"
#include "backgammon/Die.h"
#include "backgammon/rules/BackMoves.h"
#include "backgammon/rules/BackgammonSettings.h"
#include "gamehall_sandbox.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "voklib/vokactor.h"
#include "voklib/vokroom.h"
#include "voklib/vokscript.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace backgammon;
using namespace backgammon::dicethrow;

namespace {
const int kBackgammonRoom = 1;

struct Table {
  GamehallSandbox program;
  BackgammonGame *game = nullptr;

  // A new game with the colour setting; animations as asked.
  void Open(int colour, bool animations = true) {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    program.RunFrames(2);
    program.SignInMainPlayer("Ann");
    program.shell()->GetMainPlayer()->SetFileName("user0.log");
    program.shell()->GetMainPlayer()->GetSettings()->animationsOn = animations ? 1 : 0;
    gCurrentRoom->ButtonPressed(kBackgammonRoom);
    program.RunFrames(3);
    uint8_t *block = program.shell()->GetMainPlayer()->GetGameSettings(1);
    BackgammonSettings options = BackgammonSettings::Read(block);
    options.colour = colour;
    options.WriteOptions(block);
    roomBack->NewGame(true);
    program.RunFrames(3);
    game = roomBack->theGame;
  }
  bool Waiting() const { return roomBack->GetScript()->GetState() == 3; }
  void UntilOpeningRoll() {
    for (int frame = 0; frame < 2000 && !(Waiting() && game->CanRoll() && game->match.OpeningPending()); ++frame)
      program.RunFrames(1);
    ASSERT_TRUE(game->match.OpeningPending() && game->CanRoll());
  }
  void UntilThrown() {
    for (int frame = 0; frame < 1000 && game->IsThrowing(); ++frame) program.RunFrames(1);
    ASSERT_FALSE(game->IsThrowing());
  }
  // The opening won by the person (seat 0's die is the right one), then the person's first
  // marked moves and the computer's turn, until the person is to roll.
  void UntilThePersonRolls() {
    UntilOpeningRoll();
    game->PostAction(kActionRoll, 2, 5);
    for (int frame = 0; frame < 20000; ++frame) {
      if (Waiting() && game->IsHumanToMove() && game->match.AwaitingRoll() && !game->match.OpeningPending()) return;
      if (Waiting() && game->AwaitingHumanMove()) {
        const auto move = PlayFirstLegal(game->match.Position(), game->match.Marks());
        if (move) game->PostMove(move->from, move->to);
      }
      program.RunFrames(1);
    }
    FAIL() << "the person never came to roll";
  }
};

bool SamePlace(const vokView *view, ScreenPoint at) { return view->GetX() == at.x && view->GetY() == at.y; }

TEST(BackgammonThrow, ThePersonsThrowShakesTheCupFliesTheDiceAndShowsThemAtRestThen) {
  Table t;
  t.Open(0);
  t.UntilThePersonRolls();
  BackgammonGame &game = *t.game;
  ASSERT_EQ(game.match.SeatToMove(), 0);
  EXPECT_FALSE(game.leftCup->IsShown()) << "only the thrower's cup is out";
  game.PostAction(kActionRoll, 3, 5);
  ASSERT_TRUE(game.IsThrowing());

  std::set<int> cupCels, dieCels[2];
  std::set<int> views[2];
  bool cupLeftHome = false, countedEarly = false, flewAfterLanding = false, anyAct = false;
  vokActor *const flying[2] = {game.flyingDice[0][0], game.flyingDice[0][1]};
  vokView *const landed[2] = {game.landedDice[0][0], game.landedDice[0][1]};
  for (int frame = 0; frame < 1000 && game.IsThrowing(); ++frame) {
    t.program.RunFrames(1);
    if (!game.IsThrowing()) break;
    cupCels.insert(game.rightCup->GetCel());
    cupLeftHome |= !SamePlace(game.rightCup, CupPosition(0, 0));
    for (int i = 0; i < 2; ++i) {
      if (flying[i]->IsShown()) {
        dieCels[i].insert(flying[i]->GetCel());
        views[i].insert(flying[i]->GetView());
        flewAfterLanding |= landed[i]->IsShown();
      }
    }
    countedEarly |= (game.dieOne->IsShown() || game.dieTwo->IsShown()) && !landed[0]->IsShown();
    anyAct |= game.CanRoll() || roomBack->IsMenuItemEnabled(shellmenu::kSave) || game.AwaitingHumanMove();
  }
  EXPECT_FALSE(game.IsThrowing());
  EXPECT_TRUE(cupLeftHome);
  EXPECT_EQ(cupCels.size(), static_cast<std::size_t>(kCupFrames)) << "every frame of the cup";
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(dieCels[i].size(), static_cast<std::size_t>(kBrownFrames)) << "seat 0's brown dice fly 15 frames";
    EXPECT_EQ(views[i], std::set<int>{i == 0 ? 2098 : 2100});
  }
  EXPECT_FALSE(flewAfterLanding);
  EXPECT_FALSE(countedEarly) << "the counted dice wait for the landing";
  EXPECT_FALSE(anyAct) << "no roll, move or save while the dice are out";

  // The landed dice lie where their faces rest; the cup is home; the counted dice above.
  EXPECT_EQ(landed[0]->GetView(), 2099);
  EXPECT_EQ(landed[0]->GetCel(), 2);
  EXPECT_TRUE(SamePlace(landed[0], {396, 298}));
  EXPECT_EQ(landed[1]->GetView(), 2101);
  EXPECT_EQ(landed[1]->GetCel(), 4);
  EXPECT_TRUE(SamePlace(landed[1], {361, 284}));
  EXPECT_FALSE(flying[0]->IsShown() || flying[1]->IsShown());
  EXPECT_TRUE(SamePlace(game.rightCup, {575, 217}));
  EXPECT_EQ(game.rightCup->GetCel(), 0);
  if (game.AwaitingHumanMove()) {
    EXPECT_TRUE(game.dieOne->IsShown());
    EXPECT_EQ(game.dieOne->GetY(), 42);
    EXPECT_EQ(game.dieOne->GetX() + game.dieTwo->GetX(), 353 + 401);
  }
}

TEST(BackgammonThrow, AtTheOpeningTheBrownDieLandsFourFramesBeforeTheWhiteOne) {
  struct Case {
    int colour;
    int brownSeat, brownSlot, whiteSeat, whiteSlot;
  } cases[] = {{0, 0, 1, 1, 0}, {1, 1, 0, 0, 1}};
  for (const Case &c : cases) {
    Table t;
    t.Open(c.colour);
    t.UntilOpeningRoll();
    BackgammonGame &game = *t.game;
    game.PostAction(kActionRoll, 6, 3);
    vokView *brown = game.landedDice[c.brownSeat][c.brownSlot], *white = game.landedDice[c.whiteSeat][c.whiteSlot];
    vokActor *whiteFlying = game.flyingDice[c.whiteSeat][c.whiteSlot];
    // The frames the white die still shows after the one it was in when the brown landed.
    std::set<int> whiteCelsAfterBrown;
    int celAtLanding = -1;
    bool bothCups = true, whiteFirst = false;
    for (int frame = 0; frame < 1000 && !white->IsShown(); ++frame) {
      t.program.RunFrames(1);
      bothCups &= game.leftCup->IsShown() && game.rightCup->IsShown();
      whiteFirst |= white->IsShown() && !brown->IsShown();
      if (!brown->IsShown() || !whiteFlying->IsShown()) continue;
      if (celAtLanding < 0) celAtLanding = whiteFlying->GetCel();
      else if (whiteFlying->GetCel() != celAtLanding) whiteCelsAfterBrown.insert(whiteFlying->GetCel());
    }
    EXPECT_EQ(celAtLanding, 14) << c.colour;
    EXPECT_TRUE(bothCups) << "both cups throw at the opening, colour " << c.colour;
    EXPECT_FALSE(whiteFirst) << c.colour;
    EXPECT_EQ(whiteCelsAfterBrown, (std::set<int>{15, 16, 17, 18})) << c.colour;
    // dieOne (6) is the left die, dieTwo (3) the right one.
    vokView *left = game.landedDice[1][0], *right = game.landedDice[0][1];
    EXPECT_EQ(left->GetCel(), 5);
    EXPECT_TRUE(SamePlace(left, RestingPlace(1, 0, c.colour, 6)));
    EXPECT_EQ(right->GetCel(), 2);
    EXPECT_TRUE(SamePlace(right, RestingPlace(0, 1, c.colour, 3)));
    EXPECT_EQ(left->GetView(), c.colour == 0 ? 2071 : 2295);
    EXPECT_EQ(right->GetView(), c.colour == 0 ? 2101 : 2298);
    t.UntilThrown();
    EXPECT_EQ(game.match.SeatToMove(), 1) << "the left die was higher";
    // The opening's counted dice keep their seats' pictures while its roll is played.
    if (game.match.Position().movesLeft > 0) {
      EXPECT_EQ(game.dieOne->GetView(), c.colour == 0 ? views::kWhiteDie : views::kBrownDie);
      EXPECT_EQ(game.dieTwo->GetView(), c.colour == 0 ? views::kBrownDie : views::kWhiteDie);
    }
    EXPECT_TRUE(game.leftCup->IsShown());
    EXPECT_FALSE(game.rightCup->IsShown());
  }
}

TEST(BackgammonThrow, WithoutAnimationsTheDiceLieAtRestAtOnceAndTheTurnBeginsASecondLater) {
  Table t;
  t.Open(0, false);
  t.UntilOpeningRoll();
  BackgammonGame &game = *t.game;
  game.PostAction(kActionRoll, 2, 5);
  int frames = 0;
  for (; frames < 100 && !game.landedDice[0][1]->IsShown(); ++frames) t.program.RunFrames(1);
  EXPECT_LE(frames, 7) << "at rest after the throw's start";
  EXPECT_TRUE(game.landedDice[1][0]->IsShown());
  EXPECT_TRUE(game.dieOne->IsShown() && game.dieTwo->IsShown());
  int rest = 0;
  for (; rest < 200 && game.IsThrowing(); ++rest) {
    EXPECT_TRUE(SamePlace(game.rightCup, {575, 217}) && game.rightCup->GetCel() == 0) << "the cup stays";
    EXPECT_FALSE(game.flyingDice[0][1]->IsShown());
    t.program.RunFrames(1);
  }
  EXPECT_GE(rest, 55);
  EXPECT_LE(rest, 65);
}

// A tied opening throws again as soon as the tied dice have landed.
TEST(BackgammonThrow, ATiedOpeningThrowsAgainAtOnce) {
  Table t;
  t.Open(0);
  t.UntilOpeningRoll();
  BackgammonGame &game = *t.game;
  game.PostAction(kActionRoll, 3, 3);
  ASSERT_TRUE(game.IsThrowing());
  int frames = 0;
  for (; frames < 1000 && game.IsThrowing(); ++frames) t.program.RunFrames(1);
  ASSERT_LT(frames, 1000) << "the tied throw ends";
  int gap = 0;
  for (; gap < 100 && !game.IsThrowing(); ++gap) t.program.RunFrames(1);
  EXPECT_LE(gap, 2) << "frames between the tied throw and the next";
  EXPECT_TRUE(game.match.OpeningPending() || game.match.SeatToMove() >= 0);
}

TEST(BackgammonThrow, ARestoredRecordsPendingActIsPlayedAsTheActItself) {
  Table t;
  t.Open(0);
  t.UntilThePersonRolls();
  BackgammonGame &game = *t.game;
  std::vector<uint8_t> blob(kStateRecordSize);
  roomBack->GetSaveData(blob.data());

  // A pending roll: the throw runs and leaves its dice to play.
  std::vector<uint8_t> roll = blob;
  roll[13] = kActionRoll, roll[14] = 4, roll[15] = 1;
  roomBack->SetSaveData(roll.data());
  EXPECT_TRUE(game.IsThrowing());
  t.UntilThrown();
  EXPECT_TRUE(game.landedDice[0][0]->IsShown());
  EXPECT_EQ(game.landedDice[0][0]->GetCel(), 3);
  EXPECT_EQ(game.landedDice[0][1]->GetCel(), 0);

  // A pending stone move of the position rolled: played as the person's move, its stone
  // carried to its place.
  for (int frame = 0; frame < 200 && !game.AwaitingHumanMove(); ++frame) t.program.RunFrames(1);
  ASSERT_TRUE(game.AwaitingHumanMove()) << "4-1 can be played";
  roomBack->GetSaveData(blob.data());
  const auto move = PlayFirstLegal(game.match.Position(), game.match.Marks());
  ASSERT_TRUE(move);
  BackgammonMatch expected = game.match;
  ASSERT_TRUE(expected.Move(move->from, move->to));
  blob[13] = kActionMoveStone, blob[14] = static_cast<uint8_t>(move->from), blob[15] = 0,
  blob[16] = static_cast<uint8_t>(move->to);
  roomBack->SetSaveData(blob.data());
  EXPECT_TRUE(game.IsCarrying());
  for (int frame = 0; frame < 300 && game.IsCarrying(); ++frame) t.program.RunFrames(1);
  EXPECT_EQ(game.match.Position(), expected.Position());
  for (int point = 0; point < kPointCount; ++point)
    EXPECT_EQ(game.board->Point(point)->Count(),
              expected.Position().StonesOf(0, point) + expected.Position().StonesOf(1, point))
        << point;
}

} // namespace
