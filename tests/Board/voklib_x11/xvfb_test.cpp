// The real window on an X server of its own (Xvfb on a free display), driven with real
// X11 input through xdotool; the events that reach the room are checked.
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "tests/testshell/headless.h"
#include "voklib/vokevent.h"
#include "voklib/vokfeature.h"
#include "voklib/vokplane.h"
#include "shell/vokmessagebox.h"
#include "win32/dib.h"
#include "win32/msgbox.h"
#include "tests/testshell/xserver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

// The X11 driver under SDL keeps a D-Bus buffer until the process ends.
extern "C" const char *__lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {
struct Seen {
  int type, x, y, key, modifiers, wheel;
};

struct InputSpy : vokFeature {
  void HandleEvent(vokEvent *e) override {
    events.push_back({e->type, e->x, e->y, e->key, e->modifiers, e->wheelDelta});
  }
  std::vector<Seen> events;
};

// Pumps the program's messages until the condition holds or the time has passed.
bool PumpUntil(const std::function<bool()> &done, std::chrono::milliseconds limit = std::chrono::seconds(2)) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < deadline)
    gApplication->PumpMessages();
  return done();
}
// Starts the program in a window on the X server and gives it the focus; gives the
// window's X id, empty when it did not appear.
std::string ShowFocusedWindow(HeadlessProgram &program, Window *&window) {
  program.WriteSetting("FullScreen", "0");
  program.Start();
  program.RunFrames(1);
  window = dynamic_cast<Window *>(program.window());
  if (!window)
    return "";
  std::string title = "VokXvfb" + std::to_string(std::rand());
  window->SetTitle(title.c_str());
  gApplication->PumpMessages();
  std::string id = CommandOutput("xdotool search --sync --name " + title);
  if (id.empty())
    return "";
  CommandOutput("xdotool windowfocus --sync " + id);
  PumpUntil([] { return false; }, std::chrono::milliseconds(100)); // the window takes its focus
  return id;
}
} // namespace

TEST(XvfbWindow, RealX11InputBecomesFrameworkEvents) {
  XServer server;
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  HeadlessProgram program;
  Window *window = nullptr;
  std::string id = ShowFocusedWindow(program, window);
  ASSERT_FALSE(id.empty()) << "the SDL window is not on the X server";
  auto *spy = new InputSpy;
  spy->SetSize(640, 480);
  spy->Init(0, 0, 1, 1);
  spy->Show();
  auto count = [&](int type) {
    int n = 0;
    for (const Seen &s : spy->events)
      n += s.type == type;
    return n;
  };

  CommandOutput("xdotool mousemove --window " + id + " 100 120");
  ASSERT_TRUE(PumpUntil([&] { return count(kEventMouseMoved) > 0; }));
  EXPECT_EQ(spy->events.back().x, 100);
  EXPECT_EQ(spy->events.back().y, 120);

  CommandOutput("xdotool click --window " + id + " 1");
  ASSERT_TRUE(PumpUntil([&] { return count(kEventMouseReleased) >= 1; }));
  spy->events.clear();
  CommandOutput("xdotool click --window " + id + " 1");
  ASSERT_TRUE(PumpUntil([&] { return count(kEventMouseReleased) >= 2; })) << "a double click and its follow-ups";
  EXPECT_EQ(spy->events[0].type, kEventMousePressed);
  EXPECT_EQ(spy->events[0].modifiers & kModDoubleClick, kModDoubleClick) << "same fake time, same place";

  CommandOutput("xdotool click --window " + id + " 4");
  ASSERT_TRUE(PumpUntil([&] { return count(kEventWheel) > 0; }));
  for (const Seen &s : spy->events)
    if (s.type == kEventWheel) {
      EXPECT_EQ(s.wheel, 120);
      EXPECT_EQ(s.x, 100) << "the wheel's screen position back in game-area coordinates";
    }

  spy->events.clear();
  CommandOutput("xdotool key --window " + id + " a Left");
  ASSERT_TRUE(PumpUntil([&] { return count(kEventKeyUp) >= 2; }));
  std::vector<std::pair<int, int>> keys;
  for (const Seen &s : spy->events)
    keys.push_back({s.type, s.key});
  std::vector<std::pair<int, int>> expected = {{kEventKeyTyped, 'a'},
                                               {kEventKeyUp, 'A'},
                                               {kEventKeyTyped, kKeyLeft},
                                               {kEventKeyDown, kKeyLeft},
                                               {kEventKeyUp, 0x25}};
  EXPECT_EQ(keys, expected);
  EXPECT_GT(compat::PresentCount(window->GetHandle()), 0) << "frames were presented on the X server";
}

// The program's own message box waits for its answer in a loop of its own; a real key
// from the X server answers it. (Each test needs a process of its own, as ctest gives
// it: SDL keeps its connection to the first X server.)
TEST(XvfbWindow, ARealKeyAnswersTheProgramsMessageBox) {
  XServer server;
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  HeadlessProgram program;
  Window *window = nullptr;
  std::string id = ShowFocusedWindow(program, window);
  ASSERT_FALSE(id.empty()) << "the SDL window is not on the X server";
  // The key comes while the box waits, through the server's own input to the focused
  // window, again every 0.1 s so a slow start of the box cannot miss it.
  server.RunInBackground("for i in $(seq 30); do sleep 0.1; xdotool key n; done");
  vokMessageBox box(true, nullptr);
  box.Run("Question", "Go on?", MB_YESNO, -1);
  EXPECT_EQ(box.GetAnswer(), IDNO);
}
