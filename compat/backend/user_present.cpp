// Shows a window's frame buffer in its SDL window, only the rectangles that changed since
// the last present. A host window of the frame's own size on a local X server shows the
// frame from shared memory, which the frame buffer draws in (no copy); on another X server
// the changed rectangles are sent from the frame's own rows; elsewhere it gets the changed
// rows copied once into its surface; only those rectangles go to the display.
// A host window of another size (full screen, the handheld's doubled screen) shows the
// picture scaled through one streaming texture. Nothing happens headless.
#include "backend/gdi_objects.h"
#include "backend/sdl_host.h"
#include "backend/window_store.h"
#include "backend/x11_shared_frame.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace compat {
namespace {
const char *kTextureKey = "compat.frame", *kShapeKey = "compat.shape";

SDL_Texture *TextureFor(SDL_Window *window, SDL_Renderer *renderer, int width, int height, bool &fresh) {
  auto *texture = static_cast<SDL_Texture *>(SDL_GetWindowData(window, kTextureKey));
  int w = 0, h = 0;
  fresh = false;
  if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == width && h == height)
    return texture;
  if (texture)
    SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  SDL_SetWindowData(window, kTextureKey, texture);
  fresh = true;
  return texture;
}

// The changed rectangles inside the frame, or the whole frame.
std::vector<SDL_Rect> Clipped(const BitmapObject &frame, const std::vector<RECT> &changed, bool whole) {
  std::vector<SDL_Rect> out;
  if (whole) {
    out.push_back({0, 0, frame.width, frame.height});
    return out;
  }
  for (const RECT &r : changed) {
    int left = std::max(0, int(r.left)), top = std::max(0, int(r.top));
    int right = std::min(frame.width, int(r.right)), bottom = std::min(frame.height, int(r.bottom));
    if (right > left && bottom > top)
      out.push_back({left, top, right - left, bottom - top});
  }
  return out;
}

const uint8_t *PixelAt(const BitmapObject &frame, int x, int y) {
  return const_cast<BitmapObject &>(frame).Row(y) + size_t(x) * 4;
}

// Frame and host window of one size: the rows go straight into the window's surface.
bool ShowOnSurface(SDL_Window *window, const BitmapObject &frame, const std::vector<SDL_Rect> &rects) {
  SDL_Surface *surface = SDL_GetWindowSurface(window);
  if (!surface || surface->w != frame.width || surface->h != frame.height || surface->format->BytesPerPixel != 4 ||
      (surface->format->format != SDL_PIXELFORMAT_XRGB8888 && surface->format->format != SDL_PIXELFORMAT_ARGB8888))
    return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
    return false;
  for (const SDL_Rect &r : rects)
    for (int y = r.y; y < r.y + r.h; ++y)
      std::memcpy(static_cast<uint8_t *>(surface->pixels) + size_t(y) * surface->pitch + size_t(r.x) * 4,
                  PixelAt(frame, r.x, y), size_t(r.w) * 4);
  if (SDL_MUSTLOCK(surface))
    SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size()));
  return true;
}

// Another size: the picture scaled with its shape kept, centred between black borders; SDL
// maps the mouse back to picture coordinates. At a whole-number scale only the changed
// rectangles are scaled and sent; at another the whole picture, so no seams show.
void ShowScaled(SDL_Window *window, SDL_Renderer *renderer, const BitmapObject &frame, std::vector<SDL_Rect> rects,
                bool whole) {
  bool fresh = false;
  SDL_Texture *texture = TextureFor(window, renderer, frame.width, frame.height, fresh);
  if (!texture)
    return;
  if (fresh)
    rects.assign(1, SDL_Rect{0, 0, frame.width, frame.height}), whole = true;
  for (const SDL_Rect &r : rects)
    if (!frame.bottomUp)
      SDL_UpdateTexture(texture, &r, PixelAt(frame, r.x, r.y), frame.stride);
    else
      for (int y = r.y; y < r.y + r.h; ++y) {
        SDL_Rect row{r.x, y, r.w, 1};
        SDL_UpdateTexture(texture, &row, PixelAt(frame, r.x, y), frame.stride);
      }
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  const int scale = std::min(w / frame.width, h / frame.height);
  const bool wholeNumber = scale >= 1 && (w == frame.width * scale || h == frame.height * scale);
  if (whole || !wholeNumber) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    return;
  }
  // The software renderer draws into the window's surface: the scaled rectangles go out alone.
  const int left = (w - frame.width * scale) / 2, top = (h - frame.height * scale) / 2;
  std::vector<SDL_Rect> shown;
  for (const SDL_Rect &r : rects) {
    SDL_RenderCopy(renderer, texture, &r, &r);
    shown.push_back({left + r.x * scale, top + r.y * scale, r.w * scale, r.h * scale});
  }
  SDL_RenderFlush(renderer);
  SDL_UpdateWindowSurfaceRects(window, shown.data(), int(shown.size()));
}
} // namespace

void PresentBitmap(HWND handle, const BitmapObject &frame, const std::vector<RECT> &changed, bool whole) {
  SDL_Window *window = SdlWindowOf(handle);
  if (!window || IsHeadless() || frame.bitsPerPixel != 32)
    return;
  // One renderer a window, SDL's software one (see sdl_host.cpp); its logical size maps the
  // mouse when the picture is scaled.
  SDL_Renderer *renderer = SDL_GetRenderer(window);
  if (!renderer)
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer)
    return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  const bool scaled = w != frame.width || h != frame.height;
  // A new frame or host window size shows the whole picture again (the host's surface is new).
  const uint64_t shape = (uint64_t(frame.width & 0x3FFF) << 42 | uint64_t(frame.height & 0x3FFF) << 28 |
                          uint64_t(w & 0x3FFF) << 14 | uint64_t(h & 0x3FFF)) + 1;
  static_assert(sizeof(void *) == 8, "the shape is kept in a window's data pointer");
  if (reinterpret_cast<uint64_t>(SDL_GetWindowData(window, kShapeKey)) != shape) {
    SDL_SetWindowData(window, kShapeKey, reinterpret_cast<void *>(shape));
    SDL_RenderSetLogicalSize(renderer, frame.width, frame.height);
    whole = true;
  }
  std::vector<SDL_Rect> rects = Clipped(frame, changed, whole);
  if (rects.empty())
    return;
  if (scaled)
    ShowScaled(window, renderer, frame, rects, whole);
  else if (!ShowSharedFrame(window, frame.Bits(), rects) &&
           (frame.bottomUp || !ShowFramePlainly(window, frame.Bits(), frame.stride, rects)) &&
           !ShowOnSurface(window, frame, rects))
    ShowScaled(window, renderer, frame, {{0, 0, frame.width, frame.height}}, true);
}

void PresentDesktopWindow(HWND handle, const std::vector<RECT> &changed, bool whole) {
  SDL_Window *window = SdlWindowOf(handle);
  if (!window || IsHeadless())
    return;
  BitmapObject *frame = FrameBufferOf(handle);
  if (!frame)
    return;
  // A host window of the frame's size shows it from shared memory: the frame moves there once.
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w == frame->width && h == frame->height && frame->bitsPerPixel == 32 && !frame->bottomUp &&
      frame->stride == frame->width * 4)
    PlaceFrameBuffer(handle, SharedFramePixels(window, frame->width, frame->height));
  PresentBitmap(handle, *frame, changed, whole);
}
} // namespace compat
