// The gallery's text area: a few paragraphs with links, part of the first one selected and
// copied to the clipboard.
#pragma once
#include "ZANAPI/Rect.h"

namespace ZANAPI {
class Container;
class TextArea;
} // namespace ZANAPI

// Adds the area to `parent` at `bounds` (in the parent's coordinates) and returns it; the
// parent holds the reference. Call it once the window exists, so that its fonts do.
ZANAPI::TextArea *AddTextAreaToGallery(ZANAPI::Container *parent, const ZANAPI::Rect &bounds);
