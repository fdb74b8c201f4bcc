/*
 * Paints a game's pictures pixel by pixel and stores each set in one package under its view
 * number. The helper functions return a Canvas, AddCel appends it to a TEX, and the view lambda in
 * BuildRavuroViews hands the finished TEX to Put. One error text is shared by the whole run: once
 * it is set, the remaining views are skipped and it becomes the result. Cels are numbered by the
 * order in which they are added, so inserting or dropping one shifts those after it in its view.
 */
#include "ravuro.h"
#include "argbcel.h"
#include "fonts.h"
#include "platform/restype.h"
#include "platform/texbuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace discbuilder {
namespace {
// Eight colours a person tells apart, each with a mark of its own drawn on the piece.
const uint32_t kColours[8] = {0xE03030, 0x2F6FE0, 0x30B040, 0xF0D020, 0xA040D0, 0xF08020, 0x20C0C0, 0xF060B0};

// A drawing surface with its origin at the top left, transparent until painted. Later drawing
// replaces earlier drawing, so the order of calls decides what lies on top.
struct Canvas {
  int w, h;
  std::vector<uint32_t> px; // 0xAARRGGBB, alpha 0 transparent
  Canvas(int width, int height) : w(width), h(height), px(size_t(width * height), 0) {}
  // Pixels outside the canvas are dropped, which lets shapes run over the border. The alpha is
  // stored, not blended with what was there, and the top byte of rgb is ignored.
  void Put(int x, int y, uint32_t rgb, int alpha = 255) {
    if (x >= 0 && y >= 0 && x < w && y < h)
      px[size_t(y * w + x)] = (uint32_t(alpha) << 24) | (rgb & 0xFFFFFF);
  }
  // The right and bottom limits are excluded: Fill(4, 4, w - 4, h - 4) leaves a border four pixels
  // wide on all sides.
  void Fill(int x0, int y0, int x1, int y1, uint32_t rgb) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        Put(x, y, rgb);
  }
  // Paints the pixels whose centres lie within the radius. The colour function receives the offset
  // from the disc's centre, so it can shade by direction or distance.
  void Disc(double cx, double cy, double r, const std::function<uint32_t(double, double)> &colour) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
      for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        if (dx * dx + dy * dy <= r * r)
          Put(x, y, colour(dx, dy));
      }
  }
  void Line(double x0, double y0, double x1, double y1, double width, uint32_t rgb) {
    const int n = int(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
    for (int i = 0; i <= n; ++i) {
      const double t = double(i) / n;
      Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, [&](double, double) { return rgb; });
    }
  }
};




// The mark of each colour, so that pieces differ by more than their hue.
void Mark(Canvas &c, int kind, double cx, double cy, double turn, uint32_t ink) {
  const double r = 6;
  switch (kind) {
  case 0: c.Disc(cx, cy, 3.5, [&](double, double) { return ink; }); break;
  case 1: c.Line(cx - r, cy, cx + r, cy, 2.5, ink); break;
  case 2: c.Line(cx - r, cy, cx + r, cy, 2.5, ink), c.Line(cx, cy - r, cx, cy + r, 2.5, ink); break;
  case 3: c.Line(cx - r, cy + r * 0.6, cx, cy - r, 2.5, ink), c.Line(cx, cy - r, cx + r, cy + r * 0.6, 2.5, ink); break;
  case 4: c.Line(cx - r, cy - r, cx + r, cy + r, 2.5, ink), c.Line(cx - r, cy + r, cx + r, cy - r, 2.5, ink); break;
  case 5: c.Line(cx, cy - r, cx, cy + r, 2.5, ink); break;
  case 6:
    // 2.094 radians is a third of a circle, so the three dots are evenly spaced.
    for (int i = 0; i < 3; ++i)
      c.Disc(cx + 5 * std::cos(turn + i * 2.094), cy + 5 * std::sin(turn + i * 2.094), 2, [&](double, double) { return ink; });
    break;
  default: c.Line(cx - r, cy - 2, cx + r, cy - 2, 2, ink), c.Line(cx - r, cy + 3, cx + r, cy + 3, 2, ink); break;
  }
}

