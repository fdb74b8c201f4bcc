// Rummy Squares in Gamehall headless with the data set: whole games against one to three
// computers at every skill, tiles and sets dragged with the mouse, a refused Submit, saved
// games, the options page and the descriptor's block. Pictures go to build/test-pictures/.
#include "rummysquares/RumDisplay.h"
#include "rummysquares/RumGame.h"
#include "rummysquares/RumObjects.h"
#include "rummysquares/RumRoom.h"
#include "rummysquares/RumStandingsDialog.h"
#include "rummysquares/RumTexts.h"
#include "rummysquares/RumTileDisplay.h"
#include "rummysquares/RummyCubesRoomInterface.h"
#include "rummysquares/rules/RumAI.h"
#include "rummysquares/rules/RumSettings.h"
#include "rummysquares/rules/RumState.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "rummysquares/RumPlayerDisplay.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/Board/boardshell/page_checks.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "voklib/vokview.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
// Plays the room through the running program: the fixture starts the sandbox, seats the players
// and advances time frame by frame. Input arrives either as mouse messages posted to the native
// window found here, or as direct calls on the room's global objects. Those globals exist only
// while the room is open, so a test opens the room first and then waits until the person may act
// or the standings are up. Answers to message boxes are queued before the call that raises the
// box. The checks then compare the working board and rack, the turn's recorded start and the
// pictures on the screen.
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// The person signed in here is seat 0 in every test; the computers follow from seat 1. Each test
// gets a fresh sandbox, since GoogleTest builds a new fixture object for each one.
class RummyInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }

  GameSettings *Options() { return program_.shell()->GetMainPlayer()->GetSettings(); }

  // The room with `players` seats (the person and players - 1 computers) at a skill.
  void OpenRummy(int players, int skill, bool animations = true) {
    // The skill and the options are written before StartGame, so they are in place when the room
    // opens. A failed ASSERT in here leaves only this helper, not the test that called it.
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(RUM_GAME_ID);
    ASSERT_NE(block, nullptr);
    SetRumSkill(block, skill);
    Options()->animationsOn = animations;
    Options()->speechOn = 0;
    program_.shell()->StartGame(RUM_GAME_ID, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), RUM_GAME_ID);
    ASSERT_NE(gRumState, nullptr);
    // The room opens with its own seating, so the surplus seats are emptied afterwards and NewGame
    // then starts a game with those that remain. For 2 players, seats 2 and 3 are cleared.
    for (int seat = players; seat < 4; ++seat)
      if (Player *p = program_.shell()->GetSeatPlayer(seat); p && !program_.shell()->IsPlayerEmpty(seat))
        p->DeleteCharacter(), p->Reset(seat, kEmptySeat);
    ASSERT_EQ(program_.shell()->CountSeatedPlayers(), players);
    gRumRoom->NewGame(true);
    program_.RunFrames(2);
  }

  // The null test comes first because the state is gone once the room is left. IsWaking matters
  // beside IsScriptBusy: a step that is due but has not started would still run over whatever the
  // person did.
  bool PersonToMove() {
    // The person's turn has begun: no step is waiting to run.
    return gRumState && !gRumRoom->IsScriptBusy() && !gRumRoom->GetScript()->IsWaking() &&
           !gRumState->IsGameOver() && gRumState->GetCurrentSeat() == 0 && !gRumState->IsPoolFull();
  }

  // False as well when there is no display or no dialog yet, so it can be asked at any time.
  bool StandingsShown() {
    RumStandingsDialog *d = gRumDisplay ? gRumDisplay->GetStandings() : nullptr;
    return d && d->IsShown();
  }

  // Runs frames until the person is to move or the standings are up.
  bool RunUntilPersonOrStandings(int limit = 20000) {
    for (int i = 0; i < limit; ++i) {
      if (PersonToMove() || StandingsShown())
        return true;
      program_.RunFrames(1);
    }
    return false;
  }

  // The person's turn: a computer's play for seat 0 laid on the working board and
  // submitted, or a pass when there is none or the check refuses it.
  void PersonPlaysOrPasses() {
    // The helper works on the live state, so its Play can touch the shared record. The melded flag
    // is put back so that CheckMove judges the play as one by a person who has not submitted yet,
    // and the comment is cleared.
    RumState &state = *gRumState;
    RumAI helper(state);
    const uint8_t melded = state.record.players[0].melded;
    const bool found = helper.Play();
    state.record.players[0].melded = melded;
    state.record.comment = -1;
    if (found) {
      state.GetWorkingBoard().CopyCells(helper.GetBoard());
      // The helper's board holds the tiles that lay there before as well as the new ones, and each
      // is taken off the rack without telling them apart; -1 is an empty cell.
      for (int32_t t : helper.GetBoard().cells)
        if (t != -1)
          state.GetWorkingRack().RemoveTile(t);
      if (state.CheckMove() == 1) {
        gRumGame->Submit();
        return;
      }
      // The tiles laid out for the refused play go back first, so that the pass starts from an
      // untouched turn.
      gRumGame->Reset();
    }
    // The Yes has to be queued before Pass, which may ask for confirmation while it runs.
    compat::ScriptMessageBoxAnswers({IDYES});
    gRumGame->Pass();
  }

  void Snap(const std::string &name) {
    // A full redraw first, so that the picture shows the state at this moment and not that of the
    // last frame.
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  void DragLeft(int ax, int ay, int bx, int by) { Drag(ax, ay, bx, by, 0); }
  void DragRight(int ax, int ay, int bx, int by) { Drag(ax, ay, bx, by, 1); }
  // Posted messages wait in the queue until a frame takes them, so the press, the halfway move,
  // the last move and the release each get a frame of their own. Button 0 is the left one and
  // drags a tile, 1 is the right one and drags a whole set. The release carries no held button, as
  // Windows reports it.
  void Drag(int ax, int ay, int bx, int by, int button) {
    const UINT down = button ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, up = button ? WM_RBUTTONUP : WM_LBUTTONUP;
    const WPARAM held = button ? MK_RBUTTON : MK_LBUTTON;
    PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(ax, ay));
    PostMessageA(Handle(), down, held, MAKELPARAM(ax, ay));
    program_.RunFrames(1);
    PostMessageA(Handle(), WM_MOUSEMOVE, held, MAKELPARAM((ax + bx) / 2, (ay + by) / 2));
    program_.RunFrames(1);
    PostMessageA(Handle(), WM_MOUSEMOVE, held, MAKELPARAM(bx, by));
    program_.RunFrames(1);
    PostMessageA(Handle(), up, 0, MAKELPARAM(bx, by));
    program_.RunFrames(1);
  }

  // The middle of a board cell, for 18 cells to a row, each 20 wide and 22 high, from (140, 41).
  // Cell 41 is row 2, column 5: x = 140 + 100 + 10 = 250 and y = 41 + 44 + 11 = 96.
  static int CellX(int cell) { return 140 + 20 * (cell % 18) + 10; }
  static int CellY(int cell) { return 41 + 22 * (cell / 18) + 11; }

  GamehallSandbox program_;
};
} // namespace

