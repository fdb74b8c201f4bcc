// The sign-in dialog in Gamehall headless with the data set: the list read from the
// program folder's player files, the start-up form with "LastLogin", the seats the chosen
// person goes into, and the program signing an existing person in from the window.
#include "shell/LoginDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "gamehall_sandbox.h"
#include "shell/gameregistry.h"
#include "tests/testshell/standingame.h"
#include "tests/testshell/png.h"
#include "shell/roomdialogs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "voklib/voktext.h"
#include "win32/help.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The room the shell is in after start-up; tests compare against it to see whether a sign-in also
// changed the room.
const int kMainScreen = 1000;
const int kGame = 7; // a game whose descriptor the test replaces

// Stands in for a game's room and records the Resume calls instead of acting on them, so a test
// can compare their number, order and arguments in one check.
class ResumingRoom : public BoardRoom {
public:
  void Resume(bool restart, int32_t value) override { resumed.emplace_back(restart, value); }
  std::vector<std::pair<bool, int>> resumed;
};

// The descriptor that makes the shell build a ResumingRoom for game kGame. Only while it is
// registered may the current game room be cast to ResumingRoom.
class ResumingGame : public PlaceholderRoomInterface {
public:
  ResumingGame() : PlaceholderRoomInterface({kGame, "SID_DOMINOES_DOMINOES", 3002000, "dom", 2, 4, 28}) {}
  Room *CreateRoom() override { return new ResumingRoom; }
};

// One player file to write: the number becomes the digits in the file name, the name goes into the
// settings. The two are independent on purpose: {0, "Zoe"} has the lowest file number but the last
// row, because rows are sorted by name.
struct Person {
  int number;
  const char *name;
};

// Builds a Player in memory and writes it as user<number>.log, which the dialog reads when it
// opens. A failed ASSERT in here leaves only this helper; the calling test goes on.
void WritePerson(const Person &person, uint32_t kind = kPerson, int face = 0) {
  Player player;
  player.Reset(0, kind);
  std::snprintf(player.GetSettings()->name, sizeof player.GetSettings()->name, "%s", person.name);
  player.GetSettings()->builtInFace = face;
  // "user" and ".log" with the terminator take 9 bytes, which leaves room for a number of up to
  // seven digits.
  char file[16];
  std::snprintf(file, sizeof file, "user%d.log", person.number);
  ASSERT_TRUE(player.SetFileName(file));
  ASSERT_TRUE(player.Write()) << file;
}

// Reads the names from the list control in row order, so comparing with a vector checks the
// sorting as well as who is listed.
std::vector<std::string> RowNames(const LoginDialog &dialog) {
  std::vector<std::string> names;
  for (int i = 0; i < dialog.GetPlayerCount(); ++i)
    names.push_back(dialog.GetList()->GetItemTextAt(i));
  return names;
}

// Reads the setting from the running program's ini file. A missing entry and an empty one both
// give "", so a comparison with "" means that no name has been remembered.
std::string LastLogin() {
  char value[64] = "";
  gApplication->GetIniFile()->GetString("LastLogin", "", value, sizeof value);
  return value;
}

