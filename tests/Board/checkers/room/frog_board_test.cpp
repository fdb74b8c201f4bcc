// The frog board's life in Gamehall headless: a frog's leap in its phases with the move made
// on landing, a captured frog's end, croaks spaced by the clock and only by men, ripples
// skipped on the hard-disk copy, and the fly's headings and catches.
#include "checkersroom.h"
#include "checkers/CheckersDisplayScript.h"
#include "checkers/CheckersFlyScript.h"
#include "checkers/CheckersGame.h"
#include "checkers/CheckersMoveScript.h"
#include "platform/globals.h"
#include "voklib/vokactor.h"
#include "voklib/vokscript.h"
#include "win32/time.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

using namespace checkers_room_test;

namespace {
// Plays on board type 1 and samples the display frame by frame, since leaps, croaks, ripples and
// catches are visible for a short time only. OpenFrogs sets the options and opens the room, and
// Place then swaps in a small position with a known outcome. Tests start an animated move through
// gCheckersGame or steer the fly's script, run single frames and compare the pictures seen with
// the rules' state. The time of the last croak is shared through CheckersDisplayScript, so tests
// of other effects reset it.
class FrogBoard : public CheckersInGamehall {
protected:
  void OpenFrogs(bool fly = false) {
    SetOptions(1, 1);
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kCheckersGameId);
    CheckersSettings s = ReadCheckersSettings(block);
    // Written before the room is opened, as SetOptions leaves the fly's setting alone.
    s.includeFly = fly ? 1 : 0;
    WriteCheckersSettings(s, block);
    OpenCheckers();
    ASSERT_TRUE(RunUntilPersonToMove());
  }

  // A board of the given pieces (x, y, cell), player 0 to move, redrawn.
  void Place(std::initializer_list<std::array<int, 3>> pieces) {
    CheckersState &s = *gCheckersState;
    std::memset(s.position.board, 0, sizeof s.position.board);
    std::memset(s.position.kingDirection, 0, sizeof s.position.kingDirection);
    for (const auto &p : pieces) {
      s.position.board[p[1] * 8 + p[0]] = static_cast<int8_t>(p[2]);
      // Kings get a facing direction next to their cell; the entries of men stay 0.
      if (p[2] == 2 || p[2] == -2)
        s.position.kingDirection[p[1] * 8 + p[0]] = 1;
    }
    // The last move belonged to the replaced board and would point at squares that no longer fit.
    s.position.lastFrom = s.position.lastTo = kNoSquare;
    gCheckersRoom->QueueTurnStep(0);
    program_.RunFrames(2);
  }

  CheckersMovePieceScript *MoveScript() const {
    // An animated move runs as the child of the room's script. Null comes back when there is no
    // script, no child or a child of another kind.
    vokScript *room = gCheckersRoom->GetScript();
    return room ? dynamic_cast<CheckersMovePieceScript *>(room->GetChild()) : nullptr;
  }

  bool AnyRippleShown() const {
    for (int i = 0; i < CheckersDisplay::kRipples; ++i)
      if (!gCheckersDisplay->GetRipple(i)->IsHidden())
        return true;
    return false;
  }
};

struct Frame {
  int view, cel, x, y, fromCell;
};
} // namespace

TEST(CheckersFly, HeadingsPickTheirCels) {
  // Headings wrap round: 270 and -90 give the same cel, and so do 350, -10 and 0. They turn
  // anticlockwise on the screen, so a flight from y 300 to y 100 matches heading 90, cel 7.
  const struct {
    int degrees, cel;
  } headings[] = {{0, 1}, {90, 7}, {-10, 1}, {45, 0}, {180, 5}, {270, 3}, {-90, 3}, {350, 1}};
  for (const auto &h : headings)
    EXPECT_EQ(CheckersFlyScript::HeadingCel(h.degrees), h.cel) << h.degrees;
  EXPECT_EQ(CheckersFlyScript::FlightCel(100, 100, 300, 100), 1) << "straight right";
  EXPECT_EQ(CheckersFlyScript::FlightCel(100, 300, 100, 100), 7) << "straight up the screen";
}

