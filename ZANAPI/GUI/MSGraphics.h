// Graphics over a GDI device context: a solid brush and a one-pixel pen of the current
// colour, and a hollow brush for outlines.
#pragma once
#include "ZANAPI/GUI/Graphics.h"
#include "win32/gdi.h"

namespace ZANAPI {
// 0x00RRGGBB and the platform's colour value swap red and blue.
inline COLORREF ToColorRef(uint32_t colour) { return RGB(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF); }
inline uint32_t FromColorRef(COLORREF c) { return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c); }

class MSGraphics : public Graphics {
public:
  MSGraphics();
  ~MSGraphics() override;

  void SetDisplayContext(DisplayContext *dc) override;
  void ReleaseDisplayContext() override;
  void SetColor(uint32_t colour) override;
  void DoClearClip() override;
  void DoIntersectClip(int x, int y, int width, int height) override;
  uint32_t DoGetPixel(int x, int y) override;
  void DoSetPixel(int x, int y, uint32_t colour) override;
  void DoDrawLine(int x1, int y1, int x2, int y2) override;
  void DoDrawRect(int x, int y, int width, int height) override;
  void DoFillRect(int x, int y, int width, int height) override;
  void DoDrawPolygon(const int32_t *points, int count) override;
  void DoFillPolygon(const int32_t *points, int count) override;
  void DoDrawEllipse(int x, int y, int width, int height) override;
  void DoFillEllipse(int x, int y, int width, int height) override;
  void DoDrawArc(int x, int y, int width, int height, int start, int arc) override;

  HDC GetDC() const { return dc_; }

private:
  // Runs a shape with the hollow brush selected, then the solid one again.
  template <class Draw> void Outlined(Draw draw);
  void Polygon(const int32_t *points, int count);

  HDC dc_ = nullptr;
  HGDIOBJ previousBrush_ = nullptr, previousPen_ = nullptr;
  HBRUSH solidBrush_ = nullptr;
  HPEN pen_ = nullptr;
  HBRUSH hollowBrush_ = nullptr;
};
} // namespace ZANAPI
