#include "TextLine.h"
#include "TextSegment.h"

namespace ZANAPI {
TextLine::TextLine() = default;
TextLine::~TextLine() = default;
} // namespace ZANAPI
