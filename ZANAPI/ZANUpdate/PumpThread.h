// Brings the completions of the online library to the window's thread: while operations
// are queued it posts a pump request and waits until the window's thread has run it.
#pragma once
#include "ZANAPI/Thread.h"

namespace ZANAPI {
class Window;
}

class PumpThread : public ZANAPI::Thread {
public:
  // The window receives the two events; it must outlive the thread's run.
  explicit PumpThread(ZANAPI::Window *target) : target_(target) {}
  ~PumpThread() override { Stop(true); }
  static PumpThread *Get() { return instance_; }
  static void SetInstance(PumpThread *thread) { instance_ = thread; }

protected:
  void ThreadFunc() override;

private:
  ZANAPI::Window *target_;
  static PumpThread *instance_;
};

// Run on the window's thread by the posted events.
void PumpServiceCore(void *);
void WakePumpThread(void *);
