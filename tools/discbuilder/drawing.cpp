/*
 * Turns a drawing text into "TEX " bytes: lines are parsed into steps of the current cel, the
 * steps are painted in order onto a canvas of 0x00RRGGBB pixels, and the finished cels go to TEX
 * as RGBA. The key colour marks the undrawn pixels through all of this; the layering of shapes,
 * the enclosed fill and the final transparency depend on it. An origin is applied last, by
 * patching the offsets in the serialized bytes. The first bad line ends the parse with a reason
 * and an empty result.
 */
#include "drawing.h"
#include "tools/rescompile/encode.h"
#include "packages.h"
#include "platform/texbuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>

namespace discbuilder {
namespace {
const uint32_t kKey = 0xFF00FF; // never used by a drawing

// Takes six characters that read as hex to the end, so "FF8000" passes and "FF80" does not. The
// key colour is refused because a pixel painted with it would count as undrawn.
bool ReadColour(const std::string &word, uint32_t &rgb) {
  char *end = nullptr;
  rgb = static_cast<uint32_t>(std::strtoul(word.c_str(), &end, 16));
  return word.size() == 6 && *end == 0 && rgb != kKey;
}

// Three bytes are enough, since four hex digits reach no further than 0xFFFF: U+2654 becomes E2 99
// 94.
void AppendUtf8(std::string &out, uint32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | c >> 6), out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | c >> 12), out += char(0x80 | (c >> 6 & 0x3F)), out += char(0x80 | (c & 0x3F));
  }
}

// isxdigit is undefined for most negative values, which a plain char can hold for bytes from 0x80
// up.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// A label's \uXXXX (four hex digits) is that code point, so the sources stay ASCII.
std::string ExpandCodePoints(const std::string &label) {
  std::string out;
  for (size_t i = 0; i < label.size(); ++i) {
    // The last digit stands at i + 5, so an escape cut short by the label's end is copied as plain
    // text.
    if (label[i] == '\\' && i + 5 < label.size() && label[i + 1] == 'u' && IsHex(label[i + 2]) &&
        IsHex(label[i + 3]) && IsHex(label[i + 4]) && IsHex(label[i + 5])) {
      AppendUtf8(out, static_cast<uint32_t>(std::stoul(label.substr(i + 2, 4), nullptr, 16)));
      // With the loop's own step this passes the six characters of the escape.
      i += 5;
    } else {
      out += label[i];
    }
  }
  return out;
}

std::string RestOfLine(std::istringstream &in) {
  std::string rest;
  std::getline(in, rest);
  size_t start = rest.find_first_not_of(' ');
  return start == std::string::npos ? "" : ExpandCodePoints(rest.substr(start));
}

bool IsShape(const std::string &word) {
  for (const char *shape : {"rect", "frame", "border", "disc", "up", "down", "text"})
    if (word == shape)
      return true;
  return false;
}

// A four-cornered shape: its corners in order, filled or only its edges (2 pixels wide).
struct Quad {
  double x[4], y[4];
  uint32_t colour = 0;
  bool outline = false;
};

// Even-odd test of a pixel centre against the corners.
bool InsideQuad(const Quad &q, double px, double py) {
  bool inside = false;
  // The two comparisons differ only when the edge crosses the pixel's height, which also keeps the
  // divisor from being zero. A corner lying exactly at that height falls on the same side for both
  // of its edges, so the crossings stay consistent.
  for (int i = 0, j = 3; i < 4; j = i++)
    if ((q.y[i] > py) != (q.y[j] > py) && px < (q.x[j] - q.x[i]) * (py - q.y[i]) / (q.y[j] - q.y[i]) + q.x[i])
      inside = !inside;
  return inside;
}

double DistanceToEdge(const Quad &q, double px, double py) {
  double best = 1e9;
  for (int i = 0, j = 3; i < 4; j = i++) {
    const double dx = q.x[i] - q.x[j], dy = q.y[i] - q.y[j], length = dx * dx + dy * dy;
    // t is how far along the edge the nearest point lies, 0 at corner j and 1 at corner i; an edge
    // of no length counts as its single corner. The clamp below keeps the point on the edge
    // instead of on its endless line.
    double t = length > 0 ? ((px - q.x[j]) * dx + (py - q.y[j]) * dy) / length : 0;
    t = std::clamp(t, 0.0, 1.0);
    best = std::min(best, std::hypot(px - (q.x[j] + t * dx), py - (q.y[j] + t * dy)));
  }
  return best;
}

