#include "ZANAPI/GUI/BMPDecoder.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/FileReader.h"
#include "common/LittleEndian.h"

#include <vector>

namespace ZANAPI {
namespace {
const uint16_t kType = 0x4D42; // "BM"
const uint32_t kFileHeaderSize = 14, kInfoFieldsSize = 40;

// Reads the 14-byte file header; the file size when it is a bitmap, else nothing.
bool ReadFileHeader(FileReader &in, uint32_t &fileSize) {
  uint16_t type = in.ReadShort();
  fileSize = in.ReadLong();
  in.SkipBytes(8); // reserved words and data offset
  return type == kType;
}

// Widths must be positive and heights other than zero, both within 16 bits: the sign of
// the height gives the row order and cannot be taken from the most negative value.
bool UsableSize(int32_t width, int32_t height) {
  int32_t limit = int32_t(ImageDecoder::kMaxSide);
  return width > 0 && width <= limit && height != 0 && height >= -limit && height <= limit;
}

uint32_t RowPadding(uint64_t rowBytes) { return static_cast<uint32_t>((4 - rowBytes % 4) % 4); }
} // namespace

SmartPtr<RawImage> BMPDecoder::DecodeRaw() {
  FileReader &in = *GetReader();
  uint32_t fileSize;
  if (!ReadFileHeader(in, fileSize))
    return nullptr;
  uint32_t infoStart = in.GetPos();
  uint32_t headerSize = in.ReadLong();
  int32_t width = static_cast<int32_t>(in.ReadLong()), height = static_cast<int32_t>(in.ReadLong());
  in.ReadShort(); // planes
  uint16_t bits = in.ReadShort();
  in.SkipBytes(24); // compression, image size, resolutions, colour counts: not used
  if (headerSize < kInfoFieldsSize || !UsableSize(width, height))
    return nullptr;
  in.SkipBytes(headerSize - (in.GetPos() - infoStart));
  SmartPtr<Palette> palette;
  if (bits <= 8) {
    palette = new Palette(1 << bits);
    for (int i = 0; i < palette->GetCount(); ++i)
      (*palette)[i] = in.ReadLong() & 0xFFFFFF;
  }
  bool topDown = height < 0;
  uint32_t rows = static_cast<uint32_t>(topDown ? -int64_t(height) : height);
  if (bits != 8 && bits != 24)
    return nullptr;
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
  uint32_t fileSize;
  if (!ReadFileHeader(in, fileSize) || !dc)
    return nullptr;
  // The file size comes from the file: it may promise more than there is.
  if (fileSize <= kFileHeaderSize || fileSize - kFileHeaderSize > Remaining())
    return nullptr;
  std::vector<uint8_t> data(fileSize - kFileHeaderSize);
  in.ReadBytes(data.data(), static_cast<uint32_t>(data.size()));
  if (data.size() < kInfoFieldsSize)
    return nullptr;
  uint16_t bits = GetLE16(&data[14]);
  uint32_t compression = GetLE32(&data[16]), coloursUsed = GetLE32(&data[32]);
  uint64_t entries = coloursUsed;
  if (bits <= 8 && coloursUsed == 0)
    entries = uint64_t(1) << bits;
  else if (bits > 8 && compression == 3)
    entries += 3;
  uint64_t pixelStart = kInfoFieldsSize + 4 * entries;
  if (pixelStart > data.size())
    return nullptr;
  return dc->CreateDeviceBitmap(data.data(), static_cast<uint32_t>(pixelStart), static_cast<uint32_t>(entries),
                                data.data() + pixelStart, static_cast<uint32_t>(data.size() - pixelStart));
}
} // namespace ZANAPI
