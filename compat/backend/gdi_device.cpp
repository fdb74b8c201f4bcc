// Contexts of the screen and of windows. The screen is a 32-bit true-colour device
// without a palette; a window's context draws into the window's frame buffer, which is
// shown when the context is released.
#include "gdi_objects.h"

#include "win32/system.h"
#include "win32/window.h"

#include <map>

namespace {
std::map<HWND, std::unique_ptr<compat::BitmapObject>> &FrameBuffers() {
  static auto *buffers = new std::map<HWND, std::unique_ptr<compat::BitmapObject>>;
  return *buffers;
}
void (*presentHook)(HWND) = nullptr;

HDC DesktopDC() {
  static HDC dc = compat::CreateFixedDC(compat::MakeBitmap(1, 1).release(), nullptr);
  return dc;
}
} // namespace

namespace compat {
BitmapObject *FrameBufferOf(HWND window) {
  RECT client{};
  if (!GetClientRect(window, &client))
    return nullptr;
  int width = std::max<int>(1, client.right - client.left), height = std::max<int>(1, client.bottom - client.top);
  auto &buffer = FrameBuffers()[window];
  if (!buffer || buffer->width != width || buffer->height != height) {
    auto resized = MakeBitmap(width, height);
    for (int y = 0; buffer && y < std::min(height, buffer->height); ++y)
      for (int x = 0; x < std::min(width, buffer->width); ++x)
        resized->Put(x, y, buffer->Get(x, y));
    resized->selections = buffer ? buffer->selections : 0;
    buffer = std::move(resized);
  }
  return buffer.get();
}

void DropFrameBuffer(HWND window) { FrameBuffers().erase(window); }
void SetPresentHook(void (*hook)(HWND)) { presentHook = hook; }
} // namespace compat

HDC GetDC(HWND window) {
  if (!window)
    return DesktopDC();
  compat::BitmapObject *buffer = compat::FrameBufferOf(window);
  return buffer ? compat::CreateFixedDC(buffer, window) : nullptr;
}

int ReleaseDC(HWND window, HDC dc) {
  if (dc == DesktopDC())
    return 1;
  compat::DeviceContext *context = compat::Dc(dc);
  if (!context || !context->fixedBitmap || context->window != window)
    return 0;
  DeleteDC(dc);
  if (presentHook)
    presentHook(window);
  return 1;
}

int GetDeviceCaps(HDC dc, int index) {
  compat::BitmapObject *target = compat::Target(dc);
  if (!target)
    return 0;
  static const struct {
    int index, value;
  } fixed[] = {{BITSPIXEL, 32}, {PLANES, 1}, {NUMCOLORS, -1}, {RASTERCAPS, 0},
               {LOGPIXELSX, 96}, {LOGPIXELSY, 96}, {SIZEPALETTE, 0}};
  if (dc == DesktopDC()) {
    compat::Desktop d = compat::GetDesktop();
    if (index == HORZRES)
      return d.width;
    if (index == VERTRES)
      return d.height;
    if (index == BITSPIXEL)
      return d.bitsPerPixel;
  }
  if (index == HORZRES)
    return target->width;
  if (index == VERTRES)
    return target->height;
  for (const auto &f : fixed)
    if (f.index == index)
      return f.value;
  return 0;
}
