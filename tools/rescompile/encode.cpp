/*
 * Turns resource descriptions into the bytes of Windows resources and files. DrawPicture paints a
 * picture's layers with GDI and reads them back as 0x00RRGGBB pixels, top row first; PackedBitmap,
 * IconImage and BitmapFile write those pixels bottom row first behind a header from InfoHeader.
 * The palette, sound, menu, dialog and string builders append their fields directly through the
 * small Put helpers. The order and width of those calls are the format itself, so moving or
 * resizing one shifts whatever follows it.
 */
#include "encode.h"

#include "backend/utf16.h"
#include "win32/gdi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace rescompile {
namespace {
// Low byte first, so 0x1234 gives 34 12; bits above the lower sixteen are dropped.
void Put16(Bytes &b, uint32_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); }
void Put32(Bytes &b, uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }
void PutTag(Bytes &b, const char *tag) {
  for (int i = 0; i < 4; ++i)
    b.push_back(uint8_t(tag[i]));
}
// Writes UTF-16 units and a closing zero, so an empty text still takes two bytes.
void PutText(Bytes &b, const std::string &utf8) {
  for (WCHAR c : compat::Utf8ToUtf16(utf8))
    Put16(b, c);
  Put16(b, 0);
}
// GDI keeps red in the lowest byte: 0x112233 becomes 0x332211.
COLORREF Ref(uint32_t rgb) { return RGB(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF); }

// Writes the 40-byte BITMAPINFOHEADER: one plane, uncompressed, 2835 pixels a metre or about 72 an
// inch. A positive height declares the rows bottom first, and the callers write them that way.
void InfoHeader(Bytes &b, int width, int height, int bits, uint32_t colours) {
  Put32(b, 40), Put32(b, uint32_t(width)), Put32(b, uint32_t(height)), Put16(b, 1), Put16(b, uint32_t(bits));
  Put32(b, 0), Put32(b, 0), Put32(b, 2835), Put32(b, 2835), Put32(b, colours), Put32(b, 0);
}

