// Battling Ships in Gamehall headless with the data set: the room opens from the shell, a
// person drags and turns ships in the set-up dialog, aims by clicks on the aiming grid,
// fires, watches the volleys (animated or not) and plays to the score dialog against the
// computer at every skill, or two people share the screen; saves resume at the start of a
// turn and damaged ones are refused. Pictures go to build/test-pictures/battle-*.png.
#include "battleships/BSScoreDialog.h"
#include "battleships/BattleAimGrid.h"
#include "battleships/BattlePDA.h"
#include "battleships/BattleBoard.h"
#include "battleships/BattleButtons.h"
#include "battleships/BattlePiece.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattleSetupDialog.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/BattleStatusText.h"
#include "battleships/BattleTextFlash.h"
#include "battleships/BattlingShipsRoomInterface.h"
#include "battleships/BattlePowerCell.h"
#include "voklib/voktext.h"
#include "battleships/RoomBattleShips.h"
#include "battleships/RoomBattleShipsScript.h"
#include "battleships/rules/BattleGeometry.h"
#include "battleships/rules/BattleRecords.h"
#include "battleships/rules/BattleShip.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "platform/tsprite.h"
#include "platform/VWindow.h"
#include "platform/FrameBuffer.h"
#include "platform/WinOS/Window.h"
#include "shell/Character.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/page_checks.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokradiobutton.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokscript.h"
#include "win32/input.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {
// The same number is the game id given to StartGame and the room number the shell reports once the
// room is open.
const int kBattle = 2;

// The cast is not checked: it relies on the application's window being the WinOS Window.
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// A test drives the program from outside: it injects mouse and key input, runs frames so that the
// program handles it, and then reads the table's state.
class BattleInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }

  // Writes the options straight into the signed-in player's block, past the options page. A
  // missiles value of 0 lets the number vary with the fleet, which gives six shots in the first
  // turn; 1 to 6 fix it.
  void SetOptions(int missiles, int skill, bool animations = true) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kBattle);
    ASSERT_NE(block, nullptr);
    BattleSettings s = ReadBattleSettings(block);
    s.missiles = missiles;
    s.skill = skill;
    WriteBattleSettings(s, block);
    program_.shell()->GetMainPlayer()->GetSettings()->animationsOn = animations ? 1 : 0;
  }

  BattleSettings Settings() { return ReadBattleSettings(program_.shell()->GetMainPlayerGameSettings(kBattle)); }

  // Opens the room and returns with the set-up dialog shown. A failed ASSERT here leaves only this
  // helper, not the test that called it.
  void OpenBattle() {
    compat::ScriptMessageBoxAnswers({});
    program_.shell()->StartGame(kBattle, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kBattle);
    ASSERT_NE(gRoomBattleShips, nullptr);
    ASSERT_TRUE(RunUntil([] { return Table() && Table()->GetSetupDialog() && Table()->GetSetupDialog()->IsShown(); }));
  }

  // Static, like ScriptState, so that the lambdas given to RunUntil can call it without capturing
  // the fixture.
  static BattleShipsTable *Table() { return gBattleShipsTable; }
  // Gives -1 while there is no room or no script, so a wait may ask at any moment.
  static int ScriptState() {
    vokScript *s = gRoomBattleShips ? gRoomBattleShips->GetScript() : nullptr;
    return s ? s->GetState() : -1;
  }

  // Tests the condition before each frame, so a condition that already holds costs no frame. At 17
  // ms a frame the default limit is 340 seconds of the program's time; the last look comes after
  // the last frame.
  bool RunUntil(const std::function<bool()> &done, int limit = 20000) {
    for (int i = 0; i < limit; ++i) {
      if (done())
        return true;
      program_.RunFrames(1);
    }
    return done();
  }

  // The frame after the click lets the program handle it, so a test can read the result on its
  // next line.
  void Click(int x, int y) {
    InjectClick(Handle(), x, y);
    program_.RunFrames(1);
  }

  // Button 1 is the right one and button 0, used by Drag, the left. Press and release are both
  // handled in the one frame.
  void RightClick(int x, int y) {
    compat::InjectMouseMove(Handle(), x, y);
    compat::InjectMouseButton(Handle(), x, y, 1, true);
    compat::InjectMouseButton(Handle(), x, y, 1, false);
    program_.RunFrames(1);
  }

  // Press, four moves and release have a frame each, so the program sees a drag under way and not
  // a jump. From 100 to 110 the pointer passes 102, 105 and 107, and the fourth step lands exactly
  // on the target.
  void Drag(int fromX, int fromY, int toX, int toY) {
    compat::InjectMouseMove(Handle(), fromX, fromY);
    compat::InjectMouseButton(Handle(), fromX, fromY, 0, true);
    program_.RunFrames(1);
    for (int step = 1; step <= 4; ++step) {
      compat::InjectMouseMove(Handle(), fromX + (toX - fromX) * step / 4, fromY + (toY - fromY) * step / 4);
      program_.RunFrames(1);
    }
    compat::InjectMouseButton(Handle(), toX, toY, 0, false);
    program_.RunFrames(1);
  }

  // The middle of a set-up ship's first square on the screen.
  static BattleGeometry::Point SetupSquare(int x, int y) {
    const BattleGeometry::Point p = BattleGeometry::SetupCellPoint(x, y);
    return {92 + p.x + 9, 84 + p.y + 9};
  }

  // A fixed place on the screen, so the set-up dialog must already be shown.
  void ClickSetupOk() { Click(463 + 40, 332 + 12); }

  // Waits for the person's aiming turn.
  bool WaitForAiming() {
    // The score dialog ends the wait too, since a volley can finish the game; a caller that needs
    // an aiming turn has to ask ScoreShown afterwards. The wait does not look at whose turn it is.
    // Called right after a volley, it relies on the aiming having gone off in the frame that Click
    // ran.
    return RunUntil([] {
      return (Table() && Table()->IsAimingOn() && ScriptState() == RoomBattleShipsScript::kTurn) ||
             (Table() && Table()->GetScoreDialog() && Table()->GetScoreDialog()->IsShown());
    });
  }

  // Clicks squares not yet fired at, in scan order from a start, until the list is full.
  void AimAndFire(BattlePlayer *aiming, int start = 0) {
    // 37 shares no factor with 100, so the 100 steps visit every square once. From start 0 the
    // numbers are 0, 37, 74 and 11, which are the squares (0,0), (7,3), (4,7) and (1,1).
    for (int i = 0; i < 100 && !aiming->IsTargetListFull(); ++i) {
      const int k = (start + i * 37) % 100, x = k % 10, y = k / 10;
      // Squares fired at in earlier turns are passed over, and so are those already targeted,
      // because a second click would take the target back.
      if (aiming->Side().Opp(x, y).state != SQUARESTATE_EMPTY)
        continue;
      Click(BattleGeometry::AimSquareX(x) + 10, BattleGeometry::AimSquareY(x, y) + 9);
      ASSERT_EQ(aiming->Side().Opp(x, y).state, SQUARESTATE_TARGETED) << x << "," << y;
    }
    // The fire button is enabled only with a full list, so both are checked before the click on
    // it.
    ASSERT_TRUE(aiming->IsTargetListFull());
    ASSERT_TRUE(Table()->GetFireButton()->IsEnabled());
    Click(309 + 44, 399 + 16);
  }

  bool ScoreShown() { return Table() && Table()->GetScoreDialog() && Table()->GetScoreDialog()->IsShown(); }

  // Plays the person's part to the score dialog.
  void PlayToTheEnd(const char *midGamePicture) {
    // Moving the start on by 13 a turn begins each volley in another part of the grid.
    int turns = 0;
    while (!ScoreShown()) {
      // The wait may have ended on the score dialog, hence the second look before aiming.
      ASSERT_TRUE(WaitForAiming());
      if (ScoreShown())
        break;
      AimAndFire(Table()->GetPlayerOne(), turns * 13);
      // Taken one frame after the second volley is fired.
      if (++turns == 2 && midGamePicture)
        Snap(midGamePicture);
      // A turn fires at least one shot and the grid has 100 squares, so no game needs more turns.
      // The limit also ends the loop when an ASSERT inside AimAndFire fails, as that leaves only
      // the helper.
      ASSERT_LE(turns, 100);
    }
  }

  void CloseScore() {
    BSScoreDialog *dialog = Table()->GetScoreDialog();
    ASSERT_NE(dialog, nullptr);
    // The button's place is counted from the dialog's own corner, so it follows the dialog
    // wherever that stands.
    const RECT r = dialog->GetRect();
    Click(r.left + 125 + 42, r.top + 155 + 12);
    // The dialog is still asked after the click's frame, so it must outlive its dismissal by that
    // long.
    EXPECT_TRUE(dialog->IsDismissed());
  }

  // Redraws the whole window first, so that the picture shows the present state. The picture is
  // only saved; nothing compares it.
  void Snap(const char *name) {
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  // GoogleTest builds a new fixture for every test, so each one starts its own program.
  GamehallSandbox program_;
};
} // namespace

