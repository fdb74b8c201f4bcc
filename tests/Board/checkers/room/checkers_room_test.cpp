// Checkers in Gamehall headless with the data set: the room opens from the shell, a person
// plays the computer by clicks and drags to the end of a game at each skill, saves resume
// in the middle of a multiple jump and damaged saves are refused. Pictures go to
// build/test-pictures/.
#include "checkersroom.h"
#include "checkers/CheckersDisplay.h"
#include "checkers/CheckersGame.h"
#include "checkers/CheckersObjects.h"
#include "checkers/CheckersSlantedBoard.h"
#include "checkers/CheckersManDisplay.h"
#include "checkers/CheckersRoom.h"
#include "checkers/CheckersStandingsDialog.h"
#include "checkers/CheckersTexts.h"
#include "checkers/rules/CheckersMoves.h"
#include "checkers/rules/CheckersRecords.h"
#include "checkers/rules/CheckersSettings.h"
#include "checkers/rules/CheckersState.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokdroplistbutton.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <random>

using namespace checkers_room_test;

// Drives the room by posted mouse messages and direct calls, then reads the outcome from the
// globals gCheckersState, gCheckersRoom, gCheckersDisplay and gSettingsDialog. A room test writes
// the options first, opens Checkers, waits until it can act and then checks state and display
// together. Posted input takes effect as frames run, so a check on it follows RunFrames or
// WaitForAnimation. Some tests overwrite the live position and then queue a turn step, which
// brings the display and the turn in line with it. The tests of name formats and of the slanted
// board's geometry need no room.
TEST_F(CheckersInGamehall, APersonPlaysTheComputerToTheEndAtEachSkill) {
  // The board type runs along with the skill, so skills 1, 2 and 3 are played on board types 0, 1
  // and 2.
  for (int skill = 1; skill <= 3; ++skill) {
    SetOptions(skill, skill - 1);
    OpenCheckers();
    ASSERT_TRUE(program_.shell()->IsPlayerComputer(1));
    // A finished game is noticed by its number: setting up the next game changes gameNumber, which
    // ends the loop below.
    const uint32_t gameNumber = gCheckersState->position.gameNumber;
    int moves = 0;
    while (gCheckersState->position.gameNumber == gameNumber) {
      // The number is compared again because the game can end while frames run for the computer's
      // move. Without that the clicks below would go into the next game.
      if (!RunUntilPersonToMove(3000) || gCheckersState->position.gameNumber != gameNumber)
        break; // the game ended: its standings are shown
      // The person plays the first listed move without any strategy, so the game may be won, lost
      // or drawn. A multiple jump is played one hop per pass, since the list holds single moves.
      const auto legal = ListCheckersSingleMoves(*gCheckersState);
      ASSERT_FALSE(legal.empty());
      const uint32_t before = gCheckersState->position.moveCount;
      ClickSquare(program_, legal.front().first);
      ClickSquare(program_, legal.front().second);
      // The count rises only when the animation has ended, so a check straight after the clicks
      // would still see the old value. Asking for more than before, not exactly one more, also
      // holds if the computer has replied by then.
      WaitForAnimation(); // the move glides or hops into place
      ASSERT_GT(gCheckersState->position.moveCount, before)
          << "skill " << skill << " move " << moves << ": the clicks made the move " << int(legal.front().first.x) << "," << int(legal.front().first.y) << " to "
          << int(legal.front().second.x) << "," << int(legal.front().second.y) << " jumper "
          << int(gCheckersState->position.jumper.x);
      if (++moves == 4)
        Snap(("checkers-mid-game-skill-" + std::to_string(skill)).c_str());
      // A bound on the person's moves, so that a game that never ends fails the test instead of
      // hanging it.
      ASSERT_LT(moves, 300);
    }
    EXPECT_NE(gCheckersState->position.gameNumber, gameNumber) << "the game ended and the next was set up";
    CheckStandingsAndGoOn(("checkers-standings-skill-" + std::to_string(skill)).c_str());
    const CheckersSettings s = ReadCheckersSettings(program_.shell()->GetMainPlayerGameSettings(kCheckersGameId));
    // The count of games played builds up in the settings block over the three passes: 1 after
    // skill 1, 2 after skill 2, 3 after skill 3. It survives SetOptions because that rewrites just
    // a few fields of the block.
    EXPECT_EQ(s.played, static_cast<uint32_t>(skill));
    // Leaving for another room and running some frames lets Checkers be torn down. The null state
    // proves it, and the next pass then opens a fresh room.
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
    EXPECT_EQ(gCheckersState, nullptr);
  }
  program_.Stop(); // the program's end, too, leaves nothing to report
  // The reports are read after Stop so that assertions raised during the shutdown count too.
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

// A game won by player 0 against a computer plays the win animation, whoever sits in seat
// 0 (the demonstration and a computer seat 0 too), and never for a person in seat 1.
TEST_F(CheckersInGamehall, PlayerZerosWinOverAComputerPlaysTheWinAnimationWhateverSeatZeroHolds) {
  struct Case {
    uint32_t seat0, seat1;
    bool animation;
  } cases[] = {{kPerson, kComputerPlayer, true}, {kComputerPlayer, kComputerPlayer, true}, {kComputerPlayer, kPerson, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.seat0) + " " + std::to_string(c.seat1));
    SetOptions(1, 0);
    OpenCheckers();
    WaitForAnimation();
    // The seat kinds are changed once the room is open, so the usual person against computer
    // set-up is used for opening and the case's seats matter just for the end of the game.
    program_.shell()->GetSeatPlayer(0)->GetSettings()->kind = c.seat0;
    program_.shell()->GetSeatPlayer(1)->GetSettings()->kind = c.seat1;
    // The win is written straight into the position and NextTurn is left to find the game
    // finished, which saves playing a game to a win by player 0.
    gCheckersState->position.result = 1; // player 0 has won
    gCheckersState->position.event = -1;
    gCheckersGame->NextTurn();
    EXPECT_EQ(gCheckersRoom->GetWinAnimation() != nullptr, c.animation);
    gCheckersRoom->StopWinAnimation(true);
    // The three cases share one sandbox, so the seats go back to person against computer before
    // the next case opens the room.
    program_.shell()->GetSeatPlayer(0)->GetSettings()->kind = kPerson;
    program_.shell()->GetSeatPlayer(1)->GetSettings()->kind = kComputerPlayer;
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
  }
}

