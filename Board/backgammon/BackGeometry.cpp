/*
 * Keeps the board's fixed screen coordinates and answers which point, column, tray or depth row a
 * position belongs to. Shapes are built from the stack slots on each call, and PointAt tries them
 * in point order, while TrayBeside works from separate rectangles and a stone's whole box. Apart
 * from constant tables there is no state, so the calls need no order.
 */
#include "backgammon/BackGeometry.h"

namespace backgammon {
namespace {
using Slots = std::array<ScreenPoint, kStackSlots>;
// The row number is the point number. Rows 0 to 11 stack down the screen from y 213, rows 12 to 23
// up from y 404; rows 24 and 25 are the bars. The trays 26 and 27 repeat one place, so every slot
// index is valid for them.
const std::array<Slots, 28> kSlots = {{
    {{{465, 213}, {468, 225}, {471, 237}, {475, 250}, {478, 264}, {482, 278}}},
    {{{439, 213}, {443, 225}, {446, 237}, {448, 250}, {450, 264}, {453, 278}}},
    {{{412, 213}, {414, 225}, {416, 237}, {418, 250}, {421, 264}, {423, 278}}},
    {{{386, 213}, {387, 225}, {389, 237}, {391, 250}, {392, 264}, {394, 278}}},
    {{{361, 213}, {361, 225}, {362, 237}, {363, 250}, {364, 264}, {365, 278}}},
    {{{334, 213}, {335, 225}, {335, 237}, {336, 250}, {336, 264}, {337, 278}}},
    {{{278, 213}, {277, 225}, {276, 237}, {275, 250}, {274, 264}, {273, 278}}},
    {{{252, 213}, {250, 225}, {248, 237}, {247, 250}, {246, 264}, {244, 278}}},
    {{{225, 213}, {223, 225}, {221, 237}, {219, 250}, {217, 264}, {214, 278}}},
    {{{199, 213}, {197, 225}, {194, 237}, {191, 250}, {188, 264}, {185, 278}}},
    {{{173, 213}, {170, 225}, {167, 237}, {164, 250}, {160, 264}, {157, 278}}},
    {{{148, 213}, {144, 225}, {141, 237}, {137, 250}, {133, 264}, {128, 278}}},
    {{{90, 404}, {96, 384}, {102, 365}, {108, 347}, {113, 330}, {117, 313}}},
    {{{125, 404}, {130, 384}, {135, 365}, {139, 347}, {144, 330}, {148, 313}}},
    {{{159, 404}, {163, 384}, {167, 365}, {171, 347}, {175, 330}, {178, 313}}},
    {{{195, 404}, {198, 384}, {201, 365}, {204, 347}, {207, 330}, {209, 313}}},
    {{{230, 404}, {232, 384}, {234, 365}, {236, 347}, {238, 330}, {240, 313}}},
    {{{265, 404}, {267, 384}, {268, 365}, {268, 347}, {270, 330}, {271, 313}}},
    {{{341, 404}, {340, 384}, {340, 365}, {339, 347}, {338, 330}, {338, 313}}},
    {{{376, 404}, {374, 384}, {373, 365}, {371, 347}, {369, 330}, {368, 313}}},
    {{{410, 404}, {407, 384}, {405, 365}, {403, 347}, {401, 330}, {398, 313}}},
    {{{445, 404}, {442, 384}, {439, 365}, {435, 347}, {432, 330}, {429, 313}}},
    {{{480, 404}, {475, 384}, {472, 365}, {468, 347}, {464, 330}, {461, 313}}},
    {{{515, 404}, {510, 384}, {505, 365}, {500, 347}, {495, 330}, {492, 313}}},
    {{{301, 260}, {302, 246}, {301, 233}, {302, 220}, {302, 208}, {302, 197}}},
    {{{300, 304}, {300, 321}, {299, 338}, {299, 356}, {299, 376}, {299, 396}}},
    {{{504, 198}, {504, 198}, {504, 198}, {504, 198}, {504, 198}, {504, 198}}},
    {{{541, 309}, {541, 309}, {541, 309}, {541, 309}, {541, 309}, {541, 309}}},
}};

// Positive when (x, y) lies to the right of the edge from a to b with y down, 0 on its line. From
// (0, 0) to (10, 0), the position (0, 5) gives 10 * 5 - 0 = 50.
long Cross(ScreenPoint a, ScreenPoint b, int x, int y) {
  return static_cast<long>(b.x - a.x) * (y - a.y) - static_cast<long>(b.y - a.y) * (x - a.x);
}
} // namespace

// A number outside 0 to 27 throws std::out_of_range; a negative one becomes a huge index and is
// caught as well.
const std::array<ScreenPoint, kStackSlots> &StackSlots(int point) { return kSlots.at(static_cast<std::size_t>(point)); }

bool HasShape(int point) { return (point >= 0 && point < 24) || point == 26 || point == 27; }

Quad PointShape(int point) {
  if (point == 26) return {{{502, 204}, {531, 204}, {558, 282}, {527, 282}}};
  if (point == 27) return {{{539, 316}, {572, 316}, {613, 426}, {574, 426}}};
  const Slots &s = StackSlots(point);
  // Point 0 runs from slot 0 at (465, 213) to slot 5 at (482, 278), giving the corners (465, 213),
  // (501, 213), (518, 303), (482, 303).
  if (point < 12) return {{{s[0].x, s[0].y}, {s[0].x + 36, s[0].y}, {s[5].x + 36, s[5].y + 25}, {s[5].x, s[5].y + 25}}};
  // These stacks grow upwards, so slot 5 is the upper end and must come first to keep the corners
  // clockwise for InsideQuad.
  return {{{s[5].x, s[5].y}, {s[5].x + 36, s[5].y}, {s[0].x + 36, s[0].y + 25}, {s[0].x, s[0].y + 25}}};
}

// The corners go round clockwise on the screen (y down): inside is on the right of every edge.
bool InsideQuad(const Quad &q, int x, int y) {
  // A position exactly on an edge gives 0 and counts as inside.
  for (std::size_t i = 0; i < 4; ++i)
    if (Cross(q[i], q[(i + 1) % 4], x, y) < 0) return false;
  return true;
}

int PointAt(int x, int y) {
  // Neighbouring shapes overlap and the lowest number wins: (470, 213) lies in the shapes of
  // points 0 and 1 and returns 0.
  for (int point = 0; point < 28; ++point)
    if (HasShape(point) && InsideQuad(PointShape(point), x, y)) return point;
  return -1;
}

int ColumnAt(int x, int y) {
  static const int kBottom[11] = {125, 159, 195, 230, 265, 341, 376, 410, 445, 480, 515};
  static const int kTop[11] = {173, 199, 225, 252, 278, 334, 361, 386, 412, 441, 465};
  const auto lineX = [y](int j) { return kBottom[j] + (y - 366) * (kTop[j] - kBottom[j]) / (175.0 - 366.0); };
  if (x < lineX(0)) return 0;
  for (int j = 0; j < 10; ++j)
    if (lineX(j) <= x && x < lineX(j + 1)) return j + 1;
  return x > lineX(10) ? 11 : -1;
}

// The bars and unknown numbers get (0, 0), which looks like a real position, so callers check the
// point first.
ScreenPoint MarkerPlace(int point) {
  static const int kFar[12] = {488, 459, 430, 401, 372, 343, 282, 253, 224, 195, 166, 137};
  static const int kNear[12] = {125, 156, 187, 218, 249, 280, 345, 376, 407, 438, 469, 500};
  if (point >= 0 && point < 12) return {kFar[point], 278};
  if (point >= 12 && point < 24) return {kNear[point - 12], 318};
  if (point == 26) return {528, 257};
  if (point == 27) return {548, 305};
  return {0, 0};
}

ScreenRect TrayRect(int tray) { return tray == 26 ? ScreenRect{533, 17, 573, 176} : ScreenRect{533, 223, 573, 382}; }

// A box that reaches into a tray's rows counts by how far it lies over the tray's width; a box
// that does not reach over the tray at all is no drop on it.
int TrayBeside(int x, int y, int width, int height) {
  int best = -1, bestOverlap = 0;
  for (int tray : {26, 27}) {
    const ScreenRect r = TrayRect(tray);
    const int bottom = y + height;
    if (!((bottom >= r.top && bottom < r.bottom) || (y > r.top && y <= r.bottom))) continue;
    // A box that spans the tray's width or lies within it wins outright, without comparing the
    // other tray.
    if ((x <= r.left && x + width >= r.right) || (x >= r.left && x + width <= r.right)) return tray;
    // A box at x 520, 36 wide, covers 556 - 533 = 23 pixels. One that misses the tray comes out
    // zero or negative and cannot beat the starting 0.
    const int overlap = x < r.left ? x + width - r.left : r.right - x;
    if (overlap > bestOverlap) {
      best = tray;
      bestOverlap = overlap;
    }
  }
  return best;
}

int DepthBand(int y) {
  static const int kTops[] = {384, 365, 347, 330, 313, 265, 251, 238, 226, 214};
  // Must precede the next test, which would put 404 in band 1.
  if (y == 404) return 0;
  if (y > 403) return 1;
  // The tops descend, so the first one reached decides: y 350 passes 384 and 365, stops at 347 and
  // gives band 3.
  for (int band = 0; band < 10; ++band)
    if (y >= kTops[band]) return band + 1;
  return 11;
}

} // namespace backgammon
