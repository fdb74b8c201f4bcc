// Gamesampler started headless with the data set: the main screen with its eight
// buttons, the samples and their stand-ins, Backgammon, the about screen and the quit.
#include "sampler_sandbox.h"
#include "Demo/ravuro/RavuroZuzivNumberOfPlayersDialog.h"
#include "Demo/DemoRoom.h"
#include "Demo/shell/shelltextnumbers.h"
#include "Demo/shell/util.h"
#include "shell/MainScreenRoom.h"
#include "shell/Room.h"
#include "voklib/vokbutton.h"
#include "voklib/vokplane.h"
#include "voklib/vokevent.h"
#include "voklib/vokroom.h"
#include "voklib/vokscript.h"
#include "backgammon/BackBoard.h"
#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgmnPoint.h"
#include "backgammon/Stone.h"
#include "backgammon/rules/BackMoves.h"
#include "shell/LoginDialog.h"
#include "shell/Player.h"
#include "shell/SyncViewerRoom.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/savedgamefile.h"
#include "shell/roomdialogs.h"
#include "shell/GettingStartedDialog.h"
#include "voklib/voktext.h"
#include "shell/samplermenutables.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "win32/handles.h"
#include "win32/msgbox.h"
#include "win32/process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {
const int kMainScreen = 1000;

// Without a main plane the count is 0, so the test fails on its expected eight buttons instead of
// reading through null.
int CountButtonsOnMainPlane() {
  vokPlane *plane = GetProductShell()->GetMainPlane();
  return plane ? plane->GetControls(kControlButtons).Size() : 0;
}

// Looks for the part anywhere in a line. The tests use it on the program's trace, where
// "iStringIndex" marks a text number that was not found.
bool HasLine(const std::vector<std::string> &lines, const std::string &part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string &line) { return line.find(part) != std::string::npos; });
}
} // namespace

TEST(SamplerProgram, StartsAtTheMainScreenWithEightButtons) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Tester");
  program.RunUntilRoom(kMainScreen);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
  // Looks at the first room ever started, not the current one. An intro movie that had already
  // finished would still stand at the front of this list.
  EXPECT_EQ(program.shell()->roomsStarted.front(), kMainScreen) << "no intro movie first";
  EXPECT_GE(CountButtonsOnMainPlane(), 8);
  program.SavePicture("sampler-main-screen");
  EXPECT_FALSE(HasLine(program.DebugLines(), "iStringIndex")) << "a text asked for is missing";
}

namespace {
// Signs a person in with a player file, as the sign-in dialog would.
void SignIn(SamplerSandbox &program) {
  program.SignInMainPlayer("Ann");
  Player &me = *program.shell()->GetMainPlayer();
  // The name has to be set before Write, which stores the player under it.
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());
}

// Carries a Backgammon game through its opening until the person has to move. It needs roomBack
// and its game to exist, so callers wait for the room first. The frame limit turns a game that
// never gets there into a failed assertion.
void RollUntilThePersonMoves(SamplerSandbox &program) {
  BackgammonGame &game = *roomBack->theGame;
  for (int frame = 0; frame < 5000 && !game.AwaitingHumanMove(); ++frame) {
    if (game.CanRoll() && roomBack->GetScript()->GetState() == 3)
      roomBack->RequestRoll();
    program.RunFrames(1);
  }
  ASSERT_TRUE(game.AwaitingHumanMove());
}

// Takes the first move the rules allow for the current position and dice, and plays it with the
// mouse on the top stone of the starting point. False means there was no legal move or no stone
// there. True says only that the events were sent, so callers run frames and look at the position
// themselves.
bool PlayFirstMarkedMove() {
  BackgammonGame &game = *roomBack->theGame;
  auto move = backgammon::PlayFirstLegal(game.match.Position(), game.match.Marks());
  if (!move)
    return false;
  Stone *stone = game.board->Point(move->from)->Top();
  if (!stone)
    return false;
  const backgammon::Quad q = backgammon::PointShape(move->to);
  // The middle of the target point is the average of its four corners. Corners with x of 100, 120,
  // 120 and 100 give 110.
  const int toX = (q[0].x + q[1].x + q[2].x + q[3].x) / 4, toY = (q[0].y + q[1].y + q[2].y + q[3].y) / 4;
  // The order makes up one drag: press, move, release. The press lands 5 pixels inside the stone,
  // so a stone at 200, 50 is pressed at 205, 55. The other two events use the middle of the target
  // point.
  for (int type : {kEventMousePressed, kEventMouseMoved, kEventMouseReleased}) {
    vokEvent e;
    e.type = type;
    e.modifiers = kModLeftButton;
    e.x = type == kEventMousePressed ? stone->GetX() + 5 : toX;
    e.y = type == kEventMousePressed ? stone->GetY() + 5 : toY;
    stone->HandleEvent(&e);
  }
  return true;
}
} // namespace

