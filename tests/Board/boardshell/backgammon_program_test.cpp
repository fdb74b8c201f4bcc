// Backgammon in Gamehall headless: a person signs in, opens Backgammon, throws and drags
// stones against the computer seat to the score dialog, and the game reaches the file.
#include "backgammon/BackBoard.h"
#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgmnPoint.h"
#include "backgammon/DiceCup.h"
#include "backgammon/DoublingCube.h"
#include "backgammon/ScoreDialog.h"
#include "backgammon/Stone.h"
#include "backgammon/rules/BackMoves.h"
#include "backgammon/rules/BackgammonSettings.h"
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/FrameBuffer.h"
#include "shell/Character.h"
#include "shell/CharacterLines.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "tests/testshell/png.h"
#include "voklib/vokevent.h"
#include "voklib/vokroom.h"
#include "voklib/vokscript.h"
#include "platform/prf.h"
#include "platform/restype.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <vector>
#include <string>

using namespace backgammon;

namespace {
const int kMainScreen = 1000, kBackgammonRoom = 1;

// Called between steps of a drag as well as after them; the full redraw makes the picture include
// markers and stones that no frame has painted yet.
void Picture(const char *name) {
  if (VWindow *window = gApplication->GetWindow()) {
    window->RedrawAll();
    SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath(name));
  }
}

// Hands the event directly to the stone, without looking for what lies at x, y. So a covered stone
// can be pressed, and a held one goes on receiving moves far away from its own rectangle.
void Mouse(Stone *stone, int type, int modifiers, int x, int y) {
  vokEvent e;
  e.type = type;
  e.modifiers = modifiers;
  e.x = x;
  e.y = y;
  stone->HandleEvent(&e);
}

// Signs a person in with a player file and opens Backgammon.
void EnterBackgammon(GamehallSandbox &program) {
  // Set before Start, like the player's file name before the room opens, so that each is known
  // when it is needed. The ASSERTs return from this helper alone.
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  program.SignInMainPlayer("Ann");
  ASSERT_TRUE(program.shell()->GetMainPlayer()->SetFileName("user0.log"));
  gCurrentRoom->ButtonPressed(kBackgammonRoom);
  program.RunFrames(3);
  ASSERT_NE(roomBack, nullptr);
  ASSERT_NE(roomBack->theGame, nullptr);
}

// Rolls for the person until a roll leaves the person stones to move.
void RollUntilThePersonMoves(GamehallSandbox &program) {
  BackgammonGame &game = *roomBack->theGame;
  // The computer may win the opening and play first; the loop then just runs frames until the turn
  // comes round. A roll that leaves no move passes in the same way.
  for (int frame = 0; frame < 5000 && !game.AwaitingHumanMove(); ++frame) {
    if (game.CanRoll() && roomBack->GetScript()->GetState() == 3) roomBack->RequestRoll();
    program.RunFrames(1);
  }
  ASSERT_TRUE(game.AwaitingHumanMove());
}

// A point inside the destination's shape, near its middle.
ScreenPoint Inside(int point) {
  // The mean of the four corners, in whole pixels: x values of 100, 120, 112 and 108 give 440 / 4
  // = 110. It serves the trays as well as the points.
  const Quad q = PointShape(point);
  return {(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4};
}

// The person's next marked move, dragged from its point's top stone onto the destination.
bool DragFirstMarkedMove(bool picture) {
  BackgammonGame &game = *roomBack->theGame;
  // The move is chosen by the rules from the current position and marks, so it is legal for the
  // dice thrown. False means that there was no such move or no stone to take.
  auto move = PlayFirstLegal(game.match.Position(), game.match.Marks());
  if (!move) return false;
  Stone *stone = game.board->Point(move->from)->Top();
  if (!stone) return false;
  // Gripping five pixels inside the stone; the grip is taken before the press, while the stone
  // lies in its slot.
  const int x = stone->GetX() + 5, y = stone->GetY() + 5;
  Mouse(stone, kEventMousePressed, kModLeftButton, x, y);
  // The picture belongs between press and release, while the destinations of the held stone are
  // marked.
  if (picture) Picture("backgammon-markers");
  const ScreenPoint to = Inside(move->to);
  // The move brings the stone to the destination before the release at the same place drops it
  // there.
  Mouse(stone, kEventMouseMoved, kModLeftButton, to.x, to.y);
  Mouse(stone, kEventMouseReleased, kModLeftButton, to.x, to.y);
  return true;
}
} // namespace

