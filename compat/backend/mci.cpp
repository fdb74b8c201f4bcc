// The digital-video device over movie files of our own format (see win32/mci.h). A
// movie is read whole when it opens; its position follows the millisecond clock from
// the moment it starts playing, so a test's fake clock drives it.
#include "win32/mci.h"
#include "backend/gdi_objects.h"
#include "backend/movie_host.h"
#include "backend/window_store.h"
#include "win32/files.h"
#include "win32/process.h"
#include "win32/time.h"
#include "win32/window.h"

#include "common/LittleEndian.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <strings.h>
#include <vector>

namespace {
const char kVideoType[] = "avivideo";
constexpr size_t kHeaderSize = 16;

struct Movie {
  int width = 0, height = 0, rate = 0;
  uint32_t frames = 0;
  std::vector<uint8_t> pixels; // every frame, B, G, R, x
};

struct Device {
  bool hasMovie = false;
  Movie movie;
  HWND window = nullptr;
  bool shown = true;
  RECT place{}; // left, top, width, height in the window's client area
  bool playing = false;
  DWORD startedAt = 0;
  DWORD position = 0; // frames played
  long shownFrame = -1;
};

std::map<MCIDEVICEID, Device> devices;
MCIDEVICEID nextDevice = 1;
bool videoAvailable = true;
bool moviesPaused = false;

// The movie of a file, or the reason it cannot be played.
MCIERROR ReadMovie(const char *windowsPath, Movie &movie) {
  std::string host = compat::HostPath(windowsPath);
  FILE *file = host.empty() ? nullptr : std::fopen(host.c_str(), "rb");
  if (!file)
    return MCIERR_FILE_NOT_FOUND;
  uint8_t header[kHeaderSize];
  bool ok = std::fread(header, 1, kHeaderSize, file) == kHeaderSize && std::memcmp(header, "VMOV", 4) == 0 &&
            GetLE16(header + 4) == 1;
  if (ok) {
    movie.width = static_cast<int>(GetLE16(header + 6));
    movie.height = static_cast<int>(GetLE16(header + 8));
    movie.rate = static_cast<int>(GetLE16(header + 10));
    movie.frames = GetLE32(header + 12);
    ok = movie.width >= 1 && movie.width <= compat::kMovieMaxSide && movie.height >= 1 &&
         movie.height <= compat::kMovieMaxSide && movie.rate >= 1 && movie.rate <= compat::kMovieMaxRate &&
         movie.frames >= 1 && movie.frames <= compat::kMovieMaxFrames;
  }
  // The frames must all be in the file before they are allocated: a header may promise
  // gigabytes.
  uint64_t bytes = ok ? uint64_t(movie.width) * uint64_t(movie.height) * 4 * movie.frames : 0;
  long start = ok ? std::ftell(file) : -1;
  if (ok && start >= 0 && std::fseek(file, 0, SEEK_END) == 0) {
    long end = std::ftell(file);
    ok = end >= start && uint64_t(end - start) >= bytes && std::fseek(file, start, SEEK_SET) == 0;
  } else {
    ok = false;
  }
  if (ok) {
    movie.pixels.resize(size_t(bytes));
    ok = std::fread(movie.pixels.data(), 1, movie.pixels.size(), file) == movie.pixels.size();
  }
  std::fclose(file);
  return ok ? 0 : MCIERR_INVALID_FILE;
}

DWORD Position(Device &d) {
  if (d.playing) {
    uint64_t elapsed = static_cast<DWORD>(timeGetTime() - d.startedAt);
    uint64_t frame = elapsed * static_cast<uint64_t>(d.movie.rate) / 1000;
    d.position = static_cast<DWORD>(std::min<uint64_t>(frame, d.movie.frames));
    d.playing = d.position < d.movie.frames; // the last frame stays where it was drawn
  }
  return d.position;
}

void DrawFrame(Device &d, long frame) {
  compat::BitmapObject *screen = IsWindow(d.window) ? compat::FrameBufferOf(d.window) : nullptr;
  if (!screen)
    return;
  const Movie &m = d.movie;
  const int width = std::min<int>(m.width, d.place.right), height = std::min<int>(m.height, d.place.bottom);
  const uint8_t *first = m.pixels.data() + size_t(frame) * size_t(m.width) * size_t(m.height) * 4;
  for (int y = 0; y < height; ++y) {
    const int screenY = d.place.top + y;
    if (screenY < 0 || screenY >= screen->height)
      continue;
    for (int x = 0; x < width; ++x) {
      const int screenX = d.place.left + x;
      if (screenX < 0 || screenX >= screen->width)
        continue;
      const uint8_t *p = first + (size_t(y) * size_t(m.width) + size_t(x)) * 4;
      screen->Put(screenX, screenY, uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16);
    }
  }
  d.shownFrame = frame;
  compat::MarkScreenPending(d.window);
}

void ShowFrame(Device &d) {
  if (!d.hasMovie || !d.window || !d.shown)
    return;
  if (!d.playing)
    return;
  DWORD position = Position(d);
  long frame = static_cast<long>(std::min<DWORD>(position, d.movie.frames - 1));
  if (frame != d.shownFrame)
    DrawFrame(d, frame);
}

MCIERROR Open(DWORD_PTR flags, MCI_DGV_OPEN_PARMSA *p) {
  Device device;
  if (flags & MCI_OPEN_TYPE) {
    if (!videoAvailable || !p->lpstrDeviceType || strcasecmp(p->lpstrDeviceType, kVideoType) != 0)
      return MCIERR_INVALID_DEVICE_NAME;
  }
  if (flags & MCI_OPEN_ELEMENT) {
    if (!p->lpstrElementName)
      return MCIERR_MISSING_PARAMETER;
    if (MCIERROR error = ReadMovie(p->lpstrElementName, device.movie))
      return error;
    device.hasMovie = true;
  } else if (!(flags & MCI_OPEN_TYPE)) {
    return MCIERR_MISSING_PARAMETER;
  }
  if (flags & MCI_DGV_OPEN_PARENT)
    device.window = p->hWndParent;
  device.place = {0, 0, device.movie.width, device.movie.height};
  p->wDeviceID = nextDevice++;
  devices[p->wDeviceID] = std::move(device);
  return 0;
}

MCIERROR Status(Device &d, DWORD_PTR flags, MCI_STATUS_PARMS *p) {
  if (!(flags & MCI_STATUS_ITEM))
    return MCIERR_MISSING_PARAMETER;
  ShowFrame(d);
  switch (p->dwItem) {
  case MCI_STATUS_LENGTH:
    p->dwReturn = d.movie.frames;
    return 0;
  case MCI_STATUS_POSITION:
    p->dwReturn = Position(d);
    return 0;
  case MCI_STATUS_MODE:
    Position(d); // notices the end
    p->dwReturn = !d.playing ? MCI_MODE_STOP : moviesPaused ? MCI_MODE_PAUSE : MCI_MODE_PLAY;
    return 0;
  default:
    return MCIERR_UNRECOGNIZED_COMMAND;
  }
}

MCIERROR Window(Device &d, DWORD_PTR flags, const MCI_DGV_WINDOW_PARMSA *p) {
  if (flags & MCI_DGV_WINDOW_HWND)
    d.window = p->hWnd;
  if (flags & MCI_DGV_WINDOW_STATE)
    d.shown = p->nCmdShow != SW_HIDE;
  return 0;
}

MCIERROR Command(Device &d, UINT command, DWORD_PTR flags, void *parameters) {
  switch (command) {
  case MCI_PLAY:
    d.playing = d.hasMovie;
    d.startedAt = timeGetTime();
    d.position = 0;
    d.shownFrame = -1;
    ShowFrame(d);
    return 0;
  case MCI_STATUS:
    return Status(d, flags, static_cast<MCI_STATUS_PARMS *>(parameters));
  case MCI_WINDOW:
    return Window(d, flags, static_cast<MCI_DGV_WINDOW_PARMSA *>(parameters));
  case MCI_WHERE:
    if (flags & MCI_DGV_WHERE_SOURCE)
      static_cast<MCI_DGV_RECT_PARMS *>(parameters)->rc = {0, 0, d.movie.width, d.movie.height};
    else
      static_cast<MCI_DGV_RECT_PARMS *>(parameters)->rc = d.place;
    return 0;
  case MCI_PUT:
    if ((flags & MCI_DGV_PUT_DESTINATION) && (flags & MCI_DGV_RECT)) {
      d.place = static_cast<MCI_DGV_RECT_PARMS *>(parameters)->rc;
      d.shownFrame = -1;
    }
    return 0;
  default:
    return MCIERR_UNRECOGNIZED_COMMAND;
  }
}
} // namespace

MCIERROR mciSendCommandA(MCIDEVICEID device, UINT command, DWORD_PTR flags, DWORD_PTR parameters) {
  void *block = reinterpret_cast<void *>(parameters);
  if (command == MCI_OPEN)
    return block ? Open(flags, static_cast<MCI_DGV_OPEN_PARMSA *>(block)) : MCIERR_NULL_PARAMETER_BLOCK;
  auto found = devices.find(device);
  if (found == devices.end())
    return MCIERR_INVALID_DEVICE_ID;
  if (command == MCI_CLOSE) {
    devices.erase(found);
    return 0;
  }
  if (!block && command != MCI_PLAY)
    return MCIERR_NULL_PARAMETER_BLOCK;
  return Command(found->second, command, flags, block);
}

namespace compat {
void SetVideoDeviceAvailable(bool available) { videoAvailable = available; }
void SetMoviesPaused(bool paused) { moviesPaused = paused; }
int OpenMovieDevices() { return static_cast<int>(devices.size()); }

void ShowMovieFrames() {
  for (auto &[id, device] : devices)
    ShowFrame(device);
}
} // namespace compat
