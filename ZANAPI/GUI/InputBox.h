// The single-line text field: caret, selection by pointer and keys, clipboard, password
// mask, input filter, maximum length, horizontal scrolling and an Up/Down history. A field
// that takes the focus by the keyboard, the program or its window's return has its whole
// text selected, as the platform's dialogs do; a press on it places the caret instead.
#pragma once
#include "ZANAPI/GUI/Background.h"
#include "ZANAPI/GUI/Component.h"
#include "ZANAPI/GUI/Font.h"
#include "ZANAPI/GUIString.h"
#include "ZANAPI/GUI/SelectionColor.h"

#include <deque>

namespace ZANAPI {
class InputBox : public Component {
public:
  using Filter = bool (*)(InputBox *box, GUIString &candidate);

  InputBox();
  void SizeChanged() override;
  void Paint(Graphics &g) override;
  void MouseExit() override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseDrag(int x, int y) override;
  bool TimerEvent(uint32_t elapsed) override;
  void GotFocus() override;
  void LostFocus() override;
  bool KeyChar(int character) override;
  bool KeyDown(int virtualKey) override;

  // The real text in password mode, else the text shown.
  const GUIString &GetText() const { return maskChar ? realText_ : text_; }
  const GUIString &GetShownText() const { return text_; }
  void SetText(const GUIString &text, bool notify);
  // A negative end means the length.
  void SetSelection(int start, int end);
  int GetSelectionStart() const { return selStart_; }
  int GetSelectionEnd() const { return selEnd_; }
  int GetCaret() const { return caretAtStart_ ? selStart_ : selEnd_; }
  bool IsCaretShown() const { return caretShown_ != 0; }
  int GetScrollOffset() const { return scroll_; }
  void AddHistory(const GUIString &text);
  const std::deque<GUIString> &GetHistory() const { return history_; }

  uint8_t maskChar = 0;
  Filter filter = nullptr;
  int32_t historyLimit = 100;
  int32_t caretOnTime = 500, caretOffTime = 500;
  uint8_t underlineCaret = 0;
  uint8_t selectionEnabled = 1;
  uint8_t selectAllOnFocus = 0; // gaining the focus selects the whole text
  int32_t maxLength = 0;
  SmartPtr<Font> font;
  uint32_t textColor = 0, disabledTextColor = 0;
  SelectionColor selectionColors;
  Background background, disabledBackground;

private:
  void StoreText(const GUIString &text, bool notify);
  void Insert(GUIString text);
  void DeleteRange(int start, int end);
  void CaretFromPoint(int x, bool extend);
  void MoveCaretEnd(int to, bool extend);
  void ScrollCaretIntoView();
  void RestartBlink();
  void Browse(int step);
  int Width(uint32_t start, uint32_t count);
  int WidthBefore(int index) { return Width(0, uint32_t(index)); }
  int WidthOfM();
  int WordStep(int from, int direction);
  int Anchor() const { return caretAtStart_ ? selEnd_ : selStart_; }

  GUIString text_, realText_;
  std::deque<GUIString> history_;
  int32_t historyPosition_ = 0;
  uint8_t browsing_ = 0;
  uint8_t caretAtStart_ = 0;
  int32_t selStart_ = 0, selEnd_ = 0;
  int32_t scroll_ = 0;
  uint8_t selecting_ = 0;
  int32_t blinkElapsed_ = 0;
  uint8_t caretShown_ = 0;
  Rect textRect_;
};
} // namespace ZANAPI
