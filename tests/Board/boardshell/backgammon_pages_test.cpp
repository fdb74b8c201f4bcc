// Backgammon's options pages, statistics rows and getting-started paragraphs in Gamehall
// headless: the page shows the stored options and writes back exactly what was changed, the
// restart warnings, the seat colour lists and the rows of the statistics dialog.
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonOptionsPage.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgammonRoomInterface.h"
#include "backgammon/DoublingCube.h"
#include "backgammon/BackgammonSettingsHelpText.h"
#include "backgammon/ScoreDialog.h"
#include "backgammon/rules/BackgammonMatch.h"
#include "backgammon/rules/BackgammonSettings.h"
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/GameSaver.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "tests/testshell/png.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>
#include <string>

using namespace backgammon;
using namespace backgammon::page;

namespace {
// kFirst is the base that the room adds to its own control ids: seat 0's colour list is kFirst +
// kColourList, seat 1's is one higher.
const int kBackgammonRoom = 1, kFirst = SettingsDialog::kFirstGameId;

// The redraw comes first so that the frame buffer holds the state at the moment of the call and
// not that of the last frame. Without a window no file is written and the test goes on.
void Picture(const char *name) {
  if (VWindow *window = gApplication->GetWindow()) {
    window->RedrawAll();
    SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath(name));
  }
}

// SetUp signs a person in but stays outside the room, so a test can still change the stored record
// through Block() before Enter() opens Backgammon on it. Dialog helpers work through the global
// gSettingsDialog and need the room to be open.
class BackgammonPages : public ::testing::Test {
protected:
  void SetUp() override {
    // Written before Start so that the starting program already finds it. A fatal failure further
    // down in SetUp makes gtest skip the test's body.
    program_.WriteSetting("SkipMovie", "1");
    program_.Start();
    program_.RunFrames(2);
    program_.SignInMainPlayer("Ann");
    ASSERT_TRUE(program_.shell()->GetMainPlayer()->SetFileName("user0.log"));
    ASSERT_TRUE(program_.shell()->GetMainPlayer()->Write()); // the players page reads seats from their files
  }

  // A pointer straight into the signed-in player's record for game 1: a write through it changes
  // the stored options at once, and a comparison through it sees what ApplySettings has written.
  uint8_t *Block() { return program_.shell()->GetMainPlayerGameSettings(1); }

  // A failed ASSERT here returns from this helper alone. The failure is recorded, but the calling
  // test runs on, so a crash right after it usually has its cause here.
  void Enter() {
    gCurrentRoom->ButtonPressed(kBackgammonRoom);
    program_.RunFrames(3);
    ASSERT_NE(roomBack, nullptr);
    ASSERT_NE(roomBack->theGame, nullptr);
  }

  // A game counts as in progress once its first throw has started.
  void StartTheFirstThrow() {
    // The dice are posted as fixed values instead of being thrown, so the outcome does not depend
    // on chance, and one frame is enough for the game to count as begun.
    roomBack->theGame->PostAction(backgammon::kActionRoll, 5, 2);
    program_.RunFrames(1);
    ASSERT_FALSE(roomBack->IsGameOver());
  }

  void OpenPage(int tab) {
    roomBack->OpenSettingsDialog(tab);
    program_.RunFrames(2);
    ASSERT_NE(gSettingsDialog, nullptr);
  }

  // Closes the page without pressing OK, and the two frames let the dialog go before a later
  // OpenPage. It needs an open dialog, since the pointer is used unchecked.
  void Cancel() {
    gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
    program_.RunFrames(2);
  }

