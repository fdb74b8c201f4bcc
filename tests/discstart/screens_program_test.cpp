// The launcher with the data set: its window, its screens as pictures, and its buttons.
#include "discstart_sandbox.h"
#include "discstart/DiscstartRoom.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "win32/handles.h"
#include "win32/sync.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokplane.h"
#include "tests/testshell/contrast.h"
#include "tests/testshell/png.h"
#include "platform/FrameBuffer.h"
#include "win32/msgbox.h"
#include "win32/print.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
// Counts push buttons on the main plane only; it asks gShell, so a sandbox must have been started.
int ButtonCount() { return gShell->GetMainPlane()->GetControls(kControlButtons).Size(); }
} // namespace

TEST(DiscstartScreens, TheWindowWaitsForTheFirstScreenAndTakesItsPicturesSize) {
  DiscstartSandbox sandbox;
  sandbox.Start();
  ASSERT_NE(sandbox.window(), nullptr);
  // The window exists after Start but stays hidden until the first screen gives it a size, so it
  // is never seen empty or in a wrong size.
  EXPECT_FALSE(sandbox.window()->IsVisible());
  sandbox.RunFrames(2);
  ASSERT_NE(sandbox.room(), nullptr);
  EXPECT_TRUE(sandbox.window()->IsVisible());
  EXPECT_EQ(sandbox.window()->GetWidth(), 600);
  EXPECT_EQ(sandbox.window()->GetHeight(), 420);
  EXPECT_STREQ(sandbox.window()->GetTitle(), "Game Disc: Welcome");
  EXPECT_TRUE(static_cast<Shell *>(gShell)->IsSongPlaying());
  EXPECT_EQ(ButtonCount(), 5);
  EXPECT_TRUE(std::filesystem::exists(sandbox.SavePicture("discstart_initial")));
}

// The welcome heading (at 220, 110) reads against the screen behind it.
TEST(DiscstartScreens, TheWelcomeHeadingStandsOutFromItsBackground) {
  DiscstartSandbox sandbox;
  sandbox.Start();
  sandbox.RunFrames(2);
  // Draws the whole screen into the frame buffer before its pixels are read.
  sandbox.window()->RedrawAll();
  const FrameBuffer &frame = *sandbox.window()->GetFrameBuffer();
  // Collects 200 by 20 pixels, 4000 in all, which hold both the letters and the picture behind
  // them.
  std::vector<uint32_t> patch;
  for (int y = 110; y < 130; ++y)
    for (int x = 220; x < 420; ++x)
      patch.push_back(frame.GetPixel(x, y));
  EXPECT_GE(contrast::TextRatio(patch), 4.5);
}

TEST(DiscstartScreens, ButtonsChangeScreensAskAndLeave) {
  DiscstartSandbox sandbox;
  sandbox.Start();
  sandbox.RunFrames(2);
  // Clicks are given in window pixels. The new screen is already current when Click returns, but
  // frames must run before a picture shows it.
  sandbox.Click(60, 210); // Options
  EXPECT_STREQ(sandbox.room()->GetCurrent().name, "Options");
  EXPECT_STREQ(sandbox.window()->GetTitle(), "Game Disc: Options");
  sandbox.RunFrames(2);
  sandbox.SavePicture("discstart_options");
  sandbox.Click(400, 310); // Back
  EXPECT_STREQ(sandbox.room()->GetCurrent().name, "Initial");
  // The answer has to be waiting before the click, because the click itself opens the box and acts
  // on the reply.
  compat::ScriptMessageBoxAnswers({IDYES});
  sandbox.Click(60, 250); // About, answered Yes
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "Show the screen about the disc?");
  EXPECT_STREQ(sandbox.room()->GetCurrent().name, "About");
  sandbox.RunFrames(2);
  sandbox.SavePicture("discstart_about");
  // Exit is clicked at its place on the first screen, so the way back there comes first.
  sandbox.Click(540, 310); // Back
  sandbox.Click(60, 350);  // Exit
  EXPECT_TRUE(sandbox.shell()->IsQuitFlagSet());
}

namespace {
// Joins text and caption, so one comparison covers both and also the number and order of the
// boxes.
std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const auto &box : compat::ShownMessageBoxes())
    texts.push_back(box.text + " | " + box.caption);
  return texts;
}
} // namespace