// Plays one complete game through the mouse path, then follows its result into the settings block,
// the player file and the next game.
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
  // A copy of the counts before play. The later checks compare differences, so they do not depend
  // on the new player starting at zero.
  const BackgammonSettings before = BackgammonSettings::Read(me.GetGameSettings(1));

  BackgammonGame &game = *roomBack->theGame;
  bool dicePicture = false, markerPicture = false;
  int moves = 0;
  // Each pass requests a roll if one is due, runs a frame and drags at most one stone. The
  // computer's turns need nothing but the frames.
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
  // Guards against a game that ends without the person having really played, which the checks of
  // the result alone would let through.
  EXPECT_GT(moves, 10);
  program.RunFrames(2);
  Picture("backgammon-score-dialog");

  const BackgammonSettings after = BackgammonSettings::Read(me.GetGameSettings(1));
  EXPECT_EQ(after.gamesPlayed, before.gamesPlayed + 1);
  // The points count for seat 0 when it wins and against it when it loses: a game lost for 2
  // points takes a balance of 5 to 3.
  EXPECT_EQ(after.netPoints - before.netPoints, game.GetWinnerSeat() == 0 ? game.match.Points() : -game.match.Points());
  // Read into a separate player, so that the count must come from the file and not from the record
  // in memory.
  Player reread;
  ASSERT_TRUE(reread.Read("user0.log")) << "the player file was written";
  EXPECT_EQ(BackgammonSettings::Read(reread.GetGameSettings(1)).gamesPlayed, before.gamesPlayed + 1);

  roomBack->GetScoreDialog()->ButtonPressed(0);
  program.RunFrames(3);
  EXPECT_EQ(roomBack->GetScoreDialog(), nullptr);
  EXPECT_TRUE(game.IsGameInProgress()) << "its button starts the next game";
  // Stopped before the reports are read, so that whatever the shutdown reports is included in the
  // comparison.
  program.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program.AssertionReports(), std::vector<std::string>{});
}

// Ties the drawn board to the clickable shapes: the middle of each empty point must lead back to
// that point and show that point's colour.
TEST(BackgammonProgram, TheBoardPictureShowsEveryEmptyPointInsideItsClickableShape) {
  GamehallSandbox program;
  EnterBackgammon(program);
  VWindow *window = gApplication->GetWindow();
  ASSERT_NE(window, nullptr);
  window->RedrawAll();
  const BackPosition start = BackPosition::Initial();
  for (int point = 0; point < 24; ++point) {
    // Stones cover the middle of an occupied point, so its ground colour could not be read there.
    if (start.OwnerOf(point) >= 0) continue;
    const ScreenPoint at = Inside(point);
    EXPECT_EQ(PointAt(at.x, at.y), point);
    // The mask drops the top byte and leaves the 24 colour bits. Even points are expected in the
    // light colour and odd ones in the dark.
    const uint32_t pixel = window->GetFrameBuffer()->GetPixel(at.x, at.y) & 0xFFFFFF;
    EXPECT_EQ(pixel, point % 2 == 0 ? 0xC8B48Cu : 0x8C3C28u) << "point " << point;
  }
}

