// vokText: the string, wrapping, alignment, drawing and the caret.
#include "voklib/voktext.h"
#include "platform/FrameBuffer.h"
#include "platform/VWindow.h"
#include "platform/cliprect.h"
#include "platform/pixel.h"
#include "platform/tsprite.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {
constexpr int kStandardFont = 31;
// SetTextToFit sets strings of this length or more without shortening them.
constexpr int kFitLimit = 255;

// Goes through uint8_t so that a byte such as 0xE9 gives 233, not a negative number where char is
// signed.
int CharAt(const char *t, int i) { return static_cast<uint8_t>(t[i]); }
// The character that follows, for the width lookup, or -1 when there is none; testing t[i] first
// keeps the read from going past the terminator.
int NextOf(const char *t, int i) { return t[i] && t[i + 1] ? CharAt(t, i + 1) : -1; }

char *CopyOf(const char *s) {
  const size_t n = std::strlen(s);
  char *copy = new char[n + 1];
  std::memcpy(copy, s, n + 1);
  return copy;
}
} // namespace

vokText::vokText() { SetFont(kStandardFont, -1, kDefaultTextColor); }

vokText::~vokText() {
  ReleaseFont();
  delete glyphs_;
  delete[] string_;
}

void vokText::Init(const char *text, int font, int width, int height, int x, int y, int priority,
                   uint32_t alignment, int id) {
  vokFeature::Init(x, y, priority, id);
  SetFont(font, -1, kDefaultTextColor);
  SetText(text);
  SetWidth(width);
  SetHeight(height);
  SetAlignment(alignment);
}

void vokText::Attach() {
  vokFeature::Attach();
  Invalidate();
}

// An equal string returns early and causes no redraw. A null or empty text puts the caret back to
// 0; otherwise the index is kept, and Draw shows one past the end after the last character drawn.
void vokText::SetText(const char *text) {
  if (string_ && text && std::strcmp(string_, text) == 0)
    return;
  if (!text || !*text)
    caretIndex_ = 0;
  delete[] string_;
  string_ = text ? CopyOf(text) : nullptr;
  Invalidate();
}

void vokText::SetNumber(int number) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%i", number);
  SetText(buffer);
}

const char *vokText::GetText() const { return string_ ? string_ : ""; }

// Drops one character at a time until the string, measured as a single row, is narrower than
// width_; an equal width is still cut. Right-aligned text loses its start, other text its end.
// Each cut goes through SetText because GetSingleLineWidth measures the stored string.
void vokText::SetTextToFit(const char *text) {
  SetText(text);
  if (!text || std::strlen(text) >= kFitLimit)
    return;
  std::string fitted = text;
  const bool fromStart = alignment_ & kAlignRight;
  while (!fitted.empty() && GetSingleLineWidth() >= width_) {
    fitted.erase(fromStart ? fitted.begin() : fitted.end() - 1);
    SetText(fitted.c_str());
  }
}

void vokText::SetWidth(int width) {
  // Invalidated before and after the change, so that the area of the old size and that of the new
  // one are both redrawn.
  Invalidate();
  width_ = width;
  vokFeature::SetWidth(width);
  Invalidate();
}

void vokText::SetHeight(int height) {
  Invalidate();
  height_ = height;
  vokFeature::SetHeight(height);
  Invalidate();
}

void vokText::SetSingleLine(bool single) {
  singleLine_ = single;
  Invalidate();
}

void vokText::SetAlignment(uint32_t flags) {
  alignment_ = flags;
  Invalidate();
}

void vokText::SetLeftTopMargins(int left, int top) {
  margins_[0] = left;
  margins_[1] = top;
  Invalidate();
}

void vokText::SetRightBottomMargins(int right, int bottom) {
  margins_[2] = right;
  margins_[3] = bottom;
  Invalidate();
}

void vokText::SetLineHeight(int height) {
  lineHeightOverride_ = height;
  Invalidate();
}

void vokText::SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue) {
  SetFillColor(red, green, blue);
  Invalidate();
}

