/*
 * Draws the views of a battleships game from simple labelled shapes and adds them to a package
 * under fixed resource numbers. The drawing functions fill one Canvas a cel, in cel order, and
 * Sprite turns that list into the bytes of one TEX resource. Positions, path lengths and ship view
 * numbers come from BattleGeometry, so the pictures follow the same geometry as the rules.
 * BuildBattleShipsViews gathers the finished views first and then hands them to the package,
 * stopping at the first error.
 */
#include "battleships.h"
#include "battleships/rules/BattleGeometry.h"
#include "platform/texbuilder.h"
#include "tools/rescompile/encode.h"
#include "platform/restype.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace discbuilder {
namespace {
using BattleGeometry::Point;
// Sprite gives pixels of this colour alpha 0 and others 255. A shape meant to be seen must not use
// it.
const uint32_t kKey = 0xFF00FF;

// One cel in the making: layers placed relative to the view's position, which itself lies at
// origin on the canvas. A picture that reaches left of or above its view needs a positive origin
// to stay on the canvas.
struct Canvas {
  rescompile::Picture picture;
  Point origin; // the view's position on the canvas
  Canvas(int width, int height, Point at = {}) : origin(at) {
    picture.width = width;
    picture.height = height;
    picture.key = kKey;
  }
  // A shape at screen-relative place (relative to the view's position).
  Canvas &Add(const char *shape, int x, int y, int w, int h, uint32_t colour, const std::string &label = "",
              int textSize = 0) {
    rescompile::Layer layer;
    layer.shape = shape;
    layer.x = x + origin.x;
    layer.y = y + origin.y;
    // A size of 0 or less becomes 1. The first ring of Burst depends on it: r = 3 makes its inner
    // disc 2 * 3 - 6 = 0 wide and 3 - 4 = -1 high.
    layer.width = std::max(1, w);
    layer.height = std::max(1, h);
    layer.colour = colour;
    layer.label = label;
    layer.textSize = textSize;
    picture.layers.push_back(layer);
    // Returning the canvas lets calls be chained. The order of calls matters, since the drawings
    // paint later shapes over earlier ones.
    return *this;
  }
};

// The cels' pictures as a sprite whose offsets are relative to each canvas' origin.
std::vector<uint8_t> Sprite(const std::vector<Canvas> &cels) {
  TEX tex;
  for (const Canvas &cel : cels) {
    std::vector<uint32_t> pixels = rescompile::DrawPicture(cel.picture);
    std::vector<uint8_t> rgba;
    rgba.reserve(4 * pixels.size());
    for (uint32_t p : pixels)
      for (uint8_t v : {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p == kKey ? 0 : 255)})
        rgba.push_back(v);
    tex.AddImage(rgba.data(), cel.picture.width, cel.picture.height, 4, true, true);
  }
  // The TEX knows nothing of the origins, so the offsets are corrected in the serialized bytes.
  // With an origin of (10, 20), a stored offset of (6, 6) becomes (-4, -14).
  std::vector<uint8_t> bytes = SerializedSprite(tex);
  // Walk the cels: {w, h, 0, 0, x offset, y offset} then the rows, each a size and codes.
  size_t at = 8 + 768;
  // Values are little-endian. Reading them as signed 16-bit numbers lets offsets be negative, and
  // put16 writes those back in two's complement.
  auto get16 = [&](size_t i) { return int(int16_t(bytes[i] | bytes[i + 1] << 8)); };
  auto put16 = [&](size_t i, int v) {
    bytes[i] = uint8_t(v);
    bytes[i + 1] = uint8_t(uint16_t(v) >> 8);
  };
  const int loops = get16(at);
  at += 2;
  // Counts cels across loops and is not reset for each loop, because the canvases were added as
  // one sequence.
  size_t index = 0;
  for (int l = 0; l < loops; ++l) {
    const int count = get16(at);
    at += 2;
    for (int c = 0; c < count; ++c, ++index) {
      const int height = get16(at + 2);
      if (index < cels.size()) {
        put16(at + 8, get16(at + 8) - cels[index].origin.x);
        put16(at + 10, get16(at + 10) - cels[index].origin.y);
      }
      at += 12;
      // A row's size leaves out its own two bytes, hence the 2 added. The mask undoes the sign
      // extension of get16, so a size of 0x8000 or more still moves forwards. The walk must pass
      // over each row to find the next cel's header.
      for (int r = 0; r < height; ++r)
        at += 2 + size_t(get16(at) & 0xFFFF);
    }
  }
  return bytes;
}