// The trays' dark ground lies on the board's frame, beside the points: no pixel of it falls
// outside the frame or inside a point's clickable shape, and each tray's shape shows it.
TEST(BackgammonProgram, TheTraysLieInsideTheFrameAndOffThePoints) {
  GamehallSandbox program;
  EnterBackgammon(program);
  VWindow *window = gApplication->GetWindow();
  ASSERT_NE(window, nullptr);
  window->RedrawAll();
  const uint32_t kTrayGround = 0x3C2A14;
  const auto pixel = [&](int x, int y) { return window->GetFrameBuffer()->GetPixel(x, y) & 0xFFFFFF; };
  int outside = 0, onPoints = 0;
  // The whole 640 by 480 picture is searched, so a tray drawn in the wrong place is found wherever
  // it lies.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      if (pixel(x, y) != kTrayGround) continue;
      // The comparison adds 1 for a pixel outside the frame, which spans x from 70 to 621 and y
      // from 160 to 431. A pixel at 622, 200 counts as outside.
      outside += x < 70 || x >= 622 || y < 160 || y >= 432;
      const int point = PointAt(x, y);
      // PointAt also answers for places other than the 24 points, and the tray's ground is allowed
      // there; a negative answer means no place at all.
      onPoints += point >= 0 && point < 24;
    }
  EXPECT_EQ(outside, 0) << "tray pixels outside the frame";
  EXPECT_EQ(onPoints, 0) << "tray pixels on the points";
  // Without this check a board that draws no trays would pass both counts above with zero.
  for (int tray : {26, 27}) EXPECT_EQ(pixel(Inside(tray).x, Inside(tray).y), kTrayGround) << tray;
}

TEST(BackgammonProgram, ADropOffTheMarksPutsTheStoneBackAndAnUnmarkedMoveChangesNothing) {
  GamehallSandbox program;
  EnterBackgammon(program);
  RollUntilThePersonMoves(program);
  BackgammonGame &game = *roomBack->theGame;
  const BackPosition was = game.match.Position();
  // Both moves are refused whatever the dice show, so the test needs no particular throw.
  EXPECT_FALSE(game.PostMove(2, 3)) << "no stone on point 2";
  EXPECT_FALSE(game.PostMove(11, 0)) << "backwards";
  EXPECT_EQ(game.match.Position(), was);

  auto move = PlayFirstLegal(was, game.match.Marks());
  ASSERT_TRUE(move);
  Stone *stone = game.board->Point(move->from)->Top();
  const int x = stone->GetX(), y = stone->GetY();
  Mouse(stone, kEventMousePressed, kModLeftButton, x + 5, y + 5);
  Mouse(stone, kEventMouseMoved, kModLeftButton, x + 6, y + 6);
  EXPECT_TRUE(game.board->Marker(0)->IsShown()) << "the held stone's destinations are marked";
  // 20, 20 lies left of and above the board's frame, so the release finds no destination and the
  // stone must return to the exact place it was taken from.
  Mouse(stone, kEventMouseMoved, kModLeftButton, 20, 20);
  Mouse(stone, kEventMouseReleased, kModLeftButton, 20, 20); // on no point
  EXPECT_EQ(game.match.Position(), was);
  EXPECT_EQ(stone->GetX(), x);
  EXPECT_EQ(stone->GetY(), y);
  EXPECT_FALSE(game.board->Marker(0)->IsShown());
}

