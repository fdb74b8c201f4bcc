/*
 * Answers the framework's calls by passing them on to the shell, its globals or free functions of
 * the same name. The single ShellHost has no fields; what it says comes from gShell,
 * gCurrentShellRoom, gApplication and gShellGlobals, and calls that can come before a shell exists
 * have a fallback answer. The start-up and shutdown calls ask GetProductShell instead of gShell.
 * RegisterShellHost hands the object to the framework.
 */
#include "shell/shellhost.h"
#include "platform/FrameworkHost.h"
#include "common/Random.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "shell/eventpost.h"
#include "platform/globals.h"
#include "shell/redraw.h"
#include "shell/shellfuncs.h"
#include "shell/shellglobals.h"
#include "shell/startphases.h"
#include "platform/sysfuncs.h"
#include "shell/vokmessagebox.h"
#include "voklib/vokroom.h"
#include "platform/WinOS/Window.h"
#include "win32/msgbox.h"

#include <cstdio>

namespace {
const int kIntroMovieRoom = 1001, kExitScreenRoom = 1100;

class ShellHost : public FrameworkHost {
public:
  // Once a room exists in a window on the screen the box is the program's own, drawn in the
  // window; before that it is the system's, owned by the program's window once that shows
  // (a box drawn into a window not shown yet could never be seen nor answered).
  int ShowMessageBox(const char *text, const char *caption, unsigned int style, int extra) override {
    // A window of another class gives null here and so counts as not shown.
    auto *window = gApplication ? dynamic_cast<Window *>(gApplication->GetWindow()) : nullptr;
    const bool shown = window && window->IsVisible();
    if (Room *room = gCurrentShellRoom; room && shown)
      if (vokMessageBox *box = room->CreateMessageBox()) {
        // The answer has to be read before DestroyMessageBox takes the box away. When
        // CreateMessageBox gives null, the system box below is used.
        box->Run(caption, text, style, extra);
        int answer = box->GetAnswer();
        room->DestroyMessageBox(box);
        return answer;
      }
    return MessageBoxA(shown ? window->GetHandle() : nullptr, text, caption, style);
  }

  const char *GetShellString(const char *key) override {
    VOK_ASSERT(gShell);
    // Without a shell the key itself comes back, so the caller still has a text to show.
    return gShell ? gShell->GetString(key) : key;
  }

  const char *GetPlatformShellString(const char *key) override {
    VOK_ASSERT(gShell);
    static char platformKey[256]; // the text may be the key itself
    // Platform code 2 turns a key SID_X into SID_X_WIN, any other code into SID_X_MAC. The buffer
    // is shared, so a returned key holds until the next call.
    std::snprintf(platformKey, sizeof platformKey, "%s_%s", key, gFramework.platformCode == 2 ? "WIN" : "MAC");
    return gShell ? gShell->GetString(platformKey) : "";
  }

  char *CopyShellString(const char *key, char *buffer, int size) override {
    // With nothing to copy from or no room to copy to, the buffer comes back as it was.
    if (!gShell || !buffer || size <= 0)
      return buffer;
    return gShell->CopyString(key, buffer, size);
  }

  const char *GetDiscEjectedMessage() override { return GetShellString("SID_SHELL_CDEJECTEDMESSAGE"); }
  const char *GetDiscEjectedTitle() override { return GetShellString("SID_SHELL_CDEJECTED"); }
  const char *GetProductTitle() override { return gShellGlobals.productTitle; }
  const char *GetWindowBaseTitle() override { return gShellGlobals.windowBaseTitle; }
  const char *GetMarkerFileName() override { return gShellGlobals.markerFileName; }
  const char *GetHelpFileName() override { return gShellGlobals.helpFileName; }

  int RandomNumber(int n) override {
    // A negative n must stop here: the cast to unsigned below would turn it into a huge range.
    if (n <= 0 || !gApplication || !gApplication->GetRandom())
      return 0;
    return static_cast<int>(gApplication->GetRandom()->Next(static_cast<uint32_t>(n)));
  }

  bool IsDebugToggleOn() override { return DebugToggle; }

