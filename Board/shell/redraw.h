// Repainting a window rectangle from the planes that draw into that window.
#pragma once
#include "win32/types.h"

class VWindow;
class vokPlane;

// Downward from the plane below `startPlane` (the top plane without one) until a plane
// has painted it all.
void RedrawRectBelowPlane(VWindow *window, const RECT &rect, vokPlane *startPlane);
// Upward from the plane above `plane` (the bottom plane without one), stopping before `stopPlane`.
void RedrawRectAbovePlane(VWindow *window, const RECT &rect, vokPlane *plane, vokPlane *stopPlane);
void RedrawWindowRect(VWindow *window, const RECT &rect);
