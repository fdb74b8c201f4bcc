// A read-only, scrollable, word-wrapping view of appended text: the oldest lines go when a
// length limit is passed, the view can follow the end, the mouse selects, Ctrl+C copies,
// and link segments report a TextLinkActivatedEvent.
#pragma once
#include "ZANAPI/GUI/ScrollArea.h"
#include "ZANAPI/GUI/SelectionColor.h"
#include "ZANAPI/GUI/TextLine.h"
#include "ZANAPI/GUI/TextSegment.h"
#include "ZANAPI/GUI/WindowEvents.h"

#include <deque>

namespace ZANAPI {
// Carries the activated link to listeners; the component that raised it goes to the ComponentEvent
// base.
class TextLinkActivatedEvent : public ComponentEvent {
public:
  static constexpr int32_t kKind = 17;
  TextLinkActivatedEvent(Component *source, TextSegmentBase *link) : ComponentEvent(source, kKind), piece(link) {}
  // Held through a SmartPtr, so the link stays alive as long as the event does, even if the text
  // area drops that text meanwhile.
  SmartPtr<TextSegmentBase> piece;
};

// Keeps the text at two levels: segments_ holds what was appended, lines_ what the layout made of
// it. A segment lays itself out by calling back into NewLine and AddToLine. The selection is held
// as character indexes, not as lines and columns.
class TextArea : public ScrollArea {
public:
  // Single bits, combined in textFlags.
  enum TextFlags : uint32_t {
    WrapLines = 0x1,
    MouseSelection = 0x2,
    FollowEnd = 0x4,
    PartialLinesVisible = 0x8,
    SnapLines = 0x10,
  };
  enum Alignment : int32_t { AlignLeft = 0, AlignCentre = 1, AlignRight = 2 };

  TextArea();
  ~TextArea() override;
  void SizeChanged() override;
  void MouseEnter(int x, int y) override;
  void MouseExit() override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseMove(int x, int y) override;
  void MouseDrag(int x, int y) override;
  bool TimerEvent(uint32_t elapsed) override;
  bool KeyChar(int character) override;
  bool KeyDown(int virtualKey) override;
  void UpdateScroll(bool fromScrollbar) override;
  void PaintContent(Graphics &g) override;
  // Content coordinates.
  virtual void SetSelectionPoint(int x, int y, bool collapse);

  void AddText(const GUIString &text, bool endsLine);
  void AddSegmentText(const GUIString &text, int32_t colour, bool endsLine);
  // Reads textColor at the time of the call and hands it on as an explicit colour.
  void AddSegmentText(const GUIString &text, bool endsLine) { AddSegmentText(text, textColor, endsLine); }
  void AddLinkText(const GUIString &text, const GUIString &target, bool endsLine);
  void AddSegment(TextSegmentBase *segment);
  void Clear(bool keepSegments);
  void CopySelection();

  // Used by the segments while they are placed.
  TextLine *NewLine(int height, int ascent);
  // LayoutInto calls this right after NewLine when it has started a fresh line, so the order of
  // the two calls decides where a piece lands.
  void AddToLine(TextSegmentBase *piece);
  // The pointer is borrowed from lines_; null while no line exists.
  TextLine *GetLastLine() const { return lines_.empty() ? nullptr : lines_.back().Get(); }

  // Content coordinates; null where there is no piece.
  TextSegmentBase *PieceAt(int x, int y, bool clamp);
  int LineIndexAtY(int y) const;
  bool IsLineVisible(const TextLine &line) const;

  const std::deque<SmartPtr<TextSegmentBase>> &GetSegments() const { return segments_; }
  const std::deque<SmartPtr<TextLine>> &GetLines() const { return lines_; }
  int GetSegmentCount() const { return int(segments_.size()); }
  int GetTopLine() const { return topLine_; }
  int GetLineEndCount() const { return lineEnds_; }
  // Start and end are counted like TextSegmentBase::start and end. The range is half open: with 3
  // and 5, characters 3 and 4 are selected.
  int GetSelectionStart() const { return selStart_; }
  int GetSelectionEnd() const { return selEnd_; }
  bool IsCaretAtStart() const { return caretAtStart_ != 0; }
  bool IsSelecting() const { return selecting_ != 0; }
  TextSegmentBase *GetHoverPiece() const { return hover_; }
  const GUIString &GetLinkTarget() const { return linkTarget_; }

  int32_t maxLength = 160000; // characters; 0 or less: no limit
  int32_t maxLineEnds = 0;    // line-ending segments; 0: no limit
  // 0xF turns on the first four flags; SnapLines stays off.
  uint32_t textFlags = 0xF;
  SmartPtr<Font> font, linkFont;
  int32_t textColor = 0, linkColor = 0x0000FF;
  SelectionColor selectionColors;
  // The indent is where a fresh line begins, in pixels. A wrapped text segment applies it to its
  // continuation lines only when the alignment is AlignLeft.
  int32_t indent = 0, alignment = AlignLeft;

private:
  void Place(TextSegmentBase *segment);
  void ApplyLimits();
  void RemoveUpTo(TextSegmentBase *last);
  void Renumber(int removedHeight);
  bool IsViewAtEnd() const;
  void ScrollToEnd();
  void ShowTextCursor();
  void ShowCursor(Cursor *cursor);
  // Takes both coordinates by reference, so pass copies if the view position is still needed
  // afterwards.
  void ToContent(int &x, int &y) const { ViewToContent(x, y); }

  // A TextSegmentPiece points to its segment with a raw pointer, so a segment must stay here as
  // long as a line still holds one of its pieces.
  std::deque<SmartPtr<TextSegmentBase>> segments_;
  std::deque<SmartPtr<TextLine>> lines_;
  int32_t topLine_ = 0;
  int32_t lineEnds_ = 0;
  // Neither pointer keeps its piece alive; both have to be reset before the piece they name is
  // released.
  TextSegmentBase *hover_ = nullptr, *cached_ = nullptr;
  GUIString linkTarget_;
  uint8_t selecting_ = 0, caretAtStart_ = 0;
  int32_t selStart_ = 0, selEnd_ = 0;
  // Starts at -1, which no real width equals.
  int32_t layoutWidth_ = -1; // the area width the lines were built for
};
} // namespace ZANAPI
