// The text area: text split into segments, following the end, the length and line-end
// limits, re-wrapping, selection and copy by pointer and keys, links, scrolling and paint.
#include "ZANAPI/GUI/Clipboard.h"
#include "ZANAPI/GUI/Cursor.h"
#include "GuiTextTestUtil.h"

using namespace gui_test;

namespace {
enum : int { kPageDown = 34, kUp = 38, kDown = 40 };
// The character that Ctrl+C sends: C is the third letter, so its control code is 3.
const int kCopy = 3;

// Standard cursors of their own for one test, so that the shapes shown can be told apart.
struct StandardCursors {
  // These members hold the shared cursors and are set before the constructor's body replaces them.
  // The destructor puts them back, even when a failed ASSERT leaves the test early.
  SmartPtr<Cursor> hand = Cursor::Hand, beam = Cursor::IBeam;
  StandardCursors() { Cursor::Hand = new Cursor, Cursor::IBeam = new Cursor; }
  ~StandardCursors() { Cursor::Hand = hand, Cursor::IBeam = beam; }
};

// Writes each segment in brackets, with a slash if it ends its line: "a\r\nb" becomes "[a/][b]".
std::string Segments(const TextArea &area) {
  std::string out;
  for (auto &s : area.GetSegments())
    out += "[" + PieceText(*s) + (s->endsLine ? "/" : "") + "]";
  return out;
}
} // namespace

// CR LF is one line end, while CR or LF alone is one each, so "\n\r" makes two. A line end at the
// very end opens no empty segment after it. The flag ends the last line of a text that didn't end
// it itself, but an empty text adds nothing even then.
TEST_F(TextAreaFixture, AddTextMakesOneSegmentPerLine) {
  struct Case {
    std::string text;
    bool endsLine;
    std::string segments;
  } cases[] = {
      {"a\r\nb", false, "[a/][b]"}, {"a\n\n", false, "[a/][/]"}, {"a\n", false, "[a/]"},
      {"\r\n", false, "[/]"},       {"a\r\rb", true, "[a/][/][b/]"}, {"", true, ""},
      {"ab", true, "[ab/]"},        {"\n\r", false, "[/][/]"},
  };
  for (const Case &c : cases) {
    area->Clear(false);
    area->AddText(c.text, c.endsLine);
    EXPECT_EQ(Segments(*area), c.segments) << c.text;
  }
  area->Clear(false);
  area->AddText("ab\ncd", false);
  area->AddText("ef", false);
  const auto &s = area->GetSegments();
  EXPECT_EQ(s[1]->start, 2); // the line end is no character
  EXPECT_EQ(s[2]->start, 4);
  EXPECT_EQ(s[2]->end, 6);
  // A bar parts lines and a plus parts segments on one line: "cd" had no line end, so "ef"
  // continues its line.
  EXPECT_EQ(LineTexts(*area), "ab|cd+ef");
  EXPECT_EQ(area->GetLineEndCount(), 1);
}

TEST_F(TextAreaFixture, TheViewFollowsTheEndOnlyWhileTheLastLineIsShown) {
  for (int i = 0; i < 10; ++i)
    area->AddText("line " + std::to_string(i) + "\n", false);
  EXPECT_EQ(area->contentHeight, 120);
  EXPECT_EQ(area->vertPos, 72);
  EXPECT_EQ(area->GetTopLine(), 6);

  area->SetVertPos(0);
  area->AddText("more\n", false);
  // The view was at the top and the last line out of sight, so new text leaves it there.
  EXPECT_EQ(area->vertPos, 0);

  area->SetVertPos(1000);
  EXPECT_EQ(area->vertPos, 84);
  area->AddText("and more\n", false);
  EXPECT_EQ(area->vertPos, 96);

  area->textFlags &= ~TextArea::FollowEnd;
  area->AddText("last\n", false);
  // Thirteen lines would allow 108, but without the flag the view stays at 96 even though the last
  // line was in view.
  EXPECT_EQ(area->vertPos, 96);
}

