// The resource manager: opens the packages of the package folders and the disc, makes
// resources of the right class by type code, caches them with reference counts and
// purges those that nothing holds. The application owns one (without a package name);
// every manager joins the application's list of managers.
#pragma once
#include "common/Object.h"
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class PRF;
class Resource;

class ResourceNode : public Object {
public:
  explicit ResourceNode(Resource *r) : resource(r) {}
  Resource *resource;
  int32_t count = 1;
};

class ResourceManager : public Object {
public:
  // No name: opens every package found (FindPrfs). A name: only packages of that name,
  // and its loose files in a sub-folder of that name.
  explicit ResourceManager(const char *packageName = nullptr);
  ~ResourceManager() override; // deletes every cached resource, whatever its count, and the packages

  virtual bool FindPrfs();

  // The cached resource with its count + 1, or a new one cached with count 1; a resource
  // that was not found comes back without data (and stays cached).
  Resource *GetResource(uint32_t type, uint32_t number);
  Resource *GetResourceByName(uint32_t type, const char *name);
  Resource *GetResource(const char *typeText, uint32_t number); // null for text longer than 4
  void AddResource(Resource *resource);     // count 1
  void ReleaseResource(Resource *resource); // count - 1; stays cached
  void FreeResource(Resource *resource);    // deleted at once
  void PreloadResource(uint32_t type, uint32_t number);
  // Deletes the oldest resources that nothing holds while the bytes in use exceed the limit.
  void PurgeResources(int64_t limit);

  const char *GetPackageName() const { return packageName_.empty() ? nullptr : packageName_.c_str(); }
  const std::vector<PRF *> &GetPackages() const { return packages_; } // searched first to last
  int GetCachedCount() const { return static_cast<int>(cache_.size()); }
  bool IsCached(uint32_t type, uint32_t number) const { return byNumber_.count({type, number}) > 0; }
  int32_t GetReferenceCount(const Resource *resource) const; // -1 when not cached

private:
  using Cache = std::list<ResourceNode *>; // oldest first
  Resource *Cached(Cache::iterator node);
  Resource *Enter(Resource *resource);
  void Forget(Cache::iterator node);
  void OpenPackage(const char *path, bool checkDuplicates);

  std::vector<PRF *> packages_; // newest first
  Cache cache_;
  std::unordered_map<const Resource *, Cache::iterator> byResource_;
  std::map<std::pair<uint32_t, uint32_t>, Cache::iterator> byNumber_;
  std::map<std::pair<uint32_t, std::string>, Cache::iterator> byName_;
  std::string packageName_;
  uint64_t cachedBytes_ = 0;
  int shadowed_ = 0; // cached resources hidden behind another of the same key
};

// The framework-wide folder and package-name lists, shared by every manager. Adds ignore
// null or empty text; a full list reports an assertion and drops the text.
void AddResourceDirectory(const char *folder);   // loose files, 200 entries
void AddPrfSearchDirectory(const char *folder);  // packages, 200 entries
void AddPrfFileName(const char *name);           // package names, 100 entries
void ClearResourceDirectories();
void ClearPrfSearchDirectories();
void ClearPrfFileNames();
const std::vector<std::string> &GetResourceDirectories();
const std::vector<std::string> &GetPrfSearchDirectories();
const std::vector<std::string> &GetPrfFileNames();