// Takes the same amount from each channel and stops at 0, so no channel borrows from the next.
// Darker(0x1E4E78, 12) is 0x12426C.
uint32_t Darker(uint32_t rgb, int by) {
  auto ch = [&](int shift) { return uint32_t(std::max(0, int((rgb >> shift) & 0xFF) - by)) << shift; };
  return ch(16) | ch(8) | ch(0);
}

const uint32_t kSea = 0x1E4E78, kDeepSea = 0x123650, kGrey = 0x8C96A0, kDarkGrey = 0x4A5058, kRed = 0xD02828,
               kWhite = 0xF0F0F0, kYellow = 0xF0C838, kOrange = 0xF08020, kPanel = 0x2A3440;
// Indexed by ship type, 0 to 4, in the type order that BattleShipLength and the tables in Sinking
// are also indexed by.
const char kLetters[] = "ABDSP";

// ---- the room and the fleet board ----

std::vector<uint8_t> RoomPicture() {
  Canvas c(640, 480);
  c.Add("rect", 0, 0, 640, 480, kDeepSea);
  c.Add("rect", 0, 0, 640, 22, 0x0C2234);
  c.Add("rect", 200, 380, 240, 60, kPanel);
  c.Add("frame", 200, 380, 240, 60, kDarkGrey);
  // Under the aiming grid, which shows through the board's opening.
  c.Add("rect", 213, 87, 216, 188, 0x0A1A28);
  return Sprite({c});
}

std::vector<uint8_t> BoardView() {
  Canvas c(640, 480);
  // The aiming grid's frame: the board has an opening where the grid lies below it, with
  // the grid's row letters and column numbers around it.
  c.Add("rect", 197, 71, 236, 16, kPanel).Add("rect", 197, 275, 236, 6, kPanel);
  // The four strips leave x 213 to 429 and y 87 to 275 unpainted, so that area keeps the key
  // colour and turns transparent. It is 216 x 188, exactly the dark patch in RoomPicture; a change
  // to one needs the other changed too.
  c.Add("rect", 197, 87, 16, 188, kPanel).Add("rect", 429, 87, 6, 188, kPanel);
  c.Add("border", 197, 71, 238, 210, kGrey);
  // Labels take their place and size from the aiming squares, whose widths and heights differ by
  // column and row. Columns read 1 to 10 and rows A to J.
  for (int i = 0; i < 10; ++i) {
    c.Add("text", BattleGeometry::AimSquareX(i), 72, BattleGeometry::AimSquareWidth(i), 14, kWhite, std::to_string(i + 1), 9);
    c.Add("text", 198, BattleGeometry::AimSquareY(0, i), 14, BattleGeometry::AimSquareHeight(i), kWhite,
          std::string(1, char('A' + i)), 9);
  }
  // The fleet board: row strips of its perspective, darker every other row, cell marks.
  const int top = BattleGeometry::FleetY(0), bottom = BattleGeometry::FleetY(9) + 12;
  for (int y = top; y <= bottom; ++y) {
    const int row = std::clamp((y - top) * 10 / (bottom - top + 1), 0, 9);
    const int left = BattleGeometry::FleetRowLeft(row) - 14, right = BattleGeometry::FleetRowRight(row) + 14;
    c.Add("rect", left, y, right - left, 1, row % 2 ? kSea : Darker(kSea, 12));
  }
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      c.Add("rect", BattleGeometry::FleetX(x, y), BattleGeometry::FleetY(y), 2, 1, 0x6890B0);
  return Sprite({c});
}

// ---- the aiming squares: 0 open, 1 targeted, 2 miss, 3 hit, 4 sunk, 5 unhit enemy ship ----

