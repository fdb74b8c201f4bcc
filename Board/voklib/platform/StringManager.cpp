/*
 * Connects the text parser in the base class to the application's resource manager, and adds a
 * lookup that always has something to show. The base class calls the open, data, size and close
 * functions in that order while loading.
 */
#include "platform/StringManager.h"
#include "platform/VApplication.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"

namespace {
// Null while there is no application; opening then gives null and the load returns false.
ResourceManager *Manager() { return gApplication ? gApplication->GetResourceManager() : nullptr; }
} // namespace

StringManager &StringManager::Instance() {
  static StringManager instance;
  return instance;
}

void *StringManager::OpenResource(uint32_t number) {
  ResourceManager *manager = Manager();
  return manager ? manager->GetResource(kResTXT, number) : nullptr;
}

void *StringManager::OpenResourceByName(const char *name) {
  ResourceManager *manager = Manager();
  return manager ? manager->GetResourceByName(kResTXT, name) : nullptr;
}

void StringManager::CloseResource(void *resource) {
  if (ResourceManager *manager = Manager())
    manager->ReleaseResource(static_cast<Resource *>(resource));
}

const uint8_t *StringManager::GetResourceData(void *resource) { return static_cast<Resource *>(resource)->GetData(); }
uint32_t StringManager::GetResourceSize(void *resource) { return static_cast<Resource *>(resource)->GetSize(); }

// A found text belongs to the manager and is gone after Clear; a missing one returns the caller's
// own pointer.
const char *StringManager::GetString(const char *key) {
  if (!key || !*key) {
    VOK_ASSERT(false);
    return "(uninitialized string)";
  }
  if (const char *text = Find(key))
    return text;
  DebugPrintf("String Resource: \"%s\" Not Found!\r\n", key);
  VOK_ASSERT(false);
  return key;
}

void StringManager::Clear() {
  for (Pair &p : pairs_) {
    delete[] p.key;
    delete[] p.value;
  }
  pairs_.clear();
  // An empty list counts as sorted, so a later Find does not assert.
  sorted_ = true;
}
