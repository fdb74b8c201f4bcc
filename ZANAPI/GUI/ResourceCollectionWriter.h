// Builds and rewrites WRS collections, and writes beside each saved collection a header
// that declares every entry's name as its numeric id.
#pragma once
#include "ZANAPI/FileWriter.h"
#include "ZANAPI/GUI/ResourceCollection.h"

namespace ZANAPI {
class ResourceCollectionWriter : public ResourceCollection {
public:
  ResourceCollectionWriter() { keepNameMap_ = 1; }
  ~ResourceCollectionWriter() override;
  // A path without a file gives an empty collection that will be saved there.
  bool Open(const GUIString &path) override;
  void Close() override;

  bool OpenNew(const GUIString &path);
  // Null when the name is taken; that entry is then the last duplicate.
  ResourceEntry *AddEntry(int32_t type, const GUIString &name, const GUIString &text,
                          SmartPtr<ByteBuffer> data);
  bool SetEntryId(ResourceEntry *entry, int32_t id);
  bool Save() { return SaveAs(GetName()); }
  // False with the reason in GetErrorText; a save over the open file leaves it whole then.
  bool SaveAs(const GUIString &path);
  GUIString GetHeaderFileName() const;
  bool IsModified() const { return addedEntries_ || changedIds_ || otherFlags_[0] || otherFlags_[1]; }
  bool NeedsWrite() const;

  const GUIString &GetErrorText() const { return errorText_; }
  ResourceEntry *GetLastDuplicate() const { return lastDuplicate_.Get(); }
  uint32_t GetNextId() const { return nextId_; }

private:
  void WriteCollection();
  void CopyEntryData(ResourceEntry &entry);
  void WriteHeaderFile();

  uint32_t nextId_ = 0;
  GUIString errorText_;
  FileWriter writer_;
  SmartPtr<ResourceEntry> lastDuplicate_;
  uint8_t addedEntries_ = 0, changedIds_ = 0, otherFlags_[2] = {0, 0};
};
} // namespace ZANAPI
