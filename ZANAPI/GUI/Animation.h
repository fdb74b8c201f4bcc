// The frames of an animated picture and their preparation for drawing.
#pragma once
#include "ZANAPI/GUI/NativeImage.h"

#include <list>

namespace ZANAPI {
class AnimationFrame : public RefCount {
public:
  AnimationFrame(Image *image, uint32_t delay) : image(image), delay(delay) {}

  SmartPtr<Image> image;
  uint32_t delay;      // milliseconds
  int32_t x = 0, y = 0; // left and top inside the animation's area
  uint32_t disposal = 0;
};

class Animation : public RefCount {
public:
  using FrameList = std::list<SmartPtr<AnimationFrame>>;

  Animation(const FrameList &frames, uint16_t width, uint16_t height, uint32_t loopCount);

  // Raw frames become native for the context; a compose picture is made when needed.
  void RealizeFrames(DisplayContext *dc);

  const FrameList &GetFrames() const { return frames_; }
  FrameList::iterator GetCurrentFrame() const { return current_; }
  void SetCurrentFrame(FrameList::iterator frame) { current_ = frame; }
  uint32_t GetLoopCount() const { return loopCount_; }
  bool NeedsComposing() const { return needsComposing_ != 0; }
  void SetFirstFrameTransparent(bool on) { firstFrameTransparent_ = on ? 1 : 0; }
  NativeImage *GetComposeImage() const { return composeImage_.Get(); }
  uint16_t GetWidth() const { return width_; }
  uint16_t GetHeight() const { return height_; }

private:
  FrameList frames_;
  FrameList::iterator current_;
  uint32_t loopCount_;
  // No field for the 32-bit value that stays 0: nothing reads it.
  uint8_t needsComposing_ = 0;
  uint8_t firstFrameTransparent_ = 0;
  SmartPtr<NativeImage> composeImage_;
  uint16_t width_, height_;
};
} // namespace ZANAPI
