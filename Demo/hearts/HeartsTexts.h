// The Hearts texts by number, and the texts used as formats: each is formatted only when
// it holds exactly the conversions the call gives it, into a bounded buffer; otherwise
// the plain value stands in its place.
#pragma once
#include <string>

namespace heartstext {
const char *Text(int number);
std::string WithName(int number, const char *name);    // one %s
std::string WithNumber(int number, int value);         // one %d
std::string WithText(int number, const std::string &); // one %s
} // namespace heartstext
