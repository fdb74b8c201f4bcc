// The socket thread the updater uses: every held operation is retried at most every
// 20 ms, and at once after a Signal.
#pragma once
#include "ZANAPI/ZANSocket/SocketOp.h"
#include "ZANAPI/SocketThread.h"

#include <map>

namespace ZANAPI {
class SocketThreadSimple : public SocketThread {
public:
  ~SocketThreadSimple() override;

  void AddSocketOp(const SmartPtr<AsyncOp> &op) override;
  void RemoveSocketOp(AsyncOp *op) override;
  void Pump(DWORD waitMs) override;
  void KillAll() override;
  size_t GetCount();

protected:
  void ThreadFunc() override;

private:
  std::map<AsyncOp *, SmartPtr<SocketOp>> held_;
};
} // namespace ZANAPI
