#include "ZANAPI/ZANUpdate/UpdaterLog.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "win32/files.h"

#include <cstdarg>
#include <cstdio>

namespace ZANUpdate {
void WriteLog(const char *format, ...) {
  if (!UpdaterConfig::Get().debug)
    return;
  // Opened and closed for every line, so a crash loses nothing and the restarter can
  // append between two lines.
  FILE *file = compat::OpenFile(kLogFile, "a+");
  if (!file)
    return;
  char buffer[8192];
  va_list args;
  va_start(args, format);
  vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  fputs(buffer, file);
  fclose(file);
}
} // namespace ZANUpdate
