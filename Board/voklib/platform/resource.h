// A typed, numbered (or named) resource: found as a loose file in the resource folders
// or as an item of one of its manager's packages, and loaded (mode 1), only located for
// streaming (mode 0), or made from memory. Only the resource manager's cache deletes
// resources; users give them back with ResourceManager::ReleaseResource.
#pragma once
#include "common/Object.h"
#include "platform/restype.h"
#include <cstdint>
#include <cstdio>

class ResourceManager;

class Resource : public Object {
public:
  enum Mode { kLocate = 0, kLoad = 1, kGiven = 2 };
  static const int kMaxName = 259;
  static const int kAttachments = 5;

  Resource(uint32_t type, uint32_t number, ResourceManager *manager = nullptr, int mode = kLoad);
  Resource(uint32_t type, const char *name, ResourceManager *manager = nullptr, int mode = kLoad);
  // The type as text of at most four characters, upper-cased and padded with blanks.
  Resource(const char *typeText, uint32_t number, ResourceManager *manager = nullptr, int mode = kLoad);
  // From memory: the bytes are copied. Number 0 leaves it empty.
  Resource(uint32_t type, uint32_t number, const void *data, uint32_t size, ResourceManager *manager = nullptr);
  ~Resource() override;

  virtual uint8_t *GetData() { return data_; }
  uint32_t GetSize() const { return size_; }
  uint32_t GetType() const { return type_; }
  uint32_t GetNumber() const { return number_; }
  const char *GetName() const { return name_; }
  // Located resources: the stream, where the data begins in it and how long it is.
  FILE *GetStream() const { return stream_; }
  uint32_t GetDataOffset() const { return dataOffset_; }
  uint32_t GetLocatedSize() const { return locatedSize_; }
  ResourceManager *GetManager() const { return manager_; }

  uint8_t *Lock();
  void Unlock();

  // Extra data hung on the resource, slots 0 to 4. Owned pointers are freed with the
  // global operator delete, so they must come from the global operator new.
  bool SetAttachment(int slot, void *data, bool copy, uint32_t size, bool owned, bool copyFlag);
  void *GetAttachment(int slot) const;
  bool ClearAttachment(int slot);
  bool FreeAttachment(int slot);

  // Text of at most four characters as a type code; false for longer text.
  static bool TypeFromText(const char *text, uint32_t &type);

protected:
  void Load(ResourceManager *manager, int mode);
  // Decoders keep only what they made of the bytes.
  void FreeRawData();

private:
  bool LoadLooseFile(int mode);
  void LoadFromPackages(int mode);
  void DescribeKey(char *buffer, size_t size) const; // "1001.TEX " or "name.TXT "

  struct Attachment {
    bool owned = false, copied = false;
    void *pointer = nullptr;
  } attachments_[kAttachments];
  uint32_t type_ = 0, number_ = 0;
  char name_[kMaxName + 1] = {};
  FILE *stream_ = nullptr;
  uint32_t dataOffset_ = 0, locatedSize_ = 0;
  uint32_t size_ = 0;
  ResourceManager *manager_ = nullptr;
  bool ownsStream_ = false;
  uint8_t *data_ = nullptr; // new[]
  uint32_t lockCount_ = 0;
};
