// A signed object of the authentication servers: its signed part, then the signature up
// to the end. Built from bytes and unpacked once; a malformed one is simply not valid.
#pragma once
#include "ZANAPI/ByteBuffer.h"
#include "ZANAPI/ElGamal.h"

namespace ZANAPI {
class ReadBuffer;

class AuthBase : public RefCount {
public:
  AuthBase() = default;
  AuthBase(const void *data, uint32_t length);

  bool Unpack();
  // Does not look at IsValid; callers test it first.
  bool Verify(ElGamal &publicKey) const;
  bool VerifyIfValid(ElGamal &publicKey) const { return valid_ && Verify(publicKey); }
  // Expired at the second of expiry; anything not valid counts as expired.
  bool IsExpired(int32_t slackSeconds) const;

  bool IsValid() const { return valid_; }
  const SmartPtr<ByteBuffer> &GetRawData() const { return raw_; }
  uint16_t GetSignedLength() const { return signedLength_; }
  int32_t GetIssueTime() const { return static_cast<int32_t>(issueTime_); }
  int32_t GetExpiryTime() const { return expiryTime_; }

protected:
  virtual bool UnpackHook(ReadBuffer &reader);

private:
  SmartPtr<ByteBuffer> raw_;
  uint16_t signedLength_ = 0;
  uint16_t headerWord_ = 0;
  uint32_t issueTime_ = 0;
  int32_t expiryTime_ = 0;
  bool valid_ = false;
};

// A public key of the DER key format read from [u16 length][bytes]; false when refused.
bool ReadPublicKey(ReadBuffer &reader, ElGamal &key, std::string &der);
} // namespace ZANAPI
