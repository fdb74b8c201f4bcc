// Bitmaps, icons and strings of modules loaded as data, found by number or by name.
#include "backend/cp1252.h"
#include "backend/data_module.h"
#include "backend/icon_store.h"
#include "backend/png_read.h"
#include "backend/utf16.h"
#include "win32/user.h"
#include "wince/resources.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace compat {
namespace {
constexpr uint32_t kBitmapType = 2, kIconType = 3, kStringType = 6, kIconGroupType = 14;
constexpr int kIconSide = 32; // the size the system's icons have

uint16_t U16(const uint8_t *p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t *p) { return uint32_t(U16(p)) | uint32_t(U16(p + 2)) << 16; }

bool NumberOf(LPCSTR name, uint32_t *id) {
  auto value = reinterpret_cast<uintptr_t>(name);
  *id = uint32_t(value);
  return value <= 0xFFFF;
}

// A resource named as the system's calls name it: a number in the pointer, "#" and a decimal
// number, or a text; false for a null name or a "#" that is no number.
bool KeyOf(LPCSTR name, PeResourceKey *key) {
  auto value = reinterpret_cast<uintptr_t>(name);
  if (value <= 0xFFFF) {
    key->id = uint32_t(value);
    return value != 0;
  }
  if (name[0] == '#') {
    char *stop = nullptr;
    unsigned long number = std::strtoul(name + 1, &stop, 10);
    if (!name[1] || *stop || number > 0xFFFF || name[1] == '-' || name[1] == '+' || name[1] == ' ')
      return false;
    key->id = uint32_t(number);
    return true;
  }
  WString wide = Utf8ToUtf16(Cp1252ToUtf8(name));
  key->name.assign(wide.begin(), wide.end());
  return !key->name.empty();
}

// A picture stored as PNG: its colour, and a mask that hides what is less than half opaque.
std::unique_ptr<IconObject> DecodePngIcon(const uint8_t *bytes, size_t size) {
  std::optional<PngPicture> png = ReadPng(bytes, size);
  if (!png)
    return nullptr;
  auto icon = std::make_unique<IconObject>();
  icon->colour = MakeBitmap(png->width, png->height, 32);
  icon->mask = MakeBitmap(png->width, png->height, 1);
  for (int y = 0; y < png->height; ++y)
    for (int x = 0; x < png->width; ++x) {
      uint32_t pixel = png->pixels[size_t(y) * png->width + x];
      icon->colour->Put(x, y, pixel & 0xFFFFFF);
      icon->mask->SetBit(x, y, (pixel >> 24) < 128);
    }
  icon->hotX = png->width / 2, icon->hotY = png->height / 2;
  return icon;
}

HBITMAP Register(std::unique_ptr<BitmapObject> bitmap) {
  LiveObjectsInsert(bitmap.get());
  return reinterpret_cast<HBITMAP>(bitmap.release());
}

// One icon picture: the colour bits over half the header's height, then the AND mask.
std::unique_ptr<IconObject> DecodeIcon(const uint8_t *bytes, size_t size) {
  if (size >= 8 && std::memcmp(bytes, "\x89PNG", 4) == 0)
    return DecodePngIcon(bytes, size);
  if (size < 12)
    return nullptr;
  std::vector<uint8_t> copy(bytes, bytes + size);
  uint32_t headerSize = U32(copy.data());
  size_t heightAt = headerSize == 12 ? 6 : 8;
  if (headerSize != 12 && size < 40)
    return nullptr;
  if (headerSize == 12) {
    uint16_t h = U16(copy.data() + 6) / 2;
    copy[6] = uint8_t(h), copy[7] = uint8_t(h >> 8);
  } else {
    int32_t h = int32_t(U32(copy.data() + heightAt)) / 2;
    std::memcpy(copy.data() + heightAt, &h, 4); // little-endian hosts only, as the stand-in is
  }
  size_t end = 0;
  std::unique_ptr<BitmapObject> colour = DecodePackedDib(copy.data(), copy.size(), &end);
  if (!colour)
    return nullptr;
  auto icon = std::make_unique<IconObject>();
  icon->hotX = colour->width / 2, icon->hotY = colour->height / 2;
  icon->mask = MakeBitmap(colour->width, colour->height, 1);
  uint64_t stride = (uint64_t(colour->width) + 31) / 32 * 4;
  if (end <= size && stride * uint64_t(colour->height) <= size - end) // without a mask: all shown
    for (int row = 0; row < colour->height; ++row)
      for (int x = 0; x < colour->width; ++x) {
        const uint8_t *p = bytes + end + uint64_t(row) * stride;
        icon->mask->SetBit(x, colour->height - 1 - row, (p[x / 8] >> (7 - x % 8)) & 1);
      }
  icon->colour = std::move(colour);
  return icon;
}
} // namespace

