#include "bumper/rules/BumperTrack.h"

#include <cmath>
#include <initializer_list>

namespace {
// The centre line of side 0 (track positions 0 to 14, then the home stretch of colour 0);
// the other sides are side 0 turned a quarter about the board's centre each.
const double kCentreX = 419, kCentreY = 219.5;
const int kSide0[15][2] = {{372, 166}, {330, 178}, {290, 182}, {252, 180}, {226, 162}, {222, 126}, {222, 90}, {226, 54},
                           {256, 22},  {300, 18},  {351, 28},  {362, 62},  {362, 98},  {364, 132}, {366, 212}};
const int kHome0[4][2] = {{376, 25}, {388, 31}, {396, 40}, {400, 51}};
const int kOrderColour[4] = {0, 3, 2, 1}; // the colour of each home block, by order

const BumperPoint kPits[4][4] = {{{253, 153, 16}, {279, 153, 16}, {305, 153, 16}, {331, 153, 16}},
                                 {{253, 404, 16}, {279, 404, 16}, {305, 404, 16}, {331, 404, 16}},
                                 {{508, 404, 8}, {534, 404, 8}, {560, 404, 8}, {586, 404, 8}},
                                 {{508, 153, 8}, {534, 153, 8}, {560, 153, 8}, {586, 153, 8}}};
struct Table {
  BumperPoint points[80][2][3] = {};
};

struct XY {
  double x, y;
};

XY Turn(XY p, int quarters) {
  double x = p.x - kCentreX, y = p.y - kCentreY;
  for (int i = 0; i < quarters; ++i) {
    const double nx = y, ny = -x; // a quarter to the next side: left turns into down
    x = nx, y = ny;
  }
  return {kCentreX + x, kCentreY + y};
}

int CelOf(double dx, double dy) {
  const double degrees = std::atan2(-dx, dy) * 180.0 / M_PI;
  int cel = static_cast<int>(std::lround(degrees / 15.0));
  return ((cel % 24) + 24) % 24;
}

BumperPoint At(XY p, int cel) { return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), cel}; }

// Entry, centre and exit of a space from its neighbours' centres, on both lanes (the driving
// lane 12 pixels to the car's left).
void Fill(BumperPoint (&row)[2][3], XY previous, XY centre, XY next) {
  const XY entry{centre.x + (previous.x - centre.x) * 0.42, centre.y + (previous.y - centre.y) * 0.42};
  const XY exit{centre.x + (next.x - centre.x) * 0.42, centre.y + (next.y - centre.y) * 0.42};
  const XY pts[3] = {entry, centre, exit};
  const XY dirs[3] = {{centre.x - previous.x, centre.y - previous.y}, {next.x - previous.x, next.y - previous.y},
                      {next.x - centre.x, next.y - centre.y}};
  for (int k = 0; k < 3; ++k) {
    const double len = std::hypot(dirs[k].x, dirs[k].y);
    const double ux = len > 0 ? dirs[k].x / len : 0, uy = len > 0 ? dirs[k].y / len : 1;
    const int cel = CelOf(ux, uy);
    row[0][k] = At(pts[k], cel);
    row[1][k] = At({pts[k].x + 12 * uy, pts[k].y - 12 * ux}, cel);
  }
}

void Set(BumperPoint (&row)[2][3], std::initializer_list<BumperPoint> values) {
  const BumperPoint *v = values.begin();
  for (int lane = 0; lane < 2; ++lane)
    for (int k = 0; k < 3; ++k)
      row[lane][k] = *v++;
}

bool IsTracedRow(int index) { return index == 0 || index == 10 || index == 15 || index == 30 || index == 45; }

// The point of a space nearest a pit place, and how near.
double NearestPit(const BumperPoint (&row)[2][3], XY &from, XY &pit) {
  double best = 1e9;
  for (const auto &lane : row)
    for (const BumperPoint &p : lane)
      for (const BumperPoint (&pits)[4] : kPits)
        for (const BumperPoint &q : pits)
          if (const double d = std::hypot(p.x - q.x, p.y - q.y); d < best)
            best = d, from = {double(p.x), double(p.y)}, pit = {double(q.x), double(q.y)};
  return best;
}

// The pits' places are fixed and not turned with the sides, so the turned track runs close
// to the pits of colours 1 to 3 (and just under colour 0's): a car parked there would hide
// under the pit's cars. The centres of such spaces are pushed away from the nearest pit
// place until every point of both lanes keeps a car's length clear; the traced rows stay.
void KeepClearOfPits(Table &t, XY (&centres)[60]) {
  for (int round = 0; round < 400; ++round) {
    for (int i = 0; i < 60; ++i)
      Fill(t.points[i], centres[(i + 59) % 60], centres[i], centres[(i + 1) % 60]);
    bool moved = false;
    for (int i = 0; i < 60; ++i) {
      XY from{}, pit{};
      const double d = NearestPit(t.points[i], from, pit);
      if (IsTracedRow(i) || d >= bumpertrack::kPitClearance)
        continue;
      // A little at a time, so a space moves no further than its nearest point needs.
      const double push = (bumpertrack::kPitClearance + 0.6 - d) * 0.25 + 0.1, len = d > 0 ? d : 1;
      centres[i].x += (from.x - pit.x) / len * push;
      centres[i].y += (from.y - pit.y) / len * push;
      moved = true;
    }
    if (!moved)
      return;
  }
}

