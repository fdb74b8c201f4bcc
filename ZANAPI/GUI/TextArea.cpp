/*
 * Holds text as segments, lays them out as pieces on lines, and lets the user scroll, select, copy
 * and follow links. AddSegment gives a segment its character indexes, Place puts it on the last
 * line or has it wrap itself, and ApplyLimits drops whole lines from the top, after which Renumber
 * starts indexes and line tops at 0 again. contentHeight has to match the lines, since scrolling
 * is clamped by it. The pointer methods convert to content coordinates and look up a piece with
 * PieceAt; hover_ and cached_ point at such pieces and are reset when their lines go.
 */
#include "ZANAPI/GUI/TextArea.h"
#include "ZANAPI/GUI/Clipboard.h"
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/Cursor.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowManager.h"

#include <algorithm>
#include <climits>

namespace ZANAPI {
namespace {
enum Keys : int { kPageUp = 33, kPageDown = 34, kLeft = 37, kUp = 38, kRight = 39, kDown = 40 };
const int kCopyChar = 3, kHorzKeyStep = 10, kMargin = 5;
// Without a length limit the character indexes still stay inside 32 bits.
const int32_t kLengthCeiling = INT32_MAX - int32_t(GUIString::kMaxLength) - 1;

// The link font: underlined when it is only the window manager's default font.
Font *LinkFontFor(Component &area) {
  Font *link = area.GetNamedFont("TextAreaLink");
  WindowManager *manager = WindowManager::Get();
  Window *window = WindowManager::GetDefaultWindow();
  if (!link || !manager || !window || link != manager->GetNamedFont("Default"))
    return link;
  // The style is changed on a copy of the descriptor, so the default font itself stays as it is.
  FontDescriptor underlined = link->GetDescriptor();
  underlined.style |= Font::Underline;
  Font *variant = window->GetFont(underlined);
  return variant ? variant : link;
}
} // namespace

TextArea::TextArea() {
  font = GetNamedFont("TextArea");
  linkFont = LinkFontFor(*this);
  if (ColorScheme *scheme = GetColorScheme()) {
    background.fillColor = int32_t(scheme->Get(ColorScheme::Back));
    textColor = int32_t(scheme->Get(ColorScheme::Text));
    selectionColors.backColor = scheme->Get(ColorScheme::Selection);
    selectionColors.fixedTextColor = scheme->Get(ColorScheme::SelectedText);
  }
  selectionColors.textMode = SelectionColor::FixedText;
  SetMargins(kMargin, kMargin, kMargin, kMargin);
  SetFlag(TabStop, true);
  Clear(false);
}

TextArea::~TextArea() = default;

// ---- adding text ----
void TextArea::AddText(const GUIString &text, bool endsLine) {
  // CR, LF and CR LF each count as one break: "a", CR, LF, "b" gives a segment "a" that ends its
  // line and a segment "b" that follows endsLine. Text that closes with a break leaves no
  // remainder, so endsLine has no effect then, and empty text adds nothing.
  const uint32_t length = text.Length();
  uint32_t from = 0;
  for (uint32_t i = 0; i < length; ++i) {
    char16_t c = text[i];
    if (c != u'\r' && c != u'\n')
      continue;
    AddSegmentText(GUIString(text, from, i - from), true);
    if (c == u'\r' && text[i + 1] == u'\n')
      ++i;
    from = i + 1;
  }
  if (from < length)
    AddSegmentText(GUIString(text, from, length - from), endsLine);
}

void TextArea::AddSegmentText(const GUIString &text, int32_t colour, bool endsLine) {
  AddSegment(new TextSegment(text, colour, font.Get(), endsLine));
}

void TextArea::AddLinkText(const GUIString &text, const GUIString &target, bool endsLine) {
  AddSegment(new TextLinkSegment(text, target, linkColor, linkFont ? linkFont.Get() : font.Get(), endsLine));
}

void TextArea::AddSegment(TextSegmentBase *segment) {
  if (!segment)
    return;
  // Holds the segment until the method returns, even if ApplyLimits drops it from segments_ again.
  SmartPtr<TextSegmentBase> keep = segment;
  // Indexes run on without gaps: after a segment ending at 12, one of length 5 covers 12 to 17. A
  // negative length counts as 0.
  segment->start = segments_.empty() ? 0 : segments_.back()->end;
  segment->end = segment->start + std::max(segment->GetLength(), 0);
  // Asked before the segment is placed, because new lines would push the old last line up and a
  // view that follows the end would seem to have left it.
  bool atEnd = IsViewAtEnd();
  segments_.push_back(keep);
  segment->CalcSize();
  Place(segment);
  ApplyLimits();
  if (atEnd)
    ScrollToEnd();
  UpdateScroll(false);
}

bool TextArea::IsViewAtEnd() const {
  if (!(textFlags & FollowEnd) || lines_.empty())
    return false;
  size_t last = lines_.size() - 1;
  // The line opened after a line end has height 0 until text arrives, so the line before it is
  // tested instead.
  if (lines_[last]->height == 0 && last > 0)
    --last;
  return IsLineVisible(*lines_[last]);
}

// The result is negative for content shorter than the area; callers run UpdateScroll afterwards,
// which clamps it.
void TextArea::ScrollToEnd() { vertPos = contentHeight - GetArea().height + extraHeight; }

void TextArea::Place(TextSegmentBase *segment) {
  if (lines_.empty())
    NewLine(0, 0);
  TextLine *last = lines_.back().Get();
  segment->line = last;
  segment->Prepare(*this);
  // In an area 200 wide, a line already 150 wide and a segment of 60 make 210, so the segment has
  // to split itself over lines.
  if ((textFlags & WrapLines) && segment->width + last->width > GetArea().width) {
    segment->LayoutInto(*this, last);
    if (!segment->line) // only blanks that fit nowhere: it ends on the last line it made
      segment->line = GetLastLine();
  } else {
    AddToLine(segment);
    if (!(textFlags & WrapLines))
      contentWidth = std::max(contentWidth, last->width);
  }
  if (segment->endsLine) {
    ++lineEnds_;
    // The next segment finds this empty line as the last one; it takes up no height until
    // AddToLine puts a piece on it.
    NewLine(0, 0);
  }
  // SizeChanged compares this with the new width to decide whether the text must be wrapped again.
  layoutWidth_ = GetArea().width;
}

// The top is computed once from the line above, so only the last line may still grow. AddToLine
// keeps to that.
TextLine *TextArea::NewLine(int height, int ascent) {
  SmartPtr<TextLine> line = new TextLine;
  if (!lines_.empty())
    line->top = lines_.back()->top + lines_.back()->height;
  line->height = height;
  line->ascent = ascent;
  line->descent = height - ascent;
  lines_.push_back(line);
  contentHeight += height;
  return line.Get();
}

void TextArea::AddToLine(TextSegmentBase *p) {
  TextLine &line = *lines_.back();
  int oldAscent = line.ascent, oldHeight = line.height;
  // Pieces share one baseline. If a line with ascent 10 and descent 3 gets a piece with ascent 14
  // and height 18, its height grows from 13 to 18 and earlier pieces of ascent 10 move down to y
  // 4.
  line.ascent = std::max(line.ascent, p->ascent);
  line.descent = std::max(line.descent, p->height - p->ascent);
  int height = std::max({line.height, p->height, line.ascent + line.descent});
  contentHeight += height - line.height;
  line.height = height;
  if (line.ascent != oldAscent || line.height != oldHeight)
    for (auto &piece : line.pieces)
      piece->y = line.ascent - piece->ascent;
  p->x = line.width;
  p->y = line.ascent - p->ascent;
  p->line = &line;
  line.pieces.push_back(p);
  line.pieceCount = int32_t(line.pieces.size());
  line.width += p->width;
  // With 60 pixels of room a centred line starts at 30 and a right-aligned one at 60. A line wider
  // than the area starts at 0, so its beginning stays reachable.
  int room = GetArea().width - line.width;
  int offset = alignment == AlignCentre ? room / 2 : alignment == AlignRight ? room : 0;
  line.xOffset = offset < 1 ? 0 : offset;
}

// ---- limits ----
void TextArea::ApplyLimits() {
  if (segments_.empty())
    return;
  int32_t limit = maxLength > 0 ? std::min(maxLength, kLengthCeiling) : kLengthCeiling;
  // With a limit of 100 and a last end of 130 the excess is 30, and the first segment that ends at
  // 29 or later is the last to go. Only whole lines are dropped, so a single long line can stay
  // over the limit.
  int32_t excess = segments_.back()->end - limit;
  if (excess > 0) {
    auto last = std::find_if(segments_.begin(), segments_.end(),
                             [&](const SmartPtr<TextSegmentBase> &s) { return s->end + 1 >= excess; });
    if (last != segments_.end())
      RemoveUpTo(last->Get());
  }
  if (maxLineEnds >= 1 && lineEnds_ > maxLineEnds) {
    int32_t over = lineEnds_ - maxLineEnds, counted = 0;
    for (auto &s : segments_)
      if (s->endsLine && ++counted >= over) {
        // The loop has to end right after this call, because removing segments can invalidate its
        // iterator.
        RemoveUpTo(s.Get());
        break;
      }
  }
}

// Drops whole lines from the top through the last one that holds nothing after `last`.
void TextArea::RemoveUpTo(TextSegmentBase *last) {
  size_t first = lines_.size();
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].Get() == last->line) {
      first = i;
      break;
    }
  size_t keepFrom = lines_.size();
  for (size_t i = first; i < lines_.size(); ++i) {
    const TextLine &line = *lines_[i];
    if (line.pieces.empty() || line.pieces.back()->GetSegment() != last) {
      keepFrom = i;
      break;
    }
  }
  // Either the segment is on no known line, or its first line also holds later text and nothing
  // above it can go.
  if (first == lines_.size() || keepFrom == 0)
    return;
  // The first line's top is 0, so the top of the first line kept equals the height dropped. It has
  // to be read before the lines are erased.
  int removedHeight = keepFrom < lines_.size() ? lines_[keepFrom]->top : contentHeight;
  for (size_t i = 0; i < keepFrom; ++i)
    for (auto &piece : lines_[i]->pieces)
      if (piece.Get() == hover_)
        hover_ = nullptr;
  cached_ = nullptr;
  TextSegmentBase *owner = nullptr;
  bool ownerCut = false; // its first line goes with the dropped ones
  // The first piece that stays (an empty line may come first) keeps its segment and all later ones.
  for (size_t i = keepFrom; i < lines_.size() && !owner; ++i)
    if (!lines_[i]->pieces.empty())
      owner = lines_[i]->pieces.front()->GetSegment();
  for (size_t i = 0; owner && i < keepFrom; ++i)
    ownerCut = ownerCut || owner->line == lines_[i].Get();
  lines_.erase(lines_.begin(), lines_.begin() + std::ptrdiff_t(keepFrom));
  // With no piece left owner is null, which matches no segment, so the list is emptied.
  while (!segments_.empty() && segments_.front().Get() != owner)
    segments_.pop_front();
  // The segment's earlier lines are gone, so its line field must name one that is still in lines_.
  if (ownerCut)
    owner->line = lines_.front().Get();
  Renumber(removedHeight);
}

