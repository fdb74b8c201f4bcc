// The settings dialog and its players page in a running Gamehall with a game whose player
// counts and answers the test chooses: OK and its restart question, the game page's
// helpers, the rollover help line, the seat rows, and the sign-in into a working seat.
#include "shell/AIBiographyDialog.h"
#include "shell/Character.h"
#include "shell/LoginDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/gameregistry.h"
#include "shell/loginplayers.h"
#include "shell/personkeeper.h"
#include "tests/testshell/standingame.h"
#include "shell/roomdialogs.h"
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
// Opens the settings dialog over a room made for the tests and drives it by calling its handlers,
// without mouse clicks. CountedGame, registered under game 7, supplies the player counts and
// creates the SettingsRoom, which answers the dialog's questions and records its calls. Enter has
// to come first, since it registers the game, enters the room and puts known players in the seats;
// Open then builds the dialog. The dialog works on copies of the seats, so many checks compare the
// copies with the shell's own seats before and after OK or Cancel.
const int kGame = 7;
const int kNadia = 13, kBeatrix = 1, kDelphine = 3, kOswald = 14, kPriya = 15; // computer characters
// The two character commands are 100065 plus the character's number: 1 gives 100066 and 3 gives
// 100068.
const int kDelphineCommand = 100068, kBeatrixCommand = 100066, kRealPerson = 100064;

// A room whose answers to the dialog the test sets, and which records the dialog's calls.
class SettingsRoom : public BoardRoom {
public:
  bool IsGameOver() override { return gameOver; }
  bool IsGameInProgress() override { return inProgress; }
  // Each call adds one entry, so the vector tells both how many new games were started and with
  // which flag. No game is really restarted, and the same room serves the next case.
  void NewGame(bool confirmed) override { newGames.push_back(confirmed); }
  bool SettingsNeedRestart(SettingsDialog *, int32_t) override { return needRestart; }
  bool HasNoPlayersPage() override { return noPlayersPage; }
  // Builds the game's own page: radio group 3 with five choices and check box 0. The tabs are
  // recorded as 1 or 0 for present or null, followed by the first control id, which a test expects
  // to be 50; check box 0 is then found under id 50.
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override {
    pageArguments = {settingsTab != nullptr, playersTab != nullptr, firstId};
    static const char *const kLevels[] = {"One", "Two", "Three", "Four", "Five"};
    dialog->AddRadioGroup(3, "Level", 20, 100, 200, 5, kLevels, 120);
    dialog->AddCheckBox(0, "Hints", 20, 250);
  }
  // Reads the choice while the dialog is still there, so a test can check after OK what the game
  // was given.
  void ApplySettings(SettingsDialog *dialog, int32_t) override { applied.push_back(dialog->GetRadioChoice(3)); }
  // Despite the name this is expected after OK too, once for each of the shell's seats.
  void PlayersPageCancelled(Player *) override { ++cancelledCopies; }
  void SettingsRollover(vokEvent *event, vokText *helpText) override {
    ++rollovers;
    // Both tables describe the same controls in the same order, choice 2 of group 3 and check box
    // 0. They differ in the last column, which holds the text itself here and a string key in the
    // second table.
    static const SettingsRolloverEntry kTable[] = {{3, 2, 'R', "The third level."}, {0, 0, 'C', "Shows hints."}};
    static const SettingsRolloverEntry kKeys[] = {{3, 2, 'R', "SID_SHELL_SETTINGS_ROLLOVER3"},
                                                  {0, 0, 'C', "SID_SHELL_SETTINGS_ROLLOVER8"}};
    // The result is recorded as well: the index of the matching row, or -1 when no row fits the
    // control under the pointer.
    if (gSettingsDialog)
      gameRollovers.push_back(gSettingsDialog->ShowRolloverHelp(helpText, event, kTable, 2, byKey ? kKeys : nullptr));
  }
  bool byKey = false;
  std::vector<int> gameRollovers;
  bool gameOver = false, inProgress = true, needRestart = false, noPlayersPage = false;
  std::vector<int> pageArguments;
  std::vector<bool> newGames;
  std::vector<int> applied;
  int cancelledCopies = 0, rollovers = 0;
};

