// The Checkers display's places, priorities, sounds and presses, read from the screen's
// features and the shell's sound channels after each step: plates, markers, a drag over a
// redraw, a multiple jump's markers, presses by a piece's own pixels, the restart note's
// font and the perspective pieces' sample origins.
#include "checkersroom.h"
#include "checkers/CheckersGame.h"
#include "checkers/CheckersSettingsHelpText.h"
#include "checkers/CheckersSlantedBoard.h"
#include "checkers/rules/CheckersMoves.h"
#include "platform/hostcalls.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/RevengeButton.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokevent.h"

#include <cstring>
#include <string>

using namespace checkers_room_test;

namespace {
const int kRefusedSound = 3401000;

void Press(GamehallSandbox &program, int x, int y) {
  PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  program.RunFrames(1);
}
void MoveTo(GamehallSandbox &program, int x, int y) {
  PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
  program.RunFrames(1);
}
void Release(GamehallSandbox &program, int x, int y) {
  PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  program.RunFrames(1);
}
int CentreX(CheckersPoint p) { return CheckersDisplay::GetSquareCentreX(p); }
int CentreY(CheckersPoint p) { return CheckersDisplay::GetSquareCentreY(p); }
} // namespace

TEST_F(CheckersInGamehall, PlatesNamesStandAtThreeAndFiveIntoThePlate) {
  SetOptions(1, 0);
  OpenCheckers();
  ASSERT_TRUE(RunUntilPersonToMove());
  for (int seat = 0; seat < 2; ++seat) {
    Character *character = program_.shell()->GetCharacter(seat);
    ASSERT_NE(character, nullptr);
    Plaque *plaque = character->GetPlaque();
    ASSERT_NE(plaque, nullptr);
    ASSERT_NE(plaque->GetNameText(), nullptr);
    EXPECT_EQ(plaque->GetNameText()->GetLeft(), plaque->GetLeft() + 3) << seat;
    EXPECT_EQ(plaque->GetNameText()->GetTop(), plaque->GetTop() + 5) << seat;
  }
}

// On the standard and perspective boards a seat's colour disc stands where the plaque puts
// its marker: its bottom 5 above the plate's top, 6 in from the plate's outer end; drawn from
// its cel's origin it covers neither the name on the plate nor the seat's "!" button.
TEST_F(CheckersInGamehall, TheSeatDiscsStandAboveThePlatesClearOfNameAndButton) {
  const auto overlap = [](const vokFeature &a, const vokFeature &b) {
    return a.GetLeft() < b.GetLeft() + b.GetWidth() && b.GetLeft() < a.GetLeft() + a.GetWidth() &&
           a.GetTop() < b.GetTop() + b.GetHeight() && b.GetTop() < a.GetTop() + a.GetHeight();
  };
  for (int board : {0, 2}) {
    SetOptions(1, board);
    OpenCheckers();
    ASSERT_TRUE(RunUntilPersonToMove());
    program_.RunFrames(120);
    for (int seat = 0; seat < 2; ++seat) {
      SCOPED_TRACE("board " + std::to_string(board) + ", seat " + std::to_string(seat));
      Character *character = program_.shell()->GetCharacter(seat);
      Plaque *plate = character->GetPlaque();
      const vokView *disc = plate->GetMarker();
      ASSERT_NE(disc, nullptr);
      ASSERT_TRUE(disc->IsShown());
      EXPECT_EQ(disc->GetTop() + disc->GetHeight(), plate->GetTop() - 5);
      const bool leftHalf = plate->GetLeft() + plate->GetWidth() / 2 < 320;
      if (leftHalf) {
        EXPECT_EQ(disc->GetLeft() + disc->GetWidth(), plate->GetLeft() + plate->GetWidth() - 6);
      } else {
        EXPECT_EQ(disc->GetLeft(), plate->GetLeft() - 6);
      }
      EXPECT_FALSE(overlap(*disc, *plate->GetNameText()));
      if (const RevengeButton *button = character->GetRevengeButton(); button && button->IsShown()) {
        EXPECT_FALSE(overlap(*disc, *button));
      }
      EXPECT_LE(plate->GetLeft() + plate->GetWidth(), 640) << "the plate inside the window";
    }
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
  }
}

