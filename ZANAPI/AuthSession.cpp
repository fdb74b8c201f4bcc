#include "ZANAPI/AuthSession.h"
#include "ZANAPI/AuthClock.h"
#include "ZANAPI/BufferExceptions.h"
#include "ZANAPI/ReadBuffer.h"
#include "ZANAPI/WriteBuffer.h"

namespace ZANAPI {
namespace {
constexpr uint8_t kEncryptedType = 12;

bool Enciphers(int mode) { return mode == AuthSession::ModeSession || mode == AuthSession::ModeEncrypted; }

// The type byte put before a deciphered payload: 0 none, -1 not an enciphered body.
int PlainTypeFor(uint8_t type) {
  switch (type) {
  case 2:
  case 12:
    return 0;
  case 4:
  case 6:
  case 8:
    return type - 1;
  default:
    return -1;
  }
}

uint64_t LengthLimit(uint8_t width) { return width >= 4 ? 0xFFFFFFFFull : (1ull << (8 * width)) - 1; }
} // namespace

AuthSession::AuthSession(int mode, uint16_t sessionId, const SecretKey &key, uint8_t lengthWidth)
    : mode_(mode), lengthWidth_(lengthWidth), sessionId_(sessionId), key_(key), lastUse_(AuthTimeNow()) {}

int AuthSession::Encrypt(SmartPtr<ByteBuffer> &message) {
  lastUse_ = AuthTimeNow();
  if (!Enciphers(mode_))
    return 0;
  if (!message || message->length() < lengthWidth_ || !key_.IsSet())
    return WS_AuthSession_EncryptFailure;
  WriteBuffer plain;
  uint16_t sequence = outSequence_;
  if (mode_ == ModeSession)
    plain.AppendShort(++sequence);
  plain.AppendBytes(message->data() + lengthWidth_, message->length() - lengthWidth_);
  SmartPtr<ByteBuffer> cipher = key_.Cipher().EncryptBuffer(plain.data(), plain.length());
  if (!cipher)
    return WS_AuthSession_EncryptFailure;
  WriteBuffer out(lengthWidth_, true);
  out.AppendByte(kEncryptedType);
  if (mode_ == ModeSession)
    out.AppendShort(sessionId_);
  out.AppendBytes(cipher->data(), cipher->length());
  // A length the socket's field cannot hold would put the connection out of step.
  if (out.length() > LengthLimit(lengthWidth_))
    return WS_AuthSession_EncryptFailure;
  outSequence_ = sequence;
  message = out.ToByteBuffer();
  return 0;
}

int AuthSession::Decrypt(SmartPtr<ByteBuffer> &body) {
  lastUse_ = AuthTimeNow();
  if (!Enciphers(mode_) || !body)
    return 0;
  try {
    return DecryptBody(body);
  } catch (const ReadBufferException &) {
    return WS_AuthSession_DecryptUnpackFailure;
  }
}

int AuthSession::DecryptBody(SmartPtr<ByteBuffer> &body) {
  ReadBuffer reader(*body);
  int plainType = PlainTypeFor(reader.ReadByte());
  if (plainType < 0)
    return 0;
  if (mode_ == ModeSession && reader.ReadShort() != sessionId_)
    return WS_AuthSession_DecryptSessionIdMismatch;
  uint32_t rest = reader.remaining();
  SmartPtr<ByteBuffer> plain = key_.Cipher().DecryptBuffer(reader.ReadBytes(rest), int32_t(rest));
  if (!plain)
    return WS_AuthSession_DecryptFailure;
  ReadBuffer payload(*plain);
  if (mode_ == ModeSession) {
    if (plain->length() < 2)
      return WS_AuthSession_DecryptBadLen;
    ++inSequence_;
    if (payload.ReadShort() != inSequence_)
      return WS_AuthSession_DecryptInvalidSequenceNum;
  }
  WriteBuffer out;
  if (plainType > 0)
    out.AppendByte(uint8_t(plainType));
  out.AppendBytes(plain->data() + payload.position(), payload.remaining());
  body = out.ToByteBuffer();
  return 0;
}
} // namespace ZANAPI
