// GIF pictures and animations (87a and 89a) with their variable-length LZW coding. The
// first frame is the result; every frame is kept in the Animation of the decode.
#pragma once
#include "ZANAPI/GUI/ImageDecoder.h"

#include <string>
#include <vector>

namespace ZANAPI {
class GIFDecoder : public ImageDecoder {
public:
  GIFDecoder();
  SmartPtr<NativeImage> DecodeNative(DisplayContext *dc) override;
  SmartPtr<RawImage> DecodeRaw() override;
  SmartPtr<Animation> GetAnimation() override { return animation_; }
  using ImageDecoder::DecodeNative;
  using ImageDecoder::DecodeRaw;

  // Frames larger than this many pixels stop the decode.
  static constexpr uint64_t kMaxPixels = 9000000;

private:
  struct Code {
    int16_t prefix; // -1 for a root
    uint8_t first, last;
    uint16_t length;
  };
  class Bits;

  SmartPtr<Image> Decode();
  void ResetImageState();
  SmartPtr<Palette> ReadPalette(int exponent);
  void ReadExtension();
  void ReadImage();
  void SkipSubBlocks(uint8_t size);
  void DecodePixels(std::vector<uint8_t> &pixels);

  DisplayContext *dc_ = nullptr;
  std::string header_;
  uint16_t screenWidth_ = 0, screenHeight_ = 0;
  uint8_t globalExponent_ = 0, colourResolution_ = 0, globalTable_ = 0, background_ = 0;
  SmartPtr<Palette> globalPalette_;
  Animation::FrameList frames_;
  uint16_t loopCount_ = 0;
  uint32_t imageWidth_ = 0, imageHeight_ = 0;
  int32_t transparentIndex_ = -1;
  uint8_t interlaced_ = 0;
  SmartPtr<Palette> palette_;
  SmartPtr<AnimationFrame> pending_;
  uint8_t needsComposing_ = 0;
  uint8_t rawMode_ = 0;
  SmartPtr<Image> lastImage_;
  SmartPtr<Animation> animation_;
  std::vector<Code> table_;
};
} // namespace ZANAPI
