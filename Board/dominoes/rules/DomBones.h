// The double-six set: bone numbers 0..27 in the order 0-0, 0-1 .. 0-6, 1-1 .. 6-6, their pips,
// the picture numbers and the geometry of the rotated backs of the heap.
#pragma once
#include <cstdint>

namespace dom {
constexpr int kNumBones = 28;
constexpr int kMarkerBone = 28; // the back of a bone, no pips
constexpr int kNumRotatedBacks = 16;

constexpr int kFaceView = 2036, kRotatedBackView = 2037, kBoneyardView = 2038, kPassButtonView = 2039,
              kMarkerView = 2040, kSmallFaceView = 2041, kHiddenHandView = 2042, kHandBackView = 7441;

int LowPip(int number);  // end A; 0 for the marker
int HighPip(int number); // end B
int BoneNumber(int low, int high); // either order; -1 for pips outside 0..6
bool IsDoubletNumber(int number);
// Cel of view 2036: number * 4 + orientation, one higher from cel 52 on (the faces' strip
// holds a spare cel there).
int FaceCel(int number, int orientation);

// Corner k (0..3) of rotated back cel `cel`, as offsets from the bone's position.
int CornerX(int cel, int k);
int CornerY(int cel, int k);
// The hit test of a bone at (x, y) showing view/cel, for the point (px, py).
bool ContainsPoint(int view, int cel, int x, int y, int px, int py);
// The step of Nudge (1..27); false (no step) for any other direction.
bool NudgeStep(int direction, int &dx, int &dy);
} // namespace dom
