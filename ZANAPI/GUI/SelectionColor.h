// How selected text is shown: a back colour and the text colour by mode.
#pragma once
#include <cstdint>

namespace ZANAPI {
struct SelectionColor {
  enum Mode : int32_t { NormalText = 0, InvertedText = 1, FixedText = 2 };

  uint32_t backColor = 0;
  uint32_t fixedTextColor = 0xFFFFFF;
  int32_t textMode = FixedText;

  uint32_t GetBackColor() const { return backColor; }
  uint32_t GetTextColor(uint32_t normal) const;
};
} // namespace ZANAPI
