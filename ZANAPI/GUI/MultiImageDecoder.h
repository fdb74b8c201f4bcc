// The window manager's decoder: hands each decode to the decoder registered for the
// extension of the last file name given. No format is tried after another.
#pragma once
#include "ZANAPI/GUI/ImageDecoder.h"

#include <map>
#include <memory>
#include <vector>

namespace ZANAPI {
class MultiImageDecoder : public ImageDecoder {
public:
  SmartPtr<NativeImage> DecodeNative(DisplayContext *dc) override;
  SmartPtr<RawImage> DecodeRaw() override;
  // Null unless the last decode had at least two frames, or allowSingleFrame is set.
  virtual SmartPtr<Animation> GetAnimation(bool allowSingleFrame);
  using ImageDecoder::DecodeNative;
  using ImageDecoder::DecodeRaw;
  using ImageDecoder::GetAnimation;

  // Takes ownership of the decoder.
  void AddDecoder(ImageDecoder *decoder, const std::string &extension);
  void SetFileName(const std::string &path);
  SmartPtr<NativeImage> DecodeNative(const std::string &path, DisplayContext *dc);

private:
  struct NoCase {
    bool operator()(const std::string &a, const std::string &b) const;
  };
  ImageDecoder *Current() const;

  std::vector<std::unique_ptr<ImageDecoder>> decoders_;
  std::map<std::string, ImageDecoder *, NoCase> byExtension_;
  SmartPtr<Animation> animation_;
  std::string extension_;
};
} // namespace ZANAPI
