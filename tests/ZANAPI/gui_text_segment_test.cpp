// Text segments and lines: cutting at blanks and at the edge, the shared baseline, the
// index under a point and the selected part a segment copies.
#include "GuiTextTestUtil.h"

using namespace gui_test;

namespace {
struct SegmentFixture : TextAreaFixture {
  void Add(const char *text, bool endsLine = false) { area->AddSegmentText(text, endsLine); }
};
} // namespace

TEST_F(SegmentFixture, WrappingCutsAtBlanksOrAtTheEdge) {
  struct Case {
    std::vector<std::string> segments; // each ends its line when it ends with '\n'
    int areaWidth;
    std::string lines;
  } cases[] = {
      {{"abcdefghijklmnop"}, 60, "abcdefghij|klmnop"},        // no blank: cut where it passes the edge
      {{"ab"}, 5, "a|b"},                                     // wider than the area: one character a line
      {{"hello world foo"}, 60, "hello|world foo"},           // cut at the last blank before the edge
      {{"abcdefghi jklm"}, 60, "abcdefghi|jklm"},             // the blank at the boundary is in neither piece
      {{"abcdef", "ghijklmno p"}, 60, "abcdef|ghijklmno|p"},  // a first word that does not fit moves down
      {{"abc", " defghijklm"}, 60, "abc|defghijklm"},         // a blank at the start gives no empty piece
      {{"abc", "de fghijklmnop"}, 60, "abc+de|fghijklmno|p"}, // the first word still fits after "abc"
      {{"one\n", "two\n"}, 60, "one|two"},
      {{"abcdefghijklmn pqrst"}, 60, "abcdefghij|klmn|pqrst"}, // a rest ending exactly at the edge is cut
      {{"abcdefghijklmnopqrst"}, 60, "abcdefghij|klmnopqrst"},  // ... at its last blank; without one it stays
  };
  for (const Case &c : cases) {
    area->Clear(false);
    area->SetPosSize(0, 0, c.areaWidth + 10, 58);
    for (const std::string &s : c.segments) {
      bool ends = s.back() == '\n';
      Add(ends ? s.substr(0, s.size() - 1).c_str() : s.c_str(), ends);
    }
    EXPECT_EQ(LineTexts(*area), c.lines) << c.segments[0];
    int top = 0;
    for (auto &line : area->GetLines()) { // lines stack from 0 and every piece is marked with its line
      EXPECT_EQ(line->top, top);
      top += line->height;
      for (auto &piece : line->pieces)
        EXPECT_EQ(piece->line, line.Get());
    }
    EXPECT_EQ(area->contentHeight, top);
    for (auto &segment : area->GetSegments()) // a segment knows its first line
      EXPECT_NE(segment->line, nullptr);
  }
}

TEST_F(SegmentFixture, PiecesMeasureTheirExtentIncludingTheBreakingBlank) {
  Add("hello world foo");
  const auto &lines = area->GetLines();
  ASSERT_GE(lines.size(), 2u);
  TextSegmentBase &first = *lines[0]->pieces[0], &second = *lines[1]->pieces[0];
  EXPECT_EQ(first.width, 36); // "hello" and its blank
  EXPECT_EQ(second.x, 0);
  EXPECT_EQ(second.width, 54);
  EXPECT_EQ(first.GetSegment(), area->GetSegments()[0].Get());
  EXPECT_EQ(area->GetSegments()[0]->line, lines[0].Get());
}

TEST_F(SegmentFixture, AnIndentStartsContinuationLines) {
  area->indent = 12;
  Add("abcdefghijklmnop");
  EXPECT_EQ(LineTexts(*area), "abcdefghij|klmnop");
  EXPECT_EQ(area->GetLines()[1]->pieces[0]->x, 12);
}