// A dragged piece goes over the characters (priority 500) and stays under the pointer over a
// redraw; dropped, it is back at priority 5. A drop off the board sounds the refusal; a click
// on a square the piece cannot reach is silent.
TEST_F(CheckersInGamehall, ADragStandsOverTheCharactersAndSurvivesARedraw) {
  SetOptions(1, 0);
  OpenCheckers();
  ASSERT_TRUE(RunUntilPersonToMove());
  const CheckersPoint from{2, 5}, to{3, 4};
  CheckersPieceDisplay *piece = gCheckersDisplay->FindPiece(from);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->GetPriority(), 5);
  Press(program_, CentreX(from), CentreY(from));
  MoveTo(program_, CentreX(from) + 10, CentreY(from) - 12);
  EXPECT_EQ(piece->GetPriority(), 500);
  const int left = piece->GetLeft(), top = piece->GetTop();
  gCheckersDisplay->Show(); // a turn step's redraw, as after a comment
  EXPECT_EQ(piece->GetLeft(), left) << "the piece stays under the pointer";
  EXPECT_EQ(piece->GetTop(), top);
  EXPECT_EQ(piece->GetPriority(), 500);
  MoveTo(program_, CentreX(to), CentreY(to));
  Release(program_, CentreX(to), CentreY(to));
  EXPECT_EQ(gCheckersState->GetBoardPiece(to), -1) << "the drag made its move after the redraw";
  ASSERT_NE(gCheckersDisplay->FindPiece(to), nullptr);
  EXPECT_EQ(gCheckersDisplay->FindPiece(to)->GetPriority(), 5);

  ASSERT_TRUE(RunUntilPersonToMove());
  program_.RunFrames(90); // past the double-click time
  const CheckersPoint mine{4, 5};
  ASSERT_EQ(gCheckersState->GetBoardPiece(mine), -1);
  InjectClick(Handle(), CentreX(mine), CentreY(mine));
  program_.RunFrames(1);
  InjectClick(Handle(), CentreX({5, 2}), CentreY({5, 2})); // three rows away
  program_.RunFrames(1);
  EXPECT_FALSE(program_.shell()->IsShellSoundPlaying(kRefusedSound)) << "a click out of reach is silent";
  program_.RunFrames(90);
  Press(program_, CentreX(mine), CentreY(mine));
  MoveTo(program_, 40, 300);
  Release(program_, 40, 300); // off the board
  EXPECT_TRUE(program_.shell()->IsShellSoundPlaying(kRefusedSound)) << "a drop on no square is refused aloud";
}

// In the middle of a person's multiple jump the markers show the jump just made, and the
// jumper stays picked up: a click on its next landing goes on.
TEST_F(CheckersInGamehall, AMultipleJumpsMarkersShowItsLastHop) {
  SetOptions(1, 0);
  OpenCheckers();
  ASSERT_TRUE(RunUntilPersonToMove());
  CheckersState &s = *gCheckersState;
  std::memset(s.position.board, 0, sizeof s.position.board);
  auto put = [&](int x, int y, int v) { s.position.board[y * 8 + x] = static_cast<int8_t>(v); };
  put(0, 5, -1);
  put(1, 4, 1);
  put(3, 2, 1);
  put(7, 0, 1);
  put(6, 7, -1);
  s.MakeMove(0, {0, 5}, {2, 3});
  ASSERT_EQ(s.position.jumper, (CheckersPoint{2, 3}));
  gCheckersRoom->QueueTurnStep(0);
  program_.RunFrames(2);
  ASSERT_TRUE(PersonToMove());
  EXPECT_EQ(gCheckersDisplay->GetSelectionMarker()->GetX(), CheckersDisplay::GetSquareX({0, 5}) + 2);
  EXPECT_EQ(gCheckersDisplay->GetSelectionMarker()->GetY(), CheckersDisplay::GetSquareY({0, 5}));
  ASSERT_FALSE(gCheckersDisplay->GetTargetMarker()->IsHidden());
  EXPECT_EQ(gCheckersDisplay->GetTargetMarker()->GetX(), CheckersDisplay::GetSquareX({2, 3}) + 2);
  EXPECT_EQ(gCheckersDisplay->GetTargetMarker()->GetY(), CheckersDisplay::GetSquareY({2, 3}));
  ClickSquare(program_, {4, 1});
  WaitForAnimation();
  EXPECT_EQ(gCheckersState->GetBoardPiece({4, 1}), -1);
}

