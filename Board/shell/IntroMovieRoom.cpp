#include "shell/IntroMovieRoom.h"
#include "shell/Shell.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "platform/globals.h"
#include "platform/pixel.h"
#include "shell/shellfuncs.h"
#include "platform/sysfuncs.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "win32/mci.h"
#include "win32/process.h"
#include "win32/user.h"

#include <cstdio>

namespace {
const int kStartWait = 120, kPollTicks = 30;

// Program-wide: set by a press or key, or when a movie cannot start.
bool gSkipMovie = false;
MCIDEVICEID gMovieDevice = 0;

VWindow *MainWindow() { return gApplication ? gApplication->GetWindow() : nullptr; }

HWND MainWindowHandle() {
  auto *window = dynamic_cast<Window *>(MainWindow());
  return window ? window->GetHandle() : nullptr;
}

template <class Block> MCIERROR Send(MCIDEVICEID device, UINT command, DWORD flags, Block *block) {
  return mciSendCommandA(device, command, flags, reinterpret_cast<DWORD_PTR>(block));
}

bool IsVideoDeviceAvailable() {
  MCI_DGV_OPEN_PARMSA open{};
  open.lpstrDeviceType = "avivideo";
  if (Send(0, MCI_OPEN, MCI_OPEN_TYPE, &open) != 0)
    return false;
  Send(open.wDeviceID, MCI_CLOSE, 0, static_cast<MCI_GENERIC_PARMS *>(nullptr)); // only a test: not kept open
  return true;
}

// The name itself when it exists, else the name on the disc's root.
bool FindMovie(const char *name, char *path, size_t size) {
  std::snprintf(path, size, "%s", name);
  if (FileExists(path))
    return true;
  if (gFramework.dataDiscDrive) {
    std::snprintf(path, size, "%c:\\%s", gFramework.dataDiscDrive, name);
    if (FileExists(path))
      return true;
  }
  DebugPrintf("Could not find movie %s\r\n", path);
  return false;
}

void CentreMovie(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  MCI_DGV_RECT_PARMS where{};
  Send(gMovieDevice, MCI_WHERE, MCI_DGV_WHERE_SOURCE, &where);
  const LONG width = where.rc.right, height = where.rc.bottom;
  MCI_DGV_PUT_PARMS put{};
  put.rc = {client.right / 2 - width / 2, client.bottom / 2 - height / 2, width, height};
  Send(gMovieDevice, MCI_PUT, MCI_DGV_PUT_DESTINATION | MCI_DGV_RECT, &put);
}

bool OpenMovie(HWND window, const char *name) {
  char path[MAX_PATH];
  if (!name || !FindMovie(name, path, sizeof path))
    return false;
  MCI_DGV_OPEN_PARMSA open{};
  open.lpstrElementName = path;
  open.dwStyle = WS_CHILD;
  open.hWndParent = window;
  if (Send(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_DGV_OPEN_WS | MCI_DGV_OPEN_PARENT, &open) != 0)
    return false;
  gMovieDevice = open.wDeviceID;
  MCI_DGV_WINDOW_PARMSA show{};
  show.hWnd = window;
  show.nCmdShow = SW_SHOW;
  Send(gMovieDevice, MCI_WINDOW, MCI_DGV_WINDOW_HWND | MCI_DGV_WINDOW_STATE, &show);
  CentreMovie(window);
  return true;
}

void StartMovie() { Send(gMovieDevice, MCI_PLAY, 0, static_cast<MCI_PLAY_PARMS *>(nullptr)); }

DWORD StatusOf(DWORD item) {
  MCI_STATUS_PARMS status{};
  status.dwItem = item;
  Send(gMovieDevice, MCI_STATUS, MCI_STATUS_ITEM, &status);
  return static_cast<DWORD>(status.dwReturn);
}

bool IsMovieFinished() {
  const DWORD length = StatusOf(MCI_STATUS_LENGTH), position = StatusOf(MCI_STATUS_POSITION),
              mode = StatusOf(MCI_STATUS_MODE);
  if (mode == MCI_MODE_PAUSE || mode == MCI_MODE_NOT_READY || mode == MCI_MODE_STOP)
    return true;
  return position >= length;
}

void CloseMovie() {
  if (gMovieDevice)
    Send(gMovieDevice, MCI_CLOSE, 0, static_cast<MCI_GENERIC_PARMS *>(nullptr));
  gMovieDevice = 0;
  if (HWND window = MainWindowHandle()) {
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
  }
}

// Opens and starts a movie; the next state follows after the first wait, or at once
// with the skip flag set when the movie cannot start.
void PlayMovie(vokScript &script, const char *name, int nextState) {
  if (OpenMovie(MainWindowHandle(), name)) {
    StartMovie();
    script.QueueState(nextState, kStartWait);
  } else {
    gSkipMovie = true;
    script.QueueState(nextState, 0);
  }
}

// True when the movie is over; else polls again later in the same state.
bool MovieOver(vokScript &script) {
  if (VWindow *window = MainWindow())
    window->EnableBlitting();
  gSkipMovie = gSkipMovie || IsMovieFinished();
  if (!gSkipMovie) {
    script.QueueState(script.GetState(), kPollTicks);
    return false;
  }
  CloseMovie();
  gSkipMovie = false;
  return true;
}

int RoomAfterIntro() {
  Shell *shell = GetProductShell();
  VIniFile *settings = gApplication ? gApplication->GetIniFile() : nullptr;
  return settings ? settings->GetInt("Room", shell->GetMainRoom()) : shell->GetMainRoom();
}
} // namespace

IntroMovieRoom::IntroMovieRoom() {
  gSkipMovie = false;
  SetBackgroundColor(0, 0, 0);
  if (VWindow *window = MainWindow()) {
    window->RedrawAll();
    window->DisableBlitting(); // the frame buffer stays off the video while it plays
  }
}

IntroMovieRoom::~IntroMovieRoom() {
  CloseMovie();
  if (VWindow *window = MainWindow())
    window->EnableBlitting();
}

bool IntroMovieRoom::Init() {
  bool ok = Room::Init();
  if (gShell && gShell->GetPlanes().Size() > 0)
    if (vokPlane *plane = gShell->GetMainPlane())
      plane->FillRect(0, 0, plane->GetWidth(), plane->GetHeight(), MakeColor(0, 0, 0, 255), kPixelBlend);
  SetScript(new IntroMovieRoomScript);
  return ok;
}

void IntroMovieRoom::HandleEvent(vokEvent *event) {
  if (event->type == kEventMousePressed || event->type == kEventKeyTyped)
    gSkipMovie = true;
}

void IntroMovieRoomScript::HandleState() {
  Shell *shell = GetProductShell();
  switch (GetState()) {
  case 0: {
    if (IsVideoDeviceAvailable())
      PlayMovie(*this, shell->GetLogoMovieName(), 1);
    else {
      gSkipMovie = true;
      QueueState(1, 0);
    }
    VWindow *window = MainWindow();
    vokPlane *plane = shell->GetMainPlane();
    if (window && plane)
      window->BlitRect({0, 0, plane->GetWidth(), 5});
    break;
  }
  case 1:
    if (MovieOver(*this))
      QueueState(2, 0);
    break;
  case 2:
    if (VWindow *window = MainWindow())
      window->RedrawAll();
    PlayMovie(*this, shell->GetMovieName(), 3);
    break;
  case 3:
    if (MovieOver(*this))
      shell->NewRoom(RoomAfterIntro());
    break;
  }
}
