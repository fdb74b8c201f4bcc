// Certificates of the authentication servers, binding a user to a public key: the
// fixed-layout AuthCertificate and the sectioned Auth2Certificate.
#pragma once
#include "ZANAPI/AuthBase.h"

#include <map>
#include <string>

namespace ZANAPI {
class AuthCertificateBase : public AuthBase {
public:
  using AuthBase::AuthBase;
  virtual bool IsValidFor(uint32_t userId, uint32_t communityId, uint16_t minTrust) const;

  uint32_t GetUserId() const { return userId_; }
  // The key for verifying (shared; verification changes nothing in it).
  ElGamal &GetPublicKey() const { return publicKey_; }
  // A key of its own for encrypting, with fresh randomness; false without a key.
  bool LoadPublicKey(ElGamal &key) const;

protected:
  bool ReadKey(ReadBuffer &reader) { return ReadPublicKey(reader, publicKey_, publicKeyDer_); }
  uint32_t userId_ = 0;

private:
  mutable ElGamal publicKey_;
  std::string publicKeyDer_;
};

class AuthCertificate : public AuthCertificateBase {
public:
  AuthCertificate() = default;
  AuthCertificate(const void *data, uint32_t length);
  bool IsValidFor(uint32_t userId, uint32_t communityId, uint16_t minTrust) const override;

  uint32_t GetCommunityId() const { return communityId_; }
  uint16_t GetTrustLevel() const { return trustLevel_; }

protected:
  bool UnpackHook(ReadBuffer &reader) override;

private:
  uint32_t communityId_ = 0;
  uint16_t trustLevel_ = 0;
};

class Auth2Certificate : public AuthCertificateBase {
public:
  Auth2Certificate() = default;
  Auth2Certificate(const void *data, uint32_t length);
  bool IsValidFor(uint32_t userId, uint32_t communityId, uint16_t minTrust) const override;

  const std::u16string &GetUserName() const { return userName_; }
  const std::map<uint32_t, uint16_t> &GetCommunityTrust() const { return communityTrust_; }
  const std::map<std::u16string, std::u16string> &GetTextProperties() const { return textProperties_; }
  const std::map<uint32_t, SmartPtr<ByteBuffer>> &GetDataBlocks() const { return dataBlocks_; }
  const std::map<uint32_t, uint32_t> &GetNumberProperties() const { return numberProperties_; }

protected:
  bool UnpackHook(ReadBuffer &reader) override;

private:
  bool ReadSection(uint16_t type, ReadBuffer &reader);

  std::u16string userName_;
  std::map<uint32_t, uint16_t> communityTrust_;
  std::map<std::u16string, std::u16string> textProperties_;
  std::map<uint32_t, SmartPtr<ByteBuffer>> dataBlocks_;
  std::map<uint32_t, uint32_t> numberProperties_;
};
} // namespace ZANAPI