// A stone pressed inside its stack is the one lifted: the rest of the stack closes up under
// it, a drop off the marks puts it back on top of a whole stack, and a drop on a legal point
// plays the move from its point.
TEST(BackgammonProgram, AStonePressedInsideItsStackIsLiftedPutBackAndMoved) {
  GamehallSandbox program;
  EnterBackgammon(program);
  RollUntilThePersonMoves(program);
  BackgammonGame &game = *roomBack->theGame;
  BackBoard &board = *game.board;
  const BackPosition was = game.match.Position();
  const int mover = was.mover, opponent = 1 - mover;
  // The pair stays at -1 until a move is found, and from is also what ends both loops.
  int from = -1, to = -1;
  for (int p = 0; p < kBoardPoints && from < 0; ++p) {
    // Three stones at least, so that the top, an inner and the bottom stone are different ones.
    // The destination must be free of the opponent's stones, so that the move hits nothing and the
    // counts below change by exactly one.
    if (board.Point(p)->Count() < 3 || board.Point(p)->Top()->GetOwner() != mover) continue;
    for (int t = 0; t < kBoardPoints && from < 0; ++t)
      if (was.StonesOf(opponent, t) == 0 && game.match.MayMove(p, t)) from = p, to = t;
  }
  ASSERT_GE(from, 0) << "a legal move from a stack of three or more";
  BackgmnPoint &source = *board.Point(from);
  const int n = source.Count();
  // Stones are numbered from the top and slots from the bottom, so stone j lies in slot count - 1
  // - j: in a stack of five, stone 0 is in slot 4. The list gives the expected order with the top
  // first.
  const auto expectWholeStack = [&source](const std::vector<Stone *> &topFirst, const char *when) {
    const int count = static_cast<int>(topFirst.size());
    ASSERT_EQ(source.Count(), count) << when;
    for (int j = 0; j < count; ++j) {
      const ScreenPoint slot = source.StackPosition(count - 1 - j);
      EXPECT_EQ(source.StoneAt(j), topFirst[static_cast<std::size_t>(j)]) << when << ", stone " << j;
      EXPECT_EQ(source.StoneAt(j)->GetX(), slot.x) << when << ", stone " << j;
      EXPECT_EQ(source.StoneAt(j)->GetY(), slot.y) << when << ", stone " << j;
    }
  };
  std::vector<Stone *> stack;
  for (int j = 0; j < n; ++j) stack.push_back(source.StoneAt(j));

  // The second stone from the top, lifted and dropped on no point.
  Stone *inner = stack[1];
  const int x = inner->GetX(), y = inner->GetY();
  Mouse(inner, kEventMousePressed, kModLeftButton, x + 5, y + 5);
  ASSERT_TRUE(inner->IsDragging()) << "an inner stone of the mover's is lifted";
  EXPECT_EQ(board.movingStone, inner);
  EXPECT_EQ(inner->GetX(), x) << "it stays under the mouse";
  EXPECT_EQ(inner->GetY(), y);
  // The expected order while the second stone is held: A, B, C, D with B lifted becomes B, A, C,
  // D. The lifted stone counts as the top one, and the others keep their order.
  std::vector<Stone *> below = stack;
  below.erase(below.begin() + 1);
  below.insert(below.begin(), inner);
  EXPECT_EQ(source.Top(), inner) << "the lifted stone is the one a move takes";
  // Starts at 1 because the held stone is still under the mouse and not in its slot. With four
  // stones, A moves down from slot 3 to slot 2.
  for (int j = 1; j < n; ++j) {
    const ScreenPoint slot = source.StackPosition(n - 1 - j);
    EXPECT_EQ(source.StoneAt(j), below[static_cast<std::size_t>(j)]);
    EXPECT_EQ(source.StoneAt(j)->GetY(), slot.y) << "the rest close up, stone " << j;
  }
  Mouse(inner, kEventMouseMoved, kModLeftButton, 20, 20);
  EXPECT_TRUE(board.Marker(0)->IsShown()) << "the held stone shows where it may go";
  Mouse(inner, kEventMouseReleased, kModLeftButton, 20, 20);
  EXPECT_EQ(game.match.Position(), was);
  EXPECT_EQ(board.movingStone, nullptr);
  expectWholeStack(below, "put back");
  // The priority has to match the top slot as well, otherwise the stone would lie in the right
  // place but be drawn in the wrong order among its neighbours.
  EXPECT_EQ(inner->GetPriority(), source.StackPriority(n - 1));

  // The bottom stone, carried to a legal point.
  Stone *bottom = source.StoneAt(n - 1);
  Mouse(bottom, kEventMousePressed, kModLeftButton, bottom->GetX() + 5, bottom->GetY() + 5);
  ASSERT_TRUE(bottom->IsDragging());
  EXPECT_EQ(source.Top(), bottom);
  const ScreenPoint at = Inside(to);
  Mouse(bottom, kEventMouseMoved, kModLeftButton, at.x, at.y);
  // The stone was gripped five pixels from its corner and keeps that distance from the mouse for
  // the whole drag.
  EXPECT_EQ(bottom->GetX(), at.x - 5) << "the held stone follows the mouse";
  EXPECT_EQ(bottom->GetY(), at.y - 5);
  // Counted before the release. The count is at the same time the index of the slot in which the
  // arriving stone must land, as slots start at 0.
  const int arrived = board.Point(to)->Count();
  Mouse(bottom, kEventMouseReleased, kModLeftButton, at.x, at.y);
  // The position is compared when the stone has been carried to its slot, since its place on the
  // board is checked as well.
  for (int frame = 0; frame < 300 && game.IsCarrying(); ++frame) program.RunFrames(1); // carried to its slot
  EXPECT_EQ(game.match.Position().StonesOf(mover, from), was.StonesOf(mover, from) - 1);
  EXPECT_EQ(game.match.Position().StonesOf(mover, to), was.StonesOf(mover, to) + 1);
  std::vector<Stone *> left;
  for (int j = 0; j < source.Count(); ++j) left.push_back(source.StoneAt(j));
  expectWholeStack(left, "after the move");
  EXPECT_EQ(static_cast<int>(left.size()), n - 1);
  ASSERT_EQ(board.Point(to)->Count(), arrived + 1);
  EXPECT_EQ(board.Point(to)->Top()->GetY(), board.Point(to)->StackPosition(arrived).y);
}

