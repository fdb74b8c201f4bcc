// Texts by string key from "TXT " resources: keys end at white space, values run to the
// end of the line. One instance, made on first use; the application keeps it.
#pragma once
#include "platform/StringManagerBase.h"

class StringManager : public StringManagerBase {
public:
  static StringManager &Instance();

  void *OpenResource(uint32_t number) override;
  void *OpenResourceByName(const char *name) override;
  void CloseResource(void *resource) override;
  const uint8_t *GetResourceData(void *resource) override;
  uint32_t GetResourceSize(void *resource) override;
  // The text for the key; the key itself (with a debug line and an assertion) when missing.
  virtual const char *GetString(const char *key);
  void Clear(); // forgets every pair (tests and a restart of the program)

  StringManager() : StringManagerBase(' ', '\n', true) {}
};
