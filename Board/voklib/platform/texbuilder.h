// The image builder: true-colour pictures with alpha in, a "TEX " image out. Pictures are
// cut at light/dark separator rows and trimmed to their ink; the palette is the exact
// colours when the set has at most 256 of them, else a median cut with dithering.
#pragma once
#include "common/Object.h"
#include <cstdint>
#include <vector>

class TEX : public Object {
public:
  TEX(); // one empty loop, the default palette
  ~TEX() override;

  // pixels: width x height x {r, g, b, a}; the alpha bytes may be rewritten in place.
  void AddImage(uint8_t *pixels, int width, int height, int mode, bool trim, bool keepOffsets);
  // The pending pictures become the cels of the last loop; the flag has no effect.
  void Build(int mode, int flag);
  uint32_t GetSerializedSize() const;
  uint32_t Serialize(uint8_t *buffer) const; // buffer of GetSerializedSize bytes
  void SetPalette(const uint8_t *entries, int count);
  void SetLastCelOffsets(int x, int y);

  const uint8_t *GetPalette() const { return palette_; }
  int GetColorCount() const { return colorCount_; }
  int GetNumLoops() const { return static_cast<int>(loops_.size()); }
  int GetNumCels(int loop) const;
  int GetPendingCount() const { return static_cast<int>(pending_.size()); }

private:
  struct Cel {
    int16_t width = 0, height = 0, xOffset = 0, yOffset = 0;
    std::vector<std::vector<uint8_t>> rows; // EncodeRLE code per row
  };
  struct Picture {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<uint8_t> pixels; // r, g, b, a
  };
  void AddTrimmed(uint8_t *pixels, int width, int height, bool trim, bool keepOffsets);

  uint8_t palette_[768];
  uint16_t colorCount_ = 0;
  std::vector<std::vector<Cel>> loops_;
  std::vector<Picture> pending_;
};