TEST_F(FrogBoard, AFrogCrouchesLeapsAndLandsBeforeTheMoveIsMade) {
  OpenFrogs();
  // Kings are used because the move down the board from (2, 3) to (3, 4) must be open to both
  // colours, and a man of colour -1 moves up.
  const struct {
    int cell, player, leapView;
  } cases[] = {{-2, 0, 3401309}, {2, 1, 3401311}};
  for (const auto &c : cases) {
    Place({{2, 3, c.cell}, {7, 0, c.cell == 2 ? -1 : 1}});
    // The turn is handed over directly, so that the second case can move player 1's frog.
    gCheckersState->position.currentPlayer = static_cast<int8_t>(c.player);
    CheckersPieceDisplay *frog = gCheckersDisplay->FindPiece({2, 3});
    ASSERT_NE(frog, nullptr);
    const int restView = frog->GetView(), x0 = frog->GetX(), y0 = frog->GetY();
    gCheckersGame->DoMove(c.player, {2, 3}, {3, 4}, true);
    std::vector<Frame> frames;
    for (int i = 0; i < 200 && gCheckersRoom->IsScriptBusy(); ++i) {
      program_.RunFrames(1);
      frames.push_back({frog->GetView(), frog->GetCel(), frog->GetX(), frog->GetY(), gCheckersState->GetBoardPiece({2, 3})});
    }
    ASSERT_FALSE(gCheckersRoom->IsScriptBusy());
    auto seen = [&](int view, int cel) {
      return std::any_of(frames.begin(), frames.end(), [&](const Frame &f) { return f.view == view && f.cel == cel; });
    };
    EXPECT_TRUE(seen(restView, 8) && seen(restView, 9)) << "crouch cels of a leap down-right";
    EXPECT_TRUE(seen(c.leapView, 0) && seen(c.leapView, 1) && seen(c.leapView, 2)) << c.leapView;
    // Landed on the rest picture at the crouch cel, 51 pixels right and down, the move not made yet.
    const auto landed = std::find_if(frames.begin(), frames.end(), [&](const Frame &f) {
      return f.view == restView && f.cel == 8 && f.x != x0;
    });
    ASSERT_NE(landed, frames.end());
    EXPECT_EQ(landed->x - x0, 51);
    EXPECT_EQ(landed->y - y0, 51);
    // The sample still holds the frog on its old square, so the rules' state changed after the
    // picture had landed.
    EXPECT_EQ(landed->fromCell, c.cell) << "the position changes only after the landing";
    EXPECT_EQ(gCheckersState->GetBoardPiece({3, 4}), c.cell);
    EXPECT_EQ(gCheckersState->GetBoardPiece({2, 3}), 0);
  }
}

TEST_F(FrogBoard, AJumpLeapsTwiceAsFarAndTheCapturedFrogPlaysItsEnd) {
  OpenFrogs();
  Place({{2, 3, -2}, {3, 4, 1}, {7, 0, 1}});
  CheckersPieceDisplay *frog = gCheckersDisplay->FindPiece({2, 3});
  ASSERT_NE(frog, nullptr);
  const int x0 = frog->GetX();
  gCheckersGame->DoMove(0, {2, 3}, {4, 5}, true);
  int maxX = x0;
  std::vector<int> captureCels;
  int captureView = 0;
  for (int i = 0; i < 300 && gCheckersRoom->IsScriptBusy(); ++i) {
    program_.RunFrames(1);
    // The distance is taken only while the start square is still occupied, that is, until the move
    // is made and the display may be set anew. The 102 pixels are two squares of 51.
    if (gCheckersState->GetBoardPiece({2, 3}) != 0)
      maxX = std::max(maxX, frog->GetX());
    // The script is fetched anew in each frame, because it does not outlast the move.
    if (CheckersMovePieceScript *script = MoveScript())
      if (const vokView *capture = script->GetCaptureView(); capture && !capture->IsHidden()) {
        captureView = capture->GetView();
        // A cel that stays for several frames is noted once, so entry 1 is the first change after
        // the captured frog's own picture.
        if (captureCels.empty() || captureCels.back() != capture->GetCel())
          captureCels.push_back(capture->GetCel());
      }
  }
  EXPECT_EQ(maxX - x0, 102) << "34 steps of 3 pixels";
  EXPECT_EQ(gCheckersState->GetBoardPiece({3, 4}), 0);
  EXPECT_EQ(captureView, 3401202) << "colour +1's man";
  ASSERT_GE(captureCels.size(), 3u);
  EXPECT_EQ(captureCels[1], 4) << "after the captured frog's own picture its end plays from cel 4";
}

