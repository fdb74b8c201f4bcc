#include "Demo/SamplerEnvironmentDialog.h"
#include "platform/hostcalls.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "voklib/vokcheckbox.h"

namespace {
const int kCheckView = 3300201, kRowStep = 25;
const int kTextFont = 31, kTextPressedFont = 69, kTextDisabledFont = 66;
} // namespace

// The music switch takes the sound effects' row, and they move one row down, as they stand
// where the shell names music.
void SamplerEnvironmentDialog::CreateControls() {
  EnvironmentDialog::CreateControls();
  vokCheckBox *effects = GetCheckBox(kSoundEffects);
  if (GetCheckBox(kMusic) || !effects)
    return;
  const int x = effects->GetX(), y = effects->GetY();
  effects->SetPosition(x, y + kRowStep);
  vokPlane::AddCheckBox(nullptr, kMusic, kCheckView, x, y, 1, GetShellString("SID_SHELL_BACKGROUNDMUSIC"), kTextFont,
                        kTextPressedFont, kTextDisabledFont, -1, 20, 0);
  LoadValues(); // the new switch shows the stored setting, greyed without the disc
}

void SamplerEnvironmentDialog::AfterApply() {
  Shell *shell = GetProductShell();
  Player *main = shell ? shell->GetMainPlayer() : nullptr;
  if (vokCheckBox *music = GetCheckBox(kMusic); music && main)
    main->GetSettings()->musicOn = music->IsChecked() ? 1 : 0;
}

void OpenSamplerEnvironmentDialog() {
  if (!gEnvironmentDialog) {
    gEnvironmentDialog = new SamplerEnvironmentDialog;
    gEnvironmentDialog->CreateControls();
    gEnvironmentDialog->Center(0, 0);
  }
  gEnvironmentDialog->Show();
}