// Gamehall on its main screen, where nobody is signed in, with these persons on file.
class SignIn : public ::testing::Test {
protected:
  // Brings the program up to the open dialog. The order matters: settings are written before
  // Start, the player files after it but before the first frames, because the dialog opens during
  // those frames and lists the files it finds then. A null lastLogin leaves the setting unwritten.
  void StartWith(const std::vector<Person> &persons, const char *lastLogin = nullptr) {
    program.WriteSetting("SkipMovie", "1");
    if (lastLogin)
      program.WriteSetting("LastLogin", lastLogin);
    program.Start();
    for (const Person &person : persons)
      WritePerson(person);
    program.RunFrames(2);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
  }
  // Looks up the global at each call, so it follows a reopened dialog. It must not be called once
  // OK has closed the dialog, as the pointer is null then.
  LoginDialog &Dialog() { return *gLoginDialog; }
  // The dialog again, in the form a menu or a game start asks for.
  void Reopen(int startup, int switchPlayer, int room, int option, int realPerson) {
    gCurrentShellRoom->CloseLoginDialog();
    // As the tests use the arguments: switchPlayer 1 signs the choice in at seat 0, while 0 adds a
    // person to a game; room -1 asks for no room change and 5 leads to room 5; realPerson 1 fills
    // the seat whose menu was opened.
    gCurrentShellRoom->OpenLoginDialog(startup, switchPlayer, room, option, realPerson);
    ASSERT_NE(gLoginDialog, nullptr);
  }
  // Finds the row by name, since a person's row depends on who else is listed. The name must be in
  // the list.
  void Choose(const char *name) { Dialog().SelectRow(Dialog().GetList()->FindItem(name)); }
  // Loads a file straight into a seat without the dialog, so the person sits there but "LastLogin"
  // is untouched.
  void SeatFile(int seat, const char *file) { ASSERT_TRUE(program.shell()->GetSeatPlayer(seat)->Read(file)); }
  std::string SeatName(int seat) { return program.shell()->GetPlayerName(seat); }
  GamehallSandbox program;
};
} // namespace

TEST_F(SignIn, ListsEveryReadablePlayerFileSortedByNameAndSkipsABrokenOne) {
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  // The numbers have gaps, so a search that stopped at the first missing file would lose people.
  // The lower-case "ann" shows that sorting ignores case: by character code it would come after
  // "Zoe".
  for (const Person &person : {Person{0, "Zoe"}, Person{3, "ann"}, Person{7, "Bob"}, Person{99, "Carl"}})
    WritePerson(person);
  std::ofstream(program.ProgramFolder() / "user42.log", std::ios::binary) << "xy"; // cut short
  program.RunFrames(2);
  ASSERT_NE(gLoginDialog, nullptr) << "nobody is signed in on the main screen";
  EXPECT_EQ(RowNames(Dialog()), (std::vector<std::string>{"ann", "Bob", "Carl", "Zoe"}));
  // Row 1 is Bob after sorting. The row has to carry his own file name, since neither row nor
  // position on disk leads back to user7.log.
  const LoginListBoxItem *bob = dynamic_cast<LoginListBoxItem *>(Dialog().GetList()->GetItem(1));
  ASSERT_NE(bob, nullptr);
  EXPECT_STREQ(bob->file, "user7.log");
  EXPECT_EQ(bob->faceKind, kPerson);
  EXPECT_TRUE(compat::ShownMessageBoxes().empty()) << "a broken file is no error";
  EXPECT_TRUE(Dialog().IsShown());
  EXPECT_TRUE(Dialog().IsModal());
}

// A player file that is there but cannot be read is named once with its reason and left
// as it is; a good file with megabytes after its blocks still lists its person.
TEST_F(SignIn, AFileThatCannotBeReadIsNamedOnceAndLeftAlone) {
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  WritePerson({1, "Ann"});
  WritePerson({7, "Bob"});
  const fs::path folder = program.ProgramFolder();
  // A folder with a player file's name: the name exists, but it cannot be read as a file.
  fs::create_directory(folder / "user0.log");
  fs::create_symlink("user5.log", folder / "user5.log"); // a name that never resolves
  // Adds 2 MB (2 << 20 = 2,097,152 bytes) behind Bob's valid data; he must still be listed and not
  // be named in the box.
  std::ofstream(folder / "user7.log", std::ios::binary | std::ios::app) << std::string(2u << 20, 'x');
  program.RunFrames(2);
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(RowNames(Dialog()), (std::vector<std::string>{"Ann", "Bob"}));
  // Picks out the boxes about unreadable files by their wording, so that other boxes do not
  // disturb the count.
  auto unreadableBoxes = [] {
    std::vector<std::string> texts;
    for (const compat::MessageBoxRecord &box : compat::ShownMessageBoxes())
      if (box.text.find("could not be read: ") != std::string::npos)
        texts.push_back(box.text);
    return texts;
  };
  const std::vector<std::string> told = unreadableBoxes();
  ASSERT_EQ(told.size(), 1u) << "one box for both files";
  EXPECT_NE(told[0].find("user0.log could not be read: Access is denied."), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("user5.log could not be read: "), std::string::npos) << told[0];
  EXPECT_EQ(told[0].find("user7.log"), std::string::npos) << told[0];
  // Opening the dialog again lists the folder a second time. The earlier box stays on record, so
  // the count remains 1 only if nothing is told again.
  Reopen(0, 1, -1, -1, 0);
  EXPECT_EQ(unreadableBoxes().size(), 1u) << "told once";
  EXPECT_TRUE(fs::is_directory(folder / "user0.log"));
  // Looks at the link itself and not at its target, which is why it works on a link that points to
  // itself.
  EXPECT_TRUE(fs::is_symlink(folder / "user5.log"));
}

