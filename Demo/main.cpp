// The sampler as a program of its own: its numbered texts first, then the shell's start.
#include "Demo/DemoShell.h"
#include "Demo/registry/SampleRegistry.h"
#include "Demo/shell/util.h"
#include "platform/WinOS/startup.h"
#include "shell/startphases.h"
#include "win32/process.h"

int main() {
  if (!LoadStringsFile())
    return 1;
  InitSampleDescriptors();
  SetShellFactory(&CreateDemoShell);
  int result = WinMain(reinterpret_cast<HINSTANCE>(1), nullptr, nullptr, SW_SHOW);
  DeleteSampleDescriptors();
  FreeStringsFile();
  return result;
}
