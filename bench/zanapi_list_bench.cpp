// 10,000 rows inserted into a list area one at a time, outside any update: appended, at
// sorted places (ascending), and always at the front. The time column is for all 10,000.
#include "ZANAPI/GUI/Font.h"
#include "ZANAPI/GUI/ListArea.h"
#include "ZANAPI/GUI/TextListItem.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

using namespace ZANAPI;

namespace {
class FixedFont : public Font {
public:
  FixedFont() : Font(FontDescriptor("Fixed", 0, 8)) {}
  int GetStringWidth(const GUIString &, uint16_t, uint16_t count) override { return 6 * count; }
  int GetHeight() override { return 12; }
};

enum Where { Append, Sorted, Front };

void Inserts(benchmark::State &state) {
  const int kRows = 10000;
  SmartPtr<Font> font = new FixedFont;
  std::mt19937 random(7);
  std::vector<GUIString> texts;
  for (int i = 0; i < kRows; ++i)
    texts.push_back(GUIString(std::to_string(random())));
  for (auto _ : state) {
    SmartPtr<ListArea> list = new ListArea;
    list->font = font;
    list->SetPosSize(0, 0, 200, 300);
    list->sortMode = state.range(0) == Sorted ? ListArea::Ascending : ListArea::Unsorted;
    for (const GUIString &text : texts)
      list->InsertItem(new TextListItem(text), state.range(0) == Front ? 0 : -1);
    benchmark::DoNotOptimize(list->contentHeight);
  }
}
} // namespace

BENCHMARK(Inserts)->Arg(Append)->Arg(Sorted)->Arg(Front)->Unit(benchmark::kMillisecond);
