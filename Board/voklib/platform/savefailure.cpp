/*
 * Save failures are logged every time but shown in a box only once per name, until a successful
 * save removes that name from the shared set.
 */
#include "platform/savefailure.h"
#include "platform/FrameworkHost.h"
#include "platform/hostcalls.h"
#include "platform/trace.h"
#include "win32/errortext.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {
std::set<std::string> &Reported() {
  static std::set<std::string> names;
  return names;
}
} // namespace

const char *ShellTextOr(const char *key, const char *fallback) {
  // A table that hands the key itself back counts as lacking the text, as do null and empty.
  const char *text = GetShellString(key);
  return text && *text && std::strcmp(text, key) != 0 ? text : fallback;
}

void ReportSaveFailure(const char *what, uint32_t error) {
  char reason[256] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, reason, sizeof reason,
                 nullptr);
  // System messages end in a line break, which would split the sentence; an unknown error leaves
  // the reason empty.
  reason[std::strcspn(reason, "\r\n")] = '\0';
  DebugPrintf("%s could not be saved: %s\n", what, reason);
  if (!Reported().insert(what).second)
    return;
  char text[512];
  std::snprintf(text, sizeof text, ShellTextOr("SID_SHELL_SAVEFAILED_FORMAT", "%s could not be saved: %s"), what,
                reason);
  ShowMessageBox(text, GetFrameworkHost().GetProductTitle(), MB_OK);
}

void ReportSaveSucceeded(const char *what) { Reported().erase(what); }
