// A socket that runs the operations given to it one after another. On a stream socket a
// failed operation closes it, which kills the rest; a datagram socket goes on.
// BlockingSocket is the kind the server requests and the downloads create.
#pragma once
#include "ZANAPI/ZANSocket/SocketOp.h"

#include <deque>

namespace ZANAPI {
class QueueSocket : public AsyncSocket {
public:
  explicit QueueSocket(int type = Stream) : AsyncSocket(type) {}
  ~QueueSocket() override;

  void QueueOp(const SmartPtr<SocketOp> &op, int timeoutMs);
  AsyncSocket *CreateNew() override { return new QueueSocket(GetType()); }

protected:
  void OnClose() override;
  void OnKill() override;

private:
  static void OpDone(SmartPtr<AsyncOp> op, SmartPtr<RefCount> param);
  void StartNext();

  std::deque<SmartPtr<SocketOp>> queue_;
  SmartPtr<SocketOp> current_;
  SmartPtr<AsyncOp::Completion> savedCompletion_;
};

class BlockingSocket : public QueueSocket {
public:
  explicit BlockingSocket(int type = Stream) : QueueSocket(type) {}
  AsyncSocket *CreateNew() override { return new BlockingSocket(GetType()); }
};
} // namespace ZANAPI