TEST_F(BattleInGamehall, SetUpDragsAndTurnsShips) {
  SetOptions(0, 2);
  OpenBattle();
  BattleSetupDialog *dialog = Table()->GetSetupDialog();
  // The ships start side by side: the column is the type's number, the row is 0, and orientation 0
  // lies along y.
  for (int type = 0; type < 5; ++type) {
    EXPECT_EQ(dialog->GetShip(type)->GetLocationX(), type);
    EXPECT_EQ(dialog->GetShip(type)->GetLocationY(), 0);
    EXPECT_EQ(dialog->GetShip(type)->GetOrientation(), 0);
  }
  EXPECT_TRUE(dialog->GetShip(0)->IsSelected());
  Snap("battle-setup");
  // The carrier dragged far down stops at row 5; then it turns along x with a right click.
  const BattleGeometry::Point from = SetupSquare(0, 0), to = SetupSquare(8, 9);
  Drag(from.x, from.y, to.x, to.y);
  // The carrier is five squares long, so on ten rows its first square can go no lower than row 5,
  // where it covers rows 5 to 9.
  EXPECT_EQ(dialog->GetShip(0)->GetLocationY(), 5);
  EXPECT_GE(dialog->GetShip(0)->GetLocationX(), 5);
  // Row 6 is the carrier's second square, so the right click lands on the ship wherever its column
  // is.
  const BattleGeometry::Point carrier = SetupSquare(dialog->GetShip(0)->GetLocationX(), 6);
  RightClick(carrier.x, carrier.y);
  EXPECT_EQ(dialog->GetShip(0)->GetOrientation(), 1);
  // Lying along x, five squares fit only from columns 0 to 5, so the turn has to bring the ship
  // back from a column further right.
  EXPECT_LE(dialog->GetShip(0)->GetLocationX(), 5);
  // A right click on a ship that is not selected only plays the sound.
  const BattleGeometry::Point patrol = SetupSquare(4, 0);
  RightClick(patrol.x, patrol.y);
  EXPECT_EQ(dialog->GetShip(4)->GetOrientation(), 0);
  Snap("battle-setup-moved");
  ClickSetupOk();
  ASSERT_TRUE(WaitForAiming());
  const BattleSide &mine = Table()->GetPlayerOne()->Side();
  EXPECT_EQ(mine.Ship(0).GetOrientation(), 1);
  EXPECT_EQ(mine.Ship(0).GetY(), dialog->GetShip(0)->GetLocationY());
  // 17 is the sum of the five ships' lengths. A cell names one ship, so two ships that overlapped
  // would cover fewer.
  int covered = 0;
  for (const auto &column : mine.OwnGrid())
    for (const BattleCell &cell : column)
      covered += cell.ship != SHIP_NONE;
  EXPECT_EQ(covered, 17);
  Snap("battle-aiming");
}

