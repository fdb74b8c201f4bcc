/*
 * Converts face records to and from a fixed layout of 76 bytes and keeps them as files in one
 * folder. Reading, writing, testing and deleting all get their path from FacePath, which refuses
 * any name that fails IsFaceFileName, so the folder must be set first. Writes report their success
 * or failure to the user-facing save functions, while reads and deletions only return false.
 */
#include "shell/facefiles.h"
#include "platform/savefailure.h"
#include "platform/sysfuncs.h"
#include "shell/wholefilewrite.h"
#include "win32/files.h"
#include "win32/handles.h"

#include <cstdio>
#include <cstring>
#include <string>

char kelvoFolder[256] = "";

namespace {
const int kMostFaceNumbers = 1000;
}

// Bytes 0 to 47 hold the parts, 48 the colour, 49 to 60 the x offsets, 61 to 72 the y offsets and
// 73 to 75 the reserved bytes. Writing the parts lowest byte first keeps the file independent of
// the struct's padding: a kHead part of 258 becomes 2, 1, 0, 0 at bytes 8 to 11.
void EncodeKelvoRecord(const KelvoRecord &record, uint8_t *bytes) {
  for (int kind = 0; kind < kFaceKinds; ++kind) {
    auto value = static_cast<uint32_t>(record.parts[kind]);
    for (int b = 0; b < 4; ++b)
      bytes[kind * 4 + b] = static_cast<uint8_t>(value >> (8 * b));
  }
  bytes[48] = record.colour;
  for (int kind = 0; kind < kFaceKinds; ++kind) {
    bytes[49 + kind] = static_cast<uint8_t>(record.xOffsets[kind]);
    bytes[61 + kind] = static_cast<uint8_t>(record.yOffsets[kind]);
  }
  std::memcpy(bytes + 73, record.reserved, 3);
}

KelvoRecord DecodeKelvoRecord(const uint8_t *bytes) {
  KelvoRecord record;
  for (int kind = 0; kind < kFaceKinds; ++kind) {
    uint32_t value = 0;
    for (int b = 0; b < 4; ++b)
      value |= static_cast<uint32_t>(bytes[kind * 4 + b]) << (8 * b);
    record.parts[kind] = static_cast<int32_t>(value);
    // The signed cast brings negative offsets back: byte 255 is -1.
    record.xOffsets[kind] = static_cast<int8_t>(bytes[49 + kind]);
    record.yOffsets[kind] = static_cast<int8_t>(bytes[61 + kind]);
  }
  record.colour = bytes[48];
  std::memcpy(record.reserved, bytes + 73, 3);
  return record;
}

bool SameFace(const KelvoRecord &a, const KelvoRecord &b) {
  if (a.colour != b.colour)
    return false;
  for (int kind = 0; kind < kFaceKinds; ++kind)
    if (a.parts[kind] != b.parts[kind] || a.xOffsets[kind] != b.xOffsets[kind] || a.yOffsets[kind] != b.yOffsets[kind])
      return false;
  return true;
}

void SetKelvoFolder(const char *folder) { std::snprintf(kelvoFolder, sizeof kelvoFolder, "%s", folder ? folder : ""); }

bool IsFaceFileName(const char *fileName) {
  if (!fileName)
    return false;
  // The bounded scan makes a name with no terminator in its first 28 bytes count as too long. The
  // bare ending ".fac" is refused as well.
  size_t length = strnlen(fileName, kFaceNameBytes);
  if (length <= 4 || length >= kFaceNameBytes || std::strcmp(fileName + length - 4, ".fac") != 0)
    return false;
  if (std::strpbrk(fileName, "\\/:*?\"<>|") || std::strstr(fileName, ".."))
    return false;
  // Compared as unsigned, so that characters above 127 do not turn negative and pass for control
  // characters.
  for (size_t i = 0; i < length; ++i)
    if (static_cast<unsigned char>(fileName[i]) < 32)
      return false;
  return true;
}

