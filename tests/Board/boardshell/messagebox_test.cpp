// The program's own message box and the about box in a running Gamehall: keys and clicks
// answer the box through the window's real input path, its layout follows its picture,
// and the about box opens from the Help menu and closes with its button.
#include "shell/AboutDialog.h"
#include "shell/Room.h"
#include "platform/StringManager.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "shell/vokmessagebox.h"
#include "voklib/voktext.h"
#include "win32/input.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
// Checks message boxes and the about box by their answers, their layout and the plane that is
// modal. A message box holds its caller until it is answered, so the tests queue the key or click
// first and then run the box, which picks it up. The about box is opened by a command and returns
// at once, so its key is followed by frames instead.
const int kAboutCommand = 100061;

class MessageBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    program.RunFrames(2);
    ASSERT_NE(gCurrentShellRoom, nullptr);
    // Leaves no scripted answer that could answer a box in place of the injected input.
    compat::ScriptMessageBoxAnswers({});
  }
  static void Press(int virtualKey) {
    compat::InjectKey(nullptr, virtualKey, true);
    compat::InjectKey(nullptr, virtualKey, false);
  }
  // Sends characters, not key strokes: letters and the space go this way, Enter and Escape through
  // Press.
  static void Type(const char *text) { compat::InjectText(nullptr, text); }
  static void Click(int x, int y) { InjectClick(nullptr, x, y); }
  GamehallSandbox program;
};

// A box that leaves a picture of itself as it is answered.
class PicturedBox : public vokMessageBox {
public:
  // Keeps the pointer, not a copy, so the name must outlive the box, as a string literal does.
  explicit PicturedBox(const char *name) : vokMessageBox(true, nullptr), name_(name) {}
  // The picture has to be taken before the base class handles the button, because an answered box
  // is no longer shown.
  void ButtonPressed(int id) override {
    if (VWindow *window = gApplication->GetWindow()) {
      window->RedrawAll();
      SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath(name_));
    }
    vokMessageBox::ButtonPressed(id);
  }

private:
  const char *name_;
};
} // namespace

