#include "ZANAPI/SecretKey.h"
#include "ZANAPI/RandomGenerator.h"

namespace ZANAPI {
bool SecretKey::Set(const std::string &bytes) {
  Clear();
  if (!cipher_.SetKey(bytes.data(), int32_t(bytes.size())))
    return false;
  bytes_ = bytes;
  return true;
}

bool SecretKey::Generate(int32_t length) {
  if (length <= 0)
    return false;
  std::string bytes(size_t(length), '\0');
  RandomGenerator random;
  random.GetBytes(bytes);
  return Set(bytes);
}

void SecretKey::Clear() {
  bytes_.assign(bytes_.size(), '\0');
  bytes_.clear();
  cipher_ = Blowfish();
}
} // namespace ZANAPI
