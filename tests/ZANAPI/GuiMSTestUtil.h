// Helpers of the Windows-look widget tests: a scheme of telling colours, a font whose
// characters are solid blocks in the current colour, and pixel maps in letters.
#pragma once
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/MSWindowManager.h"
#include "GuiWidgetTestUtil.h"
#include "win32/input.h"
#include "win32/system.h"

#include <deque>
#include <functional>

#include <string>

namespace gui_test {
// Each colour of the scheme and the letter it shows as in a map.
struct SchemeColour {
  int index;
  uint32_t colour;
  char letter;
};
inline const SchemeColour kSchemeColours[] = {
    {ColorScheme::DarkShadow3D, 0x101010, 'D'}, {ColorScheme::Face3D, 0xC0C0C0, 'F'},
    {ColorScheme::Highlight3D, 0xFFFFFF, 'H'},  {ColorScheme::Shadow3D, 0x808080, 'S'},
    {ColorScheme::ScrollBar, 0xE0E0E0, 'B'},    {ColorScheme::ButtonText, 0x000080, 'T'},
    {ColorScheme::GrayText, 0x707070, 'G'},     {ColorScheme::Back, 0xFFFFF0, 'W'},
    {ColorScheme::Text, 0x200000, 'X'},
};
const uint32_t kPaper = 0x123456; // what lies under a widget: '.'

inline void UseTellingColours(ColorScheme &scheme) {
  for (const SchemeColour &c : kSchemeColours)
    scheme.Set(c.index, c.colour);
}

// Rows of the picture's rectangle, one letter a pixel ('?' for any other colour).
inline std::string Map(const MemoryImage &image, int x, int y, int w, int h) {
  std::string out;
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) {
      uint32_t p = image.At(col, row);
      char letter = p == kPaper ? '.' : '?';
      for (const SchemeColour &c : kSchemeColours)
        if (c.colour == p)
          letter = c.letter;
      out += letter;
    }
    out += '\n';
  }
  return out;
}

// Two pixels wide, three high per character; drawn as one block in the current colour.
class BlockFont : public Font {
public:
  BlockFont() : Font(FontDescriptor("Block", 0, 8)) {}
  int GetCharWidth(char16_t) override { return 2; }
  int GetStringWidth(const GUIString &text, uint16_t start, uint16_t count) override {
    return 2 * std::min<int>(count, int(text.Length()) - start);
  }
  int GetHeight() override { return 3; }
  void DrawString(DisplayContext *dc, const GUIString &text, uint16_t start, uint16_t count, int x, int y) override {
    drawn.push_back(GUIString(text, start, count).ToStdString() + "@" + std::to_string(x) + "," + std::to_string(y));
    if (dc && dc->GetGraphics())
      dc->GetGraphics()->DoFillRect(x, y, GetStringWidth(text, start, count), 3);
  }
  std::vector<std::string> drawn;
};

// A window whose every font is the block font, so widgets made for it measure their labels.
class BlockFontWindow : public MemoryWindow {
public:
  SmartPtr<Font> CreateFont(const FontDescriptor &) override { return font; }
  SmartPtr<BlockFont> font = new BlockFont;
};

struct MSFixture : WindowFixture<BlockFontWindow> {
  MSFixture() { UseTellingColours(*manager->GetColorScheme()); }
  BlockFont &Ink() { return *window->font; }
  // Paints the component alone on paper and maps it.
  std::string Paint(Component &c) {
    SmartPtr<MemoryImage> image = new MemoryImage(c.GetWidth(), c.GetHeight(), kPaper);
    c.Paint(*image->GetGraphics());
    return Map(*image, 0, 0, c.GetWidth(), c.GetHeight());
  }
};

// Gives the modal window the next step of user input at each wait, takes the platform's
// messages without blocking, then waits as the platform-free manager does, so modal
// loops run on the fake clock.
class PumpingManager : public MSWindowManager {
public:
  void WaitAndDispatch() override {
    if (auto *w = dynamic_cast<MSWindow *>(GetModalWindow()); w && !steps.empty()) {
      auto step = std::move(steps.front());
      steps.pop_front();
      step(*w);
      idleWaits = 0;
    } else if (w && ++idleWaits > 1000) {
      ADD_FAILURE() << "a modal loop ran out of input";
      EndModal(-1, w, GetModalComponent());
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    WindowManager::WaitAndDispatch();
  }
  std::deque<std::function<void(MSWindow &)>> steps;
  int idleWaits = 0;
};

// Real windows of the Win32 layer on a 1024 by 768 desktop, with a parent window open.
struct ModalFixture : ::testing::Test {
  compat::FakeClock clock{5000};
  SmartPtr<PumpingManager> manager;
  SmartPtr<MSWindow> parent;

  ModalFixture() {
    compat::SetDesktop(compat::Desktop{1024, 768, 32});
    manager = new PumpingManager;
    parent = new MSWindow;
    parent->SetStyle(Window::ClientSize);
    parent->Open(Rect(100, 50, 400, 300));
  }
  ~ModalFixture() override {
    parent->Close();
    manager->ProcessEvents();
    parent = nullptr;
    manager = nullptr;
    compat::ResetWindowing();
    compat::SetDesktop(std::nullopt);
  }
  // Runs the box with this user input once its window is up.
  template <class Box> int Run(Box &box, Window *owner, std::function<void(MSWindow &)> input) {
    manager->steps.push_back(std::move(input));
    return box.DoModal(owner);
  }
  static void Key(MSWindow &w, int key) {
    compat::InjectKey(w.GetHandle(), key, true);
    compat::InjectKey(w.GetHandle(), key, false);
  }
};
} // namespace gui_test
