// Reversi in Gamehall headless with the data set: the room opens from the shell, the person
// plays by clicks against the computer at each skill to the score dialog, undo takes back
// both placements, saves resume and damaged saves are refused, and two people share the
// board. Pictures of the boards and the score dialog go to build/test-pictures/.
#include "reversi/ReversiBoard.h"
#include "reversi/ReversiGame.h"
#include "reversi/ReversiPiece.h"
#include "reversi/ReversiPlayer.h"
#include "reversi/ReversiRoom.h"
#include "reversi/ReversiScoreDialog.h"
#include "reversi/rules/ReversiHost.h"
#include "reversi/rules/ReversiRecords.h"
#include "platform/hostcalls.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/globals.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/Character.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/page_checks.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokradiobutton.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Drives the Reversi room through the real shell without a display: the tests inject mouse input,
// advance the program frame by frame and then look at the game, its dialogs and the stored
// settings. The fixture starts a sandboxed program and signs in a main player. A test then usually
// writes settings, opens the room and alternates between waiting for a person's turn and clicking
// a legal square. Input and replies take effect while frames run, so a check is meaningful after
// enough frames have passed. The game, room and dialogs are reached through globals that are null
// while they are closed.
const int kReversi = 14;

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// The click is handled by the next frame's message pump.
void ClickSquare(GamehallSandbox &program, int x, int y) {
  int px, py;
  ReversiGame::SquareToScreen(x, y, px, py);
  // The click goes 22 pixels right and down from the point SquareToScreen gives, to land inside
  // the square.
  InjectClick(Handle(), px + 22, py + 22);
  program.RunFrames(1);
}

// Each test gets a new fixture and so a new sandbox, and settings written by one test do not carry
// over through it.
class ReversiInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }

  // Reads the stored block, changes two options and writes it back, so the other options and the
  // counts stay as they were. The tests call it before they open the room.
  void SetSkill(int skill, int boardType = 0) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kReversi);
    ASSERT_NE(block, nullptr);
    ReversiSettings s = ReadReversiSettings(block);
    s.skill = skill;
    s.boardType = boardType;
    WriteReversiSettings(s, block);
  }

  // A failed ASSERT here returns from this helper, not from the calling test, which then goes on
  // without a game.
  void OpenReversi() {
    program_.shell()->StartGame(kReversi, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kReversi);
    ASSERT_NE(gReversiGame, nullptr);
  }

  // Runs frames until the person may click (or the score dialog is up).
  bool RunUntilHumanInput(int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      // Both outcomes return true, so a caller that may meet the end of the game has to look at
      // GetScoreDialog itself. The test comes before the frame: if the state is already reached,
      // no frame runs.
      if (gReversiGame->GetScoreDialog() || gReversiGame->IsHumanInput())
        return true;
      program_.RunFrames(1);
    }
    // The limit turns a stuck game into a failed assertion instead of an endless loop.
    return false;
  }

  // Clicks the first legal square of the person to move.
  bool ClickFirstLegal() {
    // Scans x first, then y, so the same position gives the same choice of square.
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y)
        if (gReversiGame->IsLegalMove(x, y)) {
          ClickSquare(program_, x, y);
          return true;
        }
    // Reached when the side to move has no legal square; nothing has been clicked and no frame has
    // run.
    return false;
  }

  std::string PositionText() {
    ReversiPosition p;
    gReversiGame->GetPosition(p);
    // The length is given explicitly because empty cells are zero bytes, which would end a C
    // string early. The text is meant for comparing positions, not for reading.
    std::string s(reinterpret_cast<const char *>(p.cells), 64);
    // The side to move is appended, so equal boards with different sides to move do not compare
    // equal.
    return s + char('0' + p.side);
  }

  void Snap(const char *name) {
    // Redraws the whole window first, so the picture does not depend on which parts the last frame
    // updated.
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  GamehallSandbox program_;
};
} // namespace

