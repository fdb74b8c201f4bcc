// Base of every operation on one socket: it tries its work without blocking; when the
// socket would block it waits on the caller's thread (blocking mode) or hands itself to
// the socket thread, which calls Continue until it is done (asynchronous mode).
// Start and Continue return 0 when done, WS_TimedOut when not yet, else the failure.
#pragma once
#include "ZANAPI/AsyncOp.h"
#include "ZANAPI/ZANSocket/AsyncSocket.h"

#include <atomic>

namespace ZANAPI {
class SocketOp : public AsyncOp {
public:
  enum Readiness { Read = 0, Write = 1, Except = 2 };

  explicit SocketOp(AsyncSocket *socket);
  ~SocketOp() override;

  virtual int Start() { return Continue(); }
  virtual int Continue() = 0;
  virtual SocketOp *Clone() { return nullptr; }

  // One step of the socket thread (its ContinueOp), kept on the operation that owns the
  // status it reads: true when the thread is done with the operation.
  bool ContinueStep();

  AsyncSocket *GetSocket() const { return socket_.Get(); }
  void SetSocket(AsyncSocket *socket) { socket_ = socket; }
  bool IsRegistered() const { return registered_; }
  void SetRegistered(bool on) { registered_ = on; }
  bool Wants(int kind) const { return wants_[kind]; }
  int GetSetIndex(int kind) const { return setIndex_[kind]; }
  void SetSetIndex(int kind, int index) { setIndex_[kind] = index; }

protected:
  void RunHook() override;
  void CleanupHook() override;
  void SetWants(bool read, bool write, bool except);

  SmartPtr<AsyncSocket> socket_;

private:
  std::atomic<bool> registered_{false};
  bool wants_[3] = {false, false, false};
  int setIndex_[3] = {-1, -1, -1};
};

class ConnectOp : public SocketOp {
public:
  ConnectOp(AsyncSocket *socket, const IPAddr &destination);
  int Start() override;
  int Continue() override;

private:
  IPAddr destination_;
};

class CloseOp : public SocketOp {
public:
  explicit CloseOp(AsyncSocket *socket) : SocketOp(socket) {}
  int Continue() override;
};

class SendBytesOp : public SocketOp {
public:
  SendBytesOp(AsyncSocket *socket, const SmartPtr<ByteBuffer> &data);
  int Start() override;
  int Continue() override;

protected:
  // Points the send cursor at bytes (kept alive by the op) from position 0.
  void SetSendBytes(const SmartPtr<ByteBuffer> &bytes);

  SmartPtr<ByteBuffer> data_;

private:
  SmartPtr<ByteBuffer> sending_;
  uint32_t position_ = 0;
};
} // namespace ZANAPI
