/*
 * Posts input through the shell's event functions and compares what a recording plane receives,
 * then checks with pixel probes which planes each redraw function paints. EventPosting starts a
 * headless program for each test, clears the posting state and puts one plane at (100, 50) to
 * (300, 150). The tests post input, read the plane's list of events and clear it before the next
 * case. Redrawing builds on that fixture: it adds a second, overlapping plane and covers the frame
 * buffer with a colour no plane has, so that a probe shows whether a redraw reached it.
 */
#include "platform/FrameBuffer.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/eventpost.h"
#include "tests/testshell/headless.h"
#include "platform/pixel.h"
#include "shell/redraw.h"
#include "shell/shellfuncs.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "win32/input.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
struct EventPlane : vokPlane {
  EventPlane(int x, int y, int width, int height) : vokPlane(false, gShell->GetMainPlane(), width, height) {
    MoveTo(x, y);
    SetBackgroundColor(0, 200, 0);
    Show();
  }
  // Stores a copy, so a test can read the event after the handler has returned, whatever becomes
  // of the object behind the pointer.
  void HandleEvent(vokEvent *e) override { events.push_back(*e); }
  std::vector<vokEvent> events;
};

struct Seen {
  int type, modifiers;
  bool operator==(const Seen &) const = default;
};

// Googletest finds this operator by argument-dependent lookup, so it has to stay in the namespace
// of Seen. It makes a failed comparison print type and modifiers instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const Seen &s) { return out << "{" << s.type << ", " << s.modifiers << "}"; }

class EventPosting : public ::testing::Test {
protected:
  void SetUp() override {
    program.Start();
    program.RunFrames(1);
    // Double clicks and repeated moves are judged against earlier calls, so input posted by a
    // previous test in this process must not count here.
    ResetEventPosting();
    // The double-click cases rely on this limit: a gap of 500 ms still makes a pair, 501 ms does
    // not.
    compat::SetDoubleClickTime(500);
    plane = new EventPlane(100, 50, 200, 100);
  }
  void TearDown() override {
    // A key left down, such as the Shift of the mouse move test, would otherwise show up as a
    // modifier in the next test.
    compat::ReleaseAllKeys();
    compat::SetDoubleClickTime(0);
  }
  VWindow *window() { return program.window(); }
  // The button events the plane has seen, and forgets them.
  std::vector<Seen> TakeButtons() {
    std::vector<Seen> seen;
    for (const vokEvent &e : plane->events)
      if (e.type == kEventMousePressed || e.type == kEventMouseReleased)
        seen.push_back({e.type, e.modifiers});
    // Drops the events of other types too, so the next call starts from an empty list.
    plane->events.clear();
    return seen;
  }
  void Click(int x, int y) {
    // The first flag selects the right button and the second tells a press from a release, so this
    // is a left press followed by its release.
    PostMouseButtonEvent(window(), x, y, false, true);
    PostMouseButtonEvent(window(), x, y, false, false);
  }
  HeadlessProgram program;
  EventPlane *plane = nullptr;
};

const int kLeft = kModLeftButton, kDouble = kModLeftButton | kModDoubleClick,
          kSecond = kModRightButton | kModDoubleClick;
// The double-click sequence below ends in this plain release. A second click that makes a pair
// therefore adds five events, where an ordinary click adds two.
const Seen kPress{kEventMousePressed, kLeft}, kRelease{kEventMouseReleased, kLeft};
// What the features see of a double click at the second press.
const std::vector<Seen> kDoubleSequence = {{kEventMousePressed, kDouble},
                                           {kEventMouseReleased, kDouble},
                                           {kEventMousePressed, kSecond},
                                           {kEventMouseReleased, kSecond},
                                           kRelease};
} // namespace