// Two sides of the computer's seat: a click by the person on its cup must do nothing, and a double
// offered to it at an early stage must be taken.
TEST(BackgammonProgram, TheComputersCupDoesNotRollAndTheComputerTakesADouble) {
  GamehallSandbox program;
  EnterBackgammon(program);
  BackgammonGame &game = *roomBack->theGame;
  uint8_t *block = program.shell()->GetMainPlayer()->GetGameSettings(1);
  ASSERT_NE(block, nullptr);
  BackgammonSettings options = BackgammonSettings::Read(block);
  options.useCube = true;
  // The options go into the player's block before NewGame, and the check of Options() confirms
  // that the new game has picked them up.
  options.WriteOptions(block);
  roomBack->NewGame(true);
  program.RunFrames(3);
  ASSERT_TRUE(game.Options().useCube);

  vokEvent press, release;
  press.type = kEventMousePressed;
  release.type = kEventMouseReleased;
  press.modifiers = release.modifiers = kModLeftButton;
  press.x = release.x = game.leftCup->GetX() + 10;
  press.y = release.y = game.leftCup->GetY() + 10;
  game.leftCup->HandleEvent(&press);
  game.leftCup->HandleEvent(&release);
  program.RunFrames(2);
  // A throw would have settled the opening or at least begun it; the opening still pending shows
  // that the click was ignored.
  EXPECT_TRUE(game.match.OpeningPending()) << "seat 1's cup is the computer's";

  // Play on until the person is to roll after the opening; then double, and the computer takes.
  for (int frame = 0; frame < 20000 && !(game.IsHumanToMove() && game.match.MayDouble()); ++frame) {
    // Rolls are requested for the opening alone. A later request would throw the dice at the very
    // moment the loop waits for, when the person is to move and may still double.
    if (game.CanRoll() && roomBack->GetScript()->GetState() == 3 && game.match.OpeningPending()) roomBack->RequestRoll();
    program.RunFrames(1);
    if (game.AwaitingHumanMove() && roomBack->GetScript()->GetState() == 3) DragFirstMarkedMove(false);
  }
  ASSERT_TRUE(game.IsHumanToMove() && game.match.MayDouble());
  compat::ScriptMessageBoxAnswers({IDYES});
  game.RequestDouble();
  EXPECT_EQ(game.match.Cube().Value(), 2);
  EXPECT_FALSE(game.match.Cube().SeatMayDouble(0)) << "the cube went to the computer's side";
  // The value in the rules and the face shown on the board are kept apart, so their agreement is
  // checked separately.
  EXPECT_EQ(game.cube->GetCel(), game.match.Cube().Cel());
  EXPECT_TRUE(game.IsGameInProgress());
}

