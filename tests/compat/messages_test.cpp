#include "backend/sdl_host.h"
#include "win32/input.h"
#include "win32/msgbox.h"
#include "win32/time.h"
#include "win32/user.h"
#include "win32/window.h"

#include <gtest/gtest.h>
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

namespace {
struct Seen {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<Seen> seen;
LPVOID createParam = nullptr;

LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE)
    createParam = reinterpret_cast<CREATESTRUCTA *>(lParam)->lpCreateParams;
  seen.push_back({window, message, wParam, lParam});
  return DefWindowProcA(window, message, wParam, lParam);
}

class Messages : public ::testing::Test {
protected:
  void SetUp() override {
    seen.clear();
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "TestWindow";
    ASSERT_NE(RegisterClassA(&wc), 0);
    window = CreateWindowA("testwindow", "Title", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                           nullptr, &window);
    ASSERT_NE(window, nullptr);
    MSG first; // the first paint of the new window
    while (PeekMessageA(&first, nullptr, 0, 0, PM_REMOVE))
      DispatchMessageA(&first);
    seen.clear();
  }
  void TearDown() override { compat::ResetWindowing(); }

  // Pumps like the application does and gives the messages the window saw.
  std::vector<UINT> Pump() {
    seen.clear();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    std::vector<UINT> out;
    for (const auto &s : seen)
      out.push_back(s.message);
    return out;
  }

  HWND window = nullptr;
  compat::FakeClock clock{1000};
};
} // namespace

TEST_F(Messages, CreationPassesItsParameterAndDestroyNotifiesTheWindow) {
  EXPECT_EQ(createParam, &window);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(GetForegroundWindow(), window);
  SendMessageA(window, WM_CLOSE, 0, 0); // DefWindowProc destroys it
  EXPECT_FALSE(IsWindow(window));
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0].message, static_cast<UINT>(WM_CLOSE));
  EXPECT_EQ(seen[1].message, static_cast<UINT>(WM_DESTROY));
  EXPECT_EQ(seen.back().message, static_cast<UINT>(WM_NCDESTROY));
}

TEST_F(Messages, PostedMessagesComeInOrderAndQuitComesLast) {
  PostQuitMessage(3);
  PostMessageA(window, WM_USER + 1, 1, 2);
  PostMessageA(window, WM_USER + 2, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 2, WM_USER + 2, PM_NOREMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2)) << "a range filter picks its message";
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
  EXPECT_EQ(msg.wParam, 1u);
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Messages, TimersFireFromTheInjectableClockOncePerRetrieval) {
  ASSERT_NE(SetTimer(window, 7, 100, nullptr), 0u);
  EXPECT_TRUE(Pump().empty());
  clock.Advance(99);
  EXPECT_TRUE(Pump().empty());
  clock.Advance(1000); // ten periods late: still one message
  EXPECT_EQ(Pump(), std::vector<UINT>{WM_TIMER});
  EXPECT_EQ(seen[0].wParam, 7u);
  EXPECT_TRUE(Pump().empty());
  clock.Advance(100);
  EXPECT_TRUE(KillTimer(window, 7));
  EXPECT_TRUE(Pump().empty());
  EXPECT_FALSE(KillTimer(window, 7));
}

TEST_F(Messages, KeysBecomeKeyMessagesAndTranslatedCharacters) {
  compat::InjectKey(nullptr, VK_RETURN, true);
  compat::InjectKey(nullptr, VK_RETURN, false);
  EXPECT_EQ(Pump(), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
  EXPECT_EQ(seen[1].wParam, 13u);
  EXPECT_FALSE(GetAsyncKeyState(VK_RETURN) & 0x8000);

  compat::InjectKey(window, VK_LCONTROL, true);
  EXPECT_TRUE(GetAsyncKeyState(VK_CONTROL) & 0x8000) << "a sided key moves its common key";
  compat::InjectKey(window, 'C', true);
  std::vector<UINT> messages = Pump();
  ASSERT_EQ(messages, (std::vector<UINT>{WM_KEYDOWN, WM_KEYDOWN, WM_CHAR}));
  EXPECT_EQ(seen[2].wParam, 3u) << "Ctrl+C is the control character 3";
  compat::InjectKey(window, VK_LMENU, true);
  compat::InjectKey(window, VK_F1 + 1, true); // F2: Alt+F4 would close the window
  EXPECT_EQ(Pump(), (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYDOWN}));
}