// Save follows the room script: greyed while a move's animation runs as its child, offered
// again once the move is made.
TEST_F(CheckersInGamehall, SaveIsGreyedWhileAMoveIsAnimated) {
  const int kSaveItem = 100006;
  SetOptions(1, 0);
  OpenCheckers();
  ASSERT_TRUE(RunUntilPersonToMove());
  program_.RunFrames(1);
  EXPECT_TRUE(gCheckersRoom->IsMenuItemEnabled(kSaveItem));
  const auto legal = ListCheckersSingleMoves(*gCheckersState);
  ASSERT_FALSE(legal.empty());
  ClickSquare(program_, legal.front().first);
  ClickSquare(program_, legal.front().second);
  // Checked before another frame runs: if the glide had not started, the greyed item below would
  // prove nothing.
  ASSERT_TRUE(gCheckersRoom->IsScriptBusy()) << "the piece glides";
  program_.RunFrames(1);
  EXPECT_FALSE(gCheckersRoom->IsMenuItemEnabled(kSaveItem));
  WaitForAnimation();
  ASSERT_FALSE(gCheckersRoom->IsScriptBusy());
  EXPECT_TRUE(gCheckersRoom->IsMenuItemEnabled(kSaveItem));
}

TEST_F(CheckersInGamehall, ADragMakesTheMoveAndAWrongDropPutsThePieceBack) {
  SetOptions(1, 0);
  OpenCheckers();
  ASSERT_TRUE(RunUntilPersonToMove());
  // The squares differ in one point: (3, 4) is a diagonal step from (2, 5), while (2, 3) is a dark
  // square straight ahead (2 + 3 is odd), which no man can reach. The wrong drop is thus refused
  // for the move and not for the colour of the square.
  const CheckersPoint from{2, 5}, to{3, 4}, wrong{2, 3};
  auto drag = [&](CheckersPoint a, CheckersPoint b) {
    // The 26 pixels lead from the square's corner to a point inside it, so that press and release
    // don't fall on an edge shared with a neighbour.
    const int ax = CheckersDisplay::GetSquareX(a) + 26, ay = CheckersDisplay::GetSquareY(a) + 26;
    const int bx = CheckersDisplay::GetSquareX(b) + 26, by = CheckersDisplay::GetSquareY(b) + 26;
    PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(ax, ay));
    PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ax, ay));
    // The press gets a frame of its own, and the mouse then passes the halfway point in a second
    // one, so the piece is seen being dragged before the release arrives.
    program_.RunFrames(1);
    PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((ax + bx) / 2, (ay + by) / 2));
    program_.RunFrames(1);
    PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(bx, by));
    PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(bx, by));
    program_.RunFrames(1);
  };
  const uint32_t before = gCheckersState->position.moveCount;
  ASSERT_NE(gCheckersDisplay->FindPiece(from), nullptr);
  const int left = gCheckersDisplay->FindPiece(from)->GetLeft();
  drag(from, wrong);
  EXPECT_EQ(gCheckersState->position.moveCount, before);
  // The piece is looked up by its square again, which also shows that the display still has one
  // standing there.
  ASSERT_NE(gCheckersDisplay->FindPiece(from), nullptr);
  EXPECT_EQ(gCheckersDisplay->FindPiece(from)->GetLeft(), left) << "back on its square";
  program_.RunFrames(90); // past the double-click time
  drag(from, to);
  // No WaitForAnimation here: unlike a move by clicks, a drop has no glide, so the position must
  // have changed within the frame that handled the release.
  EXPECT_EQ(gCheckersState->GetBoardPiece(to), -1) << "the drop made the move at once";
  EXPECT_EQ(gCheckersState->GetBoardPiece(from), 0);
  // The markers show the move just made.
  ASSERT_FALSE(gCheckersDisplay->GetSelectionMarker()->IsHidden());
  ASSERT_FALSE(gCheckersDisplay->GetTargetMarker()->IsHidden());
  EXPECT_EQ(gCheckersDisplay->GetSelectionMarker()->GetX(), CheckersDisplay::GetSquareX(from) + 2);
  EXPECT_EQ(gCheckersDisplay->GetTargetMarker()->GetX(), CheckersDisplay::GetSquareX(to) + 2);
  EXPECT_EQ(gCheckersDisplay->GetTargetMarker()->GetY(), CheckersDisplay::GetSquareY(to));
}

