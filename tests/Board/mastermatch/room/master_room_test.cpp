// Master Match in Gamehall headless with the data set: the room opens from the shell and a
// person plays whole games against the computer on one and on two boards by right clicks
// on the trays and clicks on the hand-in buttons, drags a peg from the pile into a hole and
// off again, and saves resume while damaged saves are refused. Pictures of the boards go to
// build/test-pictures/.
#include "mastermatch/MasterBoardDisplay.h"
#include "mastermatch/MasterDisplay.h"
#include "mastermatch/MasterHole.h"
#include "mastermatch/MasterLayout.h"
#include "mastermatch/MasterPieceDisplay.h"
#include "mastermatch/MasterPlayerDisplay.h"
#include "mastermatch/MasterRoom.h"
#include "mastermatch/MasterTray.h"
#include "mastermatch/rules/MasterAI.h"
#include "mastermatch/rules/MasterRecords.h"
#include "mastermatch/rules/MasterState.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/Character.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/page_checks.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokspinbox.h"
#include "voklib/voktext.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
const int kMaster = 12;

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

class MasterInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }

  void SetOptions(int boards, int skill) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kMaster);
    ASSERT_NE(block, nullptr);
    MasterSettings s = ReadMasterSettings(block);
    s.boardCount = static_cast<uint8_t>(boards);
    s.skill = skill;
    WriteMasterSettings(s, block);
  }

  MasterSettings Settings() { return ReadMasterSettings(program_.shell()->GetMainPlayerGameSettings(kMaster)); }

  void OpenMaster() {
    compat::ScriptMessageBoxAnswers({});
    program_.shell()->StartGame(kMaster, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kMaster);
    ASSERT_NE(gMasterRoom, nullptr);
    ASSERT_NE(gMasterRoom->Display(), nullptr);
  }

  MasterState &State() { return *gMasterRoom->State(); }
  MasterDisplay &Display() { return *gMasterRoom->Display(); }

  // The person may act: it is seat 0's turn and nothing runs.
  bool PersonMayAct() {
    vokScript *script = gMasterRoom->RoomScript();
    return State().GetCurrentPlayer() == 0 && !gMasterRoom->IsScriptBusy() && script && !script->IsWaking();
  }

  // Anybody may act: a turn is on and nothing runs.
  bool SomebodyMayAct() {
    vokScript *script = gMasterRoom->RoomScript();
    return State().GetCurrentPlayer() >= 0 && !gMasterRoom->IsScriptBusy() && script && !script->IsWaking();
  }

  int BoxesWith(const std::string &text) {
    int n = 0;
    for (const auto &box : compat::ShownMessageBoxes())
      n += box.text.find(text) != std::string::npos;
    return n;
  }

  bool RunUntil(const std::function<bool()> &done, int limit = 4000) {
    for (int i = 0; i < limit; ++i) {
      if (done())
        return true;
      program_.RunFrames(1);
    }
    return done();
  }

  void RightClick(int x, int y) {
    compat::InjectMouseMove(Handle(), x, y);
    compat::InjectMouseButton(Handle(), x, y, 1, true);
    compat::InjectMouseButton(Handle(), x, y, 1, false);
    program_.RunFrames(1);
  }

  void Click(int x, int y) {
    InjectClick(Handle(), x, y);
    program_.RunFrames(1);
  }

  // A right click on the tray's bottom strip, which no pile peg covers, then the drop
  // animation to its end.
  void RightClickTray(int colour, int player = 0) {
    MasterTray *tray = Display().GetPanel(player)->GetTray(colour);
    RightClick(tray->GetLeft() + tray->GetWidth() / 2, tray->GetY() + 33);
    ASSERT_TRUE(RunUntil([] { return !gMasterRoom->IsScriptBusy(); }));
  }

  void ClickCodeButton(int board) {
    vokButton *button = Display().GetBoard(board)->GetCodeButton();
    ASSERT_TRUE(button->IsShown());
    ASSERT_TRUE(button->IsEnabled());
    Click(button->GetX() + 166, button->GetY() + 29);
  }

  void ClickRowButton(int board, int row) {
    vokButton *button = Display().GetBoard(board)->GetRowButton(row);
    ASSERT_TRUE(button->IsShown());
    ASSERT_TRUE(button->IsEnabled()) << "row " << row;
    Click(button->GetX() + 145, button->GetY() + 10);
  }

  // Plays the person's part until seat 0's games-played counter moves: the code of board 1
  // on two boards, and guesses that fit all feedback, each peg by a right click on a tray.
  void PlayWholeGame(const char *midGamePicture) {
    const int playedBefore = Settings().gamesPlayed;
    const int game = State().Data().gameCount;
    int rows = 0;
    MasterAI helper;
    while (State().Data().gameCount == game) {
      ASSERT_TRUE(RunUntil([&] { return PersonMayAct() || State().Data().gameCount != game; }));
      if (State().Data().gameCount != game)
        break;
      const MasterTurn turn = State().GetTurn();
      if (turn.row == -1) {
        ASSERT_EQ(turn.board, 1);
        for (int colour = 0; colour < MasterState::GetPegCount(); ++colour)
          RightClickTray(colour);
        ClickCodeButton(1);
        continue;
      }
      int8_t guess[5];
      helper.MakeGuess(State(), 0, 3, guess);
      const int row = State().GetGuessCount(0);
      for (int k = 0; k < MasterState::GetPegCount(); ++k) {
        RightClickTray(guess[k]);
        ASSERT_EQ(State().Board(0).guess[row][k], guess[k]) << "row " << row << " peg " << k;
      }
      ClickRowButton(0, row);
      ASSERT_TRUE(State().Board(0).rowScored[row] || State().Data().gameCount != game);
      if (++rows == 2)
        Snap(midGamePicture);
      ASSERT_LE(rows, MasterState::GetRowCount());
    }
    EXPECT_EQ(Settings().gamesPlayed, playedBefore + 1);
  }

  void Snap(const char *name) {
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  bool ResultShown(const std::vector<std::string> &texts) {
    for (const auto &box : compat::ShownMessageBoxes())
      for (const auto &t : texts)
        if (box.text.find(t) != std::string::npos)
          return true;
    return false;
  }

  GamehallSandbox program_;
};
} // namespace

