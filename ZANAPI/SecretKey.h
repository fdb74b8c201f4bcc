// A Blowfish key together with its bytes, which the login and the peer exchange send,
// compare and hand on.
#pragma once
#include "ZANAPI/Blowfish.h"

#include <string>

namespace ZANAPI {
class SecretKey {
public:
  // False, leaving no key, for a length Blowfish refuses (not 5 to 56 bytes).
  bool Set(const std::string &bytes);
  bool Set(const void *bytes, uint32_t length) { return Set(std::string(static_cast<const char *>(bytes), length)); }
  // Random bytes from a freshly seeded generator.
  bool Generate(int32_t length);
  void Clear();

  bool IsSet() const { return !bytes_.empty(); }
  const std::string &Bytes() const { return bytes_; }
  Blowfish &Cipher() { return cipher_; }

private:
  Blowfish cipher_;
  std::string bytes_;
};
} // namespace ZANAPI