TEST_F(BattleInGamehall, WholeGamesAgainstEachSkill) {
  // Three games in one run of the program: each skill once, with a different number of missiles,
  // and animations in the middle game only.
  struct Case {
    int skill, missiles;
    bool animations;
  } cases[] = {{1, 6, false}, {2, 0, true}, {3, 4, false}};
  for (const Case &c : cases) {
    SetOptions(c.missiles, c.skill, c.animations);
    // Only the first game opens the room. Later ones go on in it, from the set-up dialog that
    // follows the closed score dialog.
    if (!gRoomBattleShips)
      OpenBattle();
    else
      ASSERT_TRUE(RunUntil([] { return Table()->GetSetupDialog()->IsShown(); }));
    // The statistics carry over from game to game, so the test looks for a rise of one and not for
    // a fixed number.
    const uint32_t played = Settings().played;
    ClickSetupOk();
    char picture[64];
    std::snprintf(picture, sizeof picture, "battle-skill%d", c.skill);
    PlayToTheEnd(picture);
    ASSERT_TRUE(ScoreShown());
    std::snprintf(picture, sizeof picture, "battle-score-skill%d", c.skill);
    Snap(picture);
    EXPECT_EQ(Settings().played, played + 1);
    // Both fleets may be gone at once, which is a tie, so this is an "or" that also holds for
    // both.
    EXPECT_TRUE(Table()->GetPlayerOne()->ShipsAfloat() == 0 || Table()->GetPlayerTwo()->ShipsAfloat() == 0);
    // No square is fired at twice, so a side cannot pass 100 shots on its 10 by 10 grid.
    for (int seat = 0; seat < 2; ++seat)
      EXPECT_LE(Table()->GetTurnPlayer(seat)->Side().shotsFired, 100);
    CloseScore();
    ASSERT_TRUE(RunUntil([] { return Table()->GetSetupDialog()->IsShown(); }));
  }
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

TEST_F(BattleInGamehall, SavedGameResumesAtTheStartOfTheTurn) {
  SetOptions(3, 2, false);
  OpenBattle();
  ClickSetupOk();
  ASSERT_TRUE(WaitForAiming());
  AimAndFire(Table()->GetPlayerOne());
  ASSERT_TRUE(WaitForAiming());
  // Targets placed, then saved: the record is that of the turn's start.
  Click(BattleGeometry::AimSquareX(9) + 10, BattleGeometry::AimSquareY(9, 9) + 9);
  std::vector<uint8_t> blob(size_t(gRoomBattleShips->GetSaveDataSize()));
  gRoomBattleShips->GetSaveData(blob.data());
  // The byte is unsigned in the record; as int8_t, 0xFF reads as -1.
  EXPECT_EQ(int8_t(blob[156]), -1); // no targets at the start of the turn
  // Counts shots already fired, here the one volley of three, and not the target just placed.
  const int shots = Table()->GetPlayerOne()->Side().shotsFired;
  EXPECT_EQ(blob[2 + 75], shots);
  // Another volley moves the game past the saved point; without it, loading the record would
  // change nothing that the checks below could see.
  AimAndFire(Table()->GetPlayerOne());
  ASSERT_TRUE(WaitForAiming());
  gRoomBattleShips->SetSaveData(blob.data());
  EXPECT_FALSE(gRoomBattleShips->RefusedLastSave());
  ASSERT_TRUE(WaitForAiming());
  EXPECT_EQ(Table()->GetPlayerOne()->Side().shotsFired, shots);
  EXPECT_EQ(Table()->GetPlayerOne()->Side().GetNumTargeted(), 0);
  EXPECT_EQ(Table()->GetTurn(), 0);
  // A damaged record is refused and the game stays as it is.
  std::vector<uint8_t> bad = blob;
  bad[2 + 50] = 4; // the carrier's record names another type
  gRoomBattleShips->SetSaveData(bad.data());
  EXPECT_TRUE(gRoomBattleShips->RefusedLastSave());
  EXPECT_EQ(Table()->GetPlayerOne()->Side().shotsFired, shots);
  // A refused record must also leave the turn playable, not just the count of shots unchanged.
  AimAndFire(Table()->GetPlayerOne());
  ASSERT_TRUE(WaitForAiming());
}

TEST_F(BattleInGamehall, TwoPeopleShareTheScreen) {
  // Seat 1 becomes a person before the room opens, so the new game has two people from its set-up
  // on.
  Player &second = *program_.shell()->GetSeatPlayer(1);
  second.Reset(1, kPerson);
  std::snprintf(second.GetSettings()->name, sizeof second.GetSettings()->name, "%s", "Bea");
  SetOptions(6, 2, true);
  OpenBattle();
  ASSERT_TRUE(program_.shell()->IsPlayerHuman(1));
  ClickSetupOk(); // Ada's fleet
  // One dialog serves both people in turn. Waiting for the turn as well as for the dialog makes
  // sure that it is now Bea's.
  ASSERT_TRUE(RunUntil([] { return Table()->GetTurn() == 1 && Table()->GetSetupDialog()->IsShown(); }));
  Snap("battle-hotseat-setup");
  ClickSetupOk(); // Bea's fleet
  for (int volley = 0; volley < 3; ++volley) {
    ASSERT_TRUE(WaitForAiming());
    EXPECT_EQ(Table()->GetTurn(), 0);
    AimAndFire(Table()->GetPlayerOne(), volley * 7);
    // WaitForAiming would not do here: it accepts either person's turn, and this wait needs seat
    // 1's.
    ASSERT_TRUE(RunUntil([] { return Table()->GetTurn() == 1 && Table()->IsAimingOn(); }));
    if (volley == 0)
      Snap("battle-hotseat-aiming");
    // Bea's count shows on the one cell that is shown; player two's own cell stays hidden.
    EXPECT_EQ(Table()->GetMissileCell(0)->GetCel(), 6);
    EXPECT_FALSE(Table()->GetMissileCell(1)->IsShown());
    // Column 9 at rows 9, 8 and 7 in the three volleys, so that each time the square is still
    // free. The count falls from 6 to 5, and AimAndFire adds the other five.
    Click(BattleGeometry::AimSquareX(9) + 10, BattleGeometry::AimSquareY(9, 9 - volley) + 9);
    EXPECT_EQ(Table()->GetMissileCell(0)->GetCel(), 5);
    AimAndFire(Table()->GetPlayerTwo(), volley * 11);
  }
  ASSERT_TRUE(WaitForAiming());
  // Three volleys of six shots for each person.
  EXPECT_EQ(Table()->GetPlayerOne()->Side().shotsFired, 18);
  EXPECT_EQ(Table()->GetPlayerTwo()->Side().shotsFired, 18);
}

// The message, the missile cell and the fire button all have to follow the same number, the shots
// still to be placed.
TEST_F(BattleInGamehall, StatusLineFollowsPlayerOnesMissilesLeft) {
  SetOptions(0, 2, false);
  OpenBattle();
  ClickSetupOk();
  ASSERT_TRUE(WaitForAiming());
  BattlePowerCell *cell = Table()->GetMissileCell(0);
  vokText *line = Table()->GetStatusText()->GetText();
  EXPECT_STREQ(line->GetText(), "Place 6 more shots.");
  const char *expected[6] = {"Place 5 more shots.", "Place 4 more shots.", "Place 3 more shots.",
                             "Place 2 more shots.", "Place 1 more shot.", "Fire when ready!"};
  // The cell counts down as the targets go up: after the first click it shows 5, after the sixth
  // 0. The text drops its plural at one shot and changes altogether at none.
  for (int i = 0; i < 6; ++i) {
    Click(BattleGeometry::AimSquareX(i) + 10, BattleGeometry::AimSquareY(i, 3) + 9);
    EXPECT_EQ(cell->GetCel(), 5 - i);
    EXPECT_STREQ(line->GetText(), expected[i]);
  }
  // Taking one back counts up again; the fire button follows the full list.
  EXPECT_TRUE(Table()->GetFireButton()->IsEnabled());
  // A second click on a targeted square takes the target back. The list is then one short, so the
  // fire button goes off and the square shows cel 0 again.
  Click(BattleGeometry::AimSquareX(2) + 10, BattleGeometry::AimSquareY(2, 3) + 9);
  EXPECT_STREQ(line->GetText(), "Place 1 more shot.");
  EXPECT_FALSE(Table()->GetFireButton()->IsEnabled());
  EXPECT_EQ(Table()->GetBoard()->GetAimGrid()->GetSquareCel(2, 3), 0);
  // Clear all empties the list and the squares.
  Click(222 + 44, 399 + 16);
  EXPECT_EQ(Table()->GetPlayerOne()->Side().GetNumTargeted(), 0);
  EXPECT_EQ(Table()->GetBoard()->GetAimGrid()->GetSquareCel(0, 3), 0);
  EXPECT_FALSE(Table()->GetClearAllButton()->IsEnabled());
}

TEST_F(BattleInGamehall, StatusLineScrollsAndBlinksOnTheMillisecondClock) {
  SetOptions(0, 2, false);
  OpenBattle(); // the set-up dialog is shown: nothing else writes the line
  BattleStatusText *status = Table()->GetStatusText();
  // Scrolling shows the rest of the text from the offset followed by the whole text, one
  // character on every 150 ms, whether or not the text fits its box.
  Table()->ShowStatus("ABC", 2);
  // The text's cycle is the object that scrolls it. The cast is not checked, so it holds only
  // while ShowStatus has put a BattleTextFlash there.
  auto *flash = static_cast<BattleTextFlash *>(status->GetCycle());
  ASSERT_NE(flash, nullptr);
  // Keeps a text only when it differs from the one before, so the list holds the steps and not the
  // frames. Five texts are four steps.
  std::vector<std::string> seen = {status->GetText()->GetText()};
  int frames = 0;
  while (seen.size() < 5 && frames < 200) {
    program_.RunFrames(1); // 17 ms a frame
    ++frames;
    if (seen.back() != status->GetText()->GetText())
      seen.push_back(status->GetText()->GetText());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"ABC", "ABCABC", "BCABC", "CABC", "ABCABC"}));
  // The text can only change on a frame, so a step takes 9 frames, or 153 ms, and four take about
  // 36. The bounds work out to 35 and 42.
  EXPECT_GE(frames, 4 * 150 / 17) << "a step every 150 ms";
  EXPECT_LE(frames, 4 * 170 / 17 + 2);
  // A line wider than its box is cut to the box at each step.
  const std::string longer = "ABC " + std::string(60, 'x');
  // The narrow box forces the cut. The whole text of each step is therefore read from the flash
  // object, as the line itself holds only what fits.
  status->GetText()->SetWidth(60);
  Table()->ShowStatus(longer.c_str(), 2);
  // Asked for again, since the second ShowStatus may have put a new cycle in place of the first.
  flash = static_cast<BattleTextFlash *>(status->GetCycle());
  ASSERT_NE(flash, nullptr);
  std::vector<std::string> shown = {flash->GetShown()};
  while (shown.size() < 3) {
    program_.RunFrames(1);
    if (shown.back() != flash->GetShown())
      shown.push_back(flash->GetShown());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{longer, longer + longer, longer.substr(1) + longer}));
  EXPECT_LE(status->GetText()->GetSingleLineWidth(), status->GetText()->GetTextWidth()) << "cut to its box";
  status->Flash(1);
  // The first value is read before any frame has run. Sixty frames are 1020 ms, in which exactly
  // three changes are expected.
  std::vector<int> alphas = {status->GetText()->GetAlpha()};
  for (int frame = 0; frame < 60; ++frame) {
    program_.RunFrames(1);
    if (alphas.back() != status->GetText()->GetAlpha())
      alphas.push_back(status->GetText()->GetAlpha());
  }
  EXPECT_EQ(alphas, (std::vector<int>{255, 128, 255, 128}));
}

