#include "backend/message_queue.h"
#include "backend/mixer.h"
#include "backend/paths.h"
#include "backend/window_store.h"
#include "win32/input.h"
#include "win32/time.h"
#include "win32/dib.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {
struct WindowTimer {
  HWND window;
  UINT_PTR id;
  UINT elapse;
  TIMERPROC proc;
  DWORD due;
};

// Posting may come from other threads (finished sounds); the rest runs on the window thread.
std::mutex queueMutex;
std::condition_variable queueSignal;
std::deque<MSG> queue;
bool quitPosted = false;
int quitCode = 0;
std::vector<WindowTimer> timers;
UINT_PTR nextThreadTimer = 0x7000;
DWORD lastMessageTime = 0;
const HWND kThreadOnly = reinterpret_cast<HWND>(static_cast<intptr_t>(-1));

// Set while GetMessageA waits on SDL's queue: a post then pushes an event that wakes it.
std::atomic<bool> waitingOnSdl{false};
// The longest wait without a message, timer or input: a termination signal or a movie's
// next frame is seen at the latest then.
constexpr DWORD kLongestWait = 100;

// SDL's input is read once a pass of the message loop, by the first peek that finds no
// posted message, and before every wait; a pass ends at a peek that finds nothing, or
// after a millisecond (a program that keeps posting to itself still sees input). Each read
// asks the display connection, a system call even when nothing came, so reading it at
// every peek cost a frame several of them.
bool pumpedThisPass = false;
DWORD passPumpTick = 0;
// The last peek read the input and found nothing: a wait on SDL's queue begun now, which
// sees SDL's input itself, needs no read first.
bool inputJustRead = false;

void ReadInputBeforeWaiting() {
  if (!inputJustRead || !SDL_WasInit(SDL_INIT_VIDEO) || compat::IsSleepReplaced() || compat::IsClockReplaced())
    compat::PumpSdlEvents();
  inputJustRead = false;
}

void WakeWaiter() {
  if (waitingOnSdl.load()) {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  }
}

// Posts from threads that must not allocate wait here until the queue is next read.
struct EarlyPost {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
constexpr size_t kEarlyPosts = 512;
EarlyPost earlyPosts[kEarlyPosts];
size_t earlyHead = 0, earlyCount = 0;

bool Accepts(const MSG &m, HWND window, UINT low, UINT high) {
  bool windowOk = !window || (window == kThreadOnly ? m.hwnd == nullptr : m.hwnd == window);
  bool rangeOk = (low == 0 && high == 0) || (m.message >= low && m.message <= high);
  return windowOk && rangeOk;
}

MSG Make(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return {window, message, wParam, lParam, GetTickCount(), compat::CursorScreenPosition()};
}

// Called with the queue locked, on the reading thread.
void MoveEarlyPosts() {
  for (; earlyCount > 0; --earlyCount, earlyHead = (earlyHead + 1) % kEarlyPosts) {
    const EarlyPost &p = earlyPosts[earlyHead];
    queue.push_back(Make(p.window, p.message, p.wParam, p.lParam));
  }
}

bool TakeQueued(LPMSG out, HWND window, UINT low, UINT high, bool remove) {
  std::lock_guard<std::mutex> lock(queueMutex);
  MoveEarlyPosts();
  for (auto it = queue.begin(); it != queue.end(); ++it)
    if (Accepts(*it, window, low, high)) {
      *out = *it;
      if (remove)
        queue.erase(it);
      return true;
    }
  if (quitPosted && Accepts(Make(nullptr, WM_QUIT, 0, 0), window, low, high)) {
    *out = Make(nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0);
    if (remove)
      quitPosted = false;
    return true;
  }
  return false;
}

bool TakeTimer(LPMSG out, HWND window, UINT low, UINT high, bool remove) {
  DWORD now = GetTickCount();
  for (auto &t : timers) {
    MSG m = Make(t.window, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc));
    if (static_cast<int32_t>(now - t.due) < 0 || !Accepts(m, window, low, high))
      continue;
    *out = m;
    if (remove)
      t.due = now + t.elapse; // one message however many periods have passed
    return true;
  }
  return false;
}