TEST_F(RummyInGamehall, WholeGamesAgainstOneToThreeComputersAtEverySkill) {
  for (int players = 2; players <= 4; ++players)
    for (int skill = 1; skill <= 3; ++skill) {
      // Read before the room opens and compared after the standings: the whole game must add
      // exactly one to the games played, and setting up the next game must add none.
      const uint32_t playedBefore =
          ReadRumSettings(program_.shell()->GetMainPlayerGameSettings(RUM_GAME_ID)).played;
      // Only the game with 2 players at skill 2 runs with animations; the other eight run without
      // them.
      OpenRummy(players, skill, players == 2 && skill == 2);
      int turns = 0;
      bool ended = false;
      // The cap keeps a game that never ends from hanging the test; ended then stays false and
      // fails below.
      while (turns < 400) {
        ASSERT_TRUE(RunUntilPersonOrStandings()) << players << " players, skill " << skill;
        ASSERT_TRUE(gRumState->IsConsistent()) << players << " players, skill " << skill << ", turn " << turns;
        if (StandingsShown()) {
          if (players == 3 && skill == 1)
            Snap("rummysquares-standings-3");
          gRumDisplay->GetStandings()->ButtonPressed(0);
          program_.RunFrames(3);
          ended = true;
          break;
        }
        PersonPlaysOrPasses();
        ++turns;
      }
      EXPECT_TRUE(ended) << players << " players, skill " << skill;
      EXPECT_EQ(ReadRumSettings(program_.shell()->GetMainPlayerGameSettings(RUM_GAME_ID)).played, playedBefore + 1);
      EXPECT_TRUE(gRumState->IsPoolFull() || gRumState->CountTiles(0) == 14 || gRumState->IsAtStart())
          << "the next game was set up";
      // Leaving for another room must take the game's state with it, and the next round of the
      // loop opens the room afresh.
      program_.shell()->NewRoom(1000);
      program_.RunFrames(5);
      EXPECT_EQ(gRumState, nullptr);
    }
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

TEST_F(RummyInGamehall, TilesAndSetsAreDraggedAndARefusedSubmitChangesNothing) {
  OpenRummy(2, 2);
  ASSERT_TRUE(RunUntilPersonOrStandings());
  ASSERT_TRUE(PersonToMove());
  EXPECT_TRUE(gRumDisplay->GetButton(RumDisplay::kPassButton)->IsEnabled());
  EXPECT_FALSE(gRumDisplay->GetButton(RumDisplay::kSubmitButton)->IsEnabled());
  EXPECT_FALSE(gRumDisplay->GetButton(RumDisplay::kResetButton)->IsEnabled());
  Snap("rummysquares-start");
  RumState &state = *gRumState;
  const int32_t first = state.record.rack[0];
  ASSERT_NE(first, -1);
  // Row 2, column 5. The picture's left edge is then expected at 140 + 20 * 5 = 240, without the
  // 10 that CellX adds to reach the middle.
  const int target = 2 * 18 + 5;
  DragLeft(RumRack::CellX(0) + 10, RumRack::CellY(0) + 12, CellX(target), CellY(target));
  EXPECT_EQ(state.GetWorkingBoard().GetTile(target), first);
  EXPECT_FALSE(state.GetWorkingRack().HasTile(first));
  EXPECT_TRUE(gRumDisplay->GetButton(RumDisplay::kSubmitButton)->IsEnabled());
  EXPECT_EQ(gRumDisplay->GetTile(first)->GetX(), 140 + 20 * 5);
  Snap("rummysquares-tile-dragged");

  // A single tile is no set, so Submit raises one box, answered with OK. The tile stays on the
  // working board: a refusal does not undo the layout.
  compat::ScriptMessageBoxAnswers({IDOK});
  gRumDisplay->ButtonPressed(RumDisplay::kSubmitButton);
  const auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, program_.shell()->GetString("SID_RUMMYSQUARES_ERRBADMELDINVALIDSET"));
  EXPECT_EQ(state.GetCurrentSeat(), 0) << "a refused Submit leaves the turn with the person";
  EXPECT_EQ(state.GetWorkingBoard().GetTile(target), first);

  // Two more tiles beside it make a line of three, which the right button drags as a whole.
  for (int k = 1; k <= 2; ++k)
    DragLeft(RumRack::CellX(k) + 10, RumRack::CellY(0) + 12, CellX(target + k), CellY(target + k));
  // The three tiles are whatever the rack held first, so the set is found by its tiles standing
  // side by side and not by being a valid meld.
  RumSet line;
  ASSERT_TRUE(state.GetWorkingBoard().FindSet(first, line));
  ASSERT_EQ(line.GetLength(), 3);
  const int moved = 6 * 18 + 2;
  DragRight(CellX(target), CellY(target), CellX(moved), CellY(moved));
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(state.GetWorkingBoard().GetTile(moved + k), line[k]) << k;
  EXPECT_EQ(state.GetWorkingBoard().GetTile(target), -1);
  Snap("rummysquares-set-dragged");

  // Dropped so that its first tile would stand at column 16 it runs past the row's end;
  // the first fit nearby is one to the left: columns 15..17.
  const int edge = 8 * 18 + 16;
  // The set is held by its first tile, so the drop asks for columns 16 to 18 while a row ends at
  // column 17. The checks therefore start at edge - 1, and so does the drag back.
  DragRight(CellX(moved), CellY(moved), CellX(edge), CellY(edge));
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(state.GetWorkingBoard().GetTile(edge - 1 + k), line[k]) << k;
  DragRight(CellX(edge - 1), CellY(edge - 1), CellX(moved), CellY(moved));
  ASSERT_EQ(state.GetWorkingBoard().GetTile(moved), line[0]);

  // A tile dropped on a rack cell that holds a tile goes back where it came from.
  const int32_t fourth = state.GetWorkingRack().GetTile(0, 3);
  ASSERT_NE(fourth, -1);
  DragLeft(RumRack::CellX(3) + 10, RumRack::CellY(0) + 12, RumRack::CellX(4) + 10, RumRack::CellY(0) + 12);
  EXPECT_EQ(state.GetWorkingRack().GetTile(0, 3), fourth);
  EXPECT_EQ(gRumDisplay->GetTile(fourth)->GetX(), RumRack::CellX(3));

  // Back to an empty rack cell: the board is as at the start of the turn again.
  for (int k = 0; k < 3; ++k)
    DragLeft(CellX(moved + k), CellY(moved + k), RumRack::CellX(10 + k) + 10, RumRack::CellY(3) + 12);
  // Only the board counts as changed, not the order of the rack: the tiles came back to other
  // cells (row 3, columns 10 to 12), and Submit is still disabled.
  EXPECT_FALSE(state.IsBoardChanged());
  EXPECT_FALSE(gRumDisplay->GetButton(RumDisplay::kSubmitButton)->IsEnabled());
  EXPECT_EQ(state.GetWorkingRack().GetTile(3, 10), line[0]);
}

