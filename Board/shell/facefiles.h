// Face records and their ".fac" files in the face folder: the 76-byte record, the checks on
// a face file's name, and reading and writing one file.
#pragma once
#include <cstddef>
#include <cstdint>

const int kFaceKinds = 12;
const size_t kFaceRecordBytes = 76;
const size_t kFaceNameBytes = 28; // a name with ".fac", terminated

enum FaceKind {
  kTorso, kClothing, kHead, kLeftEye, kRightEye, kHair, kNose, kMouth, kLeftBrow, kRightBrow, kFacialHair, kGlasses
};

struct KelvoRecord {
  int32_t parts[kFaceKinds] = {};
  uint8_t colour = 0;
  int8_t xOffsets[kFaceKinds] = {};
  int8_t yOffsets[kFaceKinds] = {};
  uint8_t reserved[3] = {};
};

void EncodeKelvoRecord(const KelvoRecord &record, uint8_t *bytes);
KelvoRecord DecodeKelvoRecord(const uint8_t *bytes);
// Colour, parts and offsets; the reserved bytes take no part.
bool SameFace(const KelvoRecord &a, const KelvoRecord &b);

// The face folder (at most 255 characters), set at start-up.
extern char kelvoFolder[256];
void SetKelvoFolder(const char *folder);

// A bare name ending ".fac" of at most 27 characters, without separators or "..".
bool IsFaceFileName(const char *fileName);
// "folder\name"; false (and an empty path) for a name that is not a face file's.
bool FacePath(const char *fileName, char *path, size_t size);
// True only when exactly 76 bytes were read.
bool ReadFaceFile(const char *fileName, KelvoRecord &record);
bool FaceFileExists(const char *fileName);
// Written whole to a temporary file and renamed over the old file; a failure says so.
bool WriteFaceFile(const char *fileName, const KelvoRecord &record);
// A new face under the first free "N.fac", never over another file; its name in fileName.
enum class NewFaceFile { kWritten, kNoFreeName, kFailed };
NewFaceFile WriteNewFaceFile(const KelvoRecord &record, char *fileName, size_t size);
bool DeleteFaceFile(const char *fileName);
// The first "N.fac" (N from 0) of which no file exists; false when none is free.
bool FindFreeFaceName(char *fileName, size_t size);