void TextArea::Renumber(int removedHeight) {
  int shift = lines_.empty() ? 0 : lines_.front()->top;
  contentHeight = contentWidth = 0;
  for (auto &line : lines_) {
    line->top -= shift;
    contentHeight += line->height;
    contentWidth = std::max(contentWidth, line->width);
  }
  // If the first segment kept starts at 40, a selection from 50 to 60 becomes 10 to 20, and one
  // from 10 to 45 becomes 0 to 5.
  int32_t base = segments_.empty() ? 0 : segments_.front()->start;
  lineEnds_ = 0;
  for (auto &s : segments_) {
    s->start -= base, s->end -= base;
    lineEnds_ += s->endsLine ? 1 : 0;
  }
  for (auto &line : lines_)
    for (auto &piece : line->pieces)
      if (piece->GetSegment() != piece.Get())
        piece->start -= base, piece->end -= base;
  selStart_ = std::max(selStart_ - base, 0);
  selEnd_ = std::max(selEnd_ - base, 0);
  // Keeps the same lines in view. The value can fall below 0 until the next UpdateScroll.
  vertPos -= removedHeight;
}

// With keepSegments only the layout goes: text, selection and scroll position stay, and the caller
// has to place every segment again, as SizeChanged does.
void TextArea::Clear(bool keepSegments) {
  if (hover_) // a press on a link does not outlive its piece
    hover_->LinkReleased();
  lines_.clear();
  lineEnds_ = 0;
  topLine_ = 0;
  contentWidth = contentHeight = 0;
  hover_ = cached_ = nullptr;
  if (keepSegments)
    return;
  segments_.clear();
  selecting_ = caretAtStart_ = 0;
  selStart_ = selEnd_ = 0;
  vertPos = horzPos = 0;
  UpdateScroll(false);
}

