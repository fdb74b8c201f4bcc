/*
 * Supplies the launcher's own answers to the general shell: window settings, product strings,
 * resource lists and room 1000. The framework switches are set while the base constructor's
 * arguments are evaluated, so they hold before any base code runs. Other room numbers go to the
 * base class.
 */
#include "discstart/DiscstartShell.h"
#include "discstart/DiscstartRoom.h"
#include "discstart/identmutex.h"
#include "discstart/launcherglobals.h"
#include "common/CopyText.h"
#include "platform/VWindow.h"
#include "platform/globals.h"
#include "shell/shellglobals.h"
#include "voklib/vokplane.h"

namespace {
const uint32_t kStringTables[] = {3503000, 0};
const char *const kPrfFolders[] = {".", ""};
const char *const kLooseFolders[] = {""};
const char *const kPrfNames[] = {"fonts.prf", nullptr};
const int kLauncherRoom = 1000;

// Set before the base is built: the main window waits for the first screen's picture.
int WidthAfterWindowSwitches() {
  gFramework.sizeWindowToPicture = true;
  gFramework.showWindowOnCreate = false;
  gFramework.fullScreenOnLowScreen = true;
  gFramework.fontTable = FrameworkGlobals::kLauncherFonts;
  return 640;
}
} // namespace

// The helper has to stay an argument of the base: moved into the constructor's body, its switches
// would be set only after the base had been built.
DiscstartShell::DiscstartShell() : Shell(WidthAfterWindowSwitches(), 480) {}

DiscstartShell::~DiscstartShell() = default;

bool DiscstartShell::CheckAfterMutex() { return ProbeIdentMutex(); }

// This array and the three lists below are static, so the returned pointers stay valid for the
// whole run.
const uint32_t *DiscstartShell::GetProductStringTables() { return kStringTables; }
const char *const *DiscstartShell::GetPrfFolders() { return kPrfFolders; }
const char *const *DiscstartShell::GetLooseFolders() { return kLooseFolders; }
const char *const *DiscstartShell::GetProductPrfNames() { return kPrfNames; }

void DiscstartShell::CopyProductStrings() {
  ShellGlobals &g = gShellGlobals;
  CopyText(g.productTitle, GetApplicationName());
  CopyText(g.windowBaseTitle, GetTitleBarText());
  // GetDiscIdFileName passes on the product prf name, so the marker file and the product prf share
  // one string.
  CopyText(g.markerFileName, GetDiscIdFileName());
  CopyText(g.helpFileName, GetHelpFileName());
}

vokRoom *DiscstartShell::CreateRoom(int roomNumber) {
  if (roomNumber != kLauncherRoom)
    return Shell::CreateRoom(roomNumber);
  auto *room = new DiscstartRoom;
  // The DiscstartRoom constructor has already stored the same pointer, so gLauncher.room is valid
  // even before this line.
  gLauncher.room = room;
  return room;
}

Shell *CreateDiscstartShell() { return new DiscstartShell; }

void RedrawMainWindow() {
  vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr;
  if (main && main->GetWindow())
    main->GetWindow()->RedrawAll();
}
