/*
 * Picks the colour of selected text by mode. Inversion flips the low 24 bits, so 0x102030 becomes
 * 0xEFDFCF, and an unknown mode gives 0xFFFFFF.
 */
#include "ZANAPI/GUI/SelectionColor.h"

namespace ZANAPI {
uint32_t SelectionColor::GetTextColor(uint32_t normal) const {
  switch (textMode) {
  case NormalText:
    return normal;
  case InvertedText:
    return normal ^ 0xFFFFFF;
  case FixedText:
    return fixedTextColor;
  default:
    return 0xFFFFFF;
  }
}
} // namespace ZANAPI