void TextArea::SizeChanged() {
  // The base call comes first because it computes the area that the width comparison and the
  // wrapping use.
  ScrollArea::SizeChanged();
  bool atEnd = IsViewAtEnd();
  if ((textFlags & WrapLines) && !segments_.empty() && GetArea().width != layoutWidth_) {
    Clear(true);
    for (auto &segment : segments_)
      Place(segment.Get());
  }
  if (atEnd)
    ScrollToEnd();
  UpdateScroll(false);
}

// ---- scrolling and search ----
int TextArea::LineIndexAtY(int y) const {
  return RowIndexAtY(lines_, y);
}

bool TextArea::IsLineVisible(const TextLine &line) const {
  if (line.top + line.height < vertPos)
    return false;
  // In an area 100 high at vertPos 0, a line with top 90 and height 20 shows only with
  // PartialLinesVisible, as it would end at 110. Lines cut off at the top count as visible either
  // way.
  int counted = textFlags & PartialLinesVisible ? 0 : line.height;
  return line.top + counted <= vertPos + GetArea().height;
}

void TextArea::UpdateScroll(bool fromScrollbar) {
  int areaHeight = GetArea().height;
  extraHeight = 0;
  bool snap = (textFlags & SnapLines) && contentHeight > areaHeight;
  if (snap) {
    // Extra height lets the last scroll position fall on a line's top. With lines of 10, content
    // 100 and an area of 45, the limit of 55 lies inside the line from 50 to 60, so 5 are added
    // and the limit becomes 60.
    int index = LineIndexAtY(contentHeight - areaHeight + 1);
    if (index >= 0) {
      const TextLine &line = *lines_[size_t(index)];
      if (contentHeight - areaHeight + 1 <= line.top + line.height)
        extraHeight = std::max(line.top + line.height - (contentHeight - areaHeight), 0);
    }
  }
  // Clamps first, since the top line is looked up from the resulting position.
  ScrollArea::UpdateScroll(fromScrollbar);
  topLine_ = std::max(LineIndexAtY(vertPos), 0);
  if (!snap || lines_.empty())
    return;
  const TextLine &top = *lines_[size_t(topLine_)];
  // Moves back to the start of the top line and takes the steps from the lines around it, so that
  // an arrow press moves by one line.
  vertPos = top.top;
  forwardVertStep = top.height;
  if (topLine_ > 0)
    backVertStep = lines_[size_t(topLine_) - 1]->height;
  // Passing true hands the new steps to the bars but leaves their position alone, so a thumb being
  // dragged is not pulled to the line's top.
  ScrollArea::UpdateScroll(true);
}