  // Resigns the game in progress; the score dialog then stands between games.
  void EndTheGame() {
    // The answer has to be scripted before the loop, because ConfirmResign asks its question
    // inside it.
    compat::ScriptMessageBoxAnswers({IDYES});
    // The limit turns a game that hangs into a failed check after 3000 frames instead of an
    // endless run.
    for (int frame = 0; frame < 3000 && !roomBack->IsGameOver(); ++frame) {
      if (roomBack->theGame->IsHumanToMove() && roomBack->GetScript()->GetState() == 3)
        roomBack->theGame->ConfirmResign();
      // Before the opening throw there is no turn to resign, so a throw that is due is requested
      // here. Both actions wait for script state 3, the state in which these tests act for the
      // person.
      if (roomBack->theGame->CanRoll() && roomBack->GetScript()->GetState() == 3)
        roomBack->RequestRoll();
      program_.RunFrames(1);
    }
    ASSERT_TRUE(roomBack->IsGameOver());
  }

  GamehallSandbox program_;
};

// Aims two pixels inside the control's upper left corner: a control at left 100, top 40 gets the
// event at 102, 40 + 2. Modifiers are left to the caller, so a click must add the left button
// itself.
vokEvent MouseOn(const vokFeature *control, int type = kEventMouseMoved) {
  vokEvent e;
  e.type = type;
  const RECT r = control->GetRect();
  e.x = r.left + 2;
  e.y = r.top + 2;
  return e;
}

// Gives a record in which byte i holds 0xA0 + i unless an option owns it, with the default options
// laid over the marks. A write to a byte that belongs to no option then shows up as a lost mark.
std::array<uint8_t, kSettingsSize> Marked() {
  std::array<uint8_t, kSettingsSize> b{};
  for (int i = 0; i < kSettingsSize; ++i)
    b[static_cast<size_t>(i)] = static_cast<uint8_t>(0xA0 + i);
  // This must follow the fill, which would otherwise overwrite the options with marks.
  BackgammonSettings().WriteOptions(b.data());
  return b;
}
} // namespace

// Goes the whole round: record to page, page to controls, controls back to record. The byte
// comparison at the end includes the marks, so a writer that clears bytes it does not own fails
// too.
TEST_F(BackgammonPages, ThePageShowsARecordAndWritesTheSameBytesBack) {
  std::array<uint8_t, kSettingsSize> stored = Marked();
  BackgammonSettings o;
  o.colour = 1;
  o.useCube = true;
  o.showDestinations = false;
  // The list's item id is 3001009 plus the stored value, so 4 must show as item 3001013. The skill
  // is stored one above its button's index: 3 is shown as choice 2.
  o.autoDoubles = 4;
  o.mustRollAgain = true;
  o.skill = 3;
  o.WriteOptions(stored.data());
  // The record has to be in place before the room and the page open, since the checks below read
  // both the page's controls and the room's seat colours.
  std::memcpy(Block(), stored.data(), stored.size());
  Enter();
  OpenPage(SettingsDialog::kSettingsTab);
  EXPECT_TRUE(gSettingsDialog->IsCheckBoxChecked(kCubeBox));
  EXPECT_FALSE(gSettingsDialog->IsCheckBoxChecked(kDestinations));
  EXPECT_EQ(gSettingsDialog->GetDropListChoice(kAutoDoubles), 3001013);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(kFirstRoll), 1);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(kSkill), 2);
  // The record stores the colour of seat 0 alone; seat 1 gets the other one, so a stored 1 gives 1
  // and 0.
  EXPECT_EQ(roomBack->seatColour[0], 1);
  EXPECT_EQ(roomBack->seatColour[1], 0);
  Picture("backgammon-options-page");
  // Applied through the room and not by pressing OK, so the dialog stays open for the picture's
  // state and is closed by Cancel afterwards.
  roomBack->ApplySettings(gSettingsDialog, kFirst);
  EXPECT_EQ(std::memcmp(Block(), stored.data(), stored.size()), 0) << "nothing changed, nothing written";
  Cancel();
}