TEST(SamplerProgram, TheMainScreenButtonsLeadToTheirRooms) {
  SamplerSandbox program;
  program.Start();
  SignIn(program);
  program.RunUntilRoom(kMainScreen);
  struct Case {
    // The button's number and the room it leads to are separate because they can differ: the Video
    // Poker button opens the casino floor.
    int button, room;
  } const cases[] = {{DemoShell::kVideoPoker, DemoShell::kCasinoFloor},
                     {DemoShell::kHearts, DemoShell::kHearts},
                     {DemoShell::kAnagrams, DemoShell::kAnagrams},
                     {DemoShell::kRavuroZuziv, DemoShell::kRavuroZuziv},
                     {DemoShell::kCasinoAbout, DemoShell::kCasinoAbout}};
  for (const Case &c : cases) {
    // Each case starts again from the main screen, so a button that does nothing can't pass on the
    // room left by the case before.
    program.shell()->NewRoom(kMainScreen);
    program.RunUntilRoom(kMainScreen);
    program.shell()->GoToRoom(c.button);
    // Ravuro Zuziv asks how many people play first; one player leads on to its room.
    if (RavuroZuzivNumberOfPlayersDialog *box = RavuroZuzivNumberOfPlayersDialog::Open())
      box->ButtonPressed(RavuroZuzivNumberOfPlayersDialog::kOnePlayer);
    program.RunUntilRoom(c.room, 60);
    EXPECT_EQ(program.shell()->GetCurrentRoomNum(), c.room) << "button " << c.button;
    EXPECT_NE(DemoShell::GetCurrentSampleRoom(), nullptr) << "a sample room " << c.room;
    if (c.room == DemoShell::kHearts)
      program.SavePicture("sampler-hearts-standin");
  }
  // The sample room has to be left before the next check, which expects none to be current.
  program.shell()->NewRoom(kMainScreen);
  program.RunUntilRoom(kMainScreen);
  EXPECT_EQ(DemoShell::GetCurrentSampleRoom(), nullptr) << "no sample room on a shell screen";
  program.shell()->GoToRoom(-1);
  program.shell()->GoToRoom(5);
  // A change of room could take effect in a later frame, so some frames run before the room is
  // checked.
  program.RunFrames(5);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen) << "neither -1 nor 5 opens a room";
  // Of these three neighbouring numbers only 6 has a room interface; 5 and 7 must give null.
  EXPECT_EQ(program.shell()->GetRoomInterface(5), nullptr);
  EXPECT_EQ(program.shell()->GetRoomInterface(7), nullptr);
  EXPECT_NE(program.shell()->GetRoomInterface(6), nullptr);
  // The screens: no intro movie and no room 1003; 1004 is the line viewer.
  EXPECT_EQ(program.shell()->CreateRoom(1001), nullptr);
  EXPECT_EQ(program.shell()->CreateRoom(1003), nullptr);
  program.shell()->NewRoom(1004);
  program.RunUntilRoom(1004, 60);
  EXPECT_NE(dynamic_cast<SyncViewerRoom *>(gCurrentRoom), nullptr);
  EXPECT_FALSE(HasLine(program.DebugLines(), "iStringIndex")) << "a text asked for is missing";
}

