// Discstart on an X server of its own with description files that give no first screen, or
// a first screen with an object of no known type: the launcher's box shows on the screen
// before its window does and takes the Return key; with no first screen the launcher then
// ends by itself, with one it shows that screen.
#include "tests/discstart/discstart_sandbox.h"
#include "tests/testshell/xserver.h"
#include "platform/VWindow.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {
const char kNoTitle[] = "Autorun.inf missing or does not contain the proper Title information.";

struct Case {
  const char *name;
  std::optional<std::string> file; // none: no description file at all
  const char *box, *caption;
  bool ends; // the launcher ends after the box
};

const Case kCases[] = {
    {"missing", std::nullopt, kNoTitle, "Error", true},
    {"empty", std::string(), kNoTitle, "Error", true},
    {"zero bytes", std::string(4096, '\0'), kNoTitle, "Error", true},
    {"no sections", std::string("Title=Disc\nBackGround=3500001\n"), kNoTitle, "Error", true},
    {"carriage returns only", std::string("[Lundar]\rTitle=Disc\rBackGround=3500001\r[Screen Initial]\r"), kNoTitle,
     "Error", true},
    {"a bad first object",
     std::string("[Lundar]\nTitle=Disc\nBackGround=3500001\n[Screen Initial]\nObjecta=Rocket\n"),
     "Error: Unknown Object Type.", "Rocket", false},
};

TEST(DiscstartBadDescription, TheBoxIsSeenAndAnsweredAndALauncherWithoutAFirstScreenEnds) {
  XServer server; // one for all: the program's X connection lasts as long as the process
  ASSERT_TRUE(server.Running());
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    DiscstartSandbox sandbox;
    if (c.file)
      sandbox.WriteAutorun(*c.file);
    else
      std::filesystem::remove(sandbox.ProgramFolder() / "autorun.inf");
    // Whoever looks at the screen answers the box that has the caption.
    server.RunInBackground(std::string("for i in $(seq 150); do sleep 0.1; w=$(xwininfo -root -tree | awk '/\"") +
                           c.caption + "\"/ { print $1; exit }'); [ -n \"$w\" ] && xdotool windowfocus $w key Return && break; done");
    compat::ScriptMessageBoxAnswers({});
    int frames = 0;
    bool shown = false;
    sandbox.afterFrame = [&] {
      shown = shown || (sandbox.window() && sandbox.window()->IsVisible());
      if (++frames >= 30)
        sandbox.shell()->RequestQuit(true);
    };
    EXPECT_EQ(sandbox.RunWinMain(), 0);
    const auto boxes = compat::ShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.box);
    EXPECT_EQ(boxes[0].caption, c.caption);
    if (c.ends) {
      EXPECT_LT(frames, 30) << "the launcher went on with no screen to show";
      EXPECT_FALSE(shown);
    } else {
      EXPECT_EQ(frames, 30);
      EXPECT_TRUE(shown) << "the first screen did not show after the box";
    }
  }
}
} // namespace
