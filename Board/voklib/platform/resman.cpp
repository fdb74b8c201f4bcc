/*
 * Finds package files and opens them, and keeps a cache of the resources that callers ask for. A
 * request looks in the index by number or by name first; on a miss it makes the object, whose
 * constructor does the loading, and Enter puts it in the list and the indexes. Counts only mark
 * what is in use: an entry leaves through Forget, called by a purge or a direct free, or with the
 * manager. The folder and name lists are shared by all managers and are read when a manager is
 * built, so they must be filled before that.
 */
#include "platform/resman.h"
#include "platform/VApplication.h"
#include "platform/blockalloc.h"
#include "platform/globals.h"
#include "platform/prf.h"
#include "platform/resource.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "platform/Sound.h"
#include "platform/SoundC.h"
#include "platform/tsprite.h"
#include "win32/files.h"

#include <cstring>
#include <new>

namespace {
struct TextList {
  size_t capacity;
  std::vector<std::string> items;
};
// The first number in each is the limit: prfNames takes 100 texts and drops the 101st.
TextList resourceFolders{200, {}}, prfFolders{200, {}}, prfNames{100, {}};

void AddText(TextList &list, const char *text) {
  if (!text || !*text)
    return;
  if (list.items.size() >= list.capacity) {
    VOK_ASSERT(false);
    return;
  }
  list.items.emplace_back(text);
}

// The class follows the type code, and other codes give a plain Resource. When memory runs out the
// result is null, which Enter accepts and passes on.
Resource *MakeResource(uint32_t type, uint32_t number, ResourceManager *manager) {
  if (type == kResTEX)
    return new (std::nothrow) TSprite(type, number, manager);
  if (type == kResWAV)
    return new (std::nothrow) Sound(number, manager);
  if (type == kResCMP)
    return new (std::nothrow) SoundC(number, manager);
  return new (std::nothrow) Resource(type, number, manager);
}

// Only kResTEX has a class of its own here; any other type asked for by name becomes a plain
// Resource.
Resource *MakeNamedResource(uint32_t type, const char *name, ResourceManager *manager) {
  if (type == kResTEX)
    return new (std::nothrow) TSprite(type, name, manager);
  return new (std::nothrow) Resource(type, name, manager);
}

// What an entry costs the allocator: its objects and its data.
uint64_t EntryBytes(Resource *r) { return sizeof(ResourceNode) + sizeof(Resource) + r->GetSize(); }

// The allocator's bytes in use; where the global new bypasses the block allocator
// (sanitizer builds) the cache's own bytes stand in for it.
int64_t BytesInUse(uint64_t cachedBytes) {
  return BlockAllocatorIsGlobal() ? static_cast<int64_t>(GetMemoryStatistics().bytesInUse)
                                  : static_cast<int64_t>(cachedBytes);
}
} // namespace

void AddResourceDirectory(const char *folder) { AddText(resourceFolders, folder); }
void AddPrfSearchDirectory(const char *folder) { AddText(prfFolders, folder); }
void AddPrfFileName(const char *name) { AddText(prfNames, name); }
void ClearResourceDirectories() { resourceFolders.items.clear(); }
void ClearPrfSearchDirectories() { prfFolders.items.clear(); }
void ClearPrfFileNames() { prfNames.items.clear(); }
const std::vector<std::string> &GetResourceDirectories() { return resourceFolders.items; }
const std::vector<std::string> &GetPrfSearchDirectories() { return prfFolders.items; }
const std::vector<std::string> &GetPrfFileNames() { return prfNames.items; }

ResourceManager::ResourceManager(const char *packageName) : packageName_(packageName ? packageName : "") {
  // A virtual call inside a constructor runs this class's version, so an override of FindPrfs in a
  // derived class is not reached from here.
  FindPrfs();
  if (gApplication)
    gApplication->AddResourceManager(this);
}

ResourceManager::~ResourceManager() {
  if (gApplication)
    gApplication->RemoveResourceManager(this);
  // Resources go before the packages, because one made in locate mode can hold a stream that
  // belongs to a package.
  for (ResourceNode *node : cache_) {
    delete node->resource;
    delete node;
  }
  cache_.clear();
  for (PRF *package : packages_)
    delete package;
}