void DrawQuad(std::vector<uint32_t> &pixels, int width, int height, const Quad &q) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // A reach of 1.0 to both sides gives the 2 pixels: an edge along y = 10 paints the rows with
      // centres 9.5 and 10.5, but not 8.5.
      if (q.outline ? DistanceToEdge(q, px, py) <= 1.0 : InsideQuad(q, px, py))
        pixels[size_t(y * width + x)] = q.colour;
    }
}

// Paints every undrawn pixel that what is drawn so far encloses: the ones that no path of
// undrawn pixels (4-connected) joins to the canvas's edge.
void FillEnclosed(std::vector<uint32_t> &pixels, int width, int height, uint32_t colour) {
  std::vector<bool> outside(pixels.size(), false);
  std::vector<size_t> todo;
  // Marking a pixel when it is pushed keeps it from being pushed twice. The explicit stack
  // replaces recursion, which could go millions of calls deep on a 2048 by 2048 canvas.
  const auto reach = [&](int x, int y) {
    const size_t i = size_t(y) * size_t(width) + size_t(x);
    if (!outside[i] && pixels[i] == kKey) {
      outside[i] = true;
      todo.push_back(i);
    }
  };
  for (int x = 0; x < width; ++x)
    reach(x, 0), reach(x, height - 1);
  for (int y = 0; y < height; ++y)
    reach(0, y), reach(width - 1, y);
  while (!todo.empty()) {
    const size_t i = todo.back();
    todo.pop_back();
    const int x = int(i % size_t(width)), y = int(i / size_t(width));
    if (x > 0)
      reach(x - 1, y);
    if (x + 1 < width)
      reach(x + 1, y);
    if (y > 0)
      reach(x, y - 1);
    if (y + 1 < height)
      reach(x, y + 1);
  }
  for (size_t i = 0; i < pixels.size(); ++i)
    if (pixels[i] == kKey && !outside[i])
      pixels[i] = colour;
}

// One thing drawn on a cel, in order: a shape of the picture encoder, a four-cornered one,
// or the fill of what the cel encloses.
struct Step {
  bool isQuad = false, isEnclosed = false;
  rescompile::Layer layer;
  Quad quad;
  uint32_t colour = 0;
};

void AddCel(TEX &tex, const rescompile::Picture &canvas, const std::vector<Step> &steps) {
  std::vector<uint32_t> pixels(size_t(canvas.width) * size_t(canvas.height), kKey);
  // Runs of encoder shapes are drawn over the key colour and laid over what is there.
  for (size_t i = 0; i < steps.size();) {
    if (steps[i].isQuad) {
      DrawQuad(pixels, canvas.width, canvas.height, steps[i++].quad);
      continue;
    }
    if (steps[i].isEnclosed) {
      FillEnclosed(pixels, canvas.width, canvas.height, steps[i++].colour);
      continue;
    }
    // The run ends at the next quad or fill, because those must work on the pixels as they are at
    // that point of the cel.
    rescompile::Picture run = canvas;
    for (; i < steps.size() && !steps[i].isQuad && !steps[i].isEnclosed; ++i)
      run.layers.push_back(steps[i].layer);
    const std::vector<uint32_t> drawn = rescompile::DrawPicture(run);
    for (size_t k = 0; k < pixels.size(); ++k)
      if (drawn[k] != kKey)
        pixels[k] = drawn[k];
  }
  AddKeyedCel(tex, pixels, canvas.width, canvas.height);
}

// Moves every cel's offsets of a serialized "tex 1001" image by (-x, -y): the header and
// palette, then per loop its cel count and per cel width, height, two zero words, the
// offsets and a length-prefixed run per row. False when the bytes do not hold that layout.
bool ShiftOffsets(std::vector<uint8_t> &bytes, int x, int y) {
  size_t at = 8 + 768;
  auto word = [&](size_t where) { return int(bytes[where] | (bytes[where + 1] << 8)); };
  auto put = [&](size_t where, int value) {
    bytes[where] = uint8_t(value & 0xFF);
    bytes[where + 1] = uint8_t((value >> 8) & 0xFF);
  };
  if (bytes.size() < at + 2)
    return false;
  const int loops = word(at);
  at += 2;
  for (int loop = 0; loop < loops; ++loop) {
    if (bytes.size() < at + 2)
      return false;
    const int cels = word(at);
    at += 2;
    for (int cel = 0; cel < cels; ++cel) {
      if (bytes.size() < at + 12)
        return false;
      const int height = word(at + 2);
      // The cast restores the sign: a stored 0xFFFE is -2, and with x = 10 becomes -12, written
      // back as 0xFFF4.
      put(at + 8, int16_t(word(at + 8)) - x);
      put(at + 10, int16_t(word(at + 10)) - y);
      at += 12;
      for (int row = 0; row < height; ++row) {
        if (bytes.size() < at + 2)
          return false;
        at += 2 + size_t(word(at));
      }
    }
  }
  // A row's length may carry the position past the end; the next check in the loops or this last
  // one catches it.
  return at <= bytes.size();
}
} // namespace