void vokText::SetBackgroundColorPacked(uint32_t rgb) {
  // Red sits in the lowest byte: 0x00332211 gives red 0x11, green 0x22 and blue 0x33.
  SetBackgroundColor(static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb >> 16));
}

void vokText::SetAlpha(uint8_t alpha) {
  vokRect::SetAlpha(alpha);
  textAlpha_ = alpha;
}

bool vokText::CanDraw() const { return string_ && IsAttached() && sprite_ && !IsHidden(); }

// How far the pen moves for one character: a width of 10 with extraWidth_ 1 and extraSpacing_ 2
// gives 11. DrawGlyph applies the same two corrections, and the two must stay alike or measured
// and drawn lines would differ.
int vokText::Advance(int c, int next) const { return GetCharWidth(c, next) - extraWidth_ + extraSpacing_; }

// Later flags of a group win: left, right, centre; top, bottom, middle.
int vokText::AlignedX(int lineWidth) const {
  int offset = 0;
  if (alignment_ & kAlignRight)
    offset = width_ - lineWidth;
  if (alignment_ & kAlignCenter)
    offset = (width_ - lineWidth) / 2;
  return offset + margins_[0];
}

// A block taller than the box would give a negative offset when set to the bottom or middle, so
// Draw trims the height it passes.
int vokText::AlignedY(int blockHeight) const {
  int offset = 0;
  if (alignment_ & kAlignBottom)
    offset = height_ - blockHeight;
  if (alignment_ & kAlignMiddle)
    offset = (height_ - blockHeight) / 2;
  return offset + margins_[1];
}

// Finds one line from start on: the characters from lineStart up to but not including lineEnd, and
// their width. Callers pass lineEnd back as the next start and stop when the character at
// lineStart is the terminator. With a limit of 4 and characters 1 wide, "ab cd" breaks at the
// blank into "ab", end 2, and then "cd", start 3.
void vokText::GetNextLine(int start, int &lineStart, int &lineEnd, int &lineWidth, const char *text) const {
  const char *t = text ? text : string_;
  lineWidth = 0;
  if (!t) {
    lineStart = lineEnd = 0;
    return;
  }
  // Blanks left from the previous break are skipped; those at the very start of the text are kept
  // as indentation.
  if (start > 0)
    while (t[start] == ' ')
      ++start;
  lineStart = start;
  // A line takes at least one character, even one wider than the limit, so that callers looping
  // over the lines move on.
  lineEnd = start + 1;
  int breakEnd = lineEnd, breakWidth = 0;
  const int limit = singleLine_ ? std::numeric_limits<int>::max() : InnerWidth();
  int i = start;
  for (; t[i]; ++i) {
    const int c = CharAt(t, i);
    const int widened = lineWidth + Advance(c, NextOf(t, i));
    if (c == ' ') {
      breakEnd = lineEnd;
      breakWidth = lineWidth;
    }
    // The newline belongs to the line it ends, but its width is not counted.
    if (c == '\n') {
      lineEnd = i + 1;
      return;
    }
    if (widened > limit) {
      // Zero means that no blank was met, or only one at the line's start; the word is then cut
      // where it overflows.
      if (breakWidth != 0) {
        lineEnd = breakEnd;
        lineWidth = breakWidth;
      }
      return;
    }
    lineEnd = i + 1;
    lineWidth = widened;
  }
  lineEnd = i;
}

// The wrapped lines of a string and the widest of them.
int vokText::CountWrappedLines(const char *text, int &widest) const {
  int lines = 0;
  widest = 0;
  if (text)
    for (int at = 0;;) {
      int start = 0, end = 0, w = 0;
      GetNextLine(at, start, end, w, text);
      // Text ending in a newline gets no extra line here: "a\n" counts as one, while
      // GetUnwrappedHeight allows two.
      if (!text[start])
        break;
      ++lines;
      widest = std::max(widest, w);
      at = end;
    }
  return lines;
}

void vokText::MeasureText(const char *text, int &width, int &height) const {
  int widest = 0;
  const int lines = CountWrappedLines(text, widest);
  width = widest - extraWidth_;
  // Empty or null text still measures one line high.
  height = lineHeight_ * std::max(lines, 1);
}

