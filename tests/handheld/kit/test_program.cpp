/*
 * Supplies the start, stop and dispatch functions by forwarding to one shared TestProgram; an
 * unset hook does nothing, and an event without a dispatch hook counts as unhandled.
 */
#include "test_program.h"

#include "handheld/kit/program_shell.h"

TestProgram &TestProgram::Get() {
  static TestProgram program;
  return program;
}

std::vector<uint32_t> TestProgram::Kinds() const {
  std::vector<uint32_t> kinds;
  for (const kit::KitEvent &e : events)
    kinds.push_back(e.kind);
  return kinds;
}

uint16_t StartApplication() {
  if (TestProgram::Get().start)
    TestProgram::Get().start();
  return 0;
}

uint16_t StopApplication() {
  if (TestProgram::Get().stop)
    TestProgram::Get().stop();
  return 0;
}

bool DispatchEvent(kit::KitEvent *event) {
  // Copied before the hook runs, so the log keeps the event as it arrived.
  TestProgram::Get().events.push_back(*event);
  return TestProgram::Get().dispatch && TestProgram::Get().dispatch(event);
}
