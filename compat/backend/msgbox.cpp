/*
 * Answers message boxes by one of three routes, which MessageBoxA chooses on each call: the
 * cancelling answer once termination is requested, a scripted or default answer when headless, and
 * otherwise a real box on screen. The button table underlies them all, since it decides which
 * answers a box type has, which is the default and which one cancels. The answer is then recorded,
 * so a caller can script answers, run code that asks, and read back what was asked.
 */
#include "win32/msgbox.h"
#include "backend/boxwindow.h"
#include "backend/cp1252.h"
#include "backend/sdl_host.h"
#include "backend/window_store.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace {
// Guards both containers below. It isn't recursive, so ScriptedAnswer and Record each take it and
// let go before the other runs.
std::mutex boxMutex;
std::deque<int> scriptedAnswers;
std::vector<compat::MessageBoxRecord> shownBoxes;

struct ButtonSet {
  UINT type;
  std::vector<std::pair<int, const char *>> buttons;
};
// The order within a set matters, because DefaultAnswer picks a button by its position. The first
// set also serves for types that match none.
const ButtonSet kButtonSets[] = {
    {MB_OK, {{IDOK, "OK"}}},
    {MB_OKCANCEL, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}},
    {MB_ABORTRETRYIGNORE, {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}}},
    {MB_YESNOCANCEL, {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}}},
    {MB_YESNO, {{IDYES, "Yes"}, {IDNO, "No"}}},
    {MB_RETRYCANCEL, {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}}},
};

const ButtonSet &ButtonsOf(UINT type) {
  for (const auto &set : kButtonSets)
    if (set.type == (type & MB_TYPEMASK))
      return set;
  return kButtonSets[0];
}

// The default button's number sits in bits 8 and up: MB_YESNO with MB_DEFBUTTON2 (0x100) gives
// index 1, so IDNO. An index past the last button falls back to the first.
int DefaultAnswer(UINT type) {
  const auto &buttons = ButtonsOf(type).buttons;
  size_t index = (type & MB_DEFMASK) >> 8;
  return buttons[index < buttons.size() ? index : 0].first;
}

Uint32 SdlIcon(UINT type) {
  switch (type & MB_ICONMASK) {
  case MB_ICONSTOP:
    return SDL_MESSAGEBOX_ERROR;
  case MB_ICONEXCLAMATION:
    return SDL_MESSAGEBOX_WARNING;
  default:
    return SDL_MESSAGEBOX_INFORMATION;
  }
}

// No cancels only in a two-button box; beside a Cancel button it is an answer of its own. A lone
// button always cancels.
bool IsCancelling(int id, size_t buttons) { return id == IDCANCEL || (id == IDNO && buttons == 2) || buttons == 1; }

int ShowSdlBox(HWND owner, const std::string &text, const std::string &caption, UINT type) {
  const auto &buttons = ButtonsOf(type).buttons;
  int defaultAnswer = DefaultAnswer(type);
  std::vector<SDL_MessageBoxButtonData> data;
  for (const auto &[id, label] : buttons) {
    Uint32 flags = id == defaultAnswer ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
    if (IsCancelling(id, buttons.size()))
      flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    data.push_back({flags, id, label});
  }
  // The box keeps bare pointers into these strings, so they must live until SDL_ShowMessageBox
  // returns.
  std::string utf8Text = compat::Cp1252ToUtf8(text), utf8Caption = compat::Cp1252ToUtf8(caption);
  SDL_MessageBoxData box{SdlIcon(type), compat::SdlWindowOf(owner), utf8Caption.c_str(), utf8Text.c_str(),
                         static_cast<int>(data.size()), data.data(), nullptr};
  int pressed = 0;
  if (SDL_ShowMessageBox(&box, &pressed) != 0)
    return 0;
  return pressed;
}

// SDL shows the system's box in a child process of the thread that asks and waits for it
// there. That wait runs on a thread of its own, so that a termination request can end the
// box (the thread's child, by its number) instead of waiting for a person who has gone.
struct BoxWait {
  std::atomic<bool> done{false};
  std::atomic<pid_t> thread{0};
  // Not atomic: it is written before `done` is set and read only after `done` is seen.
  int answer = 0;
};

