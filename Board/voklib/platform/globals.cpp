/*
 * Puts the framework's process-wide state back to its starting values, clears the counters and
 * search lists kept by other modules, and routes failed assertions in Random to ReportAssert.
 */
#include "platform/globals.h"
#include "common/Random.h"
#include "platform/sysfuncs.h"
#include "platform/VWindow.h"
#include "platform/blockalloc.h"
#include "platform/resman.h"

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
