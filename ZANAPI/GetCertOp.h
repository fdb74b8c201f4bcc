// Logs the user in at the authentication servers (service 12) and brings back the
// servers' key block, the user's two certificates and private key, handed to the context.
// The login travels enciphered with a fresh key sent under the servers' public key.
#pragma once
#include "ZANAPI/AuthContext.h"
#include "ZANAPI/SecretKey.h"
#include "ZANAPI/ServerRequestOp.h"

namespace ZANAPI {
class GetCertOp : public ServerRequestOp {
public:
  explicit GetCertOp(const SmartPtr<AuthContext> &context);

  void SetNewPassword(const std::u16string &password) { newPassword_ = password; }
  void SetLoginKindFlag(bool on) { loginKindFlag_ = on; }
  const SmartPtr<AuthPeerData> &GetResult() const { return result_; }

protected:
  void RunHook() override;
  void CleanupHook() override;
  int GetNextRequest() override;
  int HandleReply() override;
  void ResetHook() override;

private:
  int BuildLogin();
  int HandleKeyBlockReply(ReadBuffer &reader);
  int HandleChallenge(ReadBuffer &reader);
  int HandleLoginReply(ReadBuffer &reader);
  int TryNext(int status);

  SmartPtr<AuthContext> context_;
  SecretKey loginKey_;
  ElGamal verifier_;
  SmartPtr<AuthPubKeyBlock> keyBlock_;
  SmartPtr<AuthPeerData> result_;
  std::string challenge_;
  std::u16string newPassword_;
  bool loginKindFlag_ = false;
  int step_ = 1;
};
} // namespace ZANAPI
