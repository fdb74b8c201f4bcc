#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/GUI/ImageComponent.h"
#include "ZANAPI/GUI/MSMessageBox.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "ZANAPI/ZANUpdate/ResourceIds.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "win32/msgbox.h"
#include "win32/threads.h"
#include "win32/time.h"

#include <atomic>
#include <mutex>

namespace ZANUpdate {
namespace {
std::mutex answererLock;
MessageBoxAnswerer answerer;
std::atomic<int> realBoxes{0};      // boxes in a real modal loop now; read by workers too
std::atomic<int> headlessResult{0}; // 0 while a waiting box runs

struct Buttons {
  int first, second, third;
};

Buttons ButtonsOf(int32_t type) {
  switch (type & 0xF) {
  case 1: return {IDS_COMMON_DLG_OK, 0, 0};
  case 2: return {IDS_COMMON_DLG_OK, IDS_COMMON_DLG_CANCEL, 0};
  case 3: return {IDS_COMMON_DLG_YES, IDS_COMMON_DLG_NO, 0};
  case 4: return {IDS_COMMON_DLG_YES, IDS_COMMON_DLG_NO, IDS_COMMON_DLG_CANCEL};
  case 5: return {IDS_ABORT_DLG_ABORT, 0, 0};
  default: return {0, 0, 0};
  }
}

int32_t MapResult(int32_t type, int result) {
  static const int32_t byType[6][3] = {{1, 1, 1}, {1, 1, 1}, {1, 2, 1}, {3, 4, 1}, {3, 4, 2}, {5, 5, 5}};
  int t = type & 0xF;
  if (t > 5)
    t = 0;
  if (result >= 1 && result <= 3) {
    if (t == 5)
      return result == 1 ? 5 : result;
    return byType[t][result - 1];
  }
  return t == 5 ? result : 1;
}

GUIString TextOf(int id) { return id ? UpdaterConfig::Get().resources.GetString(id) : GUIString(); }

int RunHeadless(const MessageBoxAnswerer &answer, const GUIString &text, const GUIString &title, int32_t type) {
  int result = answer(text.IsEmpty() ? title : text, title, type);
  if (result != kWaitForEnd)
    return result;
  // Takes posted events (a worker's end event among them) until one ends the box, or the
  // program is told to end.
  while (headlessResult.load() == 0) {
    if (compat::TerminationRequested())
      return -1;
    if (ZANAPI::WindowManager::Get())
      ZANAPI::WindowManager::Get()->ProcessEvents();
    Sleep(1);
  }
  return headlessResult.exchange(0);
}
} // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer a) {
  std::lock_guard<std::mutex> lock(answererLock);
  answerer = std::move(a);
}

void ExpectMessageBoxEnd() { headlessResult = 0; }

void EndMessageBox(int32_t result) {
  if (realBoxes > 0 && ZANAPI::WindowManager::Get())
    ZANAPI::WindowManager::Get()->EndModal(result, nullptr, nullptr);
  else
    headlessResult = result;
}

int32_t ShowMessageBox(ZANAPI::Window *window, const GUIString &text, const GUIString &title, int32_t type) {
  Buttons b = ButtonsOf(type);
  ZANAPI::SmartPtr<ZANAPI::MSMessageBox> box =
      new ZANAPI::MSMessageBox(title, text, TextOf(b.first), TextOf(b.second), TextOf(b.third));
  box->label->SetTransparent(true); // the skin's background shows behind the text
  MessageBoxAnswerer answer;
  {
    std::lock_guard<std::mutex> lock(answererLock);
    answer = answerer;
  }
  int result;
  if (answer) {
    result = RunHeadless(answer, text, title, type);
  } else {
    ZANAPI::SmartPtr<ZANAPI::NativeImage> background = UpdaterConfig::Get().resources.GetImage(IDB_MESSAGE_DLG_BACKGROUND);
    if (background) {
      ZANAPI::SmartPtr<ZANAPI::ImageComponent> tile = new ZANAPI::ImageComponent(background.Get(), true);
      box->InsertChild(tile.Get(), 0); // under everything else
      box->AddLayoutRule(new ZANAPI::ChildLayoutInstruction(tile.Get(), 3, box.Get(), 0, 0, 0, 0));
    }
    // An end that arrives while the box's window opens is kept, as without a screen.
    ZANAPI::SmartPtr<ZANAPI::Window> boxWindow = box->OpenWindow(window);
    int early = (type & 0xF) == 5 ? headlessResult.exchange(0) : 0;
    if (early != 0)
      result = early;
    else {
      ++realBoxes;
      result = boxWindow->DoModal(box.Get());
      --realBoxes;
    }
    boxWindow->Close();
  }
  return MapResult(type, result);
}
} // namespace ZANUpdate