TEST_F(BackgammonPages, EachControlChangesExactlyItsField) {
  // One control per case: change works on the open page, and expect makes the same change by hand
  // in a copy of the record, with the byte's offset written out.
  struct Case {
    const char *name;
    std::function<void(SettingsDialog &)> change;
    std::function<void(uint8_t *)> expect;
  };
  // The offsets pin the layout of the stored record: a case fails if a field moves, even when
  // reading and writing still agree with each other. For example, choice 2 of the skill must put 3
  // in byte 12. The colour case calls the room's list handler directly with the id of seat 0's
  // list.
  const Case cases[] = {
      {"cube", [](SettingsDialog &d) { d.SetCheckBox(kCubeBox); }, [](uint8_t *b) { b[1] = 1; }},
      {"automatic doubles", [](SettingsDialog &d) { d.SetDropListChoice(kAutoDoubles, 3001012); },
       [](uint8_t *b) { b[4] = 3; }},
      {"destinations", [](SettingsDialog &d) { d.GetCheckBox(SettingsDialog::ControlIdOf(kDestinations, -1))->Uncheck(); },
       [](uint8_t *b) { b[2] = 0; }},
      {"must use the roll", [](SettingsDialog &d) { d.SetRadioChoice(kFirstRoll, 0); }, [](uint8_t *b) { b[8] = 1; }},
      {"must roll again", [](SettingsDialog &d) { d.SetRadioChoice(kFirstRoll, 1); }, [](uint8_t *b) { b[9] = 1; }},
      {"expert", [](SettingsDialog &d) { d.SetRadioChoice(kSkill, 2); }, [](uint8_t *b) { b[12] = 3; }},
      {"beginner", [](SettingsDialog &d) { d.SetRadioChoice(kSkill, 0); }, [](uint8_t *b) { b[12] = 1; }},
      {"seat 0 white",
       [](SettingsDialog &d) { roomBack->SettingsDropListChanged(&d, kFirst, kWhite, kFirst + kColourList); },
       [](uint8_t *b) { b[0] = 1; }},
  };
  Enter();
  for (const Case &c : cases) {
    // Every case begins with a fresh default record, copied in before the page opens. Otherwise a
    // case would inherit the change of the one before it.
    const std::array<uint8_t, kSettingsSize> before = Marked();
    std::memcpy(Block(), before.data(), before.size());
    OpenPage(SettingsDialog::kSettingsTab);
    c.change(*gSettingsDialog);
    roomBack->ApplySettings(gSettingsDialog, kFirst);
    // Starting from the whole old record makes the loop check both directions: the named byte has
    // changed, and the others have not.
    std::array<uint8_t, kSettingsSize> expected = before;
    c.expect(expected.data());
    for (int i = 0; i < kSettingsSize; ++i)
      EXPECT_EQ(Block()[i], expected[static_cast<size_t>(i)]) << c.name << ", byte " << i;
    Cancel();
  }
}