TEST_F(BattleInGamehall, DescriptorAnswers) {
  BattlingShipsRoomInterface descriptor;
  uint8_t block[24];
  // The block starts with a pattern, not with zeros, so a field that neither call writes would
  // show up in the checks. The options come from SetDefaultSettings and the counts from
  // ClearStatistics.
  std::memset(block, 0x5A, sizeof block);
  ASSERT_TRUE(descriptor.SetDefaultSettings(block));
  ASSERT_TRUE(descriptor.ClearStatistics(block));
  const BattleSettings fresh = ReadBattleSettings(block);
  EXPECT_EQ(fresh.missiles, 0);
  EXPECT_EQ(fresh.markSunk, 1);
  EXPECT_EQ(fresh.spare, 0);
  EXPECT_EQ(fresh.miniGrids, 1);
  EXPECT_EQ(fresh.skill, 2);
  EXPECT_EQ(fresh.played + fresh.wins + fresh.tied, 0u);
  EXPECT_FALSE(descriptor.SetDefaultSettings(nullptr));
  // A saved game's options reach the signed-in player; his statistics stay.
  uint8_t *mine = program_.shell()->GetMainPlayerGameSettings(kBattle);
  // The player's own count of 7 and the saved game's 99 differ, so a statistic copied along with
  // the options would be noticed.
  BattleSettings s = ReadBattleSettings(mine);
  s.played = 7;
  WriteBattleSettings(s, mine);
  BattleSettings saved = fresh;
  saved.missiles = 3;
  saved.skill = 3;
  saved.markSunk = 0;
  saved.played = 99;
  WriteBattleSettings(saved, block);
  ASSERT_TRUE(descriptor.ApplySavedSettings(block));
  const BattleSettings now = ReadBattleSettings(mine);
  EXPECT_EQ(now.missiles, 3);
  EXPECT_EQ(now.skill, 3);
  EXPECT_EQ(now.markSunk, 0);
  EXPECT_EQ(now.played, 7u);
  EXPECT_TRUE(descriptor.ShowStatisticsFor(3007000));
  EXPECT_FALSE(descriptor.ShowStatisticsFor(3012000));
  EXPECT_FALSE(descriptor.HandleMenuCommand(3007000, 1));
  EXPECT_FALSE(descriptor.HandleMenuCommand(3007001, 100029));
  PlayerCounts counts{};
  ASSERT_TRUE(descriptor.GetPlayerCounts(&counts, 0));
  EXPECT_EQ(counts.maxHumans, 2);
  EXPECT_EQ(counts.maxComputers, 1);
  EXPECT_STREQ(descriptor.GetShortName(), "battl");
}