TEST_F(ReversiInGamehall, APersonPlaysTheComputerAtEachSkillToTheScoreDialog) {
  for (int skill = 1; skill <= 3; ++skill) {
    // Skill 2 is played on board type 1, so both boards get a full game and a picture.
    SetSkill(skill, skill == 2 ? 1 : 0);
    OpenReversi();
    ASSERT_TRUE(program_.shell()->IsPlayerComputer(1));
    int clicks = 0;
    while (!gReversiGame->GetScoreDialog()) {
      ASSERT_TRUE(RunUntilHumanInput()) << "skill " << skill;
      // The wait may have ended because the dialog opened, in which case there is no square to
      // click.
      if (gReversiGame->GetScoreDialog())
        break;
      const int before = gReversiGame->GetMoveCount();
      if (!ClickFirstLegal()) { // the game has just ended, its score dialog comes
        ASSERT_TRUE(gReversiGame->IsFinalPosition());
        program_.RunFrames(1);
        continue;
      }
      // ClickSquare runs a single frame, so the count must rise by exactly one, before the
      // computer's reply.
      EXPECT_EQ(gReversiGame->GetMoveCount(), before + 1) << "the click placed a disc";
      if (++clicks == 6 && skill == 1)
        Snap("reversi-mid-game-black-and-white");
      if (clicks == 6 && skill == 2)
        Snap("reversi-mid-game-purple-and-yellow");
      // The board has 64 squares and starts with four discs, so there are at most 60 placements.
      // More clicks than that would mean the game does not end.
      ASSERT_LT(clicks, 61);
    }
    ReversiPosition p;
    gReversiGame->GetPosition(p);
    const int myDiscs = ReversiRules::CountDiscs(p, gReversiGame->GetPlayer(0)->colour);
    EXPECT_NE(std::string(gReversiGame->GetScoreDialog()->GetHeadline()), "");
    if (skill == 3)
      Snap("reversi-score-dialog");
    const ReversiSettings s = ReadReversiSettings(program_.shell()->GetMainPlayerGameSettings(kReversi));
    // The played count is carried from one round to the next, so it equals the number of rounds:
    // 1, 2, then 3.
    EXPECT_EQ(s.played, skill);
    // The high score may come from an earlier round, so it can exceed the discs of this game but
    // not fall below them.
    EXPECT_GE(s.highScore, myDiscs);
    // OK starts the next game, in which the computer moves first (the colours alternate).
    gReversiGame->GetScoreDialog()->ButtonPressed(0);
    program_.RunFrames(5);
    EXPECT_EQ(gReversiGame->GetScoreDialog(), nullptr);
    // The computer may already have placed its first disc within the five frames, so both 0 and 1
    // are right.
    EXPECT_LE(gReversiGame->GetMoveCount(), 1);
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
    EXPECT_EQ(gReversiGame, nullptr);
    WriteReversiDefaults(program_.shell()->GetMainPlayerGameSettings(kReversi)); // seat 0 first again
    ReversiSettings again = ReadReversiSettings(program_.shell()->GetMainPlayerGameSettings(kReversi));
    // Count and high score are put back after the defaults are written, because the next round
    // expects the count to go on from here.
    again.played = s.played;
    again.highScore = s.highScore;
    WriteReversiSettings(again, program_.shell()->GetMainPlayerGameSettings(kReversi));
  }
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

TEST_F(ReversiInGamehall, UndoTakesBackTheComputersReplyWithTheMove) {
  SetSkill(1);
  OpenReversi();
  ASSERT_TRUE(RunUntilHumanInput());
  // The text holds the side to move as well as the discs, so the comparison after the undo covers
  // both.
  const std::string start = PositionText();
  ClickSquare(program_, 2, 4);
  ASSERT_TRUE(RunUntilHumanInput());
  // One placement by the person and one reply; a single UndoMove must take back both.
  ASSERT_EQ(gReversiGame->GetMoveCount(), 2);
  Snap("reversi-after-the-first-reply");
  gReversiGame->UndoMove();
  program_.RunFrames(3);
  EXPECT_EQ(gReversiGame->GetMoveCount(), 0);
  EXPECT_EQ(PositionText(), start);
  EXPECT_TRUE(gReversiRoom->IsGameOver()) << "back at the start: no game in progress";
}

TEST_F(ReversiInGamehall, APressReleasedElsewhereOrWithTheRightButtonPlacesNothing) {
  SetSkill(1);
  OpenReversi();
  ASSERT_TRUE(RunUntilHumanInput());
  int px, py;
  ReversiGame::SquareToScreen(4, 2, px, py); // not where the other tests click first
  compat::InjectMouseMove(Handle(), px + 22, py + 22);
  // Only the press is sent, with the button left down, so the board can be seen holding the square
  // and showing its hint.
  compat::InjectMouseButton(Handle(), px + 22, py + 22, 0, true);
  program_.RunFrames(1);
  EXPECT_TRUE(gReversiGame->GetBoard()->IsHeld());
  EXPECT_TRUE(gReversiGame->GetBoard()->GetHint()->IsShown());
  // The release comes 90 pixels further down, off the pressed square: it ends the hold without
  // placing a disc.
  compat::InjectMouseMove(Handle(), px + 22, py + 22 + 90);
  compat::InjectMouseButton(Handle(), px + 22, py + 22 + 90, 0, false);
  program_.RunFrames(1);
  EXPECT_FALSE(gReversiGame->GetBoard()->IsHeld());
  EXPECT_EQ(gReversiGame->GetMoveCount(), 0);
  // Button 1 is the right button. Press and release fall on the very square that was legal for the
  // left button, so the button is the one reason nothing is placed.
  compat::InjectMouseButton(Handle(), px + 22, py + 22, 1, true);
  compat::InjectMouseButton(Handle(), px + 22, py + 22, 1, false);
  program_.RunFrames(1);
  EXPECT_EQ(gReversiGame->GetMoveCount(), 0);
  ClickSquare(program_, 0, 0); // not legal
  EXPECT_EQ(gReversiGame->GetMoveCount(), 0);
}

TEST_F(ReversiInGamehall, ASavedGameResumesAndADamagedOneIsRefused) {
  SetSkill(2);
  OpenReversi();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(RunUntilHumanInput());
    ASSERT_TRUE(ClickFirstLegal());
  }
  // Waits for the reply to the third move, so the save is taken on the person's turn.
  ASSERT_TRUE(RunUntilHumanInput());
  std::vector<uint8_t> blob(static_cast<size_t>(gReversiRoom->GetSaveDataSize()));
  // The size is fixed at 266 bytes, whatever the number of moves played.
  ASSERT_EQ(blob.size(), 266u);
  gReversiRoom->GetSaveData(blob.data());
  const std::string saved = PositionText();
  const int count = gReversiGame->GetMoveCount();

  // Play on, then restore mid-game: the saved position, count and side are back.
  ASSERT_TRUE(ClickFirstLegal());
  ASSERT_TRUE(RunUntilHumanInput());
  // Makes sure the position really has moved on; otherwise the restore below could pass without
  // doing anything.
  ASSERT_NE(PositionText(), saved);
  gReversiRoom->SetSaveData(blob.data());
  EXPECT_FALSE(gReversiRoom->RefusedLastSave());
  ASSERT_TRUE(RunUntilHumanInput());
  EXPECT_EQ(PositionText(), saved);
  EXPECT_EQ(gReversiGame->GetMoveCount(), count);
  ASSERT_TRUE(ClickFirstLegal()) << "the game goes on from the restored position";
  ASSERT_TRUE(RunUntilHumanInput());
  // The person's move and the computer's reply bring the count to two above the saved one.
  EXPECT_EQ(gReversiGame->GetMoveCount(), count + 2);

  const std::string before = PositionText();
  std::vector<uint8_t> damaged = blob;
  // At most 60 discs can be placed after the four at the start, so 61 is the first impossible
  // count.
  damaged[70] = 61; // move count out of range
  gReversiRoom->SetSaveData(damaged.data());
  EXPECT_TRUE(gReversiRoom->RefusedLastSave());
  EXPECT_EQ(PositionText(), before) << "the game is unchanged";
  // The count must be that of the game in progress, not the saved one, which is two lower.
  EXPECT_EQ(gReversiGame->GetMoveCount(), count + 2);
}

