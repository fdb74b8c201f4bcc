#include "VApplication.h"
#include "Random.h"
#include "VIniFile.h"
#include "globals.h"

#include <ctime>

VApplication *gApplication = nullptr;
bool gApplicationInitialised = false;

namespace {
// Resource switches read at start (the resource manager, window and sprites read them).
const struct {
  const char *key;
  bool defaultValue;
  bool FrameworkGlobals::*flag;
} kResourceSwitches[] = {
    {"LookInPrfsOnly", false, &FrameworkGlobals::lookInPrfsOnly},
    {"ListPrfsFound", true, &FrameworkGlobals::listPrfsFound},
    {"ListResources", false, &FrameworkGlobals::listResources},
    {"ShowDirtyRects", false, &FrameworkGlobals::showDirtyRects},
    {"ShowColoredAlpha", false, &FrameworkGlobals::showColoredAlpha},
};
} // namespace

VApplication::~VApplication() = default;

bool VApplication::Init() {
  random_ = new Random(static_cast<uint32_t>(std::time(nullptr)));
  resourceManagers_ = new List;
  // The resource manager and the string manager join here with resources and text tables.
  return true;
}

bool VApplication::LoadSettings() {
  if (!iniFile_)
    return false;
  for (const auto &s : kResourceSwitches)
    gFramework.*s.flag = iniFile_->GetBool(s.key, s.defaultValue);
  return true;
}

void VApplication::Shutdown() {
  delete random_;
  random_ = nullptr;
  delete resourceManagers_;
  resourceManagers_ = nullptr;
}

bool VApplication::FindPrfs() { return resourceManager_ != nullptr; }

void VApplication::PurgeResources(uint32_t) {
  // Walks the resource managers while the allocator's bytes in use exceed the limit;
  // nothing to purge until the resource manager exists.
}
