// UTF-16 and UTF-8 (internal).
#pragma once
#include "win32/types.h"
#include <string>

namespace compat {
using WString = std::basic_string<WCHAR>;
// count -1: up to the terminating zero.
std::string Utf16ToUtf8(const WCHAR *text, int count = -1);
WString Utf8ToUtf16(const std::string &text);
} // namespace compat
