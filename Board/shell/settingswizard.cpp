/*
 * Puts the controls of all three pages into one dialog box, then turns pages by showing some
 * controls and hiding the rest, and finally copies the boxes and slider into the player's
 * settings. Building comes first, since showing and applying find the controls again by id. The
 * same firstCheckBox must be passed each time, because the three box ids are counted from it.
 */
#include "shell/settingswizard.h"
#include "shell/Player.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdialogbox.h"
#include "voklib/vokslider.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

namespace {
const int kCheckView = 3300201, kRulerView = 3300211, kThumbView = 3300212;
const int kPressedFont = 69, kDisabledFont = 66;
const int kSlider = 0, kLastText = 16, kPages = 3;
// First and last text id of each page, both inclusive. kLastText has to reach the highest id here,
// because the loop that shows and hides texts stops at it.
const int kPageTexts[kPages][2] = {{1, 9}, {10, 13}, {14, 16}};

void AddWizardCheckBox(vokDialogBox &wizard, int id, int x, int y, int priority, const char *label, bool checked) {
  vokCheckBox *box = wizard.AddCheckBox(nullptr, id, kCheckView, x, y, priority, label, kWizardTextFont, kPressedFont,
                                        kDisabledFont, kWizardTextFont, 20, 0);
  if (box && checked)
    box->Check();
}

void SetShown(vokFeature *feature, bool shown) {
  if (feature)
    shown ? feature->Show() : feature->Hide();
}
} // namespace

void BuildSettingsWizardPages(vokDialogBox *wizard, int firstCheckBox, Player *player, const WizardTexts &texts) {
  if (!wizard || !player)
    return;
  const GameSettings &settings = *player->GetSettings();
  // The page number doubles as the id of its picture's view, which is how the view is found when
  // pages turn.
  for (int page = 0; page < kPages; ++page)
    wizard->AddView(nullptr, page, texts.pictures[page], 0, 0, 1, 0, 255, false);
  for (int i = 0; i < texts.count; ++i) {
    const WizardPageText &text = texts.texts[i];
    wizard->AddText(nullptr, text.id, text.text, text.font, text.width, text.height, text.x, text.y, text.priority,
                    text.alignment, -1);
  }
  AddWizardCheckBox(*wizard, firstCheckBox, 201, 269, 2, texts.speech, settings.speechOn != 0);
  if (vokSlider *slider = wizard->AddSlider(nullptr, kSlider, kRulerView, 201, 299, 1, kThumbView, 20, -2, 198, 1, 0, 10))
    slider->SetValue(settings.attitude, true);
  AddWizardCheckBox(*wizard, firstCheckBox + 1, 182, 140, 1, texts.animations, settings.animationsOn != 0);
  AddWizardCheckBox(*wizard, firstCheckBox + 2, 182, 289, 1, texts.music, settings.musicOn != 0);
  // Page -1 matches no page, so the pages start hidden until the caller shows one.
  ShowSettingsWizardPage(wizard, -1, firstCheckBox);
}

void ShowSettingsWizardPage(vokDialogBox *wizard, int page, int firstCheckBox) {
  if (!wizard)
    return;
  // Every id is visited, not just the new page's, so the texts of the page being left are hidden
  // in the same pass: page 1 shows ids 10 to 13 and hides the other twelve.
  for (int id = 1; id <= kLastText; ++id)
    SetShown(wizard->GetText(id), page >= 0 && page < kPages && id >= kPageTexts[page][0] && id <= kPageTexts[page][1]);
  for (int view = 0; view < kPages; ++view)
    SetShown(wizard->GetView(view), view == page);
  SetShown(wizard->GetSlider(kSlider), page == 0);
  SetShown(wizard->GetCheckBox(firstCheckBox), page == 0);
  SetShown(wizard->GetCheckBox(firstCheckBox + 1), page == 1);
  SetShown(wizard->GetCheckBox(firstCheckBox + 2), page == 1);
}

void ApplySettingsWizardPages(vokDialogBox *wizard, int firstCheckBox, Player *player) {
  if (!wizard || !player)
    return;
  GameSettings &settings = *player->GetSettings();
  // A missing box reads as 0 and so stores its setting as off, while a missing slider leaves the
  // stored attitude as it was.
  auto checked = [&](int id) { return wizard->GetCheckBox(id) && wizard->GetCheckBox(id)->IsChecked() ? 1 : 0; };
  settings.speechOn = static_cast<uint8_t>(checked(firstCheckBox));
  if (vokSlider *slider = wizard->GetSlider(kSlider))
    settings.attitude = static_cast<uint8_t>(slider->GetValue());
  settings.animationsOn = static_cast<uint8_t>(checked(firstCheckBox + 1));
  settings.musicOn = static_cast<uint8_t>(checked(firstCheckBox + 2));
}