// A descriptor whose counts are set by the test while everything else comes from the placeholder.
// It must go on creating a SettingsRoom, because the fixture casts the current room to that type
// without a check.
class CountedGame : public PlaceholderRoomInterface {
public:
  explicit CountedGame(const PlayerCounts &counts)
      : PlaceholderRoomInterface({kGame, "SID_DOMINOES_DOMINOES", 3002000, "dom", 2, 8, 28}), counts_(counts) {}
  Room *CreateRoom() override { return new SettingsRoom; }
  int32_t GetMaxPlayers() override { return counts_.maxPlayers; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t) override {
    *counts = counts_;
    return true;
  }

private:
  // Held by value, since callers pass temporaries that are gone once the constructor has returned.
  PlayerCounts counts_;
};

// Puts a person on disk as user0.log, user1.log and so on, without touching any seat. A failed
// assertion ends just this helper, and the test that called it runs on.
void WritePerson(int number, const char *name) {
  Player player;
  player.Reset(0, kPerson);
  std::snprintf(player.GetSettings()->name, sizeof player.GetSettings()->name, "%s", name);
  char file[16];
  std::snprintf(file, sizeof file, "user%d.log", number);
  ASSERT_TRUE(player.SetFileName(file));
  ASSERT_TRUE(player.Write());
}

// An event at a control's centre, in the dialog's coordinates as the plane hands it on.
vokEvent EventOver(const vokFeature *feature, int type = kEventMouseMoved) {
  vokEvent event;
  event.type = type;
  const RECT r = feature ? feature->GetRect() : RECT{0, 0, 0, 0};
  event.x = (r.left + r.right) / 2;
  event.y = (r.top + r.bottom) / 2;
  // Adding the plane's corner turns the point into window coordinates: a centre at 40 in a plane
  // at 100 gives 140. Callers that hand the event straight to the help line have to subtract the
  // corner again. A null feature leaves the point at 0, 0.
  if (const vokPlane *plane = feature ? feature->GetPlane() : nullptr) {
    event.x += plane->GetLeft();
    event.y += plane->GetTop();
  }
  return event;
}

class SettingsTest : public ::testing::Test {
protected:
  // Enters the game with "Me" (user0.log) in seat 0 and these characters after it.
  void Enter(const PlayerCounts &counts, std::vector<int> characters) {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    // The descriptor is replaced before the room is entered, so that the room is created by
    // CountedGame.
    SetGameDescriptor(kGame, new CountedGame(counts));
    program.shell()->NewRoom(kGame);
    program.RunFrames(2);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kGame);
    Shell &shell = *program.shell();
    // Entering the game may have filled seats, so all of them are emptied first; the tests compare
    // whole seat lists and need a known start.
    for (int seat = 0; seat < shell.GetNumSeats(); ++seat) {
      shell.GetSeatPlayer(seat)->DeleteCharacter();
      shell.GetSeatPlayer(seat)->Reset(seat, kEmptySeat);
    }
    WritePerson(0, "Me");
    // Reading the file, instead of just setting the name, also gives seat 0 its file name, which
    // the save after OK relies on.
    ASSERT_TRUE(shell.GetMainPlayer()->Read("user0.log"));
    shell.GetMainPlayer()->SetCharacter(-1, nullptr, true, true);
    // Seat 0 belongs to the person, so entry i goes to seat i + 1: {13, 1} puts 13 in seat 1 and 1
    // in seat 2. The list must leave room for that within the game's seats.
    for (size_t i = 0; i < characters.size(); ++i)
      shell.GetSeatPlayer(static_cast<int>(i) + 1)->SetCharacter(characters[i], nullptr, true, true);
  }
  // The reference is good until OK or Cancel closes the dialog; after that a test has to look at
  // gSettingsDialog.
  SettingsDialog &Open(int tab = SettingsDialog::kPlayersTab) {
    room().OpenSettingsDialog(tab);
    return *gSettingsDialog;
  }
  // The cast is unchecked and holds only while game 7's room is current, which Enter asserts.
  SettingsRoom &room() { return *static_cast<SettingsRoom *>(program.shell()->GetCurrentGameRoom()); }
  Player &seat(int n) { return *program.shell()->GetSeatPlayer(n); }
  // Characters by seat (-2 empty, -1 a person), of the shell's seats or of the dialog's copies.
  std::vector<int> Seats(bool copies = false, int count = 4) {
    std::vector<int> ids;
    for (int n = 0; n < count; ++n) {
      // With copies set the dialog must be open. The kind is looked at before the character
      // number, so an empty seat gives -2 whatever number it still carries.
      Player &p = copies ? *gSettingsDialog->GetSeatCopy(n) : seat(n);
      const uint32_t kind = p.GetSettings()->kind;
      ids.push_back(kind == kEmptySeat ? -2 : kind == kComputerPlayer ? p.GetCharacterId() : -1);
    }
    return ids;
  }
  std::string Label(int dropList) {
    vokDropListButton *list = gSettingsDialog->GetDropListButton(dropList);
    return list ? list->GetLabelText() : "(none)";
  }
  // Takes the two steps of a choice in their order: the press names the seat's list, then the menu
  // command arrives for that list. With kRealPerson the second step opens the sign-in dialog.
  void ChooseForSeat(int seatNumber, int command) {
    gSettingsDialog->ButtonPressed(SettingsDialog::kFirstDropList + seatNumber);
    gSettingsDialog->DropListChanged(command, SettingsDialog::kFirstDropList + seatNumber);
  }
  void SavePicture(const char *name) {
    program.RunFrames(1);
    if (VWindow *window = gApplication->GetWindow()) {
      window->RedrawAll();
      SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath(name));
    }
  }
  // Closes a dialog that a test left open, or that a failed assertion left behind, while the
  // sandbox is still running; the fixture's members are destroyed after TearDown.
  void TearDown() override {
    if (gSettingsDialog && gCurrentShellRoom)
      gCurrentShellRoom->CloseSettingsDialog();
  }
  GamehallSandbox program;
};