// FillRect leaves out the right and bottom edges, so a box from 0 to 10 covers pixels 0 to 9.
void Fill(HDC dc, RECT r, uint32_t rgb) {
  HBRUSH brush = CreateSolidBrush(Ref(rgb));
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// Whether a pixel centre lies inside the shape drawn in a w x h box.
bool Inside(const std::string &shape, double x, double y, int w, int h) {
  if (shape == "disc") {
    double rx = w / 2.0, ry = h / 2.0, dx = (x - rx) / rx, dy = (y - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
  }
  // Half the triangle's width at this height. For "up" in a 10 x 10 box, y = 2.5 gives 1.25, so
  // the centres 4.5 and 5.5 are inside and 3.5 is not.
  double half = w / 2.0 * (shape == "up" ? y / h : 1.0 - y / h);
  return std::abs(x - w / 2.0) <= half;
}

void DrawLayer(HDC dc, const Layer &l) {
  RECT box{l.x, l.y, l.x + l.width, l.y + l.height};
  if (l.shape == "rect") {
    Fill(dc, box, l.colour);
  } else if (l.shape == "frame" || l.shape == "border") {
    const int t = l.shape == "frame" ? 2 : 1;
    Fill(dc, {box.left, box.top, box.right, box.top + t}, l.colour);
    Fill(dc, {box.left, box.bottom - t, box.right, box.bottom}, l.colour);
    Fill(dc, {box.left, box.top, box.left + t, box.bottom}, l.colour);
    Fill(dc, {box.right - t, box.top, box.right, box.bottom}, l.colour);
  } else if (l.shape == "disc" || l.shape == "up" || l.shape == "down") {
    // Testing pixel centres, hence the added halves, keeps the shape symmetrical in its box.
    for (int y = 0; y < l.height; ++y)
      for (int x = 0; x < l.width; ++x)
        if (Inside(l.shape, x + 0.5, y + 0.5, l.width, l.height))
          SetPixel(dc, l.x + x, l.y + y, Ref(l.colour));
  }
  // The shapes "text" and "label" match no branch above, so such a layer arrives here with nothing
  // painted.
  if (l.label.empty())
    return;
  auto text = compat::Utf8ToUtf16(l.label);
  // The weights 3, 6 and 1 give 0 to 2550, and 1280 is about the middle. Yellow 0xFFFF00 scores
  // 2295 and takes dark ink; blue 0x0000FF scores 255 and takes light ink.
  int luminance = int(l.colour >> 16) * 3 + int(l.colour >> 8 & 0xFF) * 6 + int(l.colour & 0xFF);
  // A text layer is drawn in its own colour; a label picks what reads on its shape.
  COLORREF ink = l.shape == "text" ? Ref(l.colour) : luminance > 1280 ? RGB(16, 16, 16) : RGB(250, 250, 250);
  HFONT font = nullptr;
  HGDIOBJ previous = nullptr;
  if (l.textSize > 0) {
    LOGFONTW f{};
    // A negative height asks for the height of the characters, not of the line cell. The zeroed
    // structure also supplies the end of the face name.
    f.lfHeight = -l.textSize;
    f.lfWeight = FW_BOLD;
    auto face = compat::Utf8ToUtf16("Tahoma");
    std::copy(face.begin(), face.end(), f.lfFaceName);
    font = CreateFontIndirectW(&f);
    previous = SelectObject(dc, font);
  }
  SetTextColor(dc, ink);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.c_str(), int(text.size()), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (font) {
    // The font must leave the device context before it is deleted.
    SelectObject(dc, previous);
    DeleteObject(font);
  }
}
} // namespace

std::vector<uint32_t> DrawPicture(const Picture &p) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, p.width, p.height);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // A picture block (no shape of its own) is its layers over the key colour; a bitmap is its
  // shape, then its layers, then its label.
  std::vector<Layer> layers;
  uint32_t ground = p.key;
  if (!p.shape.empty()) {
    // A disc and a frame leave part of their box uncovered, and the key colour shows there;
    // another shape starts on its own colour.
    bool cutOut = p.shape == "disc" || p.shape == "frame";
    ground = cutOut ? p.key : p.colour;
    layers.push_back({p.shape, 0, 0, p.width, p.height, p.colour, ""});
  }
  layers.insert(layers.end(), p.layers.begin(), p.layers.end());
  // This layer paints no shape; it carries the picture's colour so that the ink is chosen against
  // it.
  if (!p.shape.empty() && !p.label.empty())
    layers.push_back({"label", 0, 0, p.width, p.height, p.colour, p.label});
  Fill(dc, {0, 0, p.width, p.height}, ground);
  for (const Layer &l : layers)
    DrawLayer(dc, l);
  // GetDIBits requires that the bitmap is not selected into a device context.
  SelectObject(dc, old);
  // The whole picture in one read, top row first: blue, green, red and a spare byte a pixel,
  // that is 0x00RRGGBB once the spare byte is cleared.
  std::vector<uint32_t> pixels(size_t(p.width) * size_t(p.height));
  BITMAPINFO info{};
  // The negative height asks for the top row first. At 32 bits a row needs no padding, so width
  // times height values hold the picture.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), p.width, -p.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  GetDIBits(dc, bitmap, 0, UINT(p.height), pixels.data(), &info, DIB_RGB_COLORS);
  for (uint32_t &pixel : pixels)
    pixel &= 0xFFFFFF;
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

// The resource form of a bitmap: the header and the pixels, without the 14-byte file header that
// BitmapFile writes.
Bytes PackedBitmap(const Picture &p) {
  std::vector<uint32_t> pixels = DrawPicture(p);
  Bytes b;
  InfoHeader(b, p.width, p.height, 32, 0);
  for (int y = p.height - 1; y >= 0; --y)
    for (int x = 0; x < p.width; ++x)
      Put32(b, pixels[size_t(y * p.width + x)]);
  return b;
}

