// Sets dragged with the right button through the window's own input, as a person drags them,
// with speech on: a computer's group and run, and a set just moved, while the computer's
// remark still runs at the start of the person's turn and after it; a rack tile dragged with
// the left button during the remark too. Every drop must still lie there once the remark is
// over and the turn goes on.
#include "rummysquares/RumDisplay.h"
#include "rummysquares/RumGame.h"
#include "rummysquares/RumObjects.h"
#include "rummysquares/RumRoom.h"
#include "rummysquares/RumStandingsDialog.h"
#include "rummysquares/RumTileDisplay.h"
#include "rummysquares/rules/RumSettings.h"
#include "rummysquares/rules/RumState.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }
// The middle of a board cell on the screen.
int CellX(int cell) { return gRumState->GetWorkingBoard().GetCellX(cell) + 10; }
int CellY(int cell) { return gRumState->GetWorkingBoard().GetCellY(cell) + 11; }

struct Placed {
  std::vector<int32_t> tiles;
  int cell; // where the first tile must lie
  std::string what;
};

class RummySetDrag : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
    GameSettings *o = program_.shell()->GetMainPlayer()->GetSettings();
    o->animationsOn = 1, o->speechOn = 1;
    SetRumSkill(program_.shell()->GetMainPlayerGameSettings(RUM_GAME_ID), 3);
    program_.shell()->StartGame(RUM_GAME_ID, -1);
    program_.RunFrames(10);
    ASSERT_NE(gRumState, nullptr);
    // The person and one computer.
    for (int seat = 2; seat < 4; ++seat)
      if (Player *p = program_.shell()->GetSeatPlayer(seat); p && !program_.shell()->IsPlayerEmpty(seat))
        p->DeleteCharacter(), p->Reset(seat, kEmptySeat);
    gRumRoom->NewGame(true);
    program_.RunFrames(2);
  }
  bool Talking() { return program_.shell()->IsAnyCharacterTalking(); }
  // The seat to move is the person's and the tiles take drags.
  bool PersonsTurn() {
    return gRumState && !gRumRoom->IsScriptBusy() && !gRumState->IsGameOver() && gRumState->GetCurrentSeat() == 0;
  }
  // The turn has settled: no remark runs and no step is waiting.
  bool Settled() { return PersonsTurn() && !Talking() && !gRumRoom->GetScript()->IsWaking(); }
  bool StandingsShown() {
    RumStandingsDialog *d = gRumDisplay ? gRumDisplay->GetStandings() : nullptr;
    return d && d->IsShown();
  }
  // The first line on the board that is a valid group (or run) of three or more.
  bool FindLine(bool group, RumSet &found) {
    RumGrid scan(gRumState->GetWorkingBoard());
    RumSet set;
    for (bool more = scan.GetFirstSet(set); more; more = scan.GetNextSet(set))
      if (set.GetLength() >= 3 && (group ? gRumState->IsValidGroup(set) : gRumState->IsValidRun(set))) {
        found = set;
        return true;
      }
    return false;
  }
  // The person passes until a computer's remark runs at the start of the person's turn over a
  // board with a group and a run on it.
  bool UntilRemarkOverGroupAndRun() {
    for (int turn = 0; turn < 2000 && !StandingsShown(); ++turn) {
      for (int i = 0; i < 20000 && !PersonsTurn() && !StandingsShown(); ++i)
        program_.RunFrames(1);
      RumSet group, run;
      if (PersonsTurn() && Talking() && FindLine(true, group) && FindLine(false, run))
        return true;
      for (int i = 0; i < 20000 && !Settled() && !StandingsShown(); ++i)
        program_.RunFrames(1);
      if (!Settled())
        continue;
      compat::ScriptMessageBoxAnswers({IDYES});
      gRumGame->Pass();
      program_.RunFrames(1);
    }
    return false;
  }
  // Rows of the working board with no tile at all.
  std::vector<int> EmptyRows() {
    std::vector<int> rows;
    for (int row = 0; row < 10; ++row) {
      bool empty = true;
      for (int c = 0; c < 18; ++c)
        empty = empty && gRumState->GetWorkingBoard().GetTile(row * 18 + c) == -1;
      if (empty)
        rows.push_back(row);
    }
    return rows;
  }
  // A person's drag with `button` (0 left, 1 right): the press, the steps (two frames each
  // when slow, one when brisk, so that a few fit within one short remark), the release.
  void Drag(int button, int ax, int ay, int bx, int by, bool slow) {
    const int steps = slow ? 20 : 5, frames = slow ? 2 : 1;
    compat::InjectMouseMove(Handle(), ax, ay);
    program_.RunFrames(1);
    compat::InjectMouseButton(Handle(), ax, ay, button, true);
    program_.RunFrames(frames);
    for (int step = 1; step <= steps; ++step) {
      compat::InjectMouseMove(Handle(), ax + (bx - ax) * step / steps, ay + (by - ay) * step / steps);
      program_.RunFrames(frames);
    }
    compat::InjectMouseButton(Handle(), bx, by, button, false);
    program_.RunFrames(1);
  }
  // Drags the set of `tile` by the right button, held at its `index`th tile, to column 2 of
  // `row`, and checks it lies there whole.
  Placed DragSet(int32_t tile, int index, int row, const std::string &what, bool slow) {
    SCOPED_TRACE(what);
    RumSet set;
    EXPECT_TRUE(gRumState->GetWorkingBoard().FindSet(tile, set));
    int x = 0, y = 0;
    EXPECT_TRUE(gRumState->GetWorkingBoard().GetTilePosition(set[index], x, y));
    const int target = row * 18 + 2;
    Drag(1, x + 10, y + 11, CellX(target + index), CellY(target + index), slow);
    Placed placed{std::vector<int32_t>(set.tiles, set.tiles + set.GetLength()), target, what};
    ExpectLies(placed);
    EXPECT_FALSE(gRumDisplay->setDrag);
    return placed;
  }
  // The tiles lie in a line from their cell on the working board, their pictures with them.
  void ExpectLies(const Placed &p) {
    SCOPED_TRACE(p.what);
    RumGrid &board = gRumState->GetWorkingBoard();
    for (size_t k = 0; k < p.tiles.size(); ++k) {
      const int cell = p.cell + static_cast<int>(k);
      EXPECT_EQ(board.GetTile(cell), p.tiles[k]) << k;
      EXPECT_EQ(gRumDisplay->GetTile(p.tiles[k])->GetX(), board.GetCellX(cell)) << k;
      EXPECT_EQ(gRumDisplay->GetTile(p.tiles[k])->GetY(), board.GetCellY(cell)) << k;
    }
    EXPECT_EQ(board.GetTile(p.cell + static_cast<int>(p.tiles.size())), -1);
  }
  GamehallSandbox program_;
};
} // namespace

