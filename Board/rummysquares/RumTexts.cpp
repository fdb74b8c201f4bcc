/*
 * Looks up game texts and fills one number or name into a format; snprintf runs only after the
 * conversions are checked, a null format gives an empty string, and filled text is cut at 511
 * characters.
 */
#include "rummysquares/RumTexts.h"
#include "common/FormatConversions.h"
#include "shell/Shell.h"

#include <cstdio>


const char *RumText(const char *key) { return GetProductShellString(key); }

std::string FormatRumNumber(const char *format, int number) {
  if (!format)
    return "";
  if (!FormatHasConversions(format, "d") && !FormatHasConversions(format, "i"))
    return format;
  char text[512];
  std::snprintf(text, sizeof text, format, number);
  return text;
}

std::string FormatRumName(const char *format, const char *name) {
  if (!format)
    return "";
  if (!FormatHasConversions(format, "s"))
    return format;
  char text[512];
  std::snprintf(text, sizeof text, format, name ? name : "");
  return text;
}