// The second number is the fewest players and the third the most, so two seats must stay filled
// and four rows are offered.
const PlayerCounts kTwoToFour = {0, 2, 4, 1, 4, 0, 3};
} // namespace

TEST_F(SettingsTest, OkRestartsOrAsksAsTheGameAndTheSeatsRequire) {
  struct Case {
    bool gameOver, inProgress, seatsChanged, needRestart;
    int answer; // IDYES, IDNO, or 0 when no question is expected
    bool restarted, stillOpen;
  };
  const Case cases[] = {
      {false, true, false, false, 0, false, false},    // nothing changed in a running game
      {true, false, true, false, 0, true, false},      // the game is over: a new one at once
      {false, true, true, false, IDYES, true, false},  // asked, Yes
      {false, true, true, false, IDNO, false, true},   // asked, No keeps the dialog
      {false, false, false, true, IDYES, true, false}, // the game asks even between games
      {false, false, false, true, IDNO, false, true},
  };
  Enter(kTwoToFour, {kNadia, kBeatrix});
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.gameOver << c.inProgress << c.seatsChanged << c.needRestart << c.answer);
    room().gameOver = c.gameOver;
    room().inProgress = c.inProgress;
    room().needRestart = c.needRestart;
    // All cases share one room, so its record has to be emptied, or an earlier restart would count
    // for this case.
    room().newGames.clear();
    compat::ScriptMessageBoxAnswers(c.answer ? std::vector<int>{c.answer} : std::vector<int>{});
    SettingsDialog &dialog = Open();
    // Clearing seat 2 leaves the person and Nadia, which is still the minimum of two, so the
    // change is one the dialog allows.
    if (c.seatsChanged)
      dialog.ButtonPressed(SettingsDialog::kFirstClear + 2);
    dialog.ButtonPressed(SettingsDialog::kOk);
    EXPECT_EQ(compat::ShownMessageBoxes().size(), c.answer ? 1u : 0u);
    EXPECT_EQ(room().newGames, c.restarted ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(gSettingsDialog != nullptr, c.stillOpen);
    // After No the dialog is still open with its changed copies. Cancel drops them, so the next
    // case opens a new dialog on the shell's seats.
    if (gSettingsDialog)
      gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
    program.RunFrames(1);
    // The table's seats for the next case.
    if (program.shell()->IsPlayerEmpty(2))
      seat(2).SetCharacter(kBeatrix, nullptr, true, true);
  }
}

