/*
 * Runs the program on the test's own thread by pumping its window messages and moving a fake
 * clock. Taps and menu commands go in as messages, and Ticks lets the program react to them. A
 * dialog blocks its caller in a loop of its own, so its answers are queued beforehand and a timer
 * callback delivers them from inside that loop. Stop and Start together act as a restart, with the
 * stored record carried over.
 */
#include "program_fixture.h"

#include "Palmgammon/rules/board_geometry.h"
#include "handheld/kit/draw_engine.h"
#include "handheld/kit/kit_prefs.h"

namespace {
// Kept at file scope because the timer callback is a plain function and gets no pointer to the
// test.
std::deque<ProgramTest::Answer> answers;
UINT_PTR answerTimer = 0;
compat::FakeClock *testClock = nullptr;
constexpr DWORD kTimerPeriod = 10; // the shortest the system gives

// The dialog's loop waits for messages without moving the fake clock: the answer is due now.
void MakeAnswerDue() { testClock->Advance(kTimerPeriod); }

// Runs inside the dialog's own message loop.
void AnswerOpenDialog(HWND, UINT, UINT_PTR, DWORD) {
  HWND dialog = compat::OpenDialog();
  if (!dialog || answers.empty())
    return;
  ProgramTest::Answer answer = answers.front();
  // Taken off the queue before the command is sent, since that command may open another dialog
  // whose loop calls back in here for the next answer.
  answers.pop_front();
  if (answer.look)
    answer.look(dialog);
  SendMessageW(dialog, WM_COMMAND, WPARAM(answer.control), 0);
  // The last answer removes the timer; otherwise the clock moves on so that the next answer is
  // due.
  if (answers.empty()) {
    KillTimer(nullptr, answerTimer);
    answerTimer = 0;
  } else {
    MakeAnswerDue();
  }
}
} // namespace

ProgramTest::ProgramTest() {
  gammon::RestartProgramState();
  testClock = &clock_;
}

ProgramTest::~ProgramTest() {
  // A test may have stopped the program itself, so Stop runs only while the window still exists.
  if (window_ && IsWindow(window_))
    Stop();
  answers.clear();
  if (answerTimer)
    KillTimer(nullptr, answerTimer);
  answerTimer = 0;
  testClock = nullptr;
  gammon::RestartProgramState();
}

void ProgramTest::Start() {
  ASSERT_TRUE(kit::CreateMainWindow(reinterpret_cast<HINSTANCE>(1), SW_SHOW));
  window_ = compat::HandheldMainWindow();
  ASSERT_NE(window_, nullptr);
  Ticks(0);
}

void ProgramTest::Stop() {
  DestroyWindow(window_);
  window_ = nullptr;
  MSG m;
  // Messages left over from the closed window are drained, and WM_QUIT is dropped so that it
  // cannot reach the next start.
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
    if (m.message != WM_QUIT)
      DispatchMessageW(&m);
  // The next start is a new process: fresh windows, forms and program-wide objects.
  KitSandbox::ResetKit();
  gammon::RestartProgramState();
}

void ProgramTest::Ticks(int count) {
  // Runs count + 1 passes: Ticks(0) handles what is waiting at the current time, and Ticks(2) also
  // moves the clock 50 ms twice.
  for (int i = 0; i <= count; ++i) {
    if (i > 0)
      clock_.Advance(50);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
  }
}

void ProgramTest::Tap(int x, int y) {
  clock_.Advance(1); // a second pen message in the same millisecond is dropped
  compat::TapHandheldScreen(x, y + kHandheldBarHeight, true);
  Ticks(0);
  clock_.Advance(1);
  compat::TapHandheldScreen(x, y + kHandheldBarHeight, false);
  Ticks(0);
}

void ProgramTest::Menu(uint16_t command) { SendMessageW(window_, WM_COMMAND, command, 0); }

void ProgramTest::AnswerDialogs(std::deque<Answer> next) {
  answers = std::move(next);
  // The timer must be running before the dialog opens, because the opening call returns only after
  // the dialog has closed.
  if (!answerTimer)
    answerTimer = SetTimer(nullptr, 0, kTimerPeriod, AnswerOpenDialog);
  MakeAnswerDue();
}

int ProgramTest::DialogsLeft() const { return int(answers.size()); }

void ProgramTest::PlayUntilHumanMoves() {
  using namespace gammon;
  // At most 2000 ticks of 50 ms, 100 seconds of fake time.
  for (int tick = 0; tick < 2000; ++tick) {
    const Board &b = game().board();
    if (b.turnState == kMoving && b.sideToMove == kHuman)
      return;
    bool mayRoll = b.countdown == 0 && (b.turnState == kOpeningRoll || (b.turnState == kTurnStart && b.sideToMove == kHuman));
    if (mayRoll)
      Tap(kRollButtonPlace.x + 40, kRollButtonPlace.y + 16);
    Ticks(1);
  }
  FAIL() << "the human never got to move";
}

const gammon::Move *ProgramTest::OpenGameAtAHumanMove() {
  Tap(120, 130);
  PlayUntilHumanMoves();
  // The result points at an entry of the game's move list, so copy from and to before the game
  // moves on.
  for (const gammon::Move &m : game().moves())
    if (!m.UsesBothDice() && m.to >= 1 && m.to <= 24)
      return &m;
  return nullptr;
}

gammon::PreferencesRecord ProgramTest::StoredRecord() {
  std::array<uint8_t, gammon::kPreferencesBytes> bytes{};
  uint16_t size = uint16_t(bytes.size());
  gammon::PreferencesRecord record;
  EXPECT_EQ(kit::GetAppPreferences(gammon::kPreferencesCreator, 0, bytes.data(), &size), gammon::kPreferencesVersion);
  EXPECT_TRUE(record.Read(bytes));
  return record;
}

// Bytes and size are stored unchecked, so a test can plant a damaged or short record.
void ProgramTest::StoreRecord(const std::array<uint8_t, gammon::kPreferencesBytes> &bytes, uint16_t size) {
  kit::SetAppPreferences(gammon::kPreferencesCreator, 0, int16_t(gammon::kPreferencesVersion), bytes.data(), size,
                         true);
}
