// Windows-1252 and UTF-8 (internal).
#pragma once
#include <string>

namespace compat {
std::string Cp1252ToUtf8(const std::string &text);
// Characters that Windows-1252 lacks are dropped.
std::string Utf8ToCp1252(const std::string &text);
} // namespace compat