TEST_F(SettingsTest, OkGivesTheShellTheCopiesAndSavesTheSignedInPlayer) {
  Enter(kTwoToFour, {kNadia, kBeatrix});
  SettingsDialog &dialog = Open();
  EXPECT_EQ(room().pageArguments, (std::vector<int>{1, 1, 50}));
  EXPECT_STREQ(dialog.GetSeatCopy(0)->GetFileName(), "user0.log");
  // Delphine first takes Beatrix's seat 2, and then Beatrix is added in seat 3, so no character
  // sits in two seats at any step.
  ChooseForSeat(2, kDelphineCommand);
  ChooseForSeat(3, kBeatrixCommand);
  EXPECT_EQ(Seats(true), (std::vector<int>{-1, kNadia, kDelphine, kBeatrix}));
  EXPECT_EQ(Seats(), (std::vector<int>{-1, kNadia, kBeatrix, -2})) << "the shell's seats wait for OK";
  dialog.SetRadioChoice(3, 4);
  dialog.ButtonPressed(SettingsDialog::kOk);
  EXPECT_EQ(Seats(), (std::vector<int>{-1, kNadia, kDelphine, kBeatrix}));
  EXPECT_EQ(room().applied, std::vector<int>{4});
  EXPECT_EQ(room().cancelledCopies, program.shell()->GetNumSeats());
  // A fresh Player read from disk shows what was written; the shell's own player would show the
  // new values even without a save.
  Player reread;
  ASSERT_TRUE(reread.Read("user0.log"));
  EXPECT_STREQ(program.shell()->GetMainPlayer()->GetFileName(), "user0.log");
  EXPECT_EQ(reread.GetSettings()->playersWanted[kGame], 4) << "the players wanted, written";
}

TEST_F(SettingsTest, CancelAfterChangesLeavesTheSeats) {
  Enter(kTwoToFour, {kNadia, kBeatrix});
  SettingsDialog &dialog = Open();
  ChooseForSeat(1, kDelphineCommand);
  // By now the copies hold the person, Delphine and two empty seats, so both a replaced and a
  // cleared seat have to be undone by Cancel.
  dialog.ButtonPressed(SettingsDialog::kFirstClear + 2);
  dialog.ButtonPressed(SettingsDialog::kCancel);
  EXPECT_EQ(gSettingsDialog, nullptr);
  EXPECT_EQ(Seats(), (std::vector<int>{-1, kNadia, kBeatrix, -2}));
  EXPECT_TRUE(room().newGames.empty());
  EXPECT_TRUE(room().applied.empty());
}

TEST_F(SettingsTest, ARadioGroupWithASecondColumnAndTheGroupHelpers) {
  Enter(kTwoToFour, {kNadia});
  SettingsDialog &dialog = Open(SettingsDialog::kSettingsTab);
  struct Place {
    int choice, x, y;
  };
  // The first three choices stand 25 apart at x 32; the fourth starts the second column at x 120,
  // back at the top row's y of 115.
  for (const Place &p : {Place{0, 32, 115}, Place{1, 32, 140}, Place{2, 32, 165}, Place{3, 120, 115},
                         Place{4, 120, 140}}) {
    // Group 3 uses 350 for its box, 351 for the button group and 352 plus the choice for the
    // buttons, so choice 4 is 356. The helper checks below compute the same numbers in both
    // directions.
    const vokRadioButton *button = dialog.GetRadioButton(352 + p.choice, 351);
    ASSERT_NE(button, nullptr) << p.choice;
    EXPECT_EQ(button->GetLeft(), p.x) << p.choice;
    EXPECT_EQ(button->GetTop(), p.y) << p.choice;
  }
  ASSERT_NE(dialog.GetGroupBox(350), nullptr);
  EXPECT_EQ(dialog.GetGroupBox(350)->GetHeight(), 93);
  EXPECT_EQ(SettingsDialog::ChoiceOfButton(352), 0);
  EXPECT_EQ(SettingsDialog::GroupOfButton(352), 3);
  EXPECT_EQ(SettingsDialog::ControlIdOf(3, -1), 350);
  EXPECT_EQ(SettingsDialog::GroupOfControl(351), 3);

  // A group with nothing chosen gives -1, while a group that does not exist gives 0, as the last
  // check of the test shows.
  EXPECT_EQ(dialog.GetRadioChoice(3), -1);
  dialog.SetRadioChoice(3, 2);
  EXPECT_EQ(dialog.GetRadioChoice(3), 2);
  dialog.SetRadioChoice(3, 3);
  EXPECT_EQ(dialog.GetRadioChoice(3), 3);
  // Everything is disabled first, so that an enabled button must come from the later call. With
  // button 354 taken out, enabling reaches 353 and stops before 355, though 355 still exists.
  dialog.DisableRadioGroup(3);
  dialog.GetRadioButtonGroup(351)->Forget(dialog.GetRadioButton(354, 351)); // a gap at choice 2
  dialog.EnableRadioGroup(3);
  EXPECT_TRUE(dialog.GetRadioButton(353, 351)->IsEnabled());
  EXPECT_FALSE(dialog.GetRadioButton(355, 351)->IsEnabled()) << "enabling stops at the gap";

  EXPECT_FALSE(dialog.IsCheckBoxChecked(0));
  dialog.SetCheckBox(0);
  EXPECT_TRUE(dialog.IsCheckBoxChecked(0));
  dialog.DisableControl(0);
  EXPECT_FALSE(dialog.GetCheckBox(50)->IsEnabled());
  EXPECT_FALSE(dialog.IsCheckBoxChecked(9)) << "a missing control reads as unchecked";
  EXPECT_EQ(dialog.GetRadioChoice(9), 0);
}

