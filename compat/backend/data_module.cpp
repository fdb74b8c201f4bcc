/*
 * Loads PE files as plain data and turns packed bitmaps into 32-bit ones. A loaded module lives in
 * a mutex-guarded table that owns it; its handle is its address, and looking up or freeing goes
 * through that table, so an unknown handle is refused without being dereferenced. Bitmap decoding
 * does not touch the table: the header is checked first, then masks and colour table are read, and
 * then either the run-length decoder or the row loop fills the pixels. A bitmap that fails a check
 * yields null.
 */
#include "backend/data_module.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace compat {
namespace {
constexpr size_t kLargestModule = 64u << 20;
constexpr uint64_t kMostPixels = 1u << 24;
constexpr int kLargestSide = 0x8000;

std::mutex &ModulesLock() {
  static std::mutex lock;
  return lock;
}
// Allocated once and never deleted, so the table is not destroyed at exit. Callers hold
// ModulesLock while they use the reference.
std::unordered_map<DataModule *, std::unique_ptr<DataModule>> &Modules() {
  static auto *modules = new std::unordered_map<DataModule *, std::unique_ptr<DataModule>>;
  return *modules;
}

uint16_t U16(const uint8_t *p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t *p) { return uint32_t(U16(p)) | uint32_t(U16(p + 2)) << 16; }

// One channel of a bit-field mask: where it starts and how many bits it has.
struct Channel {
  int shift = 0, bits = 0;
  explicit Channel(uint32_t mask) {
    if (!mask)
      return;
    while (!(mask & 1))
      mask >>= 1, ++shift;
    while (mask & 1)
      mask >>= 1, ++bits;
  }
  uint32_t Of(uint32_t value) const {
    if (bits == 0)
      return 0;
    // With 32 bits a shift by 32 would be undefined, so 0 - 1 wraps to an all-ones mask instead.
    uint32_t v = (value >> shift) & ((bits >= 32 ? 0 : (1u << bits)) - 1);
    // Wide channels keep their top 8 bits; narrow ones are scaled so that full stays full: with 5
    // bits, 31 gives 255 and 16 gives 131.
    if (bits >= 8)
      return v >> (bits - 8);
    return v * 255 / ((1u << bits) - 1);
  }
};

// The run-length coded pixels of an 8- or 4-bit bitmap, bottom row first: a pair is a run
// (count, index or two alternating indices) or an escape (0: end of line, 1: end of bitmap,
// 2: move by the next two bytes, more: that many indices follow, padded to 16 bits). Pixels
// that no run reaches are black; runs past the right edge are cut. The data must end the
// bitmap (its escape or its last line) before it runs out.
std::unique_ptr<BitmapObject> DecodeRuns(const uint8_t *p, size_t size, int width, int height, uint32_t bitCount,
                                         const std::vector<uint32_t> &table, size_t *end, size_t start) {
  auto bitmap = MakeBitmap(width, height, 32); // all black
  auto put = [&](int64_t x, int64_t row, uint32_t index) {
    if (x < width && row < height)
      bitmap->Put(int(x), int(height - 1 - row), index < table.size() ? table[index] : 0);
  };
  int64_t x = 0, row = 0;
  size_t at = 0;
  bool ended = false;
  while (!ended && row < height) {
    if (size - at < 2)
      return nullptr;
    uint8_t count = p[at], value = p[at + 1];
    at += 2;
    if (count > 0) {
      // In 4-bit data the pair 03 5A writes the indices 5, A, 5.
      for (int i = 0; i < count; ++i, ++x)
        put(x, row, bitCount == 8 ? value : (i % 2 ? value & 0xF : value >> 4));
    } else if (value == 0) {
      x = 0, ++row;
    } else if (value == 1) {
      ended = true;
    } else if (value == 2) {
      if (size - at < 2)
        return nullptr;
      x += p[at], row += p[at + 1];
      at += 2;
    } else {
      // Five 4-bit indices take 3 bytes and are padded to 4.
      size_t bytesUsed = bitCount == 8 ? value : (value + 1u) / 2;
      size_t padded = (bytesUsed + 1) / 2 * 2;
      if (size - at < bytesUsed)
        return nullptr;
      for (int i = 0; i < value; ++i, ++x)
        put(x, row, bitCount == 8 ? p[at + i] : (i % 2 ? p[at + i / 2] & 0xF : p[at + i / 2] >> 4));
      // The last pad byte may be absent, so the step is capped; at never passes size, which keeps
      // size - at from wrapping.
      at += std::min(padded, size - at);
    }
  }
  if (end)
    *end = start + at;
  return bitmap;
}
} // namespace

