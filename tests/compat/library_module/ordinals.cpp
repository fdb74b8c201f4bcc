// A library for the library tests: ordinal 7 answers with the loading program's current
// folder, through the program's own routine.
#include "win32/files.h"

extern "C" __attribute__((visibility("default"))) unsigned Ordinal7(char *buffer, unsigned size) {
  return GetCurrentDirectoryA(size, buffer);
}
