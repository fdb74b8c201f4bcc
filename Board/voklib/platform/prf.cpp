/*
 * Reads and edits a package file: a 24-byte header, the items one after another, and a directory
 * of 16-byte entries that the header points to. Open loads and checks the directory, and lookups
 * then work on the entries in memory. An add or delete changes the item bytes and the entries
 * first, and FinishWrite then stores directory and header. The last state that was read or written
 * completely is kept in committed_, from which Rollback restores the members when a change fails.
 * All methods share one stream and its position, so each seeks before it reads or writes.
 */
#include "platform/prf.h"
#include "common/LittleEndian.h"
#include "platform/restype.h"
#include "platform/trace.h"
#include "win32/files.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {
const uint32_t kHeaderSize = 24;
const uint32_t kEntrySize = 16;
const uint32_t kMagic = MakeResType("PRF\0");
const size_t kCopyChunk = 16384;

uint32_t Be32(const uint8_t *p) { return p[3] | p[2] << 8 | p[1] << 16 | static_cast<uint32_t>(p[0]) << 24; }
uint16_t Be16(const uint8_t *p) { return static_cast<uint16_t>(p[1] | p[0] << 8); }

// Orders by number first and type second. Sorting and the binary search in FindEntry must both use
// this order.
bool KeyLess(const PRF::Entry &a, const PRF::Entry &b) {
  return a.number != b.number ? a.number < b.number : a.type < b.type;
}

// Puts the stream back where it was, which AddFromStream relies on to copy from its caller's
// position. A failed seek gives -1.
long FileLength(FILE *file) {
  long here = std::ftell(file);
  if (std::fseek(file, 0, SEEK_END) != 0)
    return -1;
  long length = std::ftell(file);
  std::fseek(file, here, SEEK_SET);
  return length;
}

// Zero bytes count as written, so an empty resource may come with a null pointer.
bool WriteAll(FILE *file, const void *data, size_t size) {
  return size == 0 || std::fwrite(data, 1, size, file) == size;
}

// The result is false every time, so ReadDirectory can report and leave in one statement.
bool Damaged(const char *path, const char *what) {
  DebugPrintf("Package %s is damaged: %s.\n", path, what);
  return false;
}

// The types ExtractAll writes out, with their file extensions; items of other types are passed
// over.
const struct {
  uint32_t type;
  const char *extension;
} kExtractTypes[] = {{MakeResType("WAVE"), "WAV"}, {MakeResType("PAL "), "PAL"}, {MakeResType("SYNC"), "RLS"},
                     {MakeResType("FONT"), "FNT"}, {MakeResType("PLYR"), "PLY"}, {kResCMP, "CMP"},
                     {kResSONG, "SNG"},            {kResTEX, "TEX"},            {MakeResType("CPLY"), "CPL"}};
} // namespace

PRF::~PRF() { Close(); }

void PRF::Close() {
  if (file_)
    std::fclose(file_);
  file_ = nullptr;
  entries_.clear();
}

// A package that was open before is closed first, even if the new one then fails. After a failure
// no file is open and there are no entries.
bool PRF::Open(const char *path, const char *mode) {
  Close();
  path_ = path ? path : "";
  file_ = path ? compat::OpenFile(path, mode) : nullptr;
  if (!file_)
    return false;
  if (!ReadDirectory()) {
    Close();
    return false;
  }
  return true;
}