TEST_F(TextAreaFixture, TheLengthLimitDropsTheOldestWholeLines) {
  area->maxLength = 30;
  for (const char *line : {"aaaaaaaaaa\n", "bbbbbbbbbb\n", "cccccccccc\n"})
    area->AddText(line, false);
  EXPECT_EQ(LineTexts(*area), "aaaaaaaaaa|bbbbbbbbbb|cccccccccc"); // at the limit nothing goes
  // The y of 29 falls in the third line, which starts at character 20. At 6 pixels a character, x
  // 6 gives 21 and x 18 gives 23.
  area->SetSelectionPoint(6, 29, true);
  area->SetSelectionPoint(18, 29, false);
  ASSERT_EQ(Selection(), (std::pair{21, 23}));

  area->AddText("dddddddddd\n", false);
  EXPECT_EQ(LineTexts(*area), "bbbbbbbbbb|cccccccccc|dddddddddd");
  // The dropped line held 10 characters, so every position after it moves down by 10 and the
  // selection still covers the same letters.
  EXPECT_EQ(Selection(), (std::pair{11, 13}));
  const auto &s = area->GetSegments();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0]->start, 0);
  EXPECT_EQ(s[2]->end, 30);
  EXPECT_EQ(area->GetLines()[0]->top, 0);
  EXPECT_EQ(area->contentHeight, 36);
  EXPECT_EQ(area->GetLineEndCount(), 3);

  // A wrapped segment goes with all its lines.
  area->Clear(false);
  area->maxLength = 20;
  for (const char *line : {"abcdefghijklmnop\n", "xy\n", "zz\n"})
    area->AddText(line, false);
  EXPECT_EQ(LineTexts(*area), "abcdefghij|klmnop|xy|zz");
  // The text stands at 16 + 2 + 2 = 20, exactly the limit. One more character removes the whole
  // first segment of 16, not just a single character or its first line.
  area->AddText("q", false);
  EXPECT_EQ(LineTexts(*area), "xy|zz|q");
  EXPECT_EQ(area->GetLines()[2]->top, 24);
}

// Whole lines go: a wrapped segment whose last line also holds the next one stays, cut.
TEST_F(TextAreaFixture, ASegmentSharingItsLastLineKeepsThatLine) {
  // Zero sets no limit here: all 19 characters added below are kept.
  area->maxLength = 0;
  area->AddText("aaaa\n", false);
  area->AddText("bbbbbbbbbbbbbbb", false);
  EXPECT_EQ(LineTexts(*area), "aaaa|bbbbbbbbbb|bbbbb");
  area->maxLength = 11;
  // The total is now 4 + 15 + 2 = 21 against a limit of 11. The first segment goes, and so does
  // the first line of the wrapped one; its last line stays because "cc" is on it too.
  area->AddText("cc", false);
  EXPECT_EQ(LineTexts(*area), "bbbbb+cc");
  const auto &s = area->GetSegments();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0]->start, 0);
  // Cutting lines doesn't renumber a segment: the b's still count from 0 to 15 although only the
  // last 5 are shown. So the total, 17, may stay above the limit.
  EXPECT_EQ(s[1]->start, 15);
  // The segment's line pointer must move on to the line that is left, since the one it named
  // before was dropped.
  EXPECT_EQ(s[0]->line, area->GetLines()[0].Get());
  EXPECT_EQ(area->contentHeight, 12);
  area->SetSelectionPoint(0, 5, true);
  area->SetSelectionPoint(100, 5, false);
  // The first character shown is number 10 of its segment, so the left end of the line gives 10
  // and not 0.
  EXPECT_EQ(Selection(), (std::pair{10, 17}));
}

TEST_F(TextAreaFixture, ScrolledTextMovesUpByTheDroppedHeight) {
  area->maxLength = 50;
  area->textFlags &= ~TextArea::FollowEnd;
  for (int i = 0; i < 5; ++i)
    area->AddText(std::string(10, char('a' + i)) + "\n", false);
  area->SetVertPos(12);
  // One line of 12 goes from the top, and the scroll position drops by the same 12. Otherwise the
  // text in view would jump by a line.
  area->AddText("ffffffffff\n", false);
  EXPECT_EQ(LineTexts(*area), "bbbbbbbbbb|cccccccccc|dddddddddd|eeeeeeeeee|ffffffffff");
  EXPECT_EQ(area->vertPos, 0); // the line that was on top still is
}