std::vector<uint8_t> AimSquare(int w, int h) {
  // The cel number is the state of the square, so the order of the fills must match the list
  // above. Cels 0 and 5 are told apart by their fill alone.
  std::vector<Canvas> cels;
  const uint32_t fills[6] = {0x244A6A, 0x5A6A20, 0x3A6A8A, 0x9A2A2A, 0x5A1010, 0x707880};
  for (int cel = 0; cel < 6; ++cel) {
    Canvas c(w, h);
    c.Add("rect", 0, 0, w, h, fills[cel]).Add("border", 0, 0, w, h, 0x0A1A28);
    // The small disc repeats the square's own fill, which turns the yellow disc into a ring.
    if (cel == 1)
      c.Add("disc", w / 2 - 5, h / 2 - 5, 10, 10, kYellow).Add("disc", w / 2 - 2, h / 2 - 2, 4, 4, fills[cel]);
    if (cel == 2)
      c.Add("disc", w / 2 - 3, h / 2 - 3, 6, 6, kWhite);
    if (cel == 3)
      c.Add("disc", w / 2 - 6, h / 2 - 6, 12, 12, kOrange).Add("disc", w / 2 - 3, h / 2 - 3, 6, 6, kRed);
    if (cel == 4)
      c.Add("text", 0, 0, w, h, kRed, "X", 14);
    cels.push_back(c);
  }
  return Sprite(cels);
}

// ---- the ships on the fleet board, one view a position ----

std::vector<uint8_t> ShipView(int type, int orientation, int x, int y) {
  // Both this point and the fire points are screen positions, so their difference places each
  // segment relative to the view.
  const Point origin = BattleGeometry::ShipViewPoint(type, orientation, x, y);
  const int length = BattleShipLength(type);
  // The hull lies below its segments' fire points, which sit on its superstructure.
  const int deckDrop = 14;
  std::vector<Point> deck, tops;
  for (int i = 0; i < length; ++i) {
    Point p = BattleGeometry::ShipFirePoint(type, orientation, x, y, i);
    tops.push_back({p.x - origin.x, p.y - origin.y});
    deck.push_back({p.x - origin.x, p.y - origin.y + deckDrop});
  }
  // Starts far beyond any screen position, so the first segment always replaces it.
  int minX = 1 << 20, minY = 1 << 20;
  for (const Point &p : tops) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
  }
  // Puts the leftmost segment at x 14 and the topmost at y 10 of the canvas, leaving room for the
  // discs, which reach 9 pixels left of a segment. If the smallest values are (20, 10), the origin
  // is (-6, 0): the segment is drawn at 20 - 6 = 14, and Sprite later takes the -6 off again, so
  // its place on screen is unchanged.
  const Point at{-minX + 14, -minY + 10};
  Canvas c(200, 120, at);
  const uint32_t hull = Darker(kGrey, 10 * type);
  // All the dark edges go down before any hull disc. In a single pass, the edge of one segment
  // would cover part of the hull of the segment before it.
  for (const Point &p : deck)
    c.Add("disc", p.x - 9, p.y - 4, 18, 9, Darker(hull, 30));
  for (const Point &p : deck)
    c.Add("disc", p.x - 7, p.y - 4, 14, 7, hull);
  // Each mast runs from 2 below its fire point to 2 above the deck point, 14 - 4 = 10 pixels.
  // Alternating colours keep neighbouring segments apart.
  for (size_t i = 0; i < tops.size(); ++i)
    c.Add("rect", tops[i].x - 2, tops[i].y + 2, 4, deckDrop - 4, i % 2 ? kDarkGrey : Darker(hull, 20));
  c.Add("text", deck[0].x - 6, deck[0].y - 5, 12, 10, kWhite, std::string(1, kLetters[type]), 8);
  return Sprite({c});
}

// ---- the set-up screen ----

