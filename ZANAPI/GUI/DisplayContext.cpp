#include "DisplayContext.h"

namespace ZANAPI {
// The device's own pictures come with the GDI drawing layer.
SmartPtr<NativeImage> DisplayContext::CreateImage(int, int) { return nullptr; }
SmartPtr<NativeImage> DisplayContext::CreateNativeImage(const RawImage32 &) { return nullptr; }
SmartPtr<NativeImage> DisplayContext::CreateNativeImage(const RawImage8 &) { return nullptr; }
SmartPtr<NativeImage> DisplayContext::CreateNativeImage(const RawImage1 &) { return nullptr; }
SmartPtr<NativeMask> DisplayContext::CreateNativeMask(const RawImage1 &) { return nullptr; }
} // namespace ZANAPI
