// File versions. Our build puts a version block into a program with COMPAT_FILE_VERSION;
// the version functions find that block in any file.
#pragma once
#include "win32/types.h"

struct VS_FIXEDFILEINFO {
  DWORD dwSignature; // 0xFEEF04BD
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS, dwFileVersionLS;
  DWORD dwProductVersionMS, dwProductVersionLS;
  DWORD dwFileFlagsMask, dwFileFlags, dwFileOS, dwFileType, dwFileSubtype;
  DWORD dwFileDateMS, dwFileDateLS;
};

// 0 when the file holds no version block.
DWORD GetFileVersionInfoSizeA(LPCSTR path, LPDWORD handle);
BOOL GetFileVersionInfoA(LPCSTR path, DWORD handle, DWORD size, LPVOID data);
// Only the root block "\" (a VS_FIXEDFILEINFO) is known.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID *value, UINT *length);

namespace compat {
// The bytes a version block starts with, and its full size: marker, then the most and
// the least significant version words, little-endian.
constexpr size_t kVersionMarkerSize = 16;
constexpr size_t kVersionBlockSize = kVersionMarkerSize + 8;
} // namespace compat

#define COMPAT_VERSION_BYTES_(w) (unsigned char)((w) & 0xff), (unsigned char)(((w) >> 8) & 0xff)
// One use in a program's sources gives that program the version a.b.c.d.
#define COMPAT_FILE_VERSION(a, b, c, d)                                                              \
  extern "C" __attribute__((used)) const unsigned char compat_file_version_block[] = {             \
      0x7f, 'V', 'O', 'K', 'F', 'I', 'L', 'E', 'V', 'E', 'R', 'S', 'I', 'O', 'N', 0x01,              \
      COMPAT_VERSION_BYTES_(b), COMPAT_VERSION_BYTES_(a), COMPAT_VERSION_BYTES_(d), COMPAT_VERSION_BYTES_(c)}
