// A handheld program started headless through the kit's shell, with two forms (1000 and
// 1200) whose handlers record the events they receive.
#pragma once
#include "kit_fixture.h"
#include "handheld/kit/program_shell.h"
#include "win32/process.h"
#include "wince/resources.h"
#include "wince/screen.h"
#include "wince/shell.h"

#include <map>

class ShellTest : public KitTest {
protected:
  // The log belongs to the class because FormHandler is a static callback without a fixture
  // object; the constructor empties it, so events of an earlier test do not count.
  static std::map<uint16_t, std::vector<kit::KitEvent>> &FormEvents() {
    static std::map<uint16_t, std::vector<kit::KitEvent>> events;
    return events;
  }
  // Files each event under the form active at that moment and answers true only for menu command
  // 40013.
  static bool FormHandler(kit::KitEvent *e) {
    FormEvents()[kit::GetActiveFormId()].push_back(*e);
    return e->kind == kit::EVENT_MENU && e->MenuCommand() == 40013;
  }
  ShellTest() {
    FormEvents().clear();
    TestProgram &p = TestProgram::Get();
    p.start = [] { kit::GotoForm(1000); };
    p.dispatch = [](kit::KitEvent *e) {
      if (e->kind == kit::EVENT_FORM_LOAD) {
        // The old form goes before InitForm builds the next; deleting a null pointer does nothing.
        delete kit::GetActiveForm();
        kit::SetFormEventHandler(kit::InitForm(e->FormId()), FormHandler);
        return true;
      }
      return kit::DispatchFormEvent(e);
    };
  }
  // A failed ASSERT returns from Start only, not from the test that called it.
  void Start() {
    ASSERT_TRUE(kit::CreateMainWindow(reinterpret_cast<HINSTANCE>(1), SW_SHOW));
    window_ = compat::HandheldMainWindow();
    ASSERT_NE(window_, nullptr);
  }
  // Dispatches what is queued; answers false once the quit message came.
  bool Pump() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT)
        return false;
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    return true;
  }
  // A form that received nothing gets an empty list from operator[], hence 0.
  int Count(uint16_t form, uint32_t kind) {
    int n = 0;
    for (const kit::KitEvent &e : FormEvents()[form])
      n += e.kind == kind;
    return n;
  }
  HWND window_ = nullptr;
};
