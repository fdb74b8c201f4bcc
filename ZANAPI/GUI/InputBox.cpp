/*
 * Edits a single line of text: keys, pointer and clipboard change the text and the selection, and
 * painting shifts the line sideways by scroll_ to keep the caret in view. text_ is what gets
 * measured and drawn, while a masked box keeps the real text beside it; StoreText is the one place
 * that writes both. The selection is an ordered pair of positions, and caretAtStart_ tells which
 * end moves. The timer, running while the box has focus, blinks the caret and scrolls during a
 * drag outside the box.
 */
#include "ZANAPI/GUI/InputBox.h"
#include "ZANAPI/GUI/Clipboard.h"
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/Cursor.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/WindowEvents.h"

#include <algorithm>

namespace ZANAPI {
namespace {
enum Keys : int {
  kBackspace = 8,
  kEnter = 13,
  kEnd = 35,
  kHome = 36,
  kLeft = 37,
  kUp = 38,
  kRight = 39,
  kDown = 40,
  kDelete = 46,
};
enum Characters : int { kCopy = 3, kPaste = 22, kCut = 24, kFirstPrintable = 32 };
const int kInsetX = 4, kInsetY = 3;
const char16_t kBlank = 32;

// Keeps what comes before the first control character, so pasting two lines inserts only the
// first.
GUIString CutAtControl(const GUIString &text) {
  for (uint32_t i = 0; i < text.Length(); ++i)
    if (text[i] < kFirstPrintable)
      return GUIString(text, 0, i);
  return text;
}
} // namespace

InputBox::InputBox() {
  SetFlag(TabStop, true);
  SetCursor(Cursor::IBeam.Get());
  font = GetNamedFont("InputBox");
  if (ColorScheme *scheme = GetColorScheme()) {
    textColor = scheme->Get(ColorScheme::Text);
    disabledTextColor = scheme->Get(ColorScheme::GrayText);
    selectionColors.backColor = scheme->Get(ColorScheme::Selection);
    selectionColors.fixedTextColor = scheme->Get(ColorScheme::SelectedText);
    background.fillColor = int32_t(scheme->Get(ColorScheme::Back));
    disabledBackground.fillColor = int32_t(scheme->Get(ColorScheme::Face3D));
  }
  selectionColors.textMode = SelectionColor::FixedText;
}

int InputBox::Width(uint32_t start, uint32_t count) {
  return font && count ? font->GetStringWidth(text_, uint16_t(start), uint16_t(count)) : 0;
}

int InputBox::WidthOfM() { return font ? font->GetCharWidth(u'M') : 0; }

void InputBox::SizeChanged() {
  Component::SizeChanged();
  textRect_ = Rect(kInsetX, kInsetY, GetWidth() - 2 * kInsetX, GetHeight() - 2 * kInsetY);
}

// ---- text ----
void InputBox::StoreText(const GUIString &text, bool notify) {
  // text_ gets one mask character for each real one. The equal lengths matter: Insert and
  // DeleteRange cut the real text at positions that were worked out on text_.
  if (maskChar) {
    realText_ = text;
    text_ = GUIString();
    text_.Fill(char16_t(maskChar), 0, text.Length());
  } else {
    text_ = text;
  }
  if (notify)
    FireEvent(ComponentEvent::TextChanged);
}

void InputBox::SetText(const GUIString &text, bool notify) {
  StoreText(text, notify);
  selStart_ = selEnd_ = 0;
  caretAtStart_ = 0;
  ScrollCaretIntoView();
  Invalidate();
}

void InputBox::SetSelection(int start, int end) {
  int length = int(text_.Length());
  if (end < 0)
    end = length;
  start = std::clamp(start, 0, length);
  end = std::min(end, length);
  // A start beyond the end is a backward selection: 5 and 2 become 2..5 with the caret at 2. A
  // negative end means the end of the text.
  caretAtStart_ = start > end;
  if (start > end)
    std::swap(start, end);
  selStart_ = start, selEnd_ = end;
  ScrollCaretIntoView();
  Invalidate();
}

void InputBox::Insert(GUIString inserted) {
  inserted = CutAtControl(inserted);
  // The filter sees the text before it is shortened to maxLength, and also the empty text of a
  // cut. When it refuses, text and selection stay as they are.
  if (filter && !filter(this, inserted))
    return;
  // kept is what remains once the selection is replaced. With maxLength 10, 8 characters and 3 of
  // them selected, kept is 5, so at most 5 new ones fit.
  int length = int(text_.Length()), kept = length - (selEnd_ - selStart_);
  if (maxLength > 0 && kept + int(inserted.Length()) > maxLength)
    inserted.SetLength(uint32_t(std::max(maxLength - kept, 0)));
  if (!inserted.IsEmpty() || selStart_ != selEnd_) {
    const GUIString &real = GetText();
    GUIString next(real, 0, uint32_t(selStart_));
    next.Append(inserted).Append(real, uint32_t(selEnd_), uint32_t(length - selEnd_));
    // The selection collapses only after next has been built from both of its ends, and before
    // StoreText, so a TextChanged listener finds the caret already in place.
    selStart_ = selEnd_ = selStart_ + int(inserted.Length());
    caretAtStart_ = 0;
    StoreText(next, true);
  }
  RestartBlink();
  ScrollCaretIntoView();
  Invalidate();
}

// Removes start up to but not including end, without consulting filter or maxLength. Callers pass
// 0 <= start <= end <= length; the unsigned subtraction below relies on it.
void InputBox::DeleteRange(int start, int end) {
  const GUIString &real = GetText();
  GUIString next(real, 0, uint32_t(start));
  next.Append(real, uint32_t(end), real.Length() - uint32_t(end));
  selStart_ = selEnd_ = start;
  caretAtStart_ = 0;
  StoreText(next, true);
}

// ---- caret ----
void InputBox::RestartBlink() {
  blinkElapsed_ = 0;
  caretShown_ = 1;
}

void InputBox::ScrollCaretIntoView() {
  int c = WidthBefore(GetCaret()), m = WidthOfM();
  // A caret left of the view is brought back with ten M widths of context: at 200 with M 10 wide,
  // scroll_ becomes 100.
  if (c - scroll_ < 0)
    scroll_ = std::max(c - 10 * m, 0);
  // A caret beyond the right edge ends up one M width inside it: at 500 with a view of 200 and M
  // 10, scroll_ becomes 310.
  if (textRect_.width != 0 && c - scroll_ != 0 && c - scroll_ >= textRect_.width)
    scroll_ = c + m - textRect_.width;
  scroll_ = std::max(scroll_, 0);
}

void InputBox::MoveCaretEnd(int to, bool extend) {
  to = std::clamp(to, 0, int(text_.Length()));
  if (!extend) {
    selStart_ = selEnd_ = to;
    caretAtStart_ = 0;
    return;
  }
  (caretAtStart_ ? selStart_ : selEnd_) = to;
  // The moving end has crossed the fixed one. With 3..6 and the caret at 6, a move to 1 gives 6 >
  // 1 no longer in order, so the pair becomes 1..3 and the caret is now the start.
  if (selStart_ > selEnd_) {
    std::swap(selStart_, selEnd_);
    caretAtStart_ = !caretAtStart_;
  }
  // An empty selection has caretAtStart_ at 0 by convention.
  if (selStart_ == selEnd_)
    caretAtStart_ = 0;
}

void InputBox::CaretFromPoint(int x, bool extend) {
  if (!selectionEnabled)
    return;
  // Converts the pointer position to text coordinates. The walk then starts at the current caret
  // and adds or subtracts one character width at a time, ending at the first boundary at or right
  // of the target: with characters 10 wide, target 23 gives index 3 from either side.
  int target = std::clamp(x, 0, GetWidth()) + scroll_ - textRect_.x;
  int index = GetCaret(), width = WidthBefore(index), length = int(text_.Length());
  if (width < target) {
    while (index < length && width < target)
      width += Width(uint32_t(index++), 1);
  } else {
    while (index > 0 && width - Width(uint32_t(index - 1), 1) >= target)
      width -= Width(uint32_t(--index), 1);
  }
  MoveCaretEnd(index, extend);
  Invalidate();
}

// Passes non-blanks, then blanks, starting one step away. In "ab cd" a step right from 0 gives 3,
// and a step left from 5 gives 2, just behind "ab". Masked text has no blanks unless the mask is
// one, so a step there runs to the end of the text.
int InputBox::WordStep(int from, int direction) {
  int length = int(text_.Length()), p = from + direction;
  auto inside = [&](int i) { return i >= 0 && i < length; };
  while (inside(p) && text_[uint32_t(p)] != kBlank)
    p += direction;
  while (inside(p) && text_[uint32_t(p)] == kBlank)
    p += direction;
  if (direction < 0)
    ++p;
  return std::clamp(p, 0, length);
}

// ---- pointer and timer ----
void InputBox::MouseDown(int x, int, int button) {
  if (button != LeftButton)
    return;
  CaretFromPoint(x, (GetModifiers() & WindowEventBase::Shift) != 0);
  if (selectionEnabled)
    selecting_ = 1;
  RequestFocus();
}

// Any drag extends, also one that re-enters after the pointer left; selecting only
// drives the auto-scroll.
void InputBox::MouseDrag(int x, int) { CaretFromPoint(x, true); }

void InputBox::MouseUp(int, int, int button) {
  if (button == LeftButton)
    selecting_ = 0;
}

void InputBox::MouseExit() { selecting_ = 0; }

bool InputBox::TimerEvent(uint32_t elapsed) {
  blinkElapsed_ += int32_t(elapsed);
  // A time of 0 or less keeps the caret in that state and also keeps the remainder below from
  // dividing by zero. The remainder carries surplus time into the next phase.
  if (caretShown_ && caretOnTime > 0 && blinkElapsed_ > caretOnTime) {
    caretShown_ = 0;
    blinkElapsed_ %= caretOnTime;
    Invalidate();
  }
  if (!caretShown_ && caretOffTime > 0 && blinkElapsed_ > caretOffTime) {
    caretShown_ = 1;
    blinkElapsed_ %= caretOffTime;
    Invalidate();
  }
  if (!selecting_)
    return true;
  int x, y;
  GetWindowMousePos(x, y);
  // Inside the box MouseDrag does the selecting; the timer acts only while the pointer is held
  // outside.
  if (x >= 0 && x < GetWidth() && y >= 0 && y < GetHeight())
    return true;
  int length = int(text_.Length());
  // The scroll per tick equals the distance from the edge, so pulling farther away scrolls faster.
  if (x >= GetWidth() && GetCaret() != length)
    scroll_ += std::max(x - GetWidth(), 0);
  else if (x < 0 && GetCaret() != 0)
    scroll_ += x;
  scroll_ = std::max(scroll_, 0);
  CaretFromPoint(x, true);
  int whole = Width(0, uint32_t(length));
  // Stops the scroll at the end of the text with room for one M: text 300 wide, view 200 and M 10
  // give 110.
  if (GetCaret() == length && scroll_ + whole > textRect_.width)
    scroll_ = whole + WidthOfM() - textRect_.width;
  if (GetCaret() == 0)
    scroll_ = 0;
  scroll_ = std::max(scroll_, 0);
  return true;
}

void InputBox::GotFocus() {
  Component::GotFocus();
  RestartBlink();
  SetWantTimer(true);
  if (selectAllOnFocus)
    SetSelection(0, -1);
  Invalidate();
}

void InputBox::LostFocus() {
  Component::LostFocus();
  caretShown_ = 0;
  SetWantTimer(false);
  Invalidate();
}

// ---- keys ----
bool InputBox::KeyChar(int code) {
  // Takes the characters from text_, so a masked box hands out its mask characters and not the
  // real text.
  if (code == kCopy || code == kCut)
    SetClipboardText(GUIString(text_, uint32_t(selStart_), uint32_t(selEnd_ - selStart_)));
  // Cutting is inserting nothing over the selection. Other control codes are consumed without
  // effect; backspace does its work in KeyDown.
  if (code == kCut)
    Insert(GUIString());
  else if (code == kPaste)
    Insert(GetClipboardText());
  else if (code >= kFirstPrintable)
    Insert(GUIString().Append(char16_t(code)));
  return true;
}

bool InputBox::KeyDown(int key) {
  int modifiers = GetModifiers();
  bool shift = selectionEnabled && (modifiers & WindowEventBase::Shift);
  bool ctrl = (modifiers & WindowEventBase::Ctrl) != 0;
  int length = int(text_.Length());
  bool selection = selStart_ != selEnd_;
  switch (key) {
  case kBackspace:
    if (selection)
      DeleteRange(selStart_, selEnd_);
    else
      DeleteRange(std::max(selStart_ - 1, 0), selStart_);
    break;
  case kDelete:
    if (selection)
      DeleteRange(selStart_, selEnd_);
    else
      DeleteRange(selEnd_, std::min(selEnd_ + 1, length));
    break;
  case kEnter:
    if (!GetText().IsEmpty())
      FireEvent(ComponentEvent::InputConfirmed);
    return true;
  case kEnd:
    // The anchor has to be read before either end or caretAtStart_ changes.
    if (shift)
      selStart_ = Anchor(), selEnd_ = length;
    else
      selStart_ = selEnd_ = length;
    caretAtStart_ = 0;
    break;
  case kHome:
    if (shift) {
      selEnd_ = Anchor(), selStart_ = 0;
      // With the anchor at 0 the selection is empty, and the flag has to stay 0.
      caretAtStart_ = selEnd_ != 0;
    } else {
      selStart_ = selEnd_ = 0;
      caretAtStart_ = 0;
    }
    break;
  case kLeft:
  case kRight: {
    int direction = key == kLeft ? -1 : 1;
    // A plain arrow first collapses the selection to its side without moving on: 3..6 becomes 3 on
    // left and 6 on right, with or without Ctrl.
    if (!shift && selection) {
      selStart_ = selEnd_ = key == kLeft ? selStart_ : selEnd_;
      caretAtStart_ = 0;
      break;
    }
    int caret = GetCaret();
    MoveCaretEnd(ctrl ? WordStep(caret, direction) : caret + direction, shift);
    break;
  }
  case kUp:
  case kDown:
    Browse(key == kUp ? -1 : 1);
    break;
  default:
    return false;
  }
  RestartBlink();
  ScrollCaretIntoView();
  Invalidate();
  return true;
}

// ---- history ----
void InputBox::Browse(int step) {
  int count = int(history_.size()), n = std::min(historyLimit, count);
  if (n <= 0)
    return;
  // An edited entry is written back before leaving it, and unsaved new text is appended so it can
  // be found again. With entries a and b and c typed, up stores c and shows b, and down then shows
  // c. If browsing has ended while the position is still on an entry, the first key shows that
  // entry without stepping.
  if (browsing_ || historyPosition_ >= count) {
    const GUIString &current = GetText();
    if (historyPosition_ >= 0 && historyPosition_ < count)
      history_[size_t(historyPosition_)] = current;
    else if (!current.IsEmpty())
      history_.push_back(current);
    historyPosition_ += step;
  }
  browsing_ = 1;
  historyPosition_ = std::max(historyPosition_, 0);
  if (historyPosition_ < n) {
    SetText(history_[size_t(historyPosition_)], true);
    // SetText puts the caret at 0, so it is moved to the end here; KeyDown scrolls to it
    // afterwards.
    selStart_ = selEnd_ = int(text_.Length());
  } else {
    SetText(GUIString(), true);
    historyPosition_ = int(history_.size());
  }
}

void InputBox::AddHistory(const GUIString &text) {
  browsing_ = 0;
  if (text.IsEmpty())
    return;
  while (!history_.empty() && int(history_.size()) >= historyLimit) {
    history_.pop_front();
    // Dropping the oldest entry shifts the others down by one, and the position follows its entry.
    --historyPosition_;
  }
  if (history_.empty() || !(history_.back() == text))
    history_.push_back(text);
  // When the text equals the entry last browsed to, the position stays there; otherwise it goes
  // past the newest entry.
  bool onEqual = historyPosition_ >= 0 && historyPosition_ < int(history_.size()) &&
                 history_[size_t(historyPosition_)] == text;
  if (!onEqual)
    historyPosition_ = int(history_.size());
}

// ---- paint ----
void InputBox::Paint(Graphics &g) {
  Component::Paint(g);
  (IsEnabled() ? background : disabledBackground).Paint(g, 0, 0, GetWidth(), GetHeight(), scroll_, 0);
  uint32_t colour = IsEnabled() ? textColor : disabledTextColor;
  g.Translate(textRect_.x, textRect_.y);
  g.PushClipRect(0, 0, textRect_.width, textRect_.height);
  // Applied after the clip is pushed, so the text moves while the clip stays on the text area.
  g.Translate(-scroll_, 0);
  g.SetFont(font.Get());
  g.SetColor(colour);
  g.DrawString(text_, 0, 0);
  int h = font ? font->GetHeight() : 0;
  if (HasFlag(HasFocus)) {
    if (selStart_ == selEnd_) {
      if (caretShown_) {
        int x = WidthBefore(selStart_);
        if (underlineCaret) {
          int w = selStart_ < int(text_.Length()) ? Width(uint32_t(selStart_), 1) : WidthOfM();
          g.DrawLine(x, h - 1, x + w - 1, h - 1);
        } else {
          g.DrawLine(x, 0, x, h);
        }
      }
    } else {
      int s = WidthBefore(selStart_), w = Width(uint32_t(selStart_), uint32_t(selEnd_ - selStart_));
      g.SetColor(selectionColors.GetBackColor());
      g.FillRect(s, 0, w, h);
      // The whole line is drawn again in the selection colour, clipped to the selected part, which
      // keeps the glyphs exactly over the first pass.
      g.PushClipRect(s, 0, w, h);
      g.SetColor(selectionColors.GetTextColor(colour));
      g.DrawString(text_, 0, 0);
      g.PopClipRect();
      if (caretShown_ && !underlineCaret) {
        int x = caretAtStart_ ? s : s + w - 1;
        g.DrawLine(x, 0, x, h);
      }
    }
  }
  // Translations add up in the Graphics, so both are undone to leave it as it was for whatever is
  // drawn next.
  g.Translate(scroll_, 0);
  g.PopClipRect();
  g.Translate(-textRect_.x, -textRect_.y);
}
} // namespace ZANAPI