TEST(SamplerProgram, BackgammonPlaysSavesAndRestores) {
  SamplerSandbox program;
  program.Start();
  SignIn(program);
  program.RunUntilRoom(kMainScreen);
  gCurrentRoom->ButtonPressed(DemoShell::kBackgammon);
  program.RunUntilRoom(DemoShell::kBackgammon, 60);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), DemoShell::kBackgammon);
  ASSERT_NE(roomBack, nullptr);
  ASSERT_NE(roomBack->theGame, nullptr);
  EXPECT_TRUE(gFramework.sampleEdition) << "Backgammon's reduced presentation, one person only";
  EXPECT_EQ(program.shell()->CountHumanPlayers(), 1) << "one person against the computer in the sampler";
  RollUntilThePersonMoves(program);
  ASSERT_TRUE(PlayFirstMarkedMove());
  program.RunFrames(2);
  program.SavePicture("sampler-backgammon");
  BackgammonGame &game = *roomBack->theGame;
  // A copy, not a reference, so it keeps the position at the time of saving while the game goes
  // on.
  const backgammon::BackPosition saved = game.match.Position();

  roomBack->HandleMenuCommand(samplermenu::kSave, samplermenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  gSaveRestoreDialog->SetEditBoxText(0, "Sampler game");
  program.RunFrames(2);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(2);
  ASSERT_EQ(gSaveRestoreDialog, nullptr);
  // The file holds the sampler's 31-byte seat records.
  std::filesystem::path file;
  // Searches every folder below the program's, so the test doesn't depend on where saved games are
  // put.
  for (const auto &entry : std::filesystem::recursive_directory_iterator(program.ProgramFolder()))
    if (entry.path().extension() == ".sav")
      file = entry.path();
  ASSERT_FALSE(file.empty());
  // Both sizes are asked of the running program, so the expected file size follows changes in the
  // state or the settings. Only the 31 bytes a seat are fixed here.
  const size_t blobSize = static_cast<size_t>(roomBack->GetSaveDataSize());
  const size_t blockSize = static_cast<size_t>(program.shell()->GetSettingsSize(DemoShell::kBackgammon));
  // The size is the header, 31 bytes for each seat, and two blocks with four bytes more for each.
  // With two seats, a settings block of 10 and a state of 100, that is 62 + 4 + 10 + 4 + 100 = 180
  // bytes after the header.
  ASSERT_EQ(std::filesystem::file_size(file), savedgame::kHeaderBytes +
                                                   static_cast<size_t>(program.shell()->GetNumSeats()) * 31 + 4 +
                                                   blockSize + 4 + blobSize);

  // Plays on until the position differs from the saved one. Otherwise the later comparison would
  // succeed even if nothing had been restored.
  for (int frame = 0; frame < 20000 && game.match.Position() == saved; ++frame) {
    if (game.CanRoll() && roomBack->GetScript()->GetState() == 3)
      roomBack->RequestRoll();
    program.RunFrames(1);
    if (game.AwaitingHumanMove() && roomBack->GetScript()->GetState() == 3)
      PlayFirstMarkedMove();
  }
  ASSERT_NE(game.match.Position(), saved);

  // The answers are set up before the command, because a message box shown while it runs needs its
  // answer at once.
  compat::ScriptMessageBoxAnswers({IDYES, IDYES});
  // Set by hand so that the check after the restore can show the flag being cleared.
  roomBack->SetReplaying(true);
  roomBack->HandleMenuCommand(samplermenu::kRestore, samplermenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  // Nothing was chosen in the list, so the dialog must have selected the saved game by itself
  // before OK can use it.
  ASSERT_NE(gSaveRestoreDialog->GetSelectedEntry(), nullptr);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(5);
  ASSERT_NE(roomBack, nullptr);
  // Reached through roomBack again and not through the earlier reference, so the check holds even
  // if the restore makes a new game object.
  EXPECT_EQ(roomBack->theGame->match.Position(), saved) << "the saved game is back";
  EXPECT_FALSE(roomBack->IsReplaying()) << "the restore ends a replay";
  program.SavePicture("sampler-backgammon-restored");

  // A damaged state is refused by the room's check before anything changes.
  {
    // Opening for reading and writing keeps the contents, where writing alone would empty the
    // file. The block around the stream closes it, so the damage is on disk before the restore
    // reads it.
    std::fstream damage(file, std::ios::binary | std::ios::in | std::ios::out);
    // The state is the last part of the file. With 500 bytes and a state of 120, writing starts at
    // 380 and ends exactly at the old end. The length stays right, so only the contents can cause
    // the refusal.
    damage.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) - blobSize));
    damage.write(std::string(blobSize, '\xFF').data(), static_cast<std::streamsize>(blobSize));
  }
  const backgammon::BackPosition restored = roomBack->theGame->match.Position();
  compat::ScriptMessageBoxAnswers({IDYES, IDOK});
  roomBack->HandleMenuCommand(samplermenu::kRestore, samplermenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(5);
  ASSERT_NE(roomBack, nullptr);
  EXPECT_EQ(roomBack->theGame->match.Position(), restored) << "the damaged game is not restored";
  const std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  // Searches all boxes shown for the message about a damaged game, since the question asked before
  // it may be recorded as well.
  EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const compat::MessageBoxRecord &box) {
    return box.text == GetStringById(ShellTextNumber("SID_SHELL_SAVEDGAMEDAMAGED"));
  })) << "the person is told";
  // The dialog may still be open after the refusal, so it is cancelled only if it exists.
  if (gSaveRestoreDialog)
    gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kCancelButton);
  program.RunFrames(2);
  EXPECT_FALSE(HasLine(program.DebugLines(), "iStringIndex")) << "a text asked for is missing";
}

