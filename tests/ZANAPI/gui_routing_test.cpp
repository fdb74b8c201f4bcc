// Pointer and key routing through windows: nested, see-through and modal containers.
#include "GuiTestDevice.h"
#include "win32/time.h"

#include <gtest/gtest.h>

using namespace gui_test;

namespace {
// The inner probe lies at 20,30 inside the outer one, which puts it at 30,40 in the window. The
// log is declared before the probes because members are built in order and each probe is handed
// the log.
struct RoutingFixture : ::testing::Test {
  compat::FakeClock clock{1000};
  SmartPtr<WindowManager> manager = new WindowManager;
  SmartPtr<MemoryWindow> window = new MemoryWindow;
  std::vector<std::string> log;
  SmartPtr<Probe> outer = new Probe(log, "outer");
  SmartPtr<Probe> inner = new Probe(log, "inner");
  SmartPtr<Probe> sibling = new Probe(log, "sibling");

  RoutingFixture() {
    window->Open(Rect(0, 0, 200, 200));
    outer->SetPosSize(10, 10, 100, 100);
    inner->SetPosSize(20, 30, 40, 40);
    sibling->SetPosSize(120, 10, 50, 50);
    window->AddComponent(outer.Get());
    outer->AddChild(inner.Get());
    window->AddComponent(sibling.Get());
  }
  void Send(WindowEventBase *e) { Post(*manager, *window, e); }
};
} // namespace

TEST_F(RoutingFixture, NestedChildrenGetTheirOwnCoordinates) {
  Send(Mouse(WindowEventBase::MouseMove, 35, 45));
  Send(Mouse(WindowEventBase::MouseDown, 35, 45));
  Send(Mouse(WindowEventBase::MouseUp, 35, 45));
  // Each level subtracts its own position: 35,45 is 25,35 in the outer probe and 5,5 in the inner
  // one. A parent hears of an event before its child, and the whole chain is entered before the
  // first move arrives.
  EXPECT_EQ(log, (std::vector<std::string>{"outer:enter 25,35", "inner:enter 5,5", "outer:move 25,35",
                                           "inner:move 5,5", "outer:down 25,35 0", "inner:down 5,5 0",
                                           "outer:up 25,35 0", "inner:up 5,5 0"}));
}

TEST_F(RoutingFixture, ADragStaysWithTheChildWhereItStarted) {
  Send(Mouse(WindowEventBase::MouseMove, 35, 45));
  Send(Mouse(WindowEventBase::MouseDown, 35, 45));
  log.clear();
  Send(Mouse(WindowEventBase::MouseMove, 150, 20)); // over the sibling, button still down
  // The coordinates stay relative to the pressed chain and may leave its bounds: for the inner
  // probe, 150 - 10 - 20 is 120 and 20 - 10 - 30 is -20.
  EXPECT_EQ(log, (std::vector<std::string>{"outer:drag 140,10", "inner:drag 120,-20"}));
  log.clear();
  Send(Mouse(WindowEventBase::MouseUp, 150, 20));
  // The release lands on another child: the pressed one gets no release.
  EXPECT_EQ(log, (std::vector<std::string>{"outer:exit", "inner:exit", "sibling:enter 30,10"}));
}

TEST_F(RoutingFixture, ReleasingOutsideTheWindowIsAnExitNotARelease) {
  Send(Mouse(WindowEventBase::MouseMove, 35, 45));
  Send(Mouse(WindowEventBase::MouseDown, 35, 45));
  Send(new InputEvent(WindowEventBase::PointerLeft)); // button down: only noted
  log.clear();
  // Lies outside the 200 by 200 window. The pressed chain gets its exits only now, and the release
  // also ends the capture.
  Send(Mouse(WindowEventBase::MouseUp, 300, 300));
  EXPECT_EQ(log, (std::vector<std::string>{"outer:exit", "inner:exit"}));
  EXPECT_FALSE(window->IsPointerInside());
  EXPECT_FALSE(window->captured);
}

