// The help viewer's stand-in: a topic of the help file is shown in a box with its title,
// the file's other topics left out; a missing file or topic says help is not on the disc.
#include "temp_folder.h"
#include "win32/help.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

TEST(Help, ATopicIsShownWithItsTitleAndAMissingOneSaysSo) {
  TempDrives drives;
  drives.Write("c/game.hlp", "; notes\r\n[topic 1 Board Games]\r\nFirst line.\r\n\r\nSecond.\r\n\r\n"
                             "[topic 12 Other]\r\nNot this.\r\n[topic 120 Near]\r\nNor this.\r\n");
  struct Case {
    const char *file;
    unsigned long topic;
    const char *caption, *text;
  } cases[] = {{"C:\\game.hlp", 1, "Board Games", "First line.\n\nSecond."},
               {"C:\\game.hlp", 12, "Other", "Not this."},
               {"C:\\game.hlp", 2, "Help", "The help for this is not on this disc."},
               {"C:\\missing.hlp", 1, "Help", "The help for this is not on this disc."}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.topic));
    compat::ScriptMessageBoxAnswers({IDOK});
    WinHelpA(nullptr, c.file, HELP_CONTEXT, c.topic);
    auto shown = compat::ShownMessageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, c.caption);
    EXPECT_EQ(shown[0].text, c.text);
  }
  compat::ScriptMessageBoxAnswers({});
  WinHelpA(nullptr, "C:\\game.hlp", HELP_QUIT, 0);
  EXPECT_TRUE(compat::ShownMessageBoxes().empty()) << "closing the viewer shows nothing";
  compat::TakeHelpRequests();
}
