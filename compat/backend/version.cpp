/*
 * Reads a program's version from a marked block inside the file and offers it through the Win32
 * version calls. FindVersion scans the file for the marker, and both the size query and the fetch
 * run that scan anew. The fetch fills a VS_FIXEDFILEINFO, whose signature VerQueryValueA later
 * checks before handing out a pointer to it.
 */
#include "win32/version.h"
#include "win32/files.h"
#include "win32/handles.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// The marker, each byte one higher, so that this reader does not carry a block itself.
// Volatile, so the compiler cannot fold the unshifted marker into the program either.
const volatile unsigned char kShiftedMarker[compat::kVersionMarkerSize] = {0x80, 'W', 'P', 'L', 'G', 'J', 'M', 'F',
                                                                  'W', 'F', 'S', 'T', 'J', 'P', 'O', 0x02};
constexpr DWORD kSignature = 0xFEEF04BDu;

// Leaves ms and ls unset when it returns false, so callers must test the result first.
bool FindVersion(LPCSTR path, DWORD &ms, DWORD &ls) {
  FILE *f = path ? compat::OpenFile(path, "rb") : nullptr;
  if (!f)
    return false;
  unsigned char marker[compat::kVersionMarkerSize];
  for (size_t i = 0; i < sizeof marker; ++i)
    marker[i] = static_cast<unsigned char>(kShiftedMarker[i] - 1);
  std::string window;
  char chunk[65536];
  bool found = false;
  size_t n;
  while (!found && (n = fread(chunk, 1, sizeof chunk, f)) > 0) {
    window.append(chunk, n);
    size_t at = window.find(reinterpret_cast<const char *>(marker), 0, sizeof marker);
    // The marker is here but its block runs past what was read. Appending keeps the offset at
    // valid; if the file ends first, the block is not accepted.
    while (at != std::string::npos && window.size() < at + compat::kVersionBlockSize) {
      size_t more = fread(chunk, 1, sizeof chunk, f);
      if (more == 0)
        break;
      window.append(chunk, more);
    }
    if (at != std::string::npos && window.size() >= at + compat::kVersionBlockSize) {
      const unsigned char *v = reinterpret_cast<const unsigned char *>(window.data()) + at + sizeof marker;
      // Little-endian: bytes 01 00 02 00 give 0x00020001. The top byte is widened first, so its
      // shift cannot reach an int's sign bit.
      ms = v[0] | v[1] << 8 | v[2] << 16 | static_cast<DWORD>(v[3]) << 24;
      ls = v[4] | v[5] << 8 | v[6] << 16 | static_cast<DWORD>(v[7]) << 24;
      found = true;
    } else if (window.size() > sizeof marker) {
      // One byte less than a marker is kept, since a whole one would have been found, and memory
      // stays bounded over a long file.
      window.erase(0, window.size() - (sizeof marker - 1)); // a marker may straddle two chunks
    }
  }
  fclose(f);
  return found;
}
} // namespace

DWORD GetFileVersionInfoSizeA(LPCSTR path, LPDWORD handle) {
  if (handle)
    *handle = 0;
  DWORD ms, ls;
  if (!FindVersion(path, ms, ls)) {
    SetLastError(ERROR_BAD_FORMAT);
    return 0;
  }
  return sizeof(VS_FIXEDFILEINFO);
}

BOOL GetFileVersionInfoA(LPCSTR path, DWORD, DWORD size, LPVOID data) {
  DWORD ms, ls;
  // The cheap checks come first, so a buffer that is too small fails without reading the file.
  if (!data || size < sizeof(VS_FIXEDFILEINFO) || !FindVersion(path, ms, ls)) {
    SetLastError(ERROR_BAD_FORMAT);
    return FALSE;
  }
  VS_FIXEDFILEINFO info{};
  info.dwSignature = kSignature;
  info.dwStrucVersion = 0x00010000;
  info.dwFileVersionMS = info.dwProductVersionMS = ms;
  info.dwFileVersionLS = info.dwProductVersionLS = ls;
  memcpy(data, &info, sizeof info);
  return TRUE;
}

// Only the root block "\" is answered. The result points into the caller's block, so it lasts only
// as long as that does.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID *value, UINT *length) {
  if (!block || !subBlock || strcmp(subBlock, "\\") != 0 || !value)
    return FALSE;
  auto *info = static_cast<const VS_FIXEDFILEINFO *>(block);
  if (info->dwSignature != kSignature)
    return FALSE;
  *value = const_cast<VS_FIXEDFILEINFO *>(info);
  if (length)
    *length = sizeof(VS_FIXEDFILEINFO);
  return TRUE;
}
