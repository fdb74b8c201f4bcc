/*
 * Unpacks two certificate formats and answers whether one fits a user, a community and a minimum
 * trust level. Both run the base UnpackHook first; AuthCertificate then reads fixed fields, while
 * Auth2Certificate walks a counted list of typed sections that fill its maps. IsValidFor looks at
 * neither signature nor expiry, which are asked for through AuthBase.
 */
#include "ZANAPI/AuthCertificate.h"
#include "ZANAPI/BufferExceptions.h"
#include "ZANAPI/ReadBuffer.h"

namespace ZANAPI {
bool AuthCertificateBase::IsValidFor(uint32_t, uint32_t, uint16_t) const { return false; }

bool AuthCertificateBase::LoadPublicKey(ElGamal &key) const {
  return !publicKeyDer_.empty() && key.SetPublicKey(publicKeyDer_.data(), int32_t(publicKeyDer_.size()));
}

// Unpack is called here and not in a base constructor, where the virtual call would not yet reach
// this class's UnpackHook.
AuthCertificate::AuthCertificate(const void *data, uint32_t length) : AuthCertificateBase(data, length) { Unpack(); }

bool AuthCertificate::UnpackHook(ReadBuffer &reader) {
  if (!AuthCertificateBase::UnpackHook(reader))
    return false;
  userId_ = reader.ReadLong();
  communityId_ = reader.ReadLong();
  trustLevel_ = reader.ReadShort();
  return ReadKey(reader);
}

bool AuthCertificate::IsValidFor(uint32_t userId, uint32_t communityId, uint16_t minTrust) const {
  // A zero user or community in the question matches any.
  if (userId != 0 && userId != userId_)
    return false;
  if (communityId != 0 && communityId != communityId_)
    return false;
  return trustLevel_ >= minTrust;
}

Auth2Certificate::Auth2Certificate(const void *data, uint32_t length) : AuthCertificateBase(data, length) { Unpack(); }

bool Auth2Certificate::UnpackHook(ReadBuffer &reader) {
  if (!AuthCertificateBase::UnpackHook(reader))
    return false;
  uint16_t sections = reader.ReadShort();
  for (uint16_t i = 0; i < sections; ++i) {
    uint16_t type = reader.ReadShort();
    uint16_t length = reader.ReadShort();
    uint32_t start = reader.position();
    if (!ReadSection(type, reader))
      return false;
    // Skips what the section leaves unread; a section that overran its length fails here.
    uint32_t end = start + length;
    if (reader.position() > end)
      throw ReadBufferException("Section overruns its length.");
    // With start 40 and length 10, a reader left at 46 skips 4 bytes. The check above keeps this
    // unsigned difference from wrapping round.
    reader.ReadBytes(end - reader.position());
  }
  return true;
}

bool Auth2Certificate::ReadSection(uint16_t type, ReadBuffer &reader) {
  switch (type) {
  case 0: {
    userId_ = reader.ReadLong();
    if (!ReadKey(reader))
      return false;
    reader.ReadWString(userName_, 2);
    uint8_t count = reader.ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
      // Read into a local because the id comes first in the data, while an assignment evaluates
      // its right side first. A repeated community keeps the last trust.
      uint32_t community = reader.ReadLong();
      communityTrust_[community] = reader.ReadShort();
    }
    return true;
  }
  case 1: {
    uint32_t id = reader.ReadLong();
    uint16_t length = reader.ReadShort();
    dataBlocks_[id] = new ByteBuffer(reader.ReadBytes(length), length);
    return true;
  }
  case 2: {
    std::u16string name, value;
    reader.ReadWString(name, 2);
    reader.ReadWString(value, 2);
    textProperties_[name] = value;
    return true;
  }
  case 3: {
    uint32_t id = reader.ReadLong();
    numberProperties_[id] = reader.ReadLong();
    return true;
  }
  default:
    // An unknown type is no error: UnpackHook skips its bytes by the stated length.
    return true;
  }
}

bool Auth2Certificate::IsValidFor(uint32_t userId, uint32_t communityId, uint16_t minTrust) const {
  if (userId != 0 && userId != userId_)
    return false;
  // Without a given community, one entry with enough trust will do: levels 1 and 3 pass a minimum
  // of 2. An empty map fails even for a minimum of 0.
  if (communityId == 0) {
    for (const auto &entry : communityTrust_)
      if (entry.second >= minTrust)
        return true;
    return false;
  }
  auto found = communityTrust_.find(communityId);
  return found != communityTrust_.end() && found->second >= minTrust;
}
} // namespace ZANAPI