TEST_F(SettingsTest, TheHelpLineNamesTheControlUnderThePointer) {
  Enter(kTwoToFour, {kNadia});
  SettingsDialog &dialog = Open();
  program.RunFrames(1);
  struct Case {
    const vokFeature *control;
    const char *text;
  };
  // The three drop lists stand for three kinds of seat: seat 2 is empty, seat 1 has Nadia and seat
  // 0 the signed-in person, and each kind has its own help text.
  const Case cases[] = {
      {dialog.GetButton(SettingsDialog::kOk), "SID_SHELL_SETTINGS_ROLLOVER1"},
      {dialog.GetButton(SettingsDialog::kCancel), "SID_SHELL_SETTINGS_ROLLOVER2"},
      {dialog.GetDropListButton(SettingsDialog::kFirstDropList + 2), "SID_SHELL_SETTINGS_ROLLOVER3"},
      {dialog.GetDropListButton(SettingsDialog::kFirstDropList + 1), "SID_SHELL_SETTINGS_ROLLOVER6"},
      {dialog.GetDropListButton(SettingsDialog::kFirstDropList), "SID_SHELL_SETTINGS_ROLLOVER11"},
      {dialog.GetButton(SettingsDialog::kFirstBio + 1), "SID_SHELL_SETTINGS_ROLLOVER9"},
      {dialog.GetCheckBox(SettingsDialog::kFirstPreferred + 1), "SID_SHELL_SETTINGS_ROLLOVER10"},
  };
  vokText *line = dialog.GetHelpLine();
  for (const Case &c : cases) {
    ASSERT_NE(c.control, nullptr) << c.text;
    vokEvent event = EventOver(c.control);
    event.x -= dialog.GetLeft(); // the plane hands events on in its own coordinates
    event.y -= dialog.GetTop();
    line->HandleEvent(&event);
    EXPECT_STREQ(line->GetText(), program.shell()->GetString(c.text)) << c.text;
  }
  // The dialog explained all its own controls without asking the room. The next point lies over
  // none of them, so the line is emptied and the room is asked once.
  EXPECT_EQ(room().rollovers, 0);
  vokEvent empty;
  empty.type = kEventMouseMoved;
  empty.x = 250;
  empty.y = 30;
  line->HandleEvent(&empty);
  EXPECT_STREQ(line->GetText(), "");
  EXPECT_EQ(room().rollovers, 1) << "the game explains its own controls";
}

TEST_F(SettingsTest, AGamesRolloverTableExplainsItsOwnControls) {
  Enter(kTwoToFour, {kNadia});
  SettingsDialog &dialog = Open(SettingsDialog::kSettingsTab);
  program.RunFrames(1);
  vokText *line = dialog.GetHelpLine();
  // Returns a copy of the text, because the next event changes what the line holds.
  auto over = [&](const vokFeature *control) {
    vokEvent event = EventOver(control);
    event.x -= dialog.GetLeft();
    event.y -= dialog.GetTop();
    line->HandleEvent(&event);
    return std::string(line->GetText());
  };
  EXPECT_EQ(over(dialog.GetRadioButton(354, 351)), "The third level.");
  EXPECT_EQ(over(dialog.GetCheckBox(50)), "Shows hints.");
  EXPECT_EQ(over(dialog.GetRadioButton(352, 351)), "") << "a choice without an entry";
  room().byKey = true;
  EXPECT_EQ(over(dialog.GetCheckBox(50)), program.shell()->GetString("SID_SHELL_SETTINGS_ROLLOVER8"));
  // One result for each of the four calls: row 0, row 1, no row for choice 0, and row 1 again from
  // the table of keys.
  EXPECT_EQ(room().gameRollovers, (std::vector<int>{0, 1, -1, 1}));
}

