#include "yacht/YachtTexts.h"
#include "common/FormatConversions.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"

#include <cstdio>

namespace yachttext {
const char *Text(const char *key) {
  Shell *shell = GetProductShell();
  return shell ? shell->GetString(key) : key;
}

std::string FormatTotal(int total) {
  const char *format = Text("SID_YACHT_SCORE_FORMAT");
  char text[256];
  if (FormatHasConversions(format, "d"))
    std::snprintf(text, sizeof text, format, total);
  else
    std::snprintf(text, sizeof text, "%d", total);
  return text;
}
} // namespace yachttext