TEST_F(BattleInGamehall, LeavingAndComingBackKeepsThePicturesWhole) {
  SetOptions(6, 2, true);
  OpenBattle();
  ClickSetupOk();
  ASSERT_TRUE(WaitForAiming());
  AimAndFire(Table()->GetPlayerOne());
  ASSERT_TRUE(WaitForAiming());
  program_.shell()->NewRoom(1000);
  // Leaving has to clear both globals, as the helpers take a null pointer to mean that there is no
  // room or table.
  ASSERT_TRUE(RunUntil([&] { return program_.shell()->GetCurrentRoomNum() == 1000; }, 200));
  EXPECT_EQ(gRoomBattleShips, nullptr);
  EXPECT_EQ(gBattleShipsTable, nullptr);
  OpenBattle();
  Snap("battle-again");
  // Opening the room a second time must not log a picture as damaged.
  for (const std::string &line : program_.DebugLines())
    EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
  BattleAimSquare *square = Table()->GetBoard()->GetAimGrid()->GetSquare(4, 4);
  // A square's sprite with at least one loop shows that its pictures are loaded again after the
  // return.
  ASSERT_NE(square->GetSprite(), nullptr);
  EXPECT_GT(square->GetSprite()->GetNumLoops(), 0);
}

TEST_F(BattleInGamehall, ScoreDialogNamesTheWinnerOrATie) {
  SetOptions(6, 2, false);
  OpenBattle();
  ClickSetupOk();
  ASSERT_TRUE(WaitForAiming());
  // Hits every square of a player's own fleet through the side's record, so the score dialog can
  // be tested without playing a game.
  auto sinkAll = [](BattlePlayer *player) {
    BattleSide &side = player->Side();
    for (int type = 0; type < kBattleShips; ++type)
      for (int i = 0; i < side.Ship(type).GetLength(); ++i)
        side.RegisterHitOnOwnShip(side.Ship(type).SegmentX(i), side.Ship(type).SegmentY(i));
  };
  // With player one's fleet sunk, player two in seat 1 is the winner.
  sinkAll(Table()->GetPlayerOne());
  BSScoreDialog *dialog = Table()->ShowScoreDialog(false);
  EXPECT_EQ(std::string(dialog->GetResultLine()->GetText()), std::string(program_.shell()->GetPlayerName(1)) + " wins!");
  ASSERT_TRUE(dialog->GetMarker()->IsShown());
  // Row 2 holds player two's figures and row 1 player one's; column 3 is the ships sunk.
  EXPECT_EQ(dialog->GetMarker()->GetLeft(), dialog->GetCell(2, 3)->GetLeft() - 10);
  EXPECT_EQ(dialog->GetMarker()->GetTop(), dialog->GetCell(2, 3)->GetTop() - 7);
  // The medal hangs in the gap before the winner's ships-sunk figure, level with its row, on
  // no figure's box.
  const vokView *marker = dialog->GetMarker();
  const int middle = marker->GetTop() + marker->GetHeight() / 2;
  EXPECT_GE(middle, dialog->GetCell(2, 3)->GetTop());
  EXPECT_LT(middle, dialog->GetCell(2, 3)->GetTop() + dialog->GetCell(2, 3)->GetHeight());
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) {
      const vokText *cell = dialog->GetCell(row, column);
      // The comparisons are strict, so boxes that only share an edge do not meet.
      const bool meets = marker->GetLeft() < cell->GetLeft() + cell->GetWidth() &&
                         cell->GetLeft() < marker->GetLeft() + marker->GetWidth() &&
                         marker->GetTop() < cell->GetTop() + cell->GetHeight() &&
                         cell->GetTop() < marker->GetTop() + marker->GetHeight();
      EXPECT_FALSE(meets) << "the marker on cell " << row << "," << column;
    }
  Snap("battle-score-marker");
  EXPECT_STREQ(dialog->GetCell(2, 3)->GetText(), "5"); // player two sank five
  EXPECT_STREQ(dialog->GetCell(1, 3)->GetText(), "0");
  // Now both fleets are sunk, which makes a tie: no name in the result line and no marker. The
  // dialog is taken from the new call and not from the old pointer.
  sinkAll(Table()->GetPlayerTwo());
  dialog = Table()->ShowScoreDialog(false);
  EXPECT_STREQ(dialog->GetResultLine()->GetText(), "It's a tie!");
  EXPECT_FALSE(dialog->GetMarker()->IsShown());
}

TEST_F(BattleInGamehall, ShipsStandOnTheBoardByTheirGeometry) {
  SetOptions(6, 2, false);
  OpenBattle();
  ClickSetupOk();
  ASSERT_TRUE(WaitForAiming());
  BattlePiece *carrier = Table()->GetPlayerOne()->GetPiece(SHIP_CARRIER);
  carrier->Ship().SetPlacement(0, 0, 0);
  carrier->ShowAt(0, 8); // along y, row 8: shown at row 5
  EXPECT_EQ(carrier->Ship().GetY(), 5);
  EXPECT_EQ(carrier->GetView(), BattleGeometry::ShipView(0, 0, 0, 5));
  EXPECT_EQ(carrier->GetX(), 153);
  EXPECT_EQ(carrier->GetY(), 354);
  // Column 9 is allowed for a ship that lies along y, as it is only one square wide there.
  carrier->ShowAt(9, 0);
  EXPECT_EQ(carrier->GetX(), 416);
  EXPECT_EQ(carrier->GetY(), 332);
  // Along x from column 5 the carrier covers columns 5 to 9, the last place it has in the bottom
  // row. ShowAt(-1, -1) shows the ship where its placement already puts it.
  carrier->Ship().SetPlacement(5, 9, 1);
  carrier->ShowAt(-1, -1);
  EXPECT_EQ(carrier->GetX(), 329);
  EXPECT_EQ(carrier->GetY(), 374);
  EXPECT_EQ(BattleGeometry::ShipView(4, 1, 8, 9), 28773); // the patrol boat's last view
  // Fires stack by segment along y: + 1, + 11, + 21 over the ship.
  carrier->Ship().SetPlacement(3, 2, 0);
  carrier->ShowAt(-1, -1);
  for (int i = 0; i < 3; ++i)
    carrier->StartFire(3, 2 + i);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(carrier->GetFireProp(i)->GetPriority(), carrier->GetPriority() + 1 + 10 * i);
  // Every position of every ship has its view in the data set.
  for (int type = 0; type < kBattleShips; ++type) {
    BattlePiece *piece = Table()->GetPlayerOne()->GetPiece(type);
    // The number of starting squares along the ship: 11 - 5 = 6 for the carrier, columns or rows 0
    // to 5. With ten lines across and two orientations, the five ships have 760 positions in all.
    const int free = 11 - BattleShipLength(type);
    for (int orientation = 0; orientation < 2; ++orientation)
      for (int a = 0; a < free; ++a)
        for (int b = 0; b < 10; ++b) {
          // a runs along the ship and b across it, so the two change places with the orientation.
          const int x = orientation ? a : b, y = orientation ? b : a;
          piece->Ship().SetPlacement(x, y, orientation);
          piece->ShowAt(-1, -1);
          ASSERT_NE(piece->GetSprite(), nullptr) << type << " " << x << "," << y;
          ASSERT_GT(piece->GetSprite()->GetNumLoops(), 0) << piece->GetView();
        }
  }
  // A row of the aiming grid is not level: it starts at 89 at both ends and at 90 in the middle.
  // That is why AimSquareY needs the column too.
  EXPECT_EQ(BattleGeometry::AimSquareY(0, 0), 89);
  EXPECT_EQ(BattleGeometry::AimSquareY(9, 0), 89);
  EXPECT_EQ(BattleGeometry::AimSquareY(4, 0), 90);
}