Bytes IconImage(const Picture &p) {
  std::vector<uint32_t> pixels = DrawPicture(p);
  Bytes b;
  // An icon's header counts the colour rows and the mask rows together, hence the doubled height.
  InfoHeader(b, p.width, p.height * 2, 32, 0);
  for (int y = p.height - 1; y >= 0; --y)
    for (int x = 0; x < p.width; ++x)
      Put32(b, pixels[size_t(y * p.width + x)]);
  // The mask has one bit a pixel in rows padded to four bytes: width 32 takes 4 bytes, width 48
  // takes 8.
  const size_t stride = size_t((p.width + 31) / 32 * 4);
  for (int y = p.height - 1; y >= 0; --y) {
    Bytes row(stride, 0);
    // A set bit makes the pixel transparent, leftmost pixel in the highest bit: x = 10 sets 0x20
    // in byte 1. Without keyed the mask stays zero.
    for (int x = 0; x < p.width; ++x)
      if (p.keyed && pixels[size_t(y * p.width + x)] == p.key)
        row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

// A directory of one icon. imageSize must be the length of the IconImage bytes, and pictureId the
// number that image is stored under.
Bytes IconGroup(const Picture &p, uint16_t pictureId, uint32_t imageSize) {
  Bytes b;
  Put16(b, 0), Put16(b, 1), Put16(b, 1);
  // The sizes are single bytes in which 0 stands for 256.
  b.push_back(uint8_t(p.width >= 256 ? 0 : p.width)), b.push_back(uint8_t(p.height >= 256 ? 0 : p.height));
  b.push_back(0), b.push_back(0);
  Put16(b, 1), Put16(b, 32), Put32(b, imageSize), Put16(b, pictureId);
  return b;
}

Bytes BitmapFile(const Picture &p) {
  std::vector<uint32_t> pixels = DrawPicture(p);
  std::vector<uint32_t> table;
  std::map<uint32_t, uint8_t> index;
  // Colours get their index in the order they first appear. Once 256 are taken, a further colour
  // gets none and its pixels are written as index 0.
  for (uint32_t c : pixels)
    if (!index.count(c) && table.size() < 256) {
      index[c] = uint8_t(table.size());
      table.push_back(c);
    }
  int stride = (p.width + 3) & ~3;
  // A 10 x 10 picture of two colours has rows of 12 bytes, pixels from offset 62 and a size of
  // 182.
  uint32_t offset = 14 + 40 + uint32_t(table.size()) * 4, size = offset + uint32_t(stride * p.height);
  Bytes b{'B', 'M'};
  Put32(b, size), Put32(b, 0), Put32(b, offset);
  InfoHeader(b, p.width, p.height, 8, uint32_t(table.size()));
  for (uint32_t c : table)
    Put32(b, c); // B, G, R, 0
  for (int y = p.height - 1; y >= 0; --y) {
    for (int x = 0; x < p.width; ++x)
      b.push_back(index.count(pixels[size_t(y * p.width + x)]) ? index[pixels[size_t(y * p.width + x)]] : 0);
    b.resize(b.size() + size_t(stride - p.width), 0);
  }
  return b;
}

Bytes RiffPalette(const std::vector<uint32_t> &colours) {
  Bytes b;
  PutTag(b, "RIFF"), Put32(b, 4 + 8 + 4 + 256 * 4), PutTag(b, "PAL "), PutTag(b, "data"), Put32(b, 4 + 256 * 4);
  Put16(b, 0x300), Put16(b, 256);
  for (int i = 0; i < 256; ++i) {
    // Entries beyond the given colours become a grey ramp, so entry 200 is 0xC8C8C8; colours after
    // the 256th are left out. Red goes first here, unlike in a bitmap's table.
    uint32_t c = i < int(colours.size()) ? colours[size_t(i)] : uint32_t(i) * 0x010101u;
    b.push_back(uint8_t(c >> 16)), b.push_back(uint8_t(c >> 8)), b.push_back(uint8_t(c)), b.push_back(0);
  }
  return b;
}

Bytes RiffWave(int hertz, int milliseconds) {
  const int rate = 11025;
  // One byte a sample, so this is also the data length: 100 milliseconds give 1102 after rounding
  // down.
  uint32_t samples = uint32_t(rate * milliseconds / 1000);
  Bytes b;
  PutTag(b, "RIFF"), Put32(b, 36 + samples), PutTag(b, "WAVE"), PutTag(b, "fmt "), Put32(b, 16);
  Put16(b, 1), Put16(b, 1), Put32(b, rate), Put32(b, rate), Put16(b, 1), Put16(b, 8);
  PutTag(b, "data"), Put32(b, samples);
  // Eight-bit samples are unsigned with silence at 128, so the tone swings between 68 and 188.
  for (uint32_t i = 0; i < samples; ++i)
    b.push_back(uint8_t(128 + 60 * std::sin(2 * M_PI * hertz * i / rate)));
  return b;
}

Bytes MenuTemplate(const std::vector<Popup> &popups) {
  Bytes b;
  Put16(b, 0), Put16(b, 0);
  for (size_t p = 0; p < popups.size(); ++p) {
    // 0x10 marks a popup and 0x80 the last entry of its level, which is how a reader knows where
    // to stop. A popup has no command number; the items below do.
    Put16(b, 0x10 | (p + 1 == popups.size() ? 0x80 : 0));
    PutText(b, popups[p].title);
    const auto &items = popups[p].items;
    for (size_t i = 0; i < items.size(); ++i) {
      Put16(b, (items[i].grayed ? 0x1 : 0) | (i + 1 == items.size() ? 0x80 : 0));
      Put16(b, items[i].separator ? 0 : items[i].command);
      PutText(b, items[i].separator ? "" : items[i].text);
    }
  }
  return b;
}

Bytes MenuBar(uint16_t menuId, bool enabled, const std::vector<BarButton> &buttons) {
  Bytes b;
  Put16(b, menuId), Put16(b, uint32_t(buttons.size()));
  // Seven 16-bit fields a button after the two leading ones, so three buttons take 46 bytes. The
  // enabled choice holds for the whole bar.
  for (size_t i = 0; i < buttons.size(); ++i) {
    Put16(b, 0xFFFE), Put16(b, buttons[i].command), Put16(b, enabled ? 0x04 : 0), Put16(b, 0x18);
    Put16(b, buttons[i].labelString), Put16(b, 0), Put16(b, uint32_t(i));
  }
  return b;
}

// Fails on an unknown control kind, naming it in error; b then holds the part written so far.
bool DialogTemplate(const DialogDesc &d, Bytes &b, std::string &error) {
  static const struct {
    const char *kind;
    uint16_t atom;
    uint32_t style;
  } kinds[] = {{"static", 0x82, 0}, {"button", 0x80, 0x0}, {"check", 0x80, 0x3},
               {"radio", 0x80, 0x9}, {"group", 0x80, 0x7}, {"edit", 0x81, 0x4 | 0x800}};
  const uint32_t child = 0x40000000u | 0x10000000u;
  // The 0x40 bit says that a font follows, which is why a point size and a face name come after
  // the title.
  Put32(b, 0x80000000u | 0x40), Put32(b, 0), Put16(b, uint32_t(d.items.size()));
  for (int v : {d.x, d.y, d.cx, d.cy})
    Put16(b, uint32_t(uint16_t(v)));
  Put16(b, 0), Put16(b, 0);
  PutText(b, d.title);
  Put16(b, 8);
  PutText(b, "System");
  for (const DialogItem &item : d.items) {
    const auto *kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto &k) { return item.kind == k.kind; });
    if (kind == std::end(kinds)) {
      error = "unknown control " + item.kind;
      return false;
    }
    // Each control starts on a four-byte boundary counted from the start of b, so b has to come in
    // empty.
    b.resize((b.size() + 3) & ~size_t(3), 0);
    uint32_t style = child | kind->style;
    // The same bit means centred text on a static or an edit, so "default" is limited to the
    // button class.
    if (item.option == "default" && kind->atom == 0x80)
      style |= 0x1;
    if (item.option == "center")
      style |= 0x1;
    if (item.option == "right")
      style |= 0x2;
    if (item.option == "group")
      style |= 0x00020000u;
    if (item.option == "vscroll")
      style |= 0x00200000u;
    Put32(b, style), Put32(b, 0);
    for (int v : {item.x, item.y, item.cx, item.cy})
      Put16(b, uint32_t(uint16_t(v)));
    Put16(b, uint32_t(uint16_t(item.id)));
    // 0xFFFF says that the class follows as a number, not as text.
    Put16(b, 0xFFFF), Put16(b, kind->atom);
    PutText(b, item.text);
    Put16(b, 0);
  }
  return true;
}

// String resources come in blocks of sixteen, numbered from 1: id 100 goes to block 7, place 4. If
// an id is given twice, the later text stays.
std::vector<std::pair<uint16_t, Bytes>> StringBlocks(const std::vector<std::pair<uint16_t, std::string>> &strings) {
  std::map<uint16_t, std::map<int, std::string>> blocks;
  for (const auto &[id, text] : strings)
    blocks[uint16_t((id >> 4) + 1)][id & 15] = text;
  std::vector<std::pair<uint16_t, Bytes>> out;
  for (const auto &[block, entries] : blocks) {
    Bytes b;
    // All sixteen places are written, a missing one as length 0, because a string is found by its
    // position. The length replaces a closing zero, so PutText does not fit here.
    for (int i = 0; i < 16; ++i) {
      auto found = entries.find(i);
      auto text = found == entries.end() ? compat::WString() : compat::Utf8ToUtf16(found->second);
      Put16(b, uint32_t(text.size()));
      for (WCHAR c : text)
        Put16(b, c);
    }
    out.push_back({block, b});
  }
  return out;
}
} // namespace rescompile