std::vector<uint8_t> SetupBackground() {
  Canvas c(640, 480);
  c.Add("rect", 0, 0, 640, 480, 0x18283A);
  c.Add("rect", 40, 40, 560, 316, kPanel).Add("frame", 40, 40, 560, 316, kGrey);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const Point p = BattleGeometry::SetupCellPoint(x, y);
      // Cell points are relative to (92, 84). The 2 pixels taken off here, and in the labels
      // below, start each 23 x 22 square a little before its point.
      c.Add("rect", 92 + p.x - 2, 84 + p.y - 2, 23, 22, kSea).Add("border", 92 + p.x - 2, 84 + p.y - 2, 23, 22, 0x0A1A28);
    }
  for (int i = 0; i < 10; ++i) {
    const Point col = BattleGeometry::SetupCellPoint(i, 0), row = BattleGeometry::SetupCellPoint(0, i);
    c.Add("text", 92 + col.x - 2, 84 - 18, 23, 14, kWhite, std::to_string(i + 1), 10);
    c.Add("text", 92 - 22, 84 + row.y - 2, 18, 22, kWhite, std::string(1, char('A' + i)), 10);
  }
  c.Add("rect", 334, 84, 222, 244, 0xC8D2DC).Add("border", 334, 84, 222, 244, kGrey);
  c.Add("rect", 225, 46, 200, 24, 0xC8D2DC).Add("rect", 0, 356, 640, 68, 0xC8D2DC);
  return Sprite({c});
}

// The cel number is 5 * variant + type: type 2 lying along x and selected is variant 3, so cel 17.
std::vector<uint8_t> SetupShips() {
  std::vector<Canvas> cels;
  for (int variant = 0; variant < 4; ++variant) // along y, along x, the same selected
    for (int type = 0; type < 5; ++type) {
      const int length = BattleShipLength(type);
      const bool alongX = variant % 2 == 1, selected = variant >= 2;
      // Cells are 24 wide and 23 high here, less 4 pixels at the end. A ship of length 3 is 68 x
      // 19 along x and 20 x 65 along y.
      const int w = alongX ? 24 * length - 4 : 20, h = alongX ? 19 : 23 * length - 4;
      Canvas c(w + 4, h + 4);
      const uint32_t colour = selected ? 0xC8B040 : kGrey;
      c.Add("disc", 0, 0, w, h, Darker(colour, 40)).Add("disc", 2, 2, w - 4, h - 4, colour);
      c.Add("text", 0, 0, w, h, 0x101010, std::string(1, kLetters[type]), 11);
      cels.push_back(c);
    }
  return Sprite(cels);
}

// One cel a ship type, centred on x 100. At 36 pixels a segment, a length of 5 takes 180 of the
// canvas's 200, from x 10 to 190.
std::vector<uint8_t> ShipPictures() {
  std::vector<Canvas> cels;
  for (int type = 0; type < 5; ++type) {
    const int length = BattleShipLength(type);
    Canvas c(200, 70);
    const int w = 36 * length;
    c.Add("disc", 100 - w / 2, 30, w, 22, kDarkGrey).Add("rect", 100 - w / 2 + 10, 30, w - 20, 11, kGrey);
    c.Add("rect", 92, 14, 16, 16, kGrey).Add("text", 0, 30, 200, 22, kWhite, std::string(1, kLetters[type]), 14);
    cels.push_back(c);
  }
  return Sprite(cels);
}

// A button of a screen view at (0, 0): four looks at one place.
std::vector<uint8_t> ScreenButton(int x, int y, int w, int h, uint32_t colour, const char *label) {
  // The canvas is the whole screen, so the button's place travels in the cel's offset and the view
  // itself can stay at (0, 0).
  std::vector<Canvas> cels;
  for (int cel = 0; cel < 4; ++cel) {
    Canvas c(640, 480);
    // Cel 0 is the plain look, 1 the darker one with a white frame, 2 the grey one and 3 the
    // lighter one. The lighter fill is a plain sum, so each channel of colour must be at most 0xEF
    // or it carries into the next; 0x60A060 becomes 0x70B070.
    const uint32_t fill = cel == 1 ? Darker(colour, 40) : cel == 2 ? 0x707070 : cel == 3 ? colour + 0x101010 : colour;
    c.Add("rect", x, y, w, h, fill).Add("frame", x, y, w, h, cel == 1 ? kWhite : 0x202020);
    c.Add("text", x, y, w, h, cel == 2 ? 0xA0A0A0 : 0x101010, label, 12);
    cels.push_back(c);
  }
  return Sprite(cels);
}

