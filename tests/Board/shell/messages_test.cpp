/*
 * Checks the shell's text and quitting helpers inside a headless program: the trace log, names
 * joined by an ampersand, message boxes, the dialogs file and the question before quitting.
 * Settings are written before Start where the start has to see them, and later where a test shows
 * that they are read anew. Results come back through the host's files, the texts on the main plane
 * and the record of message boxes, whose answers are scripted beforehand.
 */
#include "tests/Board/voklib/testfonts.h"
#include "tests/testshell/headless.h"
#include "shell/shellfuncs.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {
// Reads in binary so that line ends are compared exactly as written. A file that cannot be opened
// gives an empty string.
std::string ReadText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ShellTextTest : public ::testing::Test {
protected:
  ShellTextTest() : program(Options()) {}
  static TestShellOptions Options() {
    TestShellOptions options;
    options.strings["SID_GENERIC_AMPERSAND"] = "&";
    return options;
  }
  void SetUp() override {
    program.WriteSetting("FullScreen", "0");
    // The switch has to be in place before Start, which opens the log.
    program.WriteSetting("DebugStringToFile", "1");
    // An old log and a line traced too early: neither may turn up in the log of this run. The
    // temporary stream is closed at the end of the statement, so the old text is on disk before
    // Start.
    std::ofstream(program.HostPathOf("DEBUGLOG.TXT")) << "last run\n";
    WriteDebugString("before the settings\n");
    program.Start();
    InstallTestFonts();
  }
  // Font 31: every character 6 wide.
  vokText *Text(int id, int width) {
    return gShell->GetMainPlane()->AddText(nullptr, id, "", 31, width, 40, 0, 0, 5, kAlignLeft | kAlignTop, -1);
  }
  HeadlessProgram program;
};
} // namespace

TEST_F(ShellTextTest, TraceLinesGoToANewLogOnceTheSettingsAreOpen) {
  WriteDebugString("one\n");
  DebugPrintf("%s %d\n", "two", 2);
  std::string log = ReadText(program.HostPathOf("DEBUGLOG.TXT"));
  EXPECT_EQ(log.find("last run"), std::string::npos);
  EXPECT_EQ(log.find("before the settings"), std::string::npos);
  // The expected tail is ten characters long, four for "one" and six for "two 2" with their line
  // ends. A shorter log would make the subtraction below wrap round.
  ASSERT_GE(log.size(), 10u);
  EXPECT_EQ(log.substr(log.size() - 10), "one\ntwo 2\n");
}

// One process running the program several times, as the tests do: each run reads the
// switch again and writes a log of its own, whatever the run before it did.
TEST(TraceLog, EachRunReadsTheSwitchAgainAndKeepsItsOwnLog) {
  {
    // Runs first with the switch off, in a scope of its own, so that this program is gone before
    // the next one starts.
    HeadlessProgram quiet;
    quiet.WriteSetting("DebugStringToFile", "0");
    quiet.Start();
    WriteDebugString("a quiet run\n");
  }
  for (const char *run : {"first logged run\n", "second logged run\n"}) {
    HeadlessProgram logged;
    logged.WriteSetting("DebugStringToFile", "1");
    logged.Start();
    WriteDebugString(run);
    const std::string log = ReadText(logged.HostPathOf("DEBUGLOG.TXT"));
    // Only the end is compared, as the program may have traced lines of its own before this one.
    EXPECT_TRUE(log.ends_with(run)) << log;
  }
}

TEST_F(ShellTextTest, AmpersandGoesWhereItFits) {
  Shell &shell = *program.shell();
  // At 30 the field is exactly as wide as "Ann &", and that no longer counts as fitting, so the
  // ampersand moves down to Bob's line.
  const struct {
    int width;
    const char *first, *second, *lines;
  } cases[] = {
      {60, "Ann &", "Bob", "Ann &\nBob"}, // "Ann &" is 30 wide
      {30, "Ann", "& Bob", "Ann\n& Bob"},
  };
  for (const auto &c : cases) {
    vokText *first = Text(1, c.width), *second = Text(2, c.width);
    shell.BuildAmpersandNames("Ann", "Bob", first, second);
    EXPECT_STREQ(first->GetText(), c.first) << c.width;
    EXPECT_STREQ(second->GetText(), c.second) << c.width;
    shell.BuildAmpersandLines("Ann", "Bob", first);
    EXPECT_STREQ(first->GetText(), c.lines) << c.width;
    // Frees ids 1 and 2 for the texts of the next case.
    gShell->GetMainPlane()->RemoveText(nullptr, 1);
    gShell->GetMainPlane()->RemoveText(nullptr, 2);
  }
  // The nines show which slot is skipped: seven counts go into eight slots, and the fourth keeps
  // its 9.
  int32_t record[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  shell.FillCountsRecord(record, 1, 2, 3, 4, 5, 6, 7);
  EXPECT_EQ(std::vector<int32_t>(record, record + 8), (std::vector<int32_t>{1, 2, 3, 9, 4, 5, 6, 7}));
}

TEST_F(ShellTextTest, MessageBoxesAndTheDialogsFile) {
  compat::ScriptMessageBoxAnswers({IDNO});
  EXPECT_EQ(ShowMessageBox("Leave?", "Leaving", MB_YESNO), IDNO);
  // There is no dialogs.txt yet, so the load shows a box of its own and gives null.
  EXPECT_EQ(LoadDialogsFile(), nullptr);
  auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Leave?");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNO));
  EXPECT_EQ(boxes[1].text, "Dialog Resource file (dialogs.txt) not found.  Unable to run.");
  EXPECT_EQ(boxes[1].caption, "Error");

  std::ofstream(program.HostPathOf("dialogs.txt")) << "[Dialog]\nx=1\n";
  char *text = LoadDialogsFile();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "[Dialog]\nx=1\n");
  // The caller owns the loaded text and hands it back here.
  FreeDialogsFile(text);
  char copy[6];
  EXPECT_STREQ(CopyShellString("SID_GENERIC_AMPERSAND", copy, sizeof copy), "&");
}

TEST(ShellQuit, CloseRequestsReadTheSwitchEachTime) {
  HeadlessProgram program;
  program.WriteSetting("FullScreen", "0");
  program.Start();
  Shell &shell = *program.shell();
  // Room 5 is neither the intro nor the exit screen, so quitting has to ask.
  shell.SetCurrentRoomNum(5);
  compat::ScriptMessageBoxAnswers({IDNO});
  gShell->SetModalPlane(gShell->GetMainPlane());
  ConfirmQuit(); // ignored while a modal dialog is open
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
  gShell->SetModalPlane(nullptr);
  ConfirmQuit();
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_FALSE(shell.IsQuitting());
  // Changed while the program runs: the next request quits without a second box, so the switch is
  // not remembered from the start.
  program.WriteSetting("confirmQuit", "0");
  ConfirmQuit();
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_TRUE(shell.IsQuitFlagSet());
}

TEST(ShellQuit, IntroMovieAndExitScreenQuitWithoutAQuestion) {
  for (int room : {1001, 1100}) {
    HeadlessProgram program;
    program.WriteSetting("FullScreen", "0");
    // The question is switched on, so its absence is due to the room alone.
    program.WriteSetting("confirmQuit", "1");
    program.Start();
    compat::ScriptMessageBoxAnswers({});
    program.shell()->SetCurrentRoomNum(room);
    ConfirmQuit();
    EXPECT_TRUE(compat::ShownMessageBoxes().empty()) << room;
    EXPECT_TRUE(program.shell()->IsQuitFlagSet()) << room;
  }
}
