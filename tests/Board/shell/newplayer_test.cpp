/*
 * Checks how the person keeper creates and deletes players, with a plain list standing in for the
 * sign-in dialog. The fixture starts a headless program and works in C:\Program, so the keeper's
 * relative file names land where Host looks for them. A typical test adds persons, types a name
 * into the dialog and presses button 0 for OK or 1 for Cancel, then compares the files, the rows
 * and the message boxes. Answers to boxes and write failures must be set up before the press that
 * meets them.
 */
#include "tests/Board/voklib/testfonts.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Player.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "tests/testshell/headless.h"
#include "shell/personkeeper.h"
#include "seatshell.h"
#include "voklib/vokevent.h"
#include "win32/files.h"
#include "win32/msgbox.h"

#include "win32/handles.h"
#include "win32/writefaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The sign-in dialog's list as the keeper sees it, recording what it is asked.
class ListedPersons : public PersonRows {
public:
  struct Row {
    std::string name, file;
  };
  int CountRows() override { return static_cast<int>(rows.size()); }
  const char *GetRowName(int row) override { return rows[static_cast<size_t>(row)].name.c_str(); }
  const char *GetRowFile(int row) override { return rows[static_cast<size_t>(row)].file.c_str(); }
  int GetSelectedRow() override { return selected; }
  // Sorts after adding and moves the selection to the new name: Bob added to Ann and Cy ends up
  // selected at row 1. Rows pushed directly by a test are not sorted.
  void AddNewPersonRow(const char *name, const char *fileName) override {
    rows.push_back({name, fileName});
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.name < b.name; });
    selected = static_cast<int>(std::find_if(rows.begin(), rows.end(), [&](const Row &r) { return r.name == name; }) -
                                rows.begin());
  }
  // Leaves selected as it was, so choosing a row after a deletion is up to the keeper.
  void RemoveRow(int row) override { rows.erase(rows.begin() + row); }
  void SelectRow(int row) override { selected = row; }
  bool IsStartupForm() override { return startupForm; }
  // The default of -1 means the sign-in leads to no particular room; a room number here keeps the
  // wizard away.
  int GetRoomToGo() override { return roomToGo; }
  void CloseSignIn() override { ++signInClosed; }
  bool ShowsStandardFaces() override { return standardFaces; }
  // Joins both arguments into one string, such as "Ann user1", for easy comparison.
  void PlayerDeleted(const char *name, const char *folder) override {
    deleted.push_back(std::string(name) + " " + folder);
  }
  void OpenSetupWizard(Player *player) override { wizardFor.push_back(player); }

  std::vector<Row> rows;
  int selected = -1;
  bool startupForm = false, standardFaces = false;
  int roomToGo = -1;
  int signInClosed = 0;
  std::vector<std::string> deleted;
  std::vector<Player *> wizardFor;
};

class NewPlayerTest : public ::testing::Test {
protected:
  NewPlayerTest() : program(Options()) {}
  static TestShellOptions Options() {
    TestShellOptions options;
    options.wizardPages = 3;
    return options;
  }
  void SetUp() override {
    program.Start();
    // Player files are read and written by bare names like user0.log, so the current directory
    // decides where they go.
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\Program"));
  }
  // A disposed dialog goes at the next frame.
  void TearDown() override { program.RunFrames(1); }
  fs::path Host(const std::string &name) { return fs::path(program.HostPathOf("C:\\Program")) / name; }
  // A person's file, listed in the sign-in dialog's rows.
  void AddPerson(int number, const char *name, bool listed = true) {
    // Writes a real file through Player, so the keeper meets the same format it writes itself.
    // With listed false the file exists but no row shows it.
    Player player;
    player.Reset(0, kPerson);
    std::snprintf(player.GetSettings()->name, sizeof player.GetSettings()->name, "%s", name);
    std::string file = "user" + std::to_string(number) + ".log";
    ASSERT_TRUE(player.SetFileName(file.c_str()));
    ASSERT_TRUE(player.Write());
    if (listed)
      persons.rows.push_back({name, file});
  }
  // A file that is missing or cannot be read gives a text no test expects, which then shows up in
  // the failure message.
  std::string NameIn(const std::string &file) {
    Player player;
    return player.Read(file.c_str()) ? player.GetSettings()->name : "(unreadable)";
  }
  // Gives null when the keeper refuses to open the dialog, as it does at the limit of persons.
  NewPlayerDialog *Type(const char *name) {
    keeper.OpenNewPlayer();
    NewPlayerDialog *dialog = keeper.GetNewPlayerDialog();
    if (dialog)
      dialog->SetEditBoxText(0, name);
    return dialog;
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const auto &box : compat::ShownMessageBoxes())
      captions.push_back(box.caption);
    return captions;
  }
  // A missing entry and an emptied one both read as "".
  std::string LastLogin() {
    char value[64];
    gApplication->GetIniFile()->GetString("LastLogin", "", value, sizeof value);
    return value;
  }

  HeadlessProgram program;
  ListedPersons persons;
  // Declared after persons, so the list it refers to outlives it.
  PersonKeeper keeper{persons};
};
} // namespace

