// The window manager's queue, its merging of moves and sizes, modal loops, closing,
// and events posted from another thread.
#include "GuiTestDevice.h"
#include "win32/time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace gui_test;

namespace {
class MoveCounter : public Component {
public:
  void MouseMove(int x, int) override { xs.push_back(x); }
  void MouseDown(int, int, int) override { ++presses; }
  std::vector<int> xs;
  int presses = 0;
};

struct ManagerFixture : ::testing::Test {
  compat::FakeClock clock{1000};
  SmartPtr<WindowManager> manager = new WindowManager;
  SmartPtr<MemoryWindow> window = new MemoryWindow;
  SmartPtr<MoveCounter> target = new MoveCounter;
  ManagerFixture() {
    window->Open(Rect(0, 0, 100, 100));
    target->SetPosSize(0, 0, 100, 100);
    window->AddComponent(target.Get());
  }
};

struct Calls {
  std::vector<std::function<void()>> steps;
  size_t next = 0;
  static void Run(void *self) {
    auto *c = static_cast<Calls *>(self);
    c->steps[c->next++]();
  }
};
} // namespace

TEST_F(ManagerFixture, QueuedMovesCollapseIntoTheLast) {
  for (int i = 0; i < 10; ++i)
    window->PostEvent(Mouse(WindowEventBase::MouseMove, i, 5));
  manager->ProcessEvents();
  EXPECT_EQ(target->xs, std::vector<int>{9});
  target->xs.clear();
  window->PostEvent(Mouse(WindowEventBase::MouseMove, 3, 5));
  window->PostEvent(new KeyEvent(WindowEventBase::KeyDown, 'A', 0));
  window->PostEvent(Mouse(WindowEventBase::MouseMove, 4, 5));
  manager->ProcessEvents();
  EXPECT_EQ(target->xs, (std::vector<int>{3, 4}));
}

TEST_F(ManagerFixture, ASizeFollowedByAMoveMergesIntoOne) {
  clock.Advance(1);
  window->PostEvent(new SizeEvent(-1, -1, 120, 80));
  window->PostEvent(new SizeEvent(7, 8, -1, -1));
  manager->ProcessEvents();
  EXPECT_EQ(window->GetRootContainer()->GetWidth(), 120);
  EXPECT_EQ(window->GetRootContainer()->GetHeight(), 80);
  // A resize to the present size, or a pure move, changes nothing.
  window->PostEvent(new SizeEvent(-1, -1, 120, 80));
  window->PostEvent(new SizeEvent(1, 1, -1, -1));
  SmartPtr<NativeImage> before = window->GetBackBuffer();
  manager->ProcessEvents();
  EXPECT_EQ(window->GetBackBuffer(), before.Get());
}

TEST_F(ManagerFixture, APressWithoutThePointerInsideIsDropped) {
  Post(*manager, *window, Mouse(WindowEventBase::MouseDown, 5, 5));
  EXPECT_EQ(target->presses, 0);
  EXPECT_TRUE(window->captured);
  Post(*manager, *window, Mouse(WindowEventBase::MouseUp, 5, 5));
  Post(*manager, *window, Mouse(WindowEventBase::MouseMove, 5, 5));
  Post(*manager, *window, Mouse(WindowEventBase::MouseDown, 5, 5));
  EXPECT_EQ(target->presses, 1);
}

TEST_F(ManagerFixture, EndModalForAnotherComponentChangesNothing) {
  SmartPtr<Box> dialog = new Box, stranger = new Box;
  window->AddComponent(dialog.Get());
  Calls calls;
  calls.steps = {[&] { window->EndModal(1, stranger.Get()); }, [&] { window->EndModal(2, dialog.Get()); }};
  window->PostEvent(new UserEvent(&Calls::Run, &calls));
  window->PostEvent(new UserEvent(&Calls::Run, &calls));
  EXPECT_EQ(window->DoModal(dialog.Get()), 2);
}

TEST_F(ManagerFixture, AnInnerModalLoopEndsAloneAndTheOuterGoesOn) {
  SmartPtr<Box> outerDialog = new Box, innerDialog = new Box;
  window->AddComponent(outerDialog.Get());
  window->AddComponent(innerDialog.Get());
  int innerResult = 0;
  Calls calls;
  calls.steps = {[&] {
                   window->PostEvent(new UserEvent(&Calls::Run, &calls));
                   innerResult = window->DoModal(innerDialog.Get());
                   EXPECT_EQ(manager->GetModalComponent(), outerDialog.Get());
                   window->PostEvent(new UserEvent(&Calls::Run, &calls));
                 },
                 [&] { window->EndModal(7, innerDialog.Get()); }, [&] { window->EndModal(8, outerDialog.Get()); }};
  window->PostEvent(new UserEvent(&Calls::Run, &calls));
  EXPECT_EQ(window->DoModal(outerDialog.Get()), 8);
  EXPECT_EQ(innerResult, 7);
  EXPECT_EQ(manager->GetModalComponent(), nullptr);
}

