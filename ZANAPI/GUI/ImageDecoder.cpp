/*
 * Lends a reader to the decoder for one decode and turns a MessageException into a null result.
 * The overloads that take a reader or a path lead to the virtual ones, which a format implements.
 */
#include "ZANAPI/GUI/ImageDecoder.h"
#include "ZANAPI/BufferExceptions.h"
#include "ZANAPI/FileReader.h"

namespace ZANAPI {
SmartPtr<NativeImage> ImageDecoder::DecodeNative(DisplayContext *dc) {
  SmartPtr<RawImage> raw = DecodeRaw();
  return raw && dc ? raw->GetNative(dc) : nullptr;
}

SmartPtr<NativeImage> ImageDecoder::DecodeNative(FileReader &reader, DisplayContext *dc) {
  if (!reader.IsOpen())
    return nullptr;
  reader_ = &reader;
  SmartPtr<NativeImage> image;
  try {
    image = DecodeNative(dc);
  } catch (const MessageException &) {
  }
  // Reached after a caught exception too, so no pointer is left to a reader that may be a local of
  // the path overload.
  reader_ = nullptr;
  return image;
}

SmartPtr<RawImage> ImageDecoder::DecodeRaw(FileReader &reader) {
  if (!reader.IsOpen())
    return nullptr;
  reader_ = &reader;
  SmartPtr<RawImage> image;
  try {
    image = DecodeRaw();
  } catch (const MessageException &) {
  }
  reader_ = nullptr;
  return image;
}

SmartPtr<NativeImage> ImageDecoder::DecodeNative(const std::string &path, DisplayContext *dc) {
  FileReader reader(path);
  return DecodeNative(reader, dc);
}

uint32_t ImageDecoder::Remaining() const {
  uint32_t length = reader_->GetFileLen(), at = reader_->GetPos();
  // A position past the end gives 0 instead of a wrapped unsigned difference.
  return at < length ? length - at : 0;
}
} // namespace ZANAPI
