// Binary forms of the resources (little-endian throughout).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rescompile {
using Bytes = std::vector<uint8_t>;

// One shape of a picture: rect, disc, frame (2 pixels), border (1 pixel), up or down
// (triangles by where the apex points) or text (the label alone, in its own colour and, with
// a text size, bold at that many pixels); the label is centred on the shape.
struct Layer {
  std::string shape;
  int x = 0, y = 0, width = 0, height = 0;
  uint32_t colour = 0;
  std::string label;
  int textSize = 0;
};
struct Picture {
  int width = 0, height = 0;
  std::string shape; // rect, disc, frame
  uint32_t colour = 0, key = 0x00FF00; // 0xRRGGBB
  bool keyed = false;
  std::string label;
  std::vector<Layer> layers; // a picture block: drawn in order over the key colour; a bitmap: over its shape, before its label
};
// Pixels 0xRRGGBB, rows top first.
std::vector<uint32_t> DrawPicture(const Picture &p);
Bytes PackedBitmap(const Picture &p);  // header, then 32-bit rows bottom first
Bytes BitmapFile(const Picture &p);    // file header, 8-bit with its colour table
// An icon's picture (RT_ICON): 32-bit colour rows and the AND mask (the key colour
// transparent), bottom first, under a header of twice the height; and its one-picture
// group (RT_GROUP_ICON) naming it.
Bytes IconImage(const Picture &p);
Bytes IconGroup(const Picture &p, uint16_t pictureId, uint32_t imageSize);
Bytes RiffPalette(const std::vector<uint32_t> &colours);
Bytes RiffWave(int hertz, int milliseconds);

struct MenuItem {
  uint16_t command = 0;
  std::string text;
  bool grayed = false, separator = false;
};
struct Popup {
  std::string title;
  std::vector<MenuItem> items;
};
Bytes MenuTemplate(const std::vector<Popup> &popups);
struct BarButton {
  uint16_t command, labelString;
};
Bytes MenuBar(uint16_t menuId, bool enabled, const std::vector<BarButton> &buttons);

struct DialogItem {
  std::string kind, text, option;
  int id = 0, x = 0, y = 0, cx = 0, cy = 0;
};
struct DialogDesc {
  int x = 0, y = 0, cx = 0, cy = 0;
  std::string title;
  std::vector<DialogItem> items;
};
bool DialogTemplate(const DialogDesc &d, Bytes &out, std::string &error);
// Blocks of 16 strings by block number ((id >> 4) + 1).
std::vector<std::pair<uint16_t, Bytes>> StringBlocks(const std::vector<std::pair<uint16_t, std::string>> &strings);
} // namespace rescompile