// A held key's repeats that wait unread are one message with their count, so a click
// after fifty of them is the next thing the program reads; the key's first press stays a
// message of its own, and a repeat after its release is a new message.
TEST_F(Messages, WaitingRepeatsOfAHeldKeyAreOneMessageAndTheClickAfterThemComesNext) {
  compat::InjectKey(window, 'A', true);
  for (int i = 0; i < 50; ++i)
    compat::InjectKeyRepeat(window, 'A');
  compat::InjectMouseButton(window, 10, 10, 0, true);
  compat::InjectMouseButton(window, 10, 10, 0, false);
  ASSERT_EQ(Pump(), (std::vector<UINT>{WM_KEYDOWN, WM_KEYDOWN, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(seen[0].lParam & 0x4000FFFF, 1) << "the press: count 1, not down before";
  EXPECT_EQ(seen[1].lParam & 0x4000FFFF, 0x40000000 | 50) << "the repeats: down before, count 50";
  compat::InjectKeyRepeat(window, 'A');
  compat::InjectKey(window, 'A', false);
  compat::InjectKey(window, 'A', true);
  compat::InjectKeyRepeat(window, 'A');
  EXPECT_EQ(Pump(), (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_KEYDOWN, WM_KEYDOWN})) << "the order is kept";
}

// Held keys cleared (a box opened, the focus went): the host's repeats of a key held
// before are dropped; a new press of it is a first press.
TEST_F(Messages, RepeatsOfAKeyHeldBeforeTheHeldKeysWereClearedAreDropped) {
  compat::InjectKey(window, VK_RETURN, true);
  Pump();
  compat::ReleaseAllKeys();
  compat::InjectKeyRepeat(window, VK_RETURN);
  compat::InjectKeyRepeat(window, VK_RETURN);
  EXPECT_EQ(Pump(), std::vector<UINT>{});
  EXPECT_FALSE(GetAsyncKeyState(VK_RETURN) & 0x8000);
  compat::InjectKey(window, VK_RETURN, true);
  ASSERT_EQ(Pump(), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR}));
  EXPECT_EQ(seen[0].lParam & 0x40000000, 0);
}

// A box closed by a key's press takes the key with it: its release never reaches the window
// beneath, yet the key is up there, and the next press of it is a first press, not a repeat.
TEST_F(Messages, AKeyWhoseWindowWentIsUpForTheWindowBeneath) {
  HWND box = CreateWindowA("testwindow", "Box", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, window, nullptr, nullptr,
                           nullptr);
  ASSERT_NE(box, nullptr);
  Pump();
  compat::InjectKey(box, VK_ESCAPE, true);
  Pump();
  DestroyWindow(box);
  Pump();
  EXPECT_FALSE(GetAsyncKeyState(VK_ESCAPE) & 0x8000);
  compat::InjectKey(window, VK_ESCAPE, true);
  ASSERT_EQ(Pump(), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR}));
  EXPECT_EQ(seen[0].window, window);
  EXPECT_EQ(seen[0].lParam & 0x40000000, 0) << "sent as a repeat";
}

TEST_F(Messages, TypedTextBecomesWindows1252Characters) {
  compat::InjectText(nullptr, "a\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD"); // a, e acute, euro sign, a CJK character
  EXPECT_EQ(Pump(), (std::vector<UINT>{WM_CHAR, WM_CHAR, WM_CHAR}));
  EXPECT_EQ(seen[0].wParam, static_cast<WPARAM>('a'));
  EXPECT_EQ(seen[1].wParam, 0xE9u);
  EXPECT_EQ(seen[2].wParam, 0x80u);
}

TEST_F(Messages, MouseInputCarriesButtonsPositionsAndWheelNotches) {
  compat::InjectMouseMove(window, 10, 20);
  compat::InjectMouseButton(window, 10, 20, 0, true);
  compat::InjectMouseButton(window, 10, 20, 0, false);
  compat::InjectMouseButton(window, 11, 21, 1, true);
  compat::InjectMouseWheel(window, 5, 6, -2);
  EXPECT_EQ(Pump(), (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_MOUSEWHEEL}));
  EXPECT_EQ(GET_X_LPARAM(seen[1].lParam), 10);
  EXPECT_EQ(GET_Y_LPARAM(seen[1].lParam), 20);
  EXPECT_EQ(seen[1].wParam & MK_LBUTTON, MK_LBUTTON);
  EXPECT_EQ(seen[3].wParam & MK_RBUTTON, MK_RBUTTON);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(seen[4].wParam), -240);
  EXPECT_TRUE(GetAsyncKeyState(VK_RBUTTON) & 0x8000);
}