// Milliseconds until the first timer that the filter accepts is due, at most kLongestWait.
DWORD UntilNextTimer(HWND window, UINT low, UINT high) {
  const DWORD now = GetTickCount();
  DWORD wait = kLongestWait;
  for (const auto &t : timers)
    if (Accepts(Make(t.window, WM_TIMER, t.id, 0), window, low, high))
      wait = std::min<DWORD>(wait, static_cast<DWORD>(std::max<int32_t>(0, static_cast<int32_t>(t.due - now))));
  return wait;
}

bool AnythingWaiting() {
  std::lock_guard<std::mutex> lock(queueMutex);
  return !queue.empty() || earlyCount > 0 || quitPosted;
}

const struct {
  UINT virtualKey;
  char character;
} kTranslatedKeys[] = {{VK_BACK, 8}, {VK_TAB, 9}, {VK_RETURN, 13}, {VK_ESCAPE, 27}};
} // namespace

namespace compat {
void QueueMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool atFront) {
  {
    std::lock_guard<std::mutex> lock(queueMutex);
    MSG m = Make(window, message, wParam, lParam);
    if (atFront)
      queue.push_front(m);
    else
      queue.push_back(m);
  }
  queueSignal.notify_all();
  WakeWaiter();
}

bool MergeKeyRepeat(HWND window, UINT message, WPARAM virtualKey) {
  std::lock_guard<std::mutex> lock(queueMutex);
  for (auto m = queue.rbegin(); m != queue.rend(); ++m) {
    if (m->hwnd != window || m->wParam != virtualKey || m->message < WM_KEYDOWN || m->message > WM_SYSKEYUP)
      continue;
    if (m->message != message || !(m->lParam & (1L << 30)))
      return false; // the key's release or first press is waiting after it: keep the order
    const LPARAM count = m->lParam & 0xFFFF;
    if (count < 0xFFFF)
      m->lParam = (m->lParam & ~LPARAM(0xFFFF)) | (count + 1);
    return true;
  }
  return false;
}

bool PostWithoutAllocating(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  {
    std::lock_guard<std::mutex> lock(queueMutex);
    if (earlyCount == kEarlyPosts)
      return false;
    earlyPosts[(earlyHead + earlyCount++) % kEarlyPosts] = {window, message, wParam, lParam};
  }
  queueSignal.notify_all();
  WakeWaiter();
  return true;
}

void WaitForInput(DWORD milliseconds) {
  std::unique_lock<std::mutex> lock(queueMutex);
  queueSignal.wait_for(lock, std::chrono::milliseconds(milliseconds),
                       [] { return !queue.empty() || earlyCount > 0 || quitPosted; });
}

void DropTimersOf(HWND window) {
  std::erase_if(timers, [&](const WindowTimer &t) { return t.window == window; });
}

void ResetQueue() {
  std::lock_guard<std::mutex> lock(queueMutex);
  queue.clear();
  earlyCount = 0;
  quitPosted = false;
  timers.clear();
}

void ResetWindowing() {
  ResetQueue();
  ResetPainting();
  ResetInput();
  DestroyAllWindows();
}
} // namespace compat

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  compat::QueueMessage(window, message, wParam, lParam);
  return TRUE;
}

BOOL PostThreadMessageA(DWORD, UINT message, WPARAM wParam, LPARAM lParam) {
  compat::QueueMessage(nullptr, message, wParam, lParam);
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  {
    std::lock_guard<std::mutex> lock(queueMutex);
    quitPosted = true;
    quitCode = exitCode;
  }
  queueSignal.notify_all();
  WakeWaiter();
}

