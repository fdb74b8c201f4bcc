/*
 * Defines construction and destruction where TextSegmentBase, only forward-declared in the header,
 * is complete.
 */
#include "ZANAPI/GUI/TextLine.h"
#include "ZANAPI/GUI/TextSegment.h"

namespace ZANAPI {
TextLine::TextLine() = default;
TextLine::~TextLine() = default;
} // namespace ZANAPI