// Walks through the three times at which options can change: before the first throw, during a game
// and between games. The same kind of change needs a restart in the second alone.
TEST_F(BackgammonPages, TheCubeBoxSwitchesTheAutomaticDoublesAndOnlyCubeAndFirstRollRestart) {
  Enter();
  // Before the first throw no game is in progress: nothing needs a restart.
  EXPECT_TRUE(roomBack->IsGameOver());
  OpenPage(SettingsDialog::kSettingsTab);
  auto *cubeBefore = gSettingsDialog->GetCheckBox(SettingsDialog::ControlIdOf(kCubeBox, -1));
  ASSERT_NE(cubeBefore, nullptr);
  cubeBefore->Check();
  EXPECT_FALSE(roomBack->SettingsNeedRestart(gSettingsDialog, kFirst)) << "the cube before the first throw";
  EXPECT_FALSE(BackgammonSettingsHelpText::WillRestart(0));
  Cancel();
  StartTheFirstThrow();
  OpenPage(SettingsDialog::kSettingsTab);
  // The index -1 asks ControlIdOf for a control that stands alone; a radio button passes its place
  // in the group instead.
  auto *doubles = gSettingsDialog->GetDropListButton(SettingsDialog::ControlIdOf(kAutoDoubles, -1));
  auto *cube = gSettingsDialog->GetCheckBox(SettingsDialog::ControlIdOf(kCubeBox, -1));
  ASSERT_NE(doubles, nullptr);
  ASSERT_NE(cube, nullptr);
  EXPECT_FALSE(doubles->IsEnabled()) << "no cube by default";
  cube->Check();
  // The handler is called by hand with the box's id, and the list's state is checked after it: the
  // doubles mean something only while the cube is in play.
  roomBack->SettingsCheckBoxChanged(gSettingsDialog, kFirst, cube->GetID());
  EXPECT_TRUE(doubles->IsEnabled());
  EXPECT_TRUE(roomBack->SettingsNeedRestart(gSettingsDialog, kFirst)) << "the cube during a game";
  // Puts the cube back to its stored value, so that the next checks see the skill and the first
  // roll without a cube change that would need a restart by itself.
  cube->Uncheck();
  roomBack->SettingsCheckBoxChanged(gSettingsDialog, kFirst, cube->GetID());
  EXPECT_FALSE(doubles->IsEnabled());
  gSettingsDialog->SetRadioChoice(kSkill, 2);
  EXPECT_FALSE(roomBack->SettingsNeedRestart(gSettingsDialog, kFirst)) << "the skill alone";
  gSettingsDialog->SetRadioChoice(kFirstRoll, 0);
  EXPECT_TRUE(roomBack->SettingsNeedRestart(gSettingsDialog, kFirst)) << "the first roll";
  // Of the help keys 0 to 14, the cube's key 0 and the keys 9, 10 and 11 of the three first roll
  // choices warn during a game. Checking the whole range also catches a warning on a neighbouring
  // key.
  for (int key = 0; key <= 14; ++key)
    EXPECT_EQ(BackgammonSettingsHelpText::WillRestart(key), key == 0 || (key >= 9 && key <= 11)) << key;
  Cancel();

  // The dialog is closed before this, as the resignation plays frames in the room. Afterwards the
  // same two options are changed again and must need no restart.
  EndTheGame();
  OpenPage(SettingsDialog::kSettingsTab);
  gSettingsDialog->SetCheckBox(kCubeBox);
  gSettingsDialog->SetRadioChoice(kFirstRoll, 1);
  EXPECT_FALSE(roomBack->SettingsNeedRestart(gSettingsDialog, kFirst)) << "between games nothing restarts";
  for (int key = 0; key <= 14; ++key)
    EXPECT_FALSE(BackgammonSettingsHelpText::WillRestart(key)) << key;
  Cancel();
}

