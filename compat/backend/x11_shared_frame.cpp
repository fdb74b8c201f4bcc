// A window's frame buffer in X shared memory: the program draws into the very pixels the X
// server reads, so showing a rectangle is one request with no copy on our side (the window
// surface of the windowing library would need the frame copied into it first). A server
// that shares no memory with us gets the frame's rows sent from the frame itself.
#include "backend/x11_shared_frame.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>
#include <map>
#include <set>

namespace compat {
namespace {
struct SharedImage {
  Display *display = nullptr;
  Window window = 0;
  GC gc = nullptr;
  XImage *image = nullptr;
  XShmSegmentInfo segment{};
  bool attached = false;
  int width = 0, height = 0;

  ~SharedImage() {
    // The windowing library keeps its display connection open for the program's life.
    if (attached)
      XShmDetach(display, &segment);
    if (image) {
      image->data = nullptr;
      XDestroyImage(image);
    }
    if (gc)
      XFreeGC(display, gc);
    if (segment.shmaddr && segment.shmaddr != reinterpret_cast<char *>(-1))
      shmdt(segment.shmaddr);
    if (attached || image || gc)
      XFlush(display);
  }
};

// The shared image each host window shows from; an image outlives its window while the
// frame buffer (or pixels lent from it) still draws in it.
std::map<SDL_Window *, std::weak_ptr<SharedImage>> images;
// Host windows whose server could not share an image with us: not asked again.
std::set<SDL_Window *> refusedWindows;

// A host window shown with plain image requests: its GC, null where the server's pixels
// are laid out otherwise than the frame's.
struct PlainTarget {
  Display *display = nullptr;
  Window window = 0;
  Visual *visual = nullptr;
  GC gc = nullptr;
};
std::map<SDL_Window *, PlainTarget> plainTargets;

bool refused = false;
int NoteRefusal(Display *, XErrorEvent *) {
  refused = true;
  return 0;
}

// Only a server on this machine reads our memory.
bool LocalDisplay(Display *display) {
  const char *name = XDisplayString(display);
  return name && (name[0] == ':' || std::strncmp(name, "unix:", 5) == 0);
}

bool HostOf(SDL_Window *sdl, Display *&display, Window &window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  display = info.info.x11.display;
  window = info.info.x11.window;
  return display && window;
}

// A 32-bit image of B, G, R, x bytes, as the frame buffer holds them; null where the server
// cannot share memory with us or its pixels are laid out otherwise.
std::shared_ptr<SharedImage> MakeImage(Display *display, Window window, int width, int height) {
  XWindowAttributes attributes;
  if (!LocalDisplay(display) || !XShmQueryExtension(display) || !XGetWindowAttributes(display, window, &attributes))
    return nullptr;
  Visual *visual = attributes.visual;
  if (attributes.depth != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
      visual->blue_mask != 0xFF)
    return nullptr;
  auto shared = std::make_shared<SharedImage>();
  SharedImage &s = *shared;
  s.display = display, s.window = window, s.width = width, s.height = height;
  s.image = XShmCreateImage(display, visual, 24, ZPixmap, nullptr, &s.segment, unsigned(width), unsigned(height));
  if (!s.image || s.image->bits_per_pixel != 32 || s.image->byte_order != LSBFirst ||
      s.image->bytes_per_line != width * 4)
    return nullptr;
  s.segment.shmid = shmget(IPC_PRIVATE, size_t(s.image->bytes_per_line) * size_t(height), IPC_CREAT | 0600);
  if (s.segment.shmid < 0)
    return nullptr;
  s.segment.shmaddr = s.image->data = static_cast<char *>(shmat(s.segment.shmid, nullptr, 0));
  if (s.segment.shmaddr == reinterpret_cast<char *>(-1)) {
    shmctl(s.segment.shmid, IPC_RMID, nullptr);
    return nullptr;
  }
  s.segment.readOnly = True;
  // A refusal (a server that cannot reach the segment) is an answer here, not a fault.
  XSync(display, False);
  refused = false;
  XErrorHandler before = XSetErrorHandler(NoteRefusal);
  const bool attached = XShmAttach(display, &s.segment) && (XSync(display, False), !refused);
  XSetErrorHandler(before);
  shmctl(s.segment.shmid, IPC_RMID, nullptr); // gone once both sides have let go
  if (!attached)
    return nullptr;
  s.attached = true;
  s.gc = XCreateGC(display, window, 0, nullptr);
  return s.gc ? shared : nullptr;
}
} // namespace

std::shared_ptr<uint8_t> SharedFramePixels(SDL_Window *sdl, int width, int height) {
  Display *display = nullptr;
  Window window = 0;
  if (!sdl || width <= 0 || height <= 0 || refusedWindows.count(sdl) || !HostOf(sdl, display, window))
    return nullptr;
  std::shared_ptr<SharedImage> image = images[sdl].lock();
  if (!image || image->window != window || image->width != width || image->height != height) {
    image = MakeImage(display, window, width, height);
    if (!image) {
      images.erase(sdl);
      refusedWindows.insert(sdl);
      return nullptr;
    }
    images[sdl] = image;
  }
  return std::shared_ptr<uint8_t>(image, reinterpret_cast<uint8_t *>(image->image->data));
}

bool ShowSharedFrame(SDL_Window *sdl, const uint8_t *pixels, const std::vector<SDL_Rect> &rects) {
  auto found = images.find(sdl);
  std::shared_ptr<SharedImage> image = found == images.end() ? nullptr : found->second.lock();
  if (!image || reinterpret_cast<const uint8_t *>(image->image->data) != pixels)
    return false;
  for (const SDL_Rect &r : rects)
    XShmPutImage(image->display, image->window, image->gc, image->image, r.x, r.y, r.x, r.y, unsigned(r.w),
                 unsigned(r.h), False);
  // Done once the server has read the pixels: the next frame may draw over them.
  XSync(image->display, False);
  return true;
}

bool ShowFramePlainly(SDL_Window *sdl, const uint8_t *pixels, int stride, const std::vector<SDL_Rect> &rects) {
  // Where memory can be shared, the windowing library's surface lies in it, which beats
  // sending the rows through the connection.
  if (!refusedWindows.count(sdl))
    return false;
  auto found = plainTargets.find(sdl);
  if (found == plainTargets.end()) {
    PlainTarget target;
    XWindowAttributes attributes;
    if (HostOf(sdl, target.display, target.window) && XGetWindowAttributes(target.display, target.window, &attributes) &&
        attributes.depth == 24 && attributes.visual->red_mask == 0xFF0000 && attributes.visual->green_mask == 0xFF00 &&
        attributes.visual->blue_mask == 0xFF) {
      target.visual = attributes.visual;
      target.gc = XCreateGC(target.display, target.window, 0, nullptr);
    }
    found = plainTargets.emplace(sdl, target).first;
  }
  PlainTarget &target = found->second;
  if (!target.gc)
    return false;
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl, &w, &h);
  // The image only describes the frame's own pixels; Xlib sends them as they lie.
  XImage *image = XCreateImage(target.display, target.visual, 24, ZPixmap, 0,
                               reinterpret_cast<char *>(const_cast<uint8_t *>(pixels)), unsigned(w), unsigned(h), 32,
                               stride);
  if (!image)
    return false;
  const bool laidOut = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
  if (laidOut)
    for (const SDL_Rect &r : rects)
      XPutImage(target.display, target.window, target.gc, image, r.x, r.y, r.x, r.y, unsigned(r.w), unsigned(r.h));
  image->data = nullptr;
  XDestroyImage(image);
  if (!laidOut) {
    XFreeGC(target.display, target.gc);
    target.gc = nullptr;
    return false;
  }
  XSync(target.display, False);
  return true;
}

void ForgetSharedFrame(SDL_Window *sdl) {
  images.erase(sdl);
  refusedWindows.erase(sdl);
  auto plain = plainTargets.find(sdl);
  if (plain != plainTargets.end()) {
    if (plain->second.gc)
      XFreeGC(plain->second.display, plain->second.gc);
    plainTargets.erase(plain);
  }
}
} // namespace compat
