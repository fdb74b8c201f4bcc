// A WRS collection: a directory of images, strings, colours and blocks of bytes by id (and
// by name for writers), read from a file or a memory block; data loads on first request.
#pragma once
#include "ZANAPI/FileReader.h"
#include "ZANAPI/GUI/NativeImage.h"
#include "ZANAPI/GUI/ResourceEntry.h"

#include <map>

namespace ZANAPI {
class Window;

class ResourceCollection {
public:
  struct NoCase {
    bool operator()(const GUIString &a, const GUIString &b) const { return a.CompareNoCase(b) < 0; }
  };
  using ById = std::map<int32_t, SmartPtr<ResourceEntry>>;
  using ByName = std::map<GUIString, SmartPtr<ResourceEntry>, NoCase>;

  ResourceCollection() = default;
  ResourceCollection(const ResourceCollection &) = delete;
  ResourceCollection &operator=(const ResourceCollection &) = delete;
  virtual ~ResourceCollection();
  virtual bool Open(const GUIString &path);
  virtual void Close();
  // Null when there is no such image or it cannot be decoded.
  virtual SmartPtr<NativeImage> GetImage(int32_t id);
  // "Invalid String" for a missing id; an entry of another type gives its text.
  virtual GUIString GetString(int32_t id);
  // 0 for a missing id, -1 when the text is not a colour.
  virtual int32_t GetColor(int32_t id);

  // The block is read in place: it must outlive the collection.
  bool OpenMemory(const void *data, uint32_t length);
  void LoadAll(bool closeReader);
  void CloseReader() { reader_.Close(); }
  bool IsWritable() const { return true; }
  ResourceEntry *FindEntry(int32_t id, bool load, int32_t expectedType);
  RefCount *LoadEntryData(ResourceEntry *entry, int32_t expectedType);

  const ById &GetEntries() const { return byId_; }
  const ByName &GetEntriesByName() const { return byName_; }
  const GUIString &GetName() const { return name_; }
  uint32_t GetVersion() const { return version_; }
  // Colour text: up to six hex digits, missing ones as zeros on the right.
  static int32_t ParseColor(const GUIString &text);

protected:
  // A writer adds entries, renames the collection and copies data from its reader.
  uint8_t keepNameMap_ = 0;
  ById byId_;
  ByName byName_;
  FileReader reader_;
  GUIString name_;

private:
  bool Parse();
  void LoadInto(ResourceEntry &entry, FileReader &reader);

  SmartPtr<Window> decodingWindow_;
  uint32_t version_ = 0;
};
} // namespace ZANAPI
