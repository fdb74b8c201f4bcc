// The chunked transfer coding of an HTTP/1.1 body, undone as its bytes arrive: hex chunk
// sizes (extensions ignored), each chunk's CR LF, the last chunk of size 0 and the trailer
// lines up to the empty one. Size lines, trailer lines and their count are bounded.
#pragma once
#include <cstdint>
#include <string>

namespace ZANAPI {
class ChunkedBody {
public:
  static constexpr uint32_t kMaxLineBytes = 4096;
  static constexpr int kMaxTrailerLines = 100;
  static constexpr uint32_t kMaxChunkBytes = 0x7FFFFFFF;

  enum Result { More, Done, Invalid };

  // The most bytes to take next without taking any after the body's end.
  uint32_t Want() const;
  // Takes framing and data bytes; the data bytes are handed to sink(data, n) in order.
  template <typename Sink> Result Take(const uint8_t *bytes, uint32_t n, Sink &&sink) {
    while (n > 0 && state_ != Finished && state_ != Broken) {
      if (state_ == Data) {
        uint32_t take = n < left_ ? n : left_;
        sink(bytes, take);
        bytes += take, n -= take, left_ -= take;
        if (left_ == 0)
          state_ = DataEnd;
        continue;
      }
      TakeFramingByte(*bytes++);
      --n;
    }
    return state_ == Finished ? Done : state_ == Broken ? Invalid : More;
  }

private:
  enum State { SizeLine, Data, DataEnd, Trailer, Finished, Broken };
  void TakeFramingByte(uint8_t byte);
  void LineDone();
  bool ReadSize();

  State state_ = SizeLine;
  std::string line_;
  uint32_t left_ = 0;
  int trailerLines_ = 0;
};
} // namespace ZANAPI
