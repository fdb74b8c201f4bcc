/*
 * Answers the Windows resource calls from tables in memory that RegisterResources adds to one
 * shared list. FindResourceW hands out the address of the matching entry as its handle;
 * LoadResource and SizeofResource cast that handle back to read the entry's data pointer and size,
 * so nothing is copied or needs freeing. LoadStringW and LoadBitmapW build on these three and
 * parse the raw bytes against the entry's size. A table must be registered before a lookup can
 * find it.
 */
#include "wince/resources.h"

#include "backend/utf16.h"

#include "common/LittleEndian.h"

#include <cstring>
#include <vector>

namespace {
struct Table {
  const compat::ResourceEntry *entries;
  size_t count;
};
// A function-local static, so a registration made during another file's static initialisation
// still finds the list built.
std::vector<Table> &Tables() {
  static std::vector<Table> tables;
  return tables;
}

// A number and a text never match each other. A pointer value that fits in 16 bits is an id, so
// MAKEINTRESOURCEW(6) matches only an entry with a null name and id 6.
bool SameName(const WCHAR *wanted, const char *name, WORD id) {
  if (IS_INTRESOURCE(wanted))
    return !name && WORD(ULONG_PTR(wanted)) == id;
  if (!name)
    return false;
  std::string a = compat::Utf16ToUtf8(wanted), b = name;
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(uint8_t(a[i])) != std::tolower(uint8_t(b[i])))
      return false;
  return true;
}
} // namespace

namespace compat {
void RegisterResources(const ResourceEntry *entries, size_t count) { Tables().push_back({entries, count}); }

WORD FirstResourceId(WORD typeId) {
  WORD first = 0;
  for (const Table &t : Tables())
    for (size_t i = 0; i < t.count; ++i) {
      const ResourceEntry &e = t.entries[i];
      // Id 0 is passed over because 0 also means "none yet" in first.
      if (!e.typeName && e.typeId == typeId && !e.name && e.id && (!first || e.id < first))
        first = e.id;
    }
  return first;
}

DWORD ResourceSizeOf(const void *data) {
  for (const Table &t : Tables())
    for (size_t i = 0; i < t.count; ++i)
      if (t.entries[i].data == data)
        return t.entries[i].size;
  return 0;
}
} // namespace compat

HRSRC FindResourceW(HMODULE, const WCHAR *name, const WCHAR *type) {
  for (const Table &t : Tables())
    for (size_t i = 0; i < t.count; ++i) {
      const compat::ResourceEntry &e = t.entries[i];
      // The first match in registration order wins, so a duplicate in a later table stays hidden.
      if (SameName(type, e.typeName, e.typeId) && SameName(name, e.name, e.id))
        return reinterpret_cast<HRSRC>(const_cast<compat::ResourceEntry *>(&e));
    }
  return nullptr;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  return resource ? const_cast<BYTE *>(reinterpret_cast<const compat::ResourceEntry *>(resource)->data) : nullptr;
}

LPVOID LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE, HRSRC resource) {
  return resource ? reinterpret_cast<const compat::ResourceEntry *>(resource)->size : 0;
}

int LoadStringW(HINSTANCE instance, UINT id, WCHAR *buffer, int size) {
  if (!buffer || size <= 0)
    return 0;
  buffer[0] = 0;
  // Strings come in blocks of 16, each a length-prefixed run of UTF-16 units.
  HRSRC block = FindResourceW(instance, MAKEINTRESOURCEW((id >> 4) + 1), RT_STRING);
  // String 37 lies in block (37 >> 4) + 1 = 3 at index 37 & 15 = 5. A missing block gives null and
  // size 0, and the loop does not run.
  const BYTE *p = static_cast<const BYTE *>(LoadResource(instance, block));
  DWORD left = SizeofResource(instance, block);
  for (UINT index = 0; p && left >= 2; ++index) {
    DWORD length = GetLE16(p);
    if (left < 2 + length * 2)
      return 0;
    if (index == (id & 15)) {
      // One unit is kept for the zero: with size 64 and a length of 100, 63 units are copied.
      int copied = int(std::min<DWORD>(length, DWORD(size - 1)));
      for (int i = 0; i < copied; ++i)
        buffer[i] = WCHAR(GetLE16(p + 2 + i * 2));
      buffer[copied] = 0;
      return copied;
    }
    // An empty slot still takes its two length bytes, so index keeps counting correctly.
    p += 2 + length * 2;
    left -= 2 + length * 2;
  }
  return 0;
}

HBITMAP LoadBitmapW(HINSTANCE instance, const WCHAR *name) {
  HRSRC resource = FindResourceW(instance, name, RT_BITMAP);
  const BYTE *p = static_cast<const BYTE *>(LoadResource(instance, resource));
  DWORD size = SizeofResource(instance, resource);
  if (!p || size < sizeof(BITMAPINFOHEADER) || GetLE32(p) < sizeof(BITMAPINFOHEADER))
    return nullptr;
  BITMAPINFOHEADER header;
  std::memcpy(&header, p, sizeof header);
  // Only 8-bit images have a colour table here, and biClrUsed 0 means all 256. With a 40-byte
  // header the pixels then start at 40 + 256 * 4 = 1064.
  DWORD colours = header.biBitCount == 8 ? (header.biClrUsed ? header.biClrUsed : 256) : 0;
  DWORD headerSize = header.biSize + colours * 4;
  if (colours > 256 || headerSize > size)
    return nullptr;
  std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 256 * 4, 0);
  std::memcpy(info.data(), p, sizeof header);
  std::memcpy(info.data() + sizeof header, p + header.biSize, colours * 4);
  void *bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO *>(info.data()), DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!section)
    return nullptr;
  BITMAP b{};
  GetObjectW(section, sizeof b, &b);
  // bmWidthBytes is the stride with its padding, so the check below covers exactly what memcpy
  // reads.
  size_t bytes = size_t(b.bmWidthBytes) * size_t(b.bmHeight);
  if (headerSize + bytes > size) {
    DeleteObject(section);
    return nullptr;
  }
  std::memcpy(bits, p + headerSize, bytes);
  // Convert to the screen's format.
  HDC from = CreateCompatibleDC(nullptr), to = CreateCompatibleDC(nullptr);
  HBITMAP result = CreateCompatibleBitmap(to, b.bmWidth, b.bmHeight);
  HGDIOBJ oldFrom = SelectObject(from, section), oldTo = SelectObject(to, result);
  BitBlt(to, 0, 0, b.bmWidth, b.bmHeight, from, 0, 0, SRCCOPY);
  // GDI wants a bitmap out of its context before either is deleted. The caller owns result and has
  // to delete it.
  SelectObject(from, oldFrom), SelectObject(to, oldTo);
  DeleteDC(from), DeleteDC(to);
  DeleteObject(section);
  return result;
}