TEST_F(SignIn, TheStartUpFormSelectsLastLoginAndItsCancelButtonQuits) {
  StartWith({{0, "Ann"}, {1, "Cleo"}, {2, "Bob"}}, "Bob");
  // The files are in the order Ann, Cleo, Bob, but the rows are Ann, Bob, Cleo, so row 1 proves
  // that the name was matched and not the file number.
  EXPECT_EQ(Dialog().GetList()->GetSelection(), 1) << "Bob is second by name";
  EXPECT_STREQ(Dialog().GetText(LoginDialog::kNameTextId)->GetText(), "Bob");
  EXPECT_STREQ(Dialog().GetText(0)->GetText(), "Sign In");
  vokButton *cancel = Dialog().GetButton(1);
  EXPECT_STREQ(cancel->GetLabelText(), "Quit");

  vokEvent move;
  move.type = kEventMouseMoved;
  // Event positions count from the dialog's corner, as the controls' own do; the dialog's place in
  // the window is not added here.
  move.x = cancel->GetLeft() + 5;
  move.y = cancel->GetTop() + 5;
  EXPECT_STREQ(LoginRolloverKey(Dialog(), &move), "SID_SHELL_LOGINROLLOVER_QUIT");
  move.x = Dialog().GetList()->GetLeft() + 100;
  move.y = Dialog().GetList()->GetTop() + 3;
  EXPECT_STREQ(LoginRolloverKey(Dialog(), &move), "SID_SHELL_LOGINROLLOVER_LIST_BOX");
  move.x = 15; // the credits button, hidden in this program
  move.y = 400;
  EXPECT_EQ(LoginRolloverKey(Dialog(), &move), nullptr);

  // The answer has to be queued before the press, because the box is shown and answered inside
  // ButtonPressed.
  compat::ScriptMessageBoxAnswers({IDNO});
  Dialog().ButtonPressed(1);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "Do you really want to quit Board Games?");
  EXPECT_NE(gLoginDialog, nullptr) << "No keeps the dialog and nobody signed in";
  EXPECT_TRUE(program.shell()->HasNoHumans());
}

TEST_F(SignIn, LastLoginNamingNobodyOrOutsideTheStartUpFormSelectsRowZero) {
  // Bob would be row 1, so row 0 can be told apart from a match in both halves of this test.
  StartWith({{0, "Ann"}, {1, "Bob"}}, "Nobody");
  EXPECT_EQ(Dialog().GetList()->GetSelection(), 0);
  // Now the setting names a listed person, yet the form opened with startup 0 still starts at row
  // 0.
  gApplication->GetIniFile()->WriteString("LastLogin", "Bob");
  Reopen(0, 1, -1, -1, 0);
  EXPECT_EQ(Dialog().GetList()->GetSelection(), 0);
  EXPECT_STREQ(Dialog().GetText(0)->GetText(), "Sign In as Someone Else");
  EXPECT_STREQ(Dialog().GetButton(1)->GetLabelText(), "Cancel");
}

