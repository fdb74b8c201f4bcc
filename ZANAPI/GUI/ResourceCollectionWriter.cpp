/*
 * Adds and renumbers entries in memory, then writes them out as a whole collection with a header
 * of ids. SaveAs drives the work: WriteCollection copies each block from the open reader, a memory
 * buffer or a source file, WriteHeaderFile lists the names, and the result is opened again. The
 * reader must therefore stay open until the blocks are copied. Reopening builds new entries, so
 * pointers taken before such a save no longer belong to the collection.
 */
#include "ZANAPI/GUI/ResourceCollectionWriter.h"
#include "ZANAPI/BufferExceptions.h"
#include "ZANAPI/FilePath.h"
#include "ZANAPI/GUI/Window.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace ZANAPI {
namespace {
constexpr uint32_t kCopyPiece = 32768;
const char kSignature[3] = {'W', 'R', 'S'};
constexpr uint32_t kVersion = 1, kDirectoryField = 7;

bool Skipped(const ResourceEntry &entry) { return entry.source == ResourceEntry::Removed; }

bool HasFileData(const ResourceEntry &entry) {
  return entry.type == ResourceEntry::ImageType || entry.type == ResourceEntry::BytesType;
}

// Copies at most limit bytes (all when limit is 0xFFFFFFFF) until the reader's end.
void CopyPieces(FileReader &from, FileWriter &to, uint32_t limit) {
  std::vector<uint8_t> piece(kCopyPiece);
  uint32_t length = from.GetFileLen();
  while (limit > 0 && from.GetPos() < length) {
    // A limit of 70000 on a longer file is copied as 32768, 32768 and 4464 bytes; a limit beyond
    // the end stops at the end.
    uint32_t n = std::min({kCopyPiece, limit, length - from.GetPos()});
    from.ReadBytes(piece.data(), n);
    to.WriteBytes(piece.data(), n);
    limit -= n;
  }
}

void WriteText16(FileWriter &out, const GUIString &text) {
  out.WriteShort(static_cast<uint16_t>(text.Length()));
  for (uint32_t i = 0; i < text.Length(); ++i)
    out.WriteShort(text.At(i));
}

std::string GuardName(const std::string &path) { return FilePath(path).GetBaseName() + "WRS"; }
} // namespace

// A virtual call from the base destructor no longer reaches this class, so its own Close is called
// here.
ResourceCollectionWriter::~ResourceCollectionWriter() { ResourceCollectionWriter::Close(); }

bool ResourceCollectionWriter::Open(const GUIString &path) {
  // The base calls the virtual Close, so the id counter and change flags are reset too. Its result
  // is dropped because a path without a file is a valid start, and the name is already stored for
  // saving.
  ResourceCollection::Open(path);
  return true;
}

void ResourceCollectionWriter::Close() {
  ResourceCollection::Close();
  writer_.Close();
  nextId_ = 0;
  addedEntries_ = changedIds_ = otherFlags_[0] = otherFlags_[1] = 0;
}

bool ResourceCollectionWriter::OpenNew(const GUIString &path) {
  FilePath(path.ToStdString()).Delete(true);
  return Open(path);
}

ResourceEntry *ResourceCollectionWriter::AddEntry(int32_t type, const GUIString &name, const GUIString &text,
                                                  SmartPtr<ByteBuffer> data) {
  SmartPtr<ResourceEntry> entry = new ResourceEntry;
  // Names compare without case, so LOGO collides with Logo. The name is claimed first, so a
  // collision leaves the ids, counter and flags untouched.
  auto [slot, inserted] = byName_.emplace(name, entry);
  if (!inserted) {
    lastDuplicate_ = slot->second;
    return nullptr;
  }
  addedEntries_ = 1;
  entry->type = type;
  entry->name = name;
  entry->text = text;
  entry->sourceData = data;
  // Takes the next free id: with 1, 2 and 4 in use and the counter at 0, the first new entry gets
  // 3 and the second 5.
  do
    ++nextId_;
  while (byId_.count(static_cast<int32_t>(nextId_)));
  entry->id = static_cast<int32_t>(nextId_);
  byId_[entry->id] = entry;
  entry->source = ResourceEntry::NewEntry;
  entry->data = nullptr;
  if (type != ResourceEntry::StringType)
    entry->dataSize = FilePath(text.ToStdString()).GetSize();
  return entry.Get();
}

bool ResourceCollectionWriter::SetEntryId(ResourceEntry *entry, int32_t id) {
  if (!entry || id < 1 || byId_.count(id))
    return false;
  if (static_cast<uint32_t>(id) >= nextId_)
    ++nextId_;
  // Holds a reference across the erase, since the map may own the last one.
  SmartPtr<ResourceEntry> keep = entry;
  byId_.erase(entry->id);
  entry->id = id;
  byId_[id] = keep;
  changedIds_ = 1;
  return true;
}

GUIString ResourceCollectionWriter::GetHeaderFileName() const {
  FilePath path(GetName().ToStdString());
  // A bare file name keeps its header in the same (current) folder, not the root.
  std::string folder = path.GetDirectory().empty() ? std::string() : path.GetDirectory() + "/";
  return GUIString(folder + path.GetBaseName() + "WRS.h");
}

bool ResourceCollectionWriter::NeedsWrite() const {
  if (IsModified())
    return true;
  for (const auto &[id, entry] : byId_)
    if (entry->source != ResourceEntry::InCollection)
      return true;
  return false;
}