// OK before the first throw asks nothing and the game set up plays with the new options:
// the cube stands on the board, the opening's winner must throw again and may double at
// once. Once the game is in progress the same change asks whether to restart.
TEST_F(BackgammonPages, OptionsChosenBeforeTheFirstThrowPlayInThatGame) {
  Enter();
  // Bound once and used to the end, so the checks after OK look at the game that was already set
  // up and not at a replacement.
  BackgammonGame &game = *roomBack->theGame;
  ASSERT_FALSE(game.cube->IsShown()) << "no cube by default";
  OpenPage(SettingsDialog::kSettingsTab);
  gSettingsDialog->SetCheckBox(kCubeBox);
  gSettingsDialog->SetRadioChoice(kFirstRoll, 1); // must roll again
  // No answer is prepared because no question is expected. Scripting answers also starts the list
  // of shown boxes anew, which the later count of exactly one box relies on.
  compat::ScriptMessageBoxAnswers({});
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(2);
  EXPECT_EQ(gSettingsDialog, nullptr);
  EXPECT_TRUE(compat::ShownMessageBoxes().empty()) << "no game was in progress";
  EXPECT_TRUE(game.cube->IsShown()) << "the cube of this game";

  game.PostAction(kActionRoll, 2, 5); // seat 0's die is the higher
  for (int frame = 0; frame < 600 && game.IsThrowing(); ++frame)
    program_.RunFrames(1);
  program_.RunFrames(5); // the turn begins
  // The throw's end is not yet the person's turn: the script must come to state 3 before a roll or
  // a double is accepted.
  for (int frame = 0; frame < 600 && roomBack->GetScript()->GetState() != 3; ++frame)
    program_.RunFrames(1);
  ASSERT_EQ(game.match.SeatToMove(), 0);
  // No moves left means that the opening's dice were not handed to the winner as the first roll,
  // which is what leaves room for a double before the next throw.
  EXPECT_EQ(game.match.Position().movesLeft, 0) << "the winner must roll again";
  EXPECT_TRUE(game.CanRoll());
  ASSERT_TRUE(roomBack->IsMenuItemEnabled(BackgammonRoomInterface::kDouble)) << "Double is offered before that throw";
  compat::ScriptMessageBoxAnswers({IDYES});
  // The cube needs the press and the release, both with the left button set, and the scripted Yes
  // answers the question that follows.
  for (int type : {kEventMousePressed, kEventMouseReleased}) { // a click on the cube
    vokEvent e = MouseOn(game.cube, type);
    e.modifiers = kModLeftButton;
    game.cube->HandleEvent(&e);
  }
  program_.RunFrames(2);
  ASSERT_EQ(game.match.Cube().Value(), 2) << "the computer takes a double of the starting position";
  ASSERT_FALSE(roomBack->IsGameOver());

  OpenPage(SettingsDialog::kSettingsTab);
  // The cube is now in play, so taking it away would change the running game: this time OK has to
  // ask, and the scripted No must leave game and dialog as they are.
  gSettingsDialog->GetCheckBox(SettingsDialog::ControlIdOf(kCubeBox, -1))->Uncheck();
  compat::ScriptMessageBoxAnswers({IDNO});
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(2);
  const auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, program_.shell()->GetString("SID_SHELL_GAMEWILLRESTART"));
  ASSERT_NE(gSettingsDialog, nullptr) << "No keeps the dialog open";
  Cancel();
  EXPECT_TRUE(game.cube->IsShown());
}

// Mouse events go directly to the help text, which finds the control under the mouse by position.
// The game is started first because the restart warning appears during a game only.
TEST_F(BackgammonPages, TheHelpBoxNamesTheControlUnderTheMouse) {
  Enter();
  StartTheFirstThrow();
  OpenPage(SettingsDialog::kSettingsTab);
  vokText *help = gSettingsDialog->GetText(kHelp * 100 + 51);
  ASSERT_NE(help, nullptr);
  struct Case {
    const vokFeature *control;
    const char *key;
    bool warns;
  };
  const int firstRoll = kFirstRoll * 100 + 51, skill = kSkill * 100 + 51;
  // The last case returns from the skill, which has no warning, to the first roll, which has one,
  // so the warning must come back after a text without it. The controls are raw pointers into the
  // page, which stays open for the whole loop.
  const Case cases[] = {
      {gSettingsDialog->GetCheckBox(SettingsDialog::ControlIdOf(kCubeBox, -1)), "SID_BACKGAMMON_ROLLOVER1", true},
      {gSettingsDialog->GetDropListButton(SettingsDialog::ControlIdOf(kAutoDoubles, -1)), "SID_BACKGAMMON_ROLLOVER2",
       false},
      {gSettingsDialog->GetCheckBox(SettingsDialog::ControlIdOf(kDestinations, -1)), "SID_BACKGAMMON_ROLLOVER3", false},
      {gSettingsDialog->GetRadioButton(SettingsDialog::ControlIdOf(kFirstRoll, 0), firstRoll), "SID_BACKGAMMON_ROLLOVER4",
       true},
      {gSettingsDialog->GetRadioButton(SettingsDialog::ControlIdOf(kFirstRoll, 2), firstRoll), "SID_BACKGAMMON_ROLLOVER6",
       true},
      {gSettingsDialog->GetRadioButton(SettingsDialog::ControlIdOf(kSkill, 1), skill), "SID_BACKGAMMON_ROLLOVER8", false},
      {gSettingsDialog->GetRadioButton(SettingsDialog::ControlIdOf(kFirstRoll, 1), firstRoll), "SID_BACKGAMMON_ROLLOVER5",
       true},
  };
  for (const Case &c : cases) {
    // The table stores whatever the lookups gave, so a missing control is caught here, before
    // MouseOn reads its rectangle.
    ASSERT_NE(c.control, nullptr) << c.key;
    vokEvent e = MouseOn(c.control);
    help->HandleEvent(&e);
    std::string expected = program_.shell()->GetString(c.key);
    // The warning follows the control's own text after a single space, and the comparison is for
    // the whole string.
    if (c.warns)
      expected += std::string(" ") + program_.shell()->GetString("SID_GENERIC_OPTIONWILLRESTART");
    EXPECT_EQ(help->GetText(), expected) << c.key;
  }
  Picture("backgammon-options-help");
  // Position 1, 1 lies on no control. A press there must leave the text alone, while a move to the
  // same place must clear it, so the event's type decides and not the position alone.
  vokEvent press;
  press.type = kEventMousePressed;
  press.x = press.y = 1;
  help->HandleEvent(&press);
  EXPECT_FALSE(std::string(help->GetText()).empty()) << "a press elsewhere leaves the text";
  vokEvent away;
  away.type = kEventMouseMoved;
  away.x = away.y = 1;
  help->HandleEvent(&away);
  EXPECT_STREQ(help->GetText(), "") << "a move off every control empties it";
  Cancel();
}

