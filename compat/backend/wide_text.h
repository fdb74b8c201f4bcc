// UTF-16 texts of the wide calls (internal).
#pragma once
#include "win32/types.h"
#include <string>

namespace compat {
std::string WideToUtf8(const WCHAR *text); // null gives an empty text
} // namespace compat