// A ball of the colour with a shine that turns with the form (so a spin shows).
Canvas Ball(uint32_t colour, int form, bool lit, int kind, int style) {
  Canvas c(31, 31);
  // A form is a step of 30 degrees, so twelve forms make one full turn.
  const double turn = form * M_PI / 6;
  // The shine sits 7 pixels from the centre. At form 0 that is the upper left, near (10.8, 10.3).
  const double sx = 15.5 + 7 * std::cos(turn - 2.3), sy = 15.5 + 7 * std::sin(turn - 2.3);
  const uint32_t rim = style == 1 ? 0xFFFFFF : 0x101010;
  c.Disc(15.5, 15.5, 15, [&](double, double) { return lit ? 0xFFFFFF : rim; });
  // The smaller radius leaves 1.8 pixels of the first disc showing as the rim.
  c.Disc(15.5, 15.5, 13.2, [&](double dx, double dy) {
    // Here d is the distance from the shine, not from the ball's centre. The shade reaches its
    // darkest 16.25 pixels away, where d * 1.6 reaches 1 and is held there.
    const double d = std::hypot(dx + 15.5 - sx, dy + 15.5 - sy) / 26;
    return Mix(Mix(colour, 0xFFFFFF, lit ? 0.45 : 0.25), Mix(colour, 0x000000, 0.35), std::min(1.0, d * 1.6));
  });
  // A negative kind gives a ball without a mark.
  if (kind >= 0)
    Mark(c, kind, 15.5, 15.5, turn, style == 1 ? 0xFFFFFF : 0x181818);
  return c;
}

Canvas Bomb(int form, bool lit) {
  Canvas c(31, 31);
  // Brightens toward the upper left, where dx + dy is negative; the other half stays at the flat
  // dark colour.
  c.Disc(15.5, 17, 12, [&](double dx, double dy) { return Mix(0x303030, 0x909090, std::max(0.0, -(dx + dy) / 30)); });
  c.Line(18, 7, 23, 2, 3, 0x8B5A2B);
  // The spark changes colour on every other form, so it flickers as the forms play.
  const uint32_t spark = form % 2 ? 0xFFE040 : 0xFF8020;
  c.Disc(24, 2.5, lit ? 3.5 : 2.5, [&](double, double) { return spark; });
  return c;
}

Canvas Wild(int form, bool lit) {
  Canvas c(31, 31);
  c.Disc(15.5, 15.5, 15, [&](double dx, double dy) {
    const double a = std::atan2(dy, dx) + form * M_PI / 6;
    // Cuts the disc into eight slices of 45 degrees. The turn can carry the angle past a full
    // circle, and & 7 wraps it round: slice 10 becomes colour 2.
    const int slice = int(std::floor((a + M_PI) / (M_PI / 4))) & 7;
    return Mix(kColours[slice], 0xFFFFFF, lit ? 0.4 : 0.1);
  });
  c.Disc(15.5, 15.5, 5, [&](double, double) { return 0xFFFFFF; });
  return c;
}

Canvas WipePiece(int form) {
  Canvas c(31, 31);
  c.Disc(15.5, 15.5, 15, [&](double, double) { return 0x202830; });
  // Steps of 45 degrees, and the two bars cross at right angles, so the forms alternate between an
  // upright and a slanted cross.
  const double a = form * M_PI / 4;
  c.Line(15.5 - 10 * std::cos(a), 15.5 - 10 * std::sin(a), 15.5 + 10 * std::cos(a), 15.5 + 10 * std::sin(a), 4, 0xF0F0F0);
  c.Line(15.5 + 10 * std::sin(a), 15.5 - 10 * std::cos(a), 15.5 - 10 * std::sin(a), 15.5 + 10 * std::cos(a), 4, 0xF0F0F0);
  return c;
}