TextSegmentBase *TextArea::PieceAt(int x, int y, bool clamp) {
  if (lines_.empty())
    return nullptr;
  // Clamping pulls a point outside the content back in, so a drag beyond the text still finds a
  // piece. A contentWidth of 0 sets no right limit.
  if (clamp) {
    if (x >= contentWidth && contentWidth != 0)
      x = contentWidth - 1;
    if (y >= contentHeight)
      y = contentHeight - 1;
    x = std::max(x, 0), y = std::max(y, 0);
  }
  // The piece found last is tried first, which saves the search while the pointer stays on it.
  if (cached_ && cached_->line) {
    const TextLine &line = *cached_->line;
    int rx = x - line.xOffset;
    if (line.top <= y && y <= line.top + line.height && rx >= cached_->x && rx <= cached_->x + cached_->width)
      return cached_;
  }
  const TextLine &line = *lines_[size_t(LineIndexAtY(y))];
  if (!clamp && y > line.top + line.height)
    return nullptr;
  if (line.pieces.empty())
    return nullptr;
  int rx = x - line.xOffset;
  auto it = std::find_if(line.pieces.begin(), line.pieces.end(),
                         [&](const SmartPtr<TextSegmentBase> &p) { return p->x + p->width >= rx; });
  TextSegmentBase *piece = it == line.pieces.end() ? line.pieces.back().Get() : it->Get();
  if (!clamp && rx < piece->x)
    return nullptr;
  cached_ = piece;
  return piece;
}

