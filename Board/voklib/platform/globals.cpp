#include "globals.h"
#include "VWindow.h"
#include "blockalloc.h"
#include "resman.h"

FrameworkGlobals gFramework;
uint32_t PixelsDrawn = 0;
uint32_t gPixelsRedrawn = 0;

void InitFrameworkGlobals() {
  gFramework = FrameworkGlobals{};
  PixelsDrawn = 0;
  gPixelsRedrawn = 0;
  ResetMemoryStatistics();
  ClearResourceDirectories();
  ClearPrfSearchDirectories();
  ClearPrfFileNames();
}
