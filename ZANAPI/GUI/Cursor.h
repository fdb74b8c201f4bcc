// A pointer shape. The six standard cursors are filled by the platform's window manager.
#pragma once
#include "ZANAPI/SmartPtr.h"

#include <cstdint>

namespace ZANAPI {
class Image;

class Cursor : public RefCount {
public:
  explicit Cursor(Image *image = nullptr);
  ~Cursor() override;

  // Set for cursors the platform shows; the window hides the pointer for the others.
  bool IsNative() const { return native_ != 0; }
  void SetNative(bool on) { native_ = on ? 1 : 0; }
  Image *GetImage() const { return image_.Get(); }

  static SmartPtr<Cursor> Arrow, IBeam, SizeWE, SizeNS, SizeAll, Hand;

private:
  uint8_t native_ = 0;
  SmartPtr<Image> image_;
};
} // namespace ZANAPI