// A whole game of the sample against the computer, to the score dialog, and the program's
// end after it: nothing on the way is an assertion report.
TEST(SamplerProgram, BackgammonIsPlayedToItsEndWithNothingReported) {
  SamplerSandbox program;
  program.Start();
  SignIn(program);
  program.RunUntilRoom(kMainScreen);
  gCurrentRoom->ButtonPressed(DemoShell::kBackgammon);
  program.RunUntilRoom(DemoShell::kBackgammon, 60);
  ASSERT_NE(roomBack, nullptr);
  BackgammonGame &game = *roomBack->theGame;
  // The score dialog ends the loop. The frame limit is far higher than in the other tests because
  // a whole game has to fit, with the computer's turns.
  for (int frame = 0; frame < 200000 && !roomBack->GetScoreDialog(); ++frame) {
    if (game.CanRoll() && roomBack->GetScript()->GetState() == 3)
      roomBack->RequestRoll();
    program.RunFrames(1);
    if (game.AwaitingHumanMove() && roomBack->GetScript()->GetState() == 3) {
      // When the game awaits the person and the script is ready, a legal move must exist, so
      // failing to find one is an error here.
      ASSERT_TRUE(PlayFirstMarkedMove());
    }
  }
  ASSERT_NE(roomBack->GetScoreDialog(), nullptr) << "the game ends at the score dialog";
  EXPECT_TRUE(game.match.GameWon());
  program.SavePicture("sampler-backgammon-score");
  // The program is stopped before the reports are read, so anything reported while it shuts down
  // counts too.
  program.Stop();
  EXPECT_EQ(program.AssertionReports(), std::vector<std::string>{});
}

// The whole program: the main screen, a second copy that ends at the mutex, and a
// confirmed quit through the exit screen.
TEST(SamplerProgram, QuitsCleanlyAndASecondCopyEndsAtOnce) {
  SamplerSandbox program;
  compat::ScriptMessageBoxAnswers({IDYES});
  // Static because the frame callback below captures nothing. The starting value 99 differs from
  // both expected results, so a second copy that never started can't pass for one that ended well.
  static DWORD secondExit = 99, secondWait = 99;
  static std::string secondCommand;
  // The second copy gets dummy video and sound and the same drives, module path and lock folder as
  // the first, so it meets the first one's mutex. Its error output goes to a file, and exec puts
  // the program in the shell's place, so the exit code read later is its own.
  secondCommand = std::string("/usr/bin/env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VOK_DRIVES=D=cdrom:") +
                  SamplerSandbox::DiscFolder() + " VOK_C_DRIVE=" + (program.root() / "c").string() +
                  " VOK_MODULE_FILE=" + (program.ProgramFolder() / "Gamesampler.exe").string() +
                  " VOK_LOCK_DIR=" + (program.root() / "locks").string() + " /bin/sh -c \"exec " + VOK_BINARY_DIR +
                  "/Demo/Gamesampler 2>" + (program.root() / "second.err").string() + "\"";
  static int frames = 0;
  static bool asked = false;
  // The initial values of statics are set only once in a process, so they are set again here in
  // case the test is repeated.
  frames = 0;
  asked = false;
  // Drives the program from inside its own loop, since RunWinMain doesn't return before the end.
  // It stores a person, answers the sign-in, starts the second copy and then asks to quit.
  program.afterFrame = [] {
    Shell *shell = GetProductShell();
    ++frames;
    if (frames == 1) { // a person on file, whom the main screen's sign-in offers
      Player ann;
      ann.Reset(0, kPerson);
      std::snprintf(ann.GetSettings()->name, sizeof ann.GetSettings()->name, "Ann");
      ann.SetFileName("user0.log");
      ann.Write();
    }
    if (!asked && shell->GetCurrentRoomNum() == kMainScreen && gLoginDialog) {
      gLoginDialog->ButtonPressed(0);
      // Leaves this frame, so the second copy is started only once the sign-in dialog is gone.
      return;
    }
    if (!asked && shell->GetCurrentRoomNum() == kMainScreen) {
      // Set before the wait and the quit question, so that no later frame starts another copy or
      // asks again.
      asked = true;
      PROCESS_INFORMATION info;
      // CreateProcessA takes a writable command line, so it is given a local copy.
      std::string line = secondCommand;
      if (CreateProcessA("Z:\\usr\\bin\\env", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr,
                         &info)) {
        // The wait of up to 60 seconds happens inside the callback, so the first copy is still
        // running and keeps its mutex. The exit code is read afterwards, as it is final only once
        // the process has ended.
        secondWait = WaitForSingleObject(info.hProcess, 60000);
        GetExitCodeProcess(info.hProcess, &secondExit);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
      }
      ConfirmQuit();
    }
    // Forces the end if the normal quit never comes, so the test can't hang. The check for fewer
    // than 4000 frames then tells this case from a real quit.
    if (frames > 4000)
      shell->RequestQuit(true);
  };
  EXPECT_EQ(program.RunWinMain(), 0);
  EXPECT_TRUE(asked) << "the main screen was reached";
  EXPECT_LT(frames, 4000) << "the exit screen ended the program";
  EXPECT_EQ(secondWait, WAIT_OBJECT_0);
  EXPECT_EQ(secondExit, 0u);
  std::ifstream err(program.root() / "second.err");
  // The extra parentheses keep this from being read as the declaration of a function. The whole
  // output is compared, so any other message from the second copy fails the test.
  std::string all((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "Gamesampler is already running.\n");
  std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u) << "only the quit question";
  EXPECT_EQ(boxes[0].text, "Do you really want to quit Gamesampler Games?");
}

