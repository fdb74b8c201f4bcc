// One user's certificates, the servers' key block, the user's private key and the clock
// offset to the servers. Never changed once built; the context replaces it whole.
#pragma once
#include "ZANAPI/AuthCertificate.h"
#include "ZANAPI/AuthPubKeyBlock.h"

namespace ZANAPI {
class AuthPeerData : public RefCount {
public:
  explicit AuthPeerData(const SmartPtr<AuthPubKeyBlock> &keyBlock = nullptr);
  AuthPeerData(const SmartPtr<AuthCertificate> &certificate, const SmartPtr<AuthPubKeyBlock> &keyBlock,
               const ElGamal &privateKey, int32_t clockOffset, const SmartPtr<Auth2Certificate> &certificate2);

  bool Verify(const AuthBase &object) const { return keyBlock_->Verify(object); }
  bool IsExpired(int32_t slackSeconds) const;
  bool IsValid() const;
  int32_t SecondsLeft() const;

  const SmartPtr<AuthCertificate> &GetCertificate() const { return certificate_; }
  const SmartPtr<Auth2Certificate> &GetCertificate2() const { return certificate2_; }
  const SmartPtr<AuthPubKeyBlock> &GetKeyBlock() const { return keyBlock_; }
  // Deciphering changes nothing in the key, so the one key serves every exchange.
  ElGamal &GetPrivateKey() const { return privateKey_; }
  int32_t GetClockOffset() const { return clockOffset_; }

private:
  SmartPtr<AuthCertificate> certificate_;
  SmartPtr<Auth2Certificate> certificate2_;
  SmartPtr<AuthPubKeyBlock> keyBlock_;
  mutable ElGamal privateKey_;
  int32_t clockOffset_ = 0;
};
} // namespace ZANAPI
