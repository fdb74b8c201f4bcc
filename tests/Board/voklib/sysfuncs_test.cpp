/*
 * Exercises the small system helpers one by one: file sizes and paths, starting programs, debug
 * output, random numbers and the mouse pointer. Tests that need files, settings or a window create
 * a HeadlessProgram, whose root folder backs the drive letters, and call Start() only where the
 * running application matters. Several tests check a helper before Start() on purpose, since it
 * must cope without an application or a window.
 */
#include "tests/testshell/headless.h"
#include "shell/shellfuncs.h"
#include "platform/sysfuncs.h"
#include "win32/debug.h"
#include "win32/files.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(SystemFunctions, FileSizes) {
  HeadlessProgram program;
  std::ofstream(program.root() / "c" / "empty.txt");
  std::ofstream(program.root() / "c" / "five.txt") << "12345";
  // -1 marks a missing file and keeps it apart from an empty one, whose size is 0.
  EXPECT_EQ(GetFileSizeByName("C:\\missing.txt"), -1);
  EXPECT_EQ(GetFileSizeByName("C:\\empty.txt"), 0);
  EXPECT_EQ(GetFileSizeByName("c:\\FIVE.TXT"), 5);
  EXPECT_TRUE(FileExists("C:\\five.txt"));
  EXPECT_TRUE(FileExists("C:\\Program"));
  EXPECT_FALSE(FileExists("C:\\nothing"));
}

// Trailing spaces go, doubled backslashes shrink and a final backslash is added. The leading pair
// of a network path stays, three backslashes in a row come out as two, and an empty path stays
// empty instead of turning into the root "\".
TEST(SystemFunctions, FolderPathsAreCleanedAndEndInABackslash) {
  struct Case {
    const char *in, *out;
  } cases[] = {{"data", "data\\"},
               {"data\\\\sub  ", "data\\sub\\"},
               {"\\\\server\\share", "\\\\server\\share\\"},
               {"a\\\\\\b", "a\\\\b\\"},
               {"   ", "\\"},
               {"", ""}};
  for (const auto &c : cases) {
    // The buffer is larger than the text because the result may be longer than the input: "data"
    // gains a character.
    char path[64];
    std::snprintf(path, sizeof path, "%s", c.in);
    EXPECT_STREQ(NormalizeFolderPath(path), c.out) << '"' << c.in << '"';
  }
}

TEST(SystemFunctions, StartProgramStartsRelativeToTheCurrentFolderAndRefusesLongNames) {
  HeadlessProgram program;
  ASSERT_TRUE(SetCurrentDirectoryA("Z:\\bin"));
  EXPECT_TRUE(StartProgram("true"));
  EXPECT_TRUE(StartProgram("Z:\\bin\\true"));
  EXPECT_FALSE(StartProgram("missing-program.exe"));
  // 300 characters exceed MAX_PATH, which is 260.
  std::string longName(300, 'x');
  EXPECT_FALSE(StartProgram(longName.c_str())) << "a name that does not fit is refused";
}

TEST(SystemFunctions, AssertionsAreLoggedAndShownOnlyWithShowAsserts) {
  HeadlessProgram program;
  program.PutMarkerOnDisc();
  program.Start();
  std::string log;
  compat::SetDebugOutput([&](const char *text) { log += text; });
  ReportAssert("x > 0", "file.cpp", 12);
  EXPECT_EQ(log, "Assert: x > 0\tfile.cpp\t12\n");
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
  // Written after Start() and still effective, so the setting is looked up when an assertion is
  // reported.
  program.WriteSetting("ShowAsserts", "1");
  ReportAssert("y", "f.cpp", 3);
  // The callback refers to the local log, which is destroyed before program is; it must be removed
  // before that.
  compat::SetDebugOutput({});
  auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "y\nf.cpp\nLine: 3");
  EXPECT_EQ(boxes[0].caption, "Assert");
}

TEST(SystemFunctions, DebugPrintfIsBoundedAndReportsLongTexts) {
  std::string log;
  compat::SetDebugOutput([&](const char *text) { log += text; });
  std::string huge(5000, 'z');
  DebugPrintf("%s", huge.c_str());
  compat::SetDebugOutput({});
  // The overlong text is cut and not dropped: the two searches below find a run of 2047 letters
  // but none of 2048.
  EXPECT_NE(log.find("Assert: nBuf < 2047"), std::string::npos);
  EXPECT_EQ(log.find(std::string(2048, 'z')), std::string::npos);
  EXPECT_NE(log.find(std::string(2047, 'z')), std::string::npos);
}

TEST(SystemFunctions, RandomNumbersComeFromTheApplication) {
  EXPECT_EQ(RandomNumber(10), 0) << "no application yet";
  HeadlessProgram program;
  program.Start();
  for (int i = 0; i < 100; ++i) {
    int r = RandomNumber(6);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 6);
  }
  EXPECT_EQ(RandomNumber(0), 0);
}

TEST(SystemFunctions, ThePointerAndTheProgramsWindow) {
  HeadlessProgram program;
  POINT untouched{3, 4};
  ClientToScreenPoint(&untouched); // no window yet
  EXPECT_EQ(untouched.x, 3);
  EXPECT_FALSE(IsOwnWindowInForeground());
  program.Start();
  HideMouseCursor();
  HideMouseCursor();
  ShowMouseCursor();
  // ShowCursor returns the new display count, so -1 means the count was 0 before. Had both hides
  // been counted, it would now be -2.
  EXPECT_EQ(ShowCursor(FALSE), -1) << "one show after two hides makes it visible";
  ShowCursor(TRUE);
  SetScreenCursorPos(150, 90);
  POINT p = GetScreenCursorPos();
  EXPECT_EQ(p.x, 150);
  EXPECT_EQ(p.y, 90);
  ScreenToClientPoint(&p);
  ClientToScreenPoint(&p);
  EXPECT_EQ(p.x, 150) << "the conversions undo each other";
  EXPECT_EQ(p.y, 90);
  program.Stop();
}
