// A program talked to over pipes: lines go in and come out, a silent program times out and
// is ended, a program that is missing does not start.
#include "win32/piped_process.h"

#include <gtest/gtest.h>

TEST(PipedProcess, LinesGoInAndComeOut) {
  compat::PipedProcess cat;
  ASSERT_TRUE(cat.Start({"cat"}));
  ASSERT_TRUE(cat.Write("one\r\ntwo\n"));
  std::string line;
  ASSERT_TRUE(cat.ReadLine(line, 5000));
  EXPECT_EQ(line, "one");
  ASSERT_TRUE(cat.ReadLine(line, 5000));
  EXPECT_EQ(line, "two");
  cat.CloseInput();
  EXPECT_FALSE(cat.ReadLine(line, 5000)) << "the end of the output";
  EXPECT_FALSE(cat.TimedOut());
}

TEST(PipedProcess, TheEnvironmentAndTheErrorOutputReachTheReader) {
  compat::PipedProcess shell;
  ASSERT_TRUE(shell.Start({"sh", "-c", "echo \"$PIPED_TEST\"; echo oops >&2"}, {"PIPED_TEST=given"}));
  std::string text;
  ASSERT_TRUE(shell.ReadAll(text, 5000));
  EXPECT_EQ(text, "given\noops\n");
}

TEST(PipedProcess, ASilentProgramTimesOutAndIsEnded) {
  compat::PipedProcess silent;
  ASSERT_TRUE(silent.Start({"sleep", "600"}));
  std::string text;
  EXPECT_FALSE(silent.ReadAll(text, 100));
  EXPECT_TRUE(silent.TimedOut());
  EXPECT_TRUE(silent.Running());
  silent.Kill();
  EXPECT_FALSE(silent.Running());
}

TEST(PipedProcess, AMissingProgramDoesNotStart) {
  compat::PipedProcess missing;
  EXPECT_FALSE(missing.Start({"no-such-program-here"}));
  EXPECT_FALSE(missing.Running());
  EXPECT_FALSE(missing.Write("x\n"));
}