TEST_F(SignIn, OkSignsTheChosenPersonInAndRemembersTheName) {
  StartWith({{4, "Ann"}, {9, "Bob"}});
  // Bob is row 1 while the dialog starts on row 0, so signing him in proves that OK uses the
  // current selection.
  Choose("Bob");
  Dialog().ButtonPressed(0);
  EXPECT_EQ(gLoginDialog, nullptr);
  Player *main = program.shell()->GetMainPlayer();
  EXPECT_STREQ(main->GetSettings()->name, "Bob");
  EXPECT_STREQ(main->GetFileName(), "user9.log");
  EXPECT_EQ(main->GetSettings()->kind, kPerson);
  EXPECT_EQ(LastLogin(), "Bob");
  // Gives a room change the chance to happen before the room is checked.
  program.RunFrames(1);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen) << "no room was asked for";
}

// Back on the main screen with a second person still seated, Sign In offers everyone but
// the person signed in; OK on the seated one exchanges the two seats.
TEST_F(SignIn, SigningInAsThePersonInAnotherSeatExchangesTheSeats) {
  StartWith({{0, "Ann"}, {1, "Bob"}, {2, "Cleo"}});
  SeatFile(0, "user0.log");
  SeatFile(2, "user1.log");
  // The pointers are kept from before the exchange. The checks below compare them with the seats,
  // which shows that the Player objects themselves change places and that each one's seat number
  // follows.
  Player *ann = program.shell()->GetSeatPlayer(0), *bob = program.shell()->GetSeatPlayer(2);
  Reopen(0, 1, -1, -1, 0);
  EXPECT_EQ(RowNames(Dialog()), (std::vector<std::string>{"Bob", "Cleo"})) << "all but the signed-in person";
  // Refers to a button of the open dialog, so it may be used only until the OK press below closes
  // that dialog.
  const vokButton &remove = *Dialog().GetButton(3);
  Choose("Cleo");
  EXPECT_TRUE(remove.IsEnabled());
  Choose("Bob");
  EXPECT_FALSE(remove.IsEnabled()) << "a seated person's file stays while they sit";
  Dialog().ButtonPressed(0);
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_EQ(program.shell()->GetSeatPlayer(0), bob);
  EXPECT_EQ(program.shell()->GetSeatPlayer(2), ann);
  EXPECT_EQ(bob->GetSeat(), 0);
  EXPECT_EQ(ann->GetSeat(), 2);
  EXPECT_STREQ(bob->GetFileName(), "user1.log");
  EXPECT_STREQ(ann->GetFileName(), "user0.log");
  EXPECT_EQ(LastLogin(), "Bob");
  // Reads both files back from disk: the exchange must not have written one person's data over the
  // other's.
  for (const Person &person : {Person{0, "Ann"}, Person{1, "Bob"}}) {
    Player check;
    const std::string file = "user" + std::to_string(person.number) + ".log";
    ASSERT_TRUE(check.Read(file.c_str())) << file;
    EXPECT_STREQ(check.GetSettings()->name, person.name) << file;
  }
  Reopen(0, 1, -1, -1, 0);
  // Bob is now the one signed in and left out, while Ann is offered although she still sits in
  // seat 2.
  EXPECT_EQ(RowNames(Dialog()), (std::vector<std::string>{"Ann", "Cleo"}));
}

TEST_F(SignIn, AnotherPersonForAGameStartGoesToTheFirstFreeSeatAndTheRoomChanges) {
  StartWith({{0, "Ann"}, {1, "Bob"}});
  SeatFile(0, "user0.log");
  // Asks for an additional person (switchPlayer 0) on the way to room 5. Ann is seated and left
  // out, so Bob is the only row and already selected when OK is pressed.
  Reopen(0, 0, 5, 0, 0);
  EXPECT_EQ(RowNames(Dialog()), (std::vector<std::string>{"Bob"}));
  Dialog().ButtonPressed(0);
  EXPECT_EQ(SeatName(0), "Ann");
  EXPECT_EQ(SeatName(1), "Bob");
  EXPECT_EQ(LastLogin(), "") << "only signing in changes LastLogin";
  program.RunFrames(2);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), 5);
}

