// Completion latency through the updater's pump thread: from an operation started on the
// window's thread to its completion run there, for one and for many operations at once.
#include "ZANAPI/AsyncOp.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "ZANAPI/ZANAPICore.h"
#include "ZANAPI/ZANUpdate/PumpThread.h"

#include <benchmark/benchmark.h>

using namespace ZANAPI;

namespace {
class DoneAtOnce : public AsyncOp {
protected:
  void RunHook() override { Finish(0); }
};

class Counter : public AsyncOp::Completion {
public:
  void Complete(SmartPtr<AsyncOp>) override { ++count; }
  int count = 0;
};

void CompletionsThroughThePump(benchmark::State &state) {
  ZANAPICore core(false, true, false);
  SmartPtr<WindowManager> manager = new WindowManager;
  SmartPtr<Window> window = new Window;
  PumpThread pump(window.Get());
  PumpThread::SetInstance(&pump);
  pump.Start();
  SmartPtr<Counter> counter = new Counter;
  int ops = int(state.range(0));
  for (auto _ : state) {
    counter->count = 0;
    for (int i = 0; i < ops; ++i) {
      SmartPtr<AsyncOp> op = new DoneAtOnce;
      op->SetCompletion(counter.Get());
      op->RunAsync(-1);
    }
    while (counter->count < ops)
      manager->ProcessEvents();
  }
  pump.Stop(true);
  PumpThread::SetInstance(nullptr);
  state.SetItemsProcessed(int64_t(state.iterations()) * ops);
}
} // namespace

BENCHMARK(CompletionsThroughThePump)->Arg(1)->Arg(100)->UseRealTime();
