// A scene for the choice widgets: a plane over the whole window that writes down what
// its controls report, flat-coloured views for boxes and tabs, and the test fonts.
#pragma once
#include "testfonts.h"
#include "viewscene.h"

#include <string>
#include <vector>

// A 16 x 16 box of eight cels, cel c in palette index 10 + c; tabs of 60 x 20, cel 0
// (selected) in index 50 and cel 1 (behind) in index 51.
constexpr int kBoxView = 930, kTabView = 931, kPageView = 932;
constexpr int kBoxCelIndex = 10, kTabCelIndex = 50, kPageIndex = 70;
constexpr int kLabelFont = 31; // the sheet font of the test fonts

class RecordingPlane : public vokPlane {
public:
  RecordingPlane() : vokPlane(false, gShell->GetMainPlane(), 640, 480) {}
  void ButtonPressed(int id) override { reports.push_back("pressed " + std::to_string(id)); }
  void ButtonRightPressed(int id) override { reports.push_back("right " + std::to_string(id)); }
  void CheckBoxChanged(int id) override { reports.push_back("changed " + std::to_string(id)); }
  std::vector<std::string> reports;
};

class ChoiceScene : public ViewScene {
protected:
  void SetUp() override {
    ViewScene::SetUp();
    InstallTestFonts();
    std::vector<FlatCel> box;
    for (int c = 0; c < 8; ++c)
      box.push_back({16, 16, kBoxCelIndex + c});
    AddSprite(kBoxView, {box});
    AddSprite(kTabView, {{{60, 20, kTabCelIndex}, {60, 20, kTabCelIndex + 1}}});
    AddSprite(kPageView, {{{30, 30, kPageIndex}}});
    plane = new RecordingPlane;
    plane->SetBackgroundColor(0, 0, 0);
    plane->Show();
    Ticks(1);
  }
  bool Send(int type, int x, int y, int modifiers = kModLeftButton) {
    vokEvent e = MouseEvent(type, x, y, modifiers);
    plane->HandleEvent(&e);
    return e.claimed;
  }
  void Click(int x, int y, int modifiers = kModLeftButton) {
    Send(kEventMousePressed, x, y, modifiers);
    Send(kEventMouseReleased, x, y, modifiers);
  }
  // What the reports gained since the last call.
  std::vector<std::string> NewReports() {
    std::vector<std::string> fresh(plane->reports.begin() + static_cast<long>(seen_), plane->reports.end());
    seen_ = plane->reports.size();
    return fresh;
  }
  uint32_t Shown(int x, int y) {
    Ticks(1);
    return At(x, y);
  }
  RecordingPlane *plane = nullptr;

private:
  size_t seen_ = 0;
};