TEST_F(BattleInGamehall, HardDiskModeCountsTheCellsUpInsteadOfTheLaunchers) {
  SetOptions(6, 1, true);
  // Set before the room opens, so that the table is built in this mode.
  gFramework.fullCopy = true;
  OpenBattle();
  ClickSetupOk();
  program_.RunFrames(2);
  // In this mode the script runs on the missile cell and the launcher has none.
  EXPECT_NE(Table()->GetMissileCell(0)->GetScript(), nullptr);
  EXPECT_EQ(Table()->GetLauncher(0)->GetScript(), nullptr);
  EXPECT_EQ(Table()->GetSmokeProp(0), nullptr); // no effect props in this mode
  ASSERT_TRUE(WaitForAiming());
  AimAndFire(Table()->GetPlayerOne());
  ASSERT_TRUE(WaitForAiming());
  EXPECT_EQ(Table()->GetPlayerOne()->Side().shotsFired, 6);
  // gFramework outlives the fixture, so the flag is put back for the tests that follow.
  gFramework.fullCopy = false;
}

// The options page shows the stored options; clicks choose one missile a turn, the expert
// and plain hits; the game then played to its end is counted on the statistics page; the
// getting-started paragraphs fit their lines.
TEST_F(BattleInGamehall, TheOptionsPageChoosesTheGameAndItReachesTheStatistics) {
  Player &me = *program_.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());
  SetOptions(0, 2, false);
  OpenBattle();
  gRoomBattleShips->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  // Choices 0 to 5 stand for fixed numbers, with choice 0 storing one missile, and choice 6 stores
  // 0. The skill is stored as the choice plus one, so skill 2 shows as choice 1.
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(1), 6) << "varying with the fleet";
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(2), 1);
  EXPECT_TRUE(gSettingsDialog->IsCheckBoxChecked(4));
  ExpectShownTextsWhole("battle options");
  Snap("battle-options");
  const auto radio = [](int group, int choice) -> vokRadioButton & {
    return *gSettingsDialog->GetRadioButton(SettingsDialog::ControlIdOf(group, choice), group * 100 + 51);
  };
  // The help names the control under the pointer, with the restart note where it applies.
  const auto hover = [&](const vokFeature &control) {
    compat::InjectMouseMove(Handle(), gSettingsDialog->GetLeft() + control.GetLeft() + control.GetWidth() / 2,
                            gSettingsDialog->GetTop() + control.GetTop() + control.GetHeight() / 2);
    program_.RunFrames(2);
    return std::string(gSettingsDialog->GetText(551) ? gSettingsDialog->GetText(551)->GetText() : "");
  };
  const std::string note = program_.shell()->GetString("SID_GENERIC_OPTIONWILLRESTART");
  const std::string missileHelp = hover(radio(1, 0)), skillHelp = hover(radio(2, 2));
  EXPECT_EQ(missileHelp, std::string(program_.shell()->GetString("SID_BATTLING_ROLLOVER1")) + " " + note);
  EXPECT_EQ(skillHelp, program_.shell()->GetString("SID_BATTLING_ROLLOVER10")) << "the skill restarts nothing";
  ExpectShownTextsWhole("battle options help");
  ClickControl(Handle(), *gSettingsDialog, radio(1, 0));
  program_.RunFrames(2);
  ClickControl(Handle(), *gSettingsDialog, radio(2, 2));
  program_.RunFrames(2);
  ClickControl(Handle(), *gSettingsDialog, *gSettingsDialog->GetCheckBox(450));
  program_.RunFrames(2);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(1), 0);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(2), 2);
  EXPECT_FALSE(gSettingsDialog->IsCheckBoxChecked(4));
  // The answers must be in place before the click, because the question comes up while OK is being
  // handled.
  compat::ScriptMessageBoxAnswers({IDYES, IDYES});
  ClickControl(Handle(), *gSettingsDialog, *gSettingsDialog->GetButton(SettingsDialog::kOk));
  program_.RunFrames(3);
  ASSERT_EQ(gSettingsDialog, nullptr);
  // The block changes only through the dialog here, so these values show that the three clicks
  // were stored on OK.
  EXPECT_EQ(Settings().missiles, 1);
  EXPECT_EQ(Settings().skill, 3);
  EXPECT_EQ(Settings().markSunk, 0);

  // The restart brings the set-up dialog back for a new game under the new options.
  ASSERT_TRUE(RunUntil([] { return Table()->GetSetupDialog()->IsShown(); }));
  ClickSetupOk();
  ASSERT_TRUE(WaitForAiming());
  EXPECT_EQ(Table()->GetPlayerOne()->Side().GetNumTargeted(), 0);
  PlayToTheEnd(nullptr);
  const BattleSettings s = Settings();
  // One and not two: the game that the restart cut short does not count as played.
  EXPECT_EQ(s.played, 1u);
  CloseScore();
  program_.RunFrames(3);
  gRoomBattleShips->HandleMenuCommand(shellmenu::kStatistics, shellmenu::kGameFileMenu);
  program_.RunFrames(3);
  ASSERT_NE(gStatisticsDialog, nullptr);
  EXPECT_EQ(gStatisticsDialog->GetShownGame(), kBattle);
  // Who wins is not fixed, so wins and ties are taken from the player's block; only the games
  // played must be 1.
  const struct {
    const char *key;
    uint32_t value;
  } rows[] = {{"SID_BATTLING_GAMESPLAYED_COLON", 1}, {"SID_BATTLING_GAMESWON_COLON", s.wins},
              {"SID_BATTLING_GAMESTIED_COLON", s.tied}};
  // Label and figure have neighbouring numbers: row 0 uses texts 1 and 2, row 2 uses 5 and 6. Text
  // 7 being absent shows that there is no fourth row.
  for (int row = 0; row < 3; ++row) {
    ASSERT_NE(gStatisticsDialog->GetText(2 * row + 1), nullptr) << row;
    EXPECT_STREQ(gStatisticsDialog->GetText(2 * row + 1)->GetText(), program_.shell()->GetString(rows[row].key));
    EXPECT_EQ(std::string(gStatisticsDialog->GetText(2 * row + 2)->GetText()), std::to_string(rows[row].value));
  }
  EXPECT_EQ(gStatisticsDialog->GetText(7), nullptr);
  ExpectShownTextsWhole("battle statistics");
  Snap("battle-statistics");
  gStatisticsDialog->ButtonPressed(0);
  program_.RunFrames(2);

  ASSERT_TRUE(gRoomBattleShips->OpenGettingStarted(true, 0));
  program_.RunFrames(3);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  // The most lines each of the four paragraphs may take. The texts are numbered from 0 and their
  // string keys from 1.
  const int lines[4] = {4, 4, 3, 3};
  for (int i = 0; i < 4; ++i) {
    const vokText *paragraph = gGettingStartedDialog->GetText(i);
    ASSERT_NE(paragraph, nullptr) << i;
    EXPECT_STREQ(paragraph->GetText(),
                 program_.shell()->GetString(("SID_BATTLING_GETTINGSTARTED" + std::to_string(i + 1)).c_str()));
    EXPECT_LE(paragraph->CountLines(), lines[i]) << i << " fits its lines";
  }
  ExpectShownTextsWhole("battle getting started");
  Snap("battle-getting-started");
}