void ResourceManager::OpenPackage(const char *path, bool checkDuplicates) {
  // Paths are compared as exact text, so the same file reached under another spelling counts as a
  // different package.
  if (checkDuplicates)
    for (PRF *package : packages_)
      if (std::strcmp(package->GetPath(), path) == 0)
        return;
  // The probe keeps absent files out of the list; without it every folder and name pair would add
  // an entry.
  FILE *probe = compat::OpenFile(path, "rb");
  if (!probe)
    return;
  std::fclose(probe);
  auto *package = new PRF;
  package->Open(path, "rb"); // a package that does not open stays listed and finds nothing
  // Inserting at the front makes the package found last the first one searched. With folders A and
  // B that both hold x.prf, the list becomes B's, then A's, and B's items win.
  packages_.insert(packages_.begin(), package);
  if (gFramework.listPrfsFound)
    DebugPrintf("Found %s\r\n", path);
}

bool ResourceManager::FindPrfs() {
  // A manager with a package name looks for that name alone and does not check for duplicates; one
  // without a name uses the shared list and does.
  std::vector<std::string> names = packageName_.empty() ? GetPrfFileNames() : std::vector{packageName_};
  bool checkDuplicates = packageName_.empty();
  for (const std::string &folder : GetPrfSearchDirectories()) {
    char base[MAX_PATH + 2];
    // A folder too long for the buffer is skipped whole, since a cut path would point somewhere
    // else.
    if (folder.size() >= MAX_PATH)
      continue;
    std::snprintf(base, MAX_PATH, "%s", folder.c_str());
    NormalizeFolderPath(base);
    for (const std::string &name : names) {
      char path[MAX_PATH];
      // The format puts nothing between the two parts, so it relies on base ending in a separator
      // after NormalizeFolderPath.
      int n = std::snprintf(path, sizeof path, "%s%s", base, name.c_str());
      if (n > 0 && n < static_cast<int>(sizeof path))
        OpenPackage(path, checkDuplicates);
    }
  }
  // Zero means that no disc is searched. The disc comes after the folders, so its packages end up
  // at the front and are searched before theirs.
  if (gFramework.dataDiscDrive)
    for (const std::string &name : names) {
      char path[MAX_PATH];
      int n = std::snprintf(path, sizeof path, "%c:\\%s", gFramework.dataDiscDrive, name.c_str());
      if (n > 0 && n < static_cast<int>(sizeof path))
        OpenPackage(path, checkDuplicates);
    }
  // The result is true even when no package was found.
  return true;
}

Resource *ResourceManager::Cached(Cache::iterator node) {
  ++(*node)->count;
  return (*node)->resource;
}

// Takes ownership of the resource: if its node cannot be allocated, the resource is deleted and
// the result is null. The new entry starts with count 1, held by the caller.
Resource *ResourceManager::Enter(Resource *resource) {
  if (!resource)
    return nullptr;
  auto *node = new (std::nothrow) ResourceNode(resource);
  if (!node) {
    delete resource;
    return nullptr;
  }
  // Iterators of a std::list stay valid while other entries come and go, which is why the three
  // indexes can store them.
  auto it = cache_.insert(cache_.end(), node);
  byResource_[resource] = it;
  // A resource with a name is indexed by name only, any other by number only. emplace does not
  // replace an existing key, so the earlier entry stays the one found.
  bool indexed = resource->GetName()[0]
                     ? byName_.emplace(std::pair{resource->GetType(), std::string(resource->GetName())}, it).second
                     : byNumber_.emplace(std::pair{resource->GetType(), resource->GetNumber()}, it).second;
  if (!indexed)
    ++shadowed_; // an added resource whose key is cached already: found once the first goes
  cachedBytes_ += EntryBytes(resource);
  return resource;
}

