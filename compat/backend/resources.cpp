// The desktop calls over the one table of embedded resources (wince/resources.cpp).
#include "wince/resources.h" // first: its RT_ names are the wide ones
#include "win32/handles.h"
#include "win32/resources.h"

#include <deque>
#include <mutex>

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
  if (!IS_INTRESOURCE(name) || !IS_INTRESOURCE(type)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(WORD(ULONG_PTR(name))), MAKEINTRESOURCEW(WORD(ULONG_PTR(type))));
  if (!found)
    SetLastError(1813); // ERROR_RESOURCE_TYPE_NOT_FOUND
  return found;
}

BOOL FreeResource(HGLOBAL) { return FALSE; } // embedded bytes are never freed

namespace compat {
void AddEmbeddedResource(WORD type, WORD id, const void *data, size_t size) {
  static std::mutex lock;
  // Tables are kept by pointer for the program's life; a deque never moves its entries.
  static std::deque<ResourceEntry> entries;
  std::lock_guard<std::mutex> hold(lock);
  entries.push_back(ResourceEntry{nullptr, type, nullptr, id, static_cast<const BYTE *>(data), static_cast<DWORD>(size)});
  RegisterResources(&entries.back(), 1);
}
} // namespace compat