TEST_F(MasterInGamehall, APersonPlaysTheComputerOnTwoBoardsToTheResult) {
  SetOptions(2, 2);
  OpenMaster();
  ASSERT_TRUE(program_.shell()->IsPlayerComputer(1));
  // The computer's code for board 0 comes first, then the person sets board 1's.
  ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
  EXPECT_TRUE(State().Board(0).codeSet);
  EXPECT_FALSE(State().Board(1).codeSet);
  Snap("master-two-boards-code-to-set");
  PlayWholeGame("master-two-boards-mid-game");
  EXPECT_TRUE(ResultShown({"wins!", "tie"}));
  const MasterSettings s = Settings();
  EXPECT_EQ(s.boardsPlayed, 1);
  // A board left unfinished by the computer's win counts as played without guesses.
  if (ResultShown({"Ada wins!"})) {
    EXPECT_GT(s.averageGuesses, 0.f);
  }
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

TEST_F(MasterInGamehall, APersonBreaksTheComputersCodeOnOneBoardAtEachSkill) {
  for (int skill = 1; skill <= 3; ++skill) {
    SetOptions(1, skill);
    OpenMaster();
    ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
    EXPECT_TRUE(State().Board(0).codeSet) << "the computer made the code";
    EXPECT_FALSE(Display().GetBoard(1)->IsShown());
    if (skill == 1)
      Snap("master-one-board");
    PlayWholeGame(skill == 1 ? "master-one-board-mid-game" : "master-one-board-mid-game-2");
    EXPECT_TRUE(ResultShown({"You solved it!", "Game over"}));
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
    EXPECT_EQ(gMasterRoom, nullptr);
  }
  EXPECT_EQ(Settings().gamesPlayed, 3);
}

TEST_F(MasterInGamehall, APegIsDraggedFromThePileIntoAHoleAndOffTheBoardAgain) {
  SetOptions(1, 1);
  OpenMaster();
  ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
  // The middle of the highest pile peg that shows inside the window (part of the pile
  // scatters off it); the press takes whichever peg of the pile lies on top there.
  MasterPieceDisplay *peg = nullptr;
  int px = -1, py = -1;
  for (int j = 19; j >= 0 && px < 0; --j) {
    peg = Display().GetPanel(0)->GetPilePeg(2, j);
    ASSERT_TRUE(peg->IsShown());
    if (const int x = peg->GetLeft() + peg->GetWidth() / 2; x >= 0)
      px = x, py = peg->GetTop() + peg->GetHeight() / 2;
  }
  ASSERT_GE(px, 0);
  const MasterHole *hole = Display().GetBoard(0)->GetHole(0, 1);
  ASSERT_NE(hole, nullptr);
  compat::InjectMouseMove(Handle(), px, py);
  compat::InjectMouseButton(Handle(), px, py, 0, true);
  program_.RunFrames(1);
  for (int j = 0; j < 20; ++j)
    if (Display().GetPanel(0)->GetPilePeg(2, j)->IsLeftPressed())
      peg = Display().GetPanel(0)->GetPilePeg(2, j);
  ASSERT_TRUE(peg->IsLeftPressed());
  EXPECT_EQ(Display().GetPanel(0)->GetSelectedColor(), 2) << "the press selects the colour";
  const int hx = hole->GetX() + 10 + 7, hy = hole->GetY() + 10 - 6; // near enough, off the middle
  compat::InjectMouseMove(Handle(), hx - 40, hy + 30);
  program_.RunFrames(1);
  compat::InjectMouseMove(Handle(), hx, hy);
  program_.RunFrames(1);
  EXPECT_EQ(peg->GetX(), hx - MasterLayout::kDragGrabX);
  EXPECT_EQ(peg->GetCel(), MasterLayout::kDragCel);
  Snap("master-peg-dragged");
  compat::InjectMouseButton(Handle(), hx, hy, 0, false);
  program_.RunFrames(1);
  EXPECT_EQ(State().Board(0).guess[0][1], 2);
  EXPECT_NE(peg->GetCel(), MasterLayout::kDragCel) << "the pile peg went back to its pile";
  ASSERT_TRUE(RunUntil([] { return !gMasterRoom->IsScriptBusy(); }));
  program_.RunFrames(2);
  Snap("master-peg-dropped");

  // The board peg dragged far from every hole comes off the board.
  MasterPieceDisplay *placed = Display().GetBoard(0)->GetPeg(0, 1);
  ASSERT_TRUE(placed->IsShown());
  const int bx = placed->GetX() + 20, by = placed->GetY() + 19;
  compat::InjectMouseMove(Handle(), bx, by);
  compat::InjectMouseButton(Handle(), bx, by, 0, true);
  program_.RunFrames(1);
  compat::InjectMouseMove(Handle(), 320, 460);
  compat::InjectMouseButton(Handle(), 320, 460, 0, false);
  program_.RunFrames(3);
  EXPECT_EQ(State().Board(0).guess[0][1], -1);

  // A right click on the tray fills the first empty hole; a right click on the peg takes
  // it back.
  RightClickTray(3);
  EXPECT_EQ(State().Board(0).guess[0][0], 3);
  program_.RunFrames(2);
  MasterPieceDisplay *first = Display().GetBoard(0)->GetPeg(0, 0);
  ASSERT_TRUE(first->IsShown());
  RightClick(first->GetX() + 20, first->GetY() + 19);
  program_.RunFrames(2);
  EXPECT_EQ(State().Board(0).guess[0][0], -1);
}

TEST_F(MasterInGamehall, ASavedGameResumesAndADamagedOneIsRefused) {
  SetOptions(1, 2);
  OpenMaster();
  ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
  MasterAI helper;
  int8_t guess[5];
  helper.MakeGuess(State(), 0, 3, guess);
  for (int k = 0; k < MasterState::GetPegCount(); ++k)
    RightClickTray(guess[k]);
  ClickRowButton(0, 0);
  ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
  std::vector<uint8_t> blob(static_cast<size_t>(gMasterRoom->GetSaveDataSize()));
  ASSERT_EQ(blob.size(), 232u);
  gMasterRoom->GetSaveData(blob.data());
  const MasterBoard saved = State().Board(0);

  RightClickTray(guess[0]);
  std::vector<uint8_t> damaged = blob;
  MasterSnapshot probe;
  ASSERT_TRUE(ReadMasterSnapshot(blob.data(), blob.size(), probe));
  damaged[8] = 9; // the first code peg of board 0 out of range
  gMasterRoom->SetSaveData(damaged.data());
  EXPECT_TRUE(gMasterRoom->RefusedLastSave());
  EXPECT_EQ(State().Board(0).guess[1][0], guess[0]) << "unchanged";

  gMasterRoom->SetSaveData(blob.data());
  EXPECT_FALSE(gMasterRoom->RefusedLastSave());
  EXPECT_EQ(std::memcmp(&State().Board(0), &saved, sizeof saved), 0);
  ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
  RightClickTray(guess[0]);
  EXPECT_EQ(State().Board(0).guess[1][0], guess[0]) << "the resumed game goes on";
}

TEST_F(MasterInGamehall, TwoPeopleAreAskedToLookAwayWhileEachSetsACode) {
  Player &second = *program_.shell()->GetSeatPlayer(1);
  second.Reset(1, kPerson);
  std::snprintf(second.GetSettings()->name, sizeof second.GetSettings()->name, "%s", "Bea");
  SetOptions(2, 2);
  OpenMaster();
  ASSERT_TRUE(program_.shell()->IsPlayerHuman(1));
  ASSERT_TRUE(RunUntil([&] { return SomebodyMayAct(); }));
  ASSERT_EQ(State().GetCurrentPlayer(), 0);
  program_.RunFrames(5);
  EXPECT_EQ(BoxesWith("Bea, please look away while Ada"), 1) << "once, naming the one to look away first";
  for (int colour = 0; colour < 4; ++colour)
    RightClickTray(colour, 0);
  EXPECT_EQ(State().Board(1).code[3], 3);
  ClickCodeButton(1);
  ASSERT_TRUE(RunUntil([&] { return SomebodyMayAct() && State().GetCurrentPlayer() == 1; }));
  EXPECT_EQ(BoxesWith("Ada, please look away while Bea"), 1);
  for (int colour = 5; colour >= 2; --colour)
    RightClickTray(colour, 1);
  EXPECT_EQ(State().Board(0).code[0], 5);
  ClickCodeButton(0);
  ASSERT_TRUE(RunUntil([&] { return SomebodyMayAct(); }));
  const MasterTurn turn = State().GetTurn();
  EXPECT_EQ(turn.row, 0) << "both codes are set: the guessing begins";
  RightClickTray(1, turn.player);
  EXPECT_EQ(State().Board(turn.player).guess[0][0], 1);
  Snap("master-hot-seat-first-guess");
}

TEST_F(MasterInGamehall, TheGameMenuHandsInTheRowAndARestartAsksFirst) {
  SetOptions(1, 2);
  OpenMaster();
  ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
  for (int k = 0; k < MasterState::GetPegCount(); ++k)
    RightClickTray(k);
  gMasterRoom->HandleMenuCommand(3015002, 3015001); // the code is set already: nothing
  EXPECT_FALSE(State().Board(0).rowScored[0]);
  gMasterRoom->HandleMenuCommand(3015003, 3015001);
  EXPECT_TRUE(State().Board(0).rowScored[0] || State().Data().gameCount > 1);
  ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));

  const int game = State().Data().gameCount;
  RightClickTray(0);
  ASSERT_FALSE(gMasterRoom->IsGameOver());
  compat::ScriptMessageBoxAnswers({IDNO});
  gMasterRoom->NewGame(false);
  EXPECT_EQ(State().Data().gameCount, game) << "No keeps the game";
  compat::ScriptMessageBoxAnswers({IDYES});
  gMasterRoom->NewGame(false);
  EXPECT_EQ(State().Data().gameCount, game + 1);
  EXPECT_EQ(State().GetGuessCount(0), 0);
}

