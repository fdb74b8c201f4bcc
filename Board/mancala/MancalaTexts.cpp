/*
 * Looks up the game's strings by key and fills the formats among them, falling back to plain
 * output when a looked-up format does not suit its arguments.
 */
#include "mancala/MancalaTexts.h"
#include "common/FormatConversions.h"
#include "shell/Shell.h"

#include <cstdio>

namespace mancalatext {
const char *Text(const char *key) { return GetProductShellString(key); }

std::string FormatName(const char *key, const char *name) {
  const char *format = Text(key);
  if (!FormatHasConversions(format, "s"))
    return name ? name : "";
  char text[512];
  std::snprintf(text, sizeof text, format, name ? name : "");
  return text;
}

std::string FormatOf(const char *key, int value, int total) {
  const char *format = Text(key);
  char text[256];
  // Arguments 3 and 12 then give "3 / 12", and snprintf never sees mismatched conversions.
  if (!FormatHasConversions(format, "dd"))
    std::snprintf(text, sizeof text, "%d / %d", value, total);
  else
    std::snprintf(text, sizeof text, format, value, total);
  return text;
}
} // namespace mancalatext