bool PRF::ReadDirectory() {
  uint8_t h[kHeaderSize];
  long fileLength = FileLength(file_);
  if (fileLength < static_cast<long>(kHeaderSize) || std::fseek(file_, 0, SEEK_SET) != 0 ||
      std::fread(h, 1, kHeaderSize, file_) != kHeaderSize)
    return Damaged(path_.c_str(), "no header");
  // The first word announces the byte order; version 1 keeps it in 16 bits.
  bool little = GetLE32(h) == 1 || (GetLE32(h + 8) == 1 && GetLE16(h) == 1);
  // The byte order is settled once here, and the rest of the parsing goes through these two
  // readers.
  auto u32 = little ? GetLE32 : Be32;
  auto u16 = little ? GetLE16 : Be16;
  uint32_t version = u32(h + 8), dirSize = u32(h + 16), dirOffset = u32(h + 20);
  // FinishWrite stores every field in little-endian order, so the order mark becomes 1 even when
  // the file was read as big-endian.
  header_[0] = 1;
  header_[1] = GetLE32(h + 4);
  header_[2] = version;
  header_[3] = u32(h + 12);
  header_[4] = dirSize;
  header_[5] = dirOffset;
  // The sum is taken in 64 bits because two large 32-bit fields could wrap round and seem to fit.
  if (static_cast<uint64_t>(dirOffset) + dirSize > static_cast<uint64_t>(fileLength))
    return Damaged(path_.c_str(), "directory past the end of the file");
  // Version 1 starts the directory with two 16-bit fields, later ones with two 32-bit fields: the
  // entry count and the flag for names.
  const uint32_t head = version == 1 ? 4 : 8;
  if (dirSize < head)
    return Damaged(path_.c_str(), "directory too small");
  std::vector<uint8_t> d(dirSize);
  if (std::fseek(file_, static_cast<long>(dirOffset), SEEK_SET) != 0 ||
      std::fread(d.data(), 1, dirSize, file_) != dirSize)
    return Damaged(path_.c_str(), "directory unreadable");
  uint32_t count = version == 1 ? u16(d.data()) : u32(d.data());
  hasNames_ = (version == 1 ? u16(d.data() + 2) : u32(d.data() + 4)) != 0;
  // A 40-byte directory with an 8-byte head has room for two entries, so a count of 3 is refused
  // before anything is read beyond the buffer.
  if (static_cast<uint64_t>(count) * kEntrySize > dirSize - head)
    return Damaged(path_.c_str(), "more entries than the directory holds");
  entries_.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t *e = d.data() + head + kEntrySize * i;
    Entry &entry = entries_[i];
    entry.type = GetLE32(e); // type codes are characters in reading order, never swapped
    // Version 1 has a 16-bit number here, yet offset and size stand at the same places in both
    // layouts.
    entry.number = version == 1 ? u16(e + 4) : u32(e + 4);
    entry.offset = u32(e + 8);
    entry.size = u32(e + 12);
    if (static_cast<uint64_t>(entry.offset) + entry.size > static_cast<uint64_t>(fileLength)) {
      entries_.clear();
      return Damaged(path_.c_str(), "item past the end of the file");
    }
  }
  // The file's own order need not be sorted. A stable sort leaves entries with equal keys in file
  // order, so the search finds the first of them.
  std::stable_sort(entries_.begin(), entries_.end(), KeyLess);
  sorted_ = true;
  // The starting point for Rollback; the header array cannot be assigned in the braces and is
  // copied next.
  committed_ = {entries_, sorted_, {}};
  std::copy(std::begin(header_), std::end(header_), committed_.header);
  return true;
}

int PRF::FindEntry(uint32_t type, uint32_t number) const {
  // Once an add has broken the order, a linear search takes over. Both ways return the first
  // match, or -1.
  if (!sorted_) {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].type == type && entries_[i].number == number)
        return static_cast<int>(i);
    return -1;
  }
  Entry key{type, number, 0, 0};
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key, KeyLess);
  return it != entries_.end() && it->type == type && it->number == number ? static_cast<int>(it - entries_.begin())
                                                                          : -1;
}

// Leaves the stream at the first byte of the data, behind the name, so Read can go on from there.
// The returned stream still belongs to the package and must not be closed by the caller.
FILE *PRF::Locate(uint32_t type, uint32_t number, uint32_t &dataOffset, uint32_t &dataSize) {
  int index = file_ ? FindEntry(type, number) : -1;
  if (index < 0)
    return nullptr;
  const Entry &e = entries_[static_cast<size_t>(index)];
  if (std::fseek(file_, static_cast<long>(e.offset), SEEK_SET) != 0)
    return nullptr;
  uint32_t skipped = 0;
  if (hasNames_) {
    int c;
    do {
      // With the name "abc" in a 20-byte item, four bytes are skipped and 16 remain as data. The
      // size is tested before reading, so the search for the zero never runs into the next item.
      if (skipped == e.size || (c = std::fgetc(file_)) == EOF)
        return nullptr; // a name without its end inside the item
      ++skipped;
    } while (c != 0);
  }
  dataOffset = e.offset + skipped;
  dataSize = e.size - skipped;
  return file_;
}

bool PRF::Read(uint32_t type, uint32_t number, uint8_t *&data, uint32_t &size) {
  data = nullptr;
  uint32_t offset = 0, length = 0;
  FILE *stream = Locate(type, number, offset, length);
  if (!stream)
    return false;
  // At least one byte is requested, so an empty resource also gives a pointer. The caller frees it
  // with delete[]; on failure data is null and size is left as it was.
  auto *buffer = new (std::nothrow) uint8_t[length ? length : 1];
  if (!buffer)
    return false;
  if (std::fread(buffer, 1, length, stream) != length) {
    delete[] buffer;
    return false;
  }
  data = buffer;
  size = length;
  return true;
}

// Looks at every entry because they are ordered by key, not by position in the file. Without
// entries the items end right behind the header.
uint32_t PRF::EndOfItems() const {
  uint32_t end = kHeaderSize;
  for (const Entry &e : entries_)
    end = std::max(end, e.offset + e.size);
  return end;
}

