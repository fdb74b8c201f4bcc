/*
 * Looks up the Hearts texts and fills in names and numbers. Text turns a failed lookup into an
 * empty string, so its result can go straight into a std::string or be tested as a format.
 */
#include "Demo/hearts/HeartsTexts.h"
#include "Demo/shell/util.h"
#include "common/FormatConversions.h"

#include <cstdio>

namespace heartstext {
const char *Text(int number) {
  const char *text = GetStringById(static_cast<uint32_t>(number));
  return text ? text : "";
}

std::string WithName(int number, const char *name) {
  const char *format = Text(number);
  if (!FormatHasConversions(format, "s"))
    return name ? name : "";
  char text[512];
  // A null name becomes an empty one, and a result longer than 511 characters is cut.
  std::snprintf(text, sizeof text, format, name ? name : "");
  return text;
}

std::string WithText(int number, const std::string &value) { return WithName(number, value.c_str()); }

std::string WithNumber(int number, int value) {
  const char *format = Text(number);
  char text[256];
  if (FormatHasConversions(format, "d"))
    std::snprintf(text, sizeof text, format, value);
  else
    std::snprintf(text, sizeof text, "%d", value);
  return text;
}
} // namespace heartstext