TEST_F(TextAreaFixture, TheDefaultLimitKeeps160000Characters) {
  area->SetPosSize(0, 0, 610, 58); // 100 characters to a line
  const std::string line = std::string(100, 'x') + "\n";
  for (int i = 0; i < 1600; ++i)
    area->AddText(line, false);
  EXPECT_EQ(area->GetSegmentCount(), 1600);
  EXPECT_EQ(area->GetSegments().back()->end, 160000);
  area->AddText("y", false);
  EXPECT_EQ(area->GetSegmentCount(), 1600);
  EXPECT_EQ(area->GetSegments().front()->start, 0);
  // 160,001 characters are one too many, so the oldest line of 100 goes: 159,901 remain. One
  // segment left and one came, so the count is the same as before.
  EXPECT_EQ(area->GetSegments().back()->end, 159901);
  EXPECT_EQ(area->GetLines().size(), 1600u);
  EXPECT_EQ(area->contentHeight, 1600 * 12);
}

TEST_F(TextAreaFixture, TheLineEndLimitKeepsTheNewestLines) {
  area->maxLineEnds = 2;
  for (const char *line : {"a\n", "b\n", "c\n", "d"})
    area->AddText(line, false);
  // Three lines remain under a limit of two because line ends are counted, and "d" has none yet.
  EXPECT_EQ(LineTexts(*area), "b|c|d");
  EXPECT_EQ(area->GetLineEndCount(), 2);
  EXPECT_EQ(area->GetSegments().front()->start, 0);
}

// A text never grows past the text type's 65,534 units, and a copy of more stays within it.
TEST_F(TextAreaFixture, LongTextsStayWithinTheTextLimits) {
  area->SetPosSize(0, 0, 6010, 58); // 1000 characters to a line
  area->AddText(std::string(GUIString::kMaxLength, 'x'), false);
  // This is 101 units more than a text can hold; the excess never reaches the area, which gets
  // 65,534.
  area->AddText(std::string(GUIString::kMaxLength + 100, 'y') + "\n", false);
  const auto &s = area->GetSegments();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0]->end, 65534);
  EXPECT_EQ(s[1]->end, 2 * 65534);

  area->SetSelectionPoint(0, 0, true);
  area->SetSelectionPoint(100000, 100000, false);
  EXPECT_EQ(Selection(), (std::pair{0, 2 * 65534}));
  area->CopySelection();
  GUIString copied = GetClipboardText();
  // The selection holds 131,068 characters. The copy takes as many as fit, counted from its start.
  EXPECT_EQ(copied.Length(), GUIString::kMaxLength);
  EXPECT_EQ(copied[0], u'x');

  area->AddText(std::string(40000, 'z'), false); // past 160,000: the first segment goes
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0]->start, 0);
  EXPECT_EQ(s[1]->start, 65534);
  EXPECT_EQ(s[1]->end, 65534 + 40000);
  // The selection lost its first 65,534 characters with the segment. Its start is held at 0 and
  // its end moves from 131,068 to 65,534.
  EXPECT_EQ(Selection(), (std::pair{0, 65534}));
}

TEST_F(TextAreaFixture, NarrowingReWrapsAndKeepsTheSelection) {
  area->AddText("hello world foo bar\n", false);
  area->AddText("two", false);
  EXPECT_EQ(LineTexts(*area), "hello|world foo|bar|two");
  area->SetSelectionPoint(6, 17, true);
  area->SetSelectionPoint(30, 17, false);
  // The space where the line breaks is not shown but still has a position: "world" starts at 6, so
  // one character into the second line is 7.
  ASSERT_EQ(Selection(), (std::pair{7, 11}));

  // Leaves 30 pixels for text, five characters, so "foo bar" must break too. The selection is kept
  // as character positions and so survives new lines.
  area->SetPosSize(0, 0, 40, 58);
  EXPECT_EQ(LineTexts(*area), "hello|world|foo|bar|two");
  EXPECT_EQ(Selection(), (std::pair{7, 11}));
  EXPECT_EQ(area->contentHeight, 60);
  area->SetPosSize(0, 0, 40, 70); // only the height: the lines stay
  EXPECT_EQ(LineTexts(*area), "hello|world|foo|bar|two");
  area->SetPosSize(0, 0, 200, 58);
  // The words of one segment join again, but a real line end is never undone, so "two" stays on
  // its own line.
  EXPECT_EQ(LineTexts(*area), "hello world foo bar|two");
}