// ---- the firing panel ----

std::vector<uint8_t> MissileCell(int side) {
  std::vector<Canvas> cels;
  for (int n = 0; n <= 6; ++n) {
    // Narrow enough that no cel's place reaches the aiming grid's row letters.
    Canvas c(44, 180);
    c.Add("rect", 0, 0, 42, 176, kPanel).Add("frame", 0, 0, 42, 176, kGrey);
    // Slot 0 is the lowest, at y 148, and slot 5 the highest, at y 28. Cel n lights slots 0 to n -
    // 1, so cel 0 shows none lit and cel 6 all six.
    for (int i = 0; i < 6; ++i)
      c.Add("rect", 6, 148 - 24 * i, 30, 18, i < n ? (side == 2 ? 0x40C060 : 0xC06040) : 0x303840);
    c.Add("text", 0, 150, 42, 24, kWhite, std::to_string(n), 14);
    cels.push_back(c);
  }
  return Sprite(cels);
}

std::vector<uint8_t> PanelButton(const char *label, uint32_t colour) {
  std::vector<Canvas> cels;
  for (int cel = 0; cel < 3; ++cel) {
    // The grey look is a smaller picture than the other two, so the canvas, frame and text size
    // are chosen anew for each cel.
    const int w = cel == 2 ? 60 : 88, h = cel == 2 ? 16 : 32;
    Canvas c(w, h);
    const uint32_t fill = cel == 1 ? Darker(colour, 50) : cel == 2 ? 0x585858 : colour;
    c.Add("rect", 0, 0, w, h, fill).Add("frame", 0, 0, w, h, 0x101010);
    c.Add("text", 0, 0, w, h, cel == 2 ? 0x909090 : kWhite, label, cel == 2 ? 9 : 13);
    cels.push_back(c);
  }
  return Sprite(cels);
}

std::vector<uint8_t> StatusPanel() {
  Canvas c(130, 34);
  c.Add("rect", 0, 0, 130, 34, 0xC8D2DC).Add("frame", 0, 0, 130, 34, kGrey);
  return Sprite({c});
}

// ---- launchers, missiles and effects: one cel a path point ----

std::vector<uint8_t> Launcher(int cels, int side, int size) {
  // The launcher rises out of its base over the cels: the top moves up by rise while the height
  // grows by as much, so the bottom stays at y 100.
  std::vector<Canvas> out;
  for (int cel = 0; cel < cels; ++cel) {
    Canvas c(200, 120);
    // Four cels rise 0, 10, 20 and 30. A single cel is drawn fully raised, which also avoids
    // dividing by cels - 1 = 0.
    const int rise = cels > 1 ? 30 * cel / (cels - 1) : 30;
    const int w = 60 + 8 * size;
    c.Add("rect", 20, 70 - rise, w, 30 + rise, kDarkGrey).Add("frame", 20, 70 - rise, w, 30 + rise, kGrey);
    // The tube stands 10 pixels in from the left end when side is set, otherwise 10 in from the
    // right end: w - 24 plus its width of 14 leaves 10.
    c.Add("rect", 20 + (side ? 10 : w - 24), 60 - rise, 14, 12, kGrey);
    out.push_back(c);
  }
  return Sprite(out);
}

// The view's position is the middle of the canvas, so a cel is centred roughly on its path point.
// With smoke set, incoming has no effect.
std::vector<uint8_t> Missile(int cels, bool smoke, bool incoming) {
  std::vector<Canvas> out;
  for (int cel = 0; cel < cels; ++cel) {
    Canvas c(40, 40, {20, 20});
    if (smoke) {
      // The puff's radius runs 4, 5, 6, 7 and starts again, so the trail pulses along the path.
      const int r = 4 + cel % 4;
      c.Add("disc", -r, -r + 4, 2 * r, 2 * r, 0xB0B0B0);
    } else {
      // An incoming missile keeps its length of 10. An outgoing one shrinks with distance: over 16
      // cels it goes from 14 to 14 - 120 / 16 = 7.
      const int len = incoming ? 10 : 14 - cel * 8 / std::max(1, cels);
      c.Add("disc", -3, -len / 2, 6, len, kWhite).Add("disc", -2, len / 2 - 2, 4, 4, kOrange);
    }
    out.push_back(c);
  }
  return Sprite(out);
}