// Board indices count from the side to move. For seat 0 they are mirrored, so 5 becomes 23 - 5 =
// 18, while seat 1 keeps its 5.
TEST(BackgammonProgram, TheBoardSeesPointsAndStonesFromTheSideToMove) {
  GamehallSandbox program;
  EnterBackgammon(program);
  BackBoard &board = *roomBack->theGame->board;
  EXPECT_EQ(board.RelPoint(24, 0), board.Point(kBarDark));
  EXPECT_EQ(board.RelIndex(26, 0), kTrayDark);
  EXPECT_EQ(board.RelIndex(5, 0), 18);
  EXPECT_EQ(board.RelIndex(5, 1), 5);
  // No seat is passed here; index 25 has no point for the side to move, and the answer is null.
  EXPECT_EQ(board.RelPoint(25), nullptr);
  ASSERT_EQ(roomBack->theGame->match.Position().mover, 0);
  // The mover's stones are counted down from the end: stone 0 is 29 and stone 14 is 29 - 14 = 15.
  // The mover is not passed, which is why it is checked first.
  EXPECT_EQ(board.MoverStone(0), board.GetStone(29));
  EXPECT_EQ(board.MoverStone(14), board.GetStone(15));
}

TEST(BackgammonProgram, EverySoundOfTheGameIsShort) {
  GamehallSandbox program;
  program.Start();
  PRF package;
  ASSERT_TRUE(package.Open("D:\\board.prf", "rb"));
  // The moves' sounds, then the throw's: the cups shaken and the dice landing.
  for (int number :
       {3001000, 3001001, 3001002, 3001003, 3001004, 3001005, 3033, 3001006, 3001007, 3000000, 3000001}) {
    uint8_t *data = nullptr;
    uint32_t size = 0;
    // Read allocates the buffer and the caller frees it with delete[], once the bytes are in the
    // file.
    ASSERT_TRUE(package.Read(kResWAV, static_cast<uint32_t>(number), data, size)) << number;
    const std::string path = (program.root() / (std::to_string(number) + ".wav")).string();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when sox opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(data), size);
    delete[] data;
    FILE *sox = popen(("sox --i -D '" + path + "'").c_str(), "r");
    ASSERT_NE(sox, nullptr);
    // If sox prints no number, the -1 stays and the lower bound fails as well, so a missing tool
    // cannot pass for a short sound.
    double seconds = -1;
    EXPECT_EQ(std::fscanf(sox, "%lf", &seconds), 1);
    pclose(sox);
    EXPECT_GT(seconds, 0.0) << number;
    EXPECT_LT(seconds, 0.5) << number;
  }
}

// With false, NewGame asks during a game. The two halves differ in the scripted answer alone, so
// the answer decides whether the position survives.
TEST(BackgammonProgram, RestartingDuringAGameAsksAndNoKeepsThePosition) {
  GamehallSandbox program;
  EnterBackgammon(program);
  RollUntilThePersonMoves(program);
  BackgammonGame &game = *roomBack->theGame;
  const BackPosition was = game.match.Position();
  compat::ScriptMessageBoxAnswers({IDNO});
  roomBack->NewGame(false);
  program.RunFrames(3);
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(game.match.Position(), was) << "No keeps the position and the dice";

  // Scripting a new answer starts the list of shown boxes again, which is why the second count is
  // 1 and not 2.
  compat::ScriptMessageBoxAnswers({IDYES});
  roomBack->NewGame(false);
  program.RunFrames(3);
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_TRUE(game.match.OpeningPending()) << "Yes starts a new game";
  EXPECT_EQ(game.match.Position(), BackPosition::Initial());
}

