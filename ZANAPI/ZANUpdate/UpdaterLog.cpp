#include "ZANAPI/ZANUpdate/UpdaterLog.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"

namespace ZANUpdate {
void WriteLog(const char *format, ...) {
  if (!UpdaterConfig::Get().debug)
    return;
  va_list args;
  va_start(args, format);
  AppendToLog(format, args);
  va_end(args);
}
} // namespace ZANUpdate
