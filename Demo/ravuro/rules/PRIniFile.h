// "VADADA.INI", the optional settings file in the program folder: the main section
// "RAVUROZUZIV" and the board sections it chains to. Every text read is bounded by the
// buffer it goes into.
#pragma once
#include "platform/WinOS/IniFile.h"

#include <cstddef>

class PRIniFile : public IniFile {
public:
  static constexpr int kNameLength = 31, kOrderLength = 255, kRowLength = 8;
  static constexpr int kMaxCeilingSeconds = 3600;
  explicit PRIniFile(const char *file) : IniFile(file, "RAVUROZUZIV") {}
  // At most size - 1 characters, always terminated.
  void GetText(const char *key, const char *defaultValue, char *buffer, size_t size);
  // "Ceiling": -1 when absent, at most an hour.
  int GetCeiling();
};