  void DropFile(const char *path) override {
    if (gShell)
      gShell->DropFile(path);
  }

  bool IsModalDialogOpen() override { return gShell && gShell->GetModalPlane(); }

  void ConfirmQuit() override {
    // While a modal dialog is open the request is dropped, so no second question can be stacked on
    // it.
    if (!gShell || IsModalDialogOpen())
      return;
    VIniFile *settings = gApplication ? gApplication->GetIniFile() : nullptr;
    // The program's default, then the last value read, stands while the key is absent.
    bool &confirmQuit = gShellGlobals.confirmQuit;
    bool confirm = confirmQuit = settings ? settings->GetBool("confirmQuit", confirmQuit) : confirmQuit;
    int room = gShell->GetCurrentRoomNum();
    // In rooms 1001 and 1100 this is true whatever the setting says; elsewhere it is true when
    // confirmQuit is off.
    bool now = !confirm || room == kIntroMovieRoom || room == kExitScreenRoom;
    gShell->RequestQuit(now);
  }

  // Unlike ConfirmQuit, this looks neither at the setting nor at an open dialog.
  void EndSession() override {
    if (gShell)
      gShell->RequestQuit(true);
  }

  bool CanToggleFullScreen() override {
    if (!gShell || !gCurrentRoom)
      return false;
    int room = gShell->GetCurrentRoomNum();
    return room != kIntroMovieRoom && room != kExitScreenRoom;
  }

  // The leading :: picks the free function. Without it this method, and those below written the
  // same way, would call themselves without end.
  void PostMouseMoveEvent(int x, int y) override { ::PostMouseMoveEvent(x, y); }
  void PostMouseButtonEvent(VWindow *window, int x, int y, bool rightButton, bool pressed) override {
    ::PostMouseButtonEvent(window, x, y, rightButton, pressed);
  }
  void PostMouseWheelEvent(VWindow *window, int x, int y, int wheelDelta) override {
    ::PostMouseWheelEvent(window, x, y, wheelDelta);
  }
  void PostKeyEvent(VWindow *window, int character, bool down, bool up) override {
    ::PostKeyEvent(window, character, down, up);
  }
  void PostSpecialKeyEvent(VWindow *window, int virtualKey, bool down, bool up) override {
    ::PostSpecialKeyEvent(window, virtualKey, down, up);
  }

  void RedrawRectBelowPlane(VWindow *window, const RECT &rect, vokPlane *startPlane) override {
    ::RedrawRectBelowPlane(window, rect, startPlane);
  }
  void RedrawRectAbovePlane(VWindow *window, const RECT &rect, vokPlane *plane, vokPlane *stopPlane) override {
    ::RedrawRectAbovePlane(window, rect, plane, stopPlane);
  }
  void RedrawWindowRect(VWindow *window, const RECT &rect) override { ::RedrawWindowRect(window, rect); }

  bool CreateApplicationAndShell() override { return ::CreateApplicationAndShell(); }
  bool RegisterResourceFolders() override { return ::RegisterResourceFolders(); }
  bool RegisterPackageFiles() override { return ::RegisterPackageFiles(); }
  bool UsesSingleInstanceMutex() override {
    Shell *shell = GetProductShell();
    return shell && shell->UsesSingleInstanceMutex();
  }
  const char *GetInstanceMutexName() override { return GetProductShell()->GetProductPrfName(); }
  bool CheckAfterMutex() override {
    Shell *shell = GetProductShell();
    // A missing product shell does not count as a failed check.
    return !shell || shell->CheckAfterMutex();
  }
  int RunShell() override { return ::RunShell(); }

  // The order matters: ShutDown needs the living object, the wish for memory statistics is read
  // next, and the delete comes last.
  bool ShutDownShell() override {
    bool memoryStats = false;
    if (Shell *shell = GetProductShell()) {
      shell->ShutDown();
      memoryStats = shell->WantsMemoryStats();
      delete shell;
    }
    return memoryStats;
  }
};

ShellHost shellHost;
} // namespace

// The object is static, so the pointer stays good until the program ends, and repeated calls
// register the same one.
void RegisterShellHost() { SetFrameworkHost(&shellHost); }