HMODULE LoadDataModule(const std::string &hostPath, bool *isModule) {
  *isModule = false;
  FILE *file = std::fopen(hostPath.c_str(), "rb");
  if (!file)
    return nullptr;
  auto module = std::make_unique<DataModule>();
  uint8_t start[2] = {0, 0};
  bool read = std::fread(start, 1, 2, file) == 2 && StartsLikePeModule(start, 2);
  if (read) {
    *isModule = true;
    // The two probed bytes are already consumed from the file, so they go in first and positions
    // in bytes match file offsets.
    module->bytes.assign(start, start + 2);
    uint8_t chunk[65536];
    size_t n;
    // The loop may overshoot the limit by up to one chunk; the size check after it then rejects
    // the file.
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0 && module->bytes.size() <= kLargestModule)
      module->bytes.insert(module->bytes.end(), chunk, chunk + n);
  }
  std::fclose(file);
  if (!read || module->bytes.size() > kLargestModule)
    return nullptr;
  std::optional<PeModuleImage> image = ReadPeModule(module->bytes.data(), module->bytes.size());
  if (!image)
    return nullptr;
  module->image = std::move(*image);
  // The address is taken before the move, which leaves module null.
  DataModule *raw = module.get();
  std::lock_guard<std::mutex> hold(ModulesLock());
  Modules()[raw] = std::move(module);
  return reinterpret_cast<HMODULE>(raw);
}

// The table keeps ownership: the pointer is valid until FreeDataModule erases the entry, and the
// lock covers only the lookup.
DataModule *LiveDataModule(HMODULE handle) {
  std::lock_guard<std::mutex> hold(ModulesLock());
  auto found = Modules().find(reinterpret_cast<DataModule *>(handle));
  return found == Modules().end() ? nullptr : found->second.get();
}

bool FreeDataModule(HMODULE handle) {
  std::lock_guard<std::mutex> hold(ModulesLock());
  return Modules().erase(reinterpret_cast<DataModule *>(handle)) > 0;
}

