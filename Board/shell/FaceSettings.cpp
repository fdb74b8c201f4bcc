/*
 * Keeps the face folder's records in memory, with the file name as key. Load fills the list
 * through Add, lookups go through IndexOf, and the delete methods remove both the item and its
 * file.
 */
#include "shell/FaceSettings.h"
#include "win32/files.h"
#include "win32/findfiles.h"
#include "win32/handles.h"

#include <cstdio>
#include <cstring>

// The list is cleared before the search, so a failed search leaves it empty rather than stale.
// Size is checked here, the name in Add.
bool FaceSettings::Load() {
  Clear();
  char search[sizeof kelvoFolder + 8];
  std::snprintf(search, sizeof search, "%s%s%s", kelvoFolder, "\\", "*.fac");
  WIN32_FIND_DATAA found;
  HANDLE handle = FindFirstFileA(search, &found);
  if (handle == INVALID_HANDLE_VALUE)
    return false;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && found.nFileSizeHigh == 0 &&
        found.nFileSizeLow == kFaceRecordBytes)
      Add(found.cFileName);
  } while (FindNextFileA(handle, &found));
  FindClose(handle);
  return true;
}

void FaceSettings::Add(const char *fileName) {
  if (!IsFaceFileName(fileName))
    return;
  FaceListItem item;
  std::snprintf(item.fileName, sizeof item.fileName, "%s", fileName);
  ReadFaceFile(fileName, item.record);
  // A name already listed keeps its index and takes the new record, so no name appears twice.
  int index = IndexOf(fileName);
  if (index >= 0)
    items_[static_cast<size_t>(index)].record = item.record;
  else
    items_.push_back(item);
}

const char *FaceSettings::GetName(int index) const {
  return index >= 0 && index < GetCount() ? items_[static_cast<size_t>(index)].fileName : nullptr;
}

int FaceSettings::IndexOf(const char *fileName) const {
  if (!fileName)
    return -1;
  for (size_t i = 0; i < items_.size(); ++i)
    if (std::strcmp(items_[i].fileName, fileName) == 0)
      return static_cast<int>(i);
  return -1;
}

bool FaceSettings::GetRecord(int index, KelvoRecord &out) const {
  if (index < 0 || index >= GetCount())
    return false;
  out = items_[static_cast<size_t>(index)].record;
  return true;
}

bool FaceSettings::GetRecordByName(const char *fileName, KelvoRecord &out) const {
  int index = IndexOf(fileName);
  // The record comes from memory, yet it is refused once its file has gone from the folder.
  if (index < 0 || !FileExists(fileName))
    return false;
  return GetRecord(index, out);
}

void FaceSettings::Delete(const char *fileName) {
  int index = IndexOf(fileName);
  if (index >= 0)
    DeleteAt(index);
}

void FaceSettings::DeleteAt(int index) {
  if (index < 0 || index >= GetCount())
    return;
  // The item is copied because erasing destroys the name that DeleteFaceFile still needs.
  FaceListItem item = items_[static_cast<size_t>(index)];
  items_.erase(items_.begin() + index);
  DeleteFaceFile(item.fileName);
}
