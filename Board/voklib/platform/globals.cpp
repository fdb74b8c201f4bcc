#include "globals.h"
#include "Random.h"
#include "sysfuncs.h"
#include "VWindow.h"
#include "blockalloc.h"
#include "resman.h"

FrameworkGlobals gFramework;
uint32_t PixelsDrawn = 0;
uint32_t gPixelsRedrawn = 0;

void InitFrameworkGlobals() {
  gFramework = FrameworkGlobals{};
  Random::SetAssertHandler([](const char *expression, const char *sourceFile, int line) {
    ReportAssert(expression, sourceFile, line);
  });
  PixelsDrawn = 0;
  gPixelsRedrawn = 0;
  ResetMemoryStatistics();
  ClearResourceDirectories();
  ClearPrfSearchDirectories();
  ClearPrfFileNames();
}