TEST_F(ReversiInGamehall, TwoPeopleShareTheBoard) {
  // Seat 1 is given to a person before the room opens, so the game starts with two people.
  SeatPerson(*program_.shell()->GetSeatPlayer(1), 1, "Bea");
  OpenReversi();
  ASSERT_TRUE(program_.shell()->IsPlayerHuman(1));
  for (int turn = 0; turn < 4; ++turn) {
    ASSERT_TRUE(RunUntilHumanInput());
    // Seat 0 begins and the turns alternate, giving seats 0, 1, 0, 1.
    EXPECT_EQ(gReversiGame->GetCurrentSeat(), turn % 2);
    ASSERT_TRUE(ClickFirstLegal());
  }
  ASSERT_TRUE(RunUntilHumanInput());
  EXPECT_EQ(gReversiGame->GetMoveCount(), 4);
  // Between two people nothing is said, and no random number is drawn for a comment.
  static int draws = 0;
  // The lambda captures nothing and can reach the counter because it is static. A static keeps its
  // value if the test is repeated in the same process, hence the reset.
  draws = 0;
  // The comma expression counts the call and then returns 1, or 0 when n leaves no room for 1.
  ReversiHost::SetRandom([](int n) { return ++draws, n > 1 ? 1 : 0; });
  for (int event = 1; event <= 5; ++event)
    gReversiGame->PickComment(event, nullptr);
  // The usual generator goes back before the check, since the replacement is not tied to the
  // fixture and would otherwise stay in place for later games.
  ReversiHost::SetRandom(RandomNumber);
  EXPECT_EQ(draws, 0);
  gReversiGame->UndoMove();
  program_.RunFrames(3);
  // The count falls from 4 to 3. Against the computer the same call takes back two.
  EXPECT_EQ(gReversiGame->GetMoveCount(), 3) << "between people undo takes back one placement";
  // Resigning with R, answered Yes: the score dialog names the resigning seat.
  ASSERT_TRUE(RunUntilHumanInput());
  // The answer is queued before ConfirmResign asks, so the message box finds it waiting.
  compat::ScriptMessageBoxAnswers({IDYES});
  gReversiGame->ConfirmResign();
  ASSERT_TRUE(RunUntilHumanInput());
  ASSERT_NE(gReversiGame->GetScoreDialog(), nullptr);
  EXPECT_NE(std::string(gReversiGame->GetScoreDialog()->GetHeadline()).find("resigns"), std::string::npos);
}