TEST_F(NewPlayerTest, NewPersonTakesTheFirstFreeNumberAndTheTrimmedName) {
  // Numbers 0 to 4 and 6 are taken, so the gap at 5 must be used rather than 7, the number after
  // the highest.
  for (int n : {0, 1, 2, 3, 4, 6})
    AddPerson(n, ("P" + std::to_string(n)).c_str());
  NewPlayerDialog *dialog = Type("  Zoe Ann  ");
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->GetButton(1)->GetLabelText(), "SID_GENERIC_CANCEL");
  persons.roomToGo = 4; // signing in for a game start: no wizard
  dialog->ButtonPressed(0);
  EXPECT_EQ(NameIn("user5.log"), "Zoe Ann");
  EXPECT_TRUE(dialog->IsDisposed());
  EXPECT_EQ(keeper.GetNewPlayerDialog(), nullptr);
  ASSERT_EQ(persons.rows.size(), 7u);
  EXPECT_EQ(persons.rows[static_cast<size_t>(persons.selected)].name, "Zoe Ann");
  EXPECT_EQ(persons.rows[static_cast<size_t>(persons.selected)].file, "user5.log");
  EXPECT_TRUE(persons.wizardFor.empty());
  EXPECT_EQ(keeper.GetPendingPlayer(), nullptr);
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
}

// A number is free only when no file of that name exists; one that cannot be opened
// (here a folder in its place) is still taken, and a new person is not listed unless the
// file was written.
TEST_F(NewPlayerTest, OnlyAFileThatDoesNotExistIsFreeAndOnlyAWrittenFileIsListed) {
  persons.roomToGo = 4;
  // A folder under the file's name: reading it as a player would fail, yet number 0 must not be
  // taken for free.
  fs::create_directory(Host("user0.log"));
  AddPerson(1, "Ann");
  Type("Bob")->ButtonPressed(0);
  EXPECT_EQ(NameIn("user2.log"), "Bob");
  EXPECT_TRUE(fs::is_directory(Host("user0.log")));

  // The failure lasts until it is set back to ERROR_SUCCESS. The next free number is 3 by now, so
  // user3.log is the file that must not appear.
  compat::InjectWriteFailure(ERROR_ACCESS_DENIED);
  Type("Cy")->ButtonPressed(0);
  compat::InjectWriteFailure(ERROR_SUCCESS);
  EXPECT_FALSE(fs::exists(Host("user3.log")));
  EXPECT_EQ(persons.rows.size(), 2u) << "no row for a person whose file was not written";
  EXPECT_EQ(keeper.GetNewPlayerDialog(), nullptr);
  EXPECT_EQ(keeper.GetPendingPlayer(), nullptr);
  EXPECT_TRUE(persons.wizardFor.empty());
}

// On a full disk the box names the file the new person would have had, not the first
// person's, which stays as it was.
TEST_F(NewPlayerTest, AFullDiskNamesTheNewPersonsFile) {
  persons.roomToGo = 4;
  AddPerson(0, "Ann");
  compat::ScriptMessageBoxAnswers({});
  // Number 0 is Ann's, so the box has to speak of user1.log.
  compat::InjectWriteFailure(ERROR_DISK_FULL);
  Type("Bob")->ButtonPressed(0);
  compat::InjectWriteFailure(ERROR_SUCCESS);
  const std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "user1.log could not be saved: There is not enough space on the disk.");
  EXPECT_EQ(NameIn("user0.log"), "Ann");
  EXPECT_FALSE(fs::exists(Host("user1.log")));
  EXPECT_EQ(persons.rows.size(), 1u);
}