bool PRF::FinishWrite() {
  header_[2] = 2; // the directory is always written in the version-2 layout
  // Room for one entry more than there are, left zero: a single entry gives 8 + 16 * 2 = 40 bytes.
  header_[4] = 8 + kEntrySize * static_cast<uint32_t>(entries_.size() + 1);
  std::vector<uint8_t> d(header_[4], 0);
  PutLE32(d.data(), static_cast<uint32_t>(entries_.size()));
  PutLE32(d.data() + 4, hasNames_ ? 1 : 0);
  for (size_t i = 0; i < entries_.size(); ++i) {
    uint8_t *e = d.data() + 8 + kEntrySize * i;
    const uint32_t fields[4] = {entries_[i].type, entries_[i].number, entries_[i].offset, entries_[i].size};
    for (int f = 0; f < 4; ++f)
      PutLE32(e + 4 * f, fields[f]);
  }
  uint8_t h[kHeaderSize];
  for (int i = 0; i < 6; ++i)
    PutLE32(h + 4 * i, header_[i]);
  // The directory goes out before the header that points to it, and the flush brings out errors
  // that buffering would hide until later.
  bool ok = std::fseek(file_, static_cast<long>(header_[5]), SEEK_SET) == 0 && WriteAll(file_, d.data(), d.size()) &&
            std::fseek(file_, 0, SEEK_SET) == 0 && WriteAll(file_, h, sizeof h) && std::fflush(file_) == 0;
  if (!ok) {
    DebugPrintf("Error writing package %s.\n", path_.c_str());
    return false;
  }
  // Reached only after everything was written, so Rollback never returns to a half-finished
  // change.
  committed_ = {entries_, sorted_, {}};
  std::copy(std::begin(header_), std::end(header_), committed_.header);
  return true;
}

// Restores the members in memory and leaves the bytes in the file alone.
void PRF::Rollback() {
  entries_ = committed_.entries;
  sorted_ = committed_.sorted;
  std::copy(std::begin(committed_.header), std::end(committed_.header), header_);
}

bool PRF::Create(const char *path) {
  Close();
  path_ = path ? path : "";
  // This mode empties a file that already exists and allows reading back what is written.
  file_ = path ? compat::OpenFile(path, "wb+") : nullptr;
  if (!file_)
    return false;
  const uint32_t header[6] = {1, kMagic, 2, kHeaderSize + 40, 40, kHeaderSize};
  std::copy(std::begin(header), std::end(header), header_);
  hasNames_ = true;
  sorted_ = true;
  // A new package starts with one empty placeholder entry, which makes the directory the 40 bytes
  // named in the header above.
  entries_ = {{0, 0, kHeaderSize, 0}};
  return FinishWrite();
}

// Steps 1 to 5 of an add up to the data: the entry, the directory offset and the name.
bool PRF::BeginAdd(uint32_t type, uint32_t number, const char *name, uint32_t dataSize, uint32_t &itemSize) {
  if (!file_ || std::fflush(file_) != 0)
    return false;
  // An item with the same key is replaced. Delete commits its own result, so a later Rollback
  // returns to the package without the old item.
  if (Contains(type, number) && !Delete(type, number))
    return false;
  const char *label = name ? name : "";
  // A stored name counts with its closing zero: "abc" and 10 bytes of data make an item of 14. A
  // null name is stored as an empty one.
  uint64_t size = dataSize + (hasNames_ ? std::strlen(label) + 1 : 0);
  uint32_t offset = EndOfItems();
  if (offset + size > 0x7FFFFFFFu)
    return false; // beyond what the 32-bit fields and the stream can address
  itemSize = static_cast<uint32_t>(size);
  Entry entry{type, number, offset, itemSize};
  // The list stays sorted only when the new key is above the last one; otherwise lookups turn
  // linear until the package is opened again.
  sorted_ = sorted_ && (entries_.empty() || KeyLess(entries_.back(), entry));
  entries_.push_back(entry);
  // The directory always moves to just behind the new item, which is written from the old end of
  // the items.
  header_[5] = offset + itemSize;
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
    return false;
  return !hasNames_ || WriteAll(file_, label, std::strlen(label) + 1);
}

bool PRF::AddData(const void *data, uint32_t size, uint32_t type, uint32_t number, const char *name) {
  if (!data && size)
    return false;
  uint32_t itemSize = 0;
  if (BeginAdd(type, number, name, size, itemSize) && WriteAll(file_, data, size) && FinishWrite())
    return true;
  Rollback();
  DebugPrintf("Error adding resource %u to %s.\n", number, path_.c_str());
  return false;
}