namespace {
// The settings dialog's radio button `choice` of group `group` and its check box of group `group`.
vokRadioButton &RadioOf(int group, int choice) {
  // The second argument is the group's own id, group * 100 + 51: group 2 gives 251.
  vokRadioButton *button =
      gSettingsDialog->GetRadioButton(SettingsDialog::ControlIdOf(group, choice), group * 100 + 51);
  // An ASSERT cannot be used in a function that returns a value. A missing button is therefore
  // reported here and then dereferenced anyway.
  EXPECT_NE(button, nullptr) << group << " " << choice;
  return *button;
}
} // namespace

// The options page shows the stored options; clicks choose the skill, the board and the
// alternation; the game then played is counted on the statistics page; the getting-started
// paragraphs fit their lines.
TEST_F(ReversiInGamehall, TheOptionsPageChoosesTheSkillAndTheGameReachesTheStatistics) {
  Player &me = *program_.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());
  SetSkill(2);
  OpenReversi();
  ASSERT_TRUE(RunUntilHumanInput());
  gReversiRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  // Radio choices count from 0 while skills count from 1, so stored skill 2 is choice 1. The board
  // type in group 3 counts from 0 in both places.
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(2), 1);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(3), 0);
  EXPECT_TRUE(gSettingsDialog->IsCheckBoxChecked(8));
  ExpectShownTextsWhole("reversi options");
  Snap("reversi-options");
  ClickControl(Handle(), *gSettingsDialog, RadioOf(2, 2));
  program_.RunFrames(2);
  ClickControl(Handle(), *gSettingsDialog, RadioOf(3, 1));
  program_.RunFrames(2);
  // Control 850 is the check box of group 8. It starts checked, so one click turns the alternation
  // off.
  ClickControl(Handle(), *gSettingsDialog, *gSettingsDialog->GetCheckBox(850));
  program_.RunFrames(2);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(2), 2);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(3), 1);
  EXPECT_FALSE(gSettingsDialog->IsCheckBoxChecked(8));
  ClickControl(Handle(), *gSettingsDialog, *gSettingsDialog->GetButton(SettingsDialog::kOk));
  program_.RunFrames(3);
  ASSERT_EQ(gSettingsDialog, nullptr);
  // The settings are read again after OK has closed the page, which shows that the choices reached
  // the player's block.
  ReversiSettings s = ReadReversiSettings(program_.shell()->GetMainPlayerGameSettings(kReversi));
  EXPECT_EQ(s.skill, 3);
  EXPECT_EQ(s.boardType, 1);
  EXPECT_EQ(s.alternate, 0);
  EXPECT_EQ(gReversiGame->GetMoveCount(), 0) << "no option restarts the game";
  EXPECT_EQ(gReversiGame->GetBoard()->GetView(), 3012001) << "the board changed at once";

  // Two placements each, then the person resigns: one game played, none won.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(RunUntilHumanInput());
    ASSERT_TRUE(ClickFirstLegal());
  }
  ASSERT_TRUE(RunUntilHumanInput());
  compat::ScriptMessageBoxAnswers({IDYES});
  gReversiGame->ConfirmResign();
  ASSERT_TRUE(RunUntilHumanInput());
  ASSERT_NE(gReversiGame->GetScoreDialog(), nullptr);
  gReversiGame->GetScoreDialog()->ButtonPressed(0);
  program_.RunFrames(5);
  // The high score depends on how the computer replied, so the statistics page is compared with
  // the stored value and not with a fixed number.
  s = ReadReversiSettings(program_.shell()->GetMainPlayerGameSettings(kReversi));
  gReversiRoom->HandleMenuCommand(shellmenu::kStatistics, shellmenu::kGameFileMenu);
  program_.RunFrames(3);
  ASSERT_NE(gStatisticsDialog, nullptr);
  EXPECT_EQ(gStatisticsDialog->GetShownGame(), kReversi);
  const struct {
    const char *key;
    int value;
  } rows[] = {{"SID_REVERSI_GAMESPLAYED_COLON", 1},
              {"SID_REVERSI_GAMESWON_COLON", 0},
              {"SID_REVERSI_GAMESTIED_COLON", 0},
              {"SID_REVERSI_HIGHSCORE_COLON", s.highScore}};
  for (int row = 0; row < 4; ++row) {
    // Each row takes two texts: the label at 2 * row + 1 and the value at 2 * row + 2. Row 3, the
    // high score, is texts 7 and 8.
    ASSERT_NE(gStatisticsDialog->GetText(2 * row + 1), nullptr) << row;
    EXPECT_STREQ(gStatisticsDialog->GetText(2 * row + 1)->GetText(), program_.shell()->GetString(rows[row].key));
    EXPECT_EQ(std::string(gStatisticsDialog->GetText(2 * row + 2)->GetText()), std::to_string(rows[row].value))
        << rows[row].key;
  }
  ExpectShownTextsWhole("reversi statistics");
  Snap("reversi-statistics");
  gStatisticsDialog->ButtonPressed(0);
  program_.RunFrames(2);

  ASSERT_TRUE(gReversiRoom->OpenGettingStarted(true, 0));
  program_.RunFrames(3);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  // The number of lines allowed for each of the three paragraphs; a longer text would overrun its
  // place.
  const int lines[3] = {1, 5, 2};
  for (int i = 0; i < 3; ++i) {
    const vokText *paragraph = gGettingStartedDialog->GetText(i);
    ASSERT_NE(paragraph, nullptr) << i;
    // The dialog's texts count from 0 but the string names from 1, so text 0 shows
    // SID_REVERSI_GETTINGSTARTED1.
    EXPECT_STREQ(paragraph->GetText(), program_.shell()->GetString(("SID_REVERSI_GETTINGSTARTED" + std::to_string(i + 1)).c_str()));
    EXPECT_LE(paragraph->CountLines(), lines[i]) << i << " fits its lines";
  }
  ExpectShownTextsWhole("reversi getting started");
  Snap("reversi-getting-started");
}