// Takes an entry out of the cache and deletes it; a second entry with the same key
// (one added from outside) becomes the one found.
void ResourceManager::Forget(Cache::iterator node) {
  // The keys are read from the resource and the scan compares list positions, so the indexes must
  // be put right before the node, the list entry and the resource are destroyed.
  Resource *resource = (*node)->resource;
  byResource_.erase(resource);
  auto reindex = [&](auto &index, auto key) {
    auto found = index.find(key);
    // If the index points at another entry with this key, that one stays the one found and nothing
    // needs replacing.
    if (found == index.end() || found->second != node)
      return;
    index.erase(found);
    // The scan costs a walk through the whole cache, so it runs only while shadowed_ is above
    // zero. Example: A and B share type and number, A is indexed and shadowed_ is 1; forgetting A
    // puts B in the index and brings shadowed_ to 0.
    for (auto it = cache_.begin(); shadowed_ > 0 && it != cache_.end(); ++it)
      if (it != node && (*it)->resource->GetType() == key.first) {
        auto other = (*it)->resource;
        bool same = other->GetName()[0] ? std::string(other->GetName()) == std::string(resource->GetName())
                                        : !resource->GetName()[0] && other->GetNumber() == resource->GetNumber();
        if (same) {
          index.emplace(key, it);
          --shadowed_;
          return;
        }
      }
  };
  if (resource->GetName()[0])
    reindex(byName_, std::pair{resource->GetType(), std::string(resource->GetName())});
  else
    reindex(byNumber_, std::pair{resource->GetType(), resource->GetNumber()});
  cachedBytes_ -= EntryBytes(resource);
  delete *node;
  cache_.erase(node);
  delete resource;
}

// An item that could not be loaded is cached like any other, so asking again returns the same
// empty object without a new search.
Resource *ResourceManager::GetResource(uint32_t type, uint32_t number) {
  auto found = byNumber_.find({type, number});
  if (found != byNumber_.end())
    return Cached(found->second);
  return Enter(MakeResource(type, number, this));
}

Resource *ResourceManager::GetResourceByName(uint32_t type, const char *name) {
  auto found = byName_.find({type, name ? name : ""});
  if (found != byName_.end())
    return Cached(found->second);
  return Enter(MakeNamedResource(type, name, this));
}

Resource *ResourceManager::GetResource(const char *typeText, uint32_t number) {
  uint32_t type = 0;
  // Both forms share one cache entry, as the text becomes a type code first: "tex" and "TEX" give
  // the same resource.
  return Resource::TypeFromText(typeText, type) ? GetResource(type, number) : nullptr;
}

void ResourceManager::AddResource(Resource *resource) {
  // Adding a pointer that is already cached does nothing; its count is not raised.
  if (resource && !byResource_.count(resource))
    Enter(resource);
}

void ResourceManager::ReleaseResource(Resource *resource) {
  // The pointer serves only as a key until it is found, so an unknown one is reported without
  // being dereferenced.
  auto found = resource ? byResource_.find(resource) : byResource_.end();
  if (found == byResource_.end()) {
    DebugPrintf("Freeing an invalid resource!\n");
    return;
  }
  // The count stops at 0, so extra releases do not make it negative.
  if ((*found->second)->count > 0)
    --(*found->second)->count;
}

// Deletes whatever the count is, so no other holder may use the pointer afterwards. A null or
// unknown pointer is ignored without a message.
void ResourceManager::FreeResource(Resource *resource) {
  auto found = resource ? byResource_.find(resource) : byResource_.end();
  if (found != byResource_.end())
    Forget(found->second);
}

// For a new resource the count goes from 1 to 0: it stays cached for the next request, but a purge
// may take it.
void ResourceManager::PreloadResource(uint32_t type, uint32_t number) {
  if (Resource *resource = GetResource(type, number))
    ReleaseResource(resource);
}

void ResourceManager::PurgeResources(int64_t limit) {
  // The bytes are measured again before each step, so purging stops as soon as the limit is met.
  // Entries in use are passed over, so the total can still be above the limit at the end.
  for (auto it = cache_.begin(); it != cache_.end() && BytesInUse(cachedBytes_) > limit;) {
    // Forget erases the list entry and makes its iterator invalid, so the next one is taken
    // beforehand.
    auto next = std::next(it);
    if ((*it)->count == 0)
      Forget(it);
    it = next;
  }
}

int32_t ResourceManager::GetReferenceCount(const Resource *resource) const {
  auto found = byResource_.find(resource);
  // A result of 0 means cached but held by nobody, which differs from -1.
  return found == byResource_.end() ? -1 : (*found->second)->count;
}