TEST_F(SignIn, AnEmptyListClosesWithoutSeatingAnybody) {
  StartWith({});
  EXPECT_EQ(Dialog().GetPlayerCount(), 0);
  EXPECT_FALSE(Dialog().GetButton(3)->IsEnabled()) << "Delete with nobody to delete";
  // With no row selected there is nobody to seat, but OK still has to close the dialog.
  Dialog().ButtonPressed(0);
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_TRUE(program.shell()->HasNoHumans());
}

// The program itself: the main screen opens the dialog, the rollover help follows the
// pointer, and a press on OK in the window signs the person of "LastLogin" in.
TEST_F(SignIn, TheProgramSignsAnExistingPersonInFromTheWindow) {
  StartWith({{0, "Ann"}, {5, "Dora"}}, "Dora");
  VWindow *window = gApplication->GetWindow();
  ASSERT_NE(window, nullptr);
  // Draws the whole window first, so that the saved picture is complete.
  window->RedrawAll();
  SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath("gamehall-sign-in"));
  const vokButton *ok = Dialog().GetButton(0);
  // Injected mouse input uses window positions, so the dialog's corner is added to the button's,
  // plus a few pixels to land inside it.
  const int x = Dialog().GetLeft() + ok->GetLeft() + 20, y = Dialog().GetTop() + ok->GetTop() + 10;
  HWND handle = dynamic_cast<Window *>(window)->GetHandle();
  compat::InjectMouseMove(handle, x, y);
  program.RunFrames(1);
  EXPECT_STREQ(Dialog().GetHelpBox()->GetHelpText()->GetText(), "Sign in as the player chosen in the list.");
  compat::InjectMouseMove(handle, Dialog().GetLeft() + 400, Dialog().GetTop() + 150); // over nothing
  // The pointer is handled in a frame, so the help text can be checked only after one has run.
  program.RunFrames(1);
  EXPECT_STREQ(Dialog().GetHelpBox()->GetHelpText()->GetText(), "");
  InjectClick(handle, x, y);
  program.RunFrames(3);
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_EQ(SeatName(0), "Dora");
  EXPECT_EQ(LastLogin(), "Dora");
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
}

TEST_F(SignIn, ARealPersonFromASeatMenuTakesThePendingSeatAndTheGameResumes) {
  StartWith({{0, "Ann"}, {1, "Bob"}, {2, "Cleo"}});
  // Must be registered before NewRoom, which creates the room through this descriptor; the cast
  // below relies on it.
  SetGameDescriptor(kGame, new ResumingGame);
  program.shell()->NewRoom(kGame);
  program.RunFrames(2);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kGame);
  auto &room = *static_cast<ResumingRoom *>(program.shell()->GetCurrentGameRoom());
  SeatFile(0, "user0.log");
  SeatFile(2, "user2.log");
  // Seat 1 gets a computer character between two persons, so the person chosen has to replace it
  // and not look for a free seat.
  program.shell()->GetSeatPlayer(1)->SetCharacter(13, nullptr, true, true);
  // Opening the menu makes seat 1 the pending seat, which the dialog opened next fills. It has to
  // come first.
  room.OpenSeatMenu(0, 0, program.shell()->GetSeatPlayer(1));
  room.OpenLoginDialog(0, 0, -1, -1, 1);
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(RowNames(Dialog()), (std::vector<std::string>{"Bob"})) << "persons already seated are not listed";
  Dialog().ButtonPressed(0);
  EXPECT_EQ(SeatName(1), "Bob");
  EXPECT_EQ(program.shell()->GetSeatPlayer(1)->GetSettings()->kind, kPerson);
  EXPECT_EQ(SeatName(0), "Ann") << "the signed-in person stays";
  EXPECT_EQ(SeatName(2), "Cleo");
  // The pending seat is cleared after use, and the game is resumed exactly once, without a
  // restart.
  EXPECT_EQ(room.GetPendingSeat(), nullptr);
  EXPECT_EQ(room.resumed, (std::vector<std::pair<bool, int>>{{false, -1}}));
}

