// Builds GIF files for the decoder tests: screen, palettes, extensions and images whose
// LZW codes are given or made from pixels.
#pragma once
#include "GuiImageTestUtil.h"

namespace gui_test {
// Packs codes least significant bit first, growing the code size as a decoder does.
class CodeWriter {
public:
  explicit CodeWriter(int minimum) : minimum_(minimum) { Reset(); }
  void Reset() { next = (1 << minimum_) + 2, size = minimum_ + 1, previous = false; }
  void Clear() {
    Emit(1 << minimum_);
    Reset();
  }
  void End() { Emit((1 << minimum_) + 1); }
  // A data code: after the first since a clear, the decoder adds an entry.
  void Code(int code) {
    Emit(code);
    if (previous && next < 4096) {
      ++next;
      if (next > (1 << size) - 1 && next < 4096)
        ++size;
    }
    previous = true;
  }
  // The data sub-blocks and their terminator.
  Bytes Blocks() {
    Bytes bits = packed_;
    if (count_)
      bits.push_back(uint8_t(accumulator_));
    Bytes out{uint8_t(minimum_)};
    for (size_t at = 0; at < bits.size(); at += 255) {
      size_t n = std::min<size_t>(255, bits.size() - at);
      out.push_back(uint8_t(n));
      out.insert(out.end(), bits.begin() + long(at), bits.begin() + long(at + n));
    }
    out.push_back(0);
    return out;
  }
  int next = 0, size = 0;
  bool previous = false;

private:
  void Emit(int code) {
    accumulator_ |= uint32_t(code) << count_;
    count_ += size;
    while (count_ >= 8) {
      packed_.push_back(uint8_t(accumulator_));
      accumulator_ >>= 8;
      count_ -= 8;
    }
  }
  int minimum_;
  uint32_t accumulator_ = 0;
  int count_ = 0;
  Bytes packed_;
};

struct GifBuilder {
  Bytes bytes;
  explicit GifBuilder(uint16_t width, uint16_t height, int paletteExponent = 0, const char *signature = "GIF89a") {
    Put(bytes, signature);
    Put(bytes, width, 2);
    Put(bytes, height, 2);
    bytes.push_back(paletteExponent ? uint8_t(0x80 | (paletteExponent - 1)) : 0);
    bytes.push_back(0);
    bytes.push_back(0);
    if (paletteExponent)
      Palette(paletteExponent);
  }
  // Colour i is 0x0101 * i + 0x100000.
  void Palette(int exponent) {
    for (int i = 0; i < (1 << exponent); ++i)
      Put(bytes, {char(0x10), char(i), char(i)});
  }
  void Control(uint16_t delay, int transparent = -1) {
    Put(bytes, {char(0x21), char(0xF9), char(4), char(transparent >= 0 ? 1 : 0)});
    Put(bytes, delay, 2);
    bytes.push_back(uint8_t(transparent >= 0 ? transparent : 0));
    bytes.push_back(0);
  }
  void Loop(uint16_t count) {
    Put(bytes, {char(0x21), char(0xFF), char(11)});
    Put(bytes, "NETSCAPE2.0");
    Put(bytes, {char(3), char(1)});
    Put(bytes, count, 2);
    bytes.push_back(0);
  }
  void Descriptor(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t packed = 0) {
    bytes.push_back(0x2C);
    for (uint16_t v : {x, y, width, height})
      Put(bytes, v, 2);
    bytes.push_back(packed);
  }
  // An image of the given indices, each sent as a root code.
  void Image(uint16_t width, uint16_t height, const Bytes &pixels, uint8_t packed = 0, int minimum = 8) {
    Descriptor(0, 0, width, height, packed);
    CodeWriter codes(minimum);
    codes.Clear();
    for (uint8_t p : pixels)
      codes.Code(p);
    codes.End();
    Append(codes.Blocks());
  }
  void Append(const Bytes &more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
  // Ends hand-written image data and the file.
  void Finish(CodeWriter &codes) {
    codes.End();
    Append(codes.Blocks());
    Trailer();
  }
  void Trailer() { bytes.push_back(0x3B); }
};
} // namespace gui_test
