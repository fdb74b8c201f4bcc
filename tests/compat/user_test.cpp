// The desktop's paint cycle, own contexts, double clicks, the pointer and the window
// under it, cursors and the system colours.
#include "win32/input.h"
#include "win32/process.h" // SW_HIDE
#include "win32/system.h"
#include "win32/time.h"
#include "win32/user.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Messages in the order Proc received them, for all windows together; Pump empties it first.
std::vector<UINT> seen;
// The update rectangle of each WM_PAINT, kept until a test or TearDown clears it.
std::vector<RECT> painted;
COLORREF paintColour = RGB(0, 0, 255);

LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  seen.push_back(message);
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    painted.push_back(ps.rcPaint);
    // Larger than the windows used here, so what gets coloured shows how BeginPaint limits the
    // drawing.
    RECT all{0, 0, 1000, 1000};
    HBRUSH brush = CreateSolidBrush(paintColour);
    FillRect(dc, &all, brush); // kept inside the update area
    DeleteObject(brush);
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class User : public ::testing::Test {
protected:
  // Each window gets a class name of its own, so tests can choose class styles freely. The tests
  // count on the client area filling the whole rectangle: a client point (5, 6) in a window at
  // (100, 100) is (105, 106) on the screen.
  HWND Make(UINT classStyle, RECT r, HWND owner = nullptr) {
    static int n = 0;
    std::string name = "UserTest" + std::to_string(n++);
    WNDCLASSA wc{};
    wc.style = classStyle;
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = name.c_str();
    EXPECT_NE(RegisterClassA(&wc), 0);
    return CreateWindowA(name.c_str(), "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, owner, nullptr, nullptr, nullptr);
  }
  // Handles what is waiting and returns the messages Proc saw meanwhile. Those sent to it directly
  // before the call are dropped by the clear, so the counts cover this round only.
  std::vector<UINT> Pump() {
    seen.clear();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
      DispatchMessageA(&msg);
    return seen;
  }
  void TearDown() override {
    painted.clear();
    compat::ResetWindowing();
  }
  // Stands still unless a test advances it, so the time between two presses is exact.
  compat::FakeClock clock{1000};
};

int Count(const std::vector<UINT> &messages, UINT m) { return int(std::count(messages.begin(), messages.end(), m)); }
} // namespace

TEST_F(User, InvalidatedAreasGatherIntoOnePaintThatDrawsOnlyInsideThem) {
  HWND w = Make(0, {0, 0, 50, 40});
  Pump(); // the first paint, of the window just shown
  HDC dc = GetDC(w);
  RECT all{0, 0, 50, 40};
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(dc, &all, white);
  DeleteObject(white);
  ReleaseDC(w, dc);
  // Leaves no paint pending that could colour the white ground later or add to the count.
  Pump();
  painted.clear();
  // The paint rectangle is the box around both: left 5, top min(5, 8) = 5, right max(10, 25) = 25,
  // bottom max(10, 30) = 30.
  RECT a{5, 5, 10, 10}, b{20, 8, 25, 30};
  InvalidateRect(w, &a, FALSE);
  InvalidateRect(w, &b, FALSE);
  // Posted after both invalidations, yet it has to be handled before the paint.
  PostMessageA(w, WM_USER, 0, 0);
  std::vector<UINT> messages = Pump();
  ASSERT_EQ(Count(messages, WM_PAINT), 1);
  EXPECT_LT(std::find(messages.begin(), messages.end(), WM_USER), std::find(messages.begin(), messages.end(), WM_PAINT))
      << "posted messages come before painting";
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0].left, 5);
  EXPECT_EQ(painted[0].top, 5);
  EXPECT_EQ(painted[0].right, 25);
  EXPECT_EQ(painted[0].bottom, 30);
  dc = GetDC(w);
  EXPECT_EQ(GetPixel(dc, 5, 5), paintColour);
  // Right and bottom edges are exclusive, so (24, 29) is the last pixel inside b and (25, 29)
  // already lies outside.
  EXPECT_EQ(GetPixel(dc, 24, 29), paintColour);
  EXPECT_EQ(GetPixel(dc, 4, 5), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 25, 29), RGB(255, 255, 255));
  ReleaseDC(w, dc);
  EXPECT_EQ(Count(Pump(), WM_PAINT), 0) << "painting validates";
  // Wholly beyond the 50 by 40 client area, so it must not cause a paint.
  RECT outside{60, 60, 70, 70};
  InvalidateRect(w, &outside, FALSE);
  EXPECT_EQ(Count(Pump(), WM_PAINT), 0) << "nothing of the client area";
}