int vokText::GetWrappedWidth() const {
  int w = 0, h = 0;
  MeasureText(string_, w, h);
  return w;
}

int vokText::GetWrappedHeight() const {
  int w = 0, h = 0;
  MeasureText(string_, w, h);
  return h;
}

int vokText::CountLines() const {
  int widest = 0;
  return CountWrappedLines(string_, widest);
}

int vokText::GetFirstLineEnd() const {
  int start = 0, end = 0, w = 0;
  GetNextLine(0, start, end, w);
  return end;
}

int vokText::GetUnwrappedWidth() const {
  int widest = 0, line = 0;
  for (int i = 0; string_ && string_[i]; ++i) {
    if (string_[i] == '\n') {
      line = 0;
      continue;
    }
    line += Advance(CharAt(string_, i), NextOf(string_, i));
    widest = std::max(widest, line);
  }
  return widest;
}

int vokText::GetUnwrappedHeight() const {
  const int breaks = string_ ? static_cast<int>(std::count(string_, string_ + std::strlen(string_), '\n')) : 0;
  return lineHeight_ * (breaks + 1);
}

int vokText::GetSingleLineWidth() const {
  int width = 0;
  // A newline is measured as a blank, because the whole string is taken as one row.
  for (int i = 0; string_ && string_[i]; ++i)
    width += Advance(string_[i] == '\n' ? ' ' : CharAt(string_, i), NextOf(string_, i));
  return width;
}

void vokText::SizeToText() {
  if (!string_ || fontKind_ == kFontNone)
    return;
  if (fontKind_ != kFontSheetRects) {
    SetWidth(GetUnwrappedWidth());
    SetHeight(GetUnwrappedHeight());
    return;
  }
  // Only this font kind wraps its text when sizing. The main plane's size serves as the
  // provisional room to measure in, and the final size goes through SetWidth and SetHeight below.
  if (vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr) {
    width_ = main->GetWidth();
    height_ = main->GetHeight();
  }
  int w = 0, h = 0;
  MeasureText(string_, w, h);
  int allowance = 0;
  // Adds three tenths of the height spanned by the two glyphs, cut to whole pixels: y from 5 to 20
  // and Y from 2 to 15 give 15 * 0.3, so 4. A sheet with too few glyphs adds nothing.
  if (glyphs_ && 'y' < glyphs_->count && 'Y' < glyphs_->count) {
    const GlyphRect &y = glyphs_->rects['y'], &Y = glyphs_->rects['Y'];
    allowance = static_cast<int>((std::max(y.bottom, Y.bottom) - std::max(y.top, Y.top)) * 0.3);
  }
  SetWidth(w + 2);
  SetHeight(h + allowance);
}

// One glyph at pen (x, y) of the text, clipped; `advance` is how far the pen moves.
void vokText::DrawGlyph(int c, int x, int y, const RECT &clip, int &advance) {
  RECT source{};
  int cel = 0;
  if (fontKind_ == kFontSheetRects) {
    // The glyph's right and bottom are inclusive while a RECT's are not, hence the + 1: left 10
    // and right 17 make 8 pixels before any extra width.
    if (const GlyphRect *g = GlyphAt(c))
      source = {g->left, g->top, g->right + 1 + extraWidth_, g->bottom + 1 + extraHeight_};
  } else if (fontKind_ == kFontSheet || (c != '\r' && c != '\n')) {
    // A font sheet starts at character 32, so a mapped code of 65 is cel 33 and codes below 32 are
    // held at cel 0. The other kinds use the code itself as the cel and leave the source empty for
    // line breaks, which draws nothing.
    cel = fontKind_ == kFontSheet ? std::max(MapChar(c) - 32, 0) : c;
    source = {0, 0, GetCharWidth(c, -1), GetCharHeight(c)};
  }
  // Set before the clip test can return, so that a glyph outside the dirty area still moves the
  // pen.
  advance = static_cast<int>(source.right - source.left) - extraWidth_ + extraSpacing_;
  if (sprite_->GetNumCels(0) == 1)
    cel = 0;
  RECT dest{left_ + x, top_ + y, left_ + x + (source.right - source.left), top_ + y + (source.bottom - source.top)};
  const RECT unbounded{source.left, source.top, source.right, source.bottom};
  if (IsRectEmpty(source) || !ClipBlitRects(dest, clip, source, unbounded))
    return;
  FrameBuffer *fb = plane_ && plane_->GetWindow() ? plane_->GetWindow()->GetFrameBuffer() : nullptr;
  if (fb)
    sprite_->Draw(0, cel, fb, OffsetRect(dest, plane_->GetLeft(), plane_->GetTop()), source, textAlpha_, 1);
}

