// The layout model of the text area: segments of text in one font and colour, the pieces a
// wrapped segment is cut into, and a segment that acts as a link.
#pragma once
#include "ZANAPI/GUI/Font.h"
#include "ZANAPI/GUIString.h"

namespace ZANAPI {
class Graphics;
class TextArea;
class TextLine;

class TextSegmentBase : public RefCount {
public:
  ~TextSegmentBase() override = default;
  virtual int GetLength() { return 1; }
  virtual void CalcSize() {}
  // Called before every placement.
  virtual void Prepare(TextArea &) {}
  virtual void CopyRange(TextArea &area, GUIString &text);
  virtual void Paint(Graphics &, TextArea &) {}
  virtual int IndexAtX(int x);
  virtual void LayoutInto(TextArea &area, TextLine *line);
  virtual bool IsLink() { return false; }
  virtual void LinkPressed() {}
  // Whether a press on the link is being released.
  virtual bool LinkReleased() { return false; }
  virtual GUIString GetLinkTarget() { return GUIString(); }
  virtual TextSegmentBase *GetSegment() { return this; }

  TextLine *line = nullptr; // the first line it lies on
  int32_t start = 0, end = 0;
  int32_t width = 0, height = 0, ascent = 0;
  int32_t x = 0, y = 0;
  uint8_t endsLine = 0;
};

class TextSegment : public TextSegmentBase {
public:
  TextSegment(const GUIString &text, int32_t colour, Font *font, bool endsLine);
  ~TextSegment() override;
  int GetLength() override { return int(text.Length()); }
  void CalcSize() override;
  void CopyRange(TextArea &area, GUIString &out) override;
  void Paint(Graphics &g, TextArea &area) override;
  int IndexAtX(int x) override;
  void LayoutInto(TextArea &area, TextLine *line) override;

  // Draws text[from, to) at (x, y) of a line of height lineHeight, with the selection.
  void PaintRange(Graphics &g, TextArea &area, int from, int to, int x, int y, int lineHeight);
  // The index in the whole text nearest to x (relative to the range's left end).
  int IndexInRange(int from, int to, int x);
  int Width(int from, int to);

  GUIString text;
  int32_t colour;
  SmartPtr<Font> font;
};

// A segment that reports a target when a press on it is released on it.
class TextLinkSegment : public TextSegment {
public:
  TextLinkSegment(const GUIString &text, const GUIString &target, int32_t colour, Font *font, bool endsLine)
      : TextSegment(text, colour, font, endsLine), target(target) {}
  bool IsLink() override { return true; }
  void LinkPressed() override { pressed_ = 1; }
  bool LinkReleased() override;
  GUIString GetLinkTarget() override { return target; }

  GUIString target;

private:
  uint8_t pressed_ = 0;
};

// The part [from, to) of a segment's text that lies on one line.
class TextSegmentPiece : public TextSegmentBase {
public:
  TextSegmentPiece(TextSegment *segment, int32_t from, int32_t to, int32_t width);
  void Paint(Graphics &g, TextArea &area) override;
  int IndexAtX(int x) override { return segment->IndexInRange(from, to, x - this->x); }
  bool IsLink() override { return segment->IsLink(); }
  void LinkPressed() override { segment->LinkPressed(); }
  bool LinkReleased() override { return segment->LinkReleased(); }
  GUIString GetLinkTarget() override { return segment->GetLinkTarget(); }
  TextSegmentBase *GetSegment() override { return segment; }

  TextSegment *segment;
  int32_t from, to;
};
} // namespace ZANAPI