TEST_F(SettingsTest, TheSeatMenuFollowsTheGamesCounts) {
  struct Case {
    PlayerCounts counts;
    int menu;
  };
  const Case cases[] = {{{0, 2, 4, 1, 4, 0, 0}, 5004}, {{0, 2, 2, 1, 1, 1, 1}, 5005}, {kTwoToFour, 5003}};
  Enter(kTwoToFour, {kNadia});
  for (const Case &c : cases) {
    // The room is not entered again: the dialog takes the counts from the descriptor when it
    // opens, so replacing the descriptor between two openings is enough.
    SetGameDescriptor(kGame, new CountedGame(c.counts));
    SettingsDialog &dialog = Open();
    EXPECT_EQ(dialog.GetSeatMenuId(), c.menu);
    dialog.ButtonPressed(SettingsDialog::kCancel);
    program.RunFrames(1);
  }
}

TEST_F(SettingsTest, ATwoPlayerGamesRowsAndItsClearButtonByTheMinimum) {
  Enter(kTwoToFour, {kNadia});
  // With two seats and a minimum of two the opponent can be replaced but not removed; with a
  // minimum of one the clear button appears.
  for (int minimum : {2, 1}) {
    SCOPED_TRACE(minimum);
    SetGameDescriptor(kGame, new CountedGame({0, minimum, 2, 1, 1, 0, 1}));
    SettingsDialog &dialog = Open();
    EXPECT_FALSE(dialog.GetDropListButton(SettingsDialog::kFirstDropList)->IsEnabled());
    EXPECT_EQ(Label(SettingsDialog::kFirstDropList + 1), "Replace");
    EXPECT_NE(dialog.GetButton(SettingsDialog::kFirstBio + 1), nullptr);
    EXPECT_NE(dialog.GetCheckBox(SettingsDialog::kFirstPreferred + 1), nullptr);
    EXPECT_EQ(dialog.GetButton(SettingsDialog::kFirstFace + 1), nullptr);
    EXPECT_NE(dialog.GetButton(SettingsDialog::kFirstFace), nullptr) << "the signed-in person's face";
    EXPECT_EQ(dialog.GetButton(SettingsDialog::kFirstClear + 1) != nullptr, minimum == 1);
    EXPECT_EQ(dialog.GetDropListButton(SettingsDialog::kFirstDropList + 2), nullptr) << "two rows only";
    if (minimum == 2)
      SavePicture("settings-players-two");
    dialog.ButtonPressed(SettingsDialog::kCancel);
    program.RunFrames(1);
  }
}

TEST_F(SettingsTest, ClearingASeatMovesTheNextPlayersDown) {
  Enter(kTwoToFour, {kNadia, kBeatrix, kDelphine});
  SettingsDialog &dialog = Open();
  // Seat 1 loses Nadia, and the others move from seats 2 and 3 to 1 and 2. The gap ends up in the
  // last seat, whose row turns to Add and loses its clear and biography buttons.
  dialog.ButtonPressed(SettingsDialog::kFirstClear + 1);
  EXPECT_EQ(Seats(true), (std::vector<int>{-1, kBeatrix, kDelphine, -2}));
  EXPECT_EQ(Label(SettingsDialog::kFirstDropList + 3), "Add");
  EXPECT_EQ(dialog.GetButton(SettingsDialog::kFirstClear + 3), nullptr);
  EXPECT_EQ(dialog.GetButton(SettingsDialog::kFirstBio + 3), nullptr);
  ASSERT_NE(dialog.GetSeatCopy(1)->GetCharacter(), nullptr);
  EXPECT_EQ(dialog.GetSeatCopy(1)->GetCharacter()->GetPlane(), &dialog) << "the faces are on the dialog";
  EXPECT_EQ(dialog.GetSeatCopy(3)->GetCharacter(), nullptr);
  SavePicture("settings-players-four");
  // Down to the minimum: no seat can be cleared.
  dialog.ButtonPressed(SettingsDialog::kFirstClear + 2);
  EXPECT_EQ(Seats(true), (std::vector<int>{-1, kBeatrix, -2, -2}));
  EXPECT_EQ(dialog.GetButton(SettingsDialog::kFirstClear + 1), nullptr);
}

