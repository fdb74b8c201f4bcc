// Receives a number of bytes, or everything until the peer closes, into memory or a file,
// with progress notices (RecvChunkOp) every chunk size bytes.
#pragma once
#include "ZANAPI/ZANSocket/ChunkedBody.h"
#include "ZANAPI/ZANSocket/SocketOp.h"
#include "ZANAPI/WriteBuffer.h"

#include <cstdio>
#include <string>

namespace ZANAPI {
class RecvBytesOp : public SocketOp {
public:
  // More than this into memory fails the op (WS_InvalidMessage), so a peer cannot make it
  // hold more than a download of the updater's could need.
  static constexpr uint32_t kMaxMemoryBytes = 64u << 20;

  RecvBytesOp(uint32_t lengthWanted, AsyncSocket *socket);
  ~RecvBytesOp() override;

  int Start() override;
  int Continue() override;
  SocketOp *Clone() override { return new RecvBytesOp(lengthWanted_, socket_.Get()); }

  void SetChunkCompletion(Completion *completion, uint32_t chunkSize);
  SmartPtr<ByteBuffer> GetResult() const { return result_; }
  uint32_t GetReceived() const { return received_; }
  uint32_t GetLengthWanted() const { return lengthWanted_; }
  uint32_t GetSinceLastChunk() const { return sinceLastChunk_; }

  // Set by the downloads before the op runs.
  std::string filePath;
  bool append = false;
  time_t fileTime = 0;
  bool chunked = false; // the bytes come in the chunked transfer coding (length wanted 0)

protected:
  void CleanupHook() override;
  // The message framing reads twice on one op: the length field, then the body.
  void SetLengthWanted(uint32_t lengthWanted) { lengthWanted_ = lengthWanted; }

private:
  int End(int status);
  int CloseFile(int status);
  void Progress(uint32_t n);
  int Keep(const uint8_t *bytes, uint32_t n);

  uint32_t lengthWanted_;
  uint32_t received_ = 0;
  WriteBuffer buffer_;
  SmartPtr<ByteBuffer> result_;
  std::FILE *file_ = nullptr;
  bool ownsFile_ = false;
  SmartPtr<Completion> chunkCompletion_;
  uint32_t chunkSize_ = 0;
  uint32_t sinceLastChunk_ = 0;
  ChunkedBody chunks_;
};

// The progress notice: finishes at once; its completion reads the sender's progress.
class RecvChunkOp : public AsyncOp {
public:
  explicit RecvChunkOp(RecvBytesOp *sender) : sender_(sender) {}
  RecvBytesOp *GetSender() const { return sender_.Get(); }

protected:
  void RunHook() override { Finish(WS_Success); }

private:
  SmartPtr<RecvBytesOp> sender_;
};
} // namespace ZANAPI
