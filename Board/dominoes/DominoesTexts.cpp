/*
 * Fetches texts by key and fills them with a name, a place and a name, or a number. The table's
 * text itself becomes the snprintf format, so each formatter first checks its conversions; a
 * mismatch would make snprintf read arguments that were never passed.
 */
#include "dominoes/DominoesTexts.h"
#include "common/FormatConversions.h"
#include "shell/Shell.h"

#include <cstdio>
#include <cstring>

namespace domtext {
const char *Text(const char *key) { return GetProductShellString(key); }

bool HasConversions(const char *format, const char *expected) { return FormatHasConversions(format, expected); }

std::string FormatName(const char *key, const char *name) {
  const char *format = Text(key);
  if (!HasConversions(format, "s"))
    return name ? name : "";
  char text[512];
  std::snprintf(text, sizeof text, format, name ? name : "");
  return text;
}

std::string FormatPlace(const char *key, const char *place, const char *name) {
  const char *format = Text(key);
  if (!HasConversions(format, "ss"))
    return std::string(place ? place : "") + " " + (name ? name : "");
  // A longer result is cut to 511 characters. Null arguments count as empty strings.
  char text[512];
  std::snprintf(text, sizeof text, format, place ? place : "", name ? name : "");
  return text;
}

std::string FormatNumber(const char *key, int number) {
  const char *format = Text(key);
  char text[256];
  if (!HasConversions(format, "d"))
    std::snprintf(text, sizeof text, "%d", number);
  else
    std::snprintf(text, sizeof text, format, number);
  return text;
}
} // namespace domtext
