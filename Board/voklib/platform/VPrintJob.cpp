/*
 * Works out where an image lands on a printed page. The subclass supplies the scale, in printer
 * pixels per screen pixel, and the page metrics. LayoutRect takes a target in screen units and
 * leaves it in printer units, which AlignRect expects, so the two have to run in that order.
 * GetPrintRect runs both and converts the result back to screen units.
 */
#include "platform/VPrintJob.h"
#include "platform/sysfuncs.h"

#include <algorithm>

VPrintJob::~VPrintJob() = default;

// The width in screen units, or 0 when scale or metrics are unavailable: 4800 printer pixels at a
// scale of 6 give 800.
int VPrintJob::GetPageWidth() {
  float sx = 0, sy = 0;
  int width = 0;
  if (!GetScale(&sx, &sy) || sx == 0 || !GetPageMetrics(&width, nullptr, nullptr, nullptr, nullptr, nullptr))
    return 0;
  return Round(width / sx);
}

int VPrintJob::GetPageHeight() {
  float sx = 0, sy = 0;
  int height = 0;
  if (!GetScale(&sx, &sy) || sy == 0 || !GetPageMetrics(nullptr, &height, nullptr, nullptr, nullptr, nullptr))
    return 0;
  return Round(height / sy);
}

bool VPrintJob::LayoutRect(const RECT &source, RECT &t, int mode) {
  float sx = 1, sy = 1;
  GetScale(&sx, &sy);
  double width = source.right - source.left, height = source.bottom - source.top;
  switch (mode) {
  case kLayoutTarget:
    t = {Round(t.left * sx), Round(t.top * sy), Round(t.right * sx), Round(t.bottom * sy)};
    return true;
  case kLayoutFitPage: {
    int pageWidth = 0, pageHeight = 0;
    GetPageMetrics(&pageWidth, &pageHeight, nullptr, nullptr, nullptr, nullptr);
    if (width <= 0 || height <= 0)
      return false;
    // The smaller ratio keeps both sides within the page size. A source of 400 by 300 on a page of
    // 4800 by 6600 gives min(12, 22) = 12, so 4800 by 3600.
    double ratio = std::min(pageWidth / width, pageHeight / height);
    t.right = t.left + Round(width * ratio);
    t.bottom = t.top + Round(height * ratio);
    return true;
  }
  // Only the target's position counts here; its size is replaced by the scaled source size.
  case kLayoutOwnSize:
    t.top = Round(t.top * sy), t.bottom = t.top + Round(height * sy);
    t.left = Round(t.left * sx), t.right = t.left + Round(width * sx);
    return true;
  case kLayoutTargetWidth:
  case kLayoutTargetHeight: {
    // The other side follows the source's proportions, all in screen units, then converted.
    if (width <= 0 || height <= 0)
      return false;
    if (mode == kLayoutTargetWidth) {
      double k = (t.right - t.left) / width;
      // With a source of 200 by 100 and a target 300 wide at top 10, k is 1.5 and bottom is 160;
      // at a scale of 6 the printed rectangle runs from 60 to 960.
      LONG bottom = t.top + Round(height * k);
      t = {Round(t.left * sx), Round(t.top * sy), Round(t.right * sx), Round(bottom * sy)};
    } else {
      double k = (t.bottom - t.top) / height;
      LONG right = t.left + Round(width * k);
      t = {Round(t.left * sx), Round(t.top * sy), Round(right * sx), Round(t.bottom * sy)};
    }
    return true;
  }
  default:
    // Mode 150 prints a source 200 wide at a scale of 6 as 200 * 6 * 150 / 100 = 1800 printer
    // pixels.
    if (mode >= 10) {
      t.left = Round(t.left * sx), t.top = Round(t.top * sy);
      t.right = t.left + Round(width * sx * mode / 100.0);
      t.bottom = t.top + Round(height * sy * mode / 100.0);
      return true;
    }
    VOK_ASSERT_AS(false, "false");
    return false;
  }
}

void VPrintJob::AlignRect(RECT &t, int flags) {
  int pageWidth = 0, pageHeight = 0, paperWidth = 0, paperHeight = 0, offsetX = 0, offsetY = 0;
  GetPageMetrics(&pageWidth, &pageHeight, &paperWidth, &paperHeight, &offsetX, &offsetY);
  // The size is taken before any flag moves an edge, so alignment never resizes. Where flags of
  // one direction are combined, the last one applied wins.
  LONG width = t.right - t.left, height = t.bottom - t.top;
  if (flags & kAlignTop)
    t.top = 0, t.bottom = height;
  if (flags & kAlignBottom)
    t.bottom = pageHeight, t.top = pageHeight - height;
  if (flags & kAlignLeft)
    t.left = 0, t.right = width;
  if (flags & kAlignRight)
    t.right = pageWidth, t.left = pageWidth - width;
  if (flags & kCentreVertically) {
    t.top = Round(pageHeight / 2.0 - height / 2.0) + Round((paperHeight - pageHeight) / 2.0) - offsetY;
    t.bottom = t.top + height;
  }
  if (flags & kCentreHorizontally) {
    // Centres on the paper, not on the printable page. With page 4800, paper 5100, offset 100 and
    // width 1000 this is 1900 + 150 - 100 = 1950, which puts the middle at 2550 on the paper.
    t.left = Round(pageWidth / 2.0 - width / 2.0) + Round((paperWidth - pageWidth) / 2.0) - offsetX;
    t.right = t.left + width;
  }
}

bool VPrintJob::GetPrintRect(const RECT &source, RECT *target, int mode, int flags) {
  RECT t = target ? *target : RECT{0, 0, 0, 0};
  if (!LayoutRect(source, t, mode))
    return false;
  AlignRect(t, flags);
  float sx = 1, sy = 1;
  GetScale(&sx, &sy);
  // A null target only asks whether the layout works. With a zero scale the target stays
  // unchanged, though the result is still true.
  if (target && sx != 0 && sy != 0)
    *target = {Round(t.left / sx), Round(t.top / sy), Round(t.right / sx), Round(t.bottom / sy)};
  return true;
}