TEST_F(NewPlayerTest, TakenAndEmptyNamesKeepTheDialogOpen) {
  AddPerson(0, "Ann");
  // Blanks at the ends are dropped before the name is judged: "   " counts as empty and " Ann " as
  // Ann. A name that merely begins like a taken one, such as "Anne", is accepted.
  const struct {
    const char *typed;
    const char *caption; // "" when the name is accepted
  } cases[] = {
      {"   ", "SID_SHELL_INVALIDNAME"}, {"", "SID_SHELL_INVALIDNAME"},
      {"aNN", "SID_SHELL_DUPLICATEPLAYER"}, {" Ann ", "SID_SHELL_DUPLICATEPLAYER"},
      {"Anne", ""},
  };
  persons.roomToGo = 4;
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    compat::ScriptMessageBoxAnswers({});
    NewPlayerDialog *dialog = Type(c.typed);
    dialog->ButtonPressed(0);
    bool accepted = !c.caption[0];
    EXPECT_EQ(Captions(), accepted ? std::vector<std::string>{} : std::vector<std::string>{c.caption});
    EXPECT_EQ(keeper.GetNewPlayerDialog() == dialog, !accepted) << "stays open with the name as typed";
    // Only a refused dialog still holds the typed text to compare; an accepted one has been
    // closed.
    if (!accepted) {
      EXPECT_STREQ(dialog->GetEditBoxText(0), c.typed);
    }
  }
  EXPECT_EQ(NameIn("user1.log"), "Anne");
}

// Listed names match without regard to the case of A to Z; seated persons match exactly.
TEST(NewPlayerNames, ListedNamesIgnoreCaseSeatedNamesDoNot) {
  SeatShell shell;
  shell.SeatPerson(2, "Bob");
  shell.SeatComputer(3, 13);
  ListedPersons persons;
  // In the Windows Western code page C9 and E9 are the capital and the small form of one accented
  // letter. Only A to Z are folded, so the two names count as different.
  persons.rows = {{"Ann", "user0.log"}, {"\xC9mile", "user1.log"}};
  PersonKeeper keeper(persons);
  const struct {
    const char *name;
    bool taken;
  } cases[] = {{"aNN", true},  {"Ann", true},       {"\xE9mile", false}, {"Bob", true},
               {"bob", false}, {shell.GetPlayerName(3), false}, {"Cy", false}};
  for (const auto &c : cases)
    EXPECT_EQ(keeper.IsNameTaken(c.name), c.taken) << c.name;
}

TEST_F(NewPlayerTest, TheLimitBoxStandsUntilAPersonIsDeleted) {
  // Fills numbers 0 to 99, so the limit is reached and OpenNewPlayer shows a box in place of the
  // dialog.
  for (int n = 0; n < 100; ++n)
    AddPerson(n, ("P" + std::to_string(n)).c_str());
  keeper.OpenNewPlayer();
  EXPECT_EQ(keeper.GetNewPlayerDialog(), nullptr);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "SID_SHELL_100PLAYERS");
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, "SID_SHELL_PLAYERLIMITREACHED");

  compat::ScriptMessageBoxAnswers({IDYES});
  // Rows stand in the order they were added, so row 42 is the person with user42.log. Deleting
  // that one makes the number free, and the next new person gets it.
  persons.selected = 42;
  keeper.DeleteSelectedPlayer();
  EXPECT_EQ(Captions(), std::vector<std::string>{"SID_GENERIC_DELETE"});
  EXPECT_FALSE(fs::exists(Host("user42.log")));
  EXPECT_EQ(persons.selected, 0);
  Type("New")->ButtonPressed(0);
  EXPECT_EQ(NameIn("user42.log"), "New");
}

