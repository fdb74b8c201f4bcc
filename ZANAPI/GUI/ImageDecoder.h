// Reads one picture format from a FileReader into a raw image or a native image for a
// display context. Every decoder treats its input as untrusted: failure is null.
#pragma once
#include "ZANAPI/GUI/Animation.h"
#include "ZANAPI/GUI/RawImage.h"

#include <string>

namespace ZANAPI {
class DisplayContext;
class FileReader;

class ImageDecoder {
public:
  ImageDecoder() = default;
  ImageDecoder(const ImageDecoder &) = delete;
  ImageDecoder &operator=(const ImageDecoder &) = delete;

  // The default decodes a raw image and converts it for the context.
  virtual SmartPtr<NativeImage> DecodeNative(DisplayContext *dc);
  virtual SmartPtr<RawImage> DecodeRaw() = 0;
  virtual ~ImageDecoder() = default;
  virtual SmartPtr<Animation> GetAnimation() { return nullptr; }

  // Null when the reader has neither an open file nor a memory block.
  SmartPtr<NativeImage> DecodeNative(FileReader &reader, DisplayContext *dc);
  SmartPtr<RawImage> DecodeRaw(FileReader &reader);
  SmartPtr<NativeImage> DecodeNative(const std::string &path, DisplayContext *dc);

  // Images hold 16-bit sides; wider or taller pictures are refused before any allocation.
  static constexpr uint32_t kMaxSide = 65535;

protected:
  FileReader *GetReader() const { return reader_; }
  // Bytes between the reader's position and its end.
  uint32_t Remaining() const;

private:
  FileReader *reader_ = nullptr;
};
} // namespace ZANAPI
