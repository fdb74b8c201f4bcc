/*
 * Builds and tears down the services the application object holds, and copies the start-up
 * switches from the settings into gFramework. Init creates the services, LoadSettings needs
 * iniFile_ to be set, and Shutdown undoes Init. The list of resource managers ties the rest
 * together: managers enter and leave it through this class, and a purge walks it.
 */
#include "platform/VApplication.h"
#include "common/Random.h"
#include "platform/VIniFile.h"
#include "platform/globals.h"
#include "platform/StringManager.h"
#include "platform/resman.h"
#include "platform/trace.h"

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

VApplication::~VApplication() { EndDebugLog(); }

bool VApplication::Init() {
  random_ = new Random(static_cast<uint32_t>(std::time(nullptr)));
  // The list has to exist before the first manager is made. A manager joining while it is null is
  // ignored, and a purge would then pass it over.
  resourceManagers_ = new List;
  resourceManager_ = new ResourceManager;
  stringManager_ = &StringManager::Instance();
  return true;
}

// False means there is no settings object; the flags then keep the values they had.
bool VApplication::LoadSettings() {
  if (!iniFile_)
    return false;
  for (const auto &s : kResourceSwitches)
    gFramework.*s.flag = iniFile_->GetBool(s.key, s.defaultValue);
  return true;
}

// Pointers are nulled as their objects go, so a second call finds nothing to do.
void VApplication::Shutdown() {
  if (stringManager_)
    stringManager_->Clear(); // the pairs end with the program
  stringManager_ = nullptr;
  delete random_;
  random_ = nullptr;
  delete resourceManager_; // leaves the list itself
  resourceManager_ = nullptr;
  // The managers still listed go with the list; each leaves it as it is deleted.
  while (resourceManagers_ && resourceManagers_->Count() > 0)
    delete resourceManagers_->At(0);
  // The list goes last, because departing managers still take themselves off it.
  delete resourceManagers_;
  resourceManagers_ = nullptr;
}

bool VApplication::FindPrfs() { return resourceManager_ && resourceManager_->FindPrfs(); }

void VApplication::AddResourceManager(ResourceManager *manager) {
  if (resourceManagers_ && manager)
    resourceManagers_->Add(manager);
}

void VApplication::RemoveResourceManager(ResourceManager *manager) {
  if (resourceManagers_ && manager)
    resourceManagers_->Remove(manager);
}

// The limit goes whole to each listed manager; it is not divided among them.
void VApplication::PurgeResources(uint32_t limit) {
  if (!resourceManagers_)
    return;
  for (int i = 0; i < resourceManagers_->Count(); ++i)
    static_cast<ResourceManager *>(resourceManagers_->At(i))->PurgeResources(limit);
}
