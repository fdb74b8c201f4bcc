// The colour table of 8-bit images: colours 0x00RRGGBB indexed by the pixel bytes.
#pragma once
#include "ZANAPI/RefCount.h"

#include <cstdint>
#include <vector>

namespace ZANAPI {
class Palette : public RefCount {
public:
  explicit Palette(int32_t count) : colours_(count > 0 ? count : 0, 0) {}
  int32_t GetCount() const { return static_cast<int32_t>(colours_.size()); }
  uint32_t &operator[](int32_t index) { return colours_[index]; }
  uint32_t operator[](int32_t index) const { return colours_[index]; }
  const uint32_t *GetColors() const { return colours_.data(); }

private:
  std::vector<uint32_t> colours_;
};
} // namespace ZANAPI