// A text is filled only when it has exactly one conversion of the right kind, with %% read as a
// plain percent sign. Otherwise it comes back as it is: two %d with one number would make printf
// read an argument that was not passed.
TEST(RumTexts, FormatsAreFilledOnlyWithTheirOneConversion) {
  EXPECT_EQ(FormatRumNumber("worth %d points", 27), "worth 27 points");
  EXPECT_EQ(FormatRumNumber("worth %i, 100%% sure", 27), "worth 27, 100% sure");
  EXPECT_EQ(FormatRumNumber("worth %s points", 27), "worth %s points");
  EXPECT_EQ(FormatRumNumber("%d of %d", 27), "%d of %d");
  EXPECT_EQ(FormatRumName(": %s wins!", "Ada"), ": Ada wins!");
  EXPECT_EQ(FormatRumName(": %s wins %s", "Ada"), ": %s wins %s");
  EXPECT_EQ(FormatRumName(": %n wins", "Ada"), ": %n wins");
}

TEST_F(RummyInGamehall, TheSecondJokerShowsCel53) {
  OpenRummy(2, 2);
  int jokers = 0;
  for (int t = 0; t < RUM_NUM_TILES; ++t)
    if (gRumState->IsJoker(t)) {
      // The joker with the lower tile number is met first and shows 52; the count is raised after
      // the comparison, so the next one gets 53.
      EXPECT_EQ(gRumDisplay->GetCel(t), jokers++ == 0 ? 52 : 53) << t;
    }
  EXPECT_EQ(jokers, 2);
}

