// Yacht's texts from the string tables, and the formats it fills.
#pragma once
#include <string>

namespace yachttext {
const char *Text(const char *key);
// "SID_YACHT_SCORE_FORMAT" with the total, used only when it holds exactly one integer
// conversion; otherwise the plain number.
std::string FormatTotal(int total);
} // namespace yachttext