TEST_F(FrogBoard, CroaksComeNoSoonerThanTwoSecondsApartAndOnlyFromMen) {
  OpenFrogs();
  Place({{1, 6, -1}, {3, 6, -2}, {5, 6, -1}, {2, 1, 1}, {4, 1, 2}, {6, 1, 1}});
  const uint32_t start = GetTickCount();
  // Setting the last croak to now makes the first one measurable as well: it too must wait more
  // than two seconds.
  CheckersDisplayScript::SetLastCroakTime(start);
  std::vector<uint32_t> croaks;
  std::set<int> croakViews;
  for (int i = 0; i < 6000; ++i) {
    program_.RunFrames(1);
    // A croak is seen as a change of the shared time, compared with the start until the first one
    // and with the latest one after that.
    if (croaks.empty() ? CheckersDisplayScript::LastCroakTime() != start
                       : CheckersDisplayScript::LastCroakTime() != croaks.back())
      croaks.push_back(CheckersDisplayScript::LastCroakTime());
    for (int k = 0; k < 24; ++k) {
      CheckersPieceDisplay *piece = gCheckersDisplay->GetPiece(k);
      if (piece->IsHidden() || piece->GetView() < 3401210 || piece->GetView() > 3401213)
        continue;
      croakViews.insert(piece->GetView());
      // The piece's square leads back to the rules' board, which tells a man from a king whatever
      // picture is shown.
      EXPECT_FALSE(CheckersState::IsPieceKing(gCheckersState->GetBoardPiece(piece->square))) << "a king croaked";
    }
  }
  ASSERT_GE(croaks.size(), 2u);
  EXPECT_GT(croaks.front() - start, 2000u);
  for (size_t i = 1; i < croaks.size(); ++i)
    EXPECT_GT(croaks[i] - croaks[i - 1], 2000u);
  EXPECT_TRUE(croakViews.count(3401210) || croakViews.count(3401213)) << "men of both colours in their own views";
  gCheckersRoom->QueueTurnStep(0);
  program_.RunFrames(25);
  Snap("checkers-frogs-croak");
}

TEST_F(FrogBoard, AFrogCaughtTheFlyWhileCroakingGetsItsOwnPictureBack) {
  OpenFrogs(true);
  Place({{3, 6, -1}, {6, 1, 1}});
  CheckersPieceDisplay *frog = gCheckersDisplay->FindPiece({3, 6});
  ASSERT_NE(frog, nullptr);
  // The croak picture is forced on, so a catch that merely restored the picture it found would
  // bring back the wrong one.
  frog->SetView(3401210); // mid-croak
  frog->SetCel(0);
  vokActor *fly = gCheckersDisplay->GetFly();
  // A catch depends on chance, so up to 20 tries are made. Each puts the croak time back to now,
  // which keeps a croak from starting by itself.
  for (int i = 0; i < 20 && !gCheckersDisplay->IsFlyEaten(); ++i) {
    CheckersDisplayScript::SetLastCroakTime(GetTickCount());
    // The motion is taken away before the fly is placed, otherwise it could carry the fly off the
    // spot.
    fly->SetMotion(nullptr);
    fly->SetPosition(CheckersDisplay::GetSquareX({3, 4}) + 20, CheckersDisplay::GetSquareY({3, 4}) + 20);
    fly->GetScript()->QueueState(3, 0);
    program_.RunFrames(1);
  }
  ASSERT_TRUE(gCheckersDisplay->IsFlyEaten());
  for (int k = 0; k < 60 && gCheckersDisplay->IsFlyEaten(); ++k)
    program_.RunFrames(1);
  EXPECT_EQ(frog->GetView(), 3401110);
  EXPECT_EQ(frog->GetCel(), 15) << "a man of the person's colour faces up";
}

