#include "ZANAPI/GUI/WrappedText.h"
#include "ZANAPI/GUI/Graphics.h"

#include <algorithm>

namespace ZANAPI {
namespace {
const char16_t kCarriageReturn = 13, kLineFeed = 10, kSpace = 32;
}

void WrappedText::SetText(const GUIString &text) {
  text_ = text;
  Wrap();
}

void WrappedText::SetFont(Font *font) {
  font_ = font;
  Wrap();
}

void WrappedText::SetWrap(bool on) {
  if (on == (wrap_ != 0))
    return;
  wrap_ = on ? 1 : 0;
  Wrap();
}

void WrappedText::SetWrapWidth(int width) {
  width = std::max(width, 0);
  if (width == wrapWidth_)
    return;
  bool stillFits = wrapWidth_ != 0 && lines_.empty() && width >= wrapWidth_;
  wrapWidth_ = width;
  if (wrap_ && !stillFits)
    Wrap();
}

void WrappedText::AddLine(uint32_t end, uint32_t next, int width, int &widest) {
  lines_.push_back(Line{uint16_t(end), uint16_t(next), uint16_t(width)});
  widest = std::max(widest, width);
}

void WrappedText::Wrap() {
  if (!font_)
    return;
  if (!wrap_) {
    lines_.clear();
    width_ = font_->GetStringWidth(text_);
    height_ = font_->GetHeight();
    return;
  }
  if (wrapWidth_ == 0)
    return;
  lines_.clear();
  uint32_t i = 0, length = text_.Length();
  int lineWidth = 0, widthBeforeSpace = 0, widest = 0;
  int64_t lastSpace = -1;
  while (i < length) {
    char16_t c = text_[i];
    int w = font_->GetCharWidth(c);
    if (c == kCarriageReturn || c == kLineFeed) {
      uint32_t next = i + 1;
      if (c == kCarriageReturn && text_[next] == kLineFeed)
        ++next;
      AddLine(i, next, lineWidth, widest);
      lineWidth = 0, lastSpace = -1;
      i = next;
      continue;
    }
    if (c == kSpace)
      lastSpace = i, widthBeforeSpace = lineWidth;
    if (lineWidth + w > wrapWidth_) {
      if (lastSpace >= 0) {
        AddLine(uint32_t(lastSpace), uint32_t(lastSpace + 1), widthBeforeSpace, widest);
        i = uint32_t(lastSpace + 1);
      } else {
        AddLine(i, i, lineWidth, widest);
        i = lineWidth > 0 ? i : i + 1;
      }
      lineWidth = 0, lastSpace = -1;
      continue;
    }
    lineWidth += w;
    ++i;
  }
  width_ = std::max(widest, lineWidth);
  height_ = font_->GetHeight() * int(lines_.size() + 1);
}

void WrappedText::Paint(Graphics &g, int x, int y) {
  if (!font_)
    return;
  g.SetFont(font_.Get());
  uint32_t start = 0, length = text_.Length();
  int lineY = y;
  for (const Line &line : lines_) {
    if (start >= length)
      break;
    int offset = centred_ ? (width_ - line.width) / 2 : 0;
    g.DrawString(text_, uint16_t(start), uint16_t(line.end > start ? line.end - start : 0), x + offset, lineY);
    lineY += font_->GetHeight();
    start = line.next;
  }
  if (start < length) {
    int offset = 0;
    if (centred_ && !lines_.empty())
      offset = (width_ - font_->GetStringWidth(text_, uint16_t(start), uint16_t(length - start))) / 2;
    g.DrawString(text_, uint16_t(start), uint16_t(length - start), x + offset, lineY);
  }
}
} // namespace ZANAPI
