// A set pressed with the right button in the very frame the person's turn opens after a
// computer's animated play, before the turn step of that frame has run: a run with a joker in
// its middle ("4 J 6") that the computer has just laid, and a set it played. The set must lift
// and land where it is dropped, as the same drag does a moment later.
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
int CellX(int cell) { return gRumState->GetBoard().GetCellX(cell) + 10; }
int CellY(int cell) { return gRumState->GetBoard().GetCellY(cell) + 11; }

class RummyTurnOpenDrag : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
    GameSettings *o = program_.shell()->GetMainPlayer()->GetSettings();
    o->animationsOn = 1, o->speechOn = 1;
    program_.shell()->StartGame(RUM_GAME_ID, -1);
    program_.RunFrames(10);
    ASSERT_NE(gRumState, nullptr);
    for (int seat = 2; seat < 4; ++seat)
      if (Player *p = program_.shell()->GetSeatPlayer(seat); p && !program_.shell()->IsPlayerEmpty(seat))
        p->DeleteCharacter(), p->Reset(seat, kEmptySeat);
    gRumRoom->NewGame(true);
    program_.RunFrames(2);
  }
  bool Talking() { return program_.shell()->IsAnyCharacterTalking(); }
  bool PersonsTurn() {
    return gRumState && !gRumRoom->IsScriptBusy() && !gRumState->IsGameOver() && gRumState->GetCurrentSeat() == 0;
  }
  bool Settled() { return PersonsTurn() && !Talking() && !gRumRoom->GetScript()->IsWaking(); }
  bool StandingsShown() {
    RumStandingsDialog *d = gRumDisplay ? gRumDisplay->GetStandings() : nullptr;
    return d && d->IsShown();
  }
  // The person passes until a computer's play is animated; stops at the first frame after
  // it in which the person's turn is open, so nothing else has run in between.
  bool UntilTurnOpensAfterAnimatedPlay() {
    for (int turn = 0; turn < 2000 && !StandingsShown(); ++turn) {
      bool animated = false;
      for (int i = 0; i < 20000 && !StandingsShown(); ++i) {
        animated = animated || gRumRoom->IsScriptBusy();
        if (animated && PersonsTurn())
          return true;
        if (!animated && Settled())
          break;
        program_.RunFrames(1);
      }
      if (!Settled())
        continue;
      compat::ScriptMessageBoxAnswers({IDYES});
      gRumGame->Pass();
      program_.RunFrames(1);
    }
    return false;
  }
  int32_t PoolTile(int value, int colour) {
    for (int32_t t = 0; t < RUM_NUM_TILES; ++t) {
      const RumTile &r = gRumState->record.tiles[t];
      if (r.location == RUM_IN_POOL && r.value == value && (colour < 0 || r.colour == colour))
        return t;
    }
    return -1;
  }
  // A row with no tile on either board.
  std::vector<int> EmptyRows() {
    std::vector<int> rows;
    for (int row = 0; row < 10; ++row) {
      bool empty = true;
      for (int c = 0; c < 18; ++c)
        empty = empty && gRumState->GetBoard().GetTile(row * 18 + c) == -1 &&
                gRumState->GetWorkingBoard().GetTile(row * 18 + c) == -1;
      if (empty)
        rows.push_back(row);
    }
    return rows;
  }
  // As the computer's play would leave it: "4 J 6" of one colour laid on the committed board
  // from the pool at `cell`, its pictures shown there.
  std::vector<int32_t> LayJokerRun(int cell) {
    for (int colour = 0; colour < 4; ++colour) {
      const int32_t four = PoolTile(4, colour), joker = PoolTile(RUM_JOKER_VALUE, -1), six = PoolTile(6, colour);
      if (four < 0 || joker < 0 || six < 0)
        continue;
      std::vector<int32_t> run{four, joker, six};
      for (int k = 0; k < 3; ++k) {
        RumTile &r = gRumState->record.tiles[run[k]];
        gRumState->GetBoard().PutTile(cell + k, run[k]);
        r.location = RUM_ON_BOARD;
        r.x = gRumState->GetBoard().GetCellX(cell + k);
        r.y = gRumState->GetBoard().GetCellY(cell + k);
        RumTileDisplay *picture = gRumDisplay->GetTile(run[k]);
        picture->SetPosition(r.x, r.y);
        picture->Show();
      }
      return run;
    }
    return {};
  }
  // The press is taken at once, as the main loop takes input between two ticks (no tick runs
  // before it); then the steps and the release.
  void DragNow(int ax, int ay, int bx, int by) {
    compat::InjectMouseMove(Handle(), ax, ay);
    compat::InjectMouseButton(Handle(), ax, ay, 1, true);
    gApplication->PumpMessages();
    program_.RunFrames(1);
    for (int step = 1; step <= 5; ++step) {
      compat::InjectMouseMove(Handle(), ax + (bx - ax) * step / 5, ay + (by - ay) * step / 5);
      program_.RunFrames(1);
    }
    compat::InjectMouseButton(Handle(), bx, by, 1, false);
    program_.RunFrames(1);
  }
  // The set of `tiles` held at its `index`th tile and dropped at column 2 of `row`.
  void DragAndExpect(const std::vector<int32_t> &tiles, int index, int row, const std::string &what) {
    SCOPED_TRACE(what);
    const RumTileDisplay *held = gRumDisplay->GetTile(tiles[index]);
    const int target = row * 18 + 2;
    DragNow(held->GetX() + 10, held->GetY() + 11, CellX(target + index), CellY(target + index));
    RumGrid &board = gRumState->GetWorkingBoard();
    for (size_t k = 0; k < tiles.size(); ++k) {
      const int cell = target + static_cast<int>(k);
      EXPECT_EQ(board.GetTile(cell), tiles[k]) << k;
      EXPECT_EQ(gRumDisplay->GetTile(tiles[k])->GetX(), board.GetCellX(cell)) << k;
      EXPECT_EQ(gRumDisplay->GetTile(tiles[k])->GetY(), board.GetCellY(cell)) << k;
    }
    EXPECT_FALSE(gRumDisplay->setDrag);
  }
  GamehallSandbox program_;
};
} // namespace

