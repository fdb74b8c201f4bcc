#include "SocketThread.h"

namespace ZANAPI {
namespace {
// Until the socket layer provides its kinds: holds nothing, so an operation handed to it
// could never continue and is killed with completion instead of waiting for good.
class IdleSocketThread : public SocketThread {
public:
  void AddSocketOp(const SmartPtr<AsyncOp> &op) override { op->Kill(true); }
  void Pump(DWORD waitMs) override {
    if (waitMs != 0)
      WaitForSignal(waitMs);
  }
};
} // namespace

SocketThread *CreateSocketThread(bool) { return new IdleSocketThread; }
} // namespace ZANAPI