// Leaving through Games > Main Screen: right after Play nothing is in progress, though the
// computer has set its code while it was the person's turn; after one peg the question.
TEST_F(MasterInGamehall, LeavingAsksOnlyOnceThePersonHasPlacedAPeg) {
  for (int boards : {1, 2}) {
    SCOPED_TRACE(boards);
    SetOptions(boards, 2);
    OpenMaster();
    ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
    ASSERT_TRUE(State().Board(0).codeSet) << "the computer's code";
    compat::ScriptMessageBoxAnswers({IDNO});
    gMasterRoom->HandleMenuCommand(shellmenu::kMainScreen, shellmenu::kGameGamesMenu);
    program_.RunFrames(2);
    EXPECT_EQ(BoxesWith("A game of Master Match is in progress"), 0);
    EXPECT_EQ(program_.shell()->GetCurrentRoomNum(), 1000) << "left at once";

    OpenMaster();
    ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
    RightClickTray(0);
    compat::ScriptMessageBoxAnswers({IDNO});
    gMasterRoom->HandleMenuCommand(shellmenu::kMainScreen, shellmenu::kGameGamesMenu);
    program_.RunFrames(2);
    EXPECT_EQ(BoxesWith("A game of Master Match is in progress"), 1);
    EXPECT_EQ(program_.shell()->GetCurrentRoomNum(), kMaster) << "No stays";
  }
}

