/*
 * Brings the launcher from an unseen window to its first screen. The room registers itself in
 * gLauncher, reads the global settings, builds the screen "Initial" and only then shows the window
 * and starts music. If that screen cannot be built, it asks the host to quit and the window is not
 * shown from here.
 */
#include "discstart/DiscstartRoom.h"
#include "discstart/launcherglobals.h"
#include "discstart/pdaprofiles.h"
#include "platform/FrameworkHost.h"
#include "platform/VWindow.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "shell/Shell.h"
#include "shell/shellglobals.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "win32/msgbox.h"

#include <cstring>

DiscstartRoom::DiscstartRoom() {
  if (vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr)
    if (VWindow *window = main->GetWindow()) {
      window->SetHandleDisplayChange(false);
      window->SetForwardMouseMoves(false);
      window->SetQuitOnDiscRemoval(true);
    }
  gLauncher.room = this;
  gShellGlobals.confirmQuit = false; // "confirmQuit" in Discstart.ini may still ask
}

DiscstartRoom::~DiscstartRoom() {
  // Another room may have registered since, and its pointer must survive this one's end.
  if (gLauncher.room == this)
    gLauncher.room = nullptr;
  ReleasePdaLibrary();
}

bool DiscstartRoom::Init() {
  gLauncher.chosenProfile[0] = 0;
  LoadGlobals();
  if (!LoadScreen("Initial", &current_, true, gShell ? gShell->GetMainPlane() : nullptr)) {
    // Its box has told why; with no first screen there is nothing to show.
    GetFrameworkHost().ConfirmQuit();
    return Room::Init();
  }
  ShowLauncherWindow();
  const bool ok = Room::Init();
  // The shell's music follows its players' choices, which the launcher has none of.
  auto *shell = static_cast<Shell *>(gShell);
  // A music value of -1 means none, and a song already playing is left to go on.
  if (shell && current_.music != -1 && !shell->IsSongPlaying())
    shell->PlaySong(current_.music);
  return ok;
}


void DiscstartRoom::DebugBox(const char *operation, const char *name) {
  if (!debug_)
    return;
  char text[64];
  // The title is cut to fit: the fixed 14 characters leave 49 for the operation.
  std::snprintf(text, sizeof text, "GlobalDebug - %s", operation);
  ShowMessageBox(text, name ? name : "", MB_OK);
}

void ShowLauncherWindow() {
  // Set even when there is no window yet, undoing the false that DiscstartShell stored before its
  // base was built.
  gFramework.showWindowOnCreate = true;
  vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr;
  VWindow *window = main ? main->GetWindow() : nullptr;
  if (!window || window->IsVisible())
    return;
  window->Show();
  main->InvalidateAll();
}
