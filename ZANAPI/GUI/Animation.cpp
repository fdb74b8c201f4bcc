/*
 * Keeps its own frame list, decides at construction whether the frames need composing, and
 * prepares them once a display context is available.
 */
#include "ZANAPI/GUI/Animation.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/RawImage.h"

namespace ZANAPI {
// current_ points into the member list, so frames_ must stay declared before it.
Animation::Animation(const FrameList &frames, uint16_t width, uint16_t height, uint32_t loopCount)
    : frames_(frames), current_(frames_.begin()), loopCount_(loopCount), width_(width), height_(height) {
  for (const auto &frame : frames_)
    if (frame->image && (frame->image->GetWidth() != width || frame->image->GetHeight() != height))
      needsComposing_ = 1;
}

void Animation::RealizeFrames(DisplayContext *dc) {
  if (!dc)
    return;
  // Only the first frame decides: if it is not raw, no frame is converted.
  if (!frames_.empty() && dynamic_cast<RawImage *>(frames_.front()->image.Get()))
    for (auto &frame : frames_)
      if (auto *raw = dynamic_cast<RawImage *>(frame->image.Get()))
        frame->image = raw->GetNative(dc).Get();
  if (needsComposing_ && !firstFrameTransparent_ && !composeImage_)
    composeImage_ = dc->CreateImage(width_, height_);
}
} // namespace ZANAPI
