// The Win32 window layer on the stand-in: window classes and styles, the window procedure's
// events, the pointer leaving unseen, double clicks from the platform, painting through the
// back buffer, maximising and the system colours.
#include "ZANAPI/GUI/Cursor.h"
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/MSWindowManager.h"
#include "ZANAPI/GUI/RawImage.h"
#include "GuiTestDevice.h"
#include "win32/input.h"
#include "win32/system.h"
#include "win32/time.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ZANAPI;

namespace {
class Refusing : public Container {
public:
  bool QueryClose() override { return allow; }
  bool allow = false;
};

struct Win32Fixture : ::testing::Test {
  compat::FakeClock clock{5000};
  SmartPtr<MSWindowManager> manager;
  Win32Fixture() {
    compat::SetDesktop(compat::Desktop{1024, 768, 32});
    manager = new MSWindowManager;
  }
  ~Win32Fixture() override {
    manager = nullptr;
    compat::ResetWindowing();
    compat::SetDesktop(std::nullopt);
  }
  SmartPtr<MSWindow> Open(Rect r, uint32_t style = 0) {
    SmartPtr<MSWindow> w = new MSWindow;
    w->SetStyle(style);
    w->Open(r);
    return w;
  }
  // What the loop does, without waiting.
  void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  // One beat of the windows' 50 ms timer, which runs the processing.
  void Tick() {
    clock.Advance(60);
    Pump();
  }
  std::string ClassOf(MSWindow &w) {
    char name[64] = {};
    GetClassNameA(w.GetHandle(), name, sizeof name);
    return name;
  }
};

void ExpectRect(const Rect &r, int x, int y, int width, int height) {
  EXPECT_EQ(r.x, x);
  EXPECT_EQ(r.y, y);
  EXPECT_EQ(r.width, width);
  EXPECT_EQ(r.height, height);
}

// The window's frame buffer and its back buffer agree everywhere.
void ExpectScreenShowsBackBuffer(MSWindow &w) {
  SmartPtr<RawImage32> back = w.GetBackBuffer()->GetRawImage();
  HDC screen = GetDC(w.GetHandle());
  int differing = 0;
  for (int y = 0; y < back->GetHeight(); ++y)
    for (int x = 0; x < back->GetWidth(); ++x) {
      COLORREF c = GetPixel(screen, x, y);
      uint32_t shown = uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
      differing += shown != (back->GetPixel(x, y) & 0xFFFFFF);
    }
  ReleaseDC(w.GetHandle(), screen);
  EXPECT_EQ(differing, 0);
}
} // namespace

TEST_F(Win32Fixture, EachWindowHasAClassOfItsOwnAndTheStyleFlagsShapeIt) {
  SmartPtr<MSWindow> first = Open(Rect(10, 20, 300, 200)), second = Open(Rect(0, 0, 100, 100), Window::BarePopup);
  int n = -1;
  ASSERT_EQ(std::sscanf(ClassOf(*first).c_str(), "WndClass%d", &n), 1);
  EXPECT_EQ(ClassOf(*second), "WndClass" + std::to_string(n + 1));
  EXPECT_EQ(DWORD(GetWindowLongPtrA(first->GetHandle(), GWL_STYLE)) & ~WS_VISIBLE, WS_OVERLAPPEDWINDOW);
  EXPECT_EQ(DWORD(GetWindowLongPtrA(second->GetHandle(), GWL_STYLE)) & ~WS_VISIBLE, WS_POPUP);
  EXPECT_TRUE(IsWindowVisible(first->GetHandle()));
  SmartPtr<MSWindow> owned = new MSWindow;
  owned->SetParentWindow(first.Get());
  owned->SetStyle(Window::NoSystemMenu | Window::NotResizable | Window::HiddenAtCreation);
  owned->Open(Rect(0, 0, 50, 50));
  EXPECT_EQ(DWORD(GetWindowLongPtrA(owned->GetHandle(), GWL_STYLE)),
            (WS_OVERLAPPEDWINDOW | WS_POPUP) & ~(WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX));
  EXPECT_EQ(GetParent(owned->GetHandle()), first->GetHandle());
  EXPECT_FALSE(IsWindowVisible(owned->GetHandle()));
  first->SetTitle("Lundar Update");
  char title[32] = {};
  GetWindowTextA(first->GetHandle(), title, sizeof title);
  EXPECT_STREQ(title, "Lundar Update");
}

