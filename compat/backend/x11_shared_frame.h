// Frame buffers in X shared memory (internal): a host window of the frame's own size shows
// the pixels the program draws in, with no copy.
#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Window;

namespace compat {
// Pixels of width x height (B, G, R, x; rows top-down, width * 4 bytes apart) that the
// host window's X server reads itself; the same pixels while the window and the size stay,
// null off X11, on a server elsewhere or of another pixel layout.
std::shared_ptr<uint8_t> SharedFramePixels(SDL_Window *window, int width, int height);
// Shows the rectangles of `pixels` in the window, when they are its shared pixels; false
// otherwise. Returns once the server has them.
bool ShowSharedFrame(SDL_Window *window, const uint8_t *pixels, const std::vector<SDL_Rect> &rects);
// Where SharedFramePixels found no memory to share with the window's server: shows the
// rectangles of a frame of the window's size (rows top-down, `stride` bytes apart, B, G,
// R, x) with the server's plain image request, straight from the frame's pixels; false
// otherwise (off X11, another pixel layout). Returns once the server has them.
bool ShowFramePlainly(SDL_Window *window, const uint8_t *pixels, int stride, const std::vector<SDL_Rect> &rects);
// The window is going: its pixels stay valid for those who hold them.
void ForgetSharedFrame(SDL_Window *window);
} // namespace compat