// Seat 0's colour changed on the players page mid-game: every disc changes colour, each
// seat keeps its discs, and the stored first colour follows.
TEST_F(ReversiInGamehall, ChangingTheColourOnThePlayersPageSwapsTheDiscs) {
  Player &me = *program_.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());
  SetSkill(1);
  OpenReversi();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(RunUntilHumanInput());
    ASSERT_TRUE(ClickFirstLegal());
  }
  ASSERT_TRUE(RunUntilHumanInput());
  ReversiPosition before;
  gReversiGame->GetPosition(before);
  // Counted under seat 0's old colour, to be compared later with the discs of its new colour.
  const int mine = ReversiRules::CountDiscs(before, gReversiGame->GetPlayer(0)->colour);
  gReversiRoom->OpenSettingsDialog(SettingsDialog::kPlayersTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  // The colour list of seat 0 has this id, and the next id belongs to seat 1.
  const int list = SettingsDialog::kFirstGameId + 1000;
  ASSERT_NE(gSettingsDialog->GetDropListButton(list), nullptr) << "a colour list beside the person";
  ASSERT_NE(gSettingsDialog->GetDropListButton(list + 1), nullptr) << "and beside the computer";
  ExpectShownTextsWhole("reversi players page");
  Snap("reversi-players-colours");
  // Passes the choice straight to the dialog's handler instead of clicking through the open list.
  // The change reaches the game when OK is pressed.
  gSettingsDialog->DropListChanged(3012007, list);
  ClickControl(Handle(), *gSettingsDialog, *gSettingsDialog->GetButton(SettingsDialog::kOk));
  program_.RunFrames(3);
  ASSERT_EQ(gSettingsDialog, nullptr);
  EXPECT_EQ(ReadReversiSettings(program_.shell()->GetMainPlayerGameSettings(kReversi)).firstColour, 0);
  // It is still the person's turn and nothing is clicked, so the position read next differs from
  // the earlier one just by the colour change.
  ASSERT_TRUE(RunUntilHumanInput());
  ReversiPosition after;
  gReversiGame->GetPosition(after);
  EXPECT_EQ(gReversiGame->GetPlayer(0)->colour, 2);
  EXPECT_EQ(ReversiRules::CountDiscs(after, 2), mine) << "seat 0 keeps its discs";
  // The colours are 1 and 2, so 3 - cell swaps them: 1 becomes 2 and 2 becomes 1. Empty cells are
  // 0 and must stay 0, which the subtraction would turn into 3.
  for (int i = 0; i < 64; ++i)
    EXPECT_EQ(after.cells[i], before.cells[i] ? 3 - before.cells[i] : 0) << i;
}

