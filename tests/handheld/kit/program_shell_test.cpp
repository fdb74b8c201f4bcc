/*
 * Runs the program shell headless, from the creation of its window to its end. Start opens the
 * program, taps and steps of the fake clock serve as input, and Pump delivers the waiting
 * messages, returning false once the program has ended. The checks then read the events recorded
 * for each form, the state of the windows or the composed screen. Events that travel as messages
 * are seen only after a Pump, so the order of input, Pump and check matters.
 */
#include "shell_fixture.h"
#include "win32/debug.h"
#include "wince/dialog.h"

#include <algorithm>

class Shell : public ShellTest {
protected:
  // The newest event of a kind: paints come whenever the queue runs dry, so other
  // events can follow the one a test looks at.
  kit::KitEvent Last(uint16_t form, uint32_t kind) {
    // Searched from the back for the newest match. With no match a default record comes back, so a
    // test should check Count first.
    const std::vector<kit::KitEvent> &events = FormEvents()[form];
    auto it = std::find_if(events.rbegin(), events.rend(), [&](const kit::KitEvent &e) { return e.kind == kind; });
    return it == events.rend() ? kit::KitEvent{} : *it;
  }
};

TEST_F(Shell, StartsTheProgramInTheApplicationAreaAndRefusesASecondCopy) {
  Start();
  RECT r{};
  GetWindowRect(window_, &r);
  EXPECT_EQ(r.top, kHandheldBarHeight);
  // The 320 rows of the screen less the title bar and the menu bar.
  EXPECT_EQ(r.bottom - r.top, 268);
  EXPECT_EQ(kit::GetActiveFormId(), 1000);
  EXPECT_EQ(Count(1000, kit::EVENT_FORM_OPEN), 1);
  EXPECT_FALSE(kit::CreateMainWindow(reinterpret_cast<HINSTANCE>(1), SW_SHOW)) << "the running copy holds the lock";
  EXPECT_EQ(FindWindowW(W("kittest").c_str(), W("Kit Test").c_str()), window_) << "class from entry 3";
}

// Without a lock folder the program still gets the handheld's screen, both bars drawn;
// the trace says why another copy cannot find it, and a second start in this process is
// still refused through the window itself.
TEST_F(Shell, AMissingLockFolderStillGivesTheScreenAndTheTraceSaysWhy) {
  compat::SetLockFolder((sandbox_.root / "no-such-folder").string());
  std::string trace;
  compat::SetDebugOutput([&](const char *text) { trace += text; });
  Start();
  // The hook writes into the local trace string, so it is taken off before that string goes out of
  // scope.
  compat::SetDebugOutput(nullptr);
  Pump();
  compat::PresentHandheldScreen();
  const std::vector<uint32_t> screen = compat::HandheldScreenPixels();
  // Row 2, column 200 lies in the title bar; the mask drops the top byte, which is no part of the
  // colour.
  EXPECT_EQ(screen[size_t(2 * kHandheldScreenWidth + 200)] & 0xFFFFFF, 0x002478u) << "the title bar";
  EXPECT_EQ(screen[size_t((kHandheldScreenHeight - 3) * kHandheldScreenWidth + 200)] & 0xFFFFFF, 0xD4D0C8u)
      << "the menu bar";
  EXPECT_NE(trace.find("cannot be made"), std::string::npos) << trace;
  EXPECT_FALSE(kit::CreateMainWindow(reinterpret_cast<HINSTANCE>(1), SW_SHOW)) << "this copy's window is found";
}

TEST_F(Shell, TapsReachTheActiveFormAndASecondTapInTheSameMillisecondIsDropped) {
  Start();
  compat::TapHandheldScreen(30, kHandheldBarHeight + 40, true);
  compat::TapHandheldScreen(31, kHandheldBarHeight + 41, false); // same millisecond: dropped
  Pump();
  ASSERT_EQ(Count(1000, kit::EVENT_PEN_DOWN), 1);
  EXPECT_EQ(Count(1000, kit::EVENT_PEN_UP), 0);
  const kit::KitEvent pen = Last(1000, kit::EVENT_PEN_DOWN);
  EXPECT_EQ(pen.x, 30);
  // The form sees rows counted from below the title bar, so the bar's height is gone from the
  // tapped position.
  EXPECT_EQ(pen.y, 40);

  kit::GotoForm(1200);
  // Checked without a Pump: GotoForm delivers the close event before it returns.
  EXPECT_EQ(Count(1000, kit::EVENT_FORM_CLOSE), 1) << "the close event reaches the form being left";
  // Without this step the next tap would fall in the same millisecond as the earlier ones and be
  // dropped.
  clock_.Advance(1);
  compat::TapHandheldScreen(100, kHandheldBarHeight + 100, true);
  Pump();
  EXPECT_EQ(Count(1200, kit::EVENT_PEN_DOWN), 1);
  EXPECT_EQ(Count(1000, kit::EVENT_PEN_DOWN), 1);
}