TEST_F(FrogBoard, NoRippleOnTheHardDiskCopy) {
  OpenFrogs();
  for (bool hardDisk : {true, false}) {
    // Placed again in each pass, as the move of the pass before left the frog on (3, 4).
    Place({{2, 3, -2}, {7, 0, 1}});
    // A global flag, set before the move starts and put back to false afterwards so that it does
    // not leak into other tests.
    gFramework.fullCopy = hardDisk;
    gCheckersGame->DoMove(0, {2, 3}, {3, 4}, true);
    bool rippled = false;
    for (int i = 0; i < 200 && gCheckersRoom->IsScriptBusy(); ++i) {
      program_.RunFrames(1);
      // Kept over all the frames, since a ripple may be gone again by the end of the move.
      rippled = rippled || AnyRippleShown();
    }
    gFramework.fullCopy = false;
    EXPECT_EQ(rippled, !hardDisk);
  }
}

TEST_F(FrogBoard, TheFlyIsCaughtByAManTwoRowsAheadThreeTimesInFour) {
  OpenFrogs(true);
  vokActor *fly = gCheckersDisplay->GetFly();
  ASSERT_NE(fly, nullptr);
  for (int cell : {-1, -2}) {
    Place({{3, 6, cell}, {6, 1, 1}});
    int catches = 0;
    const int tries = 40;
    for (int i = 0; i < tries; ++i) {
      // The fly hovers over (3, 4), two rows ahead of the frog moving up the board.
      fly->SetMotion(nullptr);
      fly->SetPosition(CheckersDisplay::GetSquareX({3, 4}) + 20, CheckersDisplay::GetSquareY({3, 4}) + 20);
      // Shown again for each try, in case a catch before it left the fly hidden.
      fly->Show();
      gCheckersDisplay->SetCroaking(false);
      CheckersDisplayScript::SetLastCroakTime(GetTickCount()); // no croak in the way
      fly->GetScript()->QueueState(3, 0);
      program_.RunFrames(1);
      if (gCheckersDisplay->IsFlyEaten()) {
        ++catches;
        CheckersPieceDisplay *frog = gCheckersDisplay->FindPiece({3, 6});
        EXPECT_EQ(frog->GetView(), 3401210) << "colour -1 facing up";
        if (catches == 1)
          Snap("checkers-frogs-fly");
        // The frog has to finish eating before the next try, or IsFlyEaten would count the same
        // catch twice.
        for (int k = 0; k < 60 && gCheckersDisplay->IsFlyEaten(); ++k)
          program_.RunFrames(1);
        EXPECT_FALSE(gCheckersDisplay->IsFlyEaten());
        EXPECT_EQ(frog->GetView(), 3401110) << "the frog's own picture back";
      }
    }
    if (cell == -2) {
      EXPECT_EQ(catches, 0) << "a king never catches the fly";
    } else {
      // Three in four of 40 tries is 30 on average. The bounds of 22 and 37 leave room for chance
      // yet rule out a rate near one half or a catch at every try.
      EXPECT_GE(catches, 22);
      EXPECT_LE(catches, 37);
    }
  }
}