// ---- selection and copy ----
void TextArea::SetSelectionPoint(int x, int y, bool collapse) {
  TextSegmentBase *piece = PieceAt(x, y, true);
  if (!piece)
    return;
  // Piece positions count from the line's start, so the alignment offset is taken off.
  int index = piece->IndexAtX(x - (piece->line ? piece->line->xOffset : 0));
  if (collapse) {
    selStart_ = selEnd_ = index;
    caretAtStart_ = 0;
  } else {
    (caretAtStart_ ? selStart_ : selEnd_) = index;
    // Keeps selStart_ at or below selEnd_ and notes which end moves. With 10 to 20 selected and
    // the end dragged to 5, the selection becomes 5 to 10 and the start is the moving end from
    // then on.
    if (selStart_ > selEnd_) {
      std::swap(selStart_, selEnd_);
      caretAtStart_ = !caretAtStart_;
    }
  }
  Invalidate();
}

void TextArea::CopySelection() {
  GUIString text;
  for (auto &segment : segments_)
    segment->CopyRange(*this, text);
  SetClipboardText(text);
}

// ---- painting ----
void TextArea::PaintContent(Graphics &g) {
  for (size_t i = size_t(std::max(topLine_, 0)); i < lines_.size(); ++i) {
    TextLine &line = *lines_[i];
    // Tops only increase, so no line after the first one below the view can show.
    if (!IsLineVisible(line))
      break;
    // ScrollArea::Paint has already shifted to content coordinates; only the line's own place is
    // added.
    g.Translate(line.xOffset, line.top);
    for (auto &piece : line.pieces)
      piece->Paint(g, *this);
    g.Translate(-line.xOffset, -line.top);
  }
}

// ---- pointer ----
void TextArea::ShowCursor(Cursor *cursor) {
  SetCursor(cursor);
  RequestCursor(cursor);
}

void TextArea::ShowTextCursor() { ShowCursor(textFlags & MouseSelection ? Cursor::IBeam.Get() : nullptr); }

void TextArea::MouseEnter(int x, int y) {
  ScrollArea::MouseEnter(x, y);
  ShowTextCursor();
  MouseMove(x, y);
}

void TextArea::MouseMove(int x, int y) {
  ScrollArea::MouseMove(x, y);
  // ToContent changes x and y in place, so the base class is called before it with the area's
  // coordinates.
  ToContent(x, y);
  TextSegmentBase *piece = PieceAt(x, y, false);
  if (piece == hover_)
    return;
  if (piece && piece->IsLink()) {
    // hover_ is only ever set to link pieces, which is why the press and release code does not
    // test for a link again.
    hover_ = piece;
    ShowCursor(Cursor::Hand.Get());
  } else {
    hover_ = nullptr;
    ShowTextCursor();
  }
}

