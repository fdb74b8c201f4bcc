// Starting a program with an argument vector: each argument is quoted so the system's
// splitting gives it back whole, whatever blanks, quotes or length it has.
#pragma once
#include "win32/process.h"
#include <string>
#include <vector>

namespace ZANUpdate {
std::string QuoteArgument(const std::string &argument);
// False with GetLastError set when the program could not be started; info may be null.
bool StartProgram(const std::vector<std::string> &arguments, PROCESS_INFORMATION *info);
} // namespace ZANUpdate
