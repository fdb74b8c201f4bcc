/*
 * Runs the client's half of the peer exchange as a state machine that turns received bodies into
 * replies. Start builds the request and clears the last run's secrets and session; HandleMessage
 * then takes the challenge, which yields a reply, and the completion, which yields the session.
 * The server's secret becomes the session key, while the client's own secret must come back in the
 * completion to prove that the server could decipher it. State moves from RequestSent to
 * Challenge2Sent only once a reply has been built.
 */
#include "ZANAPI/PeerAuthClient.h"
#include "ZANAPI/BufferExceptions.h"
#include "ZANAPI/CryptoSettings.h"
#include "ZANAPI/ReadBuffer.h"
#include "ZANAPI/WriteBuffer.h"

namespace ZANAPI {
namespace {
constexpr uint32_t kService = 203;
enum MessageType : uint32_t { Request = 50, Challenge1 = 51, Challenge2 = 52, Completion = 53 };
constexpr int32_t kOwnSecretBytes = 8;

class Message : public WriteBuffer {
public:
  Message(uint8_t width, uint32_t type) : WriteBuffer(width, true) {
    AppendLong(kService);
    AppendLong(type);
  }
};

// A block is a 16-bit length followed by that many bytes; the result reads only within them.
ReadBuffer ReadBlock(ReadBuffer &reader) {
  uint16_t length = reader.ReadShort();
  return ReadBuffer(reader.ReadBytes(length), length);
}

// The length field holds 16 bits, so data must not exceed 65535 bytes.
void AppendBlock(WriteBuffer &out, const void *data, uint32_t length) {
  out.AppendShort(static_cast<uint16_t>(length));
  out.AppendBytes(data, length);
}

// Null when the key cannot decipher the block; both callers turn that into their own status.
SmartPtr<ByteBuffer> Decipher(ElGamal &key, ReadBuffer &reader) {
  ReadBuffer block = ReadBlock(reader);
  return key.Decrypt(block.ReadBytes(block.length()), block.length());
}
} // namespace

SmartPtr<ByteBuffer> PeerAuthClient::Start(const SmartPtr<AuthPeerData> &peerData, int authType, uint8_t lengthWidth) {
  peerData_ = peerData;
  mode_ = authType;
  lengthWidth_ = lengthWidth;
  state_ = RequestSent;
  session_ = nullptr;
  ownSecret_.Clear();
  sessionKey_.Clear();
  const AuthBase *own = peerData_->GetCertificate2().Get();
  // Falls back to the first certificate when the second is absent or has no raw data. Clearing the
  // flag matters later too: HandleChallenge parses the server's certificate as the same kind, and
  // the choice lasts for later calls of Start until it is set again.
  if (!useSecondCertificate_ || !own || !own->GetRawData()) {
    useSecondCertificate_ = false;
    own = peerData_->GetCertificate().Get();
  }
  Message request(lengthWidth, Request);
  request.AppendByte(authType == AuthSession::ModeSession ? 2 : 1);
  request.AppendByte(authType == AuthSession::ModeSession || authType == AuthSession::ModeEncrypted ? 1 : 0);
  request.AppendShort(authType == AuthSession::ModeSession ? 0 : 1);
  const SmartPtr<ByteBuffer> &raw = own->GetRawData();
  AppendBlock(request, raw ? raw->data() : nullptr, raw ? raw->length() : 0);
  return request.ToByteBuffer();
}

int PeerAuthClient::HandleMessage(const ByteBuffer &body, SmartPtr<ByteBuffer> &reply) {
  reply = nullptr;
  ReadBuffer reader(body);
  try {
    if (reader.ReadLong() != kService)
      return WS_PeerAuthClient_InvalidServiceType;
    uint32_t type = reader.ReadLong();
    // Accepted in either state, because a server may refuse the request outright without a
    // challenge; HandleCompletion checks the state before it believes a success.
    if (type == Completion)
      return HandleCompletion(reader);
    if (type != Challenge1)
      return WS_PeerAuthClient_InvalidMessage;
    // A second challenge is refused here, so the session key cannot be replaced after the reply
    // has been built.
    if (state_ != RequestSent)
      return WS_PeerAuthClient_UnexpectedChallenge;
    return HandleChallenge(reader, reply);
  } catch (const ReadBufferException &) {
    reply = nullptr;
    return WS_PeerAuthClient_MsgUnpackFailure;
  }
}

// A certificate signed by the servers is not enough: any user holds one. The server's
// must also be current (by the servers' clock) and carry the servers' trust level.
bool PeerAuthClient::TrustsServer(const AuthCertificateBase &certificate) const {
  if (!peerData_->Verify(certificate))
    return false;
  if (certificate.IsExpired(peerData_->GetClockOffset()))
    return false;
  return certificate.IsValidFor(0, 0, CryptoSettings::GetServerTrustLevel());
}

int PeerAuthClient::HandleChallenge(ReadBuffer &reader, SmartPtr<ByteBuffer> &reply) {
  SmartPtr<ByteBuffer> plain = Decipher(peerData_->GetPrivateKey(), reader);
  if (!plain)
    return WS_PeerAuthClient_Challenge1DecryptFailure;
  ReadBuffer secret(*plain);
  uint16_t secretLength = secret.ReadShort();
  // Checked before the read so that a bad length gets its own status instead of the general unpack
  // failure.
  if (secretLength > secret.remaining())
    return WS_PeerAuthClient_Challenge1InvalidSecretLen;
  const uint8_t *serverSecret = secret.ReadBytes(secretLength);
  ownSecret_.Generate(kOwnSecretBytes);
  if (!sessionKey_.Set(serverSecret, secretLength))
    return WS_PeerAuthClient_Challenge1InvalidSecretKey;

  // The certificate follows the enciphered secret in the same message, so it can only be read
  // after Decipher has consumed that block.
  ReadBuffer certificate = ReadBlock(reader);
  const uint8_t *bytes = certificate.ReadBytes(certificate.length());
  if (useSecondCertificate_)
    serverCertificate_ = new Auth2Certificate(bytes, certificate.length());
  else
    serverCertificate_ = new AuthCertificate(bytes, certificate.length());
  if (!serverCertificate_->IsValid())
    return WS_PeerAuthClient_Challenge1CertificateUnpackFailure;
  if (!TrustsServer(*serverCertificate_))
    return WS_PeerAuthClient_Challenge1CertificateVerifyFailure;

  // The server's secret goes back with its length and the client's own follows bare: with an
  // 8-byte server secret the proof is 2 + 8 + 8 = 18 bytes. It is enciphered with the key from the
  // certificate just checked, so only that key's holder can recover the client's secret.
  WriteBuffer proof;
  AppendBlock(proof, serverSecret, secretLength);
  proof.AppendBytes(ownSecret_.Bytes().data(), uint32_t(ownSecret_.Bytes().size()));
  ElGamal serverKey;
  SmartPtr<ByteBuffer> sealed;
  if (serverCertificate_->LoadPublicKey(serverKey))
    sealed = serverKey.Encrypt(proof.data(), proof.length());
  if (!sealed)
    return WS_PeerAuthClient_Challenge2EncryptFailure;
  Message challenge2(lengthWidth_, Challenge2);
  AppendBlock(challenge2, sealed->data(), sealed->length());
  reply = challenge2.ToByteBuffer();
  // Set last, so after any failure above a completion claiming success is still rejected.
  state_ = Challenge2Sent;
  return 0;
}

int PeerAuthClient::HandleCompletion(ReadBuffer &reader) {
  auto status = static_cast<int16_t>(reader.ReadShort());
  // The sign marks a refusal: 0xFFFE on the wire is returned as -2. Zero and positive values go on
  // to the proof.
  if (status < 0) {
    // The texts are read and dropped, so a refusal cut short counts as an unpack failure, not as
    // the server's status.
    for (uint16_t texts = reader.ReadShort(); texts > 0; --texts)
      ReadBlock(reader);
    return status;
  }
  SmartPtr<ByteBuffer> plain = Decipher(peerData_->GetPrivateKey(), reader);
  if (!plain)
    return WS_PeerAuthClient_CompleteDecryptFailure;
  if (plain->length() < 2)
    return WS_PeerAuthClient_CompleteInvalidSecretLen;
  ReadBuffer secret(*plain);
  uint16_t length = secret.ReadShort();
  const std::string &own = ownSecret_.Bytes();
  // Without a challenge answered there is no own secret to prove: an empty one proves nothing.
  if (state_ != Challenge2Sent || own.empty() || length > secret.remaining() || length != own.size())
    return WS_PeerAuthClient_CompleteInvalidSecretKey;
  if (std::string(reinterpret_cast<const char *>(secret.ReadBytes(length)), length) != own)
    return WS_PeerAuthClient_CompleteInvalidSecretKey;
  // Only ModeSession carries an id, read from the message after the enciphered block. In
  // ModeAuthOnly the session stays null, as Start left it.
  uint16_t sessionId = mode_ == AuthSession::ModeSession ? reader.ReadShort() : 0;
  if (mode_ != AuthSession::ModeAuthOnly)
    session_ = new AuthSession(mode_, sessionId, sessionKey_, lengthWidth_);
  return 0;
}
} // namespace ZANAPI