TEST_F(EventPosting, NavigationKeysAreMappedAndOthersPostNothing) {
  const struct {
    int virtualKey;
    int code;
  } kKeys[] = {{VK_BACK, 22}, {VK_PRIOR, 7}, {VK_NEXT, 8},  {VK_END, 6},   {VK_HOME, 5},
               {VK_LEFT, 3},  {VK_UP, 1},    {VK_RIGHT, 4}, {VK_DOWN, 2},  {VK_DELETE, 23}};
  gShell->SetModalPlane(plane); // every key goes to one plane
  for (const auto &k : kKeys) {
    // The two flags choose the type: neither set gives a typed event, the first a key down and the
    // second a key up.
    PostSpecialKeyEvent(window(), k.virtualKey, false, false);
    PostSpecialKeyEvent(window(), k.virtualKey, true, false);
    PostSpecialKeyEvent(window(), k.virtualKey, false, true);
    // Has to be an ASSERT, because the loop below indexes three events.
    ASSERT_EQ(plane->events.size(), 3u) << k.virtualKey;
    const int types[] = {kEventKeyTyped, kEventKeyDown, kEventKeyUp};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(plane->events[i].type, types[i]) << k.virtualKey;
      EXPECT_EQ(plane->events[i].key, k.code) << k.virtualKey;
      // Every mapped code is below 27, so it also carries the control bit.
      EXPECT_EQ(plane->events[i].modifiers, kModCtrl | kModNavigation) << k.virtualKey;
      EXPECT_EQ(plane->events[i].x, 0);
    }
    plane->events.clear();
  }
  for (int other : {int(VK_F1), int(VK_RETURN), int(VK_INSERT), int('A')})
    PostSpecialKeyEvent(window(), other, true, false);
  // The plane is still modal and would have received any key event, so an empty list means that
  // nothing was posted for these keys.
  EXPECT_TRUE(plane->events.empty());
  gShell->SetModalPlane(nullptr);
}

TEST_F(EventPosting, TypedCharactersCarryControlBelow27AndTheHeldKeys) {
  // 26 and 27 stand on either side of the limit: 26 gains kModCtrl with no key held, 27 does not.
  // 0xE9 shows that a character above 127 arrives as 233 and not as a negative number. The last
  // case combines both sources of modifiers.
  const struct {
    int character;
    bool shift;
    int modifiers;
  } kCases[] = {{'a', false, 0}, {'A', true, kModShift}, {13, false, kModCtrl}, {26, false, kModCtrl},
                {27, false, 0},  {0xE9, false, 0},       {1, true, kModCtrl | kModShift}};
  gShell->SetModalPlane(plane);
  for (const auto &c : kCases) {
    // Set on every pass, so a case without Shift also releases the key that the case before it
    // held.
    compat::SetKeyDown(VK_SHIFT, c.shift);
    PostKeyEvent(window(), c.character, false, false);
    ASSERT_EQ(plane->events.size(), 1u) << c.character;
    EXPECT_EQ(plane->events[0].type, kEventKeyTyped);
    EXPECT_EQ(plane->events[0].key, c.character);
    EXPECT_EQ(plane->events[0].modifiers, c.modifiers) << c.character;
    plane->events.clear();
  }
  gShell->SetModalPlane(nullptr);
}

TEST_F(EventPosting, KeysArePostedForThePlaneAtTheOrigin) {
  PostSpecialKeyEvent(window(), VK_BACK, false, false);
  PostKeyEvent(window(), 'x', false, true);
  TestRoom *room = program.shell()->Room();
  // Without a modal plane the position decides. The test plane starts at (100, 50), so (0, 0)
  // belongs to the main plane, once for each of the two keys.
  EXPECT_EQ(room->eventPlanes, (std::vector<vokPlane *>{gShell->GetMainPlane(), gShell->GetMainPlane()}));
}

TEST_F(EventPosting, PageDownFromTheWindowIsTypedThenPressed) {
  gShell->SetModalPlane(plane);
  HWND handle = dynamic_cast<Window *>(window())->GetHandle();
  // Takes the way through the window's own input handling instead of calling the posting
  // functions; the frame that follows lets the program process the key.
  compat::InjectKey(handle, VK_NEXT, true);
  program.RunFrames(1);
  // Cleared ahead of the ASSERT, which leaves the test at once when it fails.
  gShell->SetModalPlane(nullptr);
  ASSERT_GE(plane->events.size(), 2u);
  EXPECT_EQ(plane->events[0].type, kEventKeyTyped);
  EXPECT_EQ(plane->events[0].key, kKeyPageDown);
  EXPECT_TRUE(plane->events[0].modifiers & kModNavigation);
  EXPECT_EQ(plane->events[1].type, kEventKeyDown);
  EXPECT_EQ(plane->events[1].key, kKeyPageDown);
  compat::InjectKey(handle, VK_NEXT, false);
  program.RunFrames(1);
}