// A press hits a man by its own pixels: the corner of its square beside the round man picks
// nothing up.
TEST_F(CheckersInGamehall, APressOnASquaresCornerBesideTheManPicksNothingUp) {
  SetOptions(1, 0);
  OpenCheckers();
  ASSERT_TRUE(RunUntilPersonToMove());
  const CheckersPoint from{2, 5};
  const int x = CheckersDisplay::GetSquareX(from) + 1, y = CheckersDisplay::GetSquareY(from) + 1;
  ASSERT_EQ(CheckersDisplay::ScreenToSquare(x, y), from);
  const vokView *marker = gCheckersDisplay->GetSelectionMarker();
  const bool hidden = marker->IsHidden();
  const int mx = marker->GetX(), my = marker->GetY();
  InjectClick(Handle(), x, y);
  program_.RunFrames(1);
  EXPECT_EQ(marker->IsHidden(), hidden) << "nothing picked up";
  EXPECT_EQ(marker->GetX(), mx);
  EXPECT_EQ(marker->GetY(), my);
  program_.RunFrames(90);
  ClickSquare(program_, from);
  EXPECT_FALSE(gCheckersDisplay->GetSelectionMarker()->IsHidden());
  EXPECT_EQ(gCheckersDisplay->GetSelectionMarker()->GetX(), CheckersDisplay::GetSquareX(from) + 2)
      << "the man's middle picks it up";
}

TEST_F(CheckersInGamehall, TheRestartNoteIsInFont65) {
  SetOptions(1, 0);
  OpenCheckers();
  ASSERT_TRUE(RunUntilPersonToMove());
  const auto legal = ListCheckersSingleMoves(*gCheckersState);
  ClickSquare(program_, legal.front().first);
  ClickSquare(program_, legal.front().second);
  WaitForAnimation();
  ASSERT_FALSE(gCheckersRoom->IsGameOver()) << "a game in progress";
  gCheckersRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  vokText *help = gSettingsDialog->GetText(7 * 100 + 51);
  ASSERT_NE(help, nullptr);
  auto hover = [&](int group) {
    vokFeature *box = gSettingsDialog->GetCheckBox(group * 100 + 50);
    EXPECT_NE(box, nullptr);
    if (!box)
      return;
    vokEvent event;
    event.type = kEventMouseMoved;
    event.x = box->GetLeft() + 4;
    event.y = box->GetTop() + 4;
    help->HandleEvent(&event);
  };
  hover(5); // must jump: restarts the game
  EXPECT_EQ(help->GetFont(), 65);
  EXPECT_NE(std::string(help->GetText()).find(GetShellString("SID_GENERIC_OPTIONWILLRESTART")), std::string::npos);
  hover(4); // the fly: no restart
  EXPECT_EQ(help->GetFont(), 35);
}

TEST(CheckersSlantedBoard, TheSampleSquaresTakeTheirGivenOrigins) {
  const struct {
    CheckersPoint square;
    int cell, x, y;
  } cases[] = {{{1, 0}, -1, 159, 149}, {{1, 0}, 1, 159, 149}, {{1, 0}, -2, 153, 148}, {{1, 0}, 2, 153, 149},
               {{0, 7}, -1, 15, 333},  {{0, 7}, 1, 16, 332},  {{0, 7}, -2, 13, 328},  {{0, 7}, 2, 11, 330}};
  for (const auto &c : cases) {
    EXPECT_EQ(checkers_slanted::PieceX(c.square, c.cell), c.x) << int(c.square.x) << "," << int(c.square.y) << " " << c.cell;
    EXPECT_EQ(checkers_slanted::PieceY(c.square, c.cell), c.y) << int(c.square.x) << "," << int(c.square.y) << " " << c.cell;
  }
}
