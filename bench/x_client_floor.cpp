/*
 * Measures how fast a plain X client can show whole frames, as a floor for other rows. Open either
 * gets everything it needs or fails, and on failure the constructor drops the client, so that
 * later Sample calls return at once and the best time keeps its start value. On success one frame
 * is drawn untimed and 200 are sampled; further Sample calls add to the same best time and
 * processor total.
 */
#include "x_client_floor.h"

#include <benchmark/benchmark.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace {
// An Xlib error handler gets no pointer of the caller's, so it reports through this global.
bool refused = false;
int NoteRefusal(Display *, XErrorEvent *) {
  refused = true;
  return 0;
}
} // namespace

struct XClientFloor::Client {
  Display *display = nullptr;
  Window window = 0;
  GC gc = nullptr;
  XImage *image = nullptr;
  XShmSegmentInfo segment{};
  bool attached = false, ownScreen = false;
  int width = 0, height = 0;
  unsigned char grey = 0x40;

  // Open can stop at any step, so each resource is checked before its release. The connection
  // closes last because the other X calls need it.
  ~Client() {
    if (attached)
      XShmDetach(display, &segment);
    if (image) {
      image->data = nullptr;
      XDestroyImage(image);
    }
    if (segment.shmaddr && segment.shmaddr != reinterpret_cast<char *>(-1))
      shmdt(segment.shmaddr);
    if (gc)
      XFreeGC(display, gc);
    if (window)
      XDestroyWindow(display, window);
    if (display)
      XCloseDisplay(display);
  }

  bool Open(int w, int h) {
    width = w, height = h;
    display = XOpenDisplay(nullptr);
    // Only a server on this machine reads our memory.
    const char *name = display ? XDisplayString(display) : nullptr;
    if (!name || name[0] != ':' || !XShmQueryExtension(display))
      return false;
    ownScreen = ScreenCount(display) > 1;
    const int screen = ownScreen ? 1 : DefaultScreen(display);
    Visual *visual = DefaultVisual(display, screen);
    if (DefaultDepth(display, screen) != 24 || visual->red_mask != 0xFF0000 || visual->blue_mask != 0xFF)
      return false;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    // Alone on its screen at its corner; on a shared screen at the far corner.
    const int x = ownScreen ? 0 : std::max(0, DisplayWidth(display, screen) - w);
    const int y = ownScreen ? 0 : std::max(0, DisplayHeight(display, screen) - h);
    window = XCreateWindow(display, RootWindow(display, screen), x, y, unsigned(w), unsigned(h), 0, 24, InputOutput,
                           visual, CWOverrideRedirect, &attributes);
    gc = XCreateGC(display, window, 0, nullptr);
    image = XShmCreateImage(display, visual, 24, ZPixmap, nullptr, &segment, unsigned(w), unsigned(h));
    // Frame fills width * height * 4 bytes in one go, which is right only for rows without
    // padding.
    if (!image || image->bits_per_pixel != 32 || image->bytes_per_line != w * 4)
      return false;
    segment.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
    if (segment.shmid < 0)
      return false;
    segment.shmaddr = image->data = static_cast<char *>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = True;
    // A server that cannot reach the segment answers with an error: no floor then.
    refused = false;
    XErrorHandler before = XSetErrorHandler(NoteRefusal);
    attached = segment.shmaddr != reinterpret_cast<char *>(-1) && XShmAttach(display, &segment);
    XMapRaised(display, window);
    // X errors arrive later than the request that caused them. Waiting here brings a refused
    // attach to NoteRefusal before the old handler returns; Xlib's default one ends the program.
    XSync(display, False);
    XSetErrorHandler(before);
    attached = attached && !refused;
    // The segment is marked for removal once both sides have had their chance to attach; it lives
    // until the last of them detaches, even after a crash.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    XWindowAttributes state{};
    return attached && XGetWindowAttributes(display, window, &state) && state.map_state == IsViewable;
  }

  void Frame() {
    grey ^= 1; // a new frame each time, as the row's; the C library's memset is the fastest fill
    std::memset(image->data, grey, size_t(width) * size_t(height) * 4);
    XShmPutImage(display, window, gc, image, 0, 0, 0, 0, unsigned(width), unsigned(height), False);
    XSync(display, False);
  }
};

XClientFloor::XClientFloor(int width, int height) : client_(std::make_unique<Client>()) {
  if (!client_->Open(width, height)) {
    client_.reset();
    return;
  }
  client_->Frame(); // warmed
  Sample(200);
}

// Defined here because unique_ptr needs the complete Client to delete it.
XClientFloor::~XClientFloor() = default;

bool XClientFloor::OwnScreen() const { return client_ && client_->ownScreen; }

void XClientFloor::Sample(int frames) {
  if (!client_)
    return;
  using Clock = std::chrono::steady_clock;
  timespec cpuStart{}, cpuEnd{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuStart);
  for (int i = 0; i < frames; ++i) {
    const auto start = Clock::now();
    client_->Frame();
    benchmark::ClobberMemory();
    best_ = std::min(best_, std::chrono::duration<double>(Clock::now() - start).count());
  }
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuEnd);
  // The nanosecond part may be negative: from 1.9 s to 2.1 s gives 1 - 0.8 = 0.2 s.
  cpuSeconds_ += double(cpuEnd.tv_sec - cpuStart.tv_sec) + 1e-9 * double(cpuEnd.tv_nsec - cpuStart.tv_nsec);
  frames_ += frames;
}
