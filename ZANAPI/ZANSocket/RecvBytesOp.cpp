#include "ZANAPI/ZANSocket/RecvBytesOp.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace ZANAPI {
namespace {
constexpr uint32_t kBlock = 1024; // bytes per receive: progress notices come no coarser

void SetFileTime(const std::string &path, time_t when) {
  using namespace std::chrono;
  std::error_code error;
  std::filesystem::last_write_time(path, file_clock::from_sys(system_clock::from_time_t(when)), error);
}
} // namespace

RecvBytesOp::RecvBytesOp(uint32_t lengthWanted, AsyncSocket *socket) : SocketOp(socket), lengthWanted_(lengthWanted) {
  SetWants(true, false, false);
}

RecvBytesOp::~RecvBytesOp() {
  if (file_ && ownsFile_)
    std::fclose(file_);
}

void RecvBytesOp::SetChunkCompletion(Completion *completion, uint32_t chunkSize) {
  chunkCompletion_ = completion;
  chunkSize_ = chunkSize;
}

// The buffer is emptied too, so a run after a failed one holds no stale bytes.
int RecvBytesOp::Start() {
  received_ = 0;
  sinceLastChunk_ = 0;
  ownsFile_ = false;
  buffer_.Reset();
  result_ = nullptr;
  chunks_ = ChunkedBody();
  if (!file_ && !filePath.empty()) {
    file_ = std::fopen(filePath.c_str(), append ? "a+b" : "wb");
    if (!file_)
      return WS_FailedToOpenFile;
    ownsFile_ = true;
  }
  if (lengthWanted_ != 0 && !file_) {
    if (lengthWanted_ > kMaxMemoryBytes)
      return WS_InvalidMessage;
    buffer_.Resize(lengthWanted_);
  }
  return RecvBytesOp::Continue(); // not a subclass's: the message framing steps on from its own Start
}

// A receive never asks for more than is still wanted, so bytes after the wanted ones stay
// in the socket and a peer that sends too much cannot keep the op from finishing.
int RecvBytesOp::Continue() {
  for (;;) {
    socket_->WaitForReadable(TimeLeft());
    uint32_t n = 0;
    int status;
    bool finished = false;
    if (lengthWanted_ == 0 || file_) {
      uint8_t block[kBlock];
      uint32_t want = lengthWanted_ == 0 ? kBlock : std::min(kBlock, lengthWanted_ - received_);
      if (chunked)
        want = std::min(kBlock, chunks_.Want());
      status = socket_->Recv(block, want, n);
      if (chunked) {
        int kept = 0;
        ChunkedBody::Result framing = chunks_.Take(block, n, [&](const uint8_t *data, uint32_t length) {
          if (kept == 0)
            kept = Keep(data, length);
        });
        if (kept != 0)
          return End(kept);
        if (framing == ChunkedBody::Invalid)
          return End(WS_InvalidMessage);
        finished = framing == ChunkedBody::Done;
      } else if (int kept = Keep(block, n)) {
        return End(kept);
      }
    } else {
      // Straight into the buffer's free room, which Start sized to the length wanted.
      auto *room = const_cast<uint8_t *>(buffer_.data()) + received_;
      status = socket_->Recv(room, lengthWanted_ - received_, n);
      received_ += n;
      Progress(n);
    }
    if (!chunked)
      finished = lengthWanted_ != 0 ? received_ == lengthWanted_ : status == WS_AsyncSocket_Shutdown;
    if (finished)
      return End(WS_Success);
    // A blocking receive fed without pause still ends at its time.
    if (!IsAsync() && GetTimeout() >= 0 && TimeLeft() == 0)
      return WS_TimedOut;
    if (status == WS_TimedOut) {
      if (TimeLeft() == 0)
        return WS_TimedOut;
    } else if (status != WS_Success) {
      return status;
    }
  }
}

// Received body bytes to the file or the memory buffer.
int RecvBytesOp::Keep(const uint8_t *bytes, uint32_t n) {
  if (n == 0)
    return 0;
  if (file_ && std::fwrite(bytes, 1, n, file_) != n)
    return WS_FailedToWriteToFile;
  if (!file_) {
    if (buffer_.length() + n > kMaxMemoryBytes)
      return WS_InvalidMessage;
    buffer_.AppendBytes(bytes, n);
  }
  received_ += n;
  Progress(n);
  return 0;
}

void RecvBytesOp::Progress(uint32_t n) {
  if (n == 0 || !chunkCompletion_)
    return;
  sinceLastChunk_ += n;
  if (sinceLastChunk_ <= chunkSize_)
    return;
  SmartPtr<RecvChunkOp> notice = new RecvChunkOp(this);
  notice->SetCompletion(chunkCompletion_.Get());
  notice->Run(IsAsync() ? ModeAsync : ModeBlock, 0);
  // A chunk size of 0 reports every receive.
  sinceLastChunk_ = chunkSize_ == 0 ? 0 : sinceLastChunk_ % chunkSize_;
}

int RecvBytesOp::End(int status) {
  if (file_)
    return CloseFile(status);
  result_ = buffer_.ToByteBuffer(true);
  return status;
}

int RecvBytesOp::CloseFile(int status) {
  if (!file_)
    return status;
  if (ownsFile_ && std::fclose(file_) != 0)
    status = WS_FailedToWriteToFile;
  file_ = nullptr;
  ownsFile_ = false;
  if (fileTime != 0)
    SetFileTime(filePath, fileTime);
  return status;
}

void RecvBytesOp::CleanupHook() {
  SocketOp::CleanupHook();
  CloseFile(GetStatus());
}
} // namespace ZANAPI
