#include "discstart/InstallerButton.h"
#include "common/CopyText.h"
#include "voklib/vokview.h"

bool FindProgram(const char *, const char *) { return false; }

void InstallerButton::DoClick() { OnClick(); }

// Starting the product or its installer comes with the program start of the launcher.
bool InstallerButton::OnClick() { return false; }

void InstallerButton::Setup(const char *registry, const char *exeName, const char *installer, int clickSound,
                            int rolloverSound) {
  objectName_[0] = 0;
  SetSounds(clickSound, rolloverSound);
  if (!registry || !*registry || !exeName || !*exeName || !installer || !*installer)
    return;
  CopyText(registry_, registry);
  CopyText(exeName_, exeName);
  CopyText(installer_, installer);
  if (LastCel() > 1 && FindProgram(registry_, exeName_))
    SetCels(2, 3, 2, 3);
  else
    SetCels(0, 1, 0, 1);
}
