// Names a font: the key of the font caches.
#pragma once
#include <cstdint>
#include <string>

namespace ZANAPI {
struct FontDescriptor {
  std::string face;
  uint32_t style = 0; // Font::Bold, Italic, Underline
  int32_t size = 0;   // points

  FontDescriptor() = default;
  FontDescriptor(std::string f, uint32_t st, int32_t sz) : face(std::move(f)), style(st), size(sz) {}
  // Size, then style, then the face without regard to case.
  bool operator<(const FontDescriptor &other) const;
};
} // namespace ZANAPI
