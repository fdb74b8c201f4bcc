// Presenting a window's frame buffer: only after something was drawn into it, once per
// pump of the queue, and only the rectangles that changed.
#include "win32/dib.h"
#include "win32/time.h"
#include "win32/user.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Stands outside the unnamed namespace, beside RECT, because the vector comparison inside the
// library finds it through its argument's namespace.
static bool operator==(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
static void PrintTo(const RECT &r, std::ostream *out) {
  *out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace {
// The fill is far larger than the 64 by 48 window, so the area a paint reports comes from the
// clipping of its context and not from the rectangle drawn.
LRESULT PaintingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT all{0, 0, 1000, 1000};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Gives each test a freshly shown window whose first paint is already done, so the presents a test
// counts come from its own drawing.
class Present : public ::testing::Test {
public:
  void SetUp() override {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PaintingProc;
    wc.lpszClassName = "PresentTest";
    RegisterClassA(&wc);
    window = CreateWindowA("PresentTest", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 64, 48, nullptr, nullptr,
                           nullptr, nullptr);
    Pump(); // the first paint of the window just shown
  }
  void TearDown() override { compat::ResetWindowing(); }
  // Runs until the queue is empty; dispatching is what brings WM_PAINT to PaintingProc.
  void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
      DispatchMessageA(&msg);
  }
  // A block of pixels copied to the window at (x, y).
  void Copy(int x, int y, int width, int height) {
    // The cast makes the product a size_t before it is computed. The negative height in the header
    // below marks the rows as stored top first.
    std::vector<uint32_t> pixels(size_t(width) * height, 0x123456);
    BITMAPINFO info{};
    info.bmiHeader = {40, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    SetDIBitsToDevice(compat::WindowDC(window), x, y, width, height, 0, 0, 0, height, pixels.data(), &info,
                      DIB_RGB_COLORS);
  }
  HWND window = nullptr;
  // As a member it is built before SetUp runs, so the window is created and first painted with
  // this clock already in place.
  compat::FakeClock clock{1000};
};

struct Case {
  const char *what;
  std::function<void(Present &)> draw;
  std::vector<RECT> shown; // empty: no present
};
} // namespace

TEST_F(Present, OnlyWhatChangedIsShownOnceAndNothingWhenNothingChanged) {
  // Areas are left, top, right, bottom, with the last two exclusive. The copy partly outside spans
  // -3 to 7 across and 40 to 60 down, and is cut by the 64 by 48 window to {0, 40, 7, 48}.
  const Case cases[] = {
      {"nothing drawn", [](Present &) {}, {}},
      {"one copy", [](Present &p) { p.Copy(5, 6, 10, 4); }, {{5, 6, 15, 10}}},
      {"two copies apart", [](Present &p) { p.Copy(0, 0, 4, 4), p.Copy(40, 30, 8, 8); }, {{0, 0, 4, 4}, {40, 30, 48, 38}}},
      {"a copy inside an earlier one", [](Present &p) { p.Copy(0, 0, 20, 20), p.Copy(5, 5, 4, 4); }, {{0, 0, 20, 20}}},
      {"a copy partly outside", [](Present &p) { p.Copy(-3, 40, 10, 20); }, {{0, 40, 7, 48}}},
      {"a copy wholly outside", [](Present &p) { p.Copy(70, 0, 10, 10); }, {}},
      {"a context drawn on and released", [](Present &p) {
         // One pixel changes, yet the whole window is expected: drawing through a released context
         // is not narrowed to what it touched.
         HDC dc = GetDC(p.window);
         SetPixel(dc, 1, 1, RGB(1, 2, 3));
         ReleaseDC(p.window, dc);
       }, {{0, 0, 64, 48}}},
      {"a paint of an invalidated area", [](Present &p) {
         // Nothing is drawn here; the paint happens when the loop below pumps the queue.
         RECT r{8, 4, 16, 12};
         InvalidateRect(p.window, &r, FALSE);
       }, {{8, 4, 16, 12}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one window and its count keeps growing, so each is measured from its own
    // start.
    const int before = compat::PresentCount(window);
    c.draw(*this);
    Pump();
    EXPECT_EQ(compat::PresentCount(window), before + (c.shown.empty() ? 0 : 1));
    if (!c.shown.empty()) {
      EXPECT_EQ(compat::LastPresentedArea(window), c.shown);
    }
    Pump();
    EXPECT_EQ(compat::PresentCount(window), before + (c.shown.empty() ? 0 : 1)) << "a second pump shows nothing new";
  }
}

// The pixel at (60, 40) lies outside the invalidated 8 by 8 corner. Were only the paint's area
// presented, that pixel would stay unseen, so the whole window is expected.
TEST_F(Present, AWindowsOwnContextShowsTheWholeWindowAtItsPaintForWhatItDrewBetweenPaints) {
  WNDCLASSA wc{};
  wc.style = CS_OWNDC;
  wc.lpfnWndProc = PaintingProc;
  wc.lpszClassName = "PresentOwnTest";
  RegisterClassA(&wc);
  HWND own = CreateWindowA("PresentOwnTest", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 64, 48, nullptr, nullptr,
                           nullptr, nullptr);
  Pump();
  SetPixel(GetDC(own), 60, 40, RGB(1, 2, 3)); // kept, never released
  RECT r{0, 0, 8, 8};
  InvalidateRect(own, &r, FALSE);
  Pump();
  EXPECT_EQ(compat::LastPresentedArea(own), (std::vector<RECT>{{0, 0, 64, 48}}));
}

// The corners reach x = 59 and y = 43, and each copy is 2 wide and 2 high, so the surrounding
// rectangle ends at 61 and 45.
TEST_F(Present, ManyChangesAreShownAsOneRectangleAroundThem) {
  for (int i = 0; i < 100; ++i)
    Copy(i % 60, i % 44, 2, 2);
  Pump();
  EXPECT_EQ(compat::LastPresentedArea(window), (std::vector<RECT>{{0, 0, 61, 45}}));
}