TEST_F(TextAreaFixture, DraggingSelectsAndCtrlCCopiesAcrossLines) {
  area->AddText("first\nsecond\n", false);
  Press(5 + 12, 5 + 5); // between "fi" and "rst"
  Move(5 + 13, 5 + 17); // a drag: the button is down
  Release(5 + 13, 5 + 17);
  // Pointer positions include the 5-pixel margin: 12 pixels in is character 2, and 13 pixels into
  // the second line is 5 + 2 = 7.
  EXPECT_EQ(Selection(), (std::pair{2, 7}));
  EXPECT_FALSE(area->IsCaretAtStart());
  Char(kCopy);
  // The line end has no position of its own; the copy puts CR LF back in between the lines.
  EXPECT_EQ(GetClipboardText().ToStdString(), "rst\r\nse");

  // Shift extends from the caret; crossing the other end swaps them.
  Send(Mouse(WindowEventBase::MouseDown, 5 + 1, 5 + 5, 0, WindowEventBase::Shift));
  Release(5 + 1, 5 + 5);
  // The fixed end stays at 2 while the caret goes from 7 to 0, so the caret is now the start of
  // the selection.
  EXPECT_EQ(Selection(), (std::pair{0, 2}));
  EXPECT_TRUE(area->IsCaretAtStart());

  Press(5 + 1, 5 + 5); // a plain press collapses
  Release(5 + 1, 5 + 5);
  EXPECT_EQ(Selection(), (std::pair{0, 0}));
  // Known old text shows that the copy below really overwrites the clipboard instead of doing
  // nothing.
  SetClipboardText("old");
  Char(kCopy);
  EXPECT_EQ(GetClipboardText().ToStdString(), ""); // an empty selection is copied too

  area->textFlags &= ~TextArea::MouseSelection;
  Press(5 + 1, 5 + 5);
  EXPECT_FALSE(area->IsSelecting());
  Move(5 + 20, 5 + 17);
  Release(5 + 20, 5 + 17);
  EXPECT_EQ(Selection(), (std::pair{0, 0}));
}

TEST_F(TextAreaFixture, AReleaseOnTheLinkPressedActivatesIt) {
  StandardCursors cursors;
  area->AddText("see ", false);
  area->AddLinkText("here", "http://example.test/", false);
  area->AddText(" now", false);
  // "see " takes 24 pixels and "here" the next 24, so 30 is on the link and 3 on plain text.
  const int linkX = 5 + 30, plainX = 5 + 3, y = 5 + 6;

  Move(plainX, y);
  EXPECT_EQ(area->GetCursor(), Cursor::IBeam.Get());
  Move(linkX, y);
  ASSERT_NE(area->GetHoverPiece(), nullptr);
  EXPECT_EQ(area->GetCursor(), Cursor::Hand.Get());
  Press(linkX, y);
  EXPECT_FALSE(area->IsSelecting());
  Release(linkX, y);
  Wait(50);
  EXPECT_EQ(sink->Count(TextLinkActivatedEvent::kKind), 1);
  EXPECT_EQ(area->GetLinkTarget().ToStdString(), "http://example.test/");
  EXPECT_NE(area->GetHoverPiece(), nullptr); // still over the link

  Press(linkX, y);
  Move(plainX, y); // dragged off the link
  Release(plainX, y);
  Wait(50);
  // The count runs on from before: still 1 means this release activated nothing. Press and release
  // must both be on the link.
  EXPECT_EQ(sink->Count(TextLinkActivatedEvent::kKind), 1);
  EXPECT_EQ(area->GetHoverPiece(), nullptr);
  EXPECT_EQ(area->GetCursor(), Cursor::IBeam.Get());
  EXPECT_EQ(Selection(), (std::pair{0, 0})); // a press on a link selects nothing

  Press(linkX, y); // a press on the link that leaves the area is dropped
  Move(linkX, 150);
  // Lies below the area, which is 58 high. Only the full click after it raises the count to 2.
  Release(linkX, 150);
  Move(linkX, y);
  Press(linkX, y);
  Release(linkX, y);
  Wait(50);
  EXPECT_EQ(sink->Count(TextLinkActivatedEvent::kKind), 2);
}

