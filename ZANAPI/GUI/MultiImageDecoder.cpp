/*
 * Chooses a decoder by file extension: SetFileName stores the extension and each decode looks it
 * up again, so the name has to be set before a decode from the reader. A decode also replaces the
 * remembered animation, which GetAnimation hands out afterwards.
 */
#include "ZANAPI/GUI/MultiImageDecoder.h"
#include "ZANAPI/FilePath.h"
#include "ZANAPI/FileReader.h"
#include "ZANAPI/StringUtil.h"

namespace ZANAPI {
bool MultiImageDecoder::NoCase::operator()(const std::string &a, const std::string &b) const {
  // Names differing in case alone compare as equal, so "PNG" and "png" share one map entry.
  return StringCompareNoCase(a, b) < 0;
}

void MultiImageDecoder::AddDecoder(ImageDecoder *decoder, const std::string &extension) {
  decoders_.emplace_back(decoder);
  // Registering an extension again redirects it; the earlier decoder stays alive in decoders_.
  byExtension_[extension] = decoder;
}

void MultiImageDecoder::SetFileName(const std::string &path) {
  FilePath file(path);
  extension_ = file.GetExtension();
}

ImageDecoder *MultiImageDecoder::Current() const {
  auto it = byExtension_.find(extension_);
  return it == byExtension_.end() ? nullptr : it->second;
}

SmartPtr<NativeImage> MultiImageDecoder::DecodeNative(DisplayContext *dc) {
  // Cleared first, so a failed decode does not leave the previous picture's animation behind.
  animation_ = nullptr;
  ImageDecoder *decoder = Current();
  if (!decoder)
    return nullptr;
  SmartPtr<NativeImage> image = decoder->DecodeNative(*GetReader(), dc);
  if (image)
    animation_ = decoder->GetAnimation();
  return image;
}

SmartPtr<RawImage> MultiImageDecoder::DecodeRaw() {
  animation_ = nullptr;
  ImageDecoder *decoder = Current();
  if (!decoder)
    return nullptr;
  SmartPtr<RawImage> image = decoder->DecodeRaw(*GetReader());
  if (image)
    animation_ = decoder->GetAnimation();
  return image;
}

SmartPtr<Animation> MultiImageDecoder::GetAnimation(bool allowSingleFrame) {
  if (!animation_ || allowSingleFrame || animation_->GetFrames().size() >= 2)
    return animation_;
  return nullptr;
}

SmartPtr<NativeImage> MultiImageDecoder::DecodeNative(const std::string &path, DisplayContext *dc) {
  SetFileName(path);
  return ImageDecoder::DecodeNative(path, dc);
}
} // namespace ZANAPI