TEST_F(Win32Fixture, AClientSizedCentredWindowHasExactlyThatClientArea) {
  SmartPtr<MSWindow> w = Open(Rect(0, 0, 600, 400), Window::ClientSize | Window::CenterOnScreenStyle);
  Rect client;
  w->GetNativeRect(client, true);
  ExpectRect(client, (1024 - 600) / 2, (768 - 400) / 2, 600, 400);
  Pump();
  EXPECT_EQ(w->GetRootContainer()->GetWidth(), 600);
  EXPECT_EQ(w->GetBackBuffer()->GetWidth(), 600);
}

TEST_F(Win32Fixture, ClosingFromThePlatformOnlyAsksTheRootContainer) {
  SmartPtr<MSWindow> w = Open(Rect(0, 0, 200, 100));
  SmartPtr<Refusing> child = new Refusing; // the root asks its children
  child->SetPosSize(0, 0, 200, 100);
  w->AddComponent(child.Get());
  HWND h = w->GetHandle();
  compat::InjectClose(h);
  Pump();
  EXPECT_EQ(w->GetState(), Window::IsOpen);
  EXPECT_TRUE(IsWindow(h));
  child->allow = true;
  compat::InjectClose(h);
  Pump();
  EXPECT_EQ(w->GetState(), Window::IsClosing);
  Tick(); // the close event waits for the next processing
  EXPECT_EQ(w->GetState(), Window::NotOpen);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(w->GetHandle(), nullptr);
  EXPECT_EQ(manager->GetOpenWindowCount(), 0);
}

TEST_F(Win32Fixture, InputBecomesEventsWithModifiersAndPlatformDoubleClicks) {
  std::vector<std::string> log;
  SmartPtr<MSWindow> w = Open(Rect(100, 100, 200, 100));
  SmartPtr<gui_test::Probe> probe = new gui_test::Probe(log, "p");
  probe->SetPosSize(0, 0, 200, 100);
  w->AddComponent(probe.Get());
  HWND h = w->GetHandle();
  compat::InjectMouseMove(h, 20, 30);
  compat::InjectMouseButton(h, 20, 30, 0, true);
  compat::InjectMouseButton(h, 20, 30, 0, false);
  Pump();
  EXPECT_FALSE(w->IsDoubleClick(0));
  clock.Advance(100);
  compat::InjectMouseButton(h, 21, 30, 0, true);
  Pump();
  EXPECT_TRUE(w->IsDoubleClick(0)) << "the platform's second press";
  EXPECT_EQ(w->GetPointerX(), 21);
  compat::InjectMouseButton(h, 21, 30, 0, false);
  compat::InjectKey(h, VK_SHIFT, true);
  compat::InjectKey(h, 'A', true);
  Pump();
  EXPECT_EQ(w->GetModifiers(), WindowEventBase::Shift);
  compat::InjectKey(h, VK_SHIFT, false);
  w->GetRootContainer()->SetWheelToFocus(false); // to the child under the pointer
  compat::InjectMouseWheel(h, 20, 30, -2);
  Pump();
  EXPECT_NE(std::find(log.begin(), log.end(), "p:wheel -240"), log.end()) << testing::PrintToString(log);
}

TEST_F(Win32Fixture, APointerThatLeavesWithoutAWordIsNoticedOnTheNextTick) {
  SmartPtr<MSWindow> w = Open(Rect(100, 100, 200, 100)), other = Open(Rect(400, 100, 100, 100));
  compat::InjectMouseMove(w->GetHandle(), 50, 50);
  Pump();
  ASSERT_TRUE(w->IsPointerInside());
  compat::InjectMouseMove(other->GetHandle(), 10, 10); // only the other window hears of it
  clock.Advance(60);
  Pump();
  EXPECT_FALSE(w->IsPointerInside());
}

