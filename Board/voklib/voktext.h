// A rect that draws a string in a font: wrapped at blanks to its box (or kept on one line),
// aligned, with an alpha and an optional caret. Fonts are chosen by number: FONT fonts (a
// glyph sheet and rectangles), sheet fonts (one cel a character) and outline fonts rendered
// at run time.
#pragma once
#include "voklib/fontsprite.h"
#include "voklib/vokrect.h"
#include "voklib/vokscript.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
class Resource;
class TSprite;

// Colours of texts: (1, 1, 1) stands for none given.
struct vokColor {
  uint8_t r = 1, g = 1, b = 1;
  bool operator==(const vokColor &) const = default;
};
constexpr vokColor kDefaultTextColor{1, 1, 1};

// Alignment flags.
constexpr uint32_t kAlignLeft = 1, kAlignRight = 2, kAlignTop = 4, kAlignBottom = 8, kAlignMiddle = 0x10,
                   kAlignCenter = 0x20;

enum vokFontKind { kFontNone = 0, kFontSheetRects = 1, kFontSheet = 2, kFontOutline = 3 };

class vokText : public vokRect {
public:
  vokText();
  ~vokText() override;

  void Attach() override;
  void Draw(const RECT &dirty) override;
  virtual void SetNumber(int number);
  virtual void SetText(const char *text);
  virtual const char *GetText() const;
  virtual bool CanDraw() const;
  virtual bool HasFocus() const;

  void Init(const char *text, int font, int width, int height, int x, int y, int priority, uint32_t alignment,
            int id);
  void SetTextToFit(const char *text);
  void SetWidth(int width);
  void SetHeight(int height);
  int GetTextWidth() const { return width_; }
  int GetTextHeight() const { return height_; }
  void SetAlignment(uint32_t flags);
  uint32_t GetAlignment() const { return alignment_; }
  void SetLeftTopMargins(int left, int top);
  void SetRightBottomMargins(int right, int bottom);
  void SetLineHeight(int height); // -1: none; applied when a font is next loaded
  // One line: the text breaks only at its own line ends, never to fit the box.
  void SetSingleLine(bool single);
  bool IsSingleLine() const { return singleLine_; }
  void SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetBackgroundColorPacked(uint32_t rgb);
  void SetAlpha(uint8_t alpha);

  // Fonts.
  void SetFont(int font, int pointSize = -1, vokColor color = kDefaultTextColor);
  int GetFont() const { return fontNumber_; }
  int GetFontKind() const { return fontKind_; }
  int GetCharWidth(int c, int next) const;
  int GetCharHeight(int c) const;
  int GetLineHeight() const { return lineHeight_; }
  uint8_t MapChar(int c) const;
  static uint32_t CharToUnicode(int c);
  TSprite *GetGlyphSprite() const { return sprite_; }
  int GetPointSize() const { return m_rFTFontInfo.iPointSize; }
  int GetExtraWidth() const { return extraWidth_; }
  int GetExtraSpacing() const { return extraSpacing_; }
  int GetLeftOffset(int c) const { return leftOffsets_[c & 0xFF]; }

  // Layout.
  void GetNextLine(int start, int &lineStart, int &lineEnd, int &lineWidth, const char *text = nullptr) const;
  void MeasureText(const char *text, int &width, int &height) const;
  int GetWrappedWidth() const;
  int GetWrappedHeight() const;
  int CountLines() const;
  int GetFirstLineEnd() const;
  int GetUnwrappedWidth() const;
  int GetUnwrappedHeight() const;
  int GetSingleLineWidth() const;
  void SizeToText();

  // Caret.
  void EnableCaret() { caretEnabled_ = true; }
  void DisableCaret() { caretEnabled_ = caretVisible_ = false; }
  void SetCaretVisible(bool visible);
  bool IsCaretVisible() const { return caretVisible_; }
  bool IsCaretEnabled() const { return caretEnabled_; }
  void SetCaretIndex(int index) { caretIndex_ = index; }
  int GetCaretIndex() const { return caretIndex_; }
  void SetCaretFromPoint(int x, int y);
  void DrawCaret(int x, int y, const RECT &clip, int lineWidth);

private:
  struct GlyphRect {
    uint16_t top, left, bottom, right;
  };
  struct GlyphTable {
    uint16_t count;
    GlyphRect rects[256];
  };
  void ReleaseFont();
  void ReleaseOutlineFont();
  void LoadRectFont(int font);
  void SetUpOutlineFont(int font, int pointSize, vokColor color);
  void BuildGlyphSprite(uint32_t number);
  bool RestartWithStandardFont();
  const GlyphRect *GlyphAt(int c) const;
  int Advance(int c, int next) const; // the pen's move for c
  int CountWrappedLines(const char *text, int &widest) const;
  int AlignedX(int lineWidth) const;
  int AlignedY(int blockHeight) const;
  int InnerWidth() const { return width_ - margins_[0] - margins_[2]; }
  void DrawGlyph(int c, int x, int y, const RECT &clip, int &advance);
  void PlaceCaret(int lineStart, int lineEnd, int penStart, int y, int &caretX, int &caretY, int &caretLine);

  char *string_ = nullptr;
  int32_t fontNumber_ = -1;
  int32_t fontKind_ = kFontNone;
  int32_t width_ = 0, height_ = 0;
  uint32_t alignment_ = kAlignLeft | kAlignTop;
  int32_t margins_[4] = {};
  int32_t lineHeightOverride_ = -1;
  uint32_t sheet_ = 0;
  uint16_t extraWidth_ = 0, extraHeight_ = 0;
  int16_t extraSpacing_ = 0, lineHeight_ = 0;
  GlyphTable *glyphs_ = nullptr;
  uint8_t textAlpha_ = 255;
  bool singleLine_ = false;
  bool caretEnabled_ = false, caretVisible_ = false;
  int32_t caretIndex_ = 0;
  TSprite *sprite_ = nullptr;
  FT_LibraryRec_ *m_hFTLibrary = nullptr;
  Resource *m_poFTFontResource = nullptr;
  FT_FaceRec_ *m_hFTFace = nullptr;
  FTFontInfo m_rFTFontInfo{};
  vokColor color_ = kDefaultTextColor;
  int8_t leftOffsets_[256] = {};
};

// Blinks a text's caret: 30 ticks shown, 30 hidden.
class CaretScript : public vokScript {
public:
  explicit CaretScript(vokText *text);
  void HandleState() override;

private:
  vokText *text_;
};
