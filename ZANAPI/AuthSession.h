// The session of one authenticated connection: a key shared with the server, a mode,
// a session id and two sequence counters. Bound to a socket by a CryptTransform, it
// enciphers every message sent and deciphers every body received.
#pragma once
#include "ZANAPI/ByteBuffer.h"
#include "ZANAPI/SecretKey.h"
#include "ZANAPI/Status.h"

#include <atomic>

namespace ZANAPI {
class AuthSession : public RefCount {
public:
  enum Mode { ModeNone = 0, ModeSession = 1, ModeEncrypted = 2, ModeAuthOnly = 3 };

  AuthSession(int mode, uint16_t sessionId, const SecretKey &key, uint8_t lengthWidth);

  // The whole message, its length field included; replaced in place.
  int Encrypt(SmartPtr<ByteBuffer> &message);
  // A body without its length field; replaced in place.
  int Decrypt(SmartPtr<ByteBuffer> &body);

  int GetMode() const { return mode_; }
  uint16_t GetSessionId() const { return sessionId_; }
  int32_t GetLastUse() const { return lastUse_; }

private:
  int DecryptBody(SmartPtr<ByteBuffer> &body);

  int mode_;
  uint8_t lengthWidth_;
  uint16_t sessionId_;
  uint16_t inSequence_ = 0;
  uint16_t outSequence_ = 0;
  SecretKey key_;
  std::atomic<int32_t> lastUse_;
};
} // namespace ZANAPI