TEST_F(ManagerFixture, ClosingTheModalWindowEndsItsLoopWithMinusOne) {
  SmartPtr<MemoryWindow> dialog = new MemoryWindow;
  dialog->SetParentWindow(window.Get());
  dialog->Open(Rect(10, 10, 50, 50));
  EXPECT_EQ(window->GetOwnedWindows().count(dialog.Get()), 1u);
  Calls calls;
  calls.steps = {[&] { EXPECT_TRUE(dialog->Close()); }};
  window->PostEvent(new UserEvent(&Calls::Run, &calls));
  EXPECT_EQ(dialog->DoModal(nullptr), -1);
  EXPECT_EQ(dialog->GetState(), Window::NotOpen);
  EXPECT_TRUE(window->GetOwnedWindows().empty());
  EXPECT_EQ(manager->GetOpenWindowCount(), 1);
}

TEST_F(ManagerFixture, ClosingTheLastWindowEndsTheApplicationLoop) {
  Calls calls;
  calls.steps = {[&] { window->Close(); }};
  window->PostEvent(new UserEvent(&Calls::Run, &calls));
  manager->RunModal();
  EXPECT_EQ(manager->GetOpenWindowCount(), 0);
  EXPECT_EQ(manager->RunModal(), -1); // no window registered
}

TEST_F(ManagerFixture, WindowsStayOpenWhileTheirContentRefuses) {
  std::vector<std::string> log;
  SmartPtr<Probe> form = new Probe(log, "form");
  form->allowClose = false;
  window->AddComponent(form.Get());
  EXPECT_FALSE(window->Close());
  EXPECT_EQ(window->GetState(), Window::IsOpen);
  form->allowClose = true;
  EXPECT_TRUE(window->Close());
  EXPECT_TRUE(window->Close()); // already closing: no second close event
  EXPECT_EQ(manager->GetQueueLength(), 1u);
  manager->ProcessEvents();
  EXPECT_EQ(window->GetState(), Window::NotOpen);
  EXPECT_FALSE(window->Refresh());
}

TEST_F(ManagerFixture, TicksDriveHoverAndTimersAboutEveryFiftyMilliseconds) {
  std::vector<std::string> log;
  SmartPtr<Probe> ticking = new Probe(log, "t");
  ticking->SetPosSize(0, 0, 10, 10);
  window->AddComponent(ticking.Get());
  ticking->SetWantTimer(true);
  manager->ProcessEvents(); // first tick: 1000 ms since the manager's zero, limited
  log.clear();
  clock.Advance(30);
  manager->ProcessEvents();
  EXPECT_TRUE(log.empty());
  clock.Advance(30);
  manager->ProcessEvents();
  EXPECT_EQ(log, std::vector<std::string>{"t:timer 60"});
}

TEST_F(ManagerFixture, EventsPostedFromAnotherThreadRunOnTheLoopThread) {
  struct Shared {
    std::atomic<int> ran{0};
    std::thread::id loopThread;
    bool allOnLoop = true;
    WindowManager *manager;
  } shared;
  shared.loopThread = std::this_thread::get_id();
  shared.manager = manager.Get();
  const int kEvents = 200;
  auto onLoop = [](void *p) {
    auto *s = static_cast<Shared *>(p);
    s->allOnLoop = s->allOnLoop && std::this_thread::get_id() == s->loopThread;
    if (++s->ran == kEvents)
      s->manager->EndModal(3, nullptr, nullptr);
  };
  std::thread poster([&] {
    for (int i = 0; i < kEvents; ++i)
      window->PostEvent(new UserEvent(onLoop, &shared));
  });
  int result = manager->RunModal(); // the fake clock turns the loop's sleeps into no waits
  poster.join();
  EXPECT_EQ(result, 3);
  EXPECT_EQ(shared.ran.load(), kEvents);
  EXPECT_TRUE(shared.allOnLoop);
}

TEST_F(ManagerFixture, DoubleClickByteFollowsTheLastPress) {
  Post(*manager, *window, Mouse(WindowEventBase::MouseMove, 5, 5));
  Post(*manager, *window, Mouse(WindowEventBase::MouseDoubleClick, 5, 5, 2));
  EXPECT_TRUE(window->IsDoubleClick(2));
  EXPECT_TRUE(target->IsDoubleClick(2));
  Post(*manager, *window, Mouse(WindowEventBase::MouseDown, 5, 5, 2));
  EXPECT_FALSE(window->IsDoubleClick(2));
}

TEST_F(ManagerFixture, ColoursStartAtTheDefaultsAndTheDefaultFontComesFromTheFirstWindow) {
  EXPECT_EQ(manager->GetColorScheme()->Get(ColorScheme::Selection), 0x08246Bu);
  EXPECT_EQ(manager->GetColorScheme()->Get(ColorScheme::TooltipBack), 0xFFFFDDu);
  EXPECT_EQ(WindowManager::GetDefaultWindow(), window.Get());
  EXPECT_EQ(manager->GetNamedFont("InputBox"), nullptr); // this window makes no fonts
}