bool PRF::AddFromStream(FILE *stream, uint32_t type, uint32_t number, const char *name) {
  if (!stream)
    return false;
  // Both values are taken before the copy starts because the item's size has to be known when
  // BeginAdd makes the entry.
  long here = std::ftell(stream), length = FileLength(stream);
  if (here < 0 || length < here || length - here > 0x7FFFFFFF)
    return false;
  auto remaining = static_cast<uint32_t>(length - here); // from the stream's position to its end
  auto size = remaining;
  uint32_t itemSize = 0;
  bool ok = BeginAdd(type, number, name, size, itemSize);
  std::vector<uint8_t> chunk(kCopyChunk);
  while (ok && remaining > 0) {
    // Copying in pieces of 16 KB keeps memory use small whatever the length; a short read ends the
    // loop and leads to Rollback.
    size_t n = std::min<size_t>(remaining, kCopyChunk);
    ok = std::fread(chunk.data(), 1, n, stream) == n && WriteAll(file_, chunk.data(), n);
    remaining -= static_cast<uint32_t>(n);
  }
  if (ok && FinishWrite())
    return true;
  Rollback();
  DebugPrintf("Error adding resource %u to %s.\n", number, path_.c_str());
  return false;
}

bool PRF::AddFile(const char *path, uint32_t type, uint32_t number, const char *name) {
  FILE *source = path ? compat::OpenFile(path, "rb") : nullptr;
  if (!source) {
    DebugPrintf("Error opening file: %s.\n", path ? path : "");
    return false;
  }
  // The source is closed here whether or not the add succeeds, since AddFromStream leaves its
  // stream open.
  bool ok = AddFromStream(source, type, number, name);
  std::fclose(source);
  return ok;
}

bool PRF::Delete(uint32_t type, uint32_t number) {
  int index = file_ ? FindEntry(type, number) : -1;
  if (index < 0 || std::fflush(file_) != 0)
    return false;
  DebugPrintf("Deleteing resource %d type '%c%c%c%c'.\n", static_cast<int>(number), ResTypeChar(type, 0),
              ResTypeChar(type, 1), ResTypeChar(type, 2), ResTypeChar(type, 3));
  // A copy, because the entry is erased further down while its offset and size are still needed.
  const Entry gone = entries_[static_cast<size_t>(index)];
  const uint32_t tail = gone.offset + gone.size;
  // Closes the gap by moving all later items down. With items at 24 (10 bytes) and 34 (20 bytes),
  // deleting the first moves 20 bytes from 34 to 24, and the directory then goes to 44. Deleting
  // the last item moves nothing.
  const uint32_t moved = EndOfItems() - tail;
  if (moved > 0) {
    auto *buffer = new (std::nothrow) uint8_t[moved];
    if (!buffer)
      return false;
    bool ok = std::fseek(file_, static_cast<long>(tail), SEEK_SET) == 0 &&
              std::fread(buffer, 1, moved, file_) == moved &&
              std::fseek(file_, static_cast<long>(gone.offset), SEEK_SET) == 0 && WriteAll(file_, buffer, moved);
    delete[] buffer;
    if (!ok) {
      DebugPrintf("Error writing package %s.\n", path_.c_str());
      Rollback();
      return false;
    }
  }
  entries_.erase(entries_.begin() + index);
  // Entries behind the gap follow their bytes; those before it keep their offsets.
  for (Entry &e : entries_)
    if (e.offset >= tail)
      e.offset -= gone.size;
  header_[5] = EndOfItems();
  if (FinishWrite())
    return true;
  Rollback();
  return false;
}

bool PRF::ExtractAll() {
  if (!file_)
    return false;
  // Walks over a copy of the entries, so the loop does not depend on the member list staying
  // unchanged.
  for (const Entry &e : std::vector<Entry>(entries_)) {
    const char *extension = nullptr;
    for (const auto &t : kExtractTypes)
      if (t.type == e.type)
        extension = t.extension;
    if (!extension)
      continue;
    char name[32];
    // The names have no folder, so files such as "12.WAV" land in the current directory and
    // replace any of the same name.
    std::snprintf(name, sizeof name, "%d.%s", static_cast<int>(e.number), extension);
    FILE *out = compat::OpenFile(name, "wb");
    if (!out)
      continue;
    DebugPrintf("%s\n", name);
    uint8_t *data = nullptr;
    uint32_t size = 0;
    if (Read(e.type, e.number, data, size)) {
      if (e.type == MakeResType("SYNC"))
        for (uint32_t i = 0; i + 1 < size; i += 2)
          std::swap(data[i], data[i + 1]);
      WriteAll(out, data, size);
      delete[] data;
    }
    std::fclose(out);
  }
  return true;
}
