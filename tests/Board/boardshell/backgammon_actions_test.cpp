// Backgammon's acts through their records in Gamehall headless: a roll record's 0 keeps a
// die, a refused double ends the game for the side to move with the refuser's comment, a
// resignation gives the game to the other side, and the ready flag follows the turn flow;
// the held stone's markers and the other colours' tray pictures.
#include "backgammon/BackBoard.h"
#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgmnPoint.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/Die.h"
#include "backgammon/rules/BackMoves.h"
#include "backgammon/rules/BackgammonSettings.h"
#include "gamehall_sandbox.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokroom.h"
#include "voklib/vokscript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace backgammon;

namespace {
const int kBackgammonRoom = 1;

std::vector<SituationReport> gReports;
void Record(const SituationReport &report, vokScript *client) {
  gReports.push_back(report);
  if (client) client->SetTicks(0);
}

// Signs a person in, opens Backgammon with the cube on and plays on (the person's moves are
// its first marked ones) until the person is to roll after the opening.
BackgammonGame &UpToThePersonsRoll(GamehallSandbox &program) {
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  program.SignInMainPlayer("Ann");
  program.shell()->GetMainPlayer()->SetFileName("user0.log");
  gCurrentRoom->ButtonPressed(kBackgammonRoom);
  program.RunFrames(3);
  uint8_t *block = program.shell()->GetMainPlayer()->GetGameSettings(1);
  BackgammonSettings options = BackgammonSettings::Read(block);
  options.useCube = true;
  options.WriteOptions(block);
  roomBack->NewGame(true);
  program.RunFrames(3);
  BackgammonGame &game = *roomBack->theGame;
  for (int frame = 0; frame < 20000; ++frame) {
    const bool waiting = roomBack->GetScript()->GetState() == 3;
    if (waiting && !game.match.OpeningPending() && game.IsHumanToMove() && game.match.AwaitingRoll()) break;
    if (waiting && game.CanRoll() && game.match.OpeningPending()) roomBack->RequestRoll();
    if (waiting && game.AwaitingHumanMove()) {
      const auto move = PlayFirstLegal(game.match.Position(), game.match.Marks());
      if (move) game.PostMove(move->from, move->to);
    }
    program.RunFrames(1);
  }
  return game;
}
} // namespace

TEST(BackgammonActions, ARollRecordsZeroKeepsTheDieAndTheFlagWaitsForThePerson) {
  GamehallSandbox program;
  BackgammonGame &game = UpToThePersonsRoll(program);
  ASSERT_TRUE(game.IsHumanToMove() && game.match.AwaitingRoll());
  EXPECT_TRUE(game.ReadyForMessages()) << "the game waits for the person";
  const int kept = game.dieOne->value;
  ASSERT_GE(kept, 1);
  game.PostAction(kActionRoll, 0, 5);
  EXPECT_FALSE(game.ReadyForMessages()) << "the throw's effect is running";
  EXPECT_EQ(game.dieTwo->value, 5);
  EXPECT_EQ(game.dieOne->value, kept);
  const BackPosition &p = game.match.Position();
  EXPECT_TRUE(p.movesLeft > 0 || game.match.SeatToMove() != 0) << "the roll was played or passed";
  EXPECT_TRUE(game.IsThrowing());
  EXPECT_FALSE(game.dieTwo->IsShown()) << "the dice are not at rest yet";
  for (int frame = 0; frame < 200 && !game.ReadyForMessages(); ++frame) program.RunFrames(1);
  EXPECT_FALSE(game.IsThrowing());
  if (game.AwaitingHumanMove()) {
    EXPECT_TRUE(game.ReadyForMessages());
  }

  // A record of an unknown type, or a roll while the dice are out, changes nothing.
  const BackPosition before = game.match.Position();
  game.PostAction(9, 1, 2, 3);
  game.PostAction(kActionRoll, 6, 6);
  if (game.AwaitingHumanMove()) {
    EXPECT_EQ(game.match.Position(), before);
  }
}

TEST(BackgammonActions, ARefusedDoubleEndsTheGameForTheSideToMoveWithTheRefusersComment) {
  GamehallSandbox program;
  BackgammonGame &game = UpToThePersonsRoll(program);
  ASSERT_TRUE(game.IsHumanToMove() && game.match.MayDouble());
  gReports.clear();
  BackgammonGame::SetCommentSink(Record);
  game.PostAction(kActionDouble, 0);
  BackgammonGame::SetCommentSink(nullptr);
  EXPECT_TRUE(game.match.GameWon());
  EXPECT_EQ(game.GetWinnerSeat(), 0) << "the side to move wins";
  EXPECT_EQ(game.match.Points(), 1);
  EXPECT_TRUE(game.ReadyForMessages());
  ASSERT_FALSE(gReports.empty()) << "the refusing computer comments";
  EXPECT_EQ(gReports.front().seat, 1);
  EXPECT_EQ(roomBack->GetScript()->GetNextState(), 6) << "the end state runs next";
}

