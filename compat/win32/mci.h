// The multimedia library's media control interface, as far as the intro movie sends it:
// a digital-video device that opens, places, plays, reports and closes a movie. Movies
// are files of our own simple format (below); frames are drawn into the parent window's
// frame buffer as the clock runs, and the status reports the stopped mode once the last
// frame has played.
//
// Movie file, every field little-endian:
//   0  4 bytes  "VMOV"
//   4  u16      version, 1
//   6  u16      width  (1 to 1024)
//   8  u16      height (1 to 1024)
//  10  u16      frames a second (1 to 100)
//  12  u32      frame count (1 to 10000)
//  16  frames, each width x height pixels of B, G, R, x, top row first
#pragma once
#include "win32/types.h"

namespace compat {
// The format's limits, which the data-set builder that writes the movies keeps to.
constexpr int kMovieMaxSide = 1024, kMovieMaxRate = 100;
constexpr uint32_t kMovieMaxFrames = 10000;
} // namespace compat

typedef UINT MCIDEVICEID;
typedef DWORD MCIERROR;
typedef uintptr_t DWORD_PTR;

// Commands
#define MCI_OPEN 0x0803u
#define MCI_CLOSE 0x0804u
#define MCI_PLAY 0x0806u
#define MCI_STATUS 0x0814u
#define MCI_PUT 0x0842u
#define MCI_WINDOW 0x0841u
#define MCI_WHERE 0x0843u

// Flags
#define MCI_NOTIFY 0x00000001u
#define MCI_WAIT 0x00000002u
#define MCI_OPEN_ELEMENT 0x00000200u
#define MCI_OPEN_TYPE 0x00002000u
#define MCI_STATUS_ITEM 0x00000100u
#define MCI_DGV_OPEN_WS 0x00010000u
#define MCI_DGV_OPEN_PARENT 0x00020000u
#define MCI_DGV_WINDOW_HWND 0x00010000u
#define MCI_DGV_WINDOW_STATE 0x00040000u
#define MCI_DGV_RECT 0x00010000u
#define MCI_DGV_WHERE_SOURCE 0x00020000u
#define MCI_DGV_PUT_DESTINATION 0x00040000u

// Status items and modes
#define MCI_STATUS_LENGTH 0x00000001u
#define MCI_STATUS_POSITION 0x00000002u
#define MCI_STATUS_MODE 0x00000004u
#define MCI_MODE_NOT_READY 524u
#define MCI_MODE_STOP 525u
#define MCI_MODE_PLAY 526u
#define MCI_MODE_PAUSE 529u

// Errors (0 is success)
#define MCIERR_INVALID_DEVICE_ID 257u
#define MCIERR_UNRECOGNIZED_COMMAND 261u
#define MCIERR_INVALID_DEVICE_NAME 263u
#define MCIERR_FILE_NOT_FOUND 275u
#define MCIERR_INVALID_FILE 296u
#define MCIERR_NULL_PARAMETER_BLOCK 297u
#define MCIERR_MISSING_PARAMETER 273u

struct MCI_GENERIC_PARMS {
  DWORD_PTR dwCallback;
};

struct MCI_DGV_OPEN_PARMSA {
  DWORD_PTR dwCallback;
  MCIDEVICEID wDeviceID; // out
  LPCSTR lpstrDeviceType;
  LPCSTR lpstrElementName;
  LPCSTR lpstrAlias;
  DWORD dwStyle;
  HWND hWndParent;
};

struct MCI_DGV_WINDOW_PARMSA {
  DWORD_PTR dwCallback;
  HWND hWnd;
  UINT nCmdShow;
  LPCSTR lpstrText;
};

// MCI_WHERE and MCI_PUT: left and top, then width and height in right and bottom.
struct MCI_DGV_RECT_PARMS {
  DWORD_PTR dwCallback;
  RECT rc;
};
typedef MCI_DGV_RECT_PARMS MCI_DGV_PUT_PARMS;

struct MCI_PLAY_PARMS {
  DWORD_PTR dwCallback;
  DWORD dwFrom;
  DWORD dwTo;
};

struct MCI_STATUS_PARMS {
  DWORD_PTR dwCallback;
  DWORD_PTR dwReturn; // out; length and position in frames
  DWORD dwItem;
  DWORD dwTrack;
};

MCIERROR mciSendCommandA(MCIDEVICEID device, UINT command, DWORD_PTR flags, DWORD_PTR parameters);

namespace compat {
// Tests: false makes the digital-video device type unknown, as on a machine without it.
void SetVideoDeviceAvailable(bool available);
// Tests: playing devices report the paused mode, as when another program paused them.
void SetMoviesPaused(bool paused);
// Devices opened and not yet closed (tests check that every open is closed).
int OpenMovieDevices();
} // namespace compat
