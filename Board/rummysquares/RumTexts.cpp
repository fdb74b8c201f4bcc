#include "rummysquares/RumTexts.h"
#include "shell/Shell.h"

#include <cstdio>

namespace {
// The one conversion of a format, or 0 when there are none or several (%% is text).
char OnlyConversion(const char *format) {
  char found = 0;
  int count = 0;
  for (const char *p = format; *p; ++p) {
    if (*p != '%')
      continue;
    if (p[1] == '%') {
      ++p;
      continue;
    }
    found = p[1];
    ++count;
  }
  return count == 1 ? found : 0;
}
} // namespace

const char *RumText(const char *key) {
  Shell *shell = GetProductShell();
  return shell ? shell->GetString(key) : key;
}

std::string FormatRumNumber(const char *format, int number) {
  if (!format)
    return "";
  const char c = OnlyConversion(format);
  if (c != 'd' && c != 'i')
    return format;
  char text[512];
  std::snprintf(text, sizeof text, format, number);
  return text;
}

std::string FormatRumName(const char *format, const char *name) {
  if (!format)
    return "";
  if (OnlyConversion(format) != 's')
    return format;
  char text[512];
  std::snprintf(text, sizeof text, format, name ? name : "");
  return text;
}
