// A picture the device draws quickly, with an optional transparency mask and a
// long-lived Graphics that paints into it. Masks and icons of the device beside it.
#pragma once
#include "ZANAPI/GUI/Image.h"

#include <memory>

namespace ZANAPI {
class Graphics;
class RawImage32;

class NativeMask : public RefCount {
public:
  explicit NativeMask(DisplayContext *dc);
  ~NativeMask() override;
  DisplayContext *GetDisplayContext() const { return dc_.Get(); }

private:
  SmartPtr<DisplayContext> dc_;
};

class NativeIcon : public RefCount {
public:
  explicit NativeIcon(DisplayContext *dc);
  ~NativeIcon() override;
  DisplayContext *GetDisplayContext() const { return dc_.Get(); }

private:
  SmartPtr<DisplayContext> dc_;
};

class NativeImage : public Image {
public:
  NativeImage(uint16_t width, uint16_t height, DisplayContext *dc = nullptr, NativeMask *mask = nullptr);
  ~NativeImage() override;

  virtual Graphics *CreateGraphics() = 0;
  virtual SmartPtr<NativeIcon> CreateIcon();
  virtual SmartPtr<RawImage32> GetRawImage();

  // Made on first request and bound to the image's own context.
  Graphics *GetGraphics();
  DisplayContext *GetDisplayContext() const { return dc_.Get(); }
  NativeMask *GetMask() const { return mask_.Get(); }
  void SetMask(NativeMask *mask);

protected:
  void SetDisplayContext(DisplayContext *dc);
  void DeleteGraphics();

private:
  std::unique_ptr<Graphics> graphics_;
  SmartPtr<DisplayContext> dc_;
  SmartPtr<NativeMask> mask_;
};
} // namespace ZANAPI