// The first screen printed on a page and each screen's Print saying that it printed; the
// print dialog's Cancel prints and says nothing, and a page the printer did not take says so.
TEST(DiscstartScreens, PrintsAScreenOnAPageAndSaysWhetherItWasPrinted) {
  DiscstartSandbox sandbox;
  sandbox.Start();
  sandbox.RunFrames(2);
  const std::vector<std::string> kPrinted{"The screen was sent to the printer. | Print"};
  // The printer's state outlives a sandbox; resetting it here and at the end keeps the page counts
  // apart from other tests.
  compat::ResetPrinter();
  compat::SetPrintOutputFolder((sandbox.root() / "printed").string());
  compat::SetPrintDialogAnswer(true);
  compat::ScriptMessageBoxAnswers({});
  sandbox.Click(60, 290); // Print
  ASSERT_EQ(compat::PrintedPages().size(), 1u);
  std::filesystem::copy_file(compat::PrintedPages()[0], TestPicturePath("discstart_printed_page"),
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(ButtonCount(), 5); // the shown screen keeps its buttons
  EXPECT_EQ(ShownTexts(), kPrinted);

  compat::SetPrintDialogAnswer(false);
  compat::ScriptMessageBoxAnswers({});
  sandbox.Click(60, 290); // the dialog's Cancel
  // The count still includes the page from the first click, so 1 means that nothing was added.
  EXPECT_EQ(compat::PrintedPages().size(), 1u);
  EXPECT_TRUE(ShownTexts().empty());

  // An ordinary file stands where the output folder should be, so the page cannot be stored
  // although the dialog was accepted.
  const auto notAFolder = sandbox.root() / "printed-file";
  std::ofstream(notAFolder) << "a file where the pages would go";
  compat::SetPrintOutputFolder(notAFolder.string());
  compat::SetPrintDialogAnswer(true);
  compat::ScriptMessageBoxAnswers({});
  sandbox.Click(60, 290); // the page cannot be written
  EXPECT_EQ(compat::PrintedPages().size(), 1u);
  EXPECT_EQ(ShownTexts(),
            std::vector<std::string>{"The screen could not be printed: the page did not reach the printer. | Print"});

  // Makes printing possible again; the dialog's answer is still true from the step before.
  compat::SetPrintOutputFolder((sandbox.root() / "printed").string());
  sandbox.Click(60, 210); // Options, whose Print prints it in landscape
  sandbox.RunFrames(2);
  compat::ScriptMessageBoxAnswers({});
  sandbox.Click(475, 310);
  EXPECT_EQ(compat::PrintedPages().size(), 2u);
  EXPECT_EQ(ShownTexts(), kPrinted);
  compat::ResetPrinter();
}

TEST(DiscstartScreens, AScriptedBoxIsDrawnOverTheScreen) {
  DiscstartSandbox sandbox;
  sandbox.Start();
  sandbox.RunFrames(2);
  // The action is looked up in the section of the current screen, so Options must be showing
  // before it is run by name.
  sandbox.Click(60, 210); // Options
  compat::ScriptMessageBoxAnswers({IDOK});
  // The box's last picture stays in the frame buffer until the next frame repaints it.
  ASSERT_TRUE(sandbox.room()->DoSingleAction("SpeechOff", 0, nullptr, gShell->GetMainPlane()));
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "Speech is not chosen.");
  EXPECT_TRUE(std::filesystem::exists(sandbox.SavePicture("discstart_box")));
}

TEST(DiscstartProgram, DoesNotStartWhileTheProductRuns) {
  DiscstartSandbox sandbox;
  HANDLE product = CreateMutexA(nullptr, FALSE, "board.prf"); // as Gamehall holds it
  // Asked right after CreateMutexA, before another call can change it. Success means the mutex is
  // new; had it existed already, the code would be ERROR_ALREADY_EXISTS.
  ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  int frames = 0;
  sandbox.afterFrame = [&] { ++frames; };
  EXPECT_EQ(sandbox.RunWinMain(), 0);
  EXPECT_EQ(frames, 0);
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
  // Without this the name would stay taken and the next test's launcher would refuse to start.
  CloseHandle(product);
}

TEST(DiscstartProgram, RunsUntilItsExitButton) {
  DiscstartSandbox sandbox;
  int frames = 0;
  bool sawRoom = false;
  sandbox.afterFrame = [&] {
    ++frames;
    // Stays true once a room was seen, because the room can no longer be asked for after the
    // program has ended.
    sawRoom = sawRoom || sandbox.room() != nullptr;
    // By the third frame the first screen is up. The pointer is moved onto Exit first, then the
    // button goes down and up, as a real click would.
    if (frames == 3) {
      HWND window = dynamic_cast<Window *>(sandbox.window())->GetHandle();
      compat::InjectMouseMove(window, 60, 350);
      compat::InjectMouseButton(window, 60, 350, 0, true);
      compat::InjectMouseButton(window, 60, 350, 0, false);
    }
    if (frames > 100)
      sandbox.shell()->RequestQuit(true); // the button failed: end the test anyway
  };
  EXPECT_EQ(sandbox.RunWinMain(), 0);
  EXPECT_TRUE(sawRoom);
  // Ending by the emergency quit takes more than 100 frames, so a count below 10 proves that the
  // Exit button did it.
  EXPECT_LT(frames, 10);
}