TEST_F(User, OwnContextsStayWithTheWindowAndFollowItsSize) {
  HWND own = Make(CS_OWNDC, {0, 0, 20, 20}), plain = Make(0, {0, 0, 20, 20});
  HDC first = GetDC(own);
  EXPECT_EQ(ReleaseDC(own, first), 1);
  // Releasing an own context does not end it: the same handle comes back, and first stays usable
  // below.
  EXPECT_EQ(GetDC(own), first);
  // Held at the same time, two contexts of an ordinary window have to be different ones.
  HDC a = GetDC(plain), b = GetDC(plain);
  EXPECT_NE(a, b);
  ReleaseDC(plain, a);
  ReleaseDC(plain, b);
  // The context was obtained at 20 by 20 and has to take on the new size without being fetched
  // again.
  MoveWindow(own, 0, 0, 60, 30, TRUE);
  InvalidateRect(own, nullptr, FALSE);
  Pump();
  EXPECT_EQ(GetDeviceCaps(first, HORZRES), 60);
  EXPECT_EQ(GetPixel(first, 59, 29), paintColour);
}

TEST_F(User, ASecondPressSoonAndNearIsADoubleClickOnlyForClassesThatAskForIt) {
  HWND clicks = Make(CS_DBLCLKS, {100, 100, 200, 200}), plain = Make(0, {300, 100, 400, 200});
  // Presses and releases at one spot, then returns the messages this caused. Each press that
  // counts as single becomes the first of a possible next pair.
  auto press = [&](HWND w, int x, int button = 0) {
    compat::InjectMouseButton(w, x, 10, button, true);
    compat::InjectMouseButton(w, x, 10, button, false);
    return Pump();
  };
  EXPECT_EQ(Count(press(clicks, 10), WM_LBUTTONDOWN), 1);
  // Exactly the limit still counts as soon enough, and 2 pixels apart as near enough; one step
  // more in time is too late, as checked below.
  clock.Advance(GetDoubleClickTime());
  EXPECT_EQ(Count(press(clicks, 12), WM_LBUTTONDBLCLK), 1);
  EXPECT_EQ(Count(press(clicks, 12), WM_LBUTTONDOWN), 1) << "a third press starts again";
  clock.Advance(GetDoubleClickTime() + 1);
  EXPECT_EQ(Count(press(clicks, 12), WM_LBUTTONDOWN), 1) << "too late";
  // No time has passed since the last press, so only the distance can make this a single one.
  EXPECT_EQ(Count(press(clicks, 12 + GetSystemMetrics(SM_CXDOUBLECLK)), WM_LBUTTONDOWN), 1) << "too far";
  EXPECT_EQ(Count(press(clicks, 12, 1), WM_RBUTTONDOWN), 1) << "another button";
  EXPECT_EQ(Count(press(clicks, 12, 1), WM_RBUTTONDBLCLK), 1);
  // This first press and the next fall in the same instant and place, so only the missing
  // CS_DBLCLKS keeps the second single.
  press(plain, 10);
  EXPECT_EQ(Count(press(plain, 10), WM_LBUTTONDOWN), 1);
}

