// Backgammon in Gamehall headless: a person signs in, opens Backgammon, throws and drags
// stones against the computer seat to the score dialog, and the game reaches the file.
#include "backgammon/BackBoard.h"
#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgmnPoint.h"
#include "backgammon/ScoreDialog.h"
#include "backgammon/Stone.h"
#include "backgammon/rules/BackMoves.h"
#include "backgammon/rules/BackgammonSettings.h"
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/Player.h"
#include "tests/testshell/png.h"
#include "voklib/vokevent.h"
#include "voklib/vokroom.h"
#include "voklib/vokscript.h"

#include <gtest/gtest.h>

using namespace backgammon;

namespace {
const int kMainScreen = 1000, kBackgammonRoom = 1;

void Picture(const char *name) {
  if (VWindow *window = gApplication->GetWindow()) {
    window->RedrawAll();
    SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath(name));
  }
}

void Mouse(Stone *stone, int type, int modifiers, int x, int y) {
  vokEvent e;
  e.type = type;
  e.modifiers = modifiers;
  e.x = x;
  e.y = y;
  stone->HandleEvent(&e);
}

// A point inside the destination's shape, near its middle.
ScreenPoint Inside(int point) {
  const Quad q = PointShape(point);
  return {(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4};
}

// The person's next marked move, dragged from its point's top stone onto the destination.
bool DragFirstMarkedMove(bool picture) {
  BackgammonGame &game = *roomBack->theGame;
  auto move = PlayFirstLegal(game.match.Position(), game.match.Marks());
  if (!move) return false;
  Stone *stone = game.board->Point(move->from)->Top();
  if (!stone) return false;
  const int x = stone->GetX() + 5, y = stone->GetY() + 5;
  Mouse(stone, kEventMousePressed, kModLeftButton, x, y);
  if (picture) Picture("backgammon-markers");
  const ScreenPoint to = Inside(move->to);
  Mouse(stone, kEventMouseMoved, kModLeftButton, to.x, to.y);
  Mouse(stone, kEventMouseReleased, kModLeftButton, to.x, to.y);
  return true;
}
} // namespace

TEST(BackgammonProgram, APersonThrowsAndDragsToTheScoreDialogAndTheGameReachesTheFile) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
  program.SignInMainPlayer("Ann");
  Player &me = *program.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  gCurrentRoom->ButtonPressed(kBackgammonRoom);
  program.RunFrames(3);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kBackgammonRoom);
  ASSERT_NE(roomBack, nullptr);
  ASSERT_NE(roomBack->theGame, nullptr);
  Picture("backgammon-start");
  const BackgammonSettings before = BackgammonSettings::Read(me.GetGameSettings(1));

  BackgammonGame &game = *roomBack->theGame;
  bool dicePicture = false, markerPicture = false;
  int moves = 0;
  for (int frame = 0; frame < 200000 && !roomBack->GetScoreDialog(); ++frame) {
    if (game.CanRoll() && roomBack->GetScript()->GetState() == 3) roomBack->RequestRoll();
    program.RunFrames(1);
    if (game.AwaitingHumanMove() && roomBack->GetScript()->GetState() == 3) {
      if (!dicePicture) {
        Picture("backgammon-dice");
        dicePicture = true;
      }
      const BackPosition was = game.match.Position();
      ASSERT_TRUE(DragFirstMarkedMove(!markerPicture));
      markerPicture = true;
      EXPECT_NE(game.match.Position(), was) << "a dragged marked move is played";
      ++moves;
    }
  }
  ASSERT_NE(roomBack->GetScoreDialog(), nullptr) << "the game ends at the score dialog";
  EXPECT_TRUE(game.match.GameWon());
  EXPECT_GT(moves, 10);
  program.RunFrames(2);
  Picture("backgammon-score-dialog");

  const BackgammonSettings after = BackgammonSettings::Read(me.GetGameSettings(1));
  EXPECT_EQ(after.gamesPlayed, before.gamesPlayed + 1);
  EXPECT_EQ(after.netPoints - before.netPoints, game.GetWinnerSeat() == 0 ? game.match.Points() : -game.match.Points());
  Player reread;
  ASSERT_TRUE(reread.Read("user0.log")) << "the player file was written";
  EXPECT_EQ(BackgammonSettings::Read(reread.GetGameSettings(1)).gamesPlayed, before.gamesPlayed + 1);

  roomBack->GetScoreDialog()->ButtonPressed(0);
  program.RunFrames(3);
  EXPECT_EQ(roomBack->GetScoreDialog(), nullptr);
  EXPECT_TRUE(game.IsGameInProgress()) << "its button starts the next game";
}
