// One re-wrap of a text area holding 160,000 characters (400 paragraphs of words) after its
// width changed.
#include "ZANAPI/GUI/Font.h"
#include "ZANAPI/GUI/TextArea.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

using namespace ZANAPI;

namespace {
// Every character is 6 wide, so where lines break depends on character counts alone: at most 68
// fit in a width of 410, and 55 in 330.
class FixedFont : public Font {
public:
  FixedFont() : Font(FontDescriptor("Fixed", 0, 8)) {}
  int GetCharWidth(char16_t) override { return 6; }
  int GetStringWidth(const GUIString &, uint16_t, uint16_t count) override { return 6 * count; }
  int GetHeight() override { return 13; }
  int GetAscent() override { return 10; }
};

// 400 paragraphs of 400 characters each: words of 1 to 9 letters and single blanks.
std::vector<GUIString> Paragraphs() {
  // The fixed seed gives the same text in every run.
  std::mt19937 random(11);
  std::vector<GUIString> out;
  for (int p = 0; p < 400; ++p) {
    std::string text;
    while (text.size() < 400) {
      int letters = int(random() % 9) + 1;
      for (int i = 0; i < letters; ++i)
        text += char('a' + random() % 26);
      text += ' ';
    }
    // The last word can overshoot, to 409 characters at most, so the cut may fall inside a word.
    text.resize(400);
    out.push_back(GUIString(text + "\n"));
  }
  return out;
}

void ReWrap(benchmark::State &state) {
  SmartPtr<Font> font = new FixedFont;
  SmartPtr<TextArea> area = new TextArea;
  area->font = font;
  area->SetPosSize(0, 0, 410, 300);
  for (const GUIString &paragraph : Paragraphs())
    area->AddText(paragraph, false);
  int width = 410;
  for (auto _ : state) {
    // Each pass has to change the width; the first goes from the 410 set above to 330.
    width = width == 410 ? 330 : 410;
    area->SetSize(width, 300);
    benchmark::DoNotOptimize(area->contentHeight);
  }
  // Counted at the last width set: 330 after an odd number of passes, 410 after an even one.
  state.counters["lines"] = double(area->GetLines().size());
}

} // namespace

BENCHMARK(ReWrap)->Unit(benchmark::kMillisecond);