TEST_F(SegmentFixture, TwoFontsShareOneBaseline) {
  SmartPtr<MetricFont> small = new MetricFont(4, 10, 4); // descent 6
  area->AddSegmentText("Big", false);
  area->AddSegment(new TextSegment("small", 0, small.Get(), false));
  const TextLine &line = *area->GetLines()[0];
  EXPECT_EQ(line.ascent, 9);
  EXPECT_EQ(line.descent, 6);
  EXPECT_EQ(line.height, 15); // the largest ascent plus the largest descent
  EXPECT_EQ(area->contentHeight, 15);
  EXPECT_EQ(line.pieces[0]->y, 0);
  EXPECT_EQ(line.pieces[1]->y, 5);
  EXPECT_EQ(line.pieces[1]->x, 18);

  SmartPtr<MetricFont> tall = new MetricFont(6, 20, 16); // a later, larger ascent moves the others down
  area->AddSegment(new TextSegment("T", 0, tall.Get(), false));
  EXPECT_EQ(line.ascent, 16);
  EXPECT_EQ(line.height, 22);
  EXPECT_EQ(line.pieces[0]->y, 7);
  EXPECT_EQ(line.pieces[1]->y, 12);
  EXPECT_EQ(line.pieces[2]->y, 0);
}

TEST_F(SegmentFixture, AlignmentOffsetsEachLine) {
  struct Case {
    int32_t alignment;
    int offset;
  } cases[] = {{TextArea::AlignLeft, 0}, {TextArea::AlignCentre, 21}, {TextArea::AlignRight, 42}};
  for (const Case &c : cases) {
    area->Clear(false);
    area->alignment = c.alignment;
    Add("abc");
    EXPECT_EQ(area->GetLines()[0]->xOffset, c.offset);
  }
}

TEST_F(SegmentFixture, IndexAtXRoundsToTheNearerCharacterEdge) {
  Add("xy", true);
  Add("abcdefghijklm"); // a second line, cut into "abcdefghij" and "klm"
  TextSegmentBase &piece = *area->GetLines()[2]->pieces[0];
  ASSERT_EQ(PieceText(piece), "klm");
  struct Case {
    int x, index;
  } cases[] = {{-5, 12}, {0, 12}, {2, 12}, {3, 13}, {8, 13}, {9, 14}, {17, 15}, {40, 15}};
  for (const Case &c : cases)
    EXPECT_EQ(piece.IndexAtX(c.x), c.index) << c.x;
  TextSegmentBase &whole = *area->GetLines()[0]->pieces[0];
  EXPECT_EQ(whole.IndexAtX(3), 1);
}

TEST_F(SegmentFixture, CopyTakesTheSelectedPartsAndLineEndsCrossed) {
  Add("abcd", true);
  Add("", true);
  Add("efgh", true);
  // Content rows: "abcd" 0..11, the empty line 12..23, "efgh" 24..35.
  struct Case {
    int fromX, fromY, toX, toY;
    std::string copied;
  } cases[] = {
      {6, 5, 18, 5, "bc"},                    // inside one line
      {12, 5, 12, 29, "cd\r\n\r\nef"},         // across the empty line
      {6, 5, 24, 5, "bcd"},                   // up to the end of a line-ending segment: no line end
      {0, 29, 0, 29, ""},                     // nothing selected
      {30, 5, 6, 29, "\r\ne"},                // from a line end on: that line gives nothing
  };
  for (const Case &c : cases) {
    area->SetSelectionPoint(c.fromX, c.fromY, true);
    area->SetSelectionPoint(c.toX, c.toY, false);
    GUIString copied;
    for (auto &segment : area->GetSegments())
      segment->CopyRange(*area, copied);
    EXPECT_EQ(copied.ToStdString(), c.copied) << c.fromX << "," << c.fromY;
  }
}

// Continuation lines that start past the right edge still take one character each, and a
// run of blanks that fits nowhere leaves no segment without a line.
TEST_F(SegmentFixture, AnIndentPastTheEdgeStillPlacesEveryCharacter) {
  area->indent = 100;
  Add("abcdefghijkl");
  EXPECT_EQ(LineTexts(*area), "abcdefghij|k|l");
  for (auto &line : area->GetLines())
    for (auto &piece : line->pieces)
      EXPECT_GE(piece->width, 0);
  Add("             ");
  Add("x", true);
  for (auto &segment : area->GetSegments())
    EXPECT_NE(segment->line, nullptr);
  area->maxLength = 5; // the limit still finds its lines
  Add("y");
  EXPECT_LE(area->GetSegments().back()->end, 5);
}