void TextArea::MouseDown(int x, int y, int button) {
  ScrollArea::MouseDown(x, y, button);
  if (button != LeftButton)
    return;
  RequestFocus();
  if (hover_) {
    hover_->LinkPressed();
    Invalidate();
    selecting_ = 0;
    return;
  }
  if (!(textFlags & MouseSelection))
    return;
  selecting_ = 1;
  // The timer keeps the view scrolling in TimerEvent while the pointer rests outside the area.
  SetWantTimer(true);
  ToContent(x, y);
  // With Shift the existing selection is extended to the press; without it a new one starts there.
  SetSelectionPoint(x, y, !(GetModifiers() & WindowEventBase::Shift));
}

void TextArea::MouseDrag(int x, int y) {
  if (!selecting_)
    return;
  ToContent(x, y);
  SetSelectionPoint(x, y, false);
}

void TextArea::MouseUp(int x, int y, int button) {
  ScrollArea::MouseUp(x, y, button);
  if (button != LeftButton)
    return;
  ToContent(x, y);
  TextSegmentBase *piece = PieceAt(x, y, false);
  // LinkReleased comes before the comparison so that it also runs when the button goes up away
  // from the link.
  if (hover_ && hover_->LinkReleased() && piece == hover_) {
    // Stored before the event is sent, so a handler can already read it.
    linkTarget_ = hover_->GetLinkTarget();
    SendEvent(new TextLinkActivatedEvent(this, hover_), false);
  }
  // Tested anew after the event: Clear sets hover_ to null, and piece must not be used once the
  // lines are gone.
  if (hover_) {
    if (piece && piece->IsLink()) {
      hover_ = piece;
    } else {
      hover_ = nullptr;
      ShowTextCursor();
    }
    Invalidate();
  }
  selecting_ = 0;
}

void TextArea::MouseExit() {
  ScrollArea::MouseExit();
  if (hover_) {
    hover_->LinkReleased();
    hover_ = nullptr;
    Invalidate();
  }
  selecting_ = 0;
}

// While a selection is dragged outside, the view scrolls towards the pointer.
bool TextArea::TimerEvent(uint32_t) {
  if (!selecting_)
    return false;
  int x, y;
  GetWindowMousePos(x, y);
  if (x >= 0 && x < GetWidth() && y >= 0 && y < GetHeight())
    return true;
  // The further outside the pointer is, the faster the view moves: 12 pixels below scrolls 12 per
  // tick. With SnapLines the step is at least one line, since a smaller move down would be snapped
  // back to the same top line.
  bool snap = (textFlags & SnapLines) != 0;
  if (y >= GetHeight())
    vertPos += snap ? std::max(y - GetHeight(), forwardVertStep) : y - GetHeight();
  else if (y < 0)
    vertPos -= snap ? std::max(-y, backVertStep) : -y;
  if (x >= GetWidth())
    horzPos += x - GetWidth();
  else if (x < 0)
    horzPos += x;
  UpdateScroll(false);
  // Converted after the scroll, so the selection reaches the text that is now under the pointer.
  ToContent(x, y);
  SetSelectionPoint(x, y, false);
  return true;
}

// ---- keys ----
bool TextArea::KeyDown(int key) {
  if (ScrollArea::KeyDown(key))
    return true;
  int areaHeight = GetArea().height;
  switch (key) {
  case kPageUp: vertPos -= areaHeight; break;
  case kPageDown: vertPos += areaHeight; break;
  case kUp: vertPos -= backVertStep; break;
  case kDown: vertPos += forwardVertStep; break;
  case kLeft: horzPos -= kHorzKeyStep; break;
  case kRight: horzPos += kHorzKeyStep; break;
  default: return false;
  }
  // The keys above move the position without limits; this call clamps it, so paging past either
  // end stops there.
  UpdateScroll(false);
  return true;
}

bool TextArea::KeyChar(int character) {
  if (ScrollArea::KeyChar(character))
    return true;
  // Ctrl+C arrives as character 3.
  if (character != kCopyChar)
    return false;
  CopySelection();
  return true;
}
} // namespace ZANAPI
