/*
 * Repaints a rectangle of a window from the planes in the shell's list, going down from a plane
 * until one reports the job done, or up through those above it.
 */
#include "shell/redraw.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"

namespace {
// A rectangle starting at 100 becomes 70 for a plane whose left edge is at 30.
RECT InPlane(const RECT &r, const vokPlane *p) {
  return {r.left - p->GetLeft(), r.top - p->GetTop(), r.right - p->GetLeft(), r.bottom - p->GetTop()};
}
} // namespace

void RedrawRectBelowPlane(VWindow *window, const RECT &rect, vokPlane *startPlane) {
  if (!gShell)
    return;
  int index = gShell->GetPlanes().IndexOf(startPlane);
  // A null or unlisted start plane means beginning at the last plane in the list.
  int from = startPlane && index >= 0 ? index - 1 : gShell->GetPlanes().Size() - 1;
  for (int i = from; i >= 0; --i) {
    vokPlane *p = gShell->GetPlaneAt(i);
    if (p->GetWindow() == window && p->RedrawRect(InPlane(rect, p), startPlane))
      return;
  }
}

void RedrawRectAbovePlane(VWindow *window, const RECT &rect, vokPlane *plane, vokPlane *stopPlane) {
  if (!gShell)
    return;
  int from = 0;
  if (plane) {
    int index = gShell->GetPlanes().IndexOf(plane);
    // Here an unlisted plane draws nothing, while a null one starts from the bottom.
    if (index < 0)
      return;
    from = index + 1;
  }
  for (int i = from; i < gShell->GetPlanes().Size(); ++i) {
    vokPlane *p = gShell->GetPlaneAt(i);
    if (p == stopPlane)
      return;
    if (p->GetWindow() == window)
      p->DrawFeatures(InPlane(rect, p), true);
  }
}

void RedrawWindowRect(VWindow *window, const RECT &rect) {
  if (gShell)
    RedrawRectBelowPlane(window, rect, nullptr);
}