// Each seat's disc count is the text of "SID_REVERSI_SCORE_FORMAT" on the second line of its
// plate, inside the plate, whole, and follows the discs on the board.
TEST_F(ReversiInGamehall, TheDiscCountsStandOnThePlates) {
  OpenReversi();
  ASSERT_TRUE(RunUntilHumanInput());
  ASSERT_TRUE(ClickFirstLegal());
  ASSERT_TRUE(RunUntilHumanInput());
  for (int seat = 0; seat < 2; ++seat) {
    const Plaque *plaque = program_.shell()->GetCharacter(seat)->GetPlaque();
    ASSERT_NE(plaque, nullptr);
    ASSERT_FALSE(plaque->IsHidden());
    const vokText *line = plaque->GetSecondText();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->IsShown());
    // The pieces are counted one by one, independently of the game's own count, so a plate that
    // lags behind the board is noticed.
    int discs = 0; // counted from the pieces on the board
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y)
        if (const ReversiPiece *piece = gReversiGame->FindPieceAt(x, y);
            piece && piece->IsShown() && gReversiGame->GetColourAt(x, y) == gReversiGame->GetPlayer(seat)->colour)
          ++discs;
    char expected[80];
    // The expected text is built from the same format string the shell supplies, so the check does
    // not depend on its wording.
    std::snprintf(expected, sizeof expected, program_.shell()->GetString("SID_REVERSI_SCORE_FORMAT"), discs);
    SCOPED_TRACE("seat " + std::to_string(seat) + ": " + line->GetText());
    EXPECT_STREQ(line->GetText(), expected);
    EXPECT_GE(line->GetLeft(), plaque->GetLeft());
    EXPECT_GE(line->GetTop(), plaque->GetTop());
    EXPECT_LE(line->GetLeft() + line->GetWidth(), plaque->GetLeft() + plaque->GetWidth());
    // The bottom edge is allowed two pixels beyond the plate; the other three edges have no such
    // margin.
    EXPECT_LE(line->GetTop() + line->GetHeight(), plaque->GetTop() + plaque->GetHeight() + 2);
  }
  ExpectShownTextsWhole("reversi table");
  for (int seat = 0; seat < 2; ++seat)
    ExpectPlateNameClear(*program_.shell(), seat);
  Snap("reversi-disc-counts");
}