TEST_F(NewPlayerTest, CancelClosesQuitsOrClosesTheSignInByWhatIsListed) {
  // With nobody listed there is no one to sign in as. On the startup form the button therefore
  // offers to quit, and the No scripted below keeps the dialog open; elsewhere it closes the
  // sign-in as well. With somebody listed it closes only this dialog.
  const struct {
    bool listed, startupForm;
    const char *label;
    bool dialogStays, asksToQuit;
    int signInClosed;
  } cases[] = {
      {false, true, "SID_GENERIC_QUIT", true, true, 0},
      {false, false, "SID_GENERIC_CANCEL", false, false, 1},
      {true, true, "SID_GENERIC_CANCEL", false, false, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.label) + (c.listed ? " listed" : " nobody listed"));
    // A list and keeper of its own for each case, so that rows and open dialogs do not carry over.
    ListedPersons rows;
    rows.startupForm = c.startupForm;
    if (c.listed)
      rows.rows.push_back({"Ann", "user0.log"});
    PersonKeeper cancelled(rows);
    compat::ScriptMessageBoxAnswers({IDNO});
    cancelled.OpenNewPlayer();
    NewPlayerDialog *dialog = cancelled.GetNewPlayerDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->GetButton(1)->GetLabelText(), c.label);
    dialog->ButtonPressed(1);
    EXPECT_EQ(cancelled.GetNewPlayerDialog() != nullptr, c.dialogStays);
    EXPECT_EQ(compat::ShownMessageBoxes().size(), c.asksToQuit ? 1u : 0u);
    EXPECT_EQ(rows.signInClosed, c.signInClosed);
    EXPECT_EQ(rows.rows.size(), c.listed ? 1u : 0u);
  }
  EXPECT_FALSE(fs::exists(Host("user0.log")));
}

TEST_F(NewPlayerTest, TheWizardFollowsOnlyASignInWithNoRoomToGo) {
  // roomToGo is still -1, so the new person is kept as the pending player and the same object is
  // handed to the wizard.
  Type("Ann")->ButtonPressed(0);
  ASSERT_EQ(persons.wizardFor.size(), 1u);
  EXPECT_EQ(persons.wizardFor[0], keeper.GetPendingPlayer());
  EXPECT_STREQ(keeper.GetPendingPlayer()->GetSettings()->name, "Ann");
  EXPECT_STREQ(keeper.GetPendingPlayer()->GetFileName(), "user0.log");

  persons.roomToGo = 7;
  Type("Bob")->ButtonPressed(0);
  EXPECT_EQ(persons.wizardFor.size(), 1u);
  // A sign-in that leads to a room leaves no pending player, not even Ann from the first one.
  EXPECT_EQ(keeper.GetPendingPlayer(), nullptr);
  EXPECT_EQ(NameIn("user1.log"), "Bob");
}

TEST_F(NewPlayerTest, DeletingAPersonRemovesTheirOwnFileSavedGamesAndEmptyFolder) {
  AddPerson(0, "Ann");
  AddPerson(1, "Ann"); // two files with one name: the row's own file goes
  AddPerson(2, "Cy");
  // The capital B.SAV shows that the ending is matched without regard to case, and notes.txt is a
  // file that is no saved game.
  for (const char *file : {"user1/a.sav", "user1/B.SAV", "user2/c.sav", "user2/notes.txt", "user0/d.sav"}) {
    fs::create_directories(Host(file).parent_path());
    std::ofstream(Host(file)) << "x";
  }
  program.WriteSetting("LastLogin", "Ann");
  // One answer for each deletion, used in order: the two Anns' second file and Cy go, and the
  // third question is refused.
  compat::ScriptMessageBoxAnswers({IDYES, IDYES, IDNO});
  persons.selected = 1;
  keeper.DeleteSelectedPlayer();
  EXPECT_TRUE(fs::exists(Host("user0.log")));
  EXPECT_TRUE(fs::exists(Host("user0/d.sav")));
  EXPECT_FALSE(fs::exists(Host("user1.log")));
  EXPECT_FALSE(fs::exists(Host("user1"))) << "the emptied folder goes";
  // The last login is cleared by name, even though another Ann is still listed.
  EXPECT_EQ(LastLogin(), "");
  ASSERT_EQ(persons.rows.size(), 2u);
  EXPECT_EQ(persons.rows[1].name, "Cy");

  program.WriteSetting("LastLogin", "Ann");
  // Row 1 is now Cy, since the second Ann's row is gone. His deletion must leave Ann's last login
  // alone.
  persons.selected = 1;
  keeper.DeleteSelectedPlayer();
  EXPECT_FALSE(fs::exists(Host("user2.log")));
  EXPECT_FALSE(fs::exists(Host("user2/c.sav")));
  EXPECT_TRUE(fs::exists(Host("user2/notes.txt"))) << "another file keeps the folder";
  EXPECT_EQ(LastLogin(), "Ann");
  EXPECT_EQ(persons.deleted, (std::vector<std::string>{"Ann user1", "Cy user2"}));

  persons.selected = 0; // answered No
  keeper.DeleteSelectedPlayer();
  EXPECT_TRUE(fs::exists(Host("user0.log")));
  EXPECT_EQ(persons.rows.size(), 1u);
}

