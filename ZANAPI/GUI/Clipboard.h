// Text to and from the clipboard, for copy and paste in the text widgets.
#pragma once
#include "ZANAPI/GUIString.h"

namespace ZANAPI {
// The clipboard's text, or the empty text.
GUIString GetClipboardText();
void SetClipboardText(const GUIString &text);
} // namespace ZANAPI
