#include "drawing.h"
#include "tools/rescompile/encode.h"
#include "packages.h"
#include "platform/texbuilder.h"

#include <cctype>
#include <sstream>
#include <string>

namespace discbuilder {
namespace {
const uint32_t kKey = 0xFF00FF; // never used by a drawing

bool ReadColour(const std::string &word, uint32_t &rgb) {
  char *end = nullptr;
  rgb = static_cast<uint32_t>(std::strtoul(word.c_str(), &end, 16));
  return word.size() == 6 && *end == 0 && rgb != kKey;
}

void AppendUtf8(std::string &out, uint32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | c >> 6), out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | c >> 12), out += char(0x80 | (c >> 6 & 0x3F)), out += char(0x80 | (c & 0x3F));
  }
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// A label's \uXXXX (four hex digits) is that code point, so the sources stay ASCII.
std::string ExpandCodePoints(const std::string &label) {
  std::string out;
  for (size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '\\' && i + 5 < label.size() && label[i + 1] == 'u' && IsHex(label[i + 2]) &&
        IsHex(label[i + 3]) && IsHex(label[i + 4]) && IsHex(label[i + 5])) {
      AppendUtf8(out, static_cast<uint32_t>(std::stoul(label.substr(i + 2, 4), nullptr, 16)));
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

void AddCel(TEX &tex, const rescompile::Picture &canvas) {
  std::vector<uint32_t> pixels = rescompile::DrawPicture(canvas);
  std::vector<uint8_t> rgba;
  rgba.reserve(4 * pixels.size());
  for (uint32_t p : pixels)
    for (uint8_t v : {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p == kKey ? 0 : 255)})
      rgba.push_back(v);
  tex.AddImage(rgba.data(), canvas.width, canvas.height, 4, true, true);
}
} // namespace

std::vector<uint8_t> MakeDrawnSprite(const std::string &text, std::string &error) {
  std::istringstream lines(text);
  rescompile::Picture canvas;
  canvas.key = kKey;
  std::vector<rescompile::Picture> cels;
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
      if (!(in >> canvas.width >> canvas.height) || canvas.width < 1 || canvas.height < 1 || canvas.width > 2048 ||
          canvas.height > 2048 || !cels.empty())
        return error = where + "expected: size W H before the first cel", std::vector<uint8_t>{};
    } else if (word == "cel") {
      if (canvas.width < 1)
        return error = where + "no size before the cel", std::vector<uint8_t>{};
      cels.push_back(canvas);
    } else if (IsShape(word)) {
      rescompile::Layer layer;
      layer.shape = word;
      std::string colour;
      if (cels.empty() || !(in >> layer.x >> layer.y >> layer.width >> layer.height >> colour) ||
          !ReadColour(colour, layer.colour) || (word == "text" && !(in >> layer.textSize)))
        return error = where + "expected: " + word + " X Y W H RRGGBB inside a cel", std::vector<uint8_t>{};
      layer.label = RestOfLine(in);
      cels.back().layers.push_back(layer);
    } else {
      return error = where + "unknown shape " + word, std::vector<uint8_t>{};
    }
  }
  if (cels.empty())
    return error = "a drawing without cels", std::vector<uint8_t>{};
  TEX tex;
  for (const rescompile::Picture &cel : cels)
    AddCel(tex, cel);
  return SerializedSprite(tex);
}
} // namespace discbuilder
