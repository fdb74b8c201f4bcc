/*
 * Reads a collection's directory into a map of entries and fetches an entry's data when it is
 * first asked for. Open and OpenMemory reset the state and run Parse, which records where each
 * block lies. The image and string getters go through FindEntry and LoadEntryData, which seek the
 * shared reader and keep the decoded result in the entry. Strings and colours come from the
 * entry's text and need no block. For blocks stored in the collection the reader must stay open
 * until they are loaded.
 */
#include "ZANAPI/GUI/ResourceCollection.h"
#include "ZANAPI/BufferExceptions.h"
#include "common/LittleEndian.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowManager.h"

#include <cstring>
#include <vector>

namespace ZANAPI {
namespace {
const char kSignature[3] = {'W', 'R', 'S'};
const uint32_t kSignatureAndVersion = 7;

// Gives 0 at or past the end, where the unsigned subtraction would otherwise wrap.
uint32_t Remaining(FileReader &reader) {
  uint32_t length = reader.GetFileLen(), at = reader.GetPos();
  return at < length ? length - at : 0;
}

GUIString ReadNarrowText(FileReader &in) {
  std::string bytes(in.ReadShort(), '\0');
  in.ReadBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
  return GUIString(bytes);
}

GUIString ReadWideText(FileReader &in) {
  uint16_t count = in.ReadShort();
  std::vector<uint8_t> bytes(size_t(count) * 2);
  in.ReadBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
  GUIString text;
  text.Reserve(count);
  for (uint16_t i = 0; i < count; ++i)
    text.Append(char16_t(GetLE16(bytes.data() + 2 * i)));
  return text;
}

int HexDigit(char16_t unit) {
  int c = unit & 0xFF;
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    c -= 'a' - 'A';
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}
} // namespace

ResourceCollection::~ResourceCollection() {
  Close();
  decodingWindow_ = nullptr;
}

bool ResourceCollection::Open(const GUIString &path) {
  Close();
  // Stored even when the file cannot be opened: a writer later saves a new collection under this
  // name.
  name_ = path;
  return reader_.Open(path.ToStdString()) && Parse();
}

bool ResourceCollection::OpenMemory(const void *data, uint32_t length) {
  Close();
  name_ = GUIString();
  reader_.Open(data, length);
  return Parse();
}

// Leaves name_ alone, so Open can be given name_ itself as its path.
void ResourceCollection::Close() {
  reader_.Close();
  byId_.clear();
  byName_.clear();
}

bool ResourceCollection::Parse() {
  try {
    // Three signature bytes and a four-byte version may come first. Without the signature the
    // reader goes back to 0, and the first long is the directory offset.
    if (Remaining(reader_) >= kSignatureAndVersion) {
      char signature[3];
      reader_.ReadBytes(signature, 3);
      if (std::memcmp(signature, kSignature, 3) == 0)
        version_ = reader_.ReadLong();
      else
        reader_.SetPos(0);
    }
    uint32_t directory = reader_.ReadLong();
    reader_.SetPos(directory);
    uint32_t count = reader_.ReadLong();
    ResourceEntry *previous = nullptr;
    for (uint32_t i = 0; i < count; ++i) {
      SmartPtr<ResourceEntry> entry = new ResourceEntry;
      entry->id = static_cast<int32_t>(reader_.ReadLong());
      entry->type = reader_.ReadShort();
      entry->dataOffset = reader_.ReadLong();
      entry->name = ReadNarrowText(reader_);
      entry->text = ReadWideText(reader_);
      // Sizes come from differences of offsets; a loader checks them against the data.
      if (previous)
        previous->dataSize = entry->dataOffset - previous->dataOffset;
      // A repeated id replaces the earlier entry and may free it. The raw pointer previous was
      // used just above, so the size must be set before this line.
      byId_[entry->id] = entry;
      if (keepNameMap_)
        byName_[entry->name] = entry;
      previous = entry.Get();
    }
    // The last block ends where the directory starts: blocks at 11 and 111 with the directory at
    // 161 have sizes 100 and 50.
    if (previous)
      previous->dataSize = directory - previous->dataOffset;
    return true;
  } catch (const MessageException &) {
    return false;
  }
}

// Returns the entry even when loading fails or its type differs, so callers check the type and
// data themselves.
ResourceEntry *ResourceCollection::FindEntry(int32_t id, bool load, int32_t expectedType) {
  auto it = byId_.find(id);
  if (it == byId_.end())
    return nullptr;
  if (load)
    LoadEntryData(it->second.Get(), expectedType);
  return it->second.Get();
}

RefCount *ResourceCollection::LoadEntryData(ResourceEntry *entry, int32_t expectedType) {
  if (expectedType != ResourceEntry::NoType && expectedType != entry->type)
    return nullptr;
  // Loaded data is kept for later calls. A failed load leaves it null, so the next request tries
  // again.
  if (entry->data || entry->type == ResourceEntry::StringType)
    return entry->data.Get();
  try {
    if (entry->source != ResourceEntry::InCollection) {
      FileReader local;
      if (entry->sourceData)
        local.Open(entry->sourceData->data(), entry->sourceData->length());
      else if (!local.Open(entry->text.ToStdString()))
        return nullptr;
      LoadInto(*entry, local);
    } else {
      reader_.SetPos(entry->dataOffset);
      LoadInto(*entry, reader_);
    }
  } catch (const MessageException &) {
  }
  return entry->data.Get();
}

// An entry in the collection has exactly its size of bytes: the decoders read those only.
void ResourceCollection::LoadInto(ResourceEntry &entry, FileReader &reader) {
  if (entry.type != ResourceEntry::ImageType && entry.type != ResourceEntry::BytesType)
    return;
  // Offset 300 followed by offset 100 gives the wrapped size 4294967096, which the check below
  // compares with the bytes left.
  uint32_t size = entry.source == ResourceEntry::InCollection ? entry.dataSize : Remaining(reader);
  // Offsets out of order give sizes beyond the data: refused, not allocated.
  if (size > Remaining(reader) || (size == 0 && entry.type == ResourceEntry::ImageType))
    return;
  std::vector<uint8_t> bytes(size);
  reader.ReadBytes(bytes.data(), size);
  if (entry.type == ResourceEntry::BytesType) {
    entry.data = new ByteBuffer(bytes.data(), size);
    return;
  }
  if (!decodingWindow_)
    decodingWindow_ = WindowManager::GetDefaultWindow();
  WindowManager *manager = WindowManager::Get();
  if (!decodingWindow_ || !decodingWindow_->GetDisplayContext() || !manager)
    return;
  // Reads the local vector in place, so decoding has to finish before this method returns.
  FileReader image;
  image.Open(bytes.data(), size);
  manager->GetImageDecoder().SetFileName(entry.text.ToStdString());
  entry.data = manager->DecodeImage(&image, decodingWindow_->GetDisplayContext()).Get();
}

void ResourceCollection::LoadAll(bool closeReader) {
  for (auto &[id, entry] : byId_)
    LoadEntryData(entry.Get(), ResourceEntry::NoType);
  if (closeReader)
    reader_.Close();
}

SmartPtr<NativeImage> ResourceCollection::GetImage(int32_t id) {
  ResourceEntry *entry = FindEntry(id, true, ResourceEntry::ImageType);
  if (!entry || entry->type != ResourceEntry::ImageType)
    return nullptr;
  // The cast gives null when no data was loaded.
  return SmartPtr<NativeImage>(dynamic_cast<NativeImage *>(entry->data.Get()));
}

GUIString ResourceCollection::GetString(int32_t id) {
  ResourceEntry *entry = FindEntry(id, true, ResourceEntry::StringType);
  return entry ? entry->text : GUIString("Invalid String");
}

int32_t ResourceCollection::GetColor(int32_t id) {
  ResourceEntry *entry = FindEntry(id, false, ResourceEntry::NoType);
  return entry ? ParseColor(entry->text) : 0;
}

int32_t ResourceCollection::ParseColor(const GUIString &text) {
  int32_t value = 0;
  uint32_t digits = 0;
  for (; digits < 6 && digits < text.Length(); ++digits) {
    int digit = HexDigit(text[digits]);
    // -1 cannot be mistaken for a colour, since six digits reach at most 0xFFFFFF.
    if (digit < 0)
      return -1;
    value = value << 4 | digit;
  }
  if (digits == 0)
    return -1;
  // The text "12" gives 0x12 << 16 = 0x120000; characters after the sixth are not looked at.
  return value << (4 * (6 - digits));
}
} // namespace ZANAPI