// centre is the burst's middle relative to the view's position. The origin cancels it out, so the
// burst lies at (120, 100) on the canvas whatever centre is, and only the offsets differ.
std::vector<uint8_t> Burst(int cels, Point centre, uint32_t colour, bool ring) {
  std::vector<Canvas> out;
  for (int cel = 0; cel < cels; ++cel) {
    Canvas c(240, 200, {120 - centre.x, 100 - centre.y});
    // Grows by 3 a cel: 3 to 24 over eight cels, 3 to 30 over ten.
    const int r = 3 + 3 * cel;
    // A ring is half as high as it is wide, as if lying on the water. Its inside is painted in the
    // sea colour, not left transparent, so it hides what lies beneath.
    if (ring)
      c.Add("disc", centre.x - r, centre.y - r / 2, 2 * r, r, colour).Add("disc", centre.x - r + 3, centre.y - r / 2 + 2,
                                                                          2 * r - 6, r - 4, kSea);
    else
      c.Add("disc", centre.x - r, centre.y - r, 2 * r, 2 * r, colour).Add("disc", centre.x - r / 2, centre.y - r / 2,
                                                                          r, r, kYellow);
    out.push_back(c);
  }
  return Sprite(out);
}

std::vector<uint8_t> Fire() {
  std::vector<Canvas> out;
  for (int cel = 0; cel < 16; ++cel) {
    Canvas c(20, 24, {10, 20});
    // Cels 0 to 10 grow from 4 to 14 pixels, then cels 11 to 15 flicker between 15 and 12. The
    // foot of the flame stays at the view's position throughout.
    const int h = cel < 11 ? 4 + cel : 12 + (cel % 2) * 3;
    c.Add("disc", -4, -h, 8, h, kOrange).Add("disc", -2, -h / 2, 4, h / 2, kYellow);
    out.push_back(c);
  }
  return Sprite(out);
}

// A sinking ship: it tilts and goes under, then rings on the water.
std::vector<uint8_t> Sinking(int type, bool alongX) {
  // Where the view lies relative to the ship, by ship type, one table for each direction.
  static const Point kOffsetY[5] = {{-84, -37}, {-47, -16}, {-39, 7}, {-22, -1}, {-21, 0}};
  static const Point kOffsetX[5] = {{-70, -8}, {-60, 0}, {-66, -19}, {-35, -8}, {-57, -11}};
  const Point offset = alongX ? kOffsetX[type] : kOffsetY[type];
  // Turned round, the offset gives the ship's place seen from the view: type 0 along y has (-84,
  // -37), so the ship is drawn at (84, 43). The origin below then brings it to (150, 100) on the
  // canvas.
  const Point ship{-offset.x, -offset.y + 6};
  std::vector<Canvas> out;
  const int length = BattleShipLength(type);
  for (int cel = 0; cel < 12; ++cel) {
    Canvas c(300, 200, {150 - ship.x, 100 - ship.y});
    // The hull loses one pixel a segment in length with each cel, and its lower edge drops one
    // pixel, since y + h is ship.y + cel. After cel 8 only the rings remain.
    const int w = 14 * length - cel * length, h = std::max(2, 10 - cel);
    if (cel < 9)
      c.Add("disc", ship.x - w / 2, ship.y - h + cel, w, h, Darker(kGrey, 8 * cel));
    // The rings come after the hull, so their sea-coloured inside covers more of it as it sinks.
    c.Add("disc", ship.x - 4 - 2 * cel, ship.y + 2, 8 + 4 * cel, 4 + cel, 0x5A8AB0);
    c.Add("disc", ship.x - 2 - 2 * cel, ship.y + 3, 4 + 4 * cel, 2 + cel, kSea);
    out.push_back(c);
  }
  return Sprite(out);
}

