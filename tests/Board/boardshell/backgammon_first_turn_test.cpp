// Backgammon's first turn after a person wins the opening throw, under each first-roll rule:
// the person always has a way on, Roll Dice, when the menu offers it, throws whether it is
// chosen from the menu, typed as the Spacebar or clicked on the person's cup, and the R key
// asks to resign exactly when the menu offers Resign.
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgammonRoomInterface.h"
#include "backgammon/DiceCup.h"
#include "backgammon/rules/BackgammonSettings.h"
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "tests/testshell/menukeys.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace backgammon;

namespace {
const int kBackgammonRoom = 1;
using RI = BackgammonRoomInterface;

enum class Rule { kMustUseRoll, kMustRollAgain, kCanRollAgain };
enum class Way { kMenu, kSpacebar, kCup };

struct FirstTurn {
  GamehallSandbox program;
  BackgammonGame *game = nullptr;

  void Open(Rule rule) {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    program.RunFrames(2);
    program.SignInMainPlayer("Ann");
    program.shell()->GetMainPlayer()->SetFileName("user0.log");
    program.shell()->GetMainPlayer()->GetSettings()->animationsOn = 0;
    gCurrentRoom->ButtonPressed(kBackgammonRoom);
    program.RunFrames(3);
    uint8_t *block = program.shell()->GetMainPlayer()->GetGameSettings(1);
    BackgammonSettings options = BackgammonSettings::Read(block);
    options.mustUseRoll = rule == Rule::kMustUseRoll;
    options.mustRollAgain = rule == Rule::kMustRollAgain;
    options.WriteOptions(block);
    roomBack->NewGame(true);
    program.RunFrames(3);
    game = roomBack->theGame;
  }
  bool Waiting() const { return roomBack->GetScript()->GetState() == 3 && !game->IsThrowing(); }
  void RunUntilWaiting() {
    for (int frame = 0; frame < 2000 && !Waiting(); ++frame)
      program.RunFrames(1);
    ASSERT_TRUE(Waiting());
  }
  // The opening throw as the person saw it: white 2 for seat 1, brown 4 for the person in seat 0.
  void PersonWinsTheOpening() {
    RunUntilWaiting();
    ASSERT_TRUE(game->match.OpeningPending());
    game->PostAction(kActionRoll, 2, 4);
    bool offeredWhileOut = false;
    for (int frame = 0; frame < 2000 && game->IsThrowing(); ++frame) {
      offeredWhileOut |= roomBack->IsMenuItemEnabled(RI::kRollDice);
      program.RunFrames(1);
    }
    EXPECT_FALSE(offeredWhileOut) << "Roll Dice is not offered while the dice are out";
    program.RunFrames(5); // the turn begins
    RunUntilWaiting();
    ASSERT_EQ(game->match.SeatToMove(), 0);
    ASSERT_TRUE(game->IsHumanToMove());
  }
  // True when the way threw the dice: a throw was seen, or the roll it offered was taken.
  bool Throws(Way way) {
    const bool mayRoll = game->match.MayRoll();
    HWND window = static_cast<Window *>(gApplication->GetWindow())->GetHandle();
    if (way == Way::kMenu) {
      std::vector<menukeys::Shortcut> shortcuts;
      menukeys::ReadCommands({}, &shortcuts, [&] { program.RunFrames(1); });
      for (const menukeys::Shortcut &item : shortcuts)
        if (item.command == RI::kRollDice && !menukeys::Choose(item, [&] { program.RunFrames(1); }))
          return false;
    } else if (way == Way::kSpacebar) {
      menukeys::Press("Space");
    } else {
      const RECT cup = game->rightCup->GetRect();
      InjectClick(window, (cup.left + cup.right) / 2, (cup.top + cup.bottom) / 2);
    }
    for (int frame = 0; frame < 120; ++frame) {
      program.RunFrames(1);
      if (game->IsThrowing() || (mayRoll && !game->match.MayRoll()))
        return true;
    }
    return false;
  }
};

const char *Name(Rule rule) {
  return rule == Rule::kMustUseRoll ? "must use roll" : rule == Rule::kMustRollAgain ? "must roll again" : "can roll again";
}
const char *Name(Way way) { return way == Way::kMenu ? "Game > Roll Dice" : way == Way::kSpacebar ? "Spacebar" : "the cup"; }
} // namespace

TEST(BackgammonFirstTurn, APersonWhoWinsTheOpeningHasAWayOnAndRollDiceThrowsByEveryWay) {
  const struct {
    Rule rule;
    bool rollOffered, movesOffered;
  } kRules[] = {{Rule::kMustUseRoll, false, true}, {Rule::kMustRollAgain, true, false}, {Rule::kCanRollAgain, true, true}};
  for (const auto &c : kRules)
    for (Way way : {Way::kMenu, Way::kSpacebar, Way::kCup}) {
      SCOPED_TRACE(std::string(Name(c.rule)) + ", " + Name(way));
      FirstTurn t;
      t.Open(c.rule);
      t.PersonWinsTheOpening();
      EXPECT_EQ(roomBack->IsMenuItemEnabled(RI::kRollDice), c.rollOffered);
      EXPECT_EQ(t.game->AwaitingHumanMove(), c.movesOffered) << "the opening dice are there to be played";
      // R asks to resign exactly when the menu offers Resign.
      compat::ScriptMessageBoxAnswers({IDNO});
      const bool resignOffered = roomBack->IsMenuItemEnabled(RI::kResign);
      menukeys::Press("R");
      t.program.RunFrames(2);
      EXPECT_EQ(compat::ShownMessageBoxes().size(), resignOffered ? 1u : 0u) << "Resign offered: " << resignOffered;
      compat::ScriptMessageBoxAnswers({});
      if (c.rollOffered)
        EXPECT_TRUE(t.Throws(way)) << "Roll Dice is offered, so it throws";
      else
        EXPECT_FALSE(t.Throws(way)) << "the opening dice are the turn's";
    }
}