TEST_F(Messages, CloseAndActivationReachTheWindow) {
  compat::InjectActivation(window, false);
  compat::InjectClose(window);
  EXPECT_EQ(Pump(), (std::vector<UINT>{WM_ACTIVATEAPP, WM_ACTIVATE, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}));
  EXPECT_EQ(seen[0].wParam, static_cast<WPARAM>(FALSE));
  EXPECT_FALSE(IsWindow(window));
}

// A person's kill or Ctrl+C ends the program as a close of its window does, never asking.
TEST_F(Messages, SigtermBecomesEndSessionAndTheWindowCloses) {
  std::raise(SIGTERM); // the handler came with the first read of the queue
  EXPECT_EQ(Pump(), (std::vector<UINT>{WM_ENDSESSION, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}));
  EXPECT_EQ(seen[0].wParam, static_cast<WPARAM>(TRUE));
  EXPECT_FALSE(IsWindow(window));
  compat::ForgetTerminationRequest(); // the tests after this one run on
}

// SDL's input is read once a pass of the loop, yet none is lost or late: a key that comes
// after a peek found nothing, or after a peek took a posted message, is the next peek's;
// it comes before a paint, survives a look for the program's own messages only, and ends
// a wait.
TEST_F(Messages, InputArrivingBetweenTwoPeeksIsSeenByTheNext) {
  ASSERT_TRUE(compat::EnsureSdlVideo()); // SDL's dummy video under ctest
  auto pushKey = [](SDL_Scancode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = key;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  };
  auto peek = [](UINT low = 0, UINT high = 0) {
    MSG msg{};
    return PeekMessageA(&msg, nullptr, low, high, PM_REMOVE) ? std::pair{msg.message, msg.wParam}
                                                               : std::pair{UINT(0), WPARAM(0)};
  };
  using Got = std::pair<UINT, WPARAM>;
  ASSERT_EQ(peek(), Got(0, 0));
  pushKey(SDL_SCANCODE_A);
  EXPECT_EQ(peek(), Got(WM_KEYDOWN, 'A')) << "after a peek that found nothing";
  EXPECT_EQ(peek(), Got(0, 0));

  PostMessageA(window, WM_USER + 1, 0, 0);
  PostMessageA(window, WM_USER + 2, 0, 0);
  EXPECT_EQ(peek(), Got(WM_USER + 1, 0));
  pushKey(SDL_SCANCODE_B);
  EXPECT_EQ(peek(), Got(WM_USER + 2, 0));
  EXPECT_EQ(peek(), Got(WM_KEYDOWN, 'B')) << "after peeks that took posted messages";

  InvalidateRect(window, nullptr, FALSE);
  pushKey(SDL_SCANCODE_C);
  EXPECT_EQ(peek(WM_USER, 0xFFFF), Got(0, 0));
  EXPECT_EQ(peek(), Got(WM_KEYDOWN, 'C')) << "before the paint, after a look for the program's own";
  EXPECT_EQ(peek(), Got(WM_PAINT, 0));
  EXPECT_EQ(peek(), Got(0, 0));

  pushKey(SDL_SCANCODE_D);
  EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT), WAIT_OBJECT_0);
  MSG msg{};
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(Got(msg.message, msg.wParam), Got(WM_KEYDOWN, 'D')) << "a wait begun after the key";
}

TEST(MessageBox, HeadlessBoxesAnswerFromTheScriptThenTheDefaultButton) {
  compat::ScriptMessageBoxAnswers({IDNO});
  EXPECT_EQ(MessageBoxA(nullptr, "Go on?", "Question", MB_YESNO), IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "Go on?", "Question", MB_YESNO), IDYES);
  EXPECT_EQ(MessageBoxA(nullptr, "Go on?", "Question", MB_YESNO | MB_DEFBUTTON2), IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "Stop", "Stop", MB_OK | MB_ICONSTOP), IDOK);
  auto shown = compat::ShownMessageBoxes();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].text, "Go on?");
  EXPECT_EQ(shown[0].caption, "Question");
}

// GetMessageA sleeps until something comes: a message posted from another thread wakes
// it, and a timer's message comes once it is due, not before.
TEST(WaitingForMessages, APostFromAnotherThreadAndADueTimerWakeGetMessage) {
  std::thread poster([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    PostThreadMessageA(0, WM_USER + 5, 5, 0);
  });
  MSG msg;
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  poster.join();
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 5));
  EXPECT_EQ(msg.wParam, 5u);

  const UINT_PTR timer = SetTimer(nullptr, 0, 40, nullptr);
  ASSERT_NE(timer, 0u);
  const DWORD set = GetTickCount();
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(msg.wParam, timer);
  EXPECT_GE(GetTickCount() - set, 40u) << "not before it is due";
  KillTimer(nullptr, timer);
  compat::ResetWindowing();
}
