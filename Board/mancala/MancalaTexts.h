// The game's texts from the string tables, and its formats filled only when they hold
// exactly the conversions the call gives them.
#pragma once
#include <string>

namespace mancalatext {
const char *Text(const char *key);
std::string FormatName(const char *key, const char *name);       // one %s
std::string FormatOf(const char *key, int value, int total);      // two %d
} // namespace mancalatext