// Each panel shows its name at the top, the character (100 x 84) under it and the miniature
// grid under the character: no cell touches the character or the name's box (the name at
// (panel x + 8, panel y - 2), the panel's width - 10 wide, 26 high), every cell lies on the
// panel, and every cell shows on the screen.
TEST_F(BattleInGamehall, TheMiniatureGridsStandUnderTheNamesAndCharacters) {
  SetOptions(3, 2, false);
  OpenBattle();
  ClickSetupOk();
  ASSERT_TRUE(WaitForAiming());
  for (int seat = 0; seat < 2; ++seat) {
    BattlePDA *panel = Table()->GetTurnPlayer(seat)->GetPDA();
    ASSERT_NE(panel, nullptr);
    // Samples one pixel inside each of the 100 cells, column by column. The clamp keeps the sample
    // within 640 by 480, so a cell off the screen reads a pixel at the edge and not one outside
    // the buffer.
    const auto centres = [&] {
      gApplication->GetWindow()->RedrawAll();
      const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
      std::vector<uint32_t> pixels;
      for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
          const vokView *cell = panel->GetCell(x, y);
          const int px = std::clamp(cell->GetLeft() + 5, 0, 639), py = std::clamp(cell->GetTop() + 5, 0, 479);
          pixels.push_back(frame.GetPixel(px, py) & 0xFFFFFF);
        }
      return pixels;
    };
    // The frame is sampled with all cells hidden and again with all shown. A cell covered by
    // something else gives the same pixel both times and is missing from the count.
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y)
        panel->GetCell(x, y)->Hide();
    const std::vector<uint32_t> without = centres();
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y) {
        panel->GetCell(x, y)->SetCel(6);
        panel->GetCell(x, y)->Show();
      }
    const std::vector<uint32_t> with = centres();
    int seen = 0;
    for (size_t i = 0; i < with.size(); ++i)
      seen += with[i] != without[i];
    EXPECT_EQ(seen, 100) << "seat " << seat << ": every cell seen";
    const vokView *back = panel->GetBackground();
    Character *character = program_.shell()->GetCharacter(seat);
    ASSERT_NE(character, nullptr);
    struct Box {
      int left, top, right, bottom;
    };
    const Box face{character->GetX(), character->GetY(), character->GetX() + character->GetWidth(),
                   character->GetY() + character->GetHeight()};
    // The right edge comes to the panel's x + width - 2, and the bottom, 26 below the top, to its
    // y + 24.
    const Box name{back->GetX() + 8, back->GetY() - 2, back->GetX() + 8 + back->GetWidth() - 10, back->GetY() + 24};
    const auto meets = [](const Box &a, const Box &b) {
      return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y) {
        const vokView *cell = panel->GetCell(x, y);
        const Box box{cell->GetLeft(), cell->GetTop(), cell->GetLeft() + cell->GetWidth(),
                      cell->GetTop() + cell->GetHeight()};
        EXPECT_FALSE(meets(box, face)) << "seat " << seat << ", cell " << x << "," << y << " on the character";
        EXPECT_FALSE(meets(box, name)) << "seat " << seat << ", cell " << x << "," << y << " on the name";
        // Here the edges may coincide: a cell flush with the panel's border still lies on it.
        EXPECT_TRUE(box.left >= back->GetLeft() && box.right <= back->GetLeft() + back->GetWidth() &&
                    box.top >= back->GetTop() && box.bottom <= back->GetTop() + back->GetHeight())
            << "seat " << seat << ", cell " << x << "," << y << " off the panel";
      }
    // The cells were hidden and set by hand above, so the panel is refreshed before the next seat
    // and the picture.
    panel->RefreshKeepingPeek();
  }
  Snap("battle-miniature-grids");
}

// The keys of the two buttons, pressed as a person presses them: Backspace clears the shots
// placed as the clear-all button does, Space fires a full list as the fire button does.
TEST_F(BattleInGamehall, BackspaceClearsTheShotsAndSpaceFiresThem) {
  SetOptions(0, 2, false);
  OpenBattle();
  ClickSetupOk();
  ASSERT_TRUE(WaitForAiming());
  BattlePlayer *person = Table()->GetPlayerOne();
  // Two of six shots: Backspace has to work on a list that is not yet full.
  for (int i = 0; i < 2; ++i)
    Click(BattleGeometry::AimSquareX(i) + 10, BattleGeometry::AimSquareY(i, 3) + 9);
  ASSERT_EQ(person->Side().GetNumTargeted(), 2);
  ASSERT_TRUE(Table()->GetClearAllButton()->IsEnabled());
  compat::InjectKey(Handle(), VK_BACK, true);
  compat::InjectKey(Handle(), VK_BACK, false);
  program_.RunFrames(2);
  EXPECT_EQ(person->Side().GetNumTargeted(), 0);
  EXPECT_EQ(Table()->GetBoard()->GetAimGrid()->GetSquareCel(0, 3), 0);
  EXPECT_FALSE(Table()->GetClearAllButton()->IsEnabled());

  // Goes along the rows from (0,0). Every square is free again, so the first six clicks fill the
  // list.
  for (int i = 0; i < 100 && !person->IsTargetListFull(); ++i)
    Click(BattleGeometry::AimSquareX(i % 10) + 10, BattleGeometry::AimSquareY(i % 10, i / 10) + 9);
  ASSERT_TRUE(Table()->GetFireButton()->IsEnabled());
  compat::InjectKey(Handle(), VK_SPACE, true);
  // The character comes between the key's press and its release, the order in which Windows
  // delivers a typed key.
  compat::InjectText(Handle(), " ");
  compat::InjectKey(Handle(), VK_SPACE, false);
  program_.RunFrames(2);
  EXPECT_FALSE(Table()->IsAimingOn()) << "the volley is under way";
}