namespace {
vokRadioButton &MasterRadio(int group, int choice) {
  return *gSettingsDialog->GetRadioButton(SettingsDialog::ControlIdOf(group, choice), group * 100 + 51);
}
} // namespace

// The options page shows the stored options; clicks choose one board, the expert and one
// row more, which keeps the scoring off against the computer; the game then played is
// counted on the statistics page; the getting-started paragraphs fit their lines.
TEST_F(MasterInGamehall, TheOptionsPageChoosesTheGameAndItReachesTheStatistics) {
  Player &me = *program_.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());
  SetOptions(2, 2);
  OpenMaster();
  ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
  gMasterRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(1), 1);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(2), 1);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(3), 0);
  EXPECT_TRUE(gSettingsDialog->IsCheckBoxChecked(4));
  vokSpinBox *rows = gSettingsDialog->GetSpinBox(550), *points = gSettingsDialog->GetSpinBox(650);
  ASSERT_NE(rows, nullptr);
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(rows->GetValue(), 10);
  EXPECT_EQ(gSettingsDialog->GetSpinBox(750)->GetValue(), 6);
  EXPECT_EQ(gSettingsDialog->GetSpinBox(850)->GetValue(), 4);
  EXPECT_EQ(points->GetValue(), 20) << "no scoring shows the lowest points";
  ExpectShownTextsWhole("master options");
  for (int seat = 0; seat < 2; ++seat)
    ExpectPlateNameClear(*program_.shell(), seat);
  Snap("master-options");

  // The help of the rows box, with the restart note; the skill's without it.
  const auto hover = [&](const vokFeature &control) {
    compat::InjectMouseMove(Handle(), gSettingsDialog->GetLeft() + control.GetLeft() + control.GetWidth() / 2,
                            gSettingsDialog->GetTop() + control.GetTop() + control.GetHeight() / 2);
    program_.RunFrames(2);
    return std::string(gSettingsDialog->GetText(10051) ? gSettingsDialog->GetText(10051)->GetText() : "");
  };
  const std::string note = program_.shell()->GetString("SID_GENERIC_OPTIONWILLRESTART");
  // Entry 8 is the rows box (550), entry 9 the points box (650), each text worded for its box.
  EXPECT_EQ(hover(*rows->GetBackground()), std::string(program_.shell()->GetString("SID_MASTER_ROLLOVER9")) + " " + note);
  EXPECT_EQ(hover(*points->GetBackground()), std::string(program_.shell()->GetString("SID_MASTER_ROLLOVER10")) + " " + note);
  EXPECT_NE(hover(*rows->GetBackground()).find("guesses"), std::string::npos);
  EXPECT_NE(hover(*points->GetBackground()).find("points"), std::string::npos);
  EXPECT_EQ(hover(MasterRadio(2, 2)), program_.shell()->GetString("SID_MASTER_ROLLOVER5"));
  ExpectShownTextsWhole("master options help");

  ClickControl(Handle(), *gSettingsDialog, MasterRadio(3, 1));
  program_.RunFrames(2);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(3), 1) << "two boards may be scored";
  ClickControl(Handle(), *gSettingsDialog, MasterRadio(1, 0));
  program_.RunFrames(2);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(3), 0) << "one board against the computer is not scored";
  ClickControl(Handle(), *gSettingsDialog, MasterRadio(2, 2));
  program_.RunFrames(2);
  ClickControl(Handle(), *gSettingsDialog, *rows->GetIncrementButton());
  program_.RunFrames(2);
  EXPECT_EQ(rows->GetValue(), 11);
  EXPECT_TRUE(gMasterRoom->SettingsNeedRestart(gSettingsDialog, SettingsDialog::kFirstGameId));
  compat::ScriptMessageBoxAnswers({IDYES, IDYES});
  ClickControl(Handle(), *gSettingsDialog, *gSettingsDialog->GetButton(SettingsDialog::kOk));
  program_.RunFrames(3);
  ASSERT_EQ(gSettingsDialog, nullptr);
  MasterSettings s = Settings();
  EXPECT_EQ(s.boardCount, 1);
  EXPECT_EQ(s.skill, 3);
  EXPECT_EQ(s.rowCount, 11);
  EXPECT_EQ(s.pointsToWin, 0);
  EXPECT_EQ(s.noDuplicates, 1);

  PlayWholeGame("master-after-options");
  s = Settings();
  EXPECT_EQ(s.gamesPlayed, 1);
  compat::ScriptMessageBoxAnswers({});
  program_.RunFrames(5);
  gMasterRoom->HandleMenuCommand(shellmenu::kStatistics, shellmenu::kGameFileMenu);
  program_.RunFrames(3);
  ASSERT_NE(gStatisticsDialog, nullptr);
  EXPECT_EQ(gStatisticsDialog->GetShownGame(), kMaster);
  char average[32];
  std::snprintf(average, sizeof average, "%.2f", static_cast<double>(s.averageGuesses));
  const struct {
    const char *key;
    std::string value;
  } statRows[] = {{"SID_MASTER_GAMESPLAYED_COLON", "1"},
                  {"SID_MASTER_GAMESWON_COLON", std::to_string(s.gameWins)},
                  {"SID_MASTER_GAMESDRAWN_COLON", std::to_string(s.gamesDrawn)},
                  {"SID_MASTER_BOARDSPLAYED_COLON", std::to_string(s.boardsPlayed)},
                  {"SID_MASTER_AVERAGEGUESSES_COLON", average}};
  for (int row = 0; row < 5; ++row) {
    ASSERT_NE(gStatisticsDialog->GetText(2 * row + 1), nullptr) << row;
    EXPECT_STREQ(gStatisticsDialog->GetText(2 * row + 1)->GetText(), program_.shell()->GetString(statRows[row].key));
    EXPECT_EQ(std::string(gStatisticsDialog->GetText(2 * row + 2)->GetText()), statRows[row].value);
  }
  ExpectShownTextsWhole("master statistics");
  Snap("master-statistics");
  gStatisticsDialog->ButtonPressed(0);
  program_.RunFrames(2);

  ASSERT_TRUE(gMasterRoom->OpenGettingStarted(true, 0));
  program_.RunFrames(3);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  const int lines[4] = {4, 7, 2, 3};
  for (int i = 0; i < 4; ++i) {
    const vokText *paragraph = gGettingStartedDialog->GetText(i);
    ASSERT_NE(paragraph, nullptr) << i;
    EXPECT_STREQ(paragraph->GetText(),
                 program_.shell()->GetString(("SID_MASTER_GETTINGSTARTED" + std::to_string(i + 1)).c_str()));
    EXPECT_LE(paragraph->CountLines(), lines[i]) << i << " fits its lines";
  }
  ExpectShownTextsWhole("master getting started");
  Snap("master-getting-started");
}