// ---- the miniature grid panel: 0 background, 1 and 2 the peek button, 5 to 8 the cells ----
// The code puts the name strip over the panel's top, the character (100 x 84) at (14, 23) and
// each cell's view at (5 + 10x, 6 + 10y); a cell's mark is drawn 10 right and 101 down of its
// view, so the grid fills the well from (15, 107), under the character, as the panel's unseen
// 100 x 100 rectangle there has it. The peek button lies under the grid.

const int kPanelWidth = 122, kPanelHeight = 232;
// Added to a cell's view position, this must land on the squares drawn in cel 0. Cell (3, 2) has
// its view at (35, 26) and its mark at (45, 127), which is 15 + 30 and 107 + 20.
const Point kCellMark{10, 101};

std::vector<uint8_t> Miniature() {
  std::vector<Canvas> out;
  for (int cel = 0; cel <= 8; ++cel) {
    Canvas c(kPanelWidth, kPanelHeight);
    const int mx = kCellMark.x, my = kCellMark.y;
    switch (cel) {
    case 0:
      c.Add("rect", 0, 0, kPanelWidth, kPanelHeight, 0xC8D2DC).Add("frame", 0, 0, kPanelWidth, kPanelHeight, kGrey);
      c.Add("rect", 10, 24, 108, 82, 0xA8B8C8);
      // The well is 102 wide and high: ten cells of 10 with a pixel of margin on both sides.
      c.Add("rect", 14, 106, 102, 102, kDeepSea);
      for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
          c.Add("rect", 15 + 10 * i, 107 + 10 * j, 9, 9, kSea);
      break;
    case 1:
    case 2:
      c.Add("rect", 14, 211, 102, 16, cel == 2 ? 0x808890 : 0x505860).Add("text", 14, 211, 102, 16, kWhite, "PEEK", 9);
      break;
    case 5:
      c.Add("disc", mx, my, 9, 9, kWhite);
      break;
    case 6:
      c.Add("rect", mx, my, 9, 9, kRed);
      break;
    case 7:
      c.Add("rect", mx, my, 9, 9, 0x601010);
      break;
    case 8:
      c.Add("rect", mx, my, 9, 9, kGrey);
      break;
    default:
      // Cels 3 and 4 hold a single pixel; they keep the cell marks at numbers 5 to 8.
      c.Add("rect", mx, my, 1, 1, kPanel);
    }
    out.push_back(c);
  }
  return Sprite(out);
}

// The winner's marker of the score dialogs: a gold medal on a blue ribbon, 10 x 20, not red,
// so it is not taken for a hit. Battling Ships puts it 10 left of and 7 above the winner's
// ships-sunk cell: the medal hangs in the 10-pixel gap before that column, level with the row.
std::vector<uint8_t> Marker() {
  Canvas c(10, 20);
  c.Add("down", 1, 0, 8, 9, 0x3050B0).Add("disc", 0, 9, 10, 10, 0x806010).Add("disc", 1, 10, 8, 8, kYellow);
  return Sprite({c});
}
} // namespace