TEST_F(RummyInGamehall, AComputerPlayIsAnimatedTileByTile) {
  OpenRummy(2, 3);
  bool seen = false;
  // The computer may have nothing to lay down on a given turn, so the person keeps passing until a
  // play is caught. The search ends early if the game does, and seen then fails the test.
  for (int turn = 0; turn < 200 && !seen; ++turn) {
    ASSERT_TRUE(RunUntilPersonOrStandings());
    if (StandingsShown())
      break;
    compat::ScriptMessageBoxAnswers({IDYES});
    gRumGame->Pass();
    for (int i = 0; i < 400 && !seen; ++i) {
      program_.RunFrames(1);
      if (gRumRoom->IsScriptBusy()) {
        for (int id : {RumDisplay::kSubmitButton, RumDisplay::kPassButton, RumDisplay::kResetButton})
          EXPECT_FALSE(gRumDisplay->GetButton(id)->IsEnabled()) << "button " << id << " while a computer plays";
        // Some frames into the play, so that the picture catches tiles on their way.
        program_.RunFrames(12);
        Snap("rummysquares-computer-play");
        seen = true;
      }
      // The turn came back without a running script, so there was no play to watch this time.
      if (PersonToMove())
        break;
    }
  }
  EXPECT_TRUE(seen) << "a computer seat played with the animation running";
  ASSERT_TRUE(RunUntilPersonOrStandings());
  EXPECT_TRUE(gRumState->IsConsistent());
  EXPECT_TRUE(gRumState->GetBoard().CountTiles() > 0);
}

