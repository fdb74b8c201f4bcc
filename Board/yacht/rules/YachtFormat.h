// The total on a seat's plaque from the string table's format, used only when the format
// holds exactly one integer conversion; otherwise the plain number.
#pragma once
#include <string>

namespace yacht {
std::string FormatTotal(const char *format, int total);
} // namespace yacht