// Returns "" when each view has been added, otherwise the first error. Views before the failing
// one have by then already been passed to the package.
std::string BuildBattleShipsViews(Packages &packages, const std::filesystem::path &package) {
  std::vector<std::pair<uint32_t, std::vector<uint8_t>>> views;
  views.push_back({28000, RoomPicture()});
  views.push_back({28001, BoardView()});
  views.push_back({28002, MissileCell(3)});
  views.push_back({28003, MissileCell(2)});
  views.push_back({28004, AimSquare(21, 18)});
  views.push_back({28005, AimSquare(22, 20)});
  views.push_back({28006, AimSquare(22, 18)});
  views.push_back({28007, AimSquare(21, 19)});
  views.push_back({28011, ShipPictures()});
  views.push_back({28013, SetupShips()});
  for (int type = 0; type < kBattleShips; ++type) {
    // The number of starting cells along the ship's own direction: a length of 5 fits at 0 to 5,
    // so 6. Orientation 0 runs along y and limits y; orientation 1 runs along x and limits x.
    const int free = 11 - BattleShipLength(type);
    for (int y = 0; y < free; ++y)
      for (int x = 0; x < 10; ++x)
        views.push_back({uint32_t(BattleGeometry::ShipView(type, 0, x, y)), ShipView(type, 0, x, y)});
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < free; ++x)
        views.push_back({uint32_t(BattleGeometry::ShipView(type, 1, x, y)), ShipView(type, 1, x, y)});
  }
  views.push_back({28774, PanelButton("CLEAR", 0xC0A040)});
  views.push_back({28775, PanelButton("FIRE", 0xC04030)});
  // A launcher needs as many cels as its path has points, so the count is taken from the path's
  // length.
  views.push_back({28778, Launcher(BattleGeometry::PathLength(1), 1, 1)});
  views.push_back({28779, Launcher(BattleGeometry::PathLength(0), 0, 1)});
  // Even entries are drawn with side 0, odd ones with side 1, and each pair is a size larger: i =
  // 3 makes view 28783 from path 6, side 1, size 3.
  const int launcherKinds[6] = {2, 5, 3, 6, 4, 7}; // 28780 left 2, 28781 right 2, ...
  for (int i = 0; i < 6; ++i)
    views.push_back({uint32_t(28780 + i), Launcher(BattleGeometry::PathLength(launcherKinds[i]), i % 2, 2 + i / 2)});
  for (int i = 0; i < 8; ++i) { // right 28786.., left 28794..: missile then smoke
    // A missile's path is followed by its smoke's. For i = 5 the kind is 10, so view 28796 is the
    // missile on path 10 and 28797 the smoke on path 11.
    const int kind = i < 4 ? 16 + 2 * i : 8 + 2 * (i - 4);
    views.push_back({uint32_t(28786 + 2 * i), Missile(BattleGeometry::PathLength(kind), false, false)});
    views.push_back({uint32_t(28787 + 2 * i), Missile(BattleGeometry::PathLength(kind + 1), true, false)});
  }
  views.push_back({28802, Fire()});
  views.push_back({28803, Fire()});
  views.push_back({28804, Burst(8, {148, 0}, kWhite, true)});
  views.push_back({28805, Burst(10, {117, 48}, kOrange, false)});
  views.push_back({28806, Burst(8, {0, 0}, kWhite, true)});
  // Incoming shots use paths 24 and 26, with their smoke on 25 and 27. Views 28811 and 28812
  // repeat the two missile pictures under further numbers.
  views.push_back({28807, Missile(BattleGeometry::PathLength(24), false, true)});
  views.push_back({28808, Missile(BattleGeometry::PathLength(25), true, true)});
  views.push_back({28809, Missile(BattleGeometry::PathLength(26), false, true)});
  views.push_back({28810, Missile(BattleGeometry::PathLength(27), true, true)});
  views.push_back({28811, Missile(BattleGeometry::PathLength(24), false, true)});
  views.push_back({28812, Missile(BattleGeometry::PathLength(26), false, true)});
  // The views do not follow the type order, so this table maps one to the other. Each type takes
  // two numbers, along x first: i = 3 is type 4, in views 28819 and 28820.
  const int sinkTypes[5] = {1, 0, 2, 4, 3}; // 28813.. by view: battleship, carrier, destroyer, patrol, sub
  for (int i = 0; i < 5; ++i) {
    views.push_back({uint32_t(28813 + 2 * i), Sinking(sinkTypes[i], true)});
    views.push_back({uint32_t(28814 + 2 * i), Sinking(sinkTypes[i], false)});
  }
  views.push_back({28823, StatusPanel()});
  views.push_back({2455, Miniature()});
  views.push_back({2300604, Marker()});
  views.push_back({3007000, SetupBackground()});
  views.push_back({3007001, ScreenButton(463, 332, 80, 24, 0x60A060, "OK")});
  views.push_back({3007002, ScreenButton(343, 332, 100, 24, 0xA0A0C0, "ROTATE")});
  for (auto &[number, bytes] : views) {
    // An empty picture is reported with its number here, before anything is added for it.
    if (bytes.empty())
      return "battleships: view " + std::to_string(number) + " could not be drawn";
    if (std::string error = packages.Add(package, kResTEX, number, bytes); !error.empty())
      return error;
  }
  return "";
}
} // namespace discbuilder
