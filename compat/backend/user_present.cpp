// Shows a desktop window's frame buffer in its SDL window: one streaming texture per
// window, copied whole on every present, scaled to a host window of another size (full
// screen). Nothing happens headless.
#include "backend/gdi_objects.h"
#include "backend/sdl_host.h"
#include "backend/window_store.h"

#include <SDL.h>

namespace compat {
namespace {
const char *kTextureKey = "compat.frame";

SDL_Texture *TextureFor(SDL_Window *window, SDL_Renderer *renderer, int width, int height) {
  auto *texture = static_cast<SDL_Texture *>(SDL_GetWindowData(window, kTextureKey));
  int w = 0, h = 0;
  if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == width && h == height)
    return texture;
  if (texture)
    SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  SDL_SetWindowData(window, kTextureKey, texture);
  return texture;
}
} // namespace

void PresentDesktopWindow(HWND handle) {
  SDL_Window *window = SdlWindowOf(handle);
  BitmapObject *frame = window && !IsHeadless() ? FrameBufferOf(handle) : nullptr;
  if (!frame)
    return;
  SDL_Renderer *renderer = SDL_GetRenderer(window);
  if (!renderer)
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture *texture = renderer ? TextureFor(window, renderer, frame->width, frame->height) : nullptr;
  if (!texture)
    return;
  SDL_UpdateTexture(texture, nullptr, frame->storage.data(), frame->stride);
  // A host window of another size (full screen) shows the picture scaled with its shape
  // kept, centred between black borders; SDL maps the mouse back to picture coordinates.
  SDL_RenderSetLogicalSize(renderer, frame->width, frame->height);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}
} // namespace compat
