/*
 * Loads the bytes of one resource, found by its type and a number or name, and manages its locks
 * and attachments. The constructors lead to Load, which tries loose files first and then, for
 * numbered resources, the manager's packages. Depending on the mode, the result is a buffer in
 * data_ that the resource owns, or an open stream placed at the data. A missing item is not an
 * error for the constructor: the object simply stays without data, so callers must check.
 */
#include "platform/resource.h"
#include "platform/VApplication.h"
#include "platform/VSoundManager.h"
#include "platform/globals.h"
#include "platform/prf.h"
#include "platform/resman.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "win32/files.h"

#include <cctype>
#include <cstring>
#include <new>

namespace {
// Expands to four arguments, one for each %c of a format string.
#define TYPE_CHARS(t) ResTypeChar(t, 0), ResTypeChar(t, 1), ResTypeChar(t, 2), ResTypeChar(t, 3)

// Locate mode succeeds with a stream and leaves data_ null, so the test depends on the mode.
bool Found(FILE *stream, const uint8_t *data, int mode) { return mode == Resource::kLocate ? stream != nullptr : data != nullptr; }
} // namespace

bool Resource::TypeFromText(const char *text, uint32_t &type) {
  // On failure type is left unchanged.
  if (!text || std::strlen(text) > 4)
    return false;
  // Short text is padded with spaces and raised to upper case: "wav" becomes "WAV ". The cast to
  // unsigned char is needed because toupper is undefined for negative values.
  char code[5] = "    ";
  for (size_t i = 0; text[i]; ++i)
    code[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  type = MakeResType(code);
  return true;
}

Resource::Resource(uint32_t type, uint32_t number, ResourceManager *manager, int mode) : type_(type), number_(number) {
  Load(manager, mode);
}

Resource::Resource(uint32_t type, const char *name, ResourceManager *manager, int mode) : type_(type) {
  std::snprintf(name_, sizeof name_, "%s", name ? name : "");
  Load(manager, mode);
}

Resource::Resource(const char *typeText, uint32_t number, ResourceManager *manager, int mode) {
  // When the text is not a valid type, Load does not run and no search takes place.
  if (TypeFromText(typeText, type_)) {
    number_ = number;
    Load(manager, mode);
  }
}

Resource::Resource(uint32_t type, uint32_t number, const void *data, uint32_t size, ResourceManager *manager)
    : type_(type), number_(number) {
  // Number 0 stands for no key, so the given data is not copied either.
  if (number == 0)
    return;
  if (data && size) {
    // The bytes are copied, so the caller keeps its own buffer and may free it.
    data_ = new uint8_t[size];
    std::memcpy(data_, data, size);
    size_ = size;
    if (gFramework.listResources)
      DebugPrintf("Resource %i created.  ", static_cast<int>(number));
  }
  // kGiven stops Load from clearing the data just stored and from searching for files.
  Load(manager, kGiven);
}

Resource::~Resource() {
  // Both loaders deliver buffers made with new[], which delete[] must match.
  delete[] data_;
  // A stream from a package belongs to that package and stays open; only a loose file's stream is
  // closed here.
  if (ownsStream_ && stream_)
    std::fclose(stream_);
  for (int slot = 0; slot < kAttachments; ++slot)
    if (attachments_[slot].owned)
      ::operator delete(attachments_[slot].pointer);
}

// lockCount_ is not consulted, so callers must be finished with pointers they got from Lock.
void Resource::FreeRawData() {
  delete[] data_;
  data_ = nullptr;
  size_ = 0;
}

// Fields are reset without freeing what they held, so this is for an object that holds nothing
// yet.
void Resource::Load(ResourceManager *manager, int mode) {
  for (auto &a : attachments_)
    a = {};
  if (mode != kGiven) {
    size_ = dataOffset_ = locatedSize_ = 0;
    data_ = nullptr;
    stream_ = nullptr;
    ownsStream_ = false;
  }
  lockCount_ = 0;
  // Without a manager here and in the application, manager_ is null: loose files are still
  // searched, packages are not.
  manager_ = manager ? manager : (gApplication ? gApplication->GetResourceManager() : nullptr);
  if (number_ == 0 && !name_[0])
    return;
  // Long loads give the sound manager a turn.
  if (mode != kGiven && gApplication && gApplication->GetSoundManager())
    gApplication->GetSoundManager()->Update();
  if (mode != kGiven) {
    // A loose file wins over a package item with the same key, unless lookInPrfsOnly turns loose
    // files off.
    bool found = !gFramework.lookInPrfsOnly && LoadLooseFile(mode);
    // Package entries are keyed by type and number, so a named resource can come only from a loose
    // file.
    if (!found && !name_[0])
      LoadFromPackages(mode);
    else if (!found && gFramework.lookInPrfsOnly)
      DebugPrintf("Cannot Find Resource %s.%c%c%c%c while looking in Prfs only!", name_, TYPE_CHARS(type_));
  }
  // The listing messages printed during the search have no line end; this closes the line they
  // share.
  if (gFramework.listResources)
    DebugPrintf("\r\n");
  else if (!Found(stream_, data_, mode) && type_ != kResCMP && !gFramework.quietMissingResources) {
    if (name_[0])
      DebugPrintf("Resource %s.%c%c%c%c failed to load!\r\n", name_, TYPE_CHARS(type_));
    else
      DebugPrintf("Resource %d.%c%c%c%c failed to load!\r\n", static_cast<int>(number_), TYPE_CHARS(type_));
  }
}

// The text is also the file name of a loose resource. All four type characters are written,
// including any padding space.
void Resource::DescribeKey(char *buffer, size_t size) const {
  if (name_[0])
    std::snprintf(buffer, size, "%s.%c%c%c%c", name_, TYPE_CHARS(type_));
  else
    std::snprintf(buffer, size, "%u.%c%c%c%c", number_, TYPE_CHARS(type_));
}

bool Resource::LoadLooseFile(int mode) {
  char key[300];
  DescribeKey(key, sizeof key);
  const char *package = manager_ ? manager_->GetPackageName() : nullptr;
  for (const std::string &folder : GetResourceDirectories()) {
    // Each folder is tried plain and then with "optional\", before the next folder; the first hit
    // ends the search. For folder data, package name x and key K: data\x\K, then
    // data\x\optional\K. With fullCopy set the second try is left out.
    for (int optional = 0; optional < (gFramework.fullCopy ? 1 : 2); ++optional) {
      char path[MAX_PATH];
      int n = std::snprintf(path, sizeof path, "%s\\%s%s%s%s", folder.c_str(), package ? package : "",
                            package ? "\\" : "", optional ? "optional\\" : "", key);
      if (n < 0 || n >= static_cast<int>(sizeof path))
        continue; // a cut path could name another file
      CleanPath(path);
      FILE *file = compat::OpenFile(path, "rb");
      if (!file)
        continue;
      long length = GetOpenFileLength(file);
      // Where long has 32 bits, as on Windows, only the negative test can apply; the upper bound
      // matters where long is wider.
      if (length < 0 || length > 0x7FFFFFFF) {
        std::fclose(file);
        continue;
      }
      // The file stays open and now belongs to the resource, whose destructor closes it.
      // dataOffset_ stays 0, as the data starts with the file.
      if (mode == kLocate) {
        stream_ = file;
        ownsStream_ = true;
        size_ = locatedSize_ = static_cast<uint32_t>(length);
        if (gFramework.listResources)
          DebugPrintf("Resource %s found.  ", path);
        return true;
      }
      // An empty file still gets a one-byte buffer, so data_ is not null and the resource counts
      // as found with size 0.
      auto *buffer = new (std::nothrow) uint8_t[length ? length : 1];
      size_t read = buffer ? std::fread(buffer, 1, static_cast<size_t>(length), file) : 0;
      std::fclose(file);
      // Without memory the loose search ends here; for a numbered resource Load goes on to the
      // packages.
      if (!buffer)
        return false;
      size_t iNumRead = read, numOfBytes = static_cast<size_t>(length);
      VOK_ASSERT(iNumRead == numOfBytes);
      if (iNumRead != numOfBytes) {
        delete[] buffer; // a short read is not the resource
        continue;
      }
      data_ = buffer;
      size_ = static_cast<uint32_t>(length);
      if (gFramework.listResources)
        DebugPrintf("Resource %s loaded.  ", path);
      return true;
    }
  }
  if (gFramework.listResources)
    DebugPrintf("Resource %s not found!  ", key);
  return false;
}

void Resource::LoadFromPackages(int mode) {
  if (!manager_)
    return;
  // The search goes in list order, and a package that lists the item but fails to deliver it does
  // not end it: the next one gets its chance.
  for (PRF *package : manager_->GetPackages()) {
    if (!package->Contains(type_, number_))
      continue;
    bool hit = false;
    if (mode == kLocate) {
      // The stream is the package's, so ownsStream_ stays false. dataOffset_ keeps the start of
      // the data for returning to it later.
      stream_ = package->Locate(type_, number_, dataOffset_, locatedSize_);
      hit = stream_ != nullptr;
    } else {
      hit = package->Read(type_, number_, data_, size_);
    }
    if (!hit)
      continue;
    if (gFramework.listResources)
      DebugPrintf(mode == kLocate ? "Resource %d.%c%c%c%c found in %s" : "Resource %d.%c%c%c%c loaded from %s",
                  static_cast<int>(number_), TYPE_CHARS(type_), package->GetPath());
    return;
  }
  if (gFramework.listResources)
    DebugPrintf("Resource %d.%c%c%c%c not found in .prf!", static_cast<int>(number_), TYPE_CHARS(type_));
}

uint8_t *Resource::Lock() {
  uint8_t *data = GetData();
  VOK_ASSERT(data);
  // A null result leaves the count alone, so it needs no matching Unlock.
  if (!data)
    return nullptr;
  ++lockCount_;
  return data;
}

// Reaching 0 frees nothing; the data stays until FreeRawData or the destructor. Surplus calls are
// ignored.
void Resource::Unlock() {
  if (lockCount_ > 0)
    --lockCount_;
}

bool Resource::SetAttachment(int slot, void *data, bool copy, uint32_t size, bool owned, bool copyFlag) {
  // The size matters only for a copy, which must have at least one byte; without copy it is
  // ignored.
  if (slot < 0 || slot >= kAttachments || (copy && size < 1))
    return false;
  void *pointer = data;
  // The copy is made before the old attachment is freed, so data may point into the old one. If
  // the allocation throws, the slot is unchanged.
  if (copy) {
    pointer = ::operator new(size);
    std::memcpy(pointer, data, size);
  }
  Attachment &a = attachments_[slot];
  if (a.owned)
    ::operator delete(a.pointer);
  // A private copy belongs to the resource, whatever the caller said: nothing else can free it.
  a = {owned || copy, copy || copyFlag, pointer};
  return true;
}

void *Resource::GetAttachment(int slot) const {
  // Null means either an empty slot or a slot number out of range.
  return slot >= 0 && slot < kAttachments ? attachments_[slot].pointer : nullptr;
}

// Empties the slot without freeing, even when the memory is owned. The caller takes over the
// pointer and must fetch it with GetAttachment first.
bool Resource::ClearAttachment(int slot) {
  if (slot < 0 || slot >= kAttachments || !attachments_[slot].pointer)
    return false;
  attachments_[slot] = {};
  return true;
}

// Frees the memory whatever the owned flag says, so the pointer must have come from ::operator
// new.
bool Resource::FreeAttachment(int slot) {
  if (slot < 0 || slot >= kAttachments || !attachments_[slot].pointer)
    return false;
  ::operator delete(attachments_[slot].pointer);
  // Resetting the slot keeps the destructor from freeing the same memory again.
  attachments_[slot] = {};
  return true;
}
