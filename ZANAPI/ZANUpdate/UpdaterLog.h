// The updater's debug log "C:\LundarUpdate.log", written only while the Debug setting is on.
#pragma once
#include "win32/files.h"

#include <cstdarg>
#include <cstdio>

namespace ZANUpdate {
constexpr const char *kLogFile = "C:\\LundarUpdate.log";

// Appends the formatted text (up to 8191 bytes) to the log. The file is opened and closed
// for every line, so a crash loses nothing and the updater and its restarter take turns.
inline void AppendToLog(const char *format, va_list args) {
  FILE *file = compat::OpenFile(kLogFile, "a+");
  if (!file)
    return;
  char buffer[8192];
  vsnprintf(buffer, sizeof buffer, format, args);
  fputs(buffer, file);
  fclose(file);
}

// printf-style; the caller ends its lines with "\n". Formatted text is kept up to 8191 bytes.
void WriteLog(const char *format, ...) __attribute__((format(printf, 1, 2)));
} // namespace ZANUpdate