std::unique_ptr<BitmapObject> DecodePackedDib(const uint8_t *bytes, size_t size, size_t *end) {
  if (!bytes || size < 12)
    return nullptr;
  uint32_t headerSize = U32(bytes);
  int64_t width, height;
  uint32_t planes, bitCount, compression = BI_RGB, used = 0;
  size_t entrySize = 4;
  if (headerSize == 12) { // the old core header: 16-bit sides, 3-byte table entries
    width = U16(bytes + 4), height = int16_t(U16(bytes + 6));
    planes = U16(bytes + 8), bitCount = U16(bytes + 10);
    entrySize = 3;
  } else if (headerSize >= 40 && headerSize <= 124) {
    if (size < headerSize)
      return nullptr;
    width = int32_t(U32(bytes + 4)), height = int32_t(U32(bytes + 8));
    planes = U16(bytes + 12), bitCount = U16(bytes + 14);
    compression = U32(bytes + 16), used = U32(bytes + 32);
  } else {
    return nullptr;
  }
  // A negative height marks rows stored from the top down. The sides are held in 64 bits, so
  // negating even the lowest 32-bit value does not overflow.
  bool topDown = height < 0;
  if (topDown)
    height = -height;
  if (planes != 1 || width < 1 || height < 1 || width > kLargestSide || height > kLargestSide ||
      uint64_t(width) * uint64_t(height) > kMostPixels)
    return nullptr;
  bool fields = compression == 3;
  bool runs = (compression == 1 && bitCount == 8) || (compression == 2 && bitCount == 4);
  if (!(compression == BI_RGB || runs || (fields && (bitCount == 16 || bitCount == 32))))
    return nullptr;
  if (runs && topDown)
    return nullptr; // run-length coded bitmaps are stored bottom-up only
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
    return nullptr;
  uint64_t at = headerSize;
  uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
  if (bitCount == 32)
    masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
  if (fields) {
    // Headers of 52 bytes or more hold the masks inside, at offset 40. Shorter ones are followed
    // by them, so whatever comes next starts 12 bytes later.
    uint64_t maskAt = headerSize >= 52 ? 40 : headerSize;
    if (maskAt + 12 > size)
      return nullptr;
    for (int i = 0; i < 3; ++i)
      masks[i] = U32(bytes + maskAt + 4 * i);
    if (headerSize < 52)
      at += 12;
  }
  std::vector<uint32_t> table;
  if (bitCount <= 8) {
    // A count of zero means a full table, 16 entries for 4-bit pixels. A shorter table is
    // accepted, and indices beyond it are handled when pixels are written.
    uint64_t entries = used ? used : (1u << bitCount);
    if (entries > 256)
      return nullptr;
    if (at + entries * entrySize > size)
      return nullptr;
    for (uint64_t i = 0; i < entries; ++i) {
      const uint8_t *q = bytes + at + i * entrySize;
      // Entries are stored blue, green, red; the fourth byte of a 4-byte entry is ignored.
      table.push_back(uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0]);
    }
    at += entries * entrySize;
  } else if (used) {
    if (used > 256)
      return nullptr;
    at += uint64_t(used) * entrySize; // a table that only suggests colours
  }
  if (runs) {
    if (at > size)
      return nullptr;
    // The stated size can only shorten the input, never stretch it past the buffer. Run-length
    // coding is accepted only with a header of at least 40 bytes, so offset 20 lies inside it.
    uint64_t coded = size - at, stated = U32(bytes + 20);
    if (stated && stated < coded)
      coded = stated;
    return DecodeRuns(bytes + at, size_t(coded), int(width), int(height), bitCount, table, end, size_t(at));
  }
  // Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, which gives 16 bytes.
  uint64_t stride = (uint64_t(width) * bitCount + 31) / 32 * 4;
  // The first test must come first, since size - at would wrap if at were larger.
  if (at > size || stride * uint64_t(height) > size - at)
    return nullptr; // the pixels must all be there before the bitmap is made
  auto bitmap = MakeBitmap(int(width), int(height), 32);
  Channel red(masks[0]), green(masks[1]), blue(masks[2]);
  for (int64_t row = 0; row < height; ++row) {
    const uint8_t *p = bytes + at + uint64_t(row) * stride;
    int y = int(topDown ? row : height - 1 - row);
    for (int x = 0; x < int(width); ++x) {
      uint32_t pixel = 0;
      switch (bitCount) {
      case 24:
        pixel = uint32_t(p[x * 3 + 2]) << 16 | uint32_t(p[x * 3 + 1]) << 8 | p[x * 3];
        break;
      case 16:
      case 32: {
        uint32_t v = bitCount == 16 ? U16(p + x * 2) : U32(p + x * 4);
        pixel = red.Of(v) << 16 | green.Of(v) << 8 | blue.Of(v);
        break;
      }
      default: {
        // The leftmost pixel sits in the highest bits: a 4-bit byte 5A holds 5, then A.
        uint32_t index = bitCount == 8   ? p[x]
                         : bitCount == 4 ? (p[x / 2] >> (x % 2 ? 0 : 4)) & 0xF
                                         : (p[x / 8] >> (7 - x % 8)) & 1;
        pixel = index < table.size() ? table[index] : 0; // indices past the table are black
      }
      }
      bitmap->Put(x, y, pixel);
    }
  }
  if (end)
    *end = size_t(at + stride * uint64_t(height));
  return bitmap;
}
} // namespace compat