void EndChildrenOf(pid_t thread) {
  std::ifstream children("/proc/self/task/" + std::to_string(thread) + "/children");
  for (pid_t child; children >> child;)
    if (child > 0)
      kill(child, SIGKILL);
}

int ShowSdlBoxUntilTermination(HWND owner, const std::string &text, const std::string &caption, UINT type) {
  if (!compat::EnsureSdlVideo())
    return 0;
  // Our own box over the program's window; SDL's only where there is none (or another thread).
  std::vector<std::pair<int, std::string>> labels;
  for (const auto &[id, label] : ButtonsOf(type).buttons)
    labels.emplace_back(id, label);
  HWND over = owner && IsWindow(owner) ? owner : compat::InputWindow();
  if (int answer = compat::RunBoxWindow(over, text, caption, labels, DefaultAnswer(type), compat::CancellingAnswer(type)))
    return answer;
  // Shared with the thread, which may be detached below and outlive this call; its lambda copies
  // the strings for the same reason.
  auto wait = std::make_shared<BoxWait>();
  std::thread shower([=] {
    wait->thread = gettid();
    wait->answer = ShowSdlBox(owner, text, caption, type);
    wait->done = true;
  });
  while (!wait->done) {
    if (compat::TerminationRequested()) {
      // Tries for about half a second (50 times 10 ms), since the thread may not have stored its
      // number or started its child yet.
      for (int i = 0; i < 50 && !wait->done; ++i) {
        if (wait->thread)
          EndChildrenOf(wait->thread);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      if (wait->done)
        shower.join();
      else
        shower.detach(); // a box SDL shows in this process itself ends with the process
      return compat::CancellingAnswer(type);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  shower.join();
  return wait->answer;
}

int ScriptedAnswer(const std::string &text, const std::string &caption, UINT type) {
  std::lock_guard<std::mutex> lock(boxMutex);
  int answer = scriptedAnswers.empty() ? DefaultAnswer(type) : scriptedAnswers.front();
  if (!scriptedAnswers.empty())
    scriptedAnswers.pop_front();
  std::fprintf(stderr, "MessageBox [%s] %s -> %d\n", caption.c_str(), text.c_str(), answer);
  return answer;
}

void Record(const std::string &text, const std::string &caption, UINT type, int answer, HWND owner) {
  std::lock_guard<std::mutex> lock(boxMutex);
  shownBoxes.push_back({text, caption, type, answer, owner});
}
} // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  std::string t = text ? text : "", c = caption ? caption : "Error";
  // Termination is tested first, so a box that comes that late uses up no scripted answer.
  int answer = compat::TerminationRequested() ? compat::CancellingAnswer(type)
               : compat::IsHeadless()         ? ScriptedAnswer(t, c, type)
                                              : ShowSdlBoxUntilTermination(owner, t, c, type);
  Record(t, c, type, answer, owner);
  return answer;
}

namespace compat {
// Abort, Retry, Ignore has no cancelling button, so the default answers there.
int CancellingAnswer(UINT type) {
  const auto &buttons = ButtonsOf(type).buttons;
  for (const auto &[id, label] : buttons)
    if (IsCancelling(id, buttons.size()))
      return id;
  return DefaultAnswer(type);
}

// Starts afresh: leftover answers and earlier records are dropped.
void ScriptMessageBoxAnswers(std::vector<int> answers) {
  std::lock_guard<std::mutex> lock(boxMutex);
  scriptedAnswers.assign(answers.begin(), answers.end());
  shownBoxes.clear();
}

std::vector<MessageBoxRecord> ShownMessageBoxes() {
  std::lock_guard<std::mutex> lock(boxMutex);
  return shownBoxes;
}

// When not headless it returns false, leaving the script, the records and `*answer` untouched, so
// the caller must ask by other means.
bool AnswerUnattendedBox(LPCSTR text, LPCSTR caption, UINT type, int *answer) {
  if (!IsHeadless())
    return false;
  std::string t = text ? text : "", c = caption ? caption : "";
  int scripted = ScriptedAnswer(t, c, type);
  Record(t, c, type, scripted, nullptr);
  if (answer)
    *answer = scripted;
  return true;
}
} // namespace compat