TEST_F(SignIn, TheFaceToolThatCannotOpenLeavesTheDialogShown) {
  // Written before StartWith, so that the program already starts with this folder.
  program.WriteSetting("KelvoPath", "C:\\NoFaces"); // a face folder without parts
  StartWith({{0, "Ann"}});
  compat::ScriptMessageBoxAnswers({});
  Dialog().ButtonPressed(4);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u) << "the face tool is missing";
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_TRUE(Dialog().IsShown()) << "the modal dialog is not left hidden";
}

TEST_F(SignIn, HelpOpensTopicOneAndCreditsSignsInBeforeGoingToTheCredits) {
  StartWith({{0, "Ann"}});
  // Discards requests made so far, so that the count below covers only the Help button.
  compat::TakeHelpRequests();
  Dialog().ButtonPressed(6);
  std::vector<compat::HelpRequest> help = compat::TakeHelpRequests();
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].command, HELP_CONTEXT);
  EXPECT_EQ(help[0].data, 1u);
  EXPECT_NE(gLoginDialog, nullptr);
  // Help left the dialog open, so Credits can use the same one: it seats the selected person, Ann,
  // and then changes the room.
  Dialog().ButtonPressed(5);
  EXPECT_EQ(SeatName(0), "Ann");
  program.RunFrames(2);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), 1002);
}

TEST_F(SignIn, AFaceNameThatIsNotABareFaceFileCountsAsNoFace) {
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  // One player file with a face name, and the face kind and file its row should end up with.
  struct Case {
    int number;
    const char *name, *faceFile;
    uint32_t expectedKind;
    const char *expectedFace;
  } cases[] = {{1, "Ann", "0.fac", kPersonWithOwnFace, "0.fac"},
               {2, "Bob", "..\\x.fac", kPerson, ""},
               {3, "Cid", "abcdefghijklmnopqrstuvw.fac", kPersonWithOwnFace, "abcdefghijklmnopqrstuvw.fac"},
               {4, "Dan", "x.txt", kPerson, ""}};
  for (const Case &c : cases) {
    Player player;
    // Every file claims a face of its own, so a row that shows kPerson proves that the face name
    // was turned down while listing.
    player.Reset(0, kPersonWithOwnFace);
    std::snprintf(player.GetSettings()->name, sizeof player.GetSettings()->name, "%s", c.name);
    std::snprintf(player.GetSettings()->faceFile, sizeof player.GetSettings()->faceFile, "%s", c.faceFile);
    char file[16];
    std::snprintf(file, sizeof file, "user%d.log", c.number);
    ASSERT_TRUE(player.SetFileName(file));
    ASSERT_TRUE(player.Write());
    // The faces exist where they may: the rest count as missing.
    std::ofstream(program.ProgramFolder() / "Kelvo" / fs::path(c.faceFile).filename(), std::ios::binary)
        << std::string(kFaceRecordBytes, '\0');
  }
  program.RunFrames(2);
  ASSERT_NE(gLoginDialog, nullptr);
  for (const Case &c : cases) {
    // Rows are found by name; the cast gives null for another kind of item, hence the check before
    // its fields are read.
    auto *item = dynamic_cast<LoginListBoxItem *>(Dialog().GetList()->GetItem(Dialog().GetList()->FindItem(c.name)));
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->faceKind, c.expectedKind) << c.name;
    EXPECT_STREQ(item->ownFace, c.expectedFace) << c.name << ": all 28 bytes of the name are kept";
  }
}
