/*
 * Parses a signed object and checks its signature and expiry. Unpack lets UnpackHook read the
 * signed part; where the reader stops is the end of that part, and the bytes after it are the
 * signature. Verify depends on the signedLength_ that a successful Unpack stores.
 */
#include "ZANAPI/AuthBase.h"
#include "ZANAPI/AuthClock.h"
#include "ZANAPI/BufferExceptions.h"
#include "ZANAPI/ReadBuffer.h"

namespace ZANAPI {
AuthBase::AuthBase(const void *data, uint32_t length)
    : raw_(new ByteBuffer(static_cast<const uint8_t *>(data), length)) {}

bool AuthBase::Unpack() {
  valid_ = false;
  if (!raw_)
    return false;
  ReadBuffer reader(*raw_);
  try {
    // The signed length is 16 bits: a longer signed part cannot be covered by it.
    valid_ = UnpackHook(reader) && reader.position() <= 0xFFFF && raw_->length() > reader.position();
  } catch (const ReadBufferException &) {
    valid_ = false;
  }
  if (valid_)
    signedLength_ = static_cast<uint16_t>(reader.position());
  return valid_;
}

bool AuthBase::UnpackHook(ReadBuffer &reader) {
  headerWord_ = reader.ReadShort();
  issueTime_ = reader.ReadLong();
  expiryTime_ = static_cast<int32_t>(reader.ReadLong());
  return true;
}

bool AuthBase::Verify(ElGamal &publicKey) const {
  if (!raw_ || raw_->length() <= signedLength_)
    return false;
  return publicKey.Verify(raw_->data(), signedLength_, raw_->data() + signedLength_, raw_->length() - signedLength_);
}

bool AuthBase::IsExpired(int32_t slackSeconds) const {
  if (!valid_)
    return true;
  // Added in 64 bits so that the slack cannot overflow. A positive slack brings expiry forward:
  // with expiry 1000 and slack 60, the object counts as expired from 940.
  int64_t limit = int64_t(AuthTimeNow()) + slackSeconds;
  return int64_t(expiryTime_) <= limit;
}

bool ReadPublicKey(ReadBuffer &reader, ElGamal &key, std::string &der) {
  uint16_t length = reader.ReadShort();
  const uint8_t *bytes = reader.ReadBytes(length);
  der.assign(reinterpret_cast<const char *>(bytes), length);
  return key.SetPublicKey(bytes, length);
}
} // namespace ZANAPI