TEST_F(BackgammonPages, SeatColourListsFollowEachOtherAndLeaveWithTheirSeat) {
  Enter();
  OpenPage(SettingsDialog::kPlayersTab);
  vokDropListButton *seat0 = gSettingsDialog->GetDropListButton(kFirst + kColourList);
  vokDropListButton *seat1 = gSettingsDialog->GetDropListButton(kFirst + kColourList + 1);
  ASSERT_NE(seat0, nullptr);
  ASSERT_NE(seat1, nullptr);
  EXPECT_EQ(seat0->GetSelectedItemId(), kBrown);
  EXPECT_EQ(seat1->GetSelectedItemId(), kWhite);
  Picture("backgammon-seat-colours");
  // Seat 1 takes brown, which seat 0 holds. Two seats cannot share a colour, so seat 0 must change
  // to white in the same call.
  roomBack->SettingsDropListChanged(gSettingsDialog, kFirst, kBrown, kFirst + kColourList + 1);
  EXPECT_EQ(seat0->GetSelectedItemId(), kWhite) << "the other seat follows";
  EXPECT_EQ(seat1->GetSelectedItemId(), kBrown);
  roomBack->SettingsDropListChanged(gSettingsDialog, kFirst, 3001010, kFirst + kColourList);
  EXPECT_EQ(seat0->GetSelectedItemId(), kWhite) << "another menu's item is not a colour";

  // The seat is emptied in the dialog's copy of the player, and its kind is kept so that it can be
  // put back before the settings are applied.
  Player *copy = gSettingsDialog->GetSeatCopy(1);
  ASSERT_NE(copy, nullptr);
  const uint32_t kind = copy->GetSettings()->kind;
  copy->GetSettings()->kind = kEmptySeat;
  // The rows are built anew from the seat copies, and the empty seat loses both its list and its
  // caption.
  roomBack->BuildSeatRows(gSettingsDialog->GetTab(SettingsDialog::kPlayersTab), gSettingsDialog, kFirst);
  EXPECT_EQ(gSettingsDialog->GetDropListButton(kFirst + kColourList + 1), nullptr);
  EXPECT_EQ(gSettingsDialog->GetText(kFirst + kColourCaption + 1), nullptr);
  copy->GetSettings()->kind = kind;
  roomBack->BuildSeatRows(gSettingsDialog->GetTab(SettingsDialog::kPlayersTab), gSettingsDialog, kFirst);
  // Looked up again because the rebuild has replaced the row; the pointer from before must not be
  // used any more.
  seat1 = gSettingsDialog->GetDropListButton(kFirst + kColourList + 1);
  ASSERT_NE(seat1, nullptr);
  EXPECT_EQ(seat1->GetSelectedItemId(), kBrown) << "back with the current colour";

  // Byte 0 changes at this point, and the board shows the new colour without a new game.
  roomBack->ApplySettings(gSettingsDialog, kFirst);
  EXPECT_EQ(Block()[0], 1) << "seat 0 plays white";
  EXPECT_EQ(roomBack->theGame->ShownColour(0), 1);
  Cancel();
}