TEST_F(NewPlayerTest, ARowWhoseFileIsGoneOrForeignDeletesNothing) {
  // The first row names a file that does not exist, the second a path that is no player file at
  // all.
  persons.rows = {{"Gone", "user7.log"}, {"Odd", "..\\Board.ini"}};
  // A plain file bearing the name of the person's folder, which has to survive as well.
  std::ofstream(Host("user7")) << "";
  for (int row : {0, 1}) {
    EXPECT_FALSE(keeper.DeletePlayerFiles(row));
  }
  // There is no row 5. The keeper must check that itself, as the list would index past its end.
  EXPECT_FALSE(keeper.DeletePlayerFiles(5));
  EXPECT_EQ(persons.rows.size(), 2u);
  EXPECT_TRUE(fs::exists(Host("user7")));
  EXPECT_TRUE(persons.deleted.empty());
}

TEST_F(NewPlayerTest, DeletingTheLastPersonOpensTheNewPlayerDialog) {
  AddPerson(0, "Ann");
  persons.selected = 0;
  compat::ScriptMessageBoxAnswers({IDYES});
  keeper.DeleteSelectedPlayer();
  EXPECT_TRUE(persons.rows.empty());
  ASSERT_NE(keeper.GetNewPlayerDialog(), nullptr);
  EXPECT_TRUE(keeper.GetNewPlayerDialog()->IsShown());
  // Without a selection the count of boxes stays at the one from the first deletion.
  persons.selected = -1;
  keeper.DeleteSelectedPlayer(); // nothing selected: not even the question
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u);
}

TEST_F(NewPlayerTest, CtrlShiftOnOkTurnsTheExtraFacesOnOnlyOverStandardFaces) {
  TexCel cel; // the OK button's view: four solid cels, so a press can hit it
  cel.width = 80;
  cel.height = 24;
  // Every pixel is opaque, so the point pressed below counts as part of the button.
  cel.pixels.assign(80 * 24, 1);
  cel.alpha.assign(80 * 24, 255);
  auto sprite = WriteTexLayout(InkPalette(0x808080).data(), {{cel, cel, cel, cel}});
  // Cached before the dialog opens, so that its OK button can find the view.
  AddToCache(new TSprite(kResTEX, 3300229, sprite.data(), uint32_t(sprite.size()), gApplication->GetResourceManager()));
  keeper.OpenNewPlayer();
  vokButton *ok = keeper.GetNewPlayerDialog()->GetButton(0);
  auto press = [&](int modifiers) {
    vokEvent event;
    event.type = kEventMousePressed;
    event.x = ok->GetLeft() + 2;
    event.y = ok->GetTop() + 2;
    // The left button's flag goes in together with the keys held, since the press must be a real
    // click with Ctrl and Shift as modifiers.
    event.modifiers = modifiers | kModLeftButton;
    ok->HandleEvent(&event);
    // A click would close the dialog, and the button is needed for two more presses.
    vokEvent away; // released off the button: no click
    away.type = kEventMouseReleased;
    away.x = away.y = -100;
    away.modifiers = kModLeftButton;
    ok->HandleEvent(&away);
  };
  // The flag is global, so it is set to a known value here and put back at the end.
  gExtraFacesOn = false;
  persons.standardFaces = true;
  // Three presses: Ctrl alone over standard faces, both keys without standard faces, then both
  // conditions together. Only the last may turn the flag on.
  press(kModCtrl);
  EXPECT_FALSE(gExtraFacesOn);
  persons.standardFaces = false;
  press(kModCtrl | kModShift);
  EXPECT_FALSE(gExtraFacesOn);
  persons.standardFaces = true;
  press(kModCtrl | kModShift);
  EXPECT_TRUE(gExtraFacesOn);
  gExtraFacesOn = false;
}
