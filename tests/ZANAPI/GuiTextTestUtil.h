// Helpers of the text area tests: fonts of chosen metrics and a text area in a window.
#pragma once
#include "ZANAPI/GUI/TextArea.h"
#include "GuiWidgetTestUtil.h"

#include <string>

namespace gui_test {
// Every unit is `advance` pixels wide; drawn text is not logged.
class MetricFont : public Font {
public:
  MetricFont(int advance, int height, int ascent)
      : Font(FontDescriptor("Metric", 0, height)), advance_(advance), height_(height), ascent_(ascent) {}
  int GetCharWidth(char16_t) override { return advance_; }
  int GetStringWidth(const GUIString &text, uint16_t start, uint16_t count) override {
    int available = int(text.Length()) - int(start);
    return advance_ * std::max(0, std::min(int(count), available));
  }
  int GetHeight() override { return height_; }
  int GetAscent() override { return ascent_; }
  int GetDescent() override { return height_ - ascent_; }

private:
  int advance_, height_, ascent_;
};

// The text of a segment or piece as shown.
inline std::string PieceText(TextSegmentBase &p) {
  if (auto *piece = dynamic_cast<TextSegmentPiece *>(&p))
    return GUIString(piece->segment->text, uint32_t(piece->from), uint32_t(piece->to - piece->from)).ToStdString();
  if (auto *segment = dynamic_cast<TextSegment *>(&p))
    return segment->text.ToStdString();
  return "?";
}

// The lines as "piece+piece|piece|...", without the empty line after the last line end.
inline std::string LineTexts(const TextArea &area) {
  std::string out;
  const auto &lines = area.GetLines();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i + 1 == lines.size() && lines[i]->pieces.empty())
      break;
    if (i)
      out += "|";
    for (size_t k = 0; k < lines[i]->pieces.size(); ++k)
      out += (k ? "+" : "") + PieceText(*lines[i]->pieces[k]);
  }
  return out;
}

// A text area of 6-pixel characters, 12 high, whose text area is 60 by 48 (five margins).
struct TextAreaFixture : WidgetFixture {
  SmartPtr<MetricFont> font = new MetricFont(6, 12, 9);
  SmartPtr<TextArea> area = new TextArea;

  TextAreaFixture() {
    area->font = font.Get();
    area->linkFont = font.Get();
    area->SetPosSize(0, 0, 70, 58);
    sink->AddChild(area.Get());
  }
  std::pair<int, int> Selection() const { return {area->GetSelectionStart(), area->GetSelectionEnd()}; }
  // A point of the view for a content point.
  int ViewX(int contentX) const { return contentX + area->GetArea().x - area->horzPos; }
  int ViewY(int contentY) const { return contentY + area->GetArea().y - area->vertPos; }
};
} // namespace gui_test
