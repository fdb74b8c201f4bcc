#include "ZANAPI/ZANUpdate/PumpThread.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/ZANAPICore.h"

PumpThread *PumpThread::instance_ = nullptr;

void PumpServiceCore(void *) {
  if (ZANAPI::ZANAPICore *core = ZANAPI::ZANAPICore::Get())
    core->Pump(0, 0);
}

void WakePumpThread(void *) {
  if (PumpThread *thread = PumpThread::Get())
    thread->Signal();
}

void PumpThread::ThreadFunc() {
  while (!IsStopping()) {
    ZANAPI::ZANAPICore *core = ZANAPI::ZANAPICore::Get();
    if (!core || !core->WaitForOps(20))
      continue;
    if (IsStopping())
      break;
    // One request at a time: the next wait begins only after the window's thread has pumped.
    target_->PostEvent(new ZANAPI::UserEvent(&PumpServiceCore, nullptr));
    target_->PostEvent(new ZANAPI::UserEvent(&WakePumpThread, nullptr));
    WaitForSignal(INFINITE);
  }
}