TEST_F(RummyInGamehall, SavedGamesResumeAtTheTurnStartWithARearrangedRackAndDamagedOnesAreRefused) {
  OpenRummy(3, 2);
  ASSERT_TRUE(RunUntilPersonOrStandings());
  ASSERT_TRUE(PersonToMove());
  RumState &state = *gRumState;
  EXPECT_TRUE(gRumRoom->RefusesSubstitutePlayer(nullptr)) << "a save whose person is gone is refused";
  // A rearranged rack is kept.
  const int32_t first = state.record.rack[0];
  // To the rack's row 3, column 17, which the record keeps at 3 * 18 + 17 = 71.
  DragLeft(RumRack::CellX(0) + 10, RumRack::CellY(0) + 12, RumRack::CellX(17) + 10, RumRack::CellY(3) + 12);
  ASSERT_EQ(state.GetWorkingRack().GetTile(3, 17), first);
  uint8_t blob[RUM_RECORD_SIZE];
  ASSERT_EQ(gRumRoom->GetSaveDataSize(), RUM_RECORD_SIZE);
  gRumRoom->GetSaveData(blob);
  RumStateRecord saved;
  std::memcpy(&saved, blob, sizeof saved);
  EXPECT_EQ(saved.rack[3 * 18 + 17], first);
  EXPECT_EQ(saved.rack[0], -1);
  EXPECT_EQ(saved.tiles[first].x, RumRack::CellX(17));

  // Tiles added to the board: the blob holds the turn's start.
  const int32_t second = state.record.rack[1];
  // Cell 40 is row 2, column 4. The saved board must still be empty there and the tile back at
  // rack index 1, although the working board shows it laid down.
  DragLeft(RumRack::CellX(1) + 10, RumRack::CellY(0) + 12, CellX(40), CellY(40));
  ASSERT_EQ(state.GetWorkingBoard().GetTile(40), second);
  uint8_t added[RUM_RECORD_SIZE];
  gRumRoom->GetSaveData(added);
  std::memcpy(&saved, added, sizeof saved);
  EXPECT_EQ(saved.board[40], -1);
  EXPECT_EQ(saved.rack[1], second);

  // This is the first blob, taken before the second tile was laid out, so loading it must also
  // clear cell 40.
  gRumRoom->SetSaveData(blob);
  program_.RunFrames(3);
  EXPECT_FALSE(gRumRoom->RefusedLastSave());
  ASSERT_TRUE(RunUntilPersonOrStandings());
  EXPECT_EQ(state.GetWorkingRack().GetTile(3, 17), first);
  EXPECT_EQ(state.GetWorkingBoard().GetTile(40), -1);
  EXPECT_EQ(gRumDisplay->GetTile(first)->GetX(), RumRack::CellX(17));

  // Copied before the refused load and compared byte for byte after it, so even a partly applied
  // record would show.
  const RumStateRecord before = state.record;
  uint8_t damaged[RUM_RECORD_SIZE];
  std::memcpy(damaged, blob, sizeof damaged);
  damaged[56 + 12 * 3] = 0; // a tile of value 0
  gRumRoom->SetSaveData(damaged);
  EXPECT_TRUE(gRumRoom->RefusedLastSave());
  EXPECT_EQ(std::memcmp(&before, &state.record, sizeof before), 0) << "play goes on as it was";
  program_.RunFrames(3);
  EXPECT_TRUE(PersonToMove());
}