void AddKeyedCel(TEX &tex, const std::vector<uint32_t> &pixels, int width, int height) {
  std::vector<uint8_t> rgba(4 * pixels.size());
  for (size_t k = 0; k < pixels.size(); ++k) {
    const uint32_t p = pixels[k];
    uint8_t *out = rgba.data() + 4 * k;
    out[0] = uint8_t(p >> 16), out[1] = uint8_t(p >> 8), out[2] = uint8_t(p), out[3] = p == kKey ? 0 : 255;
  }
  tex.AddImage(rgba.data(), width, height, 4, true, true);
}

std::vector<uint8_t> MakeDrawnSprite(const std::string &text, std::string &error) {
  std::istringstream lines(text);
  rescompile::Picture canvas;
  canvas.key = kKey;
  std::vector<std::vector<Step>> cels;
  int originX = 0, originY = 0;
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (auto hash = line.find('#'); hash != std::string::npos)
      line.erase(hash);
    std::istringstream in(line);
    std::string word;
    if (!(in >> word))
      continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (word == "size") {
      // The canvas cannot change once a cel exists, as the cels are painted after the parse, at
      // the one size known then.
      if (!(in >> canvas.width >> canvas.height) || canvas.width < 1 || canvas.height < 1 || canvas.width > 2048 ||
          canvas.height > 2048 || !cels.empty())
        return error = where + "expected: size W H before the first cel", std::vector<uint8_t>{};
    } else if (word == "origin") {
      if (!(in >> originX >> originY) || originX < 0 || originY < 0 || originX > 2048 || originY > 2048)
        return error = where + "expected: origin X Y", std::vector<uint8_t>{};
    } else if (word == "cel") {
      if (canvas.width < 1)
        return error = where + "no size before the cel", std::vector<uint8_t>{};
      cels.emplace_back();
    } else if (word == "quad" || word == "quadline") {
      Step step;
      step.isQuad = true;
      step.quad.outline = word == "quadline";
      std::string colour;
      bool ok = !cels.empty();
      for (int i = 0; i < 4 && ok; ++i)
        ok = static_cast<bool>(in >> step.quad.x[i] >> step.quad.y[i]);
      if (!ok || !(in >> colour) || !ReadColour(colour, step.quad.colour))
        return error = where + "expected: " + word + " X1 Y1 X2 Y2 X3 Y3 X4 Y4 RRGGBB inside a cel",
               std::vector<uint8_t>{};
      cels.back().push_back(step);
    } else if (word == "enclosed") {
      Step step;
      step.isEnclosed = true;
      std::string colour;
      if (cels.empty() || !(in >> colour) || !ReadColour(colour, step.colour))
        return error = where + "expected: enclosed RRGGBB inside a cel", std::vector<uint8_t>{};
      cels.back().push_back(step);
    } else if (IsShape(word)) {
      rescompile::Layer layer;
      layer.shape = word;
      std::string colour;
      // A text's pixel size is read after its colour, so that what is left of the line is the
      // label.
      if (cels.empty() || !(in >> layer.x >> layer.y >> layer.width >> layer.height >> colour) ||
          !ReadColour(colour, layer.colour) || (word == "text" && !(in >> layer.textSize)))
        return error = where + "expected: " + word + " X Y W H RRGGBB inside a cel", std::vector<uint8_t>{};
      layer.label = RestOfLine(in);
      Step step;
      step.layer = layer;
      cels.back().push_back(step);
    } else {
      return error = where + "unknown shape " + word, std::vector<uint8_t>{};
    }
  }
  if (cels.empty())
    return error = "a drawing without cels", std::vector<uint8_t>{};
  TEX tex;
  for (const std::vector<Step> &cel : cels)
    AddCel(tex, canvas, cel);
  std::vector<uint8_t> bytes = SerializedSprite(tex);
  // The shift may stop halfway with some offsets already changed, so a failure drops the bytes.
  if ((originX || originY) && !ShiftOffsets(bytes, originX, originY))
    return error = "cannot place the cels by their origin", std::vector<uint8_t>{};
  return bytes;
}
} // namespace discbuilder