TEST_F(SettingsTest, SixSeatsArePagedFourAtATime) {
  // The person and four characters fill seats 0 to 4, so seat 5 is the one left to show Add. Seats
  // 0 to 3 are on page 0, and 4 and 5 on page 1.
  Enter({0, 2, 6, 1, 6, 0, 5}, {kNadia, kBeatrix, kDelphine, kOswald});
  SettingsDialog &dialog = Open();
  vokButton *first = dialog.GetButton(SettingsDialog::kFirstSeatsPage);
  vokButton *second = dialog.GetButton(SettingsDialog::kSecondSeatsPage);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->IsShown());
  EXPECT_FALSE(first->IsEnabled());
  EXPECT_TRUE(dialog.GetDropListButton(SettingsDialog::kFirstDropList + 3)->IsShown());
  EXPECT_FALSE(dialog.GetDropListButton(SettingsDialog::kFirstDropList + 4)->IsShown());
  dialog.ButtonPressed(SettingsDialog::kSecondSeatsPage);
  EXPECT_EQ(dialog.GetShownSeatsPage(), 1);
  EXPECT_TRUE(first->IsEnabled());
  EXPECT_FALSE(second->IsEnabled());
  for (int s = 0; s < 4; ++s) {
    EXPECT_FALSE(dialog.GetDropListButton(SettingsDialog::kFirstDropList + s)->IsShown()) << s;
    // Seats on the hidden page give up their character objects, not just their controls; going
    // back to the first page creates them again.
    EXPECT_EQ(dialog.GetSeatCopy(s)->GetCharacter(), nullptr) << s;
  }
  EXPECT_TRUE(dialog.GetDropListButton(SettingsDialog::kFirstDropList + 4)->IsShown());
  EXPECT_TRUE(dialog.GetDropListButton(SettingsDialog::kFirstDropList + 5)->IsShown());
  EXPECT_NE(dialog.GetSeatCopy(4)->GetCharacter(), nullptr);
  EXPECT_EQ(Label(SettingsDialog::kFirstDropList + 5), "Add");
  dialog.ButtonPressed(SettingsDialog::kFirstSeatsPage);
  EXPECT_EQ(dialog.GetShownSeatsPage(), 0);
  EXPECT_NE(dialog.GetSeatCopy(1)->GetCharacter(), nullptr);
}

TEST_F(SettingsTest, ABiographyShowsTheCharactersTextsAndClosesOnOk) {
  Enter(kTwoToFour, {kNadia});
  SettingsDialog &dialog = Open();
  dialog.ButtonPressed(SettingsDialog::kFirstBio + 1);
  ASSERT_NE(dialog.GetBiography(), nullptr);
  AIBiographyDialog &bio = *dialog.GetBiography();
  EXPECT_EQ(bio.GetCharacterId(), kNadia);
  ASSERT_NE(bio.GetText(0), nullptr);
  EXPECT_STREQ(bio.GetText(0)->GetText(), program.shell()->GetString("SID_SHELL_BIO_NADIA1"));
  EXPECT_EQ(bio.GetText(1)->GetTop(), 132);
  SavePicture("settings-biography");
  // The press closes the biography at once, so the reference bio must not be used from here on.
  bio.ButtonPressed(0);
  EXPECT_EQ(dialog.GetBiography(), nullptr);
  // A second width of 0 marks a character with a single text. Number 29 is past the last character
  // with a biography, and the lookup reports that by returning false.
  BiographyLayout layout{};
  ASSERT_TRUE(GetBiographyLayout(21, layout));
  EXPECT_EQ(layout.secondWidth, 0) << "character 21 has one text";
  EXPECT_FALSE(GetBiographyLayout(29, layout));
}