// A hard-disk copy reads the board type as 0: a stored purple and yellow board plays black
// and white, discs and markers too, and the page shows the disabled choice at black and white.
TEST_F(ReversiInGamehall, AHardDiskCopyPlaysOnTheBlackAndWhiteBoard) {
  SetSkill(1, 1);
  Player &me = *program_.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());
  // The flag is global. The destructor clears it even when an ASSERT leaves the test early, so
  // later tests do not run as a hard-disk copy.
  struct HardDisk {
    HardDisk() { gFramework.fullCopy = true; }
    ~HardDisk() { gFramework.fullCopy = false; }
  } copy;
  OpenReversi();
  ASSERT_TRUE(RunUntilHumanInput());
  EXPECT_EQ(gReversiGame->GetBoard()->GetView(), 3012000);
  // Square 3, 3 holds one of the four starting discs, so there is a piece to look at before any
  // move.
  EXPECT_EQ(gReversiGame->FindPieceAt(3, 3)->GetView(), 2409);
  for (int seat = 0; seat < 2; ++seat)
    EXPECT_EQ(gReversiGame->GetPlayer(seat)->GetMarker()->GetView(), 2409) << seat;
  gReversiRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(3), 0);
  EXPECT_FALSE(RadioOf(3, 1).IsEnabled());
  // OK is pressed while the page shows choice 0. The stored 1 must survive that, although the page
  // displays something else.
  ClickControl(Handle(), *gSettingsDialog, *gSettingsDialog->GetButton(SettingsDialog::kOk));
  program_.RunFrames(3);
  EXPECT_EQ(ReadReversiSettings(program_.shell()->GetMainPlayerGameSettings(kReversi)).boardType, 1)
      << "the stored choice is kept for a disc";
  EXPECT_EQ(gReversiGame->GetBoard()->GetView(), 3012000);
  Snap("reversi-hard-disk");
}

// Two people; in the second's turn the first seats a computer there on the players page: the
// computer moves for that seat at once, and a click on the board places nothing for it.
TEST_F(ReversiInGamehall, ASeatTurnedComputerMidTurnMovesAtOnce) {
  SeatPerson(*program_.shell()->GetSeatPlayer(1), 1, "Bea");
  SetSkill(1);
  OpenReversi();
  ASSERT_TRUE(RunUntilHumanInput());
  const int first = gReversiGame->GetCurrentSeat();
  // One placement passes the turn to the other person, whose seat is about to change hands.
  ASSERT_TRUE(ClickFirstLegal());
  ASSERT_TRUE(RunUntilHumanInput());
  ASSERT_EQ(gReversiGame->GetCurrentSeat(), 1 - first);
  // Seat and count are noted before the page opens, because the later checks need the values from
  // before the change.
  const int waiting = gReversiGame->GetCurrentSeat(), placed = gReversiGame->GetMoveCount();
  gReversiRoom->OpenSettingsDialog(SettingsDialog::kPlayersTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  // The player list acts on the page's current seat, so the seat has to be chosen before the
  // character.
  gSettingsDialog->SetCurrentSeat(waiting);
  gSettingsDialog->DropListChanged(program_.shell()->GetCommandOfCharacter(13), 0);
  ClickControl(Handle(), *gSettingsDialog, *gSettingsDialog->GetButton(SettingsDialog::kOk));
  program_.RunFrames(2);
  ASSERT_EQ(gSettingsDialog, nullptr);
  ASSERT_TRUE(program_.shell()->IsPlayerComputer(waiting));
  Snap("reversi-seat-turned-computer");
  EXPECT_FALSE(gReversiGame->IsHumanInput()) << "no click is taken for the computer's seat";
  // The computer may take a while to move, so up to 600 frames are allowed; the loop stops at the
  // first new placement.
  for (int i = 0; i < 600 && gReversiGame->GetMoveCount() == placed; ++i)
    program_.RunFrames(1);
  EXPECT_EQ(gReversiGame->GetMoveCount(), placed + 1) << "the computer moved for the seat";
  // The history counts from 0, so with `placed` moves made before, the new one is entry `placed`.
  EXPECT_EQ(gReversiGame->GetHistory()[placed].seat, waiting);
}
