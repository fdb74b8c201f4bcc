// The abstract drawing surface. The Do* operations take device coordinates; the public
// drawing calls add the translation first. Colours are 0x00RRGGBB.
#pragma once
#include "ZANAPI/GUI/Font.h"
#include "ZANAPI/Rect.h"

#include <vector>

namespace ZANAPI {
class DisplayContext;
class Image;

class Graphics {
public:
  Graphics();
  Graphics(const Graphics &) = delete;
  Graphics &operator=(const Graphics &) = delete;
  virtual ~Graphics();

  virtual void DoClearClip() {}
  virtual void DoIntersectClip(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  virtual uint32_t DoGetPixel(int /*x*/, int /*y*/) { return 0; }
  virtual void DoSetPixel(int /*x*/, int /*y*/, uint32_t /*colour*/) {}
  // Both end points included.
  virtual void DoDrawLine(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}
  virtual void DoDrawRect(int x, int y, int width, int height);
  // Every second pixel of the edges, from the top-left corner.
  virtual void DoDrawDottedRect(int x, int y, int width, int height);
  // Covers x .. x+width-1 and y .. y+height-1.
  virtual void DoFillRect(int x, int y, int width, int height);
  // points: count (x, y) pairs.
  virtual void DoDrawPolygon(const int32_t * /*points*/, int /*count*/) {}
  virtual void DoFillPolygon(const int32_t * /*points*/, int /*count*/) {}
  virtual void DoDrawEllipse(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  virtual void DoFillEllipse(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  // Whole degrees, counter-clockwise, 0 at three o'clock.
  virtual void DoDrawArc(int /*x*/, int /*y*/, int /*width*/, int /*height*/, int /*start*/, int /*arc*/) {}

  virtual void SetDisplayContext(DisplayContext *dc);
  virtual void ReleaseDisplayContext() {}
  virtual void SetColor(uint32_t colour) { colour_ = colour; }

  void Translate(int dx, int dy) { translateX_ += dx, translateY_ += dy; }
  void SetPixel(int x, int y, uint32_t colour) { DoSetPixel(x + translateX_, y + translateY_, colour); }
  void DrawLine(int x1, int y1, int x2, int y2);
  void DrawRect(int x, int y, int width, int height) { DoDrawRect(x + translateX_, y + translateY_, width, height); }
  void DrawDottedRect(int x, int y, int width, int height);
  void FillRect(int x, int y, int width, int height) { DoFillRect(x + translateX_, y + translateY_, width, height); }
  void DrawImage(Image *image, int x, int y);
  void DrawImage(Image *image, int x, int y, int sourceX, int sourceY, int width, int height);
  void SetFont(Font *font);
  void DrawString(const GUIString &text, int x, int y);
  void DrawString(const GUIString &text, uint16_t start, uint16_t count, int x, int y);

  // Clips keep the device position they had when pushed.
  void PushClipRect(int x, int y, int width, int height);
  void PopClipRect();

  int GetTranslateX() const { return translateX_; }
  int GetTranslateY() const { return translateY_; }
  uint32_t GetColor() const { return colour_; }
  Font *GetFont() const { return font_.Get(); }
  DisplayContext *GetDisplayContext() const;
  const std::vector<Rect> &GetClipStack() const { return clips_; }

protected:
  void StoreColor(uint32_t colour) { colour_ = colour; }
  void DropDisplayContext();

private:
  void ApplyClip();

  SmartPtr<DisplayContext> dc_;
  int translateX_ = 0, translateY_ = 0;
  SmartPtr<Font> font_;
  uint32_t colour_ = 0;
  std::vector<Rect> clips_;
};
} // namespace ZANAPI