TEST_F(MessageBoxTest, KeysAnswerByStyle) {
  struct Case {
    const char *name;
    unsigned int style;
    std::function<void()> input;
    int answer;
    bool answeredByInput; // else nobody answered and the headless fallback did
  };
  // The last two rows both give IDOK, so the answer alone cannot tell them apart. The number of
  // boxes that reached the fallback does: 0 for Enter, 1 for Escape.
  const Case cases[] = {
      {"Yes/No, Enter", MB_YESNO, [] { Press(VK_RETURN); }, IDYES, true},
      {"Yes/No, Escape", MB_YESNO, [] { Press(VK_ESCAPE); }, IDNO, true},
      {"Yes/No, y", MB_YESNO, [] { Type("y"); }, IDYES, true},
      {"Yes/No, n", MB_YESNO, [] { Type("n"); }, IDNO, true},
      {"OK/Cancel, Escape", MB_OKCANCEL, [] { Press(VK_ESCAPE); }, IDCANCEL, true},
      {"OK/Cancel, space", MB_OKCANCEL, [] { Type(" "); }, IDOK, true},
      {"OK, Enter", MB_OK, [] { Press(VK_RETURN); }, IDOK, true},
      {"OK, Escape does not answer", MB_OK, [] { Press(VK_ESCAPE); }, IDOK, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    compat::ScriptMessageBoxAnswers({});
    // Must come before the call below, which returns only with an answer.
    c.input();
    EXPECT_EQ(ShowMessageBox("Really?", "Question", c.style), c.answer);
    EXPECT_EQ(compat::ShownMessageBoxes().size(), c.answeredByInput ? 0u : 1u);
  }
}

TEST_F(MessageBoxTest, TheButtonsSitByThePicturesSize) {
  vokMessageBox pair(true, nullptr);
  // Waits in the queue to end the Run below; the controls can still be read afterwards.
  Press(VK_RETURN);
  pair.Run("Caption", "Two buttons", MB_YESNO, -1);
  EXPECT_EQ(pair.GetPicture(), 3000224);
  ASSERT_EQ(pair.GetWidth(), 258);
  ASSERT_EQ(pair.GetHeight(), 160);
  // Centred on a 640 by 480 screen: left 191, top 160.
  EXPECT_EQ(pair.GetLeft(), (640 - 258) / 2);
  EXPECT_EQ(pair.GetTop(), (480 - 160) / 2);
  vokButton *yes = pair.GetButton(0), *no = pair.GetButton(1);
  ASSERT_TRUE(yes && no);
  // Two buttons 84 wide with a gap of 10 are centred as a pair: Yes covers 40 to 124 and No starts
  // at 134.
  EXPECT_EQ(yes->GetLeft(), (258 - 84 - 84 - 10) / 2);
  EXPECT_EQ(no->GetLeft(), 258 / 2 + 5);
  EXPECT_EQ(yes->GetTop(), 160 - 24 - 13);
  EXPECT_STREQ(yes->GetLabelText(), "Yes");
  EXPECT_STREQ(no->GetLabelText(), "No");
  EXPECT_STREQ(pair.GetText(0)->GetText(), "Caption");
  EXPECT_STREQ(pair.GetText(1)->GetText(), "Two buttons");

  vokMessageBox single(true, nullptr);
  Press(VK_RETURN);
  single.Run("Caption", "One button", MB_OK, -1);
  // A lone button is centred by itself, at 87, and the second one is hidden.
  EXPECT_EQ(single.GetButton(0)->GetLeft(), (258 - 84) / 2);
  EXPECT_FALSE(single.GetButton(1)->IsShown());
  EXPECT_STREQ(single.GetButton(0)->GetLabelText(), "OK");
  EXPECT_EQ(single.GetAnswer(), IDOK);
}

TEST_F(MessageBoxTest, AClickOnTheSecondButtonAnswersIt) {
  PicturedBox box("gamehall-message-box");
  const int left = (640 - 258) / 2, top = (480 - 160) / 2;
  // Worked out in screen coordinates before the box exists: the point (345, 293) lies 20 pixels
  // right of and 10 below the corner of No, at (325, 283).
  Click(left + 258 / 2 + 5 + 20, top + 160 - 24 - 13 + 10);
  box.Run("Leaving the Game", "A game is in progress. Do you want to leave it?", MB_YESNO, -1);
  EXPECT_EQ(box.GetAnswer(), IDNO);
  EXPECT_FALSE(box.IsShown());
  // An empty list shows that the click gave the answer and not the fallback.
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
}

TEST_F(MessageBoxTest, TheAboutBoxOpensFromItsCommandAndClosesWithItsButton) {
  gCurrentShellRoom->HandleMenuCommand(kAboutCommand, 100055);
  vokPlane *about = gShell->GetModalPlane();
  // The cast also gives null when no plane is modal, so a box that failed to open stops the test
  // here.
  ASSERT_NE(dynamic_cast<AboutDialog *>(about), nullptr);
  EXPECT_EQ(about->GetPicture(), 3000243);
  EXPECT_STREQ(about->GetText(0)->GetText(), "About Board Games");
  EXPECT_STREQ(about->GetText(1)->GetText(), "Version 1.0");
  EXPECT_EQ(about->GetText(1)->GetLeft(), -10 + 92);
  EXPECT_EQ(about->GetText(2)->GetTop(), 70) << "one line of version";
  EXPECT_EQ(about->GetText(3)->GetTop(), 90);
  program.RunFrames(1);
  if (VWindow *window = gApplication->GetWindow()) {
    window->RedrawAll();
    SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath("gamehall-about-box"));
  }
  // A second About while it is open makes no second box.
  gCurrentShellRoom->HandleMenuCommand(kAboutCommand, 100055);
  // The same pointer means the first box is still the modal one.
  EXPECT_EQ(gShell->GetModalPlane(), about);
  Press(VK_RETURN);
  program.RunFrames(2);
  // Looks at whatever is modal now and leaves the old pointer alone. The check also holds when
  // another plane has become modal.
  EXPECT_EQ(dynamic_cast<AboutDialog *>(gShell->GetModalPlane()), nullptr);
}

TEST_F(MessageBoxTest, ALongerVersionMovesTheLinesBelowIt) {
  // The bars separate lines, so this version text has three.
  const char table[] = "SID_BOARD_ABOUTVERSION Version 1.0|Build 7|Test disc\n";
  // Loaded before CreateControls, which builds the texts from it. The size leaves out the
  // terminating zero.
  StringManager::Instance().LoadFromText(reinterpret_cast<const uint8_t *>(table), sizeof table - 1);
  AboutDialog about;
  about.CreateControls();
  vokText *version = about.GetText(1);
  ASSERT_NE(version, nullptr);
  ASSERT_EQ(version->CountLines(), 3);
  const int lineHeight = version->GetLineHeight();
  // With a height of 0 the places expected below would be the unmoved 70 and 90.
  EXPECT_GT(lineHeight, 0);
  // The layout allows for one line, so the two extra ones push both texts down: a line height of
  // 12 would give 94 and 114.
  EXPECT_EQ(about.GetText(2)->GetTop(), 70 + 2 * lineHeight);
  EXPECT_EQ(about.GetText(3)->GetTop(), 90 + 2 * lineHeight);
  EXPECT_GE(version->GetHeight(), 3 * lineHeight);
}