Table Build() {
  Table t;
  XY centres[60];
  for (int side = 0; side < 4; ++side)
    for (int p = 0; p < 15; ++p)
      centres[side * 15 + p] = Turn({double(kSide0[p][0]), double(kSide0[p][1])}, side);
  KeepClearOfPits(t, centres);
  for (int order = 0; order < 4; ++order) {
    const int colour = kOrderColour[order];
    XY home[4];
    for (int k = 0; k < 4; ++k)
      home[k] = Turn({double(kHome0[k][0]), double(kHome0[k][1])}, colour);
    const XY turnOff = centres[colour * 15 + 10];
    const BumperPoint finish = bumpertrack::FinishCentre(colour);
    for (int k = 0; k < 4; ++k)
      Fill(t.points[60 + 5 * order + k], k == 0 ? turnOff : home[k - 1], home[k],
           k == 3 ? XY{double(finish.x), double(finish.y)} : home[k + 1]);
  }
  // The rows traced on the drawn board.
  Set(t.points[0], {{391, 166, 6}, {372, 166, 6}, {353, 166, 6}, {391, 179, 6}, {372, 179, 6}, {353, 179, 6}});
  Set(t.points[10], {{343, 23, 20}, {351, 28, 21}, {358, 35, 22}, {350, 13, 20}, {359, 19, 21}, {368, 28, 22}});
  Set(t.points[15], {{366, 250, 0}, {366, 269, 0}, {366, 288, 0}, {378, 250, 0}, {378, 269, 0}, {378, 288, 0}});
  Set(t.points[30], {{446, 272, 18}, {465, 272, 18}, {486, 272, 18}, {446, 260, 18}, {465, 260, 18}, {486, 260, 18}});
  Set(t.points[45], {{472, 193, 12}, {472, 174, 12}, {472, 153, 12}, {460, 193, 12}, {460, 174, 12}, {460, 153, 12}});
  Set(t.points[60], {{372, 24, 18}, {376, 25, 20}, {380, 27, 21}, {369, 13, 18}, {378, 14, 19}, {386, 17, 21}});
  for (int finishRow : {64, 69, 74, 79})
    for (auto &lane : t.points[finishRow])
      for (BumperPoint &p : lane)
        p = {0, 0, 0};
  return t;
}

const Table &TheTable() {
  static const Table table = Build();
  return table;
}

const BumperPoint kFinish[4][4] = {{{422, 55, 18}, {419, 36, 4}, {440, 44, 10}, {440, 67, 14}},
                                   {{256, 218, 12}, {238, 224, 20}, {242, 203, 2}, {264, 199, 7}},
                                   {{419, 383, 6}, {421, 401, 16}, {402, 397, 20}, {398, 374, 1}},
                                   {{584, 219, 0}, {603, 219, 11}, {594, 240, 15}, {572, 237, 21}}};
const BumperPoint kPanels[4] = {{244, 43, 0}, {244, 294, 0}, {496, 294, 0}, {496, 43, 0}};
const BumperPoint kNone{0, 0, 0};
} // namespace

namespace bumpertrack {
const BumperPoint &TrackPoint(int index, int lane, int point) {
  if (index < 0 || index >= 80 || lane < 0 || lane > 1 || point < 0 || point > 2)
    return kNone;
  return TheTable().points[index][lane][point];
}

const BumperPoint &PitPoint(int colour, int piece) {
  return colour >= 0 && colour < 4 && piece >= 0 && piece < 4 ? kPits[colour][piece] : kNone;
}

const BumperPoint &FinishPoint(int colour, int slot) {
  return colour >= 0 && colour < 4 && slot >= 0 && slot < 4 ? kFinish[colour][slot] : kNone;
}

BumperPoint PanelPosition(int colour) { return colour >= 0 && colour < 4 ? kPanels[colour] : kNone; }

BumperPoint FinishCentre(int colour) {
  if (colour < 0 || colour > 3)
    return kNone;
  int x = 0, y = 0;
  for (const BumperPoint &p : kFinish[colour])
    x += p.x, y += p.y;
  return {x / 4, y / 4, 0};
}

int HomeColourOfIndex(int index) { return index >= 60 && index < 80 ? kOrderColour[(index - 60) / 5] : -1; }
} // namespace bumpertrack