TEST_F(CheckersInGamehall, SavedMidMultipleJumpResumesAndDamagedSavesAreRefused) {
  SetOptions(2, 0);
  OpenCheckers();
  ASSERT_TRUE(RunUntilPersonToMove());
  // A double jump waiting for seat 0's second jump.
  CheckersState &s = *gCheckersState;
  // s refers to the live state, so these writes change the game that the room is playing.
  std::memset(s.position.board, 0, sizeof s.position.board);
  // The board is stored row by row: (3, 2) is entry 2 * 8 + 3 = 19.
  auto put = [&](int x, int y, int v) { s.position.board[y * 8 + x] = v; };
  // The man on (0, 5) jumps (1, 4) to land on (2, 3), and from there can jump (3, 2) to land on
  // (4, 1). The piece on (7, 0) leaves player 1 something to play with after both captures.
  put(0, 5, -1);
  put(1, 4, 1);
  put(3, 2, 1);
  put(7, 0, 1);
  put(6, 7, -1);
  // The first hop is made on the rules' state without animation. As a second jump is open, jumper
  // keeps the landing square and the turn stays with player 0.
  s.MakeMove(0, {0, 5}, {2, 3});
  ASSERT_EQ(s.position.jumper, (CheckersPoint{2, 3}));
  // The display still shows the board from before the edits; the turn step makes it follow the new
  // position.
  gCheckersRoom->QueueTurnStep(0);
  program_.RunFrames(2);
  uint8_t blob[kCheckersBlobSize];
  // GetSaveData is given no length, so the size has to be confirmed before it writes into the
  // array.
  ASSERT_EQ(gCheckersRoom->GetSaveDataSize(), static_cast<int32_t>(sizeof blob));
  gCheckersRoom->GetSaveData(blob);
  Snap("checkers-mid-jump");

  // A new game clears the jumper, so its return after loading can come from the save alone.
  gCheckersRoom->NewGame(true);
  program_.RunFrames(2);
  EXPECT_EQ(gCheckersState->position.jumper, kNoSquare);
  gCheckersRoom->SetSaveData(blob);
  EXPECT_FALSE(gCheckersRoom->RefusedLastSave());
  program_.RunFrames(2);
  EXPECT_EQ(gCheckersState->position.jumper, (CheckersPoint{2, 3}));
  ASSERT_TRUE(PersonToMove());
  ClickSquare(program_, {4, 1}); // the jumper is already picked up
  WaitForAnimation();
  // The second jump was really made from the restored position: the man stands on (4, 1) and the
  // piece it passed on (3, 2) is gone.
  EXPECT_EQ(gCheckersState->GetBoardPiece({4, 1}), -1);
  EXPECT_EQ(gCheckersState->GetBoardPiece({3, 2}), 0);

  // A copy by value, since the live position is what the refused save might have altered.
  const CheckersPosition now = gCheckersState->position;
  uint8_t damaged[kCheckersBlobSize];
  std::memcpy(damaged, blob, sizeof damaged);
  // The other bytes equal those of the save accepted above, so the refusal can be put down to this
  // one.
  damaged[12] = 7; // no such player
  gCheckersRoom->SetSaveData(damaged);
  EXPECT_TRUE(gCheckersRoom->RefusedLastSave());
  EXPECT_EQ(std::memcmp(&gCheckersState->position, &now, sizeof now), 0) << "play goes on unchanged";
}