bool FacePath(const char *fileName, char *path, size_t size) {
  if (!path || size == 0)
    return false;
  path[0] = 0;
  if (!IsFaceFileName(fileName))
    return false;
  int written = std::snprintf(path, size, "%s%s%s", kelvoFolder, "\\", fileName);
  // A cut path could name a different file, so it is emptied and refused.
  if (written < 0 || static_cast<size_t>(written) >= size) {
    path[0] = 0;
    return false;
  }
  return true;
}

bool ReadFaceFile(const char *fileName, KelvoRecord &record) {
  char path[MAX_PATH];
  if (!FacePath(fileName, path, sizeof path))
    return false;
  FILE *file = compat::OpenFile(path, "rb");
  if (!file)
    return false;
  uint8_t bytes[kFaceRecordBytes];
  bool whole = std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
  std::fclose(file);
  // A short file leaves the caller's record untouched; in a longer one only the first 76 bytes
  // count.
  if (whole)
    record = DecodeKelvoRecord(bytes);
  return whole;
}

bool FaceFileExists(const char *fileName) {
  char path[MAX_PATH];
  // A folder of that name counts as existing too.
  return FacePath(fileName, path, sizeof path) && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

bool WriteFaceFile(const char *fileName, const KelvoRecord &record) {
  char path[MAX_PATH];
  if (!FacePath(fileName, path, sizeof path)) {
    ReportSaveFailure(fileName ? fileName : "", ERROR_INVALID_PARAMETER);
    return false;
  }
  uint8_t bytes[kFaceRecordBytes];
  EncodeKelvoRecord(record, bytes);
  if (DWORD error = ReplaceWholeFile(path, bytes, sizeof bytes)) {
    ReportSaveFailure(path, error);
    return false;
  }
  ReportSaveSucceeded(path);
  return true;
}

NewFaceFile WriteNewFaceFile(const KelvoRecord &record, char *fileName, size_t size) {
  char name[kFaceNameBytes], path[MAX_PATH];
  // This finds out early whether a number is free and gives the write its path. The name is not
  // reserved; the loop below searches again from 0.
  if (!FindFreeFaceName(name, sizeof name))
    return NewFaceFile::kNoFreeName;
  FacePath(name, path, sizeof path);
  uint8_t bytes[kFaceRecordBytes];
  EncodeKelvoRecord(record, bytes);
  // The bytes are written once, before the final name is settled, so a lost race costs only
  // another Place.
  WholeFileWrite file;
  if (DWORD error = file.Write(path, bytes, sizeof bytes)) {
    ReportSaveFailure(path, error);
    return NewFaceFile::kFailed;
  }
  // The number is taken by the rename that names the file: a face another copy of the
  // program stores at the same moment keeps its file and this one takes the next number.
  for (int n = 0; n < kMostFaceNumbers; ++n) {
    std::snprintf(name, sizeof name, "%d.fac", n);
    if (FaceFileExists(name) || !FacePath(name, path, sizeof path))
      continue;
    DWORD error = file.Place(path, false);
    if (!error) {
      std::snprintf(fileName, size, "%s", name);
      ReportSaveSucceeded(path);
      return NewFaceFile::kWritten;
    }
    // A name taken since the check moves the loop to the next number; any other error ends it.
    if (error != ERROR_ALREADY_EXISTS) {
      ReportSaveFailure(path, error);
      return NewFaceFile::kFailed;
    }
  }
  return NewFaceFile::kNoFreeName;
}

bool DeleteFaceFile(const char *fileName) {
  char path[MAX_PATH];
  return FacePath(fileName, path, sizeof path) && DeleteFileA(path);
}

// With 0.fac and 2.fac present this gives 1.fac, so the numbers of deleted faces are used again.
// After a failure fileName holds the last name tried.
bool FindFreeFaceName(char *fileName, size_t size) {
  for (int n = 0; n < kMostFaceNumbers; ++n) {
    std::snprintf(fileName, size, "%d.fac", n);
    if (!FaceFileExists(fileName))
      return true;
  }
  return false;
}
