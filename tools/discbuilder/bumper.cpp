/*
 * Draws a board game's pictures as text, one shape a line, and stores them as sprites in a
 * package. Points from the track functions become four-cornered spaces through Neighbours and
 * Corners, and the board, the highlights, the hit areas and the turbo markers share those shapes,
 * so they line up. A drawing opens with its size, then gives its cels, and later shapes lie over
 * earlier ones, so the order of lines matters. BuildBumperViews gathers the drawings under their
 * numbers, then encodes and adds them one by one until one fails. BumperViewDrawing hands out some
 * of the same drawings as plain text.
 */
#include "bumper.h"
#include "bumper/rules/BumperTrack.h"
#include "drawing.h"
#include "platform/restype.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace discbuilder {
namespace {
const char *const kColour[4] = {"D83028", "2E5CD8", "E8C018", "2E9A3C"};   // red, blue, yellow, green
const char *const kLight[4] = {"F4A8A0", "A8BCF4", "F6E49A", "A4DCAC"};    // their home stretches
const char *const kDark[4] = {"801810", "182E80", "8A6E08", "145A1E"};     // outlines
const char *const kName[4] = {"RED", "BLUE", "YELLOW", "GREEN"};
// Turns a place in the cel order into a colour: places 0, 1, 2, 3 are red, green, yellow, blue.
// The corner flags and turbo markers follow this order, while the decks, cars and effects are
// numbered by colour directly.
const int kOrderColour[4] = {0, 3, 2, 1};

// Kept in doubles so that midpoints and widened edges hold their fractions until QuadLine rounds
// them to a tenth of a pixel.
struct P {
  double x, y;
};

P Mid(P a, P b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
P Lane(int index, int lane) {
  const BumperPoint &p = bumpertrack::TrackPoint(index, lane, 1);
  return {double(p.x), double(p.y)};
}

// The neighbours of a drawing index along the way (a finish takes its centre).
void Neighbours(int index, int &previous, int &next) {
  // The road is a ring of 60, so index 0 has neighbours 59 and 1. Adding 59 steps back by one
  // without a negative remainder.
  if (index < 60) {
    previous = (index + 59) % 60, next = (index + 1) % 60;
    return;
  }
  // From 60 on, each colour has five indices: k 0 to 3 are home spaces and k 4 is the finish. The
  // first home space joins the road at colour * 15 + 10, which is index 25 for colour 1.
  const int k = (index - 60) % 5, colour = bumpertrack::HomeColourOfIndex(index);
  previous = k == 0 ? colour * 15 + 10 : index - 1;
  // -1 tells Corners to use the finish's centre. Callers draw a finish as discs and never ask for
  // its neighbours, so k 4 does not get here.
  next = k == 3 ? -1 : index + 1;
}

// The four corners of a space: between the boundaries with its neighbours, a little wider
// than its two lanes.
void Corners(int index, P (&c)[4]) {
  int previous, next;
  Neighbours(index, previous, next);
  const P l0 = Lane(index, 0), l1 = Lane(index, 1);
  const BumperPoint finish = bumpertrack::FinishCentre(bumpertrack::HomeColourOfIndex(index));
  const P n0 = next == -1 ? P{double(finish.x), double(finish.y)} : Lane(next, 0);
  const P n1 = next == -1 ? n0 : Lane(next, 1);
  // The a edge is shared with the previous space and the b edge with the next. Two neighbours work
  // out the same midpoints, so their shapes meet without a gap.
  const P a0 = Mid(l0, Lane(previous, 0)), a1 = Mid(l1, Lane(previous, 1));
  P b0 = Mid(l0, n0), b1 = Mid(l1, n1);
  if (next == -1) { // the last home space ends short of the finish
    // Keeps 0.6 of the way to the midpoint. With the finish centre 100 pixels away, the midpoint
    // is at 50 and the edge is drawn at 30.
    b0 = {l0.x + (b0.x - l0.x) * 0.6, l0.y + (b0.y - l0.y) * 0.6};
    b1 = {l1.x + (b1.x - l1.x) * 0.6, l1.y + (b1.y - l1.y) * 0.6};
  }
  const double widen = index < 60 ? 7 : 4;
  // Pushes the two ends of an edge apart along its own direction by widen pixels each. An edge
  // without length keeps its ends where they are, which avoids a division by zero.
  auto out = [widen](P from, P to, P &outFrom, P &outTo) {
    double dx = to.x - from.x, dy = to.y - from.y;
    const double len = std::hypot(dx, dy);
    dx = len > 0 ? dx / len : 0, dy = len > 0 ? dy / len : 0;
    outFrom = {from.x - widen * dx, from.y - widen * dy};
    outTo = {to.x + widen * dx, to.y + widen * dy};
  };
  // The corners run round the space: lane 0 at the previous edge, lane 0 at the next, lane 1 at
  // the next, lane 1 at the previous. Swapping two of them would make the quad cross itself.
  out(a0, a1, c[0], c[3]);
  out(b0, b1, c[1], c[2]);
}

// The word picks the shape, quad for a filled one and quadline for its outline. The corners are
// written in the order given, and text beyond the buffer would be cut off together with the line
// end.
std::string QuadLine(const char *word, const P (&c)[4], const char *colour) {
  char line[200];
  std::snprintf(line, sizeof line, "%s %.1f %.1f %.1f %.1f %.1f %.1f %.1f %.1f %s\n", word, c[0].x, c[0].y, c[1].x,
                c[1].y, c[2].x, c[2].y, c[3].x, c[3].y, colour);
  return line;
}

std::string Shape(const char *shape, int x, int y, int w, int h, const char *colour, const char *label = "") {
  char line[200];
  std::snprintf(line, sizeof line, "%s %d %d %d %d %s %s\n", shape, x, y, w, h, colour, label);
  return line;
}

// The font size stands between the colour and the words. The words come last, so they may contain
// spaces.
std::string Text(int x, int y, int w, int h, const char *colour, int pixels, const char *words) {
  char line[240];
  std::snprintf(line, sizeof line, "text %d %d %d %d %s %d %s\n", x, y, w, h, colour, pixels, words);
  return line;
}

// True for 64, 69, 74 and 79, the last index of each home stretch.
bool IsFinishIndex(int i) { return i >= 60 && (i - 60) % 5 == 4; }
// On the road a colour owns 15 indices in a row, so 0 to 14 are red and 45 to 59 are green.
int ColourOfIndex(int i) { return i < 60 ? i / 15 : bumpertrack::HomeColourOfIndex(i); }

// A space's shape filled in a colour (a finish is a disc round its places).
std::string SpaceShape(int i, const char *colour, bool outline) {
  if (IsFinishIndex(i)) {
    const BumperPoint f = bumpertrack::FinishCentre(ColourOfIndex(i));
    if (!outline)
      return Shape("disc", f.x - 22, f.y - 22, 44, 44, colour);
    // A coloured disc of radius 27 under a pale one of radius 23 leaves a ring 4 pixels wide.
    return Shape("disc", f.x - 27, f.y - 27, 54, 54, colour) + Shape("disc", f.x - 23, f.y - 23, 46, 46, "F8F8F0");
  }
  P c[4];
  Corners(i, c);
  if (!outline)
    return QuadLine("quad", c, colour);
  // Two rings: the outline and one a pixel further in.
  P inner[4];
  // The middle of a diagonal serves as the centre, and the inner ring's corners keep 0.82 of their
  // distance from it: one 20 pixels out moves in to 16.4.
  const P m{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  for (int k = 0; k < 4; ++k)
    inner[k] = {m.x + (c[k].x - m.x) * 0.82, m.y + (c[k].y - m.y) * 0.82};
  return QuadLine("quadline", c, colour) + QuadLine("quadline", inner, colour);
}

std::string Board() {
  std::ostringstream d;
  d << "size 640 480\ncel\n";
  d << Shape("rect", 0, 0, 640, 480, "C9BC94");
  d << Shape("rect", 0, 0, 204, 480, "B0A27A");
  d << Text(4, 6, 196, 34, "3A2A10", 26, "BUMPER");
  // The pit boxes under each colour's panel.
  for (int c = 0; c < 4; ++c) {
    // The box is measured from the first and last pit points, so it relies on the four lying in a
    // row from left to right. The dark box reaches 2 pixels beyond the light one on each side and
    // so forms its border.
    const BumperPoint first = bumpertrack::PitPoint(c, 0), last = bumpertrack::PitPoint(c, 3);
    d << Shape("rect", first.x - 17, first.y - 15, last.x - first.x + 34, 30, kDark[c]);
    d << Shape("rect", first.x - 15, first.y - 13, last.x - first.x + 30, 26, kLight[c]);
  }
  // Spaces: the road, the slicks, the home stretches, the turbo spaces last (on top where
  // the road crosses itself).
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 80; ++i) {
      // Indices 0, 15, 30 and 45 wait for the second pass; everything else is drawn in the first.
      const bool turbo = i < 60 && i % 15 == 0;
      if (turbo != (pass == 1))
        continue;
      const int colour = ColourOfIndex(i), position = i % 15;
      P c[4];
      if (IsFinishIndex(i)) {
        const BumperPoint f = bumpertrack::FinishCentre(colour);
        // Three discs with one centre, largest first: a dark rim of 2 pixels, a band of 6 in the
        // full colour, then the light middle.
        d << Shape("disc", f.x - 25, f.y - 25, 50, 50, kDark[colour]);
        d << Shape("disc", f.x - 23, f.y - 23, 46, 46, kColour[colour]);
        d << Shape("disc", f.x - 17, f.y - 17, 34, 34, kLight[colour]);
        continue;
      }
      Corners(i, c);
      const char *fill = "E4E4E0";
      if (i >= 60)
        fill = kLight[colour];
      else if (turbo)
        fill = "F29A2E";
      else if (position >= 9 && position <= 13)
        fill = "3A3A40";
      else if (position == 8)
        fill = "6A6A72";
      else if (position == 12 || position == 10)
        fill = kLight[colour];
      d << QuadLine("quad", c, fill) << QuadLine("quadline", c, i >= 60 ? kDark[colour] : "4A4A4A");
    }
  return d.str();
}

// The cel number is the drawing index, 0 to 79. Both sets go through SpaceShape and have the
// board's size, so a cel needs no offset to lie on its space.
std::string SpaceCels(bool outline) {
  std::ostringstream d;
  d << "size 640 480\n";
  for (int i = 0; i < 80; ++i) {
    d << "cel\n";
    d << SpaceShape(i, outline ? "FFF030" : "808080", outline);
  }
  return d.str();
}

int SideOfOrder(int order) { return kOrderColour[order]; }

std::string Corners() {
  std::ostringstream d;
  d << "size 640 480\n";
  for (int order = 0; order < 4; ++order) {
    const int side = SideOfOrder(order);
    d << "cel\n";
    // A flag in the colour of the side at the pit exit's outer edge.
    const BumperPoint exit = bumpertrack::TrackPoint(side * 15 + 12, 1, 1);
    const BumperPoint inner = bumpertrack::TrackPoint(side * 15 + 12, 0, 1);
    // The direction from lane 0 to lane 1 points outwards, and the flag's centre goes 12 pixels
    // past lane 1. With lane 0 at (100, 100) and lane 1 at (120, 100) it lands on (132, 100).
    const double dx = exit.x - inner.x, dy = exit.y - inner.y;
    // A length of 1 replaces 0, so two equal points give no offset instead of a division by zero.
    const double len = std::hypot(dx, dy) > 0 ? std::hypot(dx, dy) : 1;
    const P o{exit.x + dx / len * 12, exit.y + dy / len * 12};
    const P c[4] = {{o.x - 6, o.y - 6}, {o.x + 6, o.y - 6}, {o.x + 6, o.y + 6}, {o.x - 6, o.y + 6}};
    d << QuadLine("quad", c, kColour[side]) << QuadLine("quadline", c, kDark[side]);
  }
  return d.str();
}

// Two cels for each place in the order, so a marker is at order * 2 + empty. Place 1 is green,
// whose turbo space is index 45, and has cels 2 and 3.
std::string TurboMarkers() {
  std::ostringstream d;
  d << "size 640 480\n";
  for (int order = 0; order < 4; ++order) {
    const int side = SideOfOrder(order);
    for (int empty = 0; empty < 2; ++empty) {
      d << "cel\n";
      P c[4];
      Corners(side * 15, c);
      d << QuadLine("quadline", c, empty ? "FFE040" : kDark[side]);
      if (empty) {
        const BumperPoint m = bumpertrack::TrackPoint(side * 15, 0, 1), l = bumpertrack::TrackPoint(side * 15, 1, 1);
        d << Text((m.x + l.x) / 2 - 24, (m.y + l.y) / 2 - 6, 48, 12, "7A2A00", 9, "TURBO");
      }
    }
  }
  return d.str();
}

// A car heading along a cel (0 down, 6 left, 12 up, 18 right), centred at (18, 16).
std::string Car(int cel, const char *body, const char *dark, bool halo) {
  // A cel turns the car by 15 degrees. As y grows downwards, cel 0 gives forward (0, 1), which is
  // down, and cel 6 gives (-1, 0), which is left.
  const double a = cel * 15 * M_PI / 180;
  const double fx = -std::sin(a), fy = std::cos(a); // forward
  const double sx = fy, sy = -fx;                    // the car's left
  std::ostringstream d;
  d << "cel\n";
  // The halo goes down first, or it would cover the car.
  if (halo)
    d << Shape("disc", 1, 0, 34, 32, "FFFFFF") << Shape("disc", 4, 3, 28, 26, "FFE040");
  // Takes a rectangle in the car's own terms, f along the heading and s towards its left, and
  // turns it about (18, 16). At cel 6 the nose, f 12 and s 0, lands on (6, 16).
  auto put = [&](double f0, double f1, double s0, double s1, const char *colour, const char *word) {
    const P c[4] = {{18 + fx * f0 + sx * s0, 16 + fy * f0 + sy * s0},
                    {18 + fx * f1 + sx * s0, 16 + fy * f1 + sy * s0},
                    {18 + fx * f1 + sx * s1, 16 + fy * f1 + sy * s1},
                    {18 + fx * f0 + sx * s1, 16 + fy * f0 + sy * s1}};
    d << QuadLine(word, c, colour);
  };
  put(-9, -5, 7.5, 10, "202020", "quad");   // wheels
  put(5, 9, 7.5, 10, "202020", "quad");
  put(-9, -5, -10, -7.5, "202020", "quad");
  put(5, 9, -10, -7.5, "202020", "quad");
  // The body's corners are about 14.2 pixels from the centre and the wheels' about 13.5, so no
  // heading leaves the 36 by 32 picture. Larger parts would be cut at the top and bottom first.
  put(-12, 12, -7.5, 7.5, body, "quad");    // body
  put(-12, 12, -7.5, 7.5, dark, "quadline");
  put(-3, 5, -5, 5, dark, "quad");           // cockpit
  put(9, 12, -5, 5, "F8F8F0", "quad");       // front bumper
  return d.str();
}

std::string Cars(int colour, bool halo) {
  std::ostringstream d;
  d << "size 36 32\n";
  for (int cel = 0; cel < 24; ++cel)
    d << Car(cel, kColour[colour], kDark[colour], halo);
  return d.str();
}

// The left strip: the deck at (40, 48), the drawn ticket at (30, 200), the discard at
// (140, 60).
const int kDeckX = 40, kDeckY = 48, kCardX = 30, kCardY = 200, kCardW = 120, kCardH = 150;

std::string Deck(int colour) {
  std::ostringstream d;
  d << "size 640 480\n";
  // One face for each state: the colour, its dark shade, the waiting grey and the light shade.
  // State 2 is also tested below for its grey edge and text, its turn bar and the missing prompt.
  const char *faces[4] = {kColour[colour], kDark[colour], "9A9A9A", kLight[colour]};
  for (int state = 0; state < 4; ++state) {
    d << "cel\n" << Shape("rect", kDeckX, kDeckY, 90, 120, state == 2 ? "6A6A6A" : kDark[colour]);
    d << Shape("rect", kDeckX + 4, kDeckY + 4, 82, 112, faces[state]);
    d << Text(kDeckX + 4, kDeckY + 30, 82, 24, state == 2 ? "D0D0D0" : "FFFFFF", 16, "TICKETS");
    d << Text(kDeckX + 4, kDeckY + 60, 82, 18, state == 2 ? "D0D0D0" : "FFFFFF", 12, state == 2 ? "wait" : "draw");
    if (state == 2) // a waiting deck still shows whose turn it is
      d << Shape("rect", kDeckX + 4, kDeckY + 96, 82, 16, kColour[colour]);
    else // the prompt under the deck, only while a person may draw
      d << Text(kPromptX, kPromptY, kPromptW, kPromptH, "3A2A10", 12, "Click the tickets to draw");
  }
  return d.str();
}

std::string CardViews(int which) {
  std::ostringstream d;
  d << "size 640 480\n";
  static const char *const kHints[13] = {"1 or start", "forward 2", "3, again", "forward 4", "forward 5",
                                         "6 or back 9", "7 or swap", "8, may split", "9 or back 6", "forward 10",
                                         "11 or back 1", "12 or start", "out and bump"};
  switch (which) {
  case 0: // the frame
    d << "cel\n" << Shape("rect", kCardX, kCardY, kCardW, kCardH, "3A2A10");
    d << Shape("rect", kCardX + 3, kCardY + 3, kCardW - 6, kCardH - 6, "FBF6E6");
    break;
  case 1: // faces
    // Face v is cel v - 1, and so is its hint in kHints.
    for (int v = 1; v <= 13; ++v) {
      char number[8];
      std::snprintf(number, sizeof number, "%d", v);
      // The lowest 34 pixels stay free for the no-move mark and the split count.
      d << "cel\n" << Text(kCardX + 6, kCardY + 6, kCardW - 12, 62, v == 13 ? "B02010" : "1A1A40", 52, number);
      d << Text(kCardX + 4, kCardY + 70, kCardW - 8, 18, "3A3A3A", 12, kHints[v - 1]);
      if (v == 13)
        d << Text(kCardX + 6, kCardY + 90, kCardW - 12, 22, "B02010", 16, "BUMP!");
    }
    break;
  case 2: // the discard: on its way, then on the pile
    d << "cel\n" << Shape("rect", 100, 140, 60, 76, "3A2A10") << Shape("rect", 102, 142, 56, 72, "E8E0C8");
    d << "cel\n" << Shape("rect", 142, 62, 54, 70, "3A2A10") << Shape("rect", 144, 64, 50, 66, "D8D0B8");
    d << Text(144, 86, 50, 20, "6A5A3A", 10, "used");
    break;
  case 3: // the deck's shadow
    // Has the deck's size but sits 5 pixels right and down, so a deck drawn over it leaves a strip
    // showing along those two edges.
    d << "cel\n" << Shape("rect", kDeckX + 5, kDeckY + 5, 90, 120, "5A4A2A");
    break;
  case 4: // a ticket that cannot be used
    // Starts 118 pixels down the card, below the lowest face text, which is BUMP! ending at 112.
    d << "cel\n" << Shape("rect", kCardX + 6, kCardY + 118, kCardW - 12, 26, "C01818");
    d << Text(kCardX + 6, kCardY + 118, kCardW - 12, 26, "FFFFFF", 15, "NO MOVE");
    break;
  case 5: // the reshuffle picture
    // Fills the frame's inner area exactly, so the 3-pixel border stays visible round it.
    d << "cel\n" << Shape("rect", kCardX + 3, kCardY + 3, kCardW - 6, kCardH - 6, "2A4A8A");
    d << Text(kCardX + 6, kCardY + 50, kCardW - 12, 30, "FFFFFF", 20, "SHUFFLE");
    d << Text(kCardX + 6, kCardY + 84, kCardW - 12, 20, "FFFFFF", 12, "new tickets");
    break;
  default: // the steps left of a split 8
    // Cel n - 1 shows n steps left. The count runs from 1 to 7, so nothing is drawn for 0 or for a
    // whole 8.
    for (int n = 1; n <= 7; ++n) {
      char text[32];
      std::snprintf(text, sizeof text, "%d left", n);
      d << "cel\n" << Shape("rect", kCardX + 10, kCardY + 116, kCardW - 20, 26, "1A6A2A");
      d << Text(kCardX + 10, kCardY + 116, kCardW - 20, 26, "FFFFFF", 15, text);
    }
    break;
  }
  return d.str();
}

std::string TurnFrame() {
  std::ostringstream d;
  d << "size 100 112\ncel\n";
  // Four frames, each a pixel further in, build up a thick border: from 94 by 106 at (0, 0) to 88
  // by 100 at (3, 3).
  for (int i = 0; i < 4; ++i)
    d << Shape("frame", i, i, 94 - 2 * i, 106 - 2 * i, "FFD820");
  return d.str();
}

std::string BumpEffect(int colour) {
  std::ostringstream d;
  d << "size 48 52\n";
  for (int cel = 0; cel < 3; ++cel) {
    // The radius grows 12, 18, 24 about (24, 26). The last disc is 48 wide and fills the picture's
    // width, so a larger step would be clipped.
    const int r = 12 + cel * 6;
    d << "cel\n" << Shape("disc", 24 - r, 26 - r, 2 * r, 2 * r, "FFF4A0");
    d << Shape("disc", 24 - r + 4, 26 - r + 4, 2 * r - 8, 2 * r - 8, kColour[colour]);
    d << Text(0, 18, 48, 16, "FFFFFF", 12, "BUMP");
  }
  return d.str();
}

std::string FinishEffect(int colour) {
  std::ostringstream d;
  d << "size 640 480\n";
  const BumperPoint f = bumpertrack::FinishCentre(colour);
  for (int cel = 0; cel < 6; ++cel) {
    // The ring of eight dots widens from 10 to 35 pixels and turns 10 degrees a cel, with white
    // and coloured dots alternating.
    const int r = 10 + cel * 5;
    d << "cel\n";
    for (int k = 0; k < 8; ++k) {
      const double a = (k * 45 + cel * 10) * M_PI / 180;
      const int x = f.x + int(std::cos(a) * r), y = f.y + int(std::sin(a) * r);
      d << Shape("disc", x - 4, y - 4, 8, 8, k % 2 ? "FFFFFF" : kColour[colour]);
    }
  }
  return d.str();
}

std::string SwapEffect() {
  std::ostringstream d;
  d << "size 36 32\n";
  // At 20 degrees a cel, cel 18 has made the full 360 and matches cel 0, so the turn ends as it
  // began.
  for (int cel = 0; cel < 19; ++cel) {
    const double a = cel * 20 * M_PI / 180, r = 15;
    P c[4];
    for (int k = 0; k < 4; ++k)
      c[k] = {18 + std::cos(a + k * M_PI / 2) * r, 16 + std::sin(a + k * M_PI / 2) * r};
    d << "cel\n" << QuadLine("quadline", c, "FFFFFF");
  }
  return d.str();
}

std::string ChoicePanel() {
  return "size 116 96\ncel\n" + Shape("rect", 0, 0, 116, 96, "3A2A10") + Shape("rect", 2, 2, 112, 92, "F4EED8") +
         Text(4, 3, 108, 16, "3A2A10", 12, "Swap or bump?");
}

// Each button picture has the panel's full size and places its button by row, so panel and buttons
// go at one position. Row 2 runs from 69 to 90, still inside the panel's 94-pixel inner edge.
std::string ChoiceButton(int row, const char *label) {
  std::ostringstream d;
  d << "size 116 96\n";
  const char *faces[4] = {"D8CCA8", "A89870", "C0C0C0", "F0E4C0"};
  for (int state = 0; state < 4; ++state)
    d << "cel\n"
      << Shape("rect", 8, 21 + row * 24, 100, 21, "3A2A10")
      << Shape("rect", 9, 22 + row * 24, 98, 19, faces[state], label);
  return d.str();
}

std::string DebugButton() {
  std::ostringstream d;
  d << "size 18 22\n";
  const char *faces[4] = {"D8D0B8", "A09878", "C0C0C0", "F0E8D0"};
  for (int state = 0; state < 4; ++state)
    d << "cel\n" << Shape("rect", 0, 0, 18, 22, "3A2A10") << Shape("rect", 1, 1, 16, 20, faces[state]);
  return d.str();
}
} // namespace

// Builds the drawing afresh on each call from the functions that BuildBumperViews uses, so text
// and sprite agree.
std::string BumperViewDrawing(uint32_t number) {
  if (number == 3017000)
    return Board();
  if (number >= 3017010 && number <= 3017013)
    return Deck(int(number - 3017010));
  if (number >= 3017020 && number <= 3017026)
    return CardViews(int(number - 3017020));
  return {};
}

// Drawings are all made before the first is encoded. An error ends the work at once, and sprites
// added before it stay in the packages.
std::string BuildBumperViews(Packages &packages, const std::filesystem::path &package) {
  struct Item {
    uint32_t number;
    std::string drawing;
  };
  std::vector<Item> items = {{3017000, Board()},       {3017001, SpaceCels(true)}, {3017002, Corners()},
                             {3017003, TurboMarkers()}, {3017004, TurnFrame()},     {3017005, SpaceCels(false)},
                             {3017070, ChoicePanel()},  {3017071, ChoiceButton(0, "Swap")},
                             {3017072, ChoiceButton(1, "Bump")}, {3017073, SwapEffect()},
                             {3017074, ChoiceButton(2, "Cancel")}, {3100010, DebugButton()}};
  for (int c = 0; c < 4; ++c) {
    items.push_back({uint32_t(3017010 + c), Deck(c)});
    items.push_back({uint32_t(3017030 + c), Cars(c, false)});
    items.push_back({uint32_t(3017040 + c), Cars(c, true)});
    items.push_back({uint32_t(3017050 + c), BumpEffect(c)});
    items.push_back({uint32_t(3017060 + c), FinishEffect(c)});
  }
  for (int k = 0; k <= 6; ++k)
    items.push_back({uint32_t(3017020 + k), CardViews(k)});
  for (const Item &item : items) {
    std::string error;
    // Success is judged by the error text, which is passed on with the view's number so that the
    // failing drawing can be found.
    const std::vector<uint8_t> bytes = MakeDrawnSprite(item.drawing, error);
    if (!error.empty())
      return "bumper view " + std::to_string(item.number) + ": " + error;
    if (std::string added = packages.Add(package, kResTEX, item.number, bytes); !added.empty())
      return added;
  }
  return {};
}
} // namespace discbuilder
