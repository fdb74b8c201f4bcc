// The ANSI reading calls over the UTF-16 registry (which reads the file again when another
// program changed it).
#include "win32/registry.h"
#include "backend/cp1252.h"
#include "backend/utf16.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
compat::WString Wide(LPCSTR text) { return compat::Utf8ToUtf16(compat::Cp1252ToUtf8(text ? text : "")); }
} // namespace

LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result) {
  const compat::WString wide = Wide(subKey);
  return RegOpenKeyExW(key, subKey ? wide.c_str() : nullptr, options, access, result);
}

LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, BYTE *data, LPDWORD size) {
  if (data && !size)
    return ERROR_INVALID_PARAMETER;
  const compat::WString wideName = Wide(name);
  DWORD kind = REG_NONE, length = 0;
  LONG rc = RegQueryValueExW(key, wideName.c_str(), reserved, &kind, nullptr, &length);
  if (rc != ERROR_SUCCESS)
    return rc;
  std::vector<BYTE> raw(length + 2, 0);
  rc = RegQueryValueExW(key, wideName.c_str(), reserved, &kind, raw.data(), &length);
  if (rc != ERROR_SUCCESS)
    return rc;
  raw.resize(length);
  if (kind == REG_SZ) {
    std::vector<WCHAR> units(raw.size() / 2 + 1, 0);
    std::memcpy(units.data(), raw.data(), raw.size() / 2 * 2);
    const std::string text = compat::Utf8ToCp1252(compat::Utf16ToUtf8(units.data()));
    raw.assign(text.begin(), text.end());
    raw.push_back(0);
  }
  if (type)
    *type = kind;
  if (!size)
    return ERROR_SUCCESS;
  const DWORD capacity = *size;
  *size = DWORD(raw.size());
  if (!data)
    return ERROR_SUCCESS;
  if (capacity < raw.size())
    return ERROR_MORE_DATA;
  std::memcpy(data, raw.data(), raw.size());
  return ERROR_SUCCESS;
}
