#include "win32/msgbox.h"
#include "backend/cp1252.h"
#include "backend/sdl_host.h"
#include "backend/window_store.h"

#include <SDL.h>

#include <cstdio>
#include <deque>
#include <mutex>

namespace {
std::mutex boxMutex;
std::deque<int> scriptedAnswers;
std::vector<compat::MessageBoxRecord> shownBoxes;

struct ButtonSet {
  UINT type;
  std::vector<std::pair<int, const char *>> buttons;
};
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

int ShowSdlBox(HWND owner, const std::string &text, const std::string &caption, UINT type) {
  if (!compat::EnsureSdlVideo())
    return 0;
  const auto &buttons = ButtonsOf(type).buttons;
  int defaultAnswer = DefaultAnswer(type);
  std::vector<SDL_MessageBoxButtonData> data;
  for (const auto &[id, label] : buttons) {
    Uint32 flags = id == defaultAnswer ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
    if (id == IDCANCEL || (id == IDNO && buttons.size() == 2) || buttons.size() == 1)
      flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    data.push_back({flags, id, label});
  }
  std::string utf8Text = compat::Cp1252ToUtf8(text), utf8Caption = compat::Cp1252ToUtf8(caption);
  SDL_MessageBoxData box{SdlIcon(type), compat::SdlWindowOf(owner), utf8Caption.c_str(), utf8Text.c_str(),
                         static_cast<int>(data.size()), data.data(), nullptr};
  int pressed = 0;
  if (SDL_ShowMessageBox(&box, &pressed) != 0)
    return 0;
  return pressed;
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
  int answer = compat::IsHeadless() ? ScriptedAnswer(t, c, type) : ShowSdlBox(owner, t, c, type);
  Record(t, c, type, answer, owner);
  return answer;
}

namespace compat {
void ScriptMessageBoxAnswers(std::vector<int> answers) {
  std::lock_guard<std::mutex> lock(boxMutex);
  scriptedAnswers.assign(answers.begin(), answers.end());
  shownBoxes.clear();
}

std::vector<MessageBoxRecord> ShownMessageBoxes() {
  std::lock_guard<std::mutex> lock(boxMutex);
  return shownBoxes;
}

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