TEST_F(User, ThePointerIsFoundInWindowsAndTheirClientCoordinates) {
  HWND back = Make(0, {0, 0, 300, 300}), front = Make(0, {100, 100, 200, 150});
  SetForegroundWindow(front);
  compat::InjectMouseMove(front, 5, 6);
  POINT p{};
  ASSERT_TRUE(GetCursorPos(&p));
  EXPECT_EQ(p.x, 105);
  EXPECT_EQ(p.y, 106);
  EXPECT_EQ(WindowFromPoint(p), front);
  EXPECT_EQ(WindowFromPoint({50, 50}), back);
  EXPECT_EQ(WindowFromPoint({500, 50}), nullptr);
  // Converts p in place, from (105, 106) to (5, 6).
  ASSERT_TRUE(ScreenToClient(front, &p));
  EXPECT_EQ(p.x, 5);
  // back starts at the screen's origin, so its client coordinates equal screen ones and the 5
  // stays.
  ASSERT_TRUE(ClientToScreen(back, &p));
  EXPECT_EQ(p.x, 5);
  ShowWindow(front, SW_HIDE);
  // A hidden window is passed over and the one below it is found.
  EXPECT_EQ(WindowFromPoint({150, 120}), back);
  // Returns the previous holder, and there was none.
  EXPECT_EQ(SetCapture(back), nullptr);
  EXPECT_EQ(GetCapture(), back);
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
}

// A box over its program's window takes the keyboard when it shows and gives it back when
// it goes, by hiding or by its end, and it lies above the window even while that is active.
TEST_F(User, AnOwnedBoxTakesTheFocusWhileShownAndLiesAboveItsOwner) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "hidden");
    HWND page = Make(0, {0, 0, 400, 300});
    // Takes away the page's own first focus messages, so that the counts below belong to the box.
    Pump();
    ASSERT_EQ(GetFocus(), page);
    HWND box = Make(0, {100, 100, 300, 200}, page);
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(GetForegroundWindow(), box);
    std::vector<UINT> shown = Pump();
    EXPECT_EQ(Count(shown, WM_KILLFOCUS), 1);
    EXPECT_EQ(Count(shown, WM_SETFOCUS), 1);
    // Makes the page active while the box is shown, which must not lift it over the box.
    SetForegroundWindow(page);
    EXPECT_EQ(WindowFromPoint({150, 150}), box);
    EXPECT_EQ(WindowFromPoint({50, 50}), page);
    SetFocus(box);
    // Clears the messages of this focus change, so the single WM_SETFOCUS counted later comes from
    // the box going away.
    Pump();
    if (destroy)
      DestroyWindow(box);
    else
      ShowWindow(box, SW_HIDE);
    EXPECT_EQ(GetFocus(), page);
    EXPECT_EQ(GetForegroundWindow(), page);
    EXPECT_EQ(Count(Pump(), WM_SETFOCUS), 1);
    EXPECT_EQ(WindowFromPoint({150, 150}), page);
    // TearDown runs only once, after both rounds, so the second needs this to start without the
    // first one's windows.
    compat::ResetWindowing();
  }
}

TEST_F(User, CursorsAreSharedWhenStandardAndOwnedWhenMade) {
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  ASSERT_NE(arrow, nullptr);
  // Standard cursors are shared: loading one again gives the same handle.
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
  EXPECT_NE(LoadCursorA(nullptr, IDC_IBEAM), arrow);
  EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_FALSE(DestroyCursor(arrow)) << "the system's own";
  // One bit per pixel makes 4 bytes for each of 32 rows. An AND plane of ones with an XOR plane of
  // zeros leaves the screen as it is, so the cursor is invisible.
  BYTE andPlane[32 * 4], xorPlane[32 * 4] = {};
  std::fill(std::begin(andPlane), std::end(andPlane), 0xFF);
  HCURSOR made = CreateCursor(nullptr, 3, 4, 32, 32, andPlane, xorPlane);
  ASSERT_NE(made, nullptr);
  SetCursor(made);
  EXPECT_EQ(GetCursor(), made);
  // Returns the cursor it replaces, and takes made out of use before it is destroyed.
  EXPECT_EQ(SetCursor(nullptr), made);
  EXPECT_EQ(GetCursor(), nullptr);
  EXPECT_TRUE(DestroyCursor(made));
  EXPECT_NE(LoadIconA(nullptr, IDI_APPLICATION), nullptr);
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  // An index without a system colour gives 0, the same value as black.
  EXPECT_EQ(GetSysColor(99), 0u);
}
