// The sampler as a program of its own: its numbered texts first, then the shell's start.
#include "Demo/DemoShell.h"
#include "Demo/registry/SampleRegistry.h"
#include "Demo/shell/util.h"
#include "platform/WinOS/startup.h"
#include "shell/startphases.h"
#include "win32/exceptions.h"
#include "win32/process.h"

namespace {
// The sampler writes no crash report: the frame WinMain puts around the program is taken
// away as the sampler's shell is made, before any of the program's own code runs.
Shell *CreateSamplerShell() {
  SetUnhandledExceptionFilter(nullptr);
  return CreateDemoShell();
}
} // namespace

int main() {
  if (!LoadStringsFile())
    return 1;
  InitSampleDescriptors();
  SetShellFactory(&CreateSamplerShell);
  int result = WinMain(reinterpret_cast<HINSTANCE>(1), nullptr, nullptr, SW_SHOW);
  DeleteSampleDescriptors();
  FreeStringsFile();
  return result;
}