BOOL PeekMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (!msg)
    return FALSE;
  compat::PresentPendingScreens();
  compat::WatchTerminationSignals();
  compat::DeliverTerminationRequest();
  bool remove = (removeFlags & PM_REMOVE) != 0;
  bool found = TakeQueued(msg, window, filterMin, filterMax, remove);
  // Input comes before paints and timers. A look for the program's own messages only (at
  // WM_USER and above, as the sound's notices) takes no input.
  bool read = false;
  if (!found && (!pumpedThisPass || GetTickCount() != passPumpTick) && filterMin < WM_USER) {
    compat::WatchDiscs();
    compat::mixer::EndVoicesWithoutDevice();
    compat::PumpSdlEvents();
    compat::DeliverTerminationRequest();
    read = pumpedThisPass = true;
    passPumpTick = GetTickCount();
    found = TakeQueued(msg, window, filterMin, filterMax, remove);
  }
  found = found || compat::TakePaintMessage(msg, window, filterMin, filterMax, remove) ||
          TakeTimer(msg, window, filterMin, filterMax, remove);
  inputJustRead = read && !found;
  if (!found) {
    pumpedThisPass = false;
    return FALSE;
  }
  if (remove)
    lastMessageTime = msg->time;
  return TRUE;
}

// Sleeps until a message is posted, input arrives or the next timer is due, rather than
// looking again every few milliseconds. Under a test's clock or sleeper the wait is short
// and real, as time there does not pass by waiting.
BOOL GetMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax) {
  while (!PeekMessageA(msg, window, filterMin, filterMax, PM_REMOVE)) {
    if (compat::IsSleepReplaced() || compat::IsClockReplaced()) {
      compat::WaitForInput(10);
      continue;
    }
    const DWORD wait = UntilNextTimer(window, filterMin, filterMax);
    if (wait == 0)
      continue;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
      compat::WaitForInput(wait);
      continue;
    }
    ReadInputBeforeWaiting();
    waitingOnSdl.store(true);
    if (!AnythingWaiting())
      SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
    waitingOnSdl.store(false);
  }
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG *msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
    return FALSE;
  UINT vk = static_cast<UINT>(msg->wParam);
  int character = 0;
  for (const auto &k : kTranslatedKeys)
    if (k.virtualKey == vk)
      character = k.character;
  bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (!character && control && vk >= 'A' && vk <= 'Z')
    character = static_cast<int>(vk - 'A' + 1);
  if (!character)
    return FALSE; // printable characters arrive as typed text
  UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  compat::QueueMessage(msg->hwnd, charMessage, static_cast<WPARAM>(character), msg->lParam, true);
  return TRUE;
}

LRESULT DispatchMessageA(const MSG *msg) {
  if (!msg)
    return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  if (!msg->hwnd)
    return 0;
  return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE *, BOOL, DWORD milliseconds, DWORD) {
  compat::PresentPendingScreens();
  compat::WatchTerminationSignals();
  ReadInputBeforeWaiting();
  compat::DeliverTerminationRequest();
  MSG paint;
  if (AnythingWaiting() || compat::TakePaintMessage(&paint, nullptr, 0, 0, false))
    return WAIT_OBJECT_0 + count;
  if (compat::IsSleepReplaced()) {
    Sleep(milliseconds); // a test's clock: time passes without waiting
    return WAIT_TIMEOUT;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)))
      return WAIT_OBJECT_0 + count;
  } else {
    compat::WaitForInput(milliseconds);
  }
  return AnythingWaiting() ? WAIT_OBJECT_0 + count : WAIT_TIMEOUT;
}

DWORD GetMessageTime() { return lastMessageTime; }

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (window && !IsWindow(window))
    return 0;
  if (!window)
    id = nextThreadTimer++;
  elapse = elapse < 10 ? 10 : elapse; // the system's shortest period
  for (auto &t : timers)
    if (t.window == window && t.id == id) {
      t = {window, id, elapse, proc, GetTickCount() + elapse};
      return id ? id : 1;
    }
  timers.push_back({window, id, elapse, proc, GetTickCount() + elapse});
  return id ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  auto before = timers.size();
  std::erase_if(timers, [&](const WindowTimer &t) { return t.window == window && t.id == id; });
  return timers.size() != before ? TRUE : FALSE;
}
