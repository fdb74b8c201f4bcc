// The game's texts that take a player's name.
#pragma once
#include <string>

// The format with the name put in, used only when it holds exactly one %s and no other
// conversion; otherwise the name alone.
std::string FormatCheckersName(const char *format, const char *name);