void vokText::Draw(const RECT &dirty) {
  if (!CanDraw())
    return;
  vokRect::Draw(dirty);
  const RECT clip = IntersectRects(GetRect(), dirty);
  if (IsRectEmpty(clip))
    return;
  const int boxHeight = GetHeight(), boxWidth = GetWidth();
  int blockWidth = 0, blockHeight = 0;
  MeasureText(string_, blockWidth, blockHeight);
  // The height used for alignment drops by whole lines until it fits: box 50, line height 20 and
  // block 80 go to 60 and then 40. An overflow of less than one line takes the box height instead.
  // The test for a positive line height keeps the loop finite.
  if (*string_ && (blockHeight > boxHeight || blockWidth > boxWidth) && blockHeight > boxHeight) {
    if (blockHeight >= boxHeight + lineHeight_ && lineHeight_ > 0)
      while (blockHeight > boxHeight)
        blockHeight -= lineHeight_;
    else
      blockHeight = boxHeight;
  }
  int y = AlignedY(blockHeight);
  const int caret = caretIndex_;
  int caretX = -1, caretY = y, caretLineWidth = 0;
  // Remembers where the last drawn line ended, for a caret whose index matches no drawn character.
  int penAfterLast = AlignedX(0), lastY = y, lastLineWidth = 0, lastDrawn = -1;
  int at = 0;
  for (int line = 0;; ++line) {
    int start = 0, end = 0, width = 0;
    GetNextLine(at, start, end, width);
    // The first line is drawn even in a box lower than one line; later ones only when they fit
    // whole.
    if (line > 0 && boxHeight < y + lineHeight_)
      break;
    if (!string_[start])
      break;
    if (caretX < 0 && line > 0 && caret >= at && caret < start) { // on blanks skipped between lines
      caretX = penAfterLast;
      caretY = lastY;
      caretLineWidth = lastLineWidth;
    }
    int x = AlignedX(width);
    for (int k = start; k < end; ++k) {
      if (k == caret && caretX < 0) {
        caretX = x;
        caretY = y;
        caretLineWidth = width;
      }
      int advance = 0;
      DrawGlyph(CharAt(string_, k), x, y, clip, advance);
      x += advance;
      lastDrawn = k;
    }
    penAfterLast = x;
    lastY = y;
    lastLineWidth = width;
    y += lineHeight_;
    at = end;
  }
  if (caretX < 0) { // at or past the end of what was drawn
    caretX = penAfterLast;
    caretY = lastY;
    caretLineWidth = lastLineWidth;
    if (lastDrawn >= 0 && string_[lastDrawn] == '\n') {
      if (lastY + lineHeight_ + lineHeight_ > height_) {
        string_[lastDrawn > 0 ? lastDrawn - 1 : 0] = 0;
      } else {
        // After a final newline the caret belongs on the empty line below, which GetNextLine does
        // not report.
        caretX = AlignedX(lastLineWidth);
        caretY = lastY + lineHeight_;
      }
    }
  }
  DrawCaret(caretX + 1, caretY, clip, caretLineWidth);
}