TEST(SamplerStart, AMissingTextFileEndsTheStartWithItsBoxAndMakesNothing) {
  SamplerSandbox program;
  // The file is removed before anything is loaded and Start is not called, so LoadStringsFile is
  // tested alone.
  std::filesystem::remove(program.ProgramFolder() / "strings.txt");
  compat::ScriptMessageBoxAnswers({IDOK});
  EXPECT_FALSE(LoadStringsFile());
  std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "String file (strings.txt) not found. Unable to run.");
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(GetProductShell(), nullptr) << "no shell was made";
  // The folder above the program's is the second place looked in.
  std::filesystem::copy_file(std::string(VOK_BINARY_DIR) + "/disc/Gamesampler/strings.txt",
                             program.root() / "c" / "strings.txt");
  EXPECT_TRUE(LoadStringsFile());
  EXPECT_STREQ(GetStringById(3300011), "Gamesampler");
}

TEST(SamplerProgram, BackgammonsGettingStartedTakesTheSamplersTexts) {
  SamplerSandbox program;
  program.Start();
  SignIn(program);
  Player &me = *program.shell()->GetMainPlayer();
  // The flags are indexed by room number. This one has to be set before the room is entered for
  // the page to open with it.
  me.GetSettings()->showGettingStarted[DemoShell::kBackgammon] = 1;
  program.RunUntilRoom(kMainScreen);
  gCurrentRoom->ButtonPressed(DemoShell::kBackgammon);
  program.RunUntilRoom(DemoShell::kBackgammon, 60);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  program.SavePicture("sampler-backgammon-getting-started");
  EXPECT_FALSE(HasLine(program.DebugLines(), "iStringIndex")) << "a text asked for is missing";
  bool found = false;
  // The paragraph is searched among all texts of the dialog, so its place in the list doesn't
  // matter.
  for (int i = 0; i < gGettingStartedDialog->GetControls(kControlTexts).Size(); ++i)
    if (auto *text = static_cast<vokText *>(gGettingStartedDialog->GetControls(kControlTexts).At(i)))
      found = found || std::string(text->GetText()) == GetStringById(3001044);
  EXPECT_TRUE(found) << "the first paragraph is text 3001044";
}

TEST(SamplerProgram, RestartingBackgammonAsksTheSamplersQuestionAndNoKeepsThePosition) {
  SamplerSandbox program;
  program.Start();
  SignIn(program);
  program.RunUntilRoom(kMainScreen);
  gCurrentRoom->ButtonPressed(DemoShell::kBackgammon);
  program.RunUntilRoom(DemoShell::kBackgammon, 60);
  ASSERT_NE(roomBack, nullptr);
  RollUntilThePersonMoves(program);
  ASSERT_TRUE(PlayFirstMarkedMove());
  program.RunFrames(2);
  const backgammon::BackPosition before = roomBack->theGame->match.Position();
  // One answer is enough, since the check below allows exactly one box.
  compat::ScriptMessageBoxAnswers({IDNO});
  roomBack->NewGame(false);
  program.RunFrames(3);
  std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, GetStringById(76));
  EXPECT_EQ(boxes[0].caption, GetStringById(75));
  EXPECT_EQ(roomBack->theGame->match.Position(), before) << "No abandons nothing";
}
