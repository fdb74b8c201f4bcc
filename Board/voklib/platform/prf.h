// A resource package file (".prf"): a 24-byte header, the items, and a directory of
// {type, number, offset, size} entries sorted by (number, type). Reads versions 1 and 2
// in either byte order; writes version 2, little-endian. A directory that does not fit
// the file is refused: the package is then not opened.
#pragma once
#include "common/Object.h"
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class PRF : public Object {
public:
  struct Entry {
    uint32_t type, number, offset, size;
  };

  PRF() = default;
  ~PRF() override;

  bool Open(const char *path, const char *mode); // Windows path; the manager passes "rb"
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  const char *GetPath() const { return path_.c_str(); }

  int FindEntry(uint32_t type, uint32_t number) const; // index, or -1
  bool Contains(uint32_t type, uint32_t number) const { return FindEntry(type, number) >= 0; }
  // Positions the stream at the item's data (after its name) and gives it; null when absent.
  FILE *Locate(uint32_t type, uint32_t number, uint32_t &dataOffset, uint32_t &dataSize);
  // The item's data in a new buffer (new[]) that the caller frees with delete[].
  bool Read(uint32_t type, uint32_t number, uint8_t *&data, uint32_t &size);

  // Writing. Every write is checked: a failed one gives false.
  bool Create(const char *path);
  bool AddFile(const char *path, uint32_t type, uint32_t number, const char *name);
  bool AddFromStream(FILE *stream, uint32_t type, uint32_t number, const char *name);
  bool AddData(const void *data, uint32_t size, uint32_t type, uint32_t number, const char *name);
  bool Delete(uint32_t type, uint32_t number);
  bool ExtractAll(); // the known types, each to "<number>.<ext>" in the current folder

  int GetCount() const { return static_cast<int>(entries_.size()); }
  const Entry &GetEntry(int index) const { return entries_[static_cast<size_t>(index)]; }
  bool HasNames() const { return hasNames_; }

private:
  bool ReadDirectory();
  bool BeginAdd(uint32_t type, uint32_t number, const char *name, uint32_t dataSize, uint32_t &itemSize);
  bool FinishWrite(); // directory and header; on success they become the committed state
  void Rollback();    // back to the directory last written (or read) whole
  uint32_t EndOfItems() const;

  FILE *file_ = nullptr;
  std::string path_;
  uint32_t header_[6] = {};
  bool hasNames_ = true;
  bool sorted_ = true; // adds append out of key order; look-ups then scan
  std::vector<Entry> entries_;
  struct {
    std::vector<Entry> entries;
    bool sorted;
    uint32_t header[6];
  } committed_{};
};
