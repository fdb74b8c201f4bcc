// The select-based socket thread: waits on the sockets of the held operations and wakes
// itself through a datagram socket connected to itself.
#pragma once
#include "ZANAPI/ZANSocket/QueueSocket.h"
#include "ZANAPI/SocketThread.h"

#include <map>
#include <vector>

namespace ZANAPI {
class SocketThreadEx : public SocketThread {
public:
  SocketThreadEx();
  ~SocketThreadEx() override;

  void AddSocketOp(const SmartPtr<AsyncOp> &op) override;
  void RemoveSocketOp(AsyncOp *op) override;
  void Pump(DWORD waitMs) override;
  void KillAll() override;
  void Signal() override;

  // The handles watched for one readiness kind, in array order (the wake-up socket first
  // among the readers).
  std::vector<SOCKET> GetHandles(int kind);
  SOCKET GetWakeHandle() const { return wake_ ? wake_->GetHandle() : INVALID_SOCKET; }

private:
  struct Kind {
    std::map<SOCKET, SmartPtr<SocketOp>> byHandle;
    std::vector<SOCKET> handles;
    std::vector<SocketOp *> ops;
  };

  void Remove(SocketOp *op, int skipMapOf);
  bool Step(int kind, SOCKET handle);
  void Drain();
  void ResetArrays();

  Kind kinds_[3];
  SmartPtr<AsyncSocket> wake_;
};
} // namespace ZANAPI
