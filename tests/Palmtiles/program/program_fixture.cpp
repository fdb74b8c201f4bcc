/*
 * Drives the tile game's own window from a test: input goes in as taps, menu commands and dialog
 * presses, and Pump dispatches the messages that follow. Time comes from a fake clock that Run
 * moves on in small steps. Modal dialogs hold up the test's own code, so a timer answers them from
 * a queue at file scope. Start has to come before any input, and the destructor puts the shared
 * program object back for the next test.
 */
#include "program_fixture.h"

#include "compat_png.h"
#include "handheld/kit/kit_forms.h"
#include "handheld/kit/program_shell.h"
#include "win32/files.h"
#include "win32/process.h"
#include "win32/registry.h"
#include "win32/sync.h"
#include "wince/window.h"


namespace tiles_program_test {
namespace {
// Kept at file scope because a timer callback gets no pointer to the fixture.
std::deque<std::function<void(HWND)>> dialogActions;
HWND lastAnswered = nullptr;
UINT_PTR scriptTimer = 0;

// Runs the next dialog action once a dialog it has not answered yet is up.
void ScriptTimer(HWND, UINT, UINT_PTR, DWORD) {
  HWND dialog = compat::OpenDialog();
  if (!dialog || dialog == lastAnswered || dialogActions.empty())
    return;
  // The dialog is marked and its action taken off the queue before the action runs. An action may
  // open another dialog whose loop fires this timer again, and that nested call must find the next
  // action.
  lastAnswered = dialog;
  auto action = std::move(dialogActions.front());
  dialogActions.pop_front();
  if (dialogActions.empty()) {
    KillTimer(nullptr, scriptTimer);
    scriptTimer = 0;
  }
  action(dialog);
}
} // namespace

DialogClock::DialogClock(DWORD start) : now_(start) {
  // With a dialog up, readings go 1000, 1001, 1002; without one they stay at 1000 until Advance or
  // a sleep adds to it.
  compat::SetClock([this] { return compat::OpenDialog() ? now_++ : now_.load(); });
  compat::SetSleeper([this](DWORD ms) { now_ += ms; });
}

DialogClock::~DialogClock() {
  compat::SetClock({});
  compat::SetSleeper({});
}

ProgramTest::ProgramTest() = default;

ProgramTest::~ProgramTest() {
  // True when a test ended without calling Stop. The clock and sandbox members still exist here,
  // as members are destroyed after this body.
  if (window_ && IsWindow(window_))
    Stop();
  TilesProgram &p = Program();
  p.currentForm = nullptr;
  p.activeKitForm = nullptr;
  p.credits.Close();
  p.game.Record() = TilesRecord{};
  dialogActions.clear();
  lastAnswered = nullptr;
  scriptTimer = 0; // the windowing reset dropped it
}

void ProgramTest::Start() {
  // A failed ASSERT leaves only Start, not the test that called it.
  ASSERT_TRUE(kit::CreateMainWindow(reinterpret_cast<HINSTANCE>(1), SW_SHOW));
  window_ = compat::HandheldMainWindow();
  ASSERT_NE(window_, nullptr);
  Pump();
}

void ProgramTest::Stop() {
  SendMessageW(window_, WM_CLOSE, 0, 0);
  Pump();
  window_ = nullptr;
  scriptTimer = 0; // the windowing reset below drops it
  KitSandbox::ResetKit();
  Program().currentForm = nullptr;
  Program().activeKitForm = nullptr;
}

bool ProgramTest::Pump() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT)
      return false;
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return true;
}

void ProgramTest::Run(int milliseconds) {
  // Rounds up to whole steps: 25 runs three of them, 30 ms in all.
  for (int t = 0; t < milliseconds; t += 10) {
    clock_.Advance(10);
    Pump();
  }
}

void ProgramTest::Tap(int x, int y) {
  compat::TapHandheldScreen(x, y + kHandheldBarHeight, true);
  compat::TapHandheldScreen(x, y + kHandheldBarHeight, false);
  Pump();
  Run(20);
}

void ProgramTest::Menu(uint16_t command) {
  PostMessageW(window_, WM_COMMAND, command, 0);
  Pump();
}

void ProgramTest::AnswerDialogs(std::deque<std::function<void(HWND)>> actions) {
  dialogActions = std::move(actions);
  lastAnswered = nullptr;
  if (!scriptTimer)
    scriptTimer = SetTimer(nullptr, 0, 10, ScriptTimer);
}

void ProgramTest::Press(HWND dialog, int id) { SendMessageW(dialog, WM_COMMAND, WPARAM(id), 0); }

std::pair<int, int> ProgramTest::HintPair() const {
  const TilesRecord &r = R();
  // Partners are sought below i only, so each pair is met once, from its higher slot, and slot 0
  // needs no turn of its own.
  for (int i = r.tileCount - 1; i >= 1; --i)
    if (IsTileFree(r, i))
      if (int p = FindPartner(r, i, i); p != kNoTile)
        return {i, p};
  return {kNoTile, kNoTile};
}

std::pair<int, int> ProgramTest::TapPoint(int slot) const {
  const TileSlot &t = R().tiles[std::size_t(slot)];
  // Tries the lower half from the right first, then the whole picture; {-1, -1} means no pixel
  // taps this slot.
  for (int dy = kTilePictureHeight / 2; dy < kTilePictureHeight; ++dy)
    for (int dx = kTilePictureWidth - 2; dx >= 0; --dx)
      if (FindTappedTile(R(), t.screenX + dx, t.screenY + dy) == slot)
        return {t.screenX + dx, t.screenY + dy};
  for (int dy = 0; dy < kTilePictureHeight; ++dy)
    for (int dx = 0; dx < kTilePictureWidth; ++dx)
      if (FindTappedTile(R(), t.screenX + dx, t.screenY + dy) == slot)
        return {t.screenX + dx, t.screenY + dy};
  return {-1, -1};
}

void ProgramTest::SaveScreen(const std::string &name) const {
  std::filesystem::create_directories(std::string(VOK_BINARY_DIR) + "/screenshots");
  std::vector<uint32_t> screen = compat::HandheldScreenPixels();
  compat::WritePng(std::string(VOK_BINARY_DIR) + "/screenshots/" + name + ".png", kHandheldScreenWidth,
                   kHandheldScreenHeight, screen.data());
}

uint32_t ProgramTest::ScreenAt(int x, int y) const { return ScreenAt(compat::HandheldScreenPixels(), x, y); }

uint32_t ProgramTest::ScreenAt(const std::vector<uint32_t> &screen, int x, int y) {
  // The point must lie on the screen, as the index is not checked.
  return screen[std::size_t((y + kHandheldBarHeight) * kHandheldScreenWidth + x)] & 0xFFFFFF;
}
} // namespace tiles_program_test