TEST_F(Win32Fixture, SizesFromThePlatformResizeOnlyWhenRestoredOrMaximised) {
  SmartPtr<MSWindow> w = Open(Rect(0, 0, 200, 100));
  Pump();
  HWND h = w->GetHandle();
  SendMessageA(h, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
  EXPECT_EQ(manager->GetQueueLength(), 0u);
  EXPECT_EQ(w->GetRootContainer()->GetWidth(), 200);
  clock.Advance(10);
  MoveWindow(h, 5, 5, 300, 150, TRUE);
  Pump();
  EXPECT_EQ(w->GetRootContainer()->GetWidth(), 300);
  EXPECT_EQ(w->GetBackBuffer()->GetHeight(), 150);
  RECT sizing{10, 10, 10 + 5000, 10 + 2};
  w->SetMinSize(100, 50);
  w->SetMaxSize(400, 300);
  SendMessageA(h, WM_SIZING, 0, reinterpret_cast<LPARAM>(&sizing));
  EXPECT_EQ(sizing.right, 10 + 400);
  EXPECT_EQ(sizing.bottom, 10 + 50);
}

TEST_F(Win32Fixture, AWindowSmallerThanTheScreenMaximisesToItsLargestSizeCentred) {
  SmartPtr<MSWindow> w = Open(Rect(0, 0, 200, 100));
  w->SetMaxSize(500, 400);
  SendMessageA(w->GetHandle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  Rect outer;
  w->GetNativeRect(outer, false);
  ExpectRect(outer, (1024 - 500) / 2, (768 - 400) / 2, 500, 400);
}

// A see-through box is captured over a background, moved, and only its new place is
// invalidated: its old place is restored in the back buffer outside the update area.
TEST_F(Win32Fixture, APaintOfOneRegionShowsTheWholeBackBufferWithRestoresOutsideIt) {
  SmartPtr<MSWindow> w = Open(Rect(0, 0, 120, 80));
  SmartPtr<gui_test::Box> background = new gui_test::Box(0x2040A0);
  background->SetPosSize(0, 0, 120, 80);
  SmartPtr<gui_test::Box> floating = new gui_test::Box(0xF0C000);
  floating->SetFlag(Component::SeeThrough, true);
  floating->SetPosSize(10, 10, 20, 20);
  w->AddComponent(background.Get());
  w->AddComponent(floating.Get());
  Tick();
  ASSERT_EQ(floating->paints, 1);
  ExpectScreenShowsBackBuffer(*w);

  floating->SetPos(80, 40);
  floating->Invalidate();
  w->Refresh(); // as the processing after a message does
  RECT update{};
  ASSERT_TRUE(GetUpdateRect(w->GetHandle(), &update, FALSE));
  EXPECT_EQ(update.left, 80) << "only the new place was invalidated";
  EXPECT_EQ(update.right, 100);
  Pump();
  SmartPtr<RawImage32> back = w->GetBackBuffer()->GetRawImage();
  EXPECT_EQ(back->GetPixel(15, 15) & 0xFFFFFF, 0x2040A0u) << "restored in the back buffer";
  EXPECT_EQ(back->GetPixel(85, 45) & 0xFFFFFF, 0xF0C000u);
  ExpectScreenShowsBackBuffer(*w);

  // A pure expose of part of the window copies without repainting anything.
  int paints = floating->paints;
  RECT part{0, 0, 30, 30};
  InvalidateRect(w->GetHandle(), &part, FALSE);
  Tick();
  EXPECT_EQ(floating->paints, paints);
  ExpectScreenShowsBackBuffer(*w);
}

TEST_F(Win32Fixture, TheManagerBringsCursorsColoursAndTheScreen) {
  ASSERT_TRUE(Cursor::Hand && Cursor::Arrow && Cursor::IBeam && Cursor::SizeWE && Cursor::SizeNS && Cursor::SizeAll);
  EXPECT_TRUE(Cursor::Hand->IsNative());
  Rect screen;
  manager->GetScreenRect(screen);
  ExpectRect(screen, 0, 0, 1024, 768);
  manager->GetColorScheme()->Set(ColorScheme::Back, 0x123456);
  manager->LoadSystemColors();
  EXPECT_EQ(manager->GetColorScheme()->Get(ColorScheme::Back), 0xFFFFFFu);
  EXPECT_EQ(manager->GetColorScheme()->Get(ColorScheme::TooltipBack), 0xFFFFDDu);
  SmartPtr<MSWindow> w = Open(Rect(0, 0, 100, 100));
  EXPECT_TRUE(w->GetFont(FontDescriptor("Tahoma", 0, 8))->GetHeight() > 0);
  PostQuitMessage(0);
  EXPECT_EQ(manager->RunModal(), 0) << "the end of the application ends the loop";
}