TEST_F(RummyInGamehall, TheOptionsPageAndTheBlock) {
  RummyCubesRoomInterface descriptor;
  uint8_t block[RUM_SETTINGS_SIZE] = {};
  ASSERT_TRUE(descriptor.SetDefaultSettings(block));
  const uint8_t expected[16] = {2, 2, 2, 0, 0xF4, 1, 0, 0, 0, 0, 0, 0, 60, 0, 0, 0};
  EXPECT_EQ(std::memcmp(block, expected, 16), 0);
  PlayerCounts counts{};
  ASSERT_TRUE(descriptor.GetPlayerCounts(&counts, 0));
  EXPECT_EQ(counts.minPlayers, 2);
  EXPECT_EQ(counts.maxPlayers, 4);
  EXPECT_EQ(counts.maxHumans, 1);
  EXPECT_EQ(counts.minComputers, 1);
  EXPECT_EQ(counts.maxComputers, 3);

  OpenRummy(4, 2);
  uint8_t *mine = program_.shell()->GetMainPlayerGameSettings(RUM_GAME_ID);
  // The player's own block gets a win, while the saved copy has its statistics cleared and skill 3
  // in byte 0. Applying the copy must bring over the skill and leave the win.
  AddRumResult(mine, true);
  uint8_t saved[RUM_SETTINGS_SIZE];
  std::memcpy(saved, mine, sizeof saved);
  saved[0] = 3;
  ClearRumStatistics(saved);
  ASSERT_TRUE(descriptor.ApplySavedSettings(saved));
  EXPECT_EQ(ReadRumSettings(mine).skill, 3);
  EXPECT_GE(ReadRumSettings(mine).wins, 1u) << "restoring keeps the player's own statistics";

  gRumRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  // Choices count from 0 and skills from 1: skill 3 is choice 2, and choice 0 set below gives
  // skill 1.
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(1), 2);
  Snap("rummysquares-options");
  gSettingsDialog->SetRadioChoice(1, 0);
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(3);
  // The sandbox's person has no player file, so the seat's copy comes back without game
  // blocks; the skill reaches the computer players all the same.
  EXPECT_EQ(RumState::GetSkillSetting(), 1);
  if (const uint8_t *block = program_.shell()->GetMainPlayerGameSettings(RUM_GAME_ID)) {
    EXPECT_EQ(ReadRumSettings(block).skill, 1);
  }
}

TEST_F(RummyInGamehall, TheStandingsListBestFirstAndATieNamesTheLowerSeat) {
  OpenRummy(3, 2);
  ASSERT_TRUE(RunUntilPersonOrStandings());
  EXPECT_TRUE(gRumRoom->IsGameOver()) << "before the person's first turn no game is in progress";
  RumState &state = *gRumState;
  // Seat 0 keeps a red 5 and a joker (-35); seats 1 and 2 keep one 4 each (-4, a tie).
  // Which tiles they are does not matter to the standings.
  int kept[3] = {0, 0, 0};
  const int keep[3] = {2, 1, 1};
  int32_t mine[2] = {-1, -1};
  // A location of 0 to 2 is the hand of that seat. The first tiles found there are kept, 2 for
  // seat 0 and 1 each for the others, and all the rest go to the board, so the hands hold nothing
  // else to score.
  for (int t = 0; t < RUM_NUM_TILES; ++t) {
    RumTile &tile = state.record.tiles[t];
    if (tile.location <= 2 && kept[tile.location] < keep[tile.location]) {
      if (tile.location == 0)
        mine[kept[0]] = t;
      else
        tile.value = 4, tile.colour = static_cast<uint8_t>(tile.location);
      ++kept[tile.location];
      continue;
    }
    tile.location = RUM_ON_BOARD;
  }
  state.record.tiles[mine[0]].value = 5, state.record.tiles[mine[0]].colour = 0;
  state.record.tiles[mine[1]].value = 14, state.record.tiles[mine[1]].colour = 255;
  // The 5 counts 5 and the joker 30, which makes -35 and puts seat 0 last.
  ASSERT_EQ(state.GetScore(0), -35);
  gRumDisplay->ShowStandings();
  RumStandingsDialog *d = gRumDisplay->GetStandings();
  ASSERT_TRUE(d && d->IsShown());
  const std::string second = program_.shell()->GetPlayerName(1);
  EXPECT_NE(std::string(d->GetTitle()).find(second), std::string::npos) << d->GetTitle();
  EXPECT_STREQ(d->GetName(0)->GetText(), second.c_str());
  EXPECT_STREQ(d->GetName(1)->GetText(), program_.shell()->GetPlayerName(2));
  EXPECT_STREQ(d->GetName(2)->GetText(), "Ada");
  EXPECT_STREQ(d->GetScore(2)->GetText(), "-35");
  EXPECT_EQ(d->GetName(1)->GetTop() - d->GetName(0)->GetTop(), 54) << "three players: the wide layout";
  Snap("rummysquares-standings-tie");
  d->ButtonPressed(0);
  EXPECT_FALSE(d->IsShown());
}

