// The updater's debug log "C:\LundarUpdate.log", written only while the Debug setting is on.
#pragma once

namespace ZANUpdate {
constexpr const char *kLogFile = "C:\\LundarUpdate.log";

// printf-style; the caller ends its lines with "\n". Formatted text is kept up to 8191 bytes.
void WriteLog(const char *format, ...) __attribute__((format(printf, 1, 2)));
} // namespace ZANUpdate
