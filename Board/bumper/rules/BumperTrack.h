// Where things stand on the board picture: the track's points for every drawing index (two
// lanes, three points each), the pits' and finishes' places, the panels' points and the
// heading cels of the cars. The display places the pieces with it and the data-set builder
// draws the board, the highlights and the hit areas from the same table.
#pragma once

struct BumperPoint {
  int x, y, cel; // cel: heading, 0 down, 6 left, 12 up, 18 right, 15 degrees a step clockwise
};

namespace bumpertrack {
constexpr int kLanes = 2, kPoints = 3;
// How far every track point keeps from every pit place: a car is about 25 pixels long.
constexpr double kPitClearance = 25;
const BumperPoint &TrackPoint(int index, int lane, int point); // index 0..79; zeros for a finish row
const BumperPoint &PitPoint(int colour, int piece);
const BumperPoint &FinishPoint(int colour, int slot);
BumperPoint PanelPosition(int colour);
// The centre of the finish of a colour (the middle of its slots) and of drawing index i.
BumperPoint FinishCentre(int colour);
// The colour of the home stretch a drawing index from 60 belongs to (by order), -1 below 60.
int HomeColourOfIndex(int index);
} // namespace bumpertrack
