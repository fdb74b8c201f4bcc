// Writes the "TEX " layout from cels of indexed pixels: "tex ", "1001", the palette, the
// loops and per cel its six fields and its rows coded with EncodeRLE. The data-set builder
// and the tests make their sprites with it.
#pragma once
#include <cstdint>
#include <vector>

struct TexCel {
  int width = 0, height = 0, xOffset = 0, yOffset = 0;
  std::vector<uint8_t> pixels; // width x height palette indices
  std::vector<uint8_t> alpha;  // empty, or width x height alpha bytes
  int mode = 4;                // EncodeRLE mode: 4 or a blend kind
};

// Empty when a row's code does not fit.
std::vector<uint8_t> WriteTexLayout(const uint8_t palette[768], const std::vector<std::vector<TexCel>> &loops);
