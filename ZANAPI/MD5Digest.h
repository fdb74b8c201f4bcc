// MD5 message digest (RFC 1321) over byte strings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace ZANAPI {

class MD5Digest {
public:
  MD5Digest() { Init(); }

  void Init();
  void Update(const void *bytes, size_t length);
  void Update(const std::string &bytes) { Update(bytes.data(), bytes.size()); }
  // The 16-byte digest; the state starts over afterwards.
  void Final(std::string &out);
  void Digest(std::string &out, const std::string &input) {
    Update(input);
    Final(out);
  }

private:
  void Transform(const uint8_t *block);

  uint32_t state_[4];
  uint64_t bitCount_;
  uint8_t pending_[64];
};

} // namespace ZANAPI
