#include "ZANAPI/GUI/BMPDecoder.h"
#include "ZANAPI/GUI/DeviceBitmap.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/FileReader.h"
#include "common/LittleEndian.h"

#include <algorithm>
#include <vector>

namespace ZANAPI {
namespace {
const uint16_t kType = 0x4D42; // "BM"
const uint32_t kFileHeaderSize = 14, kInfoFieldsSize = 40;
const uint32_t kPlain = 0, kBitFields = 3, kAlphaBitFields = 6;

struct FileHeader {
  uint32_t fileSize = 0, dataOffset = 0;
};

// Reads the 14-byte file header; false when it is not a bitmap's.
bool ReadFileHeader(FileReader &in, FileHeader &header) {
  uint16_t type = in.ReadShort();
  header.fileSize = in.ReadLong();
  in.SkipBytes(4); // reserved words
  header.dataOffset = in.ReadLong();
  return type == kType;
}

// Widths must be positive and heights other than zero, both within 16 bits: the sign of
// the height gives the row order and cannot be taken from the most negative value.
bool UsableSize(int32_t width, int32_t height) {
  int32_t limit = int32_t(ImageDecoder::kMaxSide);
  return width > 0 && width <= limit && height != 0 && height >= -limit && height <= limit;
}

uint32_t RowPadding(uint64_t rowBytes) { return static_cast<uint32_t>((4 - rowBytes % 4) % 4); }

// Colour-table entries between the info header and the pixels: the count the header
// declares (0: every index of the bit count), never more than fit before the pixels.
bool TableEntries(uint32_t declared, uint16_t bits, uint64_t room, uint64_t &entries) {
  uint64_t fits = room / 4;
  if (bits > 8) { // a table there only suggests colours; the pixels do not use it
    entries = std::min<uint64_t>(declared, fits);
    return true;
  }
  if (declared != 0) {
    entries = declared;
    return declared <= fits;
  }
  entries = bits <= 8 ? std::min<uint64_t>(uint64_t(1) << bits, fits) : 0;
  return true;
}
} // namespace

// Uncompressed 8- and 24-bit pictures; anything else is refused, never read as if it were one.
SmartPtr<RawImage> BMPDecoder::DecodeRaw() {
  FileReader &in = *GetReader();
  uint32_t fileStart = in.GetPos();
  FileHeader file;
  if (!ReadFileHeader(in, file))
    return nullptr;
  uint32_t headerSize = in.ReadLong();
  int32_t width = static_cast<int32_t>(in.ReadLong()), height = static_cast<int32_t>(in.ReadLong());
  in.ReadShort(); // planes
  uint16_t bits = in.ReadShort();
  uint32_t compression = in.ReadLong();
  in.SkipBytes(12); // image size, resolutions
  uint32_t coloursUsed = in.ReadLong();
  if (!IsKnownInfoHeaderSize(headerSize) || !UsableSize(width, height) || compression != kPlain ||
      (bits != 8 && bits != 24))
    return nullptr;
  uint64_t tableStart = uint64_t(kFileHeaderSize) + headerSize;
  if (file.dataOffset < tableStart)
    return nullptr;
  uint64_t entries = 0;
  if (!TableEntries(coloursUsed, bits, file.dataOffset - tableStart, entries))
    return nullptr;
  SmartPtr<Palette> palette;
  if (bits == 8) {
    in.SetPos(static_cast<uint32_t>(fileStart + tableStart));
    palette = new Palette(256); // indices past a short table are black
    for (int i = 0; i < palette->GetCount(); ++i)
      (*palette)[i] = 0;
    for (uint64_t i = 0; i < std::min<uint64_t>(entries, 256); ++i)
      (*palette)[int(i)] = in.ReadLong() & 0xFFFFFF;
  }
  if (uint64_t(fileStart) + file.dataOffset > in.GetFileLen())
    return nullptr;
  in.SetPos(fileStart + file.dataOffset);
  bool topDown = height < 0;
  uint32_t rows = static_cast<uint32_t>(topDown ? -int64_t(height) : height);
  uint64_t rowBytes = uint64_t(width) * (bits / 8);
  // The pixels must all be there before the picture is allocated.
  if ((rowBytes + RowPadding(rowBytes)) * rows > Remaining())
    return nullptr;
  std::vector<uint8_t> row(rowBytes);
  auto target = [&](uint32_t stored) { return static_cast<int>(topDown ? stored : rows - 1 - stored); };
  if (bits == 8) {
    SmartPtr<RawImage8> image = new RawImage8(uint16_t(width), uint16_t(rows), palette.Get());
    for (uint32_t r = 0; r < rows; ++r) {
      in.ReadBytes(image->StartRow(target(r)), static_cast<uint32_t>(rowBytes));
      in.SkipBytes(RowPadding(rowBytes));
    }
    return image;
  }
  SmartPtr<RawImage32> image = new RawImage32(uint16_t(width), uint16_t(rows));
  for (uint32_t r = 0; r < rows; ++r) {
    in.ReadBytes(row.data(), static_cast<uint32_t>(rowBytes));
    in.SkipBytes(RowPadding(rowBytes));
    uint32_t *out = image->StartRow(target(r));
    for (int x = 0; x < width; ++x)
      out[x] = GetLE(&row[size_t(x) * 3], 3);
  }
  return image;
}

SmartPtr<NativeImage> BMPDecoder::DecodeNative(DisplayContext *dc) {
  FileReader &in = *GetReader();
  FileHeader file;
  if (!ReadFileHeader(in, file) || !dc)
    return nullptr;
  // The file size comes from the file: it may promise more than there is.
  if (file.fileSize <= kFileHeaderSize || file.fileSize - kFileHeaderSize > Remaining())
    return nullptr;
  std::vector<uint8_t> data(file.fileSize - kFileHeaderSize);
  in.ReadBytes(data.data(), static_cast<uint32_t>(data.size()));
  if (data.size() < kInfoFieldsSize)
    return nullptr;
  uint32_t headerSize = GetLE32(&data[0]);
  uint16_t bits = GetLE16(&data[14]);
  uint32_t compression = GetLE32(&data[16]), coloursUsed = GetLE32(&data[32]);
  if (!IsKnownInfoHeaderSize(headerSize) || file.dataOffset < kFileHeaderSize + headerSize ||
      file.dataOffset - kFileHeaderSize > data.size())
    return nullptr;
  uint64_t pixelStart = file.dataOffset - kFileHeaderSize;
  // Behind a 40-byte header, the bit-field masks come first in the table.
  uint64_t masks = headerSize == kInfoFieldsSize ? (compression == kBitFields ? 3 : compression == kAlphaBitFields ? 4 : 0) : 0;
  if (pixelStart - headerSize < 4 * masks)
    return nullptr;
  uint64_t entries = 0;
  if (!TableEntries(coloursUsed, bits, pixelStart - headerSize - 4 * masks, entries))
    return nullptr;
  entries += masks;
  return dc->CreateDeviceBitmap(data.data(), static_cast<uint32_t>(headerSize + 4 * entries),
                                static_cast<uint32_t>(entries), data.data() + pixelStart,
                                static_cast<uint32_t>(data.size() - pixelStart));
}
} // namespace ZANAPI