// A seat changed on the players page: the settings dialog's own restart question is the only
// one (the seat-change warning is for changes made outside it); Yes seats the person and
// starts a new game.
TEST_F(BattleInGamehall, ASeatChangedOnThePlayersPageAsksOnce) {
  Player other;
  other.Reset(1, kPerson);
  // Bea is written to a file of her own, because SeatHuman below names the person by that file.
  std::snprintf(other.GetSettings()->name, sizeof other.GetSettings()->name, "%s", "Bea");
  ASSERT_TRUE(other.SetFileName("user1.log"));
  ASSERT_TRUE(other.Write());
  SetOptions(6, 2, false);
  OpenBattle();
  ClickSetupOk();
  ASSERT_TRUE(WaitForAiming());
  // A volley puts the game under way, and the check below makes sure it is not over, so that
  // changing a seat really interrupts it.
  AimAndFire(Table()->GetPlayerOne());
  ASSERT_TRUE(WaitForAiming());
  ASSERT_FALSE(gRoomBattleShips->IsGameOver());
  gRoomBattleShips->OpenSettingsDialog(SettingsDialog::kPlayersTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  gSettingsDialog->SetCurrentSeat(1);
  gSettingsDialog->SeatHuman("user1.log", kPerson, 0, "");
  // Yes is for the dialog's own question. Cancel stands ready for a second box, which the counts
  // below would then show.
  compat::ScriptMessageBoxAnswers({IDYES, IDCANCEL});
  ClickControl(Handle(), *gSettingsDialog, *gSettingsDialog->GetButton(SettingsDialog::kOk));
  program_.RunFrames(3);
  ASSERT_EQ(gSettingsDialog, nullptr);
  int restartQuestions = 0, warnings = 0;
  // The boxes are told apart by their text, so both questions are counted from the same list.
  for (const auto &box : compat::ShownMessageBoxes()) {
    restartQuestions += box.text == program_.shell()->GetString("SID_SHELL_CHANGESWILLRESTART");
    warnings += box.text == program_.shell()->GetString("SID_BATTLING_RESTARTWARNING");
  }
  EXPECT_EQ(restartQuestions, 1);
  EXPECT_EQ(warnings, 0);
  EXPECT_TRUE(program_.shell()->IsPlayerHuman(1)) << "Bea sits in seat 1";
  ASSERT_TRUE(RunUntil([] { return Table()->GetSetupDialog()->IsShown(); })) << "a new game";
  // No shots on the side: the volley fired before belongs to the game that was given up.
  EXPECT_EQ(Table()->GetPlayerOne()->Side().shotsFired, 0);
}

namespace {
// A Battling Ships room that keeps the hints its players post to the shell's empty hook.
struct PostedHint {
  int number, x, y;
  // Lets EXPECT_EQ compare whole lists, so number, place and order of the hints are checked
  // together.
  bool operator==(const PostedHint &) const = default;
};
// The shell creates the room by itself, so the hints go to a global that the test can read. SetUp
// empties it for each test.
std::vector<PostedHint> gPostedHints;

class HintRoom : public RoomBattleShips {
public:
  // Keeps the hint's number and square and drops the other arguments. The base class's hook is not
  // called.
  void GameHook3(int32_t, int32_t number, int32_t x, int32_t y, int32_t, int32_t) override {
    gPostedHints.push_back({number, x, y});
  }
};
class HintDescriptor : public BattlingShipsRoomInterface {
public:
  Room *CreateRoom() override { return new HintRoom; }
};
// The shell hands out this object's address, so it must outlive every shell; at namespace scope it
// does.
HintDescriptor gHintDescriptor;
class HintShell : public SandboxShell {
public:
  // Only Battling Ships gets the listening room; other games keep the sandbox's own descriptors.
  RoomInterface *GetRoomInterface(int gameId) override {
    return gameId == kBattle ? &gHintDescriptor : SandboxShell::GetRoomInterface(gameId);
  }
};

class BattleHints : public BattleInGamehall {
protected:
  void SetUp() override {
    gPostedHints.clear();
    // At 1 ms, two clicks a 17 ms frame apart cannot join into a double click.
    compat::SetDoubleClickTime(1); // clicks on one square stay single clicks
    // Must come before the base SetUp, which starts the program and with it the shell. The cast
    // gives the lambda the base pointer as its return type.
    GamehallSandbox::makeShell = [] { return static_cast<SandboxShell *>(new HintShell); };
    BattleInGamehall::SetUp();
  }
  // Both settings outlive the fixture and would reach later tests if they were left in place.
  void TearDown() override {
    GamehallSandbox::makeShell = nullptr;
    compat::SetDoubleClickTime(0);
  }
  void ClickSquare(int x, int y) { Click(BattleGeometry::AimSquareX(x) + 10, BattleGeometry::AimSquareY(x, y) + 9); }
};
} // namespace

// A person's click on a square past a full volley posts hint 1000192, on a square already
// fired at 1000193; choosing and taking back a square, and the computer's salvo, post none.
TEST_F(BattleHints, AFullVolleyAndATakenSquarePostTheirHints) {
  SetOptions(2, 2, false);
  OpenBattle();
  ClickSetupOk();
  ASSERT_TRUE(WaitForAiming());
  BattlePlayer *me = Table()->GetPlayerOne();
  // Chosen, chosen, taken back, chosen again: the list of two is full with no hint posted so far.
  ClickSquare(0, 0);
  ClickSquare(1, 0);
  ClickSquare(1, 0); // taken back
  ClickSquare(1, 0);
  EXPECT_EQ(gPostedHints, std::vector<PostedHint>{});
  // A third square is refused: it stays empty, and the hint carries its place.
  ClickSquare(2, 0);
  EXPECT_EQ(me->Side().Opp(2, 0).state, SQUARESTATE_EMPTY);
  EXPECT_EQ(gPostedHints, (std::vector<PostedHint>{{1000192, 2, 0}}));
  Click(309 + 44, 399 + 16); // fire
  ASSERT_TRUE(WaitForAiming());
  ASSERT_FALSE(ScoreShown());
  // Emptied so that the last check sees only the hint of the next click.
  gPostedHints.clear();
  // The states of squares already fired at start at SQUARESTATE_MISS, so hit or miss makes no
  // difference here.
  ASSERT_GE(me->Side().Opp(1, 0).state, SQUARESTATE_MISS);
  ClickSquare(1, 0);
  EXPECT_EQ(me->Side().GetNumTargeted(), 0);
  EXPECT_EQ(gPostedHints, (std::vector<PostedHint>{{1000193, 1, 0}}));
}