// The layers share one size and one origin, so they line up when drawn at the same place. What a
// layer does not paint stays transparent and lets the others show.
Canvas Board(int layer, int style) {
  const uint32_t panel = style ? 0x1C2A44 : 0x2A1E14, frame = style ? 0x6A8CC0 : 0xB08850, ceiling = style ? 0x8898B0 : 0x907050;
  Canvas c(290, 410);
  switch (layer) {
  case 0: // the play area and the waiting rail
    c.Fill(13, 19, 277, 348, panel);
    // Painting every second pixel of row 320 gives a dotted line.
    for (int x = 13; x < 277; x += 2)
      c.Put(x, 347 - 27, Mix(panel, 0xFF4040, 0.5)); // the dead zone's edge
    c.Fill(20, 360, 270, 400, Mix(panel, 0x000000, 0.3));
    break;
  case 1: c.Fill(13, 0, 277, 27, Mix(ceiling, 0x000000, 0.45)); break; // stacked a level at a time
  case 2:
    c.Fill(5, 12, 13, 352, frame), c.Fill(277, 12, 285, 352, frame), c.Fill(5, 348, 285, 356, frame);
    break;
  case 3:
    c.Fill(13, 8, 277, 19, ceiling);
    for (int x = 20; x < 277; x += 24)
      c.Fill(x, 10, x + 10, 17, Mix(ceiling, 0x000000, 0.3));
    break;
  default: c.Fill(5, 4, 285, 12, frame); break;
  }
  return c;
}

Canvas Shooter(int aim, bool lit) {
  Canvas c(80, 70);
  // Aim 35 points straight up and each step is 2 degrees, so aims 0 to 70 cover 70 degrees to
  // either side.
  const double a = (aim - 35) * 2 * M_PI / 180, cx = 39.5, cy = 49.5;
  c.Disc(cx, cy, 19, [&](double, double) { return lit ? 0xFFF0A0 : 0x707880; });
  // Disc can only paint opaque pixels, so the hole in the ring is painted black first and the loop
  // below turns black into transparent. The ring's own colours must therefore not be black, and
  // the barrel comes after the loop.
  c.Disc(cx, cy, 16.5, [&](double, double) { return 0x00000000; });
  for (int i = 0; i < c.w * c.h; ++i)
    if ((c.px[size_t(i)] & 0xFFFFFF) == 0)
      c.px[size_t(i)] = 0;
  c.Line(cx + 18 * std::sin(a), cy - 18 * std::cos(a), cx + 38 * std::sin(a), cy - 38 * std::cos(a), 4,
         lit ? 0xFFFF60 : 0xE0E0E0);
  return c;
}

// One or two lines of 10 points on a dark plate, 12 clear pixels on its left.
Canvas ControlLabel(const char *first, const char *second, std::string &error) {
  const int kMargin = 12;
  std::vector<RenderedLine> lines;
  // A null second text leaves a label of one line.
  for (const char *text : {first, second})
    if (text) {
      lines.push_back(RenderLine(FontFolder() / "DejaVuSans-Bold.ttf", 10, 0xF0F0F0, text));
      if (!lines.back().error.empty()) {
        error = lines.back().error;
        // This small canvas is never stored: the caller's error is now set, and view checks it
        // before Put.
        return Canvas(1, 1);
      }
    }
  // The 4 extra rows are two above the text, where top starts, and two below it.
  int width = 0, height = 4;
  for (const RenderedLine &line : lines)
    width = std::max(width, line.width), height += line.height;
  Canvas c(kMargin + width + 8, height);
  c.Fill(kMargin, 0, c.w, c.h, 0x303848);
  int top = 2;
  for (const RenderedLine &line : lines) {
    for (int y = 0; y < line.height; ++y)
      for (int x = 0; x < line.width; ++x) {
        const size_t i = 4 * size_t(y * line.width + x);
        // Put does not blend, so the letter's soft edges are mixed with the plate's colour here.
        // The colour given to RenderLine is not read back, only its alpha.
        if (line.rgba[i + 3] > 0)
          c.Put(kMargin + 4 + x, top + y, Mix(0x303848, 0xF0F0F0, line.rgba[i + 3] / 255.0));
      }
    top += line.height;
  }
  return c;
}

