// Settings file on the platform's private profile files.
#pragma once
#include "platform/VIniFile.h"

class IniFile : public VIniFile {
public:
  IniFile(const char *file, const char *section) : VIniFile(file, section) {}
  void GetString(const char *key, const char *defaultValue, char *buffer, int size) override;
  void WriteString(const char *key, const char *value) override;
};
