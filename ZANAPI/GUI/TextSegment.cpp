/*
 * Measures, wraps, paints and copies the segments of a text area. LayoutInto cuts a segment into
 * pieces and hands them to the area line by line; painting and hit testing then go from a piece
 * back to its segment, which owns the text and font. Indexes inside a segment count from 0, while
 * start, end and the selection count through the whole text, so methods convert by start. CalcSize
 * has to precede the layout, since pieces copy the segment's height and ascent.
 */
#include "ZANAPI/GUI/TextSegment.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/TextArea.h"

#include <algorithm>

namespace ZANAPI {
namespace {
const char16_t kBlank = u' ';
const char kLineEnd[] = "\r\n";
} // namespace

// ---- the base ----
void TextSegmentBase::CopyRange(TextArea &area, GUIString &text) {
  // The selection must run past end; one that stops exactly there leaves the line break out.
  if (endsLine && area.GetSelectionStart() <= start && area.GetSelectionEnd() > end)
    text.Append(kLineEnd);
}

// The nearer edge wins: at x 10 with width 8, positions from 14 on give end.
int TextSegmentBase::IndexAtX(int atX) { return atX >= x + width / 2 ? end : start; }

void TextSegmentBase::LayoutInto(TextArea &area, TextLine *onto) {
  // An element without its own layout starts a line unless the given one is still empty.
  if (onto->pieceCount > 0)
    onto = area.NewLine(0, 0);
  onto->width = area.indent;
  area.AddToLine(this);
}

// ---- text segments ----
TextSegment::TextSegment(const GUIString &text, int32_t colour, Font *font, bool endsLine)
    : text(text), colour(colour), font(font) {
  this->endsLine = endsLine ? 1 : 0;
}

TextSegment::~TextSegment() = default;

void TextSegment::CalcSize() {
  width = Width(0, GetLength());
  height = font ? font->GetHeight() : 0;
  ascent = font ? font->GetAscent() : 0;
}

int TextSegment::Width(int from, int to) {
  if (!font || to <= from)
    return 0;
  return font->GetStringWidth(text, uint16_t(from), uint16_t(to - from));
}

void TextSegment::CopyRange(TextArea &area, GUIString &out) {
  // Cuts the selection to this segment. With the segment at 10 to 15 and the selection at 12 to
  // 20, from is 12 and to is 15: three characters are copied from offset 2, and a line end follows
  // because 20 is past 15.
  int from = std::max(area.GetSelectionStart(), start), to = std::min(area.GetSelectionEnd(), end);
  // An empty line counts as selected when the selection runs across it.
  bool emptyCrossed = start == end && area.GetSelectionStart() <= start && area.GetSelectionEnd() > end;
  if (from >= to && !emptyCrossed)
    return;
  if (from < to)
    out.Append(text, uint32_t(from - start), uint32_t(to - from));
  if (endsLine && area.GetSelectionEnd() > end)
    out.Append(kLineEnd);
}

void TextSegment::Paint(Graphics &g, TextArea &area) {
  PaintRange(g, area, 0, GetLength(), x, y, line ? line->height : height);
}

void TextSegment::PaintRange(Graphics &g, TextArea &area, int from, int to, int atX, int atY, int lineHeight) {
  // Clamping makes both ends equal when the selection misses the range, which ends the method
  // after the plain text. For start 100, range 5 to 12 and selection 108 to 200, the selected part
  // is 8 to 12.
  int selFrom = std::clamp(area.GetSelectionStart() - start, from, to);
  int selTo = std::clamp(area.GetSelectionEnd() - start, from, to);
  g.SetColor(uint32_t(colour));
  g.SetFont(font.Get());
  // The whole range is drawn plain and the selected part painted over it; a fully selected range
  // skips the plain pass.
  if (selFrom != from || selTo != to)
    g.DrawString(text, uint16_t(from), uint16_t(to - from), atX, atY);
  if (selFrom >= selTo)
    return;
  int sx = atX + Width(from, selFrom), sw = Width(selFrom, selTo);
  g.SetColor(area.selectionColors.GetBackColor());
  g.FillRect(sx, 0, sw, lineHeight);
  g.SetColor(area.selectionColors.GetTextColor(uint32_t(colour)));
  g.DrawString(text, uint16_t(selFrom), uint16_t(selTo - selFrom), sx, atY);
}

int TextSegment::IndexAtX(int atX) { return IndexInRange(0, GetLength(), atX - x); }

int TextSegment::IndexInRange(int from, int to, int atX) {
  int k = from, running = 0, last = 0;
  while (k < to && running < atX) {
    last = font ? font->GetCharWidth(text[uint32_t(k)]) : 0;
    running += last;
    ++k;
  }
  // Steps back when the position is in the left half of the last character. With characters 10
  // wide, 13 gives index 1 (26 is below 30) and 16 gives index 2.
  if (atX >= 0 && k > from && 2 * atX < 2 * running - last)
    --k;
  return start + k;
}

// Cuts the text at blanks into pieces that fit the area width, one line after another.
void TextSegment::LayoutInto(TextArea &area, TextLine *onto) {
  const int areaWidth = area.GetArea().width, length = GetLength();
  line = nullptr;
  if (length == 0) { // only a line already past the edge sends an empty text here
    area.AddToLine(this);
    return;
  }
  // Skips empty ranges, so a blank at the start of a scan makes no piece, and records only the
  // first line used.
  auto place = [&](int from, int to, int pieceWidth) {
    if (to <= from)
      return;
    SmartPtr<TextSegmentBase> piece = new TextSegmentPiece(this, from, to, std::max(pieceWidth, 0));
    area.AddToLine(piece.Get());
    if (!line)
      line = onto;
  };
  int i = 0;
  for (;;) {
    // With characters 10 wide and an area of 60, "one two three" overflows inside "two", breaks at
    // blank 3 and places "one". The next line breaks at blank 7 and places "two"; the rest, 50
    // wide, then fits.
    const int scanStart = i, before = onto->width;
    int lastBlank = scanStart - 1, xPos = before, breakX = before;
    while (i < length) {
      char16_t c = text[uint32_t(i)];
      xPos += font ? font->GetCharWidth(c) : 0;
      // Noted before the edge test, so a blank that itself crosses the edge can still be the
      // break. breakX includes the blank's width, though the piece's text leaves it out.
      if (c == kBlank)
        lastBlank = i, breakX = xPos;
      if (xPos > areaWidth)
        break;
      ++i;
    }
    if (i >= length && xPos < areaWidth) { // the rest fits after all; ending at the edge is no fit
      place(scanStart, length, xPos - before);
      return;
    }
    if (lastBlank >= scanStart) {
      place(scanStart, lastBlank, breakX - before);
      i = lastBlank + 1;
    } else if (onto->pieceCount == 0) {
      // A word wider than an empty line is cut at the edge. At least one character is taken even
      // if it does not fit, or the loop would never advance.
      int cut = i == scanStart ? i + 1 : i;
      place(scanStart, cut, areaWidth - before);
      i = cut;
    } else {
      i = scanStart; // nothing of it fits here: the segment starts on the next line
    }
    // Text that ends with the blank just broken at needs no further line.
    if (i >= length)
      return;
    onto = area.NewLine(height, ascent);
    if (area.alignment == TextArea::AlignLeft)
      onto->width = area.indent;
    int restWidth = Width(i, length);
    if (restWidth < areaWidth - onto->width) {
      place(i, length, restWidth);
      return;
    }
  }
}

// Reading the press also clears it, so one press can activate the link only once.
bool TextLinkSegment::LinkReleased() {
  bool was = pressed_ != 0;
  pressed_ = 0;
  return was;
}

// ---- pieces ----
TextSegmentPiece::TextSegmentPiece(TextSegment *segment, int32_t from, int32_t to, int32_t width)
    : segment(segment), from(from), to(to) {
  this->width = width;
  height = segment->height;
  ascent = segment->ascent;
  // Copied at construction: a segment starting at 100 gives its piece 5 to 12 the indexes 105 to
  // 112. A later change of the segment's start does not reach the piece.
  start = segment->start + from;
  end = segment->start + to;
}

void TextSegmentPiece::Paint(Graphics &g, TextArea &area) {
  segment->PaintRange(g, area, from, to, x, y, line ? line->height : height);
}
} // namespace ZANAPI
