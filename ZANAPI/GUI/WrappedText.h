// A label's text in a font, broken into lines for a width, measured and painted line by
// line, optionally centred within its widest line.
#pragma once
#include "ZANAPI/GUI/Font.h"

#include <vector>

namespace ZANAPI {
class Graphics;

class WrappedText : public RefCount {
public:
  // A line that ends before the last: units start..end-1 are drawn, the next starts at next.
  struct Line {
    uint16_t end, next, width;
  };

  WrappedText() = default;
  void SetText(const GUIString &text);
  void SetFont(Font *font);
  void SetWrap(bool on);
  void SetWrapWidth(int width);
  void SetCentered(bool on) { centred_ = on ? 1 : 0; }
  void Paint(Graphics &g, int x, int y);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  const std::vector<Line> &GetLines() const { return lines_; }
  const GUIString &GetText() const { return text_; }

private:
  void Wrap();
  void AddLine(uint32_t end, uint32_t next, int width, int &widest);

  GUIString text_;
  SmartPtr<Font> font_;
  SmartPtr<RefCount> unused_;
  std::vector<Line> lines_;
  int32_t width_ = 0, height_ = 0;
  int32_t wrapWidth_ = 0;
  uint8_t wrap_ = 1;
  uint8_t centred_ = 0;
};
} // namespace ZANAPI
