/*
 * Checks the format's conversions before snprintf sees it, because a mismatched one would read
 * arguments that were not passed.
 */
#include "yacht/rules/YachtFormat.h"
#include "common/FormatConversions.h"

#include <cstdio>

namespace yacht {
std::string FormatTotal(const char *format, int total) {
  char text[256];
  if (FormatHasConversions(format, "d"))
    std::snprintf(text, sizeof text, format, total);
  else
    std::snprintf(text, sizeof text, "%d", total);
  return text;
}
} // namespace yacht
