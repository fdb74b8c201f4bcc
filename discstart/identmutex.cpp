#include "discstart/identmutex.h"
#include "discstart/autorun.h"
#include "win32/handles.h"
#include "win32/sync.h"

bool ProbeIdentMutex() {
  char name[2048];
  if (!autorun::Section(".\\autorun.inf", "Lundar").Text("IdentFile", name, sizeof name))
    return true;
  // Only probed: the handle is closed at once, so a later launcher is not kept out by this one.
  HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
  const DWORD error = GetLastError();
  if (mutex)
    CloseHandle(mutex);
  return error != ERROR_ALREADY_EXISTS;
}
