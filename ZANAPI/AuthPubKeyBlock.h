// The authentication servers' own public keys, signed: a block id and a list of keys.
#pragma once
#include "ZANAPI/AuthBase.h"

#include <string>
#include <vector>

namespace ZANAPI {
class AuthPubKeyBlock : public AuthBase {
public:
  AuthPubKeyBlock() = default;
  AuthPubKeyBlock(const void *data, uint32_t length);

  // True when any key of the block, in list order, verifies the valid object.
  bool Verify(const AuthBase &object) const;

  uint16_t GetBlockId() const { return blockId_; }
  size_t GetKeyCount() const { return keys_.size(); }
  // A key of its own for encrypting, with fresh randomness; false without that key.
  bool LoadKey(size_t index, ElGamal &key) const;

protected:
  bool UnpackHook(ReadBuffer &reader) override;

private:
  uint16_t blockId_ = 0;
  mutable std::vector<ElGamal> keys_;
  std::vector<std::string> keyDer_;
};
} // namespace ZANAPI
