// The game's formats from the text table, used only when they hold exactly the conversions
// the call gives them ("s", "ss", "d" ...); otherwise the plain values are joined.
#pragma once
#include <string>

namespace domtext {
const char *Text(const char *key);
bool HasConversions(const char *format, const char *expected);
std::string FormatName(const char *key, const char *name);                    // one %s
std::string FormatPlace(const char *key, const char *place, const char *name); // two %s
std::string FormatNumber(const char *key, int number);                         // one %d
} // namespace domtext