TEST_F(Shell, TimerGivesIdleEventsAndPaintGivesUpdates) {
  Start();
  Pump();
  clock_.Advance(50);
  Pump();
  EXPECT_EQ(Count(1000, kit::EVENT_IDLE), 1);
  clock_.Advance(100);
  Pump();
  // Only a lower bound, as the number of idle events in one long step of the clock is not fixed.
  EXPECT_GE(Count(1000, kit::EVENT_IDLE), 2);
  // Starting has already caused paints, so the check below counts from here.
  const int updates = Count(1000, kit::EVENT_FORM_UPDATE);
  InvalidateRect(window_, nullptr, TRUE);
  InvalidateRect(window_, nullptr, TRUE);
  Pump();
  EXPECT_EQ(Count(1000, kit::EVENT_FORM_UPDATE), updates + 1) << "two invalidations, one paint";
}

TEST_F(Shell, MenuBarDropDownSendsCommandsAndUnhandledOnesFallThrough) {
  Start();
  kit::SetMenuBar(kit::GetActiveForm(), 102);
  auto bar = compat::CurrentMenuBar();
  ASSERT_EQ(bar.size(), 2u);
  EXPECT_EQ(bar[0].label, "File");
  EXPECT_EQ(bar[1].label, "Help");
  ASSERT_EQ(bar[0].items.size(), 3u);
  EXPECT_TRUE(bar[0].items[1].separator);
  EXPECT_FALSE(bar[0].items[2].enabled);
  compat::TapHandheldScreen(10, kHandheldScreenHeight - 10, true);
  EXPECT_EQ(compat::OpenDropDown(), 0);
  // The list opens upwards from the menu bar in rows of 20 pixels. Three rows above the bar is the
  // top of the first item, and 5 more pixels land inside it.
  compat::TapHandheldScreen(20, kHandheldScreenHeight - kHandheldBarHeight - 3 * 20 + 5, true); // "New Game"
  EXPECT_EQ(compat::OpenDropDown(), -1);
  Pump();
  ASSERT_EQ(Count(1000, kit::EVENT_MENU), 1);
  EXPECT_EQ(Last(1000, kit::EVENT_MENU).MenuCommand(), 40013);
  // Sent straight to the window, so the answer comes back at once without a Pump.
  EXPECT_EQ(SendMessageW(window_, WM_COMMAND, 40099, 0), 0) << "not handled: DefWindowProc answers";
  kit::SetMenuBar(kit::GetActiveForm(), 103);
  EXPECT_FALSE(compat::CurrentMenuBar()[0].enabled);
  compat::TapHandheldScreen(10, kHandheldScreenHeight - 10, true);
  EXPECT_EQ(compat::OpenDropDown(), -1) << "a disabled button opens nothing";
}

TEST_F(Shell, OkButtonSavesThroughTheExitEventBeforeTheProgramStops) {
  Start();
  bool stopped = false, exitBeforeStop = false;
  // Looks at the recorded events at the moment of stopping; a check after Pump could not tell
  // which of the two came first.
  TestProgram::Get().stop = [&] {
    stopped = true;
    auto kinds = TestProgram::Get().Kinds();
    exitBeforeStop = std::find(kinds.begin(), kinds.end(), uint32_t(kit::EVENT_WINDOW_EXIT)) != kinds.end();
  };
  compat::TapHandheldScreen(kHandheldScreenWidth - 10, 10, true);
  EXPECT_FALSE(Pump()) << "the program ends";
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(exitBeforeStop);
  EXPECT_FALSE(IsWindow(window_));
}

TEST_F(Shell, AlertRunsItsDialogUntilATapOnOk) {
  Start();
  // ShowAlert does not return until the dialog is answered, so the tap has to come from inside its
  // message loop. The made-up event is posted beforehand, and when the loop dispatches it the
  // dialog is open and its position can be read.
  TestProgram::Get().dispatch = [](kit::KitEvent *e) {
    if (e->kind != 0x7777)
      return false;
    RECT r{};
    GetWindowRect(compat::OpenDialog(), &r);
    compat::TapHandheldScreen(r.left + 50, r.top + 85, true); // the OK button
    return true;
  };
  kit::KitEvent tapLater;
  tapLater.kind = 0x7777;
  kit::ForwardEventAsMessage(&tapLater);
  EXPECT_EQ(kit::ShowAlert(115), 0);
  EXPECT_EQ(compat::OpenDialog(), nullptr);
  EXPECT_EQ(kit::ShowAlert(999), 0xFFFF) << "a missing dialog";
}

TEST_F(Shell, AlertSoundsBeepAndWaveResourcesPlay) {
  Start();
  compat::ClearBeeps();
  for (int kind : {1, 3, 4, 5, 6, 9})
    kit::PlayAlertSound(kind);
  // Six kinds go in and five beeps come out, so one kind is silent. The values are the icon flags
  // that MessageBeep takes, such as 0x10 for an error.
  EXPECT_EQ(compat::Beeps(), (std::vector<UINT>{0x40, 0x10, 0, 0x30, 0x20}));
  EXPECT_TRUE(PlaySoundW(MAKEINTRESOURCEW(5), nullptr, SND_RESOURCE | SND_ASYNC));
  ASSERT_FALSE(compat::PlayedSounds().empty());
  EXPECT_EQ(compat::PlayedSounds().back().id, 5);
  EXPECT_FALSE(PlaySoundW(MAKEINTRESOURCEW(6), nullptr, SND_RESOURCE));
}
