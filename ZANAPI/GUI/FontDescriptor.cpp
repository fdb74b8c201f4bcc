/*
 * Orders descriptors field by field; at equal size and style, "Sans" and "SANS" are one key.
 */
#include "ZANAPI/GUI/FontDescriptor.h"
#include "ZANAPI/StringUtil.h"

namespace ZANAPI {
bool FontDescriptor::operator<(const FontDescriptor &other) const {
  if (size != other.size)
    return size < other.size;
  if (style != other.style)
    return style < other.style;
  return StringCompareNoCase(face, other.face) < 0;
}
} // namespace ZANAPI