TEST_F(RummySetDrag, SetsAndATileMovedWhileTheComputerTalksStayWhenItsRemarkEnds) {
  ASSERT_TRUE(UntilRemarkOverGroupAndRun());
  std::vector<int> rows = EmptyRows();
  ASSERT_GE(rows.size(), 4u);
  RumSet group, run;
  ASSERT_TRUE(FindLine(true, group));
  ASSERT_TRUE(FindLine(false, run));

  // While the remark runs (the first press stops it): the group by its middle tile, the run by its last, the group just
  // moved once more by its first, and a rack tile by the left button.
  std::vector<Placed> placed;
  placed.push_back(DragSet(group[1], 1, rows[0], "the computer's group during the remark", false));
  placed.push_back(DragSet(run[run.GetLength() - 1], run.GetLength() - 1, rows[1], "the computer's run during the remark", false));
  placed.push_back(DragSet(group[0], 0, rows[2], "the group just moved, during the remark", false));
  placed[0] = placed[2];
  placed.pop_back();
  int32_t rackTile = -1;
  for (int32_t t = 0; t < 106 && rackTile < 0; ++t)
    if (gRumState->IsTileInHand(0, t))
      rackTile = t;
  ASSERT_GE(rackTile, 0);
  const int free = rows[3] * 18 + 5;
  RumTileDisplay *picture = gRumDisplay->GetTile(rackTile);
  Drag(0, picture->GetX() + 10, picture->GetY() + 11, CellX(free), CellY(free), false);
  placed.push_back({{rackTile}, free, "a rack tile by the left button during the remark"});
  ExpectLies(placed.back());
  EXPECT_FALSE(Talking()) << "the first press stopped the remark, as any press stops a talking character";

  // The remark ends and the turn goes on: everything stays where the person put it.
  for (int i = 0; i < 20000 && !Settled(); ++i)
    program_.RunFrames(1);
  ASSERT_TRUE(Settled());
  for (const Placed &p : placed)
    ExpectLies(p);
  EXPECT_FALSE(gRumState->GetWorkingRack().HasTile(rackTile));
  EXPECT_TRUE(gRumState->HasMovedTiles());

  // After the remark, slowly: the run moved before, and the group once more.
  Placed again = DragSet(placed[1].tiles[1], 1, rows[0], "the run just moved, after the remark", true);
  Placed back = DragSet(placed[0].tiles[2], 2, rows[1], "the group, after the remark", true);
  program_.RunFrames(20);
  ExpectLies(again);
  ExpectLies(back);
  ExpectLies(placed[2]);
}
