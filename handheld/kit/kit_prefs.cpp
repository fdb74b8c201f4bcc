/*
 * Keeps a program's settings record in the registry and reads it back with checks. The creator
 * code gives the key name that reading, writing and deleting share. LoadCheckedPreferences calls
 * GetAppPreferences twice, first for the stored size and then for the bytes and version, and fills
 * the caller's record only when both match and the field check passes.
 */
#include "handheld/kit/kit_prefs.h"

#include "handheld/kit/kit_system.h"
#include "win32/registry.h"

#include <cstdio>
#include <vector>

namespace kit {

namespace {
const WCHAR kPrefsValue[] = {'p', 'r', 'e', 'f', 's', 0};

HKEY OpenPrefsKey(uint32_t creator, bool create) {
  WCHAR name[64];
  BuildPrefsRegistryKey(name, creator);
  HKEY key = nullptr;
  LONG result = create ? RegCreateKeyExW(HKEY_LOCAL_MACHINE, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr)
                       : RegOpenKeyExW(HKEY_LOCAL_MACHINE, name, 0, KEY_READ, &key);
  return result == ERROR_SUCCESS ? key : nullptr;
}
} // namespace

WCHAR *BuildPrefsRegistryKey(WCHAR *destination, uint32_t creator) {
  char name[64];
  // The code's bytes are written from the highest down: 0x5A514435 ends the name in "ZQD5". With
  // the 23-character prefix that makes 28 units including the terminator.
  std::snprintf(name, sizeof name, "%s%c%c%c%c", "Software\\Lundar\\Morva2\\", char(creator >> 24), char(creator >> 16),
                char(creator >> 8), char(creator));
  StrCopy(destination, WideText(name).c_str());
  return destination;
}

uint16_t GetAppPreferences(uint32_t creator, uint16_t, void *buffer, uint16_t *size) {
  HKEY key = OpenPrefsKey(creator, false);
  if (!key)
    return kPrefsMissing;
  // With no buffer, the second query only reports the stored length in prefsSize. With one,
  // prefsSize is its capacity, and a longer record fails the query, so the answer is 0.
  DWORD version = 0, versionSize = sizeof version, prefsSize = size ? *size : 0;
  bool ok = RegQueryValueExW(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE *>(&version), &versionSize) ==
                ERROR_SUCCESS &&
            RegQueryValueExW(key, kPrefsValue, nullptr, nullptr, static_cast<BYTE *>(buffer), &prefsSize) ==
                ERROR_SUCCESS;
  RegCloseKey(key);
  if (!ok)
    return 0;
  return buffer ? uint16_t(version) : uint16_t(prefsSize);
}

void SetAppPreferences(uint32_t creator, uint16_t, int16_t version, const void *bytes, uint16_t size, bool) {
  HKEY key = OpenPrefsKey(creator, true);
  if (!key)
    return;
  // The cast on reading undoes the sign extension: -2 is stored as 0xFFFFFFFE and comes back as
  // 0xFFFE.
  DWORD stored = DWORD(int32_t(version));
  RegSetValueExW(key, nullptr, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&stored), sizeof stored);
  RegSetValueExW(key, kPrefsValue, 0, REG_BINARY, static_cast<const BYTE *>(bytes), size);
  RegCloseKey(key);
}

void DeleteAppPreferences(uint32_t creator) {
  WCHAR name[64];
  RegDeleteKeyW(HKEY_LOCAL_MACHINE, BuildPrefsRegistryKey(name, creator));
}

bool LoadCheckedPreferences(uint32_t creator, uint16_t version, std::span<uint8_t> record,
                            const std::function<bool(std::span<const uint8_t>)> &fieldsValid) {
  if (record.size() > 0xFFFF)
    return false;
  uint16_t expected = uint16_t(record.size());
  uint16_t none = 0xFFFF;
  if (GetAppPreferences(creator, 0, nullptr, &none) != expected)
    return false; // a record of another size is another program's or damaged
  // Reading into a copy keeps the caller's defaults whole if the version or field check fails.
  std::vector<uint8_t> stored(record.size());
  uint16_t size = expected;
  if (GetAppPreferences(creator, 0, stored.data(), &size) != version)
    return false;
  if (fieldsValid && !fieldsValid(stored))
    return false;
  std::copy(stored.begin(), stored.end(), record.begin());
  return true;
}
} // namespace kit
