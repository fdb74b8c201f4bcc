// Texts of Rummy Squares: a key's text, and the two formats filled only when they hold the
// one conversion they are meant for.
#pragma once
#include <string>

const char *RumText(const char *key);
// The format with the number when it holds exactly one %d or %i; else the format as is.
std::string FormatRumNumber(const char *format, int number);
// The format with the name when it holds exactly one %s; else the format as is.
std::string FormatRumName(const char *format, const char *name);
