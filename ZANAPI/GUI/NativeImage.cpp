/*
 * Holds a device picture's context, mask and lazily made Graphics; a subclass supplies the
 * Graphics and may replace the null icon and raw pixels given here.
 */
#include "ZANAPI/GUI/NativeImage.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/RawImage.h"

namespace ZANAPI {
NativeMask::NativeMask(DisplayContext *dc) : dc_(dc) {}
NativeMask::~NativeMask() = default;
NativeIcon::NativeIcon(DisplayContext *dc) : dc_(dc) {}
NativeIcon::~NativeIcon() = default;

NativeImage::NativeImage(uint16_t width, uint16_t height, DisplayContext *dc, NativeMask *mask)
    : Image(width, height), dc_(dc), mask_(mask) {}

// Defined here because unique_ptr needs the complete Graphics type to delete it.
NativeImage::~NativeImage() = default;

SmartPtr<NativeIcon> NativeImage::CreateIcon() { return nullptr; }
SmartPtr<RawImage32> NativeImage::GetRawImage() { return nullptr; }

Graphics *NativeImage::GetGraphics() {
  if (!graphics_ && dc_) {
    graphics_.reset(CreateGraphics());
    if (graphics_)
      graphics_->SetDisplayContext(dc_.Get());
  }
  return graphics_.get();
}

void NativeImage::SetMask(NativeMask *mask) { mask_ = mask; }
// Does not rebind a Graphics already made; after DeleteGraphics, GetGraphics makes one with the
// new context.
void NativeImage::SetDisplayContext(DisplayContext *dc) { dc_ = dc; }
void NativeImage::DeleteGraphics() { graphics_.reset(); }
} // namespace ZANAPI
