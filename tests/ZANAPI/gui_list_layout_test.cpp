// List areas place rows on demand: after random inserts, height changes, sorts,
// suspensions and scrolling, every position equals a whole layout's.
#include "ZANAPI/GUI/ListArea.h"
#include "GuiWidgetTestUtil.h"

#include <random>

using namespace gui_test;

namespace {
// Compares the positions a list area works out on demand with a plain top-to-bottom sum of row
// heights. Each scenario runs up to 400 random steps that insert, resize, sort, suspend, scroll or
// clear, and Check then compares the list with the sum. The expected values are read straight from
// the stored rows, because asking the list for them would make it place the rows and hide a
// mistake in the lazy path.
class SizedRow : public ListItem {
public:
  SizedRow(int key, int rowHeight) : key(key), rowHeight(rowHeight) {}
  void CalcSize(ListArea &) override {
    // rowHeight is what the test wants; the list sees it only once this copies it into height.
    height = rowHeight;
    width = 10 + key % 7;
  }
  int Compare(const ListItem &other, ListArea &) const override {
    int k = static_cast<const SizedRow &>(other).key;
    return key < k ? -1 : key > k ? 1 : 0;
  }
  int key, rowHeight;
};

// Reads rows without placing them.
class PeekList : public ListArea {
public:
  // The cast holds because the test inserts nothing but SizedRow objects.
  SizedRow *Row(int i) const { return static_cast<SizedRow *>(items_[size_t(i)]); }
};

struct Scenario {
  const char *name;
  bool sameHeights;
  int32_t sortMode;
};

class ListLayoutTest : public WidgetFixture, public ::testing::WithParamInterface<Scenario> {
protected:
  SmartPtr<PeekList> list = new PeekList;
  // The fixed seed makes every run draw the same numbers, so the step named in a failure can be
  // reached again.
  std::mt19937 random{20261227};

  ListLayoutTest() {
    list->SetPosSize(0, 0, 100, 64);
    sink->AddChild(list.Get());
  }
  // Gives 0 to n - 1, or 0 without drawing a number when n is not positive.
  int Pick(int n) { return n > 0 ? int(random() % unsigned(n)) : 0; }
  int Height() { return GetParam().sameHeights ? 12 : 5 + Pick(20); }

  // Tops of a whole layout of the rows as they stand.
  std::vector<int> Expected() const {
    std::vector<int> tops;
    int y = 0;
    for (int i = 0; i < list->Count(); ++i) {
      tops.push_back(y);
      y += list->Row(i)->rowHeight;
    }
    // One entry more than there are rows: the last is the total height. Heights 12 and 5 give 0,
    // 12, 17.
    tops.push_back(y);
    return tops;
  }
  // Finds the last row that starts at or above y. With tops 0, 12, 17 both y 12 and y 17 give row
  // 1, as the final total is not a row.
  static int RowAt(const std::vector<int> &tops, int y) {
    int index = 0;
    for (size_t i = 0; i + 1 < tops.size(); ++i)
      if (tops[i] <= y)
        index = int(i);
    return index;
  }

  void Check(const std::string &step) {
    // Heights come from the rows themselves; ItemAt's positions are compared last, so the
    // lookups by y run on rows not yet asked for.
    const std::vector<int> tops = Expected();
    ASSERT_EQ(list->contentHeight, tops.back()) << step;
    if (list->Count() == 0)
      return;
    EXPECT_EQ(list->GetTopIndex(), RowAt(tops, list->vertPos)) << step;
    for (int probe = 0; probe < 4; ++probe) {
      int y = Pick(tops.back() + 1);
      ListItem *row = list->ItemAtY(y);
      ASSERT_NE(row, nullptr) << step << " y " << y;
      // Heights are at least 5, so no two rows share a top and equal tops mean the same row.
      EXPECT_EQ(row->top, tops[size_t(RowAt(tops, y))]) << step << " y " << y;
    }
    for (int i = 0; i < list->Count(); ++i)
      ASSERT_EQ(list->ItemAt(i)->top, tops[size_t(i)]) << step << " row " << i;
    int sample = Pick(list->Count());
    EXPECT_EQ(list->IndexOf(list->ItemAt(sample)), sample) << step;
  }
};

TEST_P(ListLayoutTest, PositionsEqualAWholeLayout) {
  list->sortMode = GetParam().sortMode;
  int nextKey = 0;
  // The counter in the low digits keeps the first thousand keys distinct, so sorting has one right
  // answer. The index runs from -1, which appends, to the row count.
  auto insert = [&] { list->InsertItem(new SizedRow(Pick(1000) * 1000 + nextKey++, Height()), Pick(list->Count() + 2) - 1); };
  for (int step = 0; step < 400; ++step) {
    const int op = Pick(10);
    std::string name = "step " + std::to_string(step) + " op " + std::to_string(op);
    if (op < 5) {
      insert();
    } else if (op == 5 && list->Count()) {
      SizedRow *row = list->Row(Pick(list->Count()));
      row->rowHeight = Height();
      // Without this call the list would keep the old height while Expected already adds up the
      // new one.
      list->ItemChanged(row);
    } else if (op == 6) {
      // The scenario fixes only the starting mode; from here on the run may use another.
      list->sortMode = Pick(3);
      list->Sort();
    } else if (op == 7) {
      list->BeginUpdate();
      for (int i = Pick(5); i >= 0; --i)
        insert();
      list->EndUpdate();
    } else if (op == 8) {
      // Check reads the position back from the list, so it does not matter where the list settles
      // after a request for the very end.
      list->SetVertPos(Pick(list->contentHeight + 1));
      list->UpdateScroll(false);
    } else if (op == 9 && Pick(40) == 0) {
      list->Clear();
    }
    // Two of three single inserts go unchecked, so that unplaced changes pile up before the next
    // lookup.
    if (op < 5 && Pick(3) != 0)
      continue; // several changes between looks
    Check(name);
    // A fatal assertion leaves only Check, so the loop has to stop by itself.
    if (::testing::Test::HasFatalFailure())
      return;
  }
}

const Scenario kScenarios[] = {
    {"SameHeightsUnsorted", true, ListArea::Unsorted}, {"SameHeightsAscending", true, ListArea::Ascending},
    {"MixedHeightsUnsorted", false, ListArea::Unsorted}, {"MixedHeightsDescending", false, ListArea::Descending}};
INSTANTIATE_TEST_SUITE_P(Lists, ListLayoutTest, ::testing::ValuesIn(kScenarios),
                         [](const auto &info) { return std::string(info.param.name); });
} // namespace