TEST_F(EventPosting, MovesArePlaneRelativeAndTheSameLocalPlaceIsNoMove) {
  EventPlane *other = new EventPlane(400, 300, 100, 100);
  TestRoom *room = program.shell()->Room();
  // The comparison below is exact, so only the moves of this test may be in the list.
  room->eventPlanes.clear();
  compat::SetKeyDown(VK_SHIFT, true);
  PostMouseMoveEvent(110, 60);
  PostMouseMoveEvent(110, 60);
  PostMouseMoveEvent(410, 310); // another plane, but again (10, 10) in it
  PostMouseMoveEvent(111, 60);
  // Two of the four moves arrive. (110, 60) is (10, 10) in the plane; its repetition and the move
  // to (10, 10) in the other plane are dropped, and (111, 60) gives (11, 10).
  EXPECT_EQ(room->eventPlanes, (std::vector<vokPlane *>{plane, plane}));
  ASSERT_EQ(plane->events.size(), 2u);
  EXPECT_EQ(plane->events[0].type, kEventMouseMoved);
  EXPECT_EQ(plane->events[0].x, 10);
  EXPECT_EQ(plane->events[0].y, 10);
  EXPECT_EQ(plane->events[0].modifiers, kModShift);
  EXPECT_EQ(plane->events[1].x, 11);
  // Local (20, 10) differs from the last place, so this time the other plane does get its move.
  PostMouseMoveEvent(420, 310);
  EXPECT_EQ(room->eventPlanes.back(), other);
}

TEST_F(EventPosting, DoubleClicksByTimeAndDistance) {
  // Time and distance limits are inclusive, and each axis is measured by itself: (-5, 5) is about
  // 7 pixels away in a straight line and still counts as a double click.
  const struct {
    DWORD after;
    int dx, dy;
    bool doubleClick;
  } kCases[] = {{300, 5, 0, true},  {300, 0, -5, true}, {500, 0, 0, true},  {300, 6, 0, false},
                {300, 0, 6, false}, {501, 0, 0, false}, {0, -5, 5, true}};
  for (const auto &c : kCases) {
    // Without this the click or the lockout of one case would influence the next.
    ResetEventPosting();
    plane->events.clear();
    Click(150, 80);
    program.clock().Advance(c.after);
    Click(150 + c.dx, 80 + c.dy);
    program.clock().Advance(5000);
    std::vector<Seen> expected = {kPress, kRelease};
    if (c.doubleClick)
      expected.insert(expected.end(), kDoubleSequence.begin(), kDoubleSequence.end());
    else
      expected.insert(expected.end(), {kPress, kRelease});
    EXPECT_EQ(TakeButtons(), expected) << c.after << " ms, " << c.dx << ", " << c.dy << " px";
  }
}

TEST_F(EventPosting, AThirdQuickPressIsASingleOneUntilTheLockoutEnds) {
  // Presses at 0, 100, 200 and 900 ms: the lockout of the double click at 100 lasts to 1,100.
  for (DWORD step : {0, 100, 100, 700}) {
    program.clock().Advance(step);
    Click(150, 80);
  }
  // The press at 200 ms is single only because of the lockout. The one at 900 ms comes 700 ms
  // after its predecessor and would be too late for a pair anyway.
  std::vector<Seen> expected = {kPress, kRelease};
  expected.insert(expected.end(), kDoubleSequence.begin(), kDoubleSequence.end());
  expected.insert(expected.end(), {kPress, kRelease, kPress, kRelease});
  EXPECT_EQ(TakeButtons(), expected);
  // Past the lockout, 201 ms after the last press: a double click again.
  program.clock().Advance(201);
  // The clock stands at 900 + 201 = 1,101 ms, just past the lockout. The press at 900 ms, made
  // during the lockout, still serves as the first of this pair.
  Click(150, 80);
  std::vector<Seen> after(kDoubleSequence.begin(), kDoubleSequence.end());
  EXPECT_EQ(TakeButtons(), after);
}

TEST_F(EventPosting, RightPressesAndSwitchedOffDoubleClicksAreSingle) {
  // Same place and no time between them: with the left button the second press would make a double
  // click.
  PostMouseButtonEvent(window(), 150, 80, true, true);
  PostMouseButtonEvent(window(), 150, 80, true, true);
  const Seen right{kEventMousePressed, kModRightButton};
  EXPECT_EQ(TakeButtons(), (std::vector<Seen>{right, right}));
  gShell->SetDoubleClicksAllowed(false);
  Click(150, 80);
  Click(150, 80);
  gShell->SetDoubleClicksAllowed(true);
  EXPECT_EQ(TakeButtons(), (std::vector<Seen>{kPress, kRelease, kPress, kRelease}));
}

TEST_F(EventPosting, WheelTurnsGoToThePlaneOfThatWindowOnly) {
  // The point is (20, 20) in the plane, and the negative delta has to arrive with its sign.
  PostMouseWheelEvent(window(), 120, 70, -120);
  ASSERT_EQ(plane->events.size(), 1u);
  EXPECT_EQ(plane->events[0].type, kEventWheel);
  EXPECT_EQ(plane->events[0].wheelDelta, -120);
  EXPECT_EQ(plane->events[0].x, 20);
  plane->events.clear();
  PostMouseWheelEvent(nullptr, 120, 70, 120); // not the plane's window
  EXPECT_TRUE(plane->events.empty());
}

