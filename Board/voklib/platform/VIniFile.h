// Abstract settings file: text values under keys in one section, with typed getters and
// setters built on the two string operations.
#pragma once
#include "common/Object.h"

class VIniFile : public Object {
public:
  VIniFile();
  VIniFile(const char *file, const char *section);
  virtual bool SetFile(const char *file, const char *section);
  virtual void GetString(const char *key, const char *defaultValue, char *buffer, int size) = 0;
  virtual void WriteString(const char *key, const char *value) = 0;

  void SetSection(const char *section);
  const char *GetFileName() const { return file_; }
  const char *GetSection() const { return section_; }

  bool GetBool(const char *key, bool defaultValue);
  void WriteBool(const char *key, bool value);
  int32_t GetInt(const char *key, int32_t defaultValue);
  void WriteInt(const char *key, int32_t value);
  int32_t GetLong(const char *key, int32_t defaultValue);
  void WriteLong(const char *key, int32_t value);
  float GetFloat(const char *key, float defaultValue);
  void WriteFloat(const char *key, float value);
  int16_t GetShort(const char *key, int16_t defaultValue);
  void WriteShort(const char *key, int16_t value);
  uint8_t GetByte(const char *key, uint8_t defaultValue);
  void WriteByte(const char *key, uint8_t value);

  // Leading white space, an optional sign and decimal digits; no digits give 0.
  static int32_t ParseInt(const char *text);

protected:
  char file_[255];
  char section_[257];
};
