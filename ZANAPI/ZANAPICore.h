// The one process-wide object of the online-service library: the operation queue, the
// timer thread, the socket thread and, if asked, a pump thread. Completions run on the
// thread that calls Pump.
#pragma once
#include "ZANAPI/AsyncOpContainer.h"
#include "ZANAPI/SocketThread.h"
#include "ZANAPI/TimerThread.h"

#include <atomic>
#include <string>

namespace ZANAPI {
class ZANAPICore {
public:
  ZANAPICore(bool startPumpThread = false, bool useThreads = true, bool useSocketThreadEx = false);
  ZANAPICore(const ZANAPICore &) = delete;
  ZANAPICore &operator=(const ZANAPICore &) = delete;
  virtual ~ZANAPICore();

  virtual void Startup();
  virtual void Shutdown();

  // Runs operations for about timeoutMs (0: one pass over everything queued).
  void Pump(DWORD timeoutMs, int maxOps = 0);
  bool WaitForOps(DWORD timeoutMs) { return opContainer_.WaitForOps(timeoutMs); }

  const std::string &GetVersionTag() const { return versionTag_; }
  AsyncOpContainer &GetOpContainer() { return opContainer_; }
  TimerThread &GetTimerThread() { return timerThread_; }

  static ZANAPICore *Get() { return instance_; }
  static const std::string &GetDataFolder();
  static bool IsInitialized();
  // False when no core runs (the operation was not queued).
  static bool QueueOp(const SmartPtr<AsyncOp> &op);
  static void AddTimeout(const SmartPtr<AsyncOp> &op, DWORD timeoutMs);
  static void RemoveTimeout(AsyncOp *op);
  static void AddSocketOp(const SmartPtr<AsyncOp> &op);
  static void RemoveSocketOp(AsyncOp *op);

private:
  class PumpThread : public Thread {
  protected:
    void ThreadFunc() override;
  };

  void WriteVersionFile();

  AsyncOpContainer opContainer_;
  TimerThread timerThread_;
  SocketThread *socketThread_ = nullptr;
  std::atomic<bool> started_{false};
  bool useThreads_ = true;
  bool startPumpThread_ = false;
  std::string versionTag_;
  std::string dataFolder_;
  PumpThread pumpThread_;

  static std::atomic<ZANAPICore *> instance_;
};
} // namespace ZANAPI
