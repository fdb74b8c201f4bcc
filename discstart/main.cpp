// The disc's launcher as a program of its own.
#include "discstart/AdditiveRandom.h"
#include "discstart/DiscstartShell.h"
#include "platform/WinOS/startup.h"
#include "shell/startphases.h"
#include "win32/process.h"

int main() {
  UseAdditiveRandomForFramework();
  SetShellFactory(&CreateDiscstartShell);
  return WinMain(reinterpret_cast<HINSTANCE>(1), nullptr, nullptr, SW_SHOW);
}
