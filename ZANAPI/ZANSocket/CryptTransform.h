// The transform that enciphers a connection's messages with its authentication session.
#pragma once
#include "ZANAPI/AuthSession.h"
#include "ZANAPI/ZANSocket/MsgTransform.h"

namespace ZANAPI {
class CryptTransform : public MsgTransform {
public:
  explicit CryptTransform(const SmartPtr<AuthSession> &session) : session_(session) {}
  int Encrypt(SmartPtr<ByteBuffer> &message) override { return session_->Encrypt(message); }
  int Decrypt(SmartPtr<ByteBuffer> &message) override { return session_->Decrypt(message); }

private:
  SmartPtr<AuthSession> session_;
};
} // namespace ZANAPI