TEST_F(TextAreaFixture, KeysScrollAndSnappedLinesStepByTheirHeights) {
  area->textFlags &= ~TextArea::FollowEnd;
  for (int i = 0; i < 10; ++i)
    area->AddText("line\n", false);
  area->RequestFocus();
  Key(kDown);
  EXPECT_EQ(area->vertPos, 10);
  Key(kPageDown);
  // A page is the visible 48 pixels: 10 + 48 = 58. The next would be 106 and is held at the end,
  // 120 - 48 = 72.
  EXPECT_EQ(area->vertPos, 58);
  Key(kPageDown);
  EXPECT_EQ(area->vertPos, 72); // the end

  area->textFlags |= TextArea::SnapLines;
  area->SetVertPos(17);
  // With snapping, 17 is pulled back to the top of the line it falls in, 12, and a step becomes
  // that line's height instead of 10.
  EXPECT_EQ(area->vertPos, 12);
  EXPECT_EQ(area->GetTopLine(), 1);
  EXPECT_EQ(area->forwardVertStep, 12);
  Key(kUp);
  EXPECT_EQ(area->vertPos, 0);
}

TEST_F(TextAreaFixture, ATimerScrollsWhileTheSelectionIsDraggedBelow) {
  area->textFlags &= ~TextArea::FollowEnd;
  for (int i = 0; i < 10; ++i)
    area->AddText("line " + std::to_string(i) + "\n", false);
  Press(5 + 1, 5 + 1);
  Move(5 + 1, 58 + 20); // 20 below the area's bottom edge
  Wait(50);
  // The step is the distance below the edge, 20 pixels, so a pointer further out scrolls faster.
  // No pointer event is sent in between; the timer does it.
  EXPECT_EQ(area->vertPos, 20);
  // Each line has 6 characters, so an end past 30 means that the selection grew beyond five full
  // lines.
  EXPECT_GT(area->GetSelectionEnd(), 6 * 5);
  Release(5 + 1, 58 + 20);
  Wait(100);
  EXPECT_FALSE(area->IsSelecting());
  // The release must also end the timer, or the area would go on scrolling with no button down.
  EXPECT_FALSE(area->WantsTimer());
}

TEST_F(TextAreaFixture, TheSelectionIsPaintedOverTheBackground) {
  area->background.fillColor = 0xFFFFFF;
  area->selectionColors.backColor = 0x00FF00;
  area->AddText("abcd\nefgh", false);
  area->SetSelectionPoint(6, 5, true);
  area->SetSelectionPoint(18, 5, false); // "bc"
  window->PaintNow();
  const MemoryImage &back = window->Back();
  struct Case {
    int x, y;
    // The first two points are opposite corners of the selected box, x 11 to 22 and y 5 to 16. The
    // others lie one pixel to its left, right and below, so an edge that is off by one shows up.
    uint32_t colour;
  } cases[] = {{5 + 6, 5, 0x00FF00}, {5 + 17, 5 + 11, 0x00FF00}, {5 + 5, 5 + 6, 0xFFFFFF}, {5 + 18, 5 + 6, 0xFFFFFF},
               {5 + 8, 5 + 12, 0xFFFFFF}};
  for (const Case &c : cases)
    EXPECT_EQ(back.At(c.x, c.y) & 0xFFFFFF, c.colour) << c.x << "," << c.y;
}
