#include "ZANAPI/AuthPubKeyBlock.h"
#include "ZANAPI/ReadBuffer.h"

namespace ZANAPI {
AuthPubKeyBlock::AuthPubKeyBlock(const void *data, uint32_t length) : AuthBase(data, length) { Unpack(); }

bool AuthPubKeyBlock::UnpackHook(ReadBuffer &reader) {
  if (!AuthBase::UnpackHook(reader))
    return false;
  blockId_ = reader.ReadShort();
  uint16_t count = reader.ReadShort();
  if (count == 0)
    return false;
  keys_.clear();
  keyDer_.clear();
  for (uint16_t i = 0; i < count; ++i) {
    ElGamal key;
    std::string der;
    if (!ReadPublicKey(reader, key, der))
      return false;
    keys_.push_back(std::move(key));
    keyDer_.push_back(std::move(der));
  }
  return true;
}

bool AuthPubKeyBlock::Verify(const AuthBase &object) const {
  if (!IsValid() || !object.IsValid())
    return false;
  for (ElGamal &key : keys_)
    if (object.Verify(key))
      return true;
  return false;
}

bool AuthPubKeyBlock::LoadKey(size_t index, ElGamal &key) const {
  return index < keyDer_.size() && key.SetPublicKey(keyDer_[index].data(), int32_t(keyDer_[index].size()));
}
} // namespace ZANAPI