TEST_F(RoutingFixture, SeeThroughContainersPassThePointerToWhatLiesBelow) {
  SmartPtr<Probe> overlay = new Probe(log, "overlay");
  overlay->SetPosSize(0, 0, 200, 200);
  // The overlay covers the whole window and was added last, so without this it would take every
  // hit. Now a point counts only where one of its children lies.
  overlay->SetHitChildrenOnly(true);
  SmartPtr<Probe> badge = new Probe(log, "badge");
  badge->SetPosSize(150, 150, 10, 10);
  overlay->AddChild(badge.Get());
  window->AddComponent(overlay.Get());
  SmartPtr<Probe> ghost = new Probe(log, "ghost");
  ghost->SetPosSize(0, 0, 200, 200);
  // The ghost lies above everything, the badge included, but is skipped in the search, so it hides
  // nothing from the pointer.
  ghost->SetFlag(Component::NoHit, true);
  window->AddComponent(ghost.Get());

  Send(Mouse(WindowEventBase::MouseMove, 35, 45));
  EXPECT_EQ(log.front(), "outer:enter 25,35");
  log.clear();
  Send(Mouse(WindowEventBase::MouseMove, 155, 155));
  // Once the badge is hit, the overlay is part of the chain and gets its own enter and move,
  // before its child.
  EXPECT_EQ(log, (std::vector<std::string>{"outer:exit", "inner:exit", "overlay:enter 155,155", "badge:enter 5,5",
                                           "overlay:move 155,155", "badge:move 5,5"}));
}

TEST_F(RoutingFixture, APressOnADisabledChildReachesNobody) {
  inner->SetEnabled(false);
  Send(Mouse(WindowEventBase::MouseMove, 35, 45));
  log.clear();
  Send(Mouse(WindowEventBase::MouseDown, 35, 45));
  // The outer probe is on the way to the disabled child and still sees the press. The press stops
  // there; it is not passed to another child.
  EXPECT_EQ(log, std::vector<std::string>{"outer:down 25,35 0"});
}

TEST_F(RoutingFixture, KeysGoDownTheFocusChainAndTheWheelToTheFocusChild) {
  inner->RequestFocus();
  EXPECT_TRUE(outer->HasFlag(Component::HasFocus));
  log.clear();
  Send(new KeyEvent(WindowEventBase::KeyDown, 'A', 0));
  // Only the end of the focus chain logs the key; the outer probe holds the focus flag too but
  // just passes it on.
  EXPECT_EQ(log, std::vector<std::string>{"inner:key 65"});
  log.clear();
  Send(Mouse(WindowEventBase::MouseMove, 150, 20));
  log.clear();
  Send(Mouse(WindowEventBase::MouseWheel, 150, 20, -120));
  // The pointer is over the sibling, yet the wheel follows the focus. Unlike a key, it is logged
  // at every level on the way.
  EXPECT_EQ(log, (std::vector<std::string>{"outer:wheel -120", "inner:wheel -120"}));
}

TEST_F(RoutingFixture, AModalComponentIsTheOnlyOneHitOrFocused) {
  inner->RequestFocus();
  SmartPtr<Probe> dialog = new Probe(log, "dialog");
  dialog->SetPosSize(100, 100, 50, 50);
  dialog->SetFlag(Component::TabStop, true);
  window->AddComponent(dialog.Get());
  struct Ender { // the dialog ends the loop from inside it
    static void Run(void *w) { static_cast<Window *>(w)->EndModal(5, nullptr); }
  };
  Send(Mouse(WindowEventBase::MouseMove, 35, 45));
  log.clear();
  // DoModal runs its own loop and doesn't return until the modal state ends, so all input must be
  // queued beforehand. The event that ends the loop goes last, after the others have been handled.
  window->PostEvent(Mouse(WindowEventBase::MouseDown, 35, 45)); // blocked
  window->PostEvent(Mouse(WindowEventBase::MouseUp, 35, 45));
  window->PostEvent(Mouse(WindowEventBase::MouseMove, 110, 110)); // the dialog
  window->PostEvent(new UserEvent(&Ender::Run, window.Get()));
  int result = window->DoModal(dialog.Get());
  EXPECT_EQ(result, 5);
  // Going modal takes the pointer and the focus from the old chain before the dialog gets the
  // focus. The blocked press and release leave no entry, and 110,110 becomes 10,10 in the dialog.
  EXPECT_EQ(log, (std::vector<std::string>{"outer:exit", "inner:exit", "outer:blur", "inner:blur", "dialog:focus",
                                           "dialog:enter 10,10", "dialog:move 10,10"}));
  // Afterwards everything is usable again.
  EXPECT_EQ(window->GetRootContainer()->GetModalCount(), 0);
  EXPECT_FALSE(dialog->HasFlag(Component::ModalUsable));
  // The search looks at the root's direct children, so it gives the outer probe although the inner
  // one lies at that point.
  EXPECT_EQ(window->GetRootContainer()->FindChildAt(35, 45), outer.Get());
}