// A save over the open file goes to "<name>.new", which replaces the old file only once it
// is complete, so a failed save leaves the old collection whole.
bool ResourceCollectionWriter::SaveAs(const GUIString &path) {
  std::string old = name_.ToStdString(), target = path.ToStdString();
  // Set before writing, because the header's path and guard are made from name_.
  name_ = path;
  bool sameFile = reader_.IsOpen() && GUIString(old).CompareNoCase(path) == 0;
  bool writeHeader = true;
  if (sameFile) {
    if (!NeedsWrite())
      return true;
    writeHeader = IsModified();
    target += ".new";
  }
  std::error_code ignored;
  std::filesystem::path folder = std::filesystem::path(target).parent_path();
  if (!folder.empty())
    std::filesystem::create_directories(folder, ignored);
  if (!writer_.Open(target)) {
    errorText_ = GUIString("Couldn't open file: " + target);
    return false;
  }
  bool written = true;
  try {
    WriteCollection();
    if (writeHeader)
      WriteHeaderFile();
  } catch (const MessageException &error) {
    errorText_ = GUIString(error.what());
    written = false;
  }
  // Copying is over, so the reader can go. Both files are closed before the rename, as some
  // systems refuse to replace an open file.
  ResourceCollection::Close();
  writer_.Close();
  if (sameFile) {
    if (written) {
      // A read-only file cannot be replaced on some systems.
      FilePath(old).SetReadOnly(false);
      std::error_code error;
      std::filesystem::rename(target, old, error);
      if (error) {
        errorText_ = GUIString("Couldn't rename file: " + target);
        written = false;
      }
    }
    if (!written)
      std::filesystem::remove(target, ignored);
  }
  // Rereads the directory, so the entries carry the new offsets and the change flags are clear.
  Open(name_);
  return written;
}

void ResourceCollectionWriter::WriteCollection() {
  writer_.WriteBytes(kSignature, 3);
  writer_.WriteLong(kVersion);
  // Holds the place of the directory offset at position 7, after 3 signature and 4 version bytes.
  // The real value is known only once the blocks are written, from position 11 on.
  writer_.WriteLong(0);
  // Blocks and directory records share one ascending id order, because Parse works out a block's
  // size from the next record's offset.
  std::vector<ResourceEntry *> counted;
  for (auto &[id, entry] : byId_) {
    if (Skipped(*entry))
      continue;
    counted.push_back(entry.Get());
    uint32_t offset = writer_.GetPos();
    CopyEntryData(*entry);
    // CopyEntryData needs the old offset to find the block in the reader, so the new one is stored
    // only after the copy.
    entry->dataOffset = offset;
  }
  uint32_t directory = writer_.GetPos();
  writer_.SetPos(kDirectoryField);
  writer_.WriteLong(directory);
  writer_.SetPos(directory);
  writer_.WriteLong(static_cast<uint32_t>(counted.size()));
  for (ResourceEntry *entry : counted) {
    writer_.WriteLong(static_cast<uint32_t>(entry->id));
    writer_.WriteShort(static_cast<uint16_t>(entry->type));
    writer_.WriteLong(entry->dataOffset);
    std::string name = entry->name.ToStdString();
    writer_.WriteShort(static_cast<uint16_t>(name.size()));
    writer_.WriteBytes(name.data(), static_cast<uint32_t>(name.size()));
    WriteText16(writer_, entry->text);
  }
}

// A source that cannot be read gives no bytes; the entry is still listed.
void ResourceCollectionWriter::CopyEntryData(ResourceEntry &entry) {
  try {
    if (entry.source == ResourceEntry::InCollection) {
      reader_.SetPos(entry.dataOffset);
      CopyPieces(reader_, writer_, entry.dataSize);
    } else if (HasFileData(entry)) {
      // Bytes handed over in memory take precedence over the path in text.
      if (entry.sourceData) {
        writer_.WriteBytes(entry.sourceData->data(), entry.sourceData->length());
        return;
      }
      FileReader file;
      if (file.Open(entry.text.ToStdString()))
        CopyPieces(file, writer_, UINT32_MAX);
    }
  } catch (const FileReaderException &) {
  } catch (const ReadBufferException &) {
  }
}

void ResourceCollectionWriter::WriteHeaderFile() {
  std::string headerPath = GetHeaderFileName().ToStdString();
  FileWriter header;
  if (!header.Open(headerPath, true)) {
    errorText_ = GUIString("Couldn't open file: " + headerPath);
    return;
  }
  std::string guard = GuardName(GetName().ToStdString());
  std::string text = "#ifndef __" + guard + "_H__\n#define __" + guard + "_H__\n\n\nenum\n{\n";
  // Names go in as they stand, so each must be a valid identifier for the header to compile: LOGO
  // with id 3 becomes LOGO = 3.
  for (auto &[id, entry] : byId_)
    if (!Skipped(*entry))
      text += "\t" + entry->name.ToStdString() + " = " + std::to_string(id) + ",\n";
  text += "};\n\n\n#endif\n";
  try {
    header.WriteBytes(text.data(), static_cast<uint32_t>(text.size()));
  } catch (const FileWriterException &error) {
    errorText_ = GUIString(error.what()); // the collection itself is still saved
  }
}
} // namespace ZANAPI
