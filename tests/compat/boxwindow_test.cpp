// The stand-in's message box: centred on its program's window and kept on the screen, and
// every help topic of the data set whole in its box.
#include "backend/boxwindow.h"
#include "win32/help.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {
const std::vector<std::pair<int, std::string>> kOk = {{IDOK, "OK"}};
const RECT kScreen{0, 0, 1024, 768};

int Width(const RECT &r) { return r.right - r.left; }
int Height(const RECT &r) { return r.bottom - r.top; }

TEST(BoxWindow, StandsCentredOnItsWindowAndInsideTheScreen) {
  const struct {
    RECT owner;
    bool centred; // else pushed back onto the screen
  } kCases[] = {
      {{320, 272, 960, 752}, true},   // the window of the fault: the box stood at 812,670
      {{0, 0, 640, 480}, true},
      {{192, 144, 832, 624}, true},
      {{700, 600, 1340, 1080}, false}, // partly off the screen's right and bottom
      {{-500, -400, 140, 80}, false},  // partly off its left and top
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.owner.left);
    const compat::BoxLayout box = compat::LayOutBox("Something to say.", "Caption", kOk, c.owner, kScreen);
    const RECT &w = box.window;
    EXPECT_GE(w.left, kScreen.left);
    EXPECT_GE(w.top, kScreen.top);
    EXPECT_LE(w.right, kScreen.right);
    EXPECT_LE(w.bottom, kScreen.bottom);
    if (c.centred) {
      EXPECT_LE(std::abs((w.left + w.right) - (c.owner.left + c.owner.right)), 1);
      EXPECT_LE(std::abs((w.top + w.bottom) - (c.owner.top + c.owner.bottom)), 1);
    }
    EXPECT_TRUE(box.textWhole);
  }
}

TEST(BoxWindow, ButtonsAndTextLieInsideTheBox) {
  const compat::BoxLayout box = compat::LayOutBox(std::string(900, 'w') + " end", "A caption",
                                                  {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}},
                                                  {0, 0, 640, 480}, kScreen);
  const RECT inside{0, 0, Width(box.window), Height(box.window)};
  auto within = [&](const RECT &r) {
    return r.left >= inside.left && r.top >= inside.top && r.right <= inside.right && r.bottom <= inside.bottom;
  };
  ASSERT_EQ(box.buttons.size(), 3u);
  for (const auto &b : box.buttons)
    EXPECT_TRUE(within(b.rect));
  EXPECT_TRUE(within(box.text));
  EXPECT_GE(box.buttons[0].rect.top, box.text.bottom);
  EXPECT_FALSE(box.textWhole); // one word wider than any box cannot be whole
}

// Each topic of both help files, as the help viewer shows it, fits whole in a box no larger
// than the program's 640 x 480 window, so it is whole on any screen the program fits.
TEST(BoxWindow, EveryHelpTopicOfTheDataSetIsWholeInItsBox) {
  for (const char *file : {"Gamehall/board.hlp", "Gamesampler/sampler.hlp"}) {
    const std::string path = std::string(VOK_BINARY_DIR) + "/disc/" + file;
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::vector<unsigned long> topics;
    for (std::string line; std::getline(in, line);)
      if (line.rfind("[topic ", 0) == 0)
        topics.push_back(std::stoul(line.substr(7)));
    ASSERT_FALSE(topics.empty()) << path;
    for (unsigned long topic : topics) {
      SCOPED_TRACE(std::string(file) + " " + std::to_string(topic));
      compat::ScriptMessageBoxAnswers({IDOK});
      std::string windowsPath = "Z:" + path;
      std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
      WinHelpA(nullptr, windowsPath.c_str(), HELP_CONTEXT, topic);
      const auto shown = compat::ShownMessageBoxes();
      ASSERT_EQ(shown.size(), 1u);
      const RECT window{192, 144, 832, 624};
      const compat::BoxLayout box = compat::LayOutBox(shown[0].text, shown[0].caption, kOk, window, kScreen);
      EXPECT_TRUE(box.textWhole);
      EXPECT_LE(Width(box.window), 640);
      EXPECT_LE(Height(box.window), 480);
    }
  }
  compat::TakeHelpRequests();
}
} // namespace
