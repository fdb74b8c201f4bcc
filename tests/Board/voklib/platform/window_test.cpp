/*
 * Starts a headless program with a window on a simulated desktop and follows dirty rectangles from
 * the queue to the screen. Added rectangles are merged in the queue, a flush has the planes redraw
 * them into the frame buffer, and the next message pump presents the result. Drawing tests
 * therefore flush, pump and only then read the screen, since a flush by itself presents nothing.
 * Other tests cover activation clicks, window styles, help requests and the fall back from full
 * screen. The desktop, the help requests and the debug output hook outlive a single test, so tests
 * drain or restore them.
 */
#include "tests/Board/voklib/scene.h"
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "platform/globals.h"
#include "voklib/vokevent.h"
#include "voklib/vokfeature.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "win32/debug.h"
#include "win32/dib.h"
#include "win32/help.h"
#include "win32/input.h"
#include "win32/profile.h"
#include "win32/sysinfo.h"
#include "win32/system.h"

#include <algorithm>
#include <random>

namespace {
// Records the rectangles it is asked to draw in call order, so a test can tell which parts a flush
// repainted and in what sequence.
struct DrawLog : vokFeature {
  void Draw(const RECT &r) override { rects.push_back(r); }
  std::vector<RECT> rects;
};

class WindowTest : public Scene {
protected:
  void SetUp() override {
    Scene::SetUp();
    // This green is read back from the screen as 0x008000 by the flush test. The queue is cleared
    // after setting it, so each test starts with no dirty rectangles of its own.
    room()->SetBackgroundColor(0, 128, 0);
    window()->ClearDirtyRects();
  }
  Window *window() { return dynamic_cast<Window *>(program.window()); }
  HWND handle() { return window()->GetHandle(); }
  // Copies the queue, so a test can still compare against it after a flush or a clear has changed
  // the window's own.
  std::vector<RECT> Queue() {
    std::vector<RECT> q;
    for (int i = 0; i < window()->GetDirtyRectCount(); ++i)
      q.push_back(window()->GetDirtyRect(i));
    return q;
  }
  void Pump() { gApplication->PumpMessages(); }
};

bool Same(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
} // namespace

// Two rectangles merge when their bounding box is smaller than the sum of their areas plus an
// eighth of it. In the last case the first two stay apart, since 400 is not below 225. The bridge
// of area 200 joins the first (300 < 337) and the result then joins the second (400 < 450), so one
// addition can set off several merges.
TEST_F(WindowTest, DirtyRectanglesMergeWhenTheBoxGrowsLessThanAnEighth) {
  struct Case {
    std::vector<RECT> added;
    std::vector<RECT> queued;
  } cases[] = {
      {{{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},                // 200 < 225
      {{{0, 0, 10, 10}, {20, 0, 30, 10}}, {{0, 0, 10, 10}, {20, 0, 30, 10}}}, // 300 >= 225
      {{{0, 0, 100, 100}, {10, 10, 20, 20}}, {{0, 0, 100, 100}}},           // inside
      {{{5, 5, 5, 9}}, {}},                                                 // empty
      {{{0, 0, 10, 10}, {30, 0, 40, 10}, {10, 0, 30, 10}}, {{0, 0, 40, 10}}}, // a bridge merges all, restarting
  };
  for (const auto &c : cases) {
    window()->ClearDirtyRects();
    for (const RECT &r : c.added)
      window()->AddDirtyRect(r);
    auto q = Queue();
    ASSERT_EQ(q.size(), c.queued.size());
    for (size_t i = 0; i < q.size(); ++i)
      EXPECT_TRUE(Same(q[i], c.queued[i])) << q[i].left << "," << q[i].top << "," << q[i].right << "," << q[i].bottom;
  }
}

// The queue after each added rectangle is the one the first merge gave: every pair in
// order, the first that merges merged, the scan begun again.
TEST_F(WindowTest, MergingOnlyTheNewRectangleKeepsTheFullScansQueue) {
  // The width is widened to 64 bits before the multiplication, so the product of two large sides
  // cannot overflow.
  auto area = [](const RECT &r) { return int64_t(r.right - r.left) * (r.bottom - r.top); };
  // The plain form of the merge, used as the reference. The box replaces the earlier rectangle and
  // the later one is erased, so the order of the queue is part of what is compared.
  auto fullScan = [&](std::vector<RECT> &q) {
    for (size_t i = 0; i + 1 < q.size(); ++i)
      for (size_t j = i + 1; j < q.size(); ++j) {
        RECT u{std::min(q[i].left, q[j].left), std::min(q[i].top, q[j].top), std::max(q[i].right, q[j].right),
               std::max(q[i].bottom, q[j].bottom)};
        int64_t sum = area(q[i]) + area(q[j]);
        if (area(u) < sum + (sum >> 3)) {
          q[i] = u;
          q.erase(q.begin() + static_cast<ptrdiff_t>(j));
          // The loop's increment wraps this back to 0, so the scan begins again at the first pair:
          // the grown box may now merge with rectangles it was already compared with.
          i = size_t(-1);
          break;
        }
      }
  };
  std::mt19937 random(5);
  // Sides of 4 to 63 in a small area make overlaps and chains of merges frequent. At 25 rectangles
  // a round the queue stays within its limit of 30, which the reference scan doesn't model.
  for (int round = 0; round < 40; ++round) {
    window()->ClearDirtyRects();
    std::vector<RECT> expected;
    for (int n = 0; n < 25; ++n) {
      const int w = 4 + int(random() % 60), h = 4 + int(random() % 60);
      const int x = int(random() % 200), y = int(random() % 150);
      const RECT r{x, y, x + w, y + h};
      window()->AddDirtyRect(r);
      expected.push_back(r);
      fullScan(expected);
      auto q = Queue();
      ASSERT_EQ(q.size(), expected.size()) << "round " << round << " rectangle " << n;
      for (size_t i = 0; i < q.size(); ++i)
        ASSERT_TRUE(Same(q[i], expected[i])) << "round " << round << " rectangle " << n << " at " << i;
    }
  }
}

TEST_F(WindowTest, TheThirtyFirstRectangleQueuesTheWholeClientArea) {
  // The rectangles are 5 wide with gaps of 15, so neighbours have a box of 125 against a limit of
  // 56 and none merge. All 30 places are therefore taken before the next one is added.
  for (int i = 0; i < 30; ++i)
    window()->AddDirtyRect({i * 20, 0, i * 20 + 5, 5});
  EXPECT_EQ(window()->GetDirtyRectCount(), 30);
  // This one is too far below the row to merge with any of it, so it needs a place of its own and
  // the queue collapses into one rectangle of the whole client area.
  window()->AddDirtyRect({0, 100, 5, 105});
  auto q = Queue();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_TRUE(Same(q[0], {0, 0, 640, 480}));
}

TEST_F(WindowTest, FlushPaintsOldestFirstAndPresentsOncePerPump) {
  auto *log = new DrawLog;
  log->SetSize(640, 480);
  log->Init(0, 0, 1, 1);
  log->Show();
  // What the setup queued is dropped and a present still pending is let through before counting.
  // Otherwise the count could be off by one, and the pixel at 200, 200 might already be painted.
  window()->ClearDirtyRects();
  Pump();
  const int presents = compat::PresentCount(handle());
  // The three lie far enough apart not to merge, and the last added is not the furthest down or
  // right, so the order drawn can only match the order added, not a sort by position.
  window()->AddDirtyRect({0, 0, 10, 10});
  window()->AddDirtyRect({100, 100, 110, 110});
  window()->AddDirtyRect({50, 50, 60, 60});
  window()->FlushDirtyRects();
  ASSERT_EQ(log->rects.size(), 3u);
  EXPECT_EQ(log->rects[0].left, 0);
  EXPECT_EQ(log->rects[1].left, 100);
  EXPECT_EQ(log->rects[2].left, 50);
  EXPECT_EQ(compat::PresentCount(handle()), presents) << "nothing presented inside the flush";
  Pump();
  EXPECT_EQ(compat::PresentCount(handle()), presents + 1);
  // The mask drops the top byte, because only red, green and blue are compared.
  compat::ScreenPixels screen = compat::ReadWindowPixels(handle());
  EXPECT_EQ(screen.At(105, 105) & 0xFFFFFF, 0x008000u) << "the room's green reached the screen";
  EXPECT_EQ(screen.At(200, 200) & 0xFFFFFF, 0u) << "not repainted";
}

TEST_F(WindowTest, ACopyOutsideTheFrameBufferDrawsAndReportsNothing) {
  std::string output;
  compat::SetDebugOutput([&](const char *text) { output += text; });
  // Neither rectangle shares a pixel with the 640 x 480 frame buffer: one begins past its right
  // and bottom edges, the other ends before 0. Clipping must leave nothing to copy and raise no
  // debug message.
  window()->BlitRect({700, 500, 800, 600});
  window()->BlitRect({-100, -100, -1, -1});
  // The hook refers to the local string, so it must be removed before the test returns.
  compat::SetDebugOutput({});
  EXPECT_EQ(output, "");
  Pump();
}

TEST_F(WindowTest, PaintingCopiesTheFrameBufferAsItIs) {
  gShell->GetMainPlane()->InvalidateAll();
  window()->FlushDirtyRects();
  program.frameBuffer()->FillRect(0, 0, 639, 479, MakeColor(255, 0, 0), kPixelCopy); // behind the planes' back
  // Asks for an ordinary repaint without adding a dirty rectangle. If painting redrew the planes,
  // the room's green would cover the red written straight into the frame buffer.
  InvalidateRect(handle(), nullptr, FALSE);
  Pump();
  EXPECT_EQ(compat::ReadWindowPixels(handle()).At(320, 240) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(WindowTest, AClickThatActivatesBecomesAMove) {
  // Tells the window that a mouse click activated it. The press that follows belongs to that click
  // and must not act on the game, so the room sees only a move.
  SendMessageA(handle(), WM_ACTIVATE, WA_CLICKACTIVE, 0);
  room()->eventTypes.clear();
  compat::InjectMouseButton(handle(), 30, 40, 0, true);
  Pump();
  EXPECT_EQ(room()->eventTypes, std::vector<int>{kEventMouseMoved});
  // After the release, the next press is an ordinary one. This shows that the activation swallows
  // one press, not every later one.
  compat::InjectMouseButton(handle(), 30, 40, 0, false);
  compat::InjectMouseButton(handle(), 31, 40, 0, true);
  Pump();
  EXPECT_EQ(room()->eventTypes.back(), kEventMousePressed);
  EXPECT_EQ(GetCapture(), handle()) << "a press captures the mouse";
}

TEST_F(WindowTest, AWindowedStartIsCentredWithACaptionAndHelpIsLogged) {
  EXPECT_FALSE(window()->IsFullScreen());
  EXPECT_EQ(GetWindowLongPtrA(handle(), GWL_STYLE) & WS_CAPTION, static_cast<LONG_PTR>(WS_CAPTION));
  RECT r;
  GetWindowRect(handle(), &r);
  // The expected position comes from the simulated desktop's own width: on one 1024 wide the left
  // edge would be (1024 - 640) / 2 = 192.
  compat::Desktop d = compat::GetDesktop();
  EXPECT_EQ(r.left, (d.width - 640) / 2);
  EXPECT_EQ(window()->GetOuterWidth(), 640);
  // Taking the requests also empties the list, so only the request made by the next line is
  // counted.
  compat::TakeHelpRequests(); // windows of earlier tests said goodbye to the help viewer
  ShowHelpTopic(42);
  auto help = compat::TakeHelpRequests();
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].command, static_cast<UINT>(HELP_CONTEXT));
  EXPECT_EQ(help[0].data, 42u);
  window()->SetTitle("Board Games");
  char title[64];
  GetWindowTextA(handle(), title, sizeof title);
  EXPECT_STREQ(title, "Board Games");
}

// A window tells the help viewer to quit as it goes only when the viewer was asked for a
// topic of the program's help file: a person who never opened help gets no quit request.
TEST(WindowEnd, TheHelpViewerIsToldToQuitOnlyAfterItWasOpened) {
  const struct {
    const char *helpFile;
    bool opened;
    std::vector<UINT> commands;
  } cases[] = {{"", false, {}},
               {"C:\\Program\\TEST.HLP", false, {}},
               {"C:\\Program\\TEST.HLP", true, {HELP_CONTEXT, HELP_QUIT}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.helpFile) + (c.opened ? ", opened" : ", never opened"));
    compat::TakeHelpRequests();
    {
      // The program lives in an inner scope because its window sends the quit request while being
      // destroyed. The requests are read only after that.
      HeadlessProgram program;
      program.WriteSetting("FullScreen", "0");
      program.Start();
      // Set after the start, so that the path under test is the one in force both when help is
      // opened and when the window goes.
      std::snprintf(gFramework.helpFilePath, sizeof gFramework.helpFilePath, "%s", c.helpFile);
      if (c.opened)
        ShowHelpTopic(7);
    }
    std::vector<UINT> commands;
    for (const auto &request : compat::TakeHelpRequests()) {
      commands.push_back(request.command);
      EXPECT_EQ(request.file, c.helpFile);
    }
    EXPECT_EQ(commands, c.commands);
  }
}

TEST(WindowStart, FullScreenWithoutDirectDrawFallsBackToAWindow) {
  HeadlessProgram program;
  program.Start(); // "FullScreen" defaults to on; headless there is no exclusive mode
  auto *window = dynamic_cast<Window *>(program.window());
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->IsFullScreen());
  EXPECT_TRUE(IsWindow(window->GetHandle()));
  char value[16];
  // The default passed here is not "0", so a match proves that the fall back was written to the
  // settings file. The next start then asks for a window at once.
  GetPrivateProfileStringA("Settings", "FullScreen", "", value, sizeof value, "C:\\Program\\Board.ini");
  EXPECT_STREQ(value, "0");
  EXPECT_FALSE(window->ToggleFullScreen());
}

TEST(WindowStart, AScreenNoTallerThanTheGameShowsACaptionlessMaximisedWindow) {
  // The desktop must be set before the program starts, because the window picks its style from the
  // screen height as it is created. It is restored only after the program has gone.
  compat::SetDesktop(compat::Desktop{640, 480, 32});
  {
    HeadlessProgram program;
    program.WriteSetting("FullScreen", "0");
    program.Start();
    auto *window = dynamic_cast<Window *>(program.window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetWindowLongPtrA(window->GetHandle(), GWL_STYLE) & WS_CAPTION, 0);
    EXPECT_TRUE(IsZoomed(window->GetHandle()));
    EXPECT_EQ(window->GetGameRect().left, 0);
    // Activating a maximised window without a caption has no result to compare; the message only
    // has to be handled without harm.
    SendMessageA(window->GetHandle(), WM_ACTIVATE, WA_ACTIVE, 0);
  }
  compat::SetDesktop(std::nullopt);
}

namespace {
// Whether the screen shows the frame buffer inside `r` (frame-buffer coordinates, the
// game area `offset` into the client area).
bool ScreenShowsFrame(const compat::ScreenPixels &screen, const FrameBuffer &frame, const RECT &r, POINT offset) {
  // Clips to the frame buffer, so rectangles that hang over an edge can be passed as they are. One
  // wholly outside leaves the loops empty and counts as shown.
  for (int y = std::max<LONG>(0, r.top); y < std::min<long>(frame.GetHeight(), r.bottom); ++y)
    for (int x = std::max<LONG>(0, r.left); x < std::min<long>(frame.GetWidth(), r.right); ++x)
      if ((screen.At(x + offset.x, y + offset.y) ^ frame.GetPixel(x, y)) & 0xFFFFFF)
        return false;
  return true;
}
} // namespace

// Random dirty sets over a changing picture: after each flush and present the screen shows
// the frame buffer wherever the flush redrew, the present names only what changed, and a
// still frame presents nothing.
TEST_F(WindowTest, FlushesOfRandomDirtySetsShowTheFrameBuffer) {
  std::mt19937 random(3);
  FrameBuffer &frame = *program.frameBuffer();
  gShell->GetMainPlane()->InvalidateAll();
  window()->FlushDirtyRects();
  Pump();
  for (int round = 0; round < 40; ++round) {
    // A new colour each round makes stale pixels visible. The queue is cleared afterwards, so only
    // the random rectangles below are redrawn and not the whole room.
    room()->SetBackgroundColor(static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                               static_cast<uint8_t>(random()));
    window()->ClearDirtyRects();
    for (int i = 0, count = 1 + static_cast<int>(random() % 12); i < count; ++i) {
      // Corners run from -30 to 669 and from -30 to 509, so some rectangles cross an edge and some
      // miss the frame buffer altogether.
      const int x = static_cast<int>(random() % 700) - 30, y = static_cast<int>(random() % 540) - 30;
      window()->AddDirtyRect({x, y, x + 1 + static_cast<int>(random() % 200), y + 1 + static_cast<int>(random() % 150)});
    }
    // Taken before the flush, which empties the queue.
    const std::vector<RECT> dirty = Queue(); // as merged
    const int presents = compat::PresentCount(handle());
    window()->FlushDirtyRects();
    Pump();
    // A round whose rectangles all miss the frame buffer must present nothing, so the expected
    // count rises by one only if at least one touches it.
    const bool onScreen = std::any_of(dirty.begin(), dirty.end(), [](const RECT &r) {
      return r.right > 0 && r.bottom > 0 && r.left < 640 && r.top < 480;
    });
    ASSERT_EQ(compat::PresentCount(handle()), presents + (onScreen ? 1 : 0)) << "round " << round;
    const compat::ScreenPixels screen = compat::ReadWindowPixels(handle());
    for (const RECT &r : dirty)
      ASSERT_TRUE(ScreenShowsFrame(screen, frame, r, {0, 0})) << "round " << round;
    // The last presented area is examined only if this round presented; otherwise it would
    // describe an earlier round. Each part must lie within a single dirty rectangle, cut at 0 on
    // the left and top.
    for (const RECT &shown : onScreen ? compat::LastPresentedArea(handle()) : std::vector<RECT>{})
      ASSERT_TRUE(std::any_of(dirty.begin(), dirty.end(), [&](const RECT &r) {
        return shown.left >= std::max<LONG>(0, r.left) && shown.top >= std::max<LONG>(0, r.top) && shown.right <= r.right &&
               shown.bottom <= r.bottom;
      })) << "round " << round;
  }
  const int presents = compat::PresentCount(handle());
  window()->FlushDirtyRects();
  Pump();
  EXPECT_EQ(compat::PresentCount(handle()), presents) << "a still frame";
}

// The frame buffer may draw straight into the window's screen; when the client area grows
// past it and shrinks back, drawing goes on unharmed and the screen still shows it.
TEST_F(WindowTest, TheFrameBufferKeepsDrawingWhenTheClientAreaChangesSize) {
  FrameBuffer &frame = *program.frameBuffer();
  RECT outer{};
  GetWindowRect(handle(), &outer);
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  // Grows and shrinks twice, so a return to the first size is tested after two different larger
  // ones.
  for (int grow : {100, 0, 60, 0}) {
    SetWindowPos(handle(), nullptr, 0, 0, width + grow, height + grow, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    // The red part follows the size (140, 40, 100, 40), so a picture left over from the step
    // before cannot pass.
    room()->SetBackgroundColor(static_cast<uint8_t>(40 + grow), 90, 140);
    gShell->GetMainPlane()->InvalidateAll();
    window()->FlushDirtyRects();
    Pump();
    RECT client{};
    GetClientRect(handle(), &client);
    // The game area is centred when the client area is larger: a width of 740 gives an offset of
    // (740 - 640) / 2 = 50. A smaller one gives 0, never a negative offset.
    const POINT offset{std::max<LONG>(0, (client.right - 640) / 2), std::max<LONG>(0, (client.bottom - 480) / 2)};
    EXPECT_EQ(frame.GetPixel(320, 240) & 0xFFFFFF, (40u + grow) << 16 | 90u << 8 | 140u) << "grown by " << grow;
    EXPECT_TRUE(ScreenShowsFrame(compat::ReadWindowPixels(handle()), frame, {0, 0, 640, 480}, offset))
        << "grown by " << grow;
  }
}

// While blitting is off (a movie plays on the screen) drawing into the frame buffer leaves
// the screen alone; once it is back on, a flush shows the frame buffer again.
TEST_F(WindowTest, WithBlittingOffTheFrameBufferDrawsOffTheScreen) {
  FrameBuffer &frame = *program.frameBuffer();
  gShell->GetMainPlane()->InvalidateAll();
  window()->FlushDirtyRects();
  Pump();
  const uint32_t shown = compat::ReadWindowPixels(handle()).At(320, 240) & 0xFFFFFF;
  // While the memory is lent, drawing into the frame buffer changes the window's pixels directly,
  // so switching blitting off has to move the frame buffer elsewhere first.
  EXPECT_TRUE(frame.IsInLentMemory()) << "the window's pixels are the frame buffer's";
  window()->DisableBlitting();
  EXPECT_FALSE(frame.IsInLentMemory());
  room()->SetBackgroundColor(255, 0, 0);
  gShell->GetMainPlane()->InvalidateAll();
  window()->FlushDirtyRects();
  Pump();
  // Proves that the red was really drawn. Without it, the unchanged screen below could just mean
  // that the flush did nothing.
  ASSERT_EQ(frame.GetPixel(320, 240) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(compat::ReadWindowPixels(handle()).At(320, 240) & 0xFFFFFF, shown);
  window()->EnableBlitting();
  // Blue differs from both the old screen and the red drawn meanwhile, so it can only come from
  // this flush.
  room()->SetBackgroundColor(0, 0, 255);
  gShell->GetMainPlane()->InvalidateAll();
  window()->FlushDirtyRects();
  Pump();
  EXPECT_EQ(compat::ReadWindowPixels(handle()).At(320, 240) & 0xFFFFFF, 0x0000FFu);
}
