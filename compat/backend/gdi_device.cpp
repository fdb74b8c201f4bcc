// Contexts of the screen and of windows. The screen is a 32-bit true-colour device
// without a palette; a window's context draws into the window's frame buffer, which is
// shown when the context is released.
#include "win32/print.h"
#include "backend/gdi_objects.h"

#include "backend/window_store.h"
#include "win32/dib.h"
#include "win32/system.h"
#include "win32/window.h"

#include <cstring>
#include <map>
#include <vector>

namespace {
std::map<HWND, std::unique_ptr<compat::BitmapObject>> &FrameBuffers() {
  static auto *buffers = new std::map<HWND, std::unique_ptr<compat::BitmapObject>>;
  return *buffers;
}
void (*presentHook)(HWND) = nullptr;

// Frame-buffer pixels lent out (LendWindowPixels), and the memory of lent pixels that their
// window no longer shows (resized, gone, or its pixels moved), kept until given back.
struct KeptPixels {
  std::vector<uint8_t> storage;
  std::shared_ptr<uint8_t> shared;
};
std::map<uint8_t *, KeptPixels> &LentPixels() {
  static auto *lent = new std::map<uint8_t *, KeptPixels>;
  return *lent;
}

// A window's pixels about to be replaced or dropped: when lent, they move aside intact.
void KeepIfLent(compat::BitmapObject &buffer) {
  auto found = LentPixels().find(buffer.Bits());
  if (found != LentPixels().end()) {
    found->second.storage = std::move(buffer.storage);
    found->second.shared = buffer.shared;
  }
}
// The contexts of windows whose class has CS_OWNDC, kept while the window lives.
std::map<HWND, HDC> &OwnContexts() {
  static auto *contexts = new std::map<HWND, HDC>;
  return *contexts;
}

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
  if (!buffer)
    buffer = MakeBitmap(width, height);
  if (buffer->width != width || buffer->height != height) {
    // Resized in place: contexts that hold the buffer stay valid.
    auto resized = MakeBitmap(width, height);
    for (int y = 0; y < std::min(height, buffer->height); ++y)
      for (int x = 0; x < std::min(width, buffer->width); ++x)
        resized->Put(x, y, buffer->Get(x, y));
    buffer->width = width, buffer->height = height, buffer->stride = resized->stride;
    KeepIfLent(*buffer);
    buffer->storage = std::move(resized->storage);
    buffer->shared.reset();
  }
  return buffer.get();
}

void PlaceFrameBuffer(HWND window, std::shared_ptr<uint8_t> pixels) {
  BitmapObject *buffer = FrameBufferOf(window);
  if (!buffer || !pixels || pixels == buffer->shared)
    return;
  std::memcpy(pixels.get(), buffer->Bits(), size_t(buffer->stride) * size_t(buffer->height));
  KeepIfLent(*buffer);
  buffer->storage = std::vector<uint8_t>();
  buffer->shared = std::move(pixels);
}

void DropFrameBuffer(HWND window) {
  auto own = OwnContexts().find(window);
  if (own != OwnContexts().end()) {
    DeleteDC(own->second);
    OwnContexts().erase(own);
  }
  auto buffer = FrameBuffers().find(window);
  if (buffer != FrameBuffers().end() && buffer->second)
    KeepIfLent(*buffer->second);
  FrameBuffers().erase(window);
}

uint8_t *LendWindowPixels(HWND window, int width, int height) {
  BitmapObject *buffer = IsWindow(window) ? FrameBufferOf(window) : nullptr;
  if (!buffer || buffer->width != width || buffer->height != height || buffer->bitsPerPixel != 32 ||
      buffer->bottomUp || buffer->stride != width * 4)
    return nullptr;
  uint8_t *pixels = buffer->Bits();
  LentPixels().try_emplace(pixels); // its memory stays with the window while it shows them
  return pixels;
}

void GiveBackWindowPixels(uint8_t *pixels) { LentPixels().erase(pixels); }

void SetPresentHook(void (*hook)(HWND)) { presentHook = hook; }

bool PresentThroughHook(HWND window) {
  if (!presentHook)
    return false;
  presentHook(window);
  return true;
}

void PresentFrameBuffer(HWND window, const RECT *changed) {
  if (presentHook)
    presentHook(window);
  else if (changed)
    MarkScreenChanged(window, *changed);
  else
    MarkScreenPending(window);
}

HDC OwnDcOf(HWND window) {
  auto found = OwnContexts().find(window);
  return found == OwnContexts().end() ? nullptr : found->second;
}
} // namespace compat

HDC GetDC(HWND window) {
  if (!window)
    return DesktopDC();
  compat::BitmapObject *buffer = compat::FrameBufferOf(window);
  if (!buffer)
    return nullptr;
  if (HDC own = compat::OwnDcOf(window))
    return own;
  HDC dc = compat::CreateFixedDC(buffer, window);
  compat::WindowRecord *record = compat::FindWindowRecord(window);
  if (record && (record->classStyle & CS_OWNDC))
    OwnContexts()[window] = dc;
  return dc;
}

int ReleaseDC(HWND window, HDC dc) {
  if (dc == DesktopDC())
    return 1;
  compat::DeviceContext *context = compat::Dc(dc);
  if (!context || !context->fixedBitmap || context->window != window)
    return 0;
  // A painting context drew only inside its paint area; a window's own context may also
  // have drawn between paints, so its release shows the whole window.
  const bool own = dc == compat::OwnDcOf(window), onlyPainted = context->painting && !own;
  const RECT area = context->paintArea;
  if (!own) // an own context stays with its window
    DeleteDC(dc);
  compat::PresentFrameBuffer(window, onlyPainted ? &area : nullptr);
  return 1;
}

int GetDeviceCaps(HDC dc, int index) {
  if (int printer = 0; compat::PrinterDeviceCaps(dc, index, printer))
    return printer;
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
