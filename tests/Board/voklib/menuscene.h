// A headless scene for menus and drop lists: frame views of 7 cels made in memory (items
// 18 high, edges 4, separators 6), a submenu arrow and a check mark, a bar-button view,
// and a room that answers the menu protocol from its maps.
#pragma once
#include "gallery_menus.h"
#include "testfonts.h"
#include "viewscene.h"
#include "voklib/voktext.h"

#include <string>

class MenuScene : public ViewScene {
protected:
  static constexpr int kNarrow = 801, kMiddle = 802, kWide = 803, kDropFrame = 804;
  static constexpr int kBarView = 820, kDropView = 830;
  static constexpr int kArrowWidth = 8, kCheckWidth = 10;
  static constexpr int kItemHeight = 18, kEdgeHeight = 4, kSeparatorHeight = 6;
  // Palette bases: cel c of a frame view shows base + c.
  static constexpr int kNarrowBase = 10, kMiddleBase = 20, kWideBase = 30, kDropBase = 40;

  void SetUp() override {
    program.options().menuFrameViews = {kNarrow, kMiddle, kWide};
    program.options().dropListFrameViews = {kDropFrame};
    program.options().strings["SID_SHELL_ALTENTER"] = "Alt+Enter";
    ViewScene::SetUp();
    InstallTestFonts();
    // The frames bracket what "Open" needs: its text, the check mark, the arrow and 10.
    openNeeds = TextWidth("Open") + kCheckWidth + kArrowWidth + 10;
    AddFrame(kNarrow, openNeeds - 13, kNarrowBase);
    AddFrame(kMiddle, openNeeds + 7, kMiddleBase);
    AddFrame(kWide, openNeeds + 27, kWideBase);
    AddFrame(kDropFrame, openNeeds + 7, kDropBase);
    AddSprite(3300009, {{{kArrowWidth, 8, 60}, {kArrowWidth, 8, 61}, {kArrowWidth, 8, 62}}});
    AddSprite(3300010, {{{kCheckWidth, 10, 70}, {kCheckWidth, 10, 71}, {kCheckWidth, 10, 72}}});
    AddSprite(kBarView, {{{60, 20, 80}, {60, 20, 81}, {60, 20, 82}, {60, 20, 83}}});
    AddSprite(kDropView, {{{100, 20, 90}, {100, 20, 91}, {100, 20, 92}, {100, 20, 93}}});
    testRoom = room();
    menuRoom = new MenuTableRoom; // the current room from now on
  }
  static int TextWidth(const char *text) {
    vokText t;
    t.SetFont(2, -1, kDefaultTextColor);
    t.SetText(text);
    return t.GetSingleLineWidth();
  }
  static void AddFrame(int number, int width, int base) {
    AddSprite(number, {{{width, kItemHeight, base},
                        {width, kItemHeight, base + 1},
                        {width, kItemHeight, base + 2},
                        {width, kItemHeight, base + 3},
                        {width, kEdgeHeight, base + 4},
                        {width, kEdgeHeight, base + 5},
                        {width, kSeparatorHeight, base + 6}}});
  }
  void Move(int x, int y) { Send(kEventMouseMoved, x, y, 0); }
  // The screen after the next frame.
  uint32_t Screen(int x, int y) {
    Ticks(1);
    return At(x, y);
  }
  using Commands = std::vector<std::pair<int, int>>;

  MenuTableRoom *menuRoom = nullptr;
  int openNeeds = 0;
};
