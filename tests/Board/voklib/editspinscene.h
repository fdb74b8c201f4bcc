// Scenes of edit boxes and spin boxes: a light plane over the window (a child of the main
// plane, so carets show) that writes down what its boxes tell it, with the test fonts.
#pragma once
#include "platform/WinOS/Window.h"
#include "testfonts.h"
#include "viewscene.h"
#include "voklib/vokeditbox.h"
#include "voklib/vokspinbox.h"

#include <string>
#include <utility>
#include <vector>

struct ControlReport {
  char kind; // 'E' edit text changed, 'S' spin box changed
  int id;
  std::string value; // the box's text or value when it reported
  bool operator==(const ControlReport &) const = default;
};

class ReportingPlane : public vokPlane {
public:
  ReportingPlane() : vokPlane(false, gShell->GetMainPlane(), 640, 480) {}
  void EditTextChanged(int id) override {
    const char *text = GetEditBoxText(id);
    reports.push_back({'E', id, text ? text : "?"});
  }
  void SpinBoxChanged(int id) override {
    vokSpinBox *box = GetSpinBox(id);
    reports.push_back({'S', id, box ? std::to_string(box->GetValue()) : "?"});
  }
  std::vector<ControlReport> reports;
};

class EditSpinScene : public ViewScene {
protected:
  static constexpr uint32_t kPaper = 0xC8C8C8;
  void SetUp() override {
    ViewScene::SetUp();
    InstallTestFonts();
    plane = new ReportingPlane;
    plane->SetBackgroundColor(200, 200, 200);
    plane->Show();
    Ticks(1);
  }
  // A typed key as the event posting makes it: navigation keys carry the control bit
  // (their codes are small) and the navigation bit.
  bool Key(uint8_t key, int modifiers = 0) {
    vokEvent e;
    e.type = kEventKeyTyped;
    e.key = key;
    e.modifiers = modifiers;
    e.plane = plane;
    plane->HandleEvent(&e);
    return e.claimed;
  }
  bool Navigate(uint8_t key) { return Key(key, kModCtrl | kModNavigation); }
  void Type(const std::string &text) {
    for (char c : text)
      Key(static_cast<uint8_t>(c));
  }
  bool Mouse(int type, int x, int y) {
    vokEvent e = MouseEvent(type, x, y);
    e.plane = plane;
    plane->HandleEvent(&e);
    return e.claimed;
  }
  void Click(int x, int y) {
    Mouse(kEventMousePressed, x, y);
    Mouse(kEventMouseReleased, x, y);
  }
  HWND WindowHandle() { return dynamic_cast<Window *>(program.window())->GetHandle(); }
  static std::vector<int> Corners(const RECT &r) { return {r.left, r.top, r.right, r.bottom}; }
  std::vector<ControlReport> TakeReports() { return std::exchange(plane->reports, {}); }
  ReportingPlane *plane = nullptr;
};
