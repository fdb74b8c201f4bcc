/*
 * Walks the format once, checking each conversion letter against the next expected one; a lone %
 * at the end fails too.
 */
#include "common/FormatConversions.h"

bool FormatHasConversions(const char *format, const char *expected) {
  if (!format || !expected)
    return false;
  const char *want = expected;
  for (const char *p = format; *p; ++p) {
    if (*p != '%')
      continue;
    if (p[1] == '%') {
      ++p;
      continue;
    }
    if (!*want || p[1] != *want)
      return false;
    ++want;
    ++p;
  }
  return *want == 0;
}
