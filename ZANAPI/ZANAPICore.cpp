#include "ZANAPI/ZANAPICore.h"
#include "ZANAPI/ZANSocket/AsyncSocket.h"

#include "win32/time.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace ZANAPI {
std::atomic<ZANAPICore *> ZANAPICore::instance_{nullptr};

namespace {
constexpr const char *kVersionTag = "zanapi121401";
constexpr const char *kVersionFile = "_zanapiversion.txt";
std::atomic<bool> versionFileWritten{false};
} // namespace

ZANAPICore::ZANAPICore(bool startPumpThread, bool useThreads, bool useSocketThreadEx)
    : useThreads_(useThreads), startPumpThread_(startPumpThread), versionTag_(kVersionTag) {
  instance_ = this;
  AsyncSocket::StartWinsock();
  socketThread_ = CreateSocketThread(useSocketThreadEx);
  Startup();
}

ZANAPICore::~ZANAPICore() {
  Shutdown();
  delete std::exchange(socketThread_, nullptr);
  AsyncSocket::StopWinsock();
  ZANAPICore *self = this;
  instance_.compare_exchange_strong(self, nullptr);
}

void ZANAPICore::Startup() {
  if (started_)
    return;
  started_ = true;
  WriteVersionFile();
  if (!socketThread_)
    socketThread_ = CreateSocketThread(false);
  if (useThreads_) {
    if (socketThread_->UsesThread())
      socketThread_->Start();
    timerThread_.Start();
  }
  if (startPumpThread_)
    pumpThread_.Start();
}

void ZANAPICore::Shutdown() {
  if (!started_)
    return;
  started_ = false;
  pumpThread_.Stop();
  timerThread_.Stop();
  socketThread_->Stop();
  pumpThread_.WaitForStop();
  timerThread_.WaitForStop();
  socketThread_->WaitForStop();
  timerThread_.KillAll();
  socketThread_->KillAll();
  opContainer_.KillAll();
}

void ZANAPICore::Pump(DWORD timeoutMs, int maxOps) {
  DWORD start = GetTickCount();
  DWORD elapsed = 0;
  do {
    DWORD remaining = timeoutMs - elapsed;
    if (useThreads_) {
      opContainer_.Pump(remaining, maxOps);
    } else {
      remaining = std::min(remaining, timerThread_.GetWaitTime());
      socketThread_->Pump(remaining);
      timerThread_.ProcessTimers();
      opContainer_.Pump(0, maxOps);
    }
    elapsed = GetTickCount() - start;
  } while (elapsed < timeoutMs);
}

void ZANAPICore::PumpThread::ThreadFunc() {
  do {
    if (ZANAPICore *core = ZANAPICore::Get())
      core->Pump(20, 0);
  } while (!stop_);
}

const std::string &ZANAPICore::GetDataFolder() {
  static const std::string none;
  ZANAPICore *core = instance_;
  return core ? core->dataFolder_ : none;
}

bool ZANAPICore::IsInitialized() {
  ZANAPICore *core = instance_;
  return core && core->started_;
}

bool ZANAPICore::QueueOp(const SmartPtr<AsyncOp> &op) {
  if (!IsInitialized())
    return false;
  instance_.load()->opContainer_.Add(op);
  return true;
}

void ZANAPICore::AddTimeout(const SmartPtr<AsyncOp> &op, DWORD timeoutMs) {
  if (IsInitialized())
    instance_.load()->timerThread_.AddTimer(op, timeoutMs);
  else
    op->Kill(true);
}

void ZANAPICore::RemoveTimeout(AsyncOp *op) {
  if (ZANAPICore *core = instance_)
    core->timerThread_.RemoveTimer(op);
}

void ZANAPICore::AddSocketOp(const SmartPtr<AsyncOp> &op) {
  if (IsInitialized())
    instance_.load()->socketThread_->AddSocketOp(op);
  else
    op->Kill(true);
}

void ZANAPICore::RemoveSocketOp(AsyncOp *op) {
  ZANAPICore *core = instance_;
  if (core && core->socketThread_)
    core->socketThread_->RemoveSocketOp(op);
}

// Rewritten only when it exists, so the tag goes where an installer asked for it.
void ZANAPICore::WriteVersionFile() {
  if (versionFileWritten.exchange(true))
    return;
  std::string name = dataFolder_ + kVersionFile;
  std::FILE *file = std::fopen(name.c_str(), "r");
  if (!file)
    return;
  std::fclose(file);
  file = std::fopen(name.c_str(), "w");
  if (!file)
    return;
  std::fprintf(file, "%s\n", versionTag_.c_str());
  std::fclose(file);
}
} // namespace ZANAPI
