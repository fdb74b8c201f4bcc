#include "ZANAPI/AuthPeerData.h"
#include "ZANAPI/AuthClock.h"

namespace ZANAPI {
AuthPeerData::AuthPeerData(const SmartPtr<AuthPubKeyBlock> &keyBlock)
    : certificate_(new AuthCertificate), certificate2_(new Auth2Certificate),
      keyBlock_(keyBlock ? keyBlock : SmartPtr<AuthPubKeyBlock>(new AuthPubKeyBlock)) {}

AuthPeerData::AuthPeerData(const SmartPtr<AuthCertificate> &certificate, const SmartPtr<AuthPubKeyBlock> &keyBlock,
                           const ElGamal &privateKey, int32_t clockOffset,
                           const SmartPtr<Auth2Certificate> &certificate2)
    : certificate_(certificate ? certificate : SmartPtr<AuthCertificate>(new AuthCertificate)),
      certificate2_(certificate2 ? certificate2 : SmartPtr<Auth2Certificate>(new Auth2Certificate)),
      keyBlock_(keyBlock ? keyBlock : SmartPtr<AuthPubKeyBlock>(new AuthPubKeyBlock)), privateKey_(privateKey),
      clockOffset_(clockOffset) {}

bool AuthPeerData::IsExpired(int32_t slackSeconds) const {
  return certificate_->IsExpired(clockOffset_ + slackSeconds);
}

bool AuthPeerData::IsValid() const {
  return keyBlock_->IsValid() && certificate_->IsValid() && privateKey_.HasPrivateKey();
}

int32_t AuthPeerData::SecondsLeft() const {
  if (IsExpired(0))
    return 0;
  return certificate_->GetExpiryTime() - clockOffset_ - AuthTimeNow();
}
} // namespace ZANAPI