TEST_F(SettingsTest, ASignInFromThePlayersPageSeatsIntoTheWorkingSeatOnly) {
  Enter(kTwoToFour, {kNadia, kBeatrix});
  WritePerson(1, "Bob");
  WritePerson(2, "Cleo");
  // Cleo is seated before the dialog opens, so she is in the copies too and can then be cleared
  // from them alone.
  seat(3).Read("user2.log"); // Cleo sits in the shell's seat 3
  SettingsDialog &dialog = Open();
  dialog.ButtonPressed(SettingsDialog::kFirstClear + 3); // but not in the working seats
  ChooseForSeat(2, kRealPerson);
  ASSERT_NE(gLoginDialog, nullptr);
  std::vector<std::string> listed;
  // Me is missing from the list because the copies still seat him, and Cleo is in it although the
  // shell's seat 3 still holds her.
  for (int i = 0; i < gLoginDialog->GetPlayerCount(); ++i)
    listed.push_back(gLoginDialog->GetList()->GetItemTextAt(i));
  EXPECT_EQ(listed, (std::vector<std::string>{"Bob", "Cleo"})) << "the working seats decide who is listed";
  gLoginDialog->SelectRow(gLoginDialog->GetList()->FindItem("Bob"));
  gLoginDialog->OnOk();
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_EQ(Seats(true), (std::vector<int>{-1, kNadia, -1, -2}));
  EXPECT_STREQ(dialog.GetSeatCopy(2)->GetSettings()->name, "Bob");
  EXPECT_TRUE(dialog.IsHumanSeated("Bob"));
  EXPECT_EQ(Seats(), (std::vector<int>{-1, kNadia, kBeatrix, -1})) << "the shell's seats wait for OK";
  EXPECT_STREQ(seat(3).GetSettings()->name, "Cleo");
  // While the dialog is open the shell answers from the working seats: Bob's copy counts as
  // seated, and Cleo in the shell's own seat does not.
  EXPECT_TRUE(program.shell()->IsPlayerSeated(dialog.GetSeatCopy(2)));
  EXPECT_FALSE(program.shell()->IsPlayerSeated(&seat(3)));

  // Bob is no longer listed, yet a new person may not take his name.
  ChooseForSeat(3, kRealPerson);
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(gLoginDialog->GetList()->FindItem("Bob"), -1);
  // The name check looks at more than the listed persons, so a name hidden from the list is still
  // refused to a newcomer.
  EXPECT_TRUE(gLoginDialog->Persons().Keeper().IsNameTaken("Bob"));
  EXPECT_FALSE(gLoginDialog->Persons().Keeper().IsNameTaken("Dora"));
  // Closes the sign-in alone; the settings dialog stays open and is left to TearDown.
  gLoginDialog->OnCancel();
}

TEST_F(SettingsTest, OpeningOnAPlayersTabThatTheGameDisablesShowsTheSettingsTab) {
  Enter(kTwoToFour, {kNadia});
  // Set before Open, as the dialog has to know the answer when it chooses its first tab.
  room().noPlayersPage = true;
  SettingsDialog &dialog = Open(SettingsDialog::kPlayersTab);
  EXPECT_TRUE(dialog.GetTab(SettingsDialog::kSettingsTab)->IsChecked());
  EXPECT_FALSE(dialog.GetTab(SettingsDialog::kPlayersTab)->IsEnabled());
  EXPECT_TRUE(dialog.GetRadioButton(352, 351)->IsShown());
  SavePicture("settings-game-page");
}

TEST_F(SettingsTest, EveryCharacterWithABiographyHasItsTextsInTheDataSet) {
  Enter(kTwoToFour, {kNadia});
  for (int id = 0; id <= 28; ++id) {
    // The biography is built on its own, without a settings dialog, so its controls have to be
    // created by hand before a text can be read.
    AIBiographyDialog bio(id);
    bio.CreateControls();
    BiographyLayout layout{};
    ASSERT_TRUE(GetBiographyLayout(id, layout));
    for (int text = 0; text < (layout.secondWidth > 0 ? 2 : 1); ++text) {
      ASSERT_NE(bio.GetText(text), nullptr) << id;
      const std::string shown = bio.GetText(text)->GetText();
      // A text that begins with SID_ is still a key and not the words, so it counts as missing,
      // like an empty one. Searching backwards from position 0 tests the beginning alone.
      EXPECT_FALSE(shown.empty() || shown.rfind("SID_", 0) == 0) << id << " text " << text << ": " << shown;
    }
    EXPECT_EQ(bio.GetText(1) != nullptr, layout.secondWidth > 0) << id;
  }
}