TEST(BackgammonActions, AResignationOfTheSideToMoveGivesTheOtherTheGame) {
  GamehallSandbox program;
  BackgammonGame &game = UpToThePersonsRoll(program);
  ASSERT_EQ(game.match.SeatToMove(), 0);
  game.PostAction(kActionResign);
  EXPECT_TRUE(game.match.GameWon());
  EXPECT_EQ(game.GetWinnerSeat(), 1);
  // The computer's closing line is said first.
  for (int frame = 0; frame < 1200 && !roomBack->GetScoreDialog(); ++frame) program.RunFrames(1);
  EXPECT_NE(roomBack->GetScoreDialog(), nullptr);
}

TEST(BackgammonActions, TheHeldStonesMarkersShowTheFacesThatGetItThere) {
  GamehallSandbox program;
  BackgammonGame &game = UpToThePersonsRoll(program);
  game.PostAction(kActionRoll, 4, 2);
  for (int frame = 0; frame < 200 && !game.AwaitingHumanMove(); ++frame) program.RunFrames(1);
  ASSERT_TRUE(game.AwaitingHumanMove()) << "4-2 can be played";
  // A stone of the person with a move of both dice: its faces 4 and 2 with the step between.
  const BackPosition &p = game.match.Position();
  int from = -1, both = -1;
  for (int point = 0; point < kPointCount && from < 0; ++point) {
    const auto &marks = game.match.Marks()[static_cast<std::size_t>(point)];
    const int to = marks.dest[2];
    if (IsRealPoint(to) && LegalSlot(p, game.match.Marks(), point, to) == 2 && game.board->Point(point)->Top()) {
      from = point;
      both = to;
    }
  }
  ASSERT_GE(from, 0) << "a move of both dice";
  game.board->ShowMarkers(from);
  const ScreenPoint at = MarkerPlace(both);
  std::vector<int> faces;
  bool twoFaces = false, step = false;
  for (int i = 0; i < 4; ++i) {
    const vokView *m = game.board->Marker(i);
    if (!m->IsShown()) continue;
    faces.push_back(m->GetCel() + 1);
    twoFaces |= m->GetY() == at.y && (m->GetX() == at.x - 10 || m->GetX() == at.x + 12);
  }
  for (int i = 4; i < 8; ++i) {
    const vokView *m = game.board->Marker(i);
    if (m->IsShown()) step |= m->GetCel() == 6 && m->GetX() == at.x + 3 && m->GetY() == at.y;
  }
  EXPECT_TRUE(twoFaces);
  EXPECT_TRUE(step) << "the step cel between the two faces";
  EXPECT_NE(std::find(faces.begin(), faces.end(), 4), faces.end());
  EXPECT_NE(std::find(faces.begin(), faces.end(), 2), faces.end());
  for (int face : faces) EXPECT_TRUE(face == 4 || face == 2) << face;
  game.board->HideMarkers();
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(game.board->Marker(i)->IsShown());
}

// A double's two dice stand for two moves each: after one of a die's moves it shows its face
// half played (cel value + 5), after both it is put away; dieOne goes first.
TEST(BackgammonActions, ADoublesDiceShowTheirMovesHalfPlayed) {
  GamehallSandbox program;
  BackgammonGame &game = UpToThePersonsRoll(program);
  game.PostAction(kActionRoll, 4, 4);
  for (int frame = 0; frame < 200 && !game.AwaitingHumanMove(); ++frame) program.RunFrames(1);
  ASSERT_TRUE(game.AwaitingHumanMove()) << "a double of 4 can be played";
  auto expectDice = [&](int movesLeft) {
    const int one = movesLeft > 2 ? (movesLeft == 3 ? 9 : 3) : -1, two = movesLeft > 0 ? (movesLeft == 1 ? 9 : 3) : -1;
    EXPECT_EQ(game.dieOne->IsShown() ? game.dieOne->GetCel() : -1, one) << movesLeft << " moves left";
    EXPECT_EQ(game.dieTwo->IsShown() ? game.dieTwo->GetCel() : -1, two) << movesLeft << " moves left";
  };
  expectDice(4);
  bool sawHalf = false;
  while (game.AwaitingHumanMove()) {
    const auto move = PlayFirstLegal(game.match.Position(), game.match.Marks());
    ASSERT_TRUE(move);
    ASSERT_TRUE(game.PostMove(move->from, move->to));
    for (int frame = 0; frame < 200 && game.IsHumanToMove() && !game.AwaitingHumanMove(); ++frame) program.RunFrames(1);
    if (!game.IsHumanToMove())
      break;
    const int left = game.match.Position().movesLeft;
    sawHalf |= left == 3 || left == 1;
    expectDice(left);
  }
  EXPECT_TRUE(sawHalf) << "a single move of 4 was played";
}

TEST(BackgammonActions, TheOtherColoursUseTheirOwnTrayPictures) {
  GamehallSandbox program;
  BackgammonGame &game = UpToThePersonsRoll(program);
  EXPECT_EQ(game.board->Tray(0)->GetView(), 2030);
  EXPECT_EQ(game.board->Tray(1)->GetView(), 2029);
  uint8_t *block = program.shell()->GetMainPlayer()->GetGameSettings(1);
  BackgammonSettings options = BackgammonSettings::Read(block);
  options.colour = 1;
  options.WriteOptions(block);
  game.ApplyAppearance();
  EXPECT_EQ(game.board->Tray(0)->GetView(), 2239);
  EXPECT_EQ(game.board->Tray(1)->GetView(), 2240);
}