TEST_F(CheckersInGamehall, TheOptionsPageShowsAndStoresTheOptions) {
  SetOptions(2, 0);
  OpenCheckers();
  ASSERT_TRUE(RunUntilPersonToMove());
  gCheckersRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(1), 0);
  // The skill buttons count from 0: skill 2 shows as choice 1, and choice 2 set below is stored as
  // skill 3. The board choice has the same number as the board type.
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(2), 1);
  EXPECT_TRUE(gSettingsDialog->IsCheckBoxChecked(5));
  Snap("checkers-options");
  gSettingsDialog->SetRadioChoice(2, 2);
  gSettingsDialog->SetRadioChoice(1, 1);
  EXPECT_FALSE(gCheckersRoom->SettingsNeedRestart(gSettingsDialog, SettingsDialog::kFirstGameId))
      << "board and skill never restart";
  // The answer is queued before OK is pressed, because in a headless run nobody could answer a
  // message box.
  compat::ScriptMessageBoxAnswers({IDYES});
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(3);
  // The sandbox's person has no player file, so the seat's copy comes back without game
  // blocks; the options reach the rules all the same.
  EXPECT_EQ(gCheckersState->options.skill, 3u);
  EXPECT_EQ(gCheckersState->options.boardType, 1u);
  // The block may be absent here, so its contents are checked just when there is one.
  if (const uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kCheckersGameId)) {
    EXPECT_EQ(ReadCheckersSettings(block).skill, 3u);
  }
}