// A computer's rack stands 67 below its character's place, 50 to the right on the left half
// of the screen; the figure carries its name on a band that ends above the rack (52 to 66).
TEST_F(RummyInGamehall, TheComputersRacksStandAtTheirSeatsOnBothHalves) {
  OpenRummy(4, 2);
  program_.RunFrames(5);
  // Written as the character's place plus the offset: seat 1 stands at (13, 10), so its rack is
  // due at (63, 77). The seats on the right half get no shift in x.
  struct Place {
    int seat, x, y;
  } places[] = {{1, 13 + 50, 10 + 67}, {2, 530, 10 + 67}, {3, 520, 180 + 67}};
  for (const Place &p : places) {
    const vokView *rack = gRumDisplay->GetSeatDisplay(p.seat)->GetRack();
    ASSERT_NE(rack, nullptr);
    ASSERT_TRUE(rack->IsShown()) << p.seat;
    EXPECT_EQ(rack->GetX(), p.x) << "seat " << p.seat;
    EXPECT_EQ(rack->GetY(), p.y) << "seat " << p.seat;
    Character *c = program_.shell()->GetCharacter(p.seat);
    EXPECT_EQ(c->IsOnLeftSide(), p.seat == 1) << p.seat;
    EXPECT_GE(rack->GetTop(), c->GetY() + 67) << "seat " << p.seat << "'s name band stays free";
    EXPECT_TRUE(rack->GetLeft() + rack->GetWidth() <= 134 || rack->GetLeft() >= 506)
        << "seat " << p.seat << "'s rack off the board's frame (134 to 506)";
    ExpectPlateNameClear(*program_.shell(), p.seat);
    // The seat's revenge button stands at the seat's plaque place (x + 86 or - 24, y + 81):
    // a free pixel at least between it and the rack.
    const vokFeature *button = c->GetRevengeButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsShown()) << "seat " << p.seat;
    EXPECT_EQ(button->GetLeft(), p.seat == 1 ? 13 + 86 : p.x - 24) << "seat " << p.seat;
    EXPECT_EQ(button->GetTop(), p.y - 67 + 81) << "seat " << p.seat;
    // Left plus width is the first pixel past a view, so the strict comparison asks for a gap;
    // with equality the two would touch. One free side is enough.
    const bool apart = rack->GetLeft() + rack->GetWidth() < button->GetLeft() ||
                       button->GetLeft() + button->GetWidth() < rack->GetLeft() ||
                       rack->GetTop() + rack->GetHeight() < button->GetTop() ||
                       button->GetTop() + button->GetHeight() < rack->GetTop();
    EXPECT_TRUE(apart) << "seat " << p.seat << ": the rack " << rack->GetLeft() << ", " << rack->GetTop() << " "
                       << rack->GetWidth() << " x " << rack->GetHeight() << " against the button at "
                       << button->GetLeft() << ", " << button->GetTop();
  }
  Snap("rummysquares-racks");
}
