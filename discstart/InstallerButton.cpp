/*
 * Stands for one product, identified by registry, program and installer names. A click starts the
 * installed program and, if that succeeds, asks the host to quit; otherwise it looks for the
 * installer on the CD and shows a message when there is none. Setup must supply all three names
 * before a click can find anything.
 */
#include "discstart/InstallerButton.h"
#include "discstart/programstart.h"
#include "discstart/DiscstartRoom.h"
#include "discstart/launcherglobals.h"
#include "common/CopyText.h"
#include "platform/FrameworkHost.h"
#include "platform/hostcalls.h"
#include "shell/Shell.h"
#include "voklib/vokshell.h"
#include "win32/msgbox.h"
#include "win32/time.h"

// Takes the identification file from the global settings, not from the current screen's record.
const char *InstallerButton::GetIdentFile() { return gLauncher.room ? gLauncher.room->GetGlobals().identFile : ""; }

void InstallerButton::DoClick() { OnClick(); }

// Not blocked by the profile chooser, unlike the other buttons.
bool InstallerButton::OnClick() {
  if (auto *shell = static_cast<Shell *>(gShell))
    shell->StopAllShellSounds(false);
  if (FindProgram(registry_, exeName_)) {
    const bool started = RunProgramInFolder(registry_, exeName_);
    if (started)
      GetFrameworkHost().ConfirmQuit();
    Sleep(1000);
    return started;
  }
  if (!FindInstallerOnCd(installer_, GetIdentFile())) {
    ShowMessageBox("This demo can only be installed from the product CD.", "CD Required", MB_OK);
    return false;
  }
  if (LastCel() > 1)
    SetCels(2, 3, 2, 3);
  Sleep(1000);
  return true;
}

void InstallerButton::Setup(const char *registry, const char *exeName, const char *installer, int clickSound,
                            int rolloverSound) {
  // This button acts on the product itself, so it carries no screen object name.
  objectName_[0] = 0;
  SetSounds(clickSound, rolloverSound);
  // With any name missing, the sounds are set but the stored names and the cels stay as they were.
  if (!registry || !*registry || !exeName || !*exeName || !installer || !*installer)
    return;
  CopyText(registry_, registry);
  CopyText(exeName_, exeName);
  CopyText(installer_, installer);
  // Cels 0 and 1 show a product not installed, 2 and 3 an installed one; a picture ending at cel 1
  // keeps the first pair.
  if (LastCel() > 1 && FindProgram(registry_, exeName_))
    SetCels(2, 3, 2, 3);
  else
    SetCels(0, 1, 0, 1);
}