TEST_F(CheckersInGamehall, SeatColoursFollowEachOtherAndAChangeRestartsWithTheOtherSideFirst) {
  SetOptions(1, 0);
  OpenCheckers();
  ASSERT_TRUE(RunUntilPersonToMove());
  gCheckersRoom->OpenSettingsDialog(SettingsDialog::kPlayersTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  // The colour lists have consecutive ids, with seat 0 at base and seat 1 at base + 1.
  const int base = SettingsDialog::kFirstGameId + 1000;
  vokDropListButton *mine = gSettingsDialog->GetDropListButton(base);
  vokDropListButton *theirs = gSettingsDialog->GetDropListButton(base + 1);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(theirs, nullptr);
  // The two item ids are the two colours. Colour -1 from SetOptions shows as 3003007 for seat 0,
  // and picking 3003008 below ends as colour 1.
  EXPECT_EQ(mine->GetSelectedItemId(), 3003007);
  EXPECT_EQ(theirs->GetSelectedItemId(), 3003008);
  gCheckersRoom->SettingsDropListChanged(gSettingsDialog, SettingsDialog::kFirstGameId, 3003008, base);
  EXPECT_EQ(theirs->GetSelectedItemId(), 3003007) << "the other seat follows at once";
  EXPECT_TRUE(gCheckersRoom->SettingsNeedRestart(gSettingsDialog, SettingsDialog::kFirstGameId));
  Snap("checkers-seat-colours");
  compat::ScriptMessageBoxAnswers({IDYES, IDYES});
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(3);
  EXPECT_EQ(gCheckersState->options.colour, 1);
  EXPECT_EQ(gCheckersState->GetFirstPlayer(), 1) << "seat 1 has colour -1 and moves first";
  // Not necessarily 0: the computer moves first in the new game and may have started within the
  // three frames.
  EXPECT_LE(gCheckersState->position.moveCount, 2u) << "a new game";
}

TEST(CheckersTexts, ANameGoesOnlyIntoAFormatWithOneString) {
  // The name is filled in when the format has exactly one %s and no other conversion; %% is no
  // conversion, so "100%% %s" gives "100% Ada". For the rest the name alone comes back. A format
  // such as %n must never reach a printf call, which would take the argument as an address to
  // write to.
  const struct {
    const char *format, *expected;
  } cases[] = {{"%s wins.", "Ada wins."}, {"100%% %s", "100% Ada"}, {"%s and %s", "Ada"}, {"%d wins", "Ada"},
               {"no name", "Ada"}, {"%n", "Ada"}};
  for (const auto &c : cases)
    EXPECT_EQ(FormatCheckersName(c.format, "Ada"), c.expected) << c.format;
}

TEST_F(CheckersInGamehall, PassEndsAMultipleJumpOnlyWhileJumpsAreNotCompulsory) {
  for (bool mustJump : {false, true}) {
    SetOptions(1, 0);
    OpenCheckers();
    ASSERT_TRUE(RunUntilPersonToMove());
    CheckersState &s = *gCheckersState;
    std::memset(s.position.board, 0, sizeof s.position.board);
    // The same double jump as in the save test, with entry 5 * 8 + 0 = 40 for (0, 5). MakeMove
    // takes the first hop, so player 0 stands on (2, 3) with (3, 2) still to jump.
    s.position.board[5 * 8 + 0] = -1;
    s.position.board[4 * 8 + 1] = 1;
    s.position.board[2 * 8 + 3] = 1;
    s.position.board[0 * 8 + 7] = 1;
    s.position.board[7 * 8 + 6] = -1;
    s.MakeMove(0, {0, 5}, {2, 3});
    // The rule is set both in the live options and in the stored block, so the two agree whichever
    // of them is read.
    gCheckersState->options.mustJump = mustJump;
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kCheckersGameId);
    CheckersSettings stored = ReadCheckersSettings(block);
    stored.mustJump = mustJump;
    WriteCheckersSettings(stored, block);
    gCheckersRoom->QueueTurnStep(0);
    program_.RunFrames(2);
    EXPECT_EQ(gCheckersDisplay->IsPassShown(), !mustJump);
    EXPECT_EQ(gCheckersRoom->IsMenuItemEnabled(3003004), !mustJump) << "the Pass item follows the button";
    // The button's handler is called even when Pass is not shown, so the handler itself has to
    // refuse: with compulsory jumps the turn stays with player 0, otherwise it goes to player 1.
    gCheckersRoom->ButtonPressed(CheckersDisplay::kPassButton);
    program_.RunFrames(2);
    EXPECT_EQ(gCheckersState->GetCurrentPlayer(), mustJump ? 0 : 1) << "must jump " << mustJump;
    if (!mustJump)
      Snap("checkers-pass");
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
  }
}

TEST(CheckersSlantedBoard, SquaresAgreeWithShapelyOffTheirEdgesAndNeverOverlap) {
  // A random number in the directory's name keeps test runs at the same time from writing over
  // each other's files.
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / (std::to_string(std::random_device{}()) + "-checkers-perspective");
  std::filesystem::create_directories(dir);
  {
    // The streams live in an inner block: its end closes and flushes both files before the script
    // reads them.
    std::ofstream squares(dir / "squares.txt"), points(dir / "points.txt");
    int32_t c[8];
    for (int8_t y = 0; y < 8; ++y)
      for (int8_t x = 0; x < 8; ++x)
        if (checkers_slanted::GetCorners({x, y}, c)) {
          // The casts matter because an int8_t is streamed as a character and not as a number.
          squares << int(x) << ' ' << int(y);
          for (int32_t v : c)
            squares << ' ' << v;
          squares << '\n';
        }
    // The grid has 125 rows and 214 columns, 26750 points, and takes in points on and off the
    // board.
    for (int py = 150; py < 400; py += 2)
      for (int px = 0; px < 640; px += 3) {
        const CheckersPoint p = checkers_slanted::FindSquare(px, py);
        points << px << ' ' << py << ' ' << int(p.x) << ' ' << int(p.y) << '\n';
      }
  }
  const std::string command = "/usr/bin/python3 " VOK_SOURCE_DIR "/tests/Board/checkers/room/slanted_board_check.py " +
                              (dir / "squares.txt").string() + " " + (dir / "points.txt").string();
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  // Light squares and points off the board find nothing.
  EXPECT_EQ(checkers_slanted::FindSquare(10, 10), kNoSquare);
  EXPECT_EQ(checkers_slanted::FindSquare(140, 174), kNoSquare); // light square (0, 0)
  // Unlike FindSquare, the nearest-square search answers for a point off the board: the lower left
  // corner gives the front left square.
  EXPECT_EQ(checkers_slanted::FindNearestSquare(0, 479), (CheckersPoint{0, 7}));
  std::filesystem::remove_all(dir);
}