namespace {
// Kept at file scope because Record is a plain function that needs somewhere to leave its reports.
// It outlives a test, so the test clears it first.
std::vector<SituationReport> gReports;
void Record(const SituationReport &report, vokScript *client) {
  gReports.push_back(report);
  // The waiting script is given zero ticks, as for a comment that takes no time. A report may come
  // without a client, hence the test for null.
  if (client) client->SetTicks(0);
}
} // namespace

TEST(BackgammonProgram, TheComputerSeatCommentsOnTheGameUpToItsEnd) {
  GamehallSandbox program;
  EnterBackgammon(program);
  gReports.clear();
  // The sink belongs to the class and not to this game, so it is set back to null after play;
  // otherwise later tests would still report here.
  BackgammonGame::SetCommentSink(Record);
  BackgammonGame &game = *roomBack->theGame;
  for (int frame = 0; frame < 200000 && !roomBack->GetScoreDialog(); ++frame) {
    if (game.CanRoll() && roomBack->GetScript()->GetState() == 3) roomBack->RequestRoll();
    program.RunFrames(1);
    if (game.AwaitingHumanMove() && roomBack->GetScript()->GetState() == 3) {
      ASSERT_TRUE(DragFirstMarkedMove(false));
    }
  }
  BackgammonGame::SetCommentSink(nullptr);
  ASSERT_TRUE(game.match.GameWon());
  ASSERT_FALSE(gReports.empty());
  CharacterLines &lines = program.shell()->GetCharacterLines();
  for (const SituationReport &r : gReports) {
    EXPECT_EQ(r.seat, 1) << "only the computer seat speaks";
    EXPECT_GE(r.situation, 0) << "every situation is in the shell's table";
  }
  // The last is the end of the game, in the winner's or the loser's words.
  const bool computerWon = game.GetWinnerSeat() == 1;
  // The last report is looked up by name and must fit the winner. If the computer won, it speaks
  // of its own win, gammon or backgammon, otherwise of the person's.
  const std::string last = lines.GetSituationName(gReports.back().situation);
  const std::set<std::string> ends = computerWon
      ? std::set<std::string>{"GENERIC_I_WON_GAME", "BACKGAMMON_I_GAMMONED", "BACKGAMMON_I_BACKGAMMONED"}
      : std::set<std::string>{"GENERIC_YOU_WON_GAME", "BACKGAMMON_YOU_GAMMONED", "BACKGAMMON_YOU_BACKGAMMONED"};
  EXPECT_TRUE(ends.count(last)) << last;
}

