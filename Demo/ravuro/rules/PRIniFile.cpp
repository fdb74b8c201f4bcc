/*
 * Reads settings within fixed limits: text always ends inside its buffer, and a ceiling of 7200
 * becomes 3600 while 0 becomes -1.
 */
#include "Demo/ravuro/rules/PRIniFile.h"

#include <cstring>

void PRIniFile::GetText(const char *key, const char *defaultValue, char *buffer, size_t size) {
  if (!buffer || size == 0)
    return;
  buffer[0] = '\0';
  GetString(key, defaultValue, buffer, int(size));
  buffer[size - 1] = '\0';
}

int PRIniFile::GetCeiling() {
  const int seconds = GetInt("Ceiling", -1);
  if (seconds > kMaxCeilingSeconds)
    return kMaxCeilingSeconds;
  return seconds < 1 ? -1 : seconds;
}
