/*
 * Reads and writes the WIM picture format. Both directions share the signature and depth constants
 * and must keep the same field order: signature, depth, alpha flag, width, height, pixels. The
 * reader checks the header against its limits and the remaining data before it allocates.
 */
#include "ZANAPI/GUI/WIMDecoder.h"
#include "ZANAPI/FileReader.h"
#include "common/LittleEndian.h"
#include "ZANAPI/WriteBuffer.h"

#include <cstring>
#include <vector>

namespace ZANAPI {
namespace {
const char kSignature[3] = {'W', 'I', 'M'};
const uint32_t kBitsPerPixel = 32;
} // namespace

SmartPtr<RawImage> WIMDecoder::DecodeRaw() {
  FileReader &in = *GetReader();
  char signature[3];
  in.ReadBytes(signature, 3);
  // The depth is read only once the signature has matched.
  if (std::memcmp(signature, kSignature, 3) != 0 || in.ReadLong() != kBitsPerPixel)
    return nullptr;
  bool alpha = in.ReadByte() != 0;
  uint32_t width = in.ReadLong(), height = in.ReadLong();
  // Sides past 16 bits would be cut by the image; the product is taken in 64 bits.
  if (width > kMaxSide || height > kMaxSide)
    return nullptr;
  // Two sides of 65535 need 17179344900 bytes, more than 32 bits hold. Comparing with Remaining()
  // first keeps the buffer no larger than the data present.
  uint64_t bytes = uint64_t(width) * height * 4;
  if (bytes > Remaining())
    return nullptr;
  SmartPtr<RawImage32> image = new RawImage32(static_cast<uint16_t>(width), static_cast<uint16_t>(height));
  image->SetTransparent(alpha);
  std::vector<uint8_t> data(bytes);
  in.ReadBytes(data.data(), static_cast<uint32_t>(bytes));
  uint32_t *pixels = image->GetPixels();
  // Assembles each pixel from its bytes, so the result does not depend on the machine's byte
  // order.
  for (size_t i = 0; i < size_t(width) * height; ++i)
    pixels[i] = GetLE32(&data[i * 4]);
  return image;
}

SmartPtr<ByteBuffer> WriteWIMImage(SmartPtr<RawImage> image) {
  if (!image || image->GetKind() != RawImage::ThirtyTwoBit)
    return nullptr;
  auto &raw = static_cast<RawImage32 &>(*image);
  WriteBuffer out;
  out.AppendBytes(kSignature, 3);
  out.AppendLong(kBitsPerPixel);
  out.AppendByte(raw.IsTransparent() ? 1 : 0);
  out.AppendLong(raw.GetWidth());
  out.AppendLong(raw.GetHeight());
  size_t count = size_t(raw.GetWidth()) * raw.GetHeight();
  // The 16 is the header: 3 + 4 + 1 + 4 + 4 bytes. The total must fit the 32-bit argument of
  // Reserve.
  if (16 + count * 4 > UINT32_MAX)
    return nullptr;
  out.Reserve(static_cast<uint32_t>(16 + count * 4));
  for (size_t i = 0; i < count; ++i)
    out.AppendLong(raw.GetPixels()[i]);
  return out.ToByteBuffer();
}
} // namespace ZANAPI
