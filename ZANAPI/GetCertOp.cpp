#include "ZANAPI/GetCertOp.h"
#include "ZANAPI/AuthClock.h"
#include "ZANAPI/CryptoSettings.h"
#include "ZANAPI/ReadBuffer.h"
#include "ZANAPI/WriteBuffer.h"

namespace ZANAPI {
namespace {
constexpr uint8_t kHeaderType = 5;
constexpr uint16_t kService = 12;
enum MessageType : uint16_t {
  KeyBlockRequest = 1,
  KeyBlockReply = 2,
  LoginRequest = 3,
  LoginChallenge = 4,
  ChallengeAnswer = 5,
  LoginReply = 6
};
enum ReplySection : uint8_t { CertificateSection = 1, KeyBlockSection = 3, Certificate2Section = 6 };
enum SecretSection : uint8_t { PrivateKeySection = 2, KeyConfirmSection = 4 };
constexpr int32_t kLoginKeyBytes = 8;
constexpr uint32_t kChallengeBytes = 16;
constexpr uint32_t kTokenBytes = 8;

class Message : public WriteBuffer {
public:
  explicit Message(uint16_t type) : WriteBuffer(4, true) {
    AppendByte(kHeaderType);
    AppendShort(kService);
    AppendShort(type);
  }
};

void AppendBlock(WriteBuffer &out, const ByteBuffer &block) {
  out.AppendShort(static_cast<uint16_t>(block.length()));
  out.AppendBytes(block.data(), block.length());
}

// [u16 length][bytes]: read as unsigned, as every block of this service is.
ReadBuffer ReadBlock(ReadBuffer &reader) {
  uint16_t length = reader.ReadShort();
  return ReadBuffer(reader.ReadBytes(length), length);
}

std::string Bytes(ReadBuffer &reader, uint32_t n) {
  return std::string(reinterpret_cast<const char *>(reader.ReadBytes(n)), n);
}
// Two bytes, then the login key itself.
bool ConfirmsKey(ReadBuffer &section, const std::string &key) {
  if (section.length() != key.size() + 2)
    return false;
  section.ReadBytes(2);
  return Bytes(section, uint32_t(key.size())) == key;
}
} // namespace

GetCertOp::GetCertOp(const SmartPtr<AuthContext> &context)
    : ServerRequestOp(context->GetServerContext()), context_(context) {}

// The verifier key is a setting, so the key a configuration gives is the one trusted.
void GetCertOp::RunHook() {
  std::string verifier = CryptoSettings::GetVerifierKey();
  if (!verifier_.SetPublicKey(verifier.data(), int32_t(verifier.size()))) {
    Finish(WS_GetCert_NeedVerifierKey);
    return;
  }
  keyBlock_ = context_->GetPeerData()->GetKeyBlock();
  context_->LoadTokens();
  ServerRequestOp::RunHook();
}

void GetCertOp::CleanupHook() {
  if (GetStatus() != 0 && keyBlock_ && keyBlock_->IsValid() && !context_->GetPeerData()->GetKeyBlock()->IsValid())
    context_->SetPeerData(new AuthPeerData(keyBlock_));
  ServerRequestOp::CleanupHook();
}

void GetCertOp::ResetHook() {
  step_ = 1;
  challenge_.clear();
}

int GetCertOp::TryNext(int status) {
  RecordStatus(status);
  return WS_ServerReq_TryNextServer;
}

int GetCertOp::GetNextRequest() {
  if (!keyBlock_ || !keyBlock_->IsValid()) {
    request_ = Message(KeyBlockRequest).ToByteBuffer();
    step_ = 1;
    return WS_ServerReq_Recv;
  }
  if (step_ != 2)
    return BuildLogin();
  WriteBuffer proofs;
  context_->WriteProofs(proofs, challenge_);
  SmartPtr<ByteBuffer> cipher = loginKey_.Cipher().EncryptBuffer(proofs.data(), proofs.length());
  if (!cipher)
    return WS_GetCert_PubKeyEncryptFailure;
  Message answer(ChallengeAnswer);
  AppendBlock(answer, *cipher);
  request_ = answer.ToByteBuffer();
  return WS_ServerReq_Recv;
}

int GetCertOp::BuildLogin() {
  ElGamal serverKey;
  SmartPtr<ByteBuffer> sealedKey;
  if (loginKey_.Generate(kLoginKeyBytes) && keyBlock_->LoadKey(0, serverKey))
    sealedKey = serverKey.Encrypt(loginKey_.Bytes().data(), uint32_t(loginKey_.Bytes().size()));
  if (!sealedKey)
    return WS_GetCert_PubKeyEncryptFailure;
  WriteBuffer login;
  login.AppendBytes(loginKey_.Bytes().data(), 2);
  login.AppendShort(keyBlock_->GetBlockId());
  login.AppendLong(loginKindFlag_ ? 15 : 14);
  context_->WriteCredentials(login);
  login.AppendWString(newPassword_, 2);
  context_->WriteLoginData(login);
  SmartPtr<ByteBuffer> sealedLogin = loginKey_.Cipher().EncryptBuffer(login.data(), login.length());
  if (!sealedLogin)
    return WS_GetCert_PubKeyEncryptFailure;
  Message request(LoginRequest);
  request.AppendShort(keyBlock_->GetBlockId());
  AppendBlock(request, *sealedKey);
  AppendBlock(request, *sealedLogin);
  request_ = request.ToByteBuffer();
  step_ = 2;
  return WS_ServerReq_Recv;
}

int GetCertOp::HandleReply() {
  ReadBuffer reader(*reply_);
  if (reader.ReadByte() != kHeaderType || reader.ReadShort() != kService)
    return InvalidReplyHeader();
  uint16_t type = reader.ReadShort();
  if (step_ == 1 && type == KeyBlockReply)
    return HandleKeyBlockReply(reader);
  if (step_ == 2 && type == LoginReply)
    return HandleLoginReply(reader);
  if (step_ == 2 && type == LoginChallenge)
    return HandleChallenge(reader);
  return InvalidReplyHeader();
}

int GetCertOp::HandleKeyBlockReply(ReadBuffer &reader) {
  auto status = static_cast<int16_t>(reader.ReadShort());
  if (status < 0)
    return TryNext(status);
  ReadBuffer bytes = ReadBlock(reader);
  SmartPtr<AuthPubKeyBlock> block = new AuthPubKeyBlock(bytes.ReadBytes(bytes.length()), bytes.length());
  if (!block->VerifyIfValid(verifier_))
    return TryNext(WS_GetCert_InvalidPubKeyBlock);
  keyBlock_ = block;
  return WS_ServerReq_Send;
}

int GetCertOp::HandleChallenge(ReadBuffer &reader) {
  ReadBuffer sealed = ReadBlock(reader);
  SmartPtr<ByteBuffer> plain = loginKey_.Cipher().DecryptBuffer(sealed.ReadBytes(sealed.length()), int32_t(sealed.length()));
  if (!plain)
    return TryNext(WS_GetCert_DecryptFailure);
  ReadBuffer challenge(*plain);
  challenge_ = Bytes(challenge, kChallengeBytes);
  context_->AddToken(challenge_.substr(0, kTokenBytes));
  return WS_ServerReq_Send;
}

int GetCertOp::HandleLoginReply(ReadBuffer &reader) {
  auto status = static_cast<int16_t>(reader.ReadShort());
  if (status < 0) {
    if (!challenge_.empty())
      context_->RemoveToken(challenge_.substr(0, kTokenBytes));
    if (status == WS_CommServ_Failure)
      return TryNext(status);
    return status;
  }
  for (uint8_t texts = reader.ReadByte(); texts > 0; --texts)
    ReadBlock(reader);
  SmartPtr<AuthCertificate> certificate;
  SmartPtr<Auth2Certificate> certificate2;
  int32_t clockOffset = 0;
  for (uint8_t sections = reader.ReadByte(); sections > 0; --sections) {
    uint8_t type = reader.ReadByte();
    ReadBuffer section = ReadBlock(reader);
    const uint8_t *bytes = section.ReadBytes(section.length());
    SmartPtr<AuthCertificateBase> accepted;
    if (type == CertificateSection)
      accepted = certificate = new AuthCertificate(bytes, section.length());
    else if (type == Certificate2Section)
      accepted = certificate2 = new Auth2Certificate(bytes, section.length());
    else if (type == KeyBlockSection) {
      SmartPtr<AuthPubKeyBlock> block = new AuthPubKeyBlock(bytes, section.length());
      if (!block->VerifyIfValid(verifier_))
        return TryNext(WS_GetCert_InvalidPubKeyBlock);
      keyBlock_ = block;
    }
    if (!accepted)
      continue;
    if (!accepted->IsValid() || !keyBlock_->Verify(*accepted))
      return TryNext(WS_GetCert_InvalidCertificate);
    clockOffset = accepted->GetIssueTime() - AuthTimeNow();
  }
  const AuthBase *lifetime = certificate2 ? static_cast<const AuthBase *>(certificate2.Get()) : certificate.Get();
  if (lifetime)
    context_->UpdateTokenTimes(uint32_t(lifetime->GetIssueTime()),
                               uint32_t(lifetime->GetExpiryTime() - lifetime->GetIssueTime()));

  uint32_t rest = reader.remaining();
  SmartPtr<ByteBuffer> secret = loginKey_.Cipher().DecryptBuffer(reader.ReadBytes(rest), int32_t(rest));
  if (!secret)
    return TryNext(WS_GetCert_DecryptFailure);
  ReadBuffer inner(*secret);
  ElGamal privateKey;
  for (uint8_t sections = inner.ReadByte(); sections > 0; --sections) {
    uint8_t type = inner.ReadByte();
    ReadBuffer section = ReadBlock(inner);
    if (type == PrivateKeySection && !privateKey.SetPrivateKey(section.ReadBytes(section.length()), int32_t(section.length())))
      return TryNext(WS_GetCert_InvalidPrivateKey);
    if (type == KeyConfirmSection && !ConfirmsKey(section, loginKey_.Bytes()))
      return TryNext(WS_GetCert_InvalidSecretConfirm);
  }
  if (!certificate || !certificate2)
    return TryNext(WS_GetCert_MissingCertificate);
  result_ = new AuthPeerData(certificate, keyBlock_, privateKey, clockOffset, certificate2);
  if (!newPassword_.empty())
    context_->SetPassword(newPassword_);
  context_->SetPeerData(result_);
  return 0;
}
} // namespace ZANAPI
