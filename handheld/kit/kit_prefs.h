// Preference records: one registry key per creator code under HKEY_LOCAL_MACHINE,
// "Software\Lundar\Morva2\" and the creator's four characters; the key's default value
// holds the record version (REG_DWORD), "prefs" the record's bytes (REG_BINARY).
#pragma once
#include "win32/types.h"

#include <cstdint>
#include <functional>
#include <span>

namespace kit {

constexpr uint16_t kPrefsMissing = 0xFFFF;

WCHAR *BuildPrefsRegistryKey(WCHAR *destination, uint32_t creator); // room for 64 units
// A missing key answers 0xFFFF; a failed read 0; else the version, or, with no buffer,
// the stored size. The record id is not used and the size is not written back.
uint16_t GetAppPreferences(uint32_t creator, uint16_t recordId, void *buffer, uint16_t *size);
void SetAppPreferences(uint32_t creator, uint16_t recordId, int16_t version, const void *bytes, uint16_t size,
                       bool saved);
void DeleteAppPreferences(uint32_t creator);

// Reads a record and accepts it only when its stored size and version are the expected
// ones and the program's check of every field passes; otherwise the record is left to
// the caller's defaults and the answer is false.
bool LoadCheckedPreferences(uint32_t creator, uint16_t version, std::span<uint8_t> record,
                            const std::function<bool(std::span<const uint8_t>)> &fieldsValid);
} // namespace kit