// A framed panel with an optional centred label.
Canvas Panel(int w, int h, uint32_t fill, uint32_t edge, const std::string &text, int points, std::string &error) {
  Canvas c(w, h);
  c.Fill(0, 0, w, h, edge);
  c.Fill(4, 4, w - 4, h - 4, fill);
  // Without a text no font is loaded, so callers then pass 0 for points.
  if (text.empty())
    return c;
  const RenderedLine line = RenderLine(FontFolder() / "DejaVuSans-Bold.ttf", points, 0xF8F0D0, text);
  if (!line.error.empty()) {
    error = line.error;
    return c;
  }
  // A label wider or higher than the panel gets a negative start, and Put cuts off what falls
  // outside.
  const int x0 = (w - line.width) / 2, y0 = (h - line.height) / 2;
  for (int y = 0; y < line.height; ++y)
    for (int x = 0; x < line.width; ++x) {
      const size_t i = 4 * size_t(y * line.width + x);
      if (line.rgba[i + 3] > 0)
        c.Put(x0 + x, y0 + y, Mix(fill, 0xF8F0D0, line.rgba[i + 3] / 255.0));
    }
  return c;
}

using Cels = std::function<void(TEX &)>;
} // namespace

std::string BuildRavuroViews(Packages &packages, const std::filesystem::path &package) {
  std::string error;
  // Runs the painter at once, which is why the lambdas below may capture loop variables and the
  // shared error by reference.
  auto view = [&](uint32_t number, const Cels &cels) {
    if (!error.empty())
      return;
    TEX tex;
    cels(tex);
    // Checked again because the painter itself can fail while drawing a text; a view with a failed
    // label is not stored.
    if (error.empty())
      error = Put(packages, package, number, tex);
  };
  for (int style = 0; style < 2; ++style) {
    view(style ? 2521 : 2449, [&](TEX &t) {
      for (int layer = 0; layer < 5; ++layer)
        AddCel(t, Board(layer, style));
    });
    // The cel is 24 * k + f: the highlighted form 3 of colour 2 is 48 + 15 = 63.
    view(style ? 2451 : 2509, [&](TEX &t) { // 24 a colour: 12 forms, then 12 highlighted
      for (int k = 0; k < 8; ++k)
        for (int f = 0; f < 24; ++f)
          AddCel(t, Ball(kColours[k], f % 12, f >= 12, k, style));
      AddCel(t, Ball(0xC0C0C0, 0, false, -1, style)); // cel 192 unused; the preview reads 96
    });
    // The same balls without highlighted forms, so the cel is 12 * k + f.
    view(style ? 2533 : 2532, [&](TEX &t) {
      for (int k = 0; k < 8; ++k)
        for (int f = 0; f < 12; ++f)
          AddCel(t, Ball(kColours[k], f, false, k, style));
    });
  }
  // The bombs take cels 0 to 23 and the wild pieces 24 to 47, each with twelve plain forms before
  // the twelve lit ones.
  view(2452, [&](TEX &t) {
    for (int f = 0; f < 24; ++f)
      AddCel(t, Bomb(f % 12, f >= 12));
    for (int f = 0; f < 24; ++f)
      AddCel(t, Wild(f % 12, f >= 12));
  });
  view(2534, [&](TEX &t) {
    for (int f = 0; f < 12; ++f)
      AddCel(t, Wild(f, false));
  });
  view(2450, [&](TEX &t) { // 14 a kind
    for (int k = 0; k < 8; ++k)
      for (int f = 0; f < 14; ++f) {
        Canvas c(31, 31);
        // The rays grow and shrink again within the 14 cels: about 6.3 long in the first, 14.9 in
        // the middle and 6.3 in the last.
        const double r = 4 + 11 * std::sin(M_PI * (f + 1) / 15);
        for (int ray = 0; ray < 8; ++ray) {
          // Turns the star a little further with each cel.
          const double a = ray * M_PI / 4 + f * 0.2;
          c.Line(15.5, 15.5, 15.5 + r * std::cos(a), 15.5 + r * std::sin(a), 2, Mix(kColours[k], 0xFFFFFF, 0.5));
        }
        AddCel(t, c);
      }
  });
  view(2453, [&](TEX &t) {
    Canvas c(80, 70);
    // Uses the size and centre of the Shooter cels, so the glow lies round the shooter when both
    // are drawn at one place.
    c.Disc(39.5, 49.5, 22, [&](double dx, double dy) { return Mix(0xFFFFA0, 0xFF8000, std::hypot(dx, dy) / 22); });
    AddCel(t, c);
  });
  // The cel is 71 * lit + aim, so the lit shooter pointing straight up is cel 106.
  view(2469, [&](TEX &t) {
    for (int lit = 0; lit < 2; ++lit)
      for (int aim = 0; aim < 71; ++aim)
        AddCel(t, Shooter(aim, lit != 0));
  });
  for (uint32_t number : {2460u, 2461u, 2462u})
    view(number, [&](TEX &t) {
      const uint32_t hot = number == 2460 ? 0xFFD040 : number == 2461 ? 0xFF8030 : 0xFFF0E0;
      for (int f = 0; f < 8; ++f) {
        Canvas c(50, 70);
        // The radius runs from 6 to 28.4, so the last cel is cut off at the sides of its 50-pixel
        // canvas.
        const double r = 6 + 3.2 * f;
        c.Disc(24.5, 37.5, r, [&](double dx, double dy) { return Mix(hot, 0x802000, std::hypot(dx, dy) / (r + 1)); });
        AddCel(t, c);
      }
    });
  for (uint32_t number : {2507u, 2513u})
    view(number, [&](TEX &t) {
      for (int f = 0; f < 6; ++f) {
        Canvas c(31, 31);
        const double r = 8 + 1.5 * f;
        c.Disc(15.5, 15.5, r, [&](double dx, double dy) {
          // The inside of the ring is painted as 0 and made transparent by the loop that follows,
          // as in Shooter.
          return std::hypot(dx, dy) > r - 2.5 ? (number == 2507 ? 0xFFFFFF : 0x80F0FF) : 0;
        });
        for (uint32_t &p : c.px)
          if ((p & 0xFFFFFF) == 0)
            p = 0;
        AddCel(t, c);
      }
    });
  view(2508, [&](TEX &t) {
    for (int f = 0; f < 4; ++f) {
      Canvas c(31, 31);
      for (int ray = 0; ray < 6; ++ray) {
        const double a = ray * M_PI / 3 + f * 0.3, r = 6 + 3 * f;
        c.Line(15.5, 15.5, 15.5 + r * std::cos(a), 15.5 + r * std::sin(a), 3, 0xFFFFFF);
      }
      AddCel(t, c);
    }
  });
  view(2514, [&](TEX &t) {
    for (int f = 0; f < 4; ++f)
      AddCel(t, WipePiece(f));
  });
  for (uint32_t number : {2511u, 2512u})
    view(number, [&](TEX &t) {
      // Mirrors the arrow's x offsets: 2512 points right and 2511 left.
      const int dir = number == 2512 ? 1 : -1;
      for (int f = 0; f < 9; ++f) {
        Canvas c(31, 31);
        c.Disc(15.5, 15.5, 13, [&](double, double) { return 0x202830; });
        c.Line(15.5 - 8 * dir, 15.5, 15.5 + 8 * dir, 15.5, 4, 0xF0F0F0);
        c.Line(15.5 + 8 * dir, 15.5, 15.5 + 2 * dir, 9.5, 4, 0xF0F0F0);
        c.Line(15.5 + 8 * dir, 15.5, 15.5 + 2 * dir, 21.5, 4, 0xF0F0F0);
        (void)f;
        AddCel(t, c);
      }
    });
  view(2510, [&](TEX &t) {
    for (int f = 0; f < 3; ++f) {
      Canvas c(31, 31);
      // The disc shrinks from a radius of 12 to 8 and then 4.
      c.Disc(15.5, 15.5, 12 - 4 * f, [&](double, double) { return 0x808890; });
      AddCel(t, c);
    }
  });
  view(2522, [&](TEX &t) {
    Canvas c(60, 19);
    c.Disc(40, 13.5, 4.5, [&](double, double) { return 0x40FF40; });
    AddCel(t, c);
  });
  // The control labels stand 10 right of and 70 below the shooter; drawn narrow, with a
  // clear margin on their left, they end before the seat's character and plate beside a
  // racing board (board x + 191 for seat 0) and begin after seat 1's (board x + 127).
  const struct {
    uint32_t number;
    const char *lines[2];
  } labels[] = {{3014003, {"A D S", nullptr}}, {3014004, {"Arrows", "+ Space"}}, {3014005, {"Mouse", nullptr}}};
  for (const auto &l : labels)
    view(l.number, [&](TEX &t) { AddCel(t, ControlLabel(l.lines[0], l.lines[1], error)); });
  // The message panels, laid out on the whole screen (cels keep their places): the frame,
  // its headings with the labels of the numbers the room writes into their boxes, the
  // continue buttons, the full pictures and the marks on the boards.
  auto label = [&](Canvas &c, const std::string &text, int points, int cx, int cy, uint32_t ink = 0xF8F0D0) {
    const RenderedLine line = RenderLine(FontFolder() / "DejaVuSans-Bold.ttf", points, ink, text);
    if (!line.error.empty()) {
      error = line.error;
      return;
    }
    for (int y = 0; y < line.height; ++y)
      for (int x = 0; x < line.width; ++x) {
        const size_t i = 4 * size_t(y * line.width + x);
        if (line.rgba[i + 3] > 0)
          c.Put(cx - line.width / 2 + x, cy - line.height / 2 + y, ink, line.rgba[i + 3]);
      }
  };
  const int kFrameLeft = 70, kFrameTop = 70, kFrameRight = 570, kFrameBottom = 370;
  // Covers 500 x 300 of the screen-sized canvas, with a border of 4; everything outside it stays
  // transparent.
  auto frame = [&](uint32_t fill) {
    Canvas c(640, 480);
    c.Fill(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom, 0xC8A050);
    c.Fill(kFrameLeft + 4, kFrameTop + 4, kFrameRight - 4, kFrameBottom - 4, fill);
    return c;
  };
  view(2515, [&](TEX &t) { AddCel(t, frame(0x2C3A5C)); });
  view(2518, [&](TEX &t) {
    // Cel 0 round, 1 match round, 2 round result, 3 round cleared, 4 game over, 5 the
    // game over's second caption, 6 draw.
    const char *headings[7] = {"Round", "Round of the match", "Round over", "Round cleared", "Game over", "", "Draw"};
    for (int cel = 0; cel < 7; ++cel) {
      Canvas c(640, 480);
      // Cel 3 has its heading higher than the others, because its captions already begin around y
      // = 118.
      label(c, headings[cel], 20, 320, cel == 3 ? 96 : 120);
      switch (cel) {
      case 2: label(c, "The blinking mark shows who takes the round", 12, 320, 200); break;
      case 3:
        label(c, "Round", 12, 163, 158), label(c, "Shots", 12, 469, 118), label(c, "Time", 12, 372, 258);
        label(c, ":", 18, 372, 288);
        break;
      case 5: label(c, "Reached round", 13, 320, 200); break;
      case 6: label(c, "Nobody takes the round", 12, 320, 200); break;
      default: break;
      }
      AddCel(t, c);
    }
  });
  // Pairs of cels (normal, pressed): start, new game, next round, play again.
  view(2519, [&](TEX &t) {
    // The cel is twice the text's index plus pressed, so "Next round" pressed is cel 5.
    for (const char *text : {"Start", "New game", "Next round", "Play again"})
      for (int pressed = 0; pressed < 2; ++pressed)
        AddCel(t, Panel(100, 30, pressed ? 0x8A6A30 : 0xB08850, 0x5A4020, text, 11, error));
  });
  view(2502, [&](TEX &t) {
    Canvas c(640, 480);
    c.Fill(0, 0, 640, 480, 0x203040);
    label(c, "Paused", 28, 320, 210);
    label(c, "Press Escape to play on", 13, 320, 260);
    AddCel(t, c);
  });
  view(2504, [&](TEX &t) {
    Canvas c = frame(0x2C3A5C);
    label(c, "One round", 20, 320, 120);
    label(c, "The first board cleared or the last one standing wins the match", 12, 320, 200);
    AddCel(t, c);
  });
  view(2525, [&](TEX &t) {
    Canvas c = frame(0x2C3A5C);
    label(c, "Match over", 20, 320, 120);
    label(c, "The blinking mark shows who wins the match", 12, 320, 200);
    AddCel(t, c);
  });
  // The marks on a board after a two-player round, plates on board-sized cels, in the band
  // above the panels: cel 7 a round won, 9 the match won, 10 the loser's one round (on the
  // left), 8 the blinking winner (on the right). Cels 5 and 1: the round-win markers of seats
  // 0 and 1 at their boards' top left.
  view(2517, [&](TEX &t) {
    const char *marks[11] = {"", "1 win", "", "", "", "1 win", "", "One round won", "Winner", "Match won",
                             "One round won"};
    for (int cel = 0; cel < 11; ++cel) {
      // Cels without a text are still added, as plain panels, to keep the numbers of the later
      // marks in place.
      if (cel == 1 || cel == 5 || marks[cel][0] == 0) {
        const bool small = cel == 1 || cel == 5;
        AddCel(t, Panel(small ? 80 : 160, small ? 24 : 40, 0x2C3A5C, 0xC8A050, marks[cel], small ? 10 : 14, error));
        continue;
      }
      Canvas board(320, 480);
      const bool winner = cel == 8;
      Canvas plate = Panel(winner ? 110 : 140, 40, winner ? 0x9A2820 : 0x2C3A5C, 0xC8A050, marks[cel],
                           winner ? 15 : 12, error);
      // Writing into px directly skips Put's bounds check, so the plate must fit the board: the
      // winner's ends at column 270 of 320, the others at 152, and all end at row 68.
      const int left = winner ? 160 : 12;
      for (int y = 0; y < plate.h; ++y)
        for (int x = 0; x < plate.w; ++x)
          board.px[size_t((28 + y) * board.w + left + x)] = plate.px[size_t(y * plate.w + x)];
      AddCel(t, board);
    }
  });
  // The pause hint fits the gap between the two boards.
  view(2535, [&](TEX &t) {
    Canvas c = Panel(38, 36, 0x203040, 0x8A6A30, "", 0, error);
    label(c, "Esc", 9, 19, 11);
    label(c, "Pause", 8, 19, 25);
    AddCel(t, c);
  });
  // Two cels of different sizes: a plate 156 wide, then a round token 30 wide.
  view(2537, [&](TEX &t) {
    AddCel(t, Panel(156, 30, 0x302418, 0xB08850, "", 0, error));
    Canvas token(30, 30);
    token.Disc(15, 15, 11, [&](double dx, double dy) { return Mix(0xF8D850, 0xA07010, std::hypot(dx, dy) / 12); });
    AddCel(t, token);
  });
  view(3000100, [&](TEX &t) { // the players box
    Canvas box = Panel(240, 150, 0xD8D0C0, 0x5A4020, "", 0, error);
    label(box, "How many people play?", 13, 120, 28);
    // Recolours the letters: an exact match on label's default ink finds their pixels and makes
    // them dark brown and fully opaque. It works because neither colour of the panel equals that
    // ink.
    for (uint32_t &p : box.px)
      if (p >> 24 && (p & 0xFFFFFF) == 0xF8F0D0)
        p = 0xFF302010;
    AddCel(t, box);
  });
  // The players box's three buttons, each cel the whole box with its button in place:
  // one player (cels 0, 1), two players (2, 3), cancel (4, 5), normal then pressed.
  view(3000101, [&](TEX &t) {
    const struct {
      int x, y;
      const char *text;
    } buttons[] = {{20, 58, "One player"}, {124, 58, "Two players"}, {72, 104, "Cancel"}};
    for (const auto &b : buttons)
      for (bool pressed : {false, true}) {
        // The same size as the players box, so a button lands in its place when both are drawn at
        // one origin. The direct copy needs each button to fit: the farthest reach column 220 of
        // 240 and row 136 of 150.
        Canvas box(240, 150);
        const Canvas button = Panel(96, 32, pressed ? 0x8A5A30 : 0x5A4020, pressed ? 0xF8D040 : 0x302010, b.text,
                                    10, error);
        for (int y = 0; y < button.h; ++y)
          for (int x = 0; x < button.w; ++x)
            box.px[size_t((b.y + y) * box.w + b.x + x)] = button.px[size_t(y * button.w + x)];
        AddCel(t, box);
      }
  });
  view(3014000, [&](TEX &t) {
    Canvas room(640, 480);
    room.Fill(0, 0, 640, 480, 0x243048);
    AddCel(t, room);
  });
  // Empty when all views were stored, else the text of the failure that stopped the run.
  return error;
}
} // namespace discbuilder