TEST(BackgammonProgram, TheRoomsSavedBlobRestoresTheGameAndADamagedOneStartsANewGame) {
  GamehallSandbox program;
  EnterBackgammon(program);
  ASSERT_TRUE(roomBack->HasSaveData());
  ASSERT_EQ(roomBack->GetSaveDataSize(), kStateRecordSize);
  RollUntilThePersonMoves(program);
  BackgammonGame &game = *roomBack->theGame;
  // A partial move, so that the blob carries an undo record.
  ASSERT_TRUE(DragFirstMarkedMove(false));
  program.RunFrames(2);
  // A stone still on its way is given time to land, so that the board and the rules agree when the
  // record is taken.
  for (int frame = 0; frame < 300 && game.IsCarrying(); ++frame) program.RunFrames(1); // the stone lands
  std::vector<uint8_t> blob(kStateRecordSize, 0xAB);
  // Running totals beyond a byte keep its limits (the person is to move: its totals first).
  game.players[0].totalPoints = 300;
  game.players[1].totalPoints = -300;
  game.players[0].gamesPlayed = game.players[1].gamesPlayed = 200; // both seats play every game
  game.players[0].wins = 120;
  game.players[1].wins = 80;
  roomBack->GetSaveData(blob.data());
  // Totals are held to the range of a signed byte: 300 becomes 127, where a plain cast would give
  // 44, and -300 becomes -128. The 200 games become 127 and not -56, while 80 wins fit unchanged.
  EXPECT_EQ(static_cast<int8_t>(blob[66]), 127);
  EXPECT_EQ(static_cast<int8_t>(blob[70]), -128);
  EXPECT_EQ(static_cast<int8_t>(blob[68]), 127);
  EXPECT_EQ(static_cast<int8_t>(blob[72]), 127);
  EXPECT_EQ(static_cast<int8_t>(blob[73]), 80);
  // Compared as an unsigned byte: a side starts with a count of 167, which a signed byte could not
  // hold.
  EXPECT_EQ(blob[67], PipCount(game.match.Position(), 0));
  const BackPosition saved = game.match.Position();
  const bool couldUndo = game.match.CanUndo();

  // Play on to another position, then restore the blob.
  for (int frame = 0; frame < 20000 && game.match.Position() == saved; ++frame) {
    if (game.CanRoll() && roomBack->GetScript()->GetState() == 3) roomBack->RequestRoll();
    program.RunFrames(1);
    if (game.AwaitingHumanMove() && roomBack->GetScript()->GetState() == 3) DragFirstMarkedMove(false);
  }
  ASSERT_NE(game.match.Position(), saved);
  roomBack->SetSaveData(blob.data());
  program.RunFrames(2);
  EXPECT_EQ(game.match.Position(), saved);
  EXPECT_EQ(game.match.CanUndo(), couldUndo);
  // The board's stones are checked apart from the rules' position, since a restore has to set up
  // both. Both seats are added because either may own the stones of a place.
  for (int point = 0; point < kPointCount; ++point)
    EXPECT_EQ(game.board->Point(point)->Count(), saved.StonesOf(0, point) + saved.StonesOf(1, point)) << point;

  blob[19] = 100; // a point with more stones than a side has
  roomBack->SetSaveData(blob.data());
  program.RunFrames(3);
  EXPECT_TRUE(game.match.OpeningPending()) << "a damaged blob starts a new game";
  EXPECT_EQ(game.match.Position(), BackPosition::Initial());
}

TEST(BackgammonProgram, TheComputerDoublesAPersonWhoFallsBehindAndARefusalEndsTheGame) {
  GamehallSandbox program;
  EnterBackgammon(program);
  uint8_t *block = program.shell()->GetMainPlayer()->GetGameSettings(1);
  BackgammonSettings options = BackgammonSettings::Read(block);
  options.useCube = true;
  options.skill = 3;
  options.WriteOptions(block);
  roomBack->NewGame(true);
  program.RunFrames(3);
  BackgammonGame &game = *roomBack->theGame;
  // Scripted after NewGame, because this also starts the list of shown boxes that the loop below
  // watches. The No refuses the double.
  compat::ScriptMessageBoxAnswers({IDNO});
  // The person plays the rearmost stones first and soon trails by the count; the dice are
  // the program's own, so a game in which the person never trails far enough is played again.
  for (int round = 0; round < 8 && compat::ShownMessageBoxes().empty(); ++round) {
    if (round > 0) {
      roomBack->NewGame(true);
      program.RunFrames(3);
    }
    // A refused double ends the game too, so this loop stops in the same way for a game that was
    // refused and for one played out.
    for (int frame = 0; frame < 200000 && !game.match.GameWon(); ++frame) {
      if (game.CanRoll() && roomBack->GetScript()->GetState() == 3) roomBack->RequestRoll();
      program.RunFrames(1);
      if (game.AwaitingHumanMove() && roomBack->GetScript()->GetState() == 3) DragFirstMarkedMove(false);
    }
    ASSERT_TRUE(game.match.GameWon());
  }
  const auto boxes = compat::ShownMessageBoxes();
  ASSERT_FALSE(boxes.empty()) << "the computer offered a double";
  EXPECT_EQ(boxes.front().caption, "Accept the Double?");
  EXPECT_NE(boxes.front().text.find("doubles the stakes to 2"), std::string::npos) << boxes.front().text;
  EXPECT_EQ(game.GetWinnerSeat(), 1) << "the refused double gives the game to the computer";
  // A refusal pays the stake from before the offer: the box speaks of 2, but the computer wins 1
  // point.
  EXPECT_EQ(game.match.Points(), 1);
}