TEST_F(EventPosting, FullScreenSwitchIsRefusedInTheMovieAndOnTheExitScreen) {
  const struct {
    int room;
    bool allowed;
  } kRooms[] = {{1000, true}, {1001, false}, {1100, false}, {5, true}, {1002, true}};
  for (const auto &r : kRooms) {
    gShell->NewRoom(r.room);
    // The new room is in place only after a frame has run; the ASSERT confirms it, so the answer
    // below is about the intended room.
    program.RunFrames(1);
    ASSERT_EQ(gShell->GetCurrentRoomNum(), r.room);
    EXPECT_EQ(CanToggleFullScreen(), r.allowed) << r.room;
  }
}

namespace {
// Three coloured planes: the main plane's, one in the middle and one on top of it.
class Redrawing : public EventPosting {
protected:
  void SetUp() override {
    // The base goes first, since it starts the program and creates the middle plane.
    EventPosting::SetUp();
    gShell->GetMainPlane()->SetBackgroundColor(50, 50, 50);
    // The middle plane stands from (100, 50) to (300, 150).
    top = new EventPlane(250, 100, 100, 100);
    top->SetBackgroundColor(200, 200, 200); // (250, 100) to (350, 200)
    program.RunFrames(1);
    // The frame has just painted all planes. Covering it makes sure that the colours found later
    // come from the redraw under test.
    Scribble();
  }
  void Scribble() { program.frameBuffer()->FillRect(0, 0, 639, 479, MakeColor(9, 9, 9), kPixelCopy); }
  // The colour at each of the probes, as the letter of its plane ('.' for the scribble).
  // Greys and green read the same in either channel order.
  std::string Probe() {
    // In order: outside both planes, in the middle plane alone, in their overlap (250, 100) to
    // (300, 150), in the top plane alone, and outside both again.
    const struct {
      int x, y;
    } kProbes[] = {{50, 30}, {150, 80}, {280, 120}, {320, 180}, {320, 60}};
    std::string seen;
    for (const auto &p : kProbes) {
      // The mask removes the highest byte, so only the three colour channels are compared.
      uint32_t pixel = program.frameBuffer()->GetPixel(p.x, p.y) & 0xFFFFFF;
      seen += pixel == (MakeColor(50, 50, 50) & 0xFFFFFF)   ? 'M'
              : pixel == (MakeColor(0, 200, 0) & 0xFFFFFF) ? 'P'
              : pixel == (MakeColor(200, 200, 200) & 0xFFFFFF) ? 'T'
                                                           : '.';
    }
    return seen;
  }
  EventPlane *top = nullptr;
  // Right and bottom lie one past the last pixel, as usual for a Win32 RECT.
  const RECT kAll{0, 0, 640, 480};
};
} // namespace

TEST_F(Redrawing, EachFunctionDrawsItsPlanes) {
  // Probes: main only, middle plane, middle under top, top only, main right of the middle.
  const struct {
    const char *what;
    std::function<void()> redraw;
    // One letter for each probe. Below the top, the overlap shows the middle plane and the fourth
    // probe the main plane: "MPPMM". Between the main plane and the top both limits are left out,
    // so only the middle plane is drawn: ".PP..". The partial rectangle holds just the second and
    // third probes.
    const char *expected;
  } kCases[] = {
      {"whole window", [this] { RedrawWindowRect(window(), kAll); }, "MPTTM"},
      {"below the top", [this] { RedrawRectBelowPlane(window(), kAll, top); }, "MPPMM"},
      {"below the middle", [this] { RedrawRectBelowPlane(window(), kAll, plane); }, "MMMMM"},
      {"below a plane not listed", [this] { RedrawRectBelowPlane(window(), kAll, nullptr); }, "MPTTM"},
      {"above the main plane up to the top",
       [this] { RedrawRectAbovePlane(window(), kAll, gShell->GetMainPlane(), top); }, ".PP.."},
      {"above the middle", [this] { RedrawRectAbovePlane(window(), kAll, plane, nullptr); }, "..TT."},
      {"a part of the window", [this] { RedrawWindowRect(window(), {140, 70, 300, 130}); }, ".PT.."},
  };
  for (const auto &c : kCases) {
    Scribble();
    c.redraw();
    EXPECT_EQ(Probe(), c.expected) << c.what;
  }
}
