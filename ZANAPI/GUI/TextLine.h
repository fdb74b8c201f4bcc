// One line of a text area: the pieces placed on it, left to right, on one baseline.
#pragma once
#include "ZANAPI/RefCount.h"
#include "ZANAPI/SmartPtr.h"

#include <cstdint>
#include <vector>

namespace ZANAPI {
class TextSegmentBase;

class TextLine : public RefCount {
public:
  TextLine();
  ~TextLine() override;

  int32_t xOffset = 0; // for the alignment
  int32_t top = 0;
  int32_t width = 0; // where the next piece goes
  int32_t height = 0, ascent = 0, descent = 0;
  std::vector<SmartPtr<TextSegmentBase>> pieces;
  int32_t pieceCount = 0;
};
} // namespace ZANAPI