// The group's picture nearest the system's icon size, the most colours first among equals;
// `find` gives a resource's bytes by type and id.
template <typename Find> HICON IconOfGroup(uint32_t id, Find find) {
  const uint8_t *g = nullptr;
  size_t groupSize = 0;
  if (!find(kIconGroupType, id, g, groupSize) || groupSize < 6)
    return nullptr;
  uint64_t count = U16(g + 4);
  count = std::min<uint64_t>(count, (groupSize - 6) / 14);
  std::vector<std::pair<int64_t, uint32_t>> order;
  for (uint64_t i = 0; i < count; ++i) {
    const uint8_t *e = g + 6 + i * 14;
    int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256, bits = U16(e + 6);
    int64_t distance = std::abs(w - kIconSide) + std::abs(h - kIconSide);
    order.push_back({distance * 1000 - bits, U16(e + 12)});
  }
  std::stable_sort(order.begin(), order.end());
  for (const auto &[score, pictureId] : order) {
    const uint8_t *picture = nullptr;
    size_t pictureSize = 0;
    if (!find(kIconType, pictureId, picture, pictureSize))
      continue;
    if (std::unique_ptr<IconObject> icon = DecodeIcon(picture, pictureSize))
      return RegisterIcon(std::move(icon));
  }
  return nullptr;
}

HICON LoadModuleIcon(HMODULE module, LPCSTR name) {
  DataModule *data = LiveDataModule(module);
  PeResourceKey key;
  if (!data || !KeyOf(name, &key))
    return nullptr;
  // The group by the name asked for, its pictures by their numbers.
  return IconOfGroup(key.id, [data, &key](uint32_t type, uint32_t number, const uint8_t *&bytes, size_t &size) {
    const PeResource *found = type == kIconGroupType ? data->image.Find(PeResourceKey{type, {}}, key)
                                                     : data->Find(type, number);
    if (!found)
      return false;
    bytes = data->At(*found), size = found->size;
    return true;
  });
}

HICON LoadProgramIcon(HMODULE module, LPCSTR name) {
  uint32_t id;
  if (!NumberOf(name, &id) || id == 0)
    return nullptr;
  return IconOfGroup(id, [module](uint32_t type, uint32_t number, const uint8_t *&bytes, size_t &size) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(WORD(number)), MAKEINTRESOURCEW(WORD(type)));
    if (!found)
      return false;
    bytes = static_cast<const uint8_t *>(LoadResource(module, found)), size = SizeofResource(module, found);
    return bytes != nullptr;
  });
}
} // namespace compat

using namespace compat;

HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name) {
  DataModule *data = LiveDataModule(module);
  PeResourceKey key;
  if (!data || !KeyOf(name, &key))
    return nullptr;
  const PeResource *found = data->image.Find(PeResourceKey{kBitmapType, {}}, key);
  if (!found)
    return nullptr;
  std::unique_ptr<BitmapObject> bitmap = DecodePackedDib(data->At(*found), found->size);
  return bitmap ? Register(std::move(bitmap)) : nullptr;
}

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
  if (!buffer || size <= 0)
    return 0;
  buffer[0] = 0;
  DataModule *data = LiveDataModule(module);
  const PeResource *block = data && id <= 0xFFFF ? data->Find(kStringType, id / 16 + 1) : nullptr;
  if (!block)
    return 0;
  // A block holds sixteen strings, each a 16-bit length and that many UTF-16 units.
  const uint8_t *p = data->At(*block);
  size_t at = 0;
  for (UINT i = 0; i < id % 16; ++i) {
    if (at + 2 > block->size)
      return 0;
    at += 2 + size_t(U16(p + at)) * 2;
  }
  if (at + 2 > block->size)
    return 0;
  size_t length = U16(p + at);
  if (length * 2 > block->size - at - 2)
    return 0;
  WString wide;
  for (size_t i = 0; i < length; ++i)
    wide.push_back(U16(p + at + 2 + i * 2));
  std::string text = Utf8ToCp1252(Utf16ToUtf8(wide.c_str(), int(wide.size())));
  size_t copied = std::min(text.size(), size_t(size - 1));
  std::memcpy(buffer, text.data(), copied);
  buffer[copied] = 0;
  return int(copied);
}
