// The portable half of printing: page layout rules and the conversion between screen
// and printer units. Rectangles in screen units are frame-buffer pixels; printer units
// are the printer's device pixels.
#pragma once
#include "common/Object.h"
#include "win32/types.h"

class VWindow;

class VPrintJob : public Object {
public:
  // Layout modes: the target itself, the largest fit on the page, the source's own size,
  // the target's width, the target's height; 10 and above a percentage of the own size.
  enum { kLayoutTarget = 1, kLayoutFitPage = 2, kLayoutOwnSize = 3, kLayoutTargetWidth = 4, kLayoutTargetHeight = 5 };
  // Alignment flags, applied in this order.
  enum { kAlignTop = 1, kAlignBottom = 2, kAlignLeft = 4, kAlignRight = 8, kCentreVertically = 16, kCentreHorizontally = 32 };

  ~VPrintJob() override;
  virtual bool BeginDoc(const char *, int) { return false; }
  virtual bool StartPage() { return false; }
  virtual bool EndPage() { return false; }
  virtual bool EndDoc() { return false; }
  virtual bool PrintImage(VWindow *window, const RECT &source, RECT *target, int mode, int flags) = 0;
  virtual int GetPageWidth();
  virtual int GetPageHeight();
  virtual bool LayoutRect(const RECT &source, RECT &target, int mode); // target: screen in, printer out
  virtual void AlignRect(RECT &target, int flags);                     // printer units
  virtual bool GetScale(float *x, float *y) = 0;
  virtual bool GetPageMetrics(int *width, int *height, int *paperWidth, int *paperHeight, int *offsetX,
                              int *offsetY) = 0;

  // Lays out and aligns without printing; the target comes back in screen units.
  bool GetPrintRect(const RECT &source, RECT *target, int mode, int flags);

protected:
  static LONG Round(double value) { return static_cast<LONG>(value + 0.5); }
};