// More pegs than colours cannot keep every colour apart: duplicates are allowed, with a message.
TEST_F(MasterInGamehall, MorePegsThanColoursAllowDuplicatesWithAMessage) {
  Player &me = *program_.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());
  SetOptions(1, 2);
  OpenMaster();
  ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
  gMasterRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  EXPECT_FALSE(MasterRadio(3, 1).IsEnabled()) << "one board against the computer is not scored";
  gSettingsDialog->GetSpinBox(750)->SetValue(4);
  gSettingsDialog->GetSpinBox(850)->SetValue(5);
  compat::ScriptMessageBoxAnswers({IDYES, IDOK});
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(3);
  ASSERT_EQ(gSettingsDialog, nullptr);
  const MasterSettings s = Settings();
  EXPECT_EQ(s.colorCount, 4);
  EXPECT_EQ(s.pegCount, 5);
  EXPECT_EQ(s.noDuplicates, 0);
  EXPECT_EQ(BoxesWith(program_.shell()->GetString("SID_MASTER_NODUPLICATES_MESSAGE")), 1);
}

// The seats: each character at priority 100 on its seat's place, the trays at x -40 and 570,
// each plate's second line the player's points in a scored match (empty without scoring),
// and the plate of the player to move blinking while nothing runs. A handed-in code's button
// goes at once, before the lid has closed.
TEST_F(MasterInGamehall, PlatesShowThePointsAndThePlayerToMoveBlinks) {
  SetOptions(2, 2);
  uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kMaster);
  MasterSettings s = ReadMasterSettings(block);
  s.pointsToWin = 20;
  WriteMasterSettings(s, block);
  OpenMaster();
  ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
  const int seatX[2] = {9, 531}, trayX[2] = {-40, 570};
  for (int seat = 0; seat < 2; ++seat) {
    const Character *character = program_.shell()->GetCharacter(seat);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->GetPlaque()->GetPriority(), 100 + 200) << "the character at 100, its plate above: " << seat;
    EXPECT_EQ(character->GetX(), seatX[seat]) << seat;
    EXPECT_EQ(character->GetY(), 0) << seat;
    EXPECT_EQ(Display().GetPanel(seat)->GetTray(0)->GetX(), trayX[seat]) << seat;
    EXPECT_STREQ(character->GetPlaque()->GetSecondText()->GetText(), "0") << seat;
  }
  State().Data().points[1] = 13;
  Display().Refresh();
  EXPECT_STREQ(program_.shell()->GetCharacter(1)->GetPlaque()->GetSecondText()->GetText(), "13");
  // Seat 0 is to move: its plate blinks, the other's stays still.
  int changes[2] = {0, 0};
  bool was[2] = {program_.shell()->GetCharacter(0)->GetPlaque()->IsHighlighted(),
                 program_.shell()->GetCharacter(1)->GetPlaque()->IsHighlighted()};
  for (int frame = 0; frame < 90; ++frame) {
    program_.RunFrames(1);
    for (int seat = 0; seat < 2; ++seat) {
      const bool now = program_.shell()->GetCharacter(seat)->GetPlaque()->IsHighlighted();
      changes[seat] += now != was[seat];
      was[seat] = now;
    }
  }
  EXPECT_GE(changes[0], 2) << "every 500 ms";
  EXPECT_EQ(changes[1], 0);
  Snap("master-plates");
  // The code of board 1 handed in: its button is gone in the same frame.
  for (int colour = 0; colour < MasterState::GetPegCount(); ++colour)
    RightClickTray(colour);
  ClickCodeButton(1);
  EXPECT_TRUE(gMasterRoom->IsScriptBusy()) << "the lid is closing";
  EXPECT_FALSE(Display().GetBoard(1)->GetCodeButton()->IsShown());
  // Without scoring the plates' second lines are empty.
  s = ReadMasterSettings(block);
  s.pointsToWin = 0;
  WriteMasterSettings(s, block);
  Display().Refresh();
  for (int seat = 0; seat < 2; ++seat)
    EXPECT_STREQ(program_.shell()->GetCharacter(seat)->GetPlaque()->GetSecondText()->GetText(), "") << seat;
}

