// Settings text read from an "INI " resource: the same sections and keys as a settings
// file, read-only. The resource is its own (never in the manager's cache).
#pragma once
#include "platform/VIniFile.h"
#include "platform/restype.h"
#include <cstdint>

class Resource;
class ResourceManager;

constexpr uint32_t kResINI = MakeResType("INI ");

class ResourceIniFile : public VIniFile {
public:
  ResourceIniFile(uint32_t number, ResourceManager *manager, bool required);
  explicit ResourceIniFile(Resource *owned); // takes a resource already made
  ~ResourceIniFile() override;

  bool IsLoaded() const;
  Resource *GetResource() const { return resource_; }
  void SetSection(const char *section);
  void GetString(const char *key, const char *defaultValue, char *buffer, int size) override;
  void WriteString(const char *key, const char *value) override; // not writable: asserts
  bool WriteString(const char *key, const char *value, const char *section); // asserts, false

  static const int kMaxLine = 260;

private:
  bool NextLine(char *line); // false at the end of the text
  bool FindSection();
  const char *Text() const;
  uint32_t TextSize() const;

  Resource *resource_ = nullptr;
  uint32_t scan_ = 0;
  int64_t sectionStart_ = -1; // -1 until the section is found
  char cachedSection_[257] = {};
};