TEST_F(RummyTurnOpenDrag, AJokerRunJustLaidLiftsAtTheFirstFrameOfTheTurnAndAfter) {
  ASSERT_TRUE(UntilTurnOpensAfterAnimatedPlay());
  std::vector<int> rows = EmptyRows();
  ASSERT_GE(rows.size(), 3u);
  const std::vector<int32_t> run = LayJokerRun(rows[0] * 18 + 6);
  ASSERT_EQ(run.size(), 3u);
  // By the joker, at the first frame.
  DragAndExpect(run, 1, rows[1], "the joker run, pressed as the turn opens");
  // The same drag once the turn has gone on.
  for (int i = 0; i < 20000 && !Settled(); ++i)
    program_.RunFrames(1);
  ASSERT_TRUE(Settled());
  DragAndExpect(run, 1, rows[2], "the joker run, after");
}

TEST_F(RummyTurnOpenDrag, TheComputersNewSetLiftsAtTheFirstFrameOfTheTurn) {
  // A set on the committed board that the working board does not hold there yet: laid or
  // moved by the play just animated.
  for (int tries = 0; tries < 200; ++tries) {
    ASSERT_TRUE(UntilTurnOpensAfterAnimatedPlay());
    RumGrid scan(gRumState->GetBoard());
    RumSet set, found;
    for (bool more = scan.GetFirstSet(set); more; more = scan.GetNextSet(set)) {
      RumSet there;
      if (set.GetLength() >= 3 &&
          !(gRumState->GetWorkingBoard().FindSet(set[0], there) && there.GetLength() == set.GetLength() &&
            gRumState->GetBoard().FindTile(set[0]) == gRumState->GetWorkingBoard().FindTile(set[0])))
        found = set;
    }
    std::vector<int> rows = EmptyRows();
    if (found.GetLength() == 0 || rows.empty()) {
      program_.RunFrames(1);
      continue;
    }
    DragAndExpect(std::vector<int32_t>(found.tiles, found.tiles + found.GetLength()), 0, rows[0],
                  "the computer's new set, pressed as the turn opens");
    return;
  }
  FAIL() << "no computer play laid a new set";
}