// Both seats' trays stand partly off the window (x -40 and 570) and share their pictures;
// with 8 colours each tray, as drawn, lies whole inside the window, and a right click on
// the middle of what shows puts its colour into the first hole.
TEST_F(MasterInGamehall, TheTraysShowWholeInsideTheWindow) {
  SetOptions(2, 2);
  uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kMaster);
  MasterSettings s = ReadMasterSettings(block);
  s.colorCount = 8;
  WriteMasterSettings(s, block);
  OpenMaster();
  ASSERT_TRUE(RunUntil([&] { return PersonMayAct(); }));
  for (int seat = 0; seat < 2; ++seat)
    for (int colour = 0; colour < 8; ++colour) {
      const MasterTray *tray = Display().GetPanel(seat)->GetTray(colour);
      ASSERT_TRUE(tray->IsShown()) << seat << "/" << colour;
      EXPECT_GE(tray->GetLeft(), 0) << seat << "/" << colour;
      EXPECT_LE(tray->GetLeft() + tray->GetWidth(), 640) << seat << "/" << colour;
      EXPECT_GE(tray->GetWidth(), 24) << "a tray a peg wide";
    }
  Snap("master-trays");
  const MasterTurn turn = State().GetTurn();
  ASSERT_EQ(turn.row, -1) << "the code of board 1 first";
  RightClickTray(5);
  EXPECT_EQ(State().Board(1).code[0], 5);
}
