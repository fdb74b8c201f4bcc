// The faces of the face folder: one item for each 76-byte ".fac" file with a face's name,
// in the folder search's order. Names are file names with ".fac", compared exactly.
#pragma once
#include "shell/facefiles.h"
#include <vector>

struct FaceListItem {
  char fileName[kFaceNameBytes] = {};
  KelvoRecord record;
};

class FaceSettings {
public:
  FaceSettings() { Load(); }
  bool Load(); // false, with the list empty, when the folder cannot be searched
  void Clear() { items_.clear(); }
  // The file's record (zero when it cannot be read) under that name; a listed name takes
  // the new record. A name that is not a face file's is not listed.
  void Add(const char *fileName);

  int GetCount() const { return static_cast<int>(items_.size()); }
  const char *GetName(int index) const;
  int IndexOf(const char *fileName) const;
  bool Contains(const char *fileName) const { return IndexOf(fileName) >= 0; }
  static bool FileExists(const char *fileName) { return FaceFileExists(fileName); }
  bool GetRecord(int index, KelvoRecord &out) const;
  bool GetRecordByName(const char *fileName, KelvoRecord &out) const;
  void Delete(const char *fileName);
  void DeleteAt(int index); // the item and its file

private:
  std::vector<FaceListItem> items_;
};
