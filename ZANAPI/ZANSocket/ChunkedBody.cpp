#include "ZANAPI/ZANSocket/ChunkedBody.h"

namespace ZANAPI {
uint32_t ChunkedBody::Want() const {
  switch (state_) {
  case Data:
    return left_;
  case Finished:
  case Broken:
    return 0;
  default:
    return 1; // framing is read a byte at a time, so nothing past the last line is taken
  }
}

void ChunkedBody::TakeFramingByte(uint8_t byte) {
  if (byte == '\n' && !line_.empty() && line_.back() == '\r') {
    line_.pop_back();
    LineDone();
    line_.clear();
    return;
  }
  if (line_.size() >= kMaxLineBytes) {
    state_ = Broken;
    return;
  }
  line_.push_back(static_cast<char>(byte));
}

void ChunkedBody::LineDone() {
  switch (state_) {
  case SizeLine:
    if (!ReadSize())
      state_ = Broken;
    else
      state_ = left_ == 0 ? Trailer : Data;
    break;
  case DataEnd:
    state_ = line_.empty() ? SizeLine : Broken; // a chunk longer than its size
    break;
  case Trailer:
    if (line_.empty())
      state_ = Finished;
    else if (++trailerLines_ > kMaxTrailerLines)
      state_ = Broken;
    break;
  default:
    break;
  }
}

// Hex digits, then optional spaces or tabs and ";extensions".
bool ChunkedBody::ReadSize() {
  uint64_t size = 0;
  size_t i = 0;
  for (; i < line_.size(); ++i) {
    char c = line_[i];
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0)
      break;
    size = size * 16 + static_cast<uint64_t>(digit);
    if (size > kMaxChunkBytes)
      return false;
  }
  if (i == 0)
    return false;
  for (; i < line_.size() && (line_[i] == ' ' || line_[i] == '\t'); ++i) {
  }
  if (i < line_.size() && line_[i] != ';')
    return false;
  left_ = static_cast<uint32_t>(size);
  return true;
}
} // namespace ZANAPI