// The order matters: the room prepares for the change while the person is still seated, then the
// seat's kind changes, then Resume lets play go on with the new player.
TEST_F(BackgammonPages, APersonReplacedByTheComputerWhileToActHandsTheTurnOver) {
  Enter();
  BackgammonGame &game = *roomBack->theGame;
  for (int frame = 0; frame < 3000 && !(game.IsHumanToMove() && roomBack->GetScript()->GetState() == 3); ++frame) {
    if (game.CanRoll() && roomBack->GetScript()->GetState() == 3 && !game.IsHumanToMove())
      roomBack->RequestRoll();
    // The opening throw is requested whoever counts as being to move. CanRoll is asked again here,
    // since the request above may already have started a throw.
    if (game.match.OpeningPending() && game.CanRoll() && roomBack->GetScript()->GetState() == 3)
      roomBack->RequestRoll();
    program_.RunFrames(1);
  }
  ASSERT_TRUE(game.IsHumanToMove());
  ASSERT_EQ(roomBack->GetScript()->GetState(), 3);
  Player computer;
  computer.Reset(0, kComputerPlayer);
  EXPECT_TRUE(roomBack->PrepareSeatChange(0, &computer, false));
  Player *seated = program_.shell()->GetSeatPlayer(0);
  seated->GetSettings()->kind = kComputerPlayer;
  roomBack->Resume(false, -1);
  EXPECT_EQ(roomBack->GetScript()->GetState(), 5) << "state 10 hands the turn to state 5 at once";
  // The seat to move is kept before any frame runs, so a turn that passes is seen as a change of
  // this number.
  const int seat = game.match.SeatToMove();
  for (int frame = 0; frame < 3000 && game.match.SeatToMove() == seat; ++frame)
    program_.RunFrames(1);
  EXPECT_NE(game.match.SeatToMove(), seat) << "the computer played the turn";
}

// Two results are entered by hand, a gammon won for 2 points and a single game lost for 1, and the
// dialog must show their sums.
TEST_F(BackgammonPages, TheStatisticsRowsShowTheFilesCountsAndGettingStartedItsParagraphs) {
  BackgammonSettings s = BackgammonSettings::Read(Block());
  AddGameResult(s, {2, true, false});
  AddGameResult(s, {-1, false, false});
  s.WriteStatistics(Block());
  ASSERT_TRUE(program_.shell()->GetMainPlayer()->Write());
  Enter();
  roomBack->HandleMenuCommand(shellmenu::kStatistics, shellmenu::kGameFileMenu);
  ASSERT_NE(gStatisticsDialog, nullptr);
  EXPECT_EQ(gStatisticsDialog->GetShownGame(), 1);
  const char *expected[] = {"2", "1", "1", "1", "0", "0", "0"};
  // A row's caption has the id 2 * row + 1 and its value the next one. Row 3 therefore has its
  // caption in text 7, which is compared with the gammons string below, and its count in text 8.
  for (int row = 0; row < 7; ++row) {
    ASSERT_NE(gStatisticsDialog->GetText(2 * row + 2), nullptr) << row;
    EXPECT_STREQ(gStatisticsDialog->GetText(2 * row + 2)->GetText(), expected[row]) << row;
  }
  EXPECT_STREQ(gStatisticsDialog->GetText(7)->GetText(), program_.shell()->GetString("SID_BACKGAMMON_GAMMONS_COLON"));
  program_.RunFrames(2);
  Picture("backgammon-statistics");
  gStatisticsDialog->ButtonPressed(0);
  program_.RunFrames(2);

  roomBack->OpenGettingStarted(true, 0);
  program_.RunFrames(2);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  Picture("backgammon-getting-started");
  roomBack->CloseGettingStarted();
}

