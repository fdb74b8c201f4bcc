// Helpers of the Windows-look widget tests: a scheme of telling colours, a font whose
// characters are solid blocks in the current colour, and pixel maps in letters.
#pragma once
#include "GUI/ColorScheme.h"
#include "GuiWidgetTestUtil.h"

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

struct MSFixture : ::testing::Test {
  compat::FakeClock clock{1000};
  SmartPtr<WindowManager> manager = new WindowManager;
  SmartPtr<BlockFontWindow> window = new BlockFontWindow;
  SmartPtr<EventSink> sink = new EventSink;

  MSFixture() {
    UseTellingColours(*manager->GetColorScheme());
    window->Open(Rect(0, 0, 300, 200));
    sink->SetPosSize(0, 0, 300, 200);
    sink->SetFlag(Component::TabStop, true);
    window->AddComponent(sink.Get());
  }
  BlockFont &Ink() { return *window->font; }
  // Paints the component alone on paper and maps it.
  std::string Paint(Component &c) {
    SmartPtr<MemoryImage> image = new MemoryImage(c.GetWidth(), c.GetHeight(), kPaper);
    c.Paint(*image->GetGraphics());
    return Map(*image, 0, 0, c.GetWidth(), c.GetHeight());
  }
  void Send(WindowEventBase *e) { Post(*manager, *window, e); }
  void Key(int key) {
    Send(new KeyEvent(WindowEventBase::KeyDown, key, 0));
    Send(new KeyEvent(WindowEventBase::KeyUp, key, 0));
  }
};
} // namespace gui_test