void vokText::DrawCaret(int x, int y, const RECT &clip, int lineWidth) {
  // Takes off the pixel that Draw added; with the caret at index 0 it stands one pixel left of the
  // line's aligned start instead.
  x = caretIndex_ == 0 ? AlignedX(lineWidth) - 1 : x - 1;
  if (!caretEnabled_ || !caretVisible_ || !HasFocus() || !plane_)
    return;
  int w = GetCharWidth('|', -1), h = GetCharHeight('|');
  if (fontKind_ == kFontSheetRects) {
    const GlyphRect *g = GlyphAt('|');
    w = g ? g->right - g->left + 1 + extraWidth_ : extraWidth_;
    h = g ? g->bottom - g->top + 1 + extraHeight_ : extraHeight_;
  }
  const RECT box = IntersectRects({left_ + x, top_ + y, left_ + x + w, top_ + y + h}, clip);
  if (IsRectEmpty(box))
    return;
  // The '|' glyph only supplies the height and the area to clip; what is drawn is one vertical
  // line at its left edge. The box's bottom is exclusive, so the last row is one less.
  plane_->DrawVerticalLine(box.left, box.top, box.bottom - 1, MakeColor(0, 0, 0, 255), kPixelCopy);
}

void vokText::SetCaretVisible(bool visible) {
  if (!caretEnabled_)
    return;
  caretVisible_ = visible;
  // Without focus DrawCaret draws nothing, so blinking then needs no redraw.
  if (HasFocus())
    Invalidate();
}

// Walks the lines with the same alignment and breaks as Draw and sets the index nearest to the
// point. An empty text leaves the caret as it is.
void vokText::SetCaretFromPoint(int x, int y) {
  if (!string_ || !*string_)
    return;
  int blockWidth = 0, blockHeight = 0;
  MeasureText(string_, blockWidth, blockHeight);
  int top = AlignedY(blockHeight);
  for (int at = 0;;) {
    int start = 0, end = 0, width = 0, nextStart = 0, nextEnd = 0, nextWidth = 0;
    GetNextLine(at, start, end, width);
    if (!string_[start])
      return;
    // Looks one line ahead, since a line is known to be the last only when nothing follows it.
    GetNextLine(end, nextStart, nextEnd, nextWidth);
    const bool last = !string_[nextStart];
    // A y that falls in no line, above the text as well as below, ends up on the last one.
    if (last || (top <= y && y < top + lineHeight_)) {
      int pen = AlignedX(width);
      for (int i = start; i < end; ++i) {
        const int right = pen + GetCharWidth(CharAt(string_, i), NextOf(string_, i)) - extraWidth_;
        if (x <= right) {
          // The left half of a glyph puts the caret before it, the right half after: from 20 to
          // 30, x 24 gives i and x 25 gives i + 1.
          caretIndex_ = x < (pen + right) / 2 ? i : i + 1;
          return;
        }
        // A point to the right of the last character puts the caret at the end of the text.
        if (!string_[i + 1]) {
          caretIndex_ = static_cast<int>(std::strlen(string_));
          return;
        }
        pen = right + extraSpacing_;
      }
    }
    top += lineHeight_;
    if (last)
      return;
    at = end;
  }
}

// The caret shows only in the top plane of its window, below the root, when it has focus.
bool vokText::HasFocus() const {
  if (IsHidden() || !plane_ || plane_->IsHidden())
    return false;
  vokPlane *root = plane_;
  while (root->GetParentPlane())
    root = root->GetParentPlane();
  if (root == plane_ || !gShell)
    return false;
  const vokList &planes = gShell->GetPlanes();
  // Searched from the end of the list: the first plane found in the same window decides, so a
  // later plane there takes the caret away from this text.
  for (int i = planes.Size() - 1; i >= 0; --i) {
    auto *p = static_cast<vokPlane *>(planes.At(i));
    if (p->GetWindow() == root->GetWindow())
      return p == plane_ && plane_->GetFocusFeature() == this;
  }
  return false;
}

CaretScript::CaretScript(vokText *text) : text_(text) {}

// States 0 and 1 queue each other with a count of 30, so the caret goes on blinking; any other
// state queues nothing.
void CaretScript::HandleState() {
  switch (GetState()) {
  case 0:
    text_->SetCaretVisible(true);
    QueueState(1, 30);
    break;
  case 1:
    text_->SetCaretVisible(false);
    QueueState(0, 30);
    break;
  default:
    break;
  }
}