TEST_F(CheckersInGamehall, PerspectivePiecesSitOnTheirSquaresAndGrowTowardTheFront) {
  SetOptions(1, 2);
  OpenCheckers();
  ASSERT_TRUE(RunUntilPersonToMove());
  // One piece is borrowed and set on the dark squares in turn as a man and a king of both colours.
  // The game's position is not touched.
  CheckersPieceDisplay *piece = gCheckersDisplay->FindPiece({0, 5});
  ASSERT_NE(piece, nullptr);
  // One width for each of the four cells, kept from row to row. Starting at 0 lets the first row
  // pass.
  int lastWidth[4] = {};
  for (int8_t y = 0; y < 8; ++y)
    for (int8_t x = 0; x < 8; ++x) {
      if ((x + y) % 2 == 0)
        continue;
      int kind = 0;
      for (int cell : {-1, 1, -2, 2}) {
        // The point tested lies in the middle of the picture and 3 pixels above its lower end,
        // where the piece touches the board, because a tall picture may reach over the square
        // behind.
        piece->SetPiece(0, {x, y}, cell);
        // The middle of the piece's base stands on its own square.
        const int cx = piece->GetLeft() + piece->GetWidth() / 2, base = piece->GetTop() + piece->GetHeight() - 3;
        EXPECT_EQ(checkers_slanted::FindSquare(cx, base), (CheckersPoint{x, y}))
            << "cell " << cell << " on " << int(x) << "," << int(y);
        EXPECT_LE(std::abs(cx - checkers_slanted::CentreX({x, y})), 2);
        // Columns 0 and 1 hold exactly one dark square per row between them, (1, 0), (0, 1), (1,
        // 2) and so on, so the widths are compared once per row and cell.
        if (x == 0 || x == 1) {
          EXPECT_GE(piece->GetWidth(), lastWidth[kind]) << "a row nearer the front is no smaller";
          lastWidth[kind] = piece->GetWidth();
        }
        ++kind;
      }
    }
  // The loop left the borrowed piece on the last square; the turn step puts the display back to
  // the real position.
  gCheckersRoom->QueueTurnStep(0);
  program_.RunFrames(2);
  Snap("checkers-perspective-start");

  // A man dragged from the middle toward the front grows on the way and goes back.
  piece = gCheckersDisplay->FindPiece({2, 5});
  ASSERT_NE(piece, nullptr);
  const int width = piece->GetWidth();
  const int ax = CheckersDisplay::GetSquareCentreX({2, 5}), ay = CheckersDisplay::GetSquareCentreY({2, 5});
  PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(ax, ay));
  PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ax, ay));
  program_.RunFrames(1);
  PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ax - 40, ay + 90));
  program_.RunFrames(1);
  // Measured while the button is still down, since the release sends the piece back to its old
  // size.
  EXPECT_GT(piece->GetWidth(), width) << "nearer the front it is larger";
  EXPECT_TRUE(gCheckersDisplay->GetTargetMarker()->IsHidden()) << "no move lands there";
  Snap("checkers-perspective-drag");
  PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(ax - 40, ay + 90));
  program_.RunFrames(1);
  EXPECT_EQ(piece->GetWidth(), width) << "refused, it is back on its square";
  EXPECT_EQ(gCheckersState->GetBoardPiece({2, 5}), -1);

  // A move by clicks glides to the square and is made there.
  program_.RunFrames(90);
  ClickSquare(program_, {2, 5});
  ClickSquare(program_, {3, 4});
  WaitForAnimation();
  EXPECT_EQ(gCheckersState->GetBoardPiece({3, 4}), -1);
  ASSERT_TRUE(RunUntilPersonToMove());
  Snap("checkers-perspective-moves");
}