// Saved mid-game through the save dialog, the program started again and the game restored
// from the restore dialog: the same position; the same file with a damaged state is refused.
TEST(BackgammonSavedGames, SavedThroughTheDialogRestoresAfterARestartAndADamagedStateStartsANewGame) {
  namespace fs = std::filesystem;
  // The sandbox is a local and not the fixture's, because this test stops and starts the program
  // itself, twice over the same folder.
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  program.SignInMainPlayer("Ann");
  Player &me = *program.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());
  gCurrentRoom->ButtonPressed(kBackgammonRoom);
  program.RunFrames(3);
  ASSERT_NE(roomBack, nullptr);
  BackgammonGame *game = roomBack->theGame;
  // Waits for a position that differs from the initial one with moves still to play. A restore
  // that silently began a new game could otherwise pass for a correct one.
  for (int frame = 0; frame < 5000 && !(game->AwaitingHumanMove() && game->match.Position().movesLeft > 0 &&
                                         !(game->match.Position() == BackPosition::Initial()));
       ++frame) {
    if (game->CanRoll() && roomBack->GetScript()->GetState() == 3) roomBack->RequestRoll();
    program.RunFrames(1);
  }
  ASSERT_TRUE(game->AwaitingHumanMove());
  // A copy, because the game it comes from ends with the program's Stop, long before the
  // comparison.
  const BackPosition saved = game->match.Position();
  Picture("backgammon-before-save");
  roomBack->OpenSaveRestoreDialog(true);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  gSaveRestoreDialog->SetEditBoxText(0, "Mid game");
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(2);
  ASSERT_EQ(gSaveRestoreDialog, nullptr);
  fs::path file;
  // The save's name is not assumed; the file is found by its extension in the folder of user0.
  for (const auto &entry : fs::directory_iterator(program.ProgramFolder() / "user0"))
    if (entry.path().extension() == ".sav") file = entry.path();
  ASSERT_FALSE(file.empty());
  program.Stop();

  // Used after each restart. The player is read from the file instead of being signed in again, so
  // the saved game must be found by way of the disk. A failed ASSERT leaves the lambda alone.
  auto restore = [&](const char *picture) {
    program.Start();
    program.RunFrames(2);
    Player &again = *program.shell()->GetMainPlayer();
    ASSERT_TRUE(again.Read("user0.log"));
    gCurrentRoom->ButtonPressed(kBackgammonRoom);
    program.RunFrames(3);
    ASSERT_NE(roomBack, nullptr);
    roomBack->OpenSaveRestoreDialog(false);
    ASSERT_NE(gSaveRestoreDialog, nullptr);
    ASSERT_NE(gSaveRestoreDialog->GetSelectedEntry(), nullptr);
    EXPECT_STREQ(gSaveRestoreDialog->GetSelectedEntry()->GetText(), "Mid game");
    // Two answers are ready for the questions that the restore may ask, so that neither holds it
    // up.
    compat::ScriptMessageBoxAnswers({IDYES, IDYES});
    gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
    program.RunFrames(5);
    Picture(picture);
  };
  restore("backgammon-restored");
  EXPECT_EQ(roomBack->theGame->match.Position(), saved) << "the saved position";
  program.Stop();

  // The state record is the file's last bytes; a point with more stones than a side has.
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // The record begins kStateRecordSize bytes before the file's end, so this is its byte 19. The
    // value 100 cannot be a count of stones, as a side has fifteen. The inner block closes the
    // file, and so writes the byte out, before the restore reads it.
    f.seekp(-static_cast<std::streamoff>(kStateRecordSize) + 19, std::ios::end);
    f.put(static_cast<char>(100));
  }
  restore("backgammon-damaged-restore");
  EXPECT_TRUE(roomBack->theGame->match.OpeningPending()) << "a damaged state starts a new game";
  // Nothing of the damaged record may remain in part: the new game stands at the initial position
  // with its opening throw still to come.
  EXPECT_EQ(roomBack->theGame->match.Position(), BackPosition::Initial());
}
