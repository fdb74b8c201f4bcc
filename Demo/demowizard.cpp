// The set-up wizard's three pages: character speech and attitude, animations and music,
// and the end.
#include "Demo/DemoShell.h"
#include "shell/Player.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdialogbox.h"
#include "voklib/vokslider.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

namespace {
const int kCheckView = 3300201, kRulerView = 3300211, kThumbView = 3300212;
const int kHeadingFont = 72, kTextFont = 31, kPressedFont = 69, kDisabledFont = 66;
const int kSlider = 0, kLastText = 16, kPages = 3;

struct PageText {
  int id;
  const char *text;
  int font, width, height, x, y, priority;
  uint32_t alignment;
};
const PageText kTexts[] = {
    {1, "Welcome to Gamesampler Games!", kHeadingFont, 340, 25, 138, 37, 1, 5},
    {2, "Please take a moment to set up your game options for computer characters, animations, and background music.",
     kTextFont, 340, 45, 138, 60, 1, 5},
    {3, "Character Options", kHeadingFont, 340, 25, 138, 107, 1, 5},
    {4, "You can play many games with Morva computer characters. When playing with characters, you can set whether "
        "or not they speak, and how often.",
     kTextFont, 340, 60, 138, 132, 1, 5},
    {5, "Uncheck the Character Speech box to turn the character speech off.", kTextFont, 340, 35, 138, 180, 1, 5},
    {6, "Move the Attitude slider towards Serious to have characters talk less often, or move it towards Talkative "
        "to have them talk more often.",
     kTextFont, 340, 60, 138, 214, 1, 5},
    {7, "Attitude", kHeadingFont, 231, 15, 200, 303, 2, 48},
    {8, "serious", kTextFont, 61, 15, 208, 342, 2, 17},
    {9, "talkative", kTextFont, 100, 15, 312, 342, 2, 18},
    {10, "Animation Options", kHeadingFont, 340, 25, 138, 37, 1, 5},
    {11, "Animations are special effects like computer characters moving, dice rolling, and so on.  Check this box "
         "to see animations.  For faster play, uncheck this box (you might want to do this if you have a slower "
         "computer).",
     kTextFont, 340, 75, 138, 60, 1, 5},
    {12, "Background Music", kHeadingFont, 340, 25, 138, 187, 1, 5},
    {13, "You can have a variety of different background music playing while you play the games.  Check this box if "
         "you want to hear background music while you play.  You can change the background music later, in the "
         "Environment dialog box.",
     kTextFont, 340, 75, 138, 210, 1, 5},
    {14, "You're Done!", kHeadingFont, 340, 25, 138, 37, 1, 5},
    {15, "If you change your mind about any of these settings, click Environment on the Options menu.  There, you "
         "can change other options like game speed and the type of background music you want.",
     kTextFont, 340, 75, 138, 60, 1, 5},
    {16, "When you're playing a game, you can also find game and player settings in the Options menu.", kTextFont, 340,
     35, 138, 135, 1, 5},
};
const int kPageTexts[kPages][2] = {{1, 9}, {10, 13}, {14, 16}};

void AddWizardCheckBox(vokDialogBox &wizard, int id, int x, int y, int priority, const char *label, bool checked) {
  vokCheckBox *box = wizard.AddCheckBox(nullptr, id, kCheckView, x, y, priority, label, kTextFont, kPressedFont,
                                        kDisabledFont, kTextFont, 20, 0);
  if (box && checked)
    box->Check();
}

void SetShown(vokFeature *feature, bool shown) {
  if (feature)
    shown ? feature->Show() : feature->Hide();
}
} // namespace

void DemoShell::BuildWizardPages(vokDialogBox *wizard, int base, Player *player) {
  if (!wizard || !player)
    return;
  const GameSettings &settings = *player->GetSettings();
  for (int page = 0; page < kPages; ++page)
    wizard->AddView(nullptr, page, GetWizardPagePicture(page + 1), 0, 0, 1, 0, 255, false);
  for (const PageText &text : kTexts)
    wizard->AddText(nullptr, text.id, text.text, text.font, text.width, text.height, text.x, text.y, text.priority,
                    text.alignment, -1);
  AddWizardCheckBox(*wizard, base, 201, 269, 2, "Character speech", settings.speechOn != 0);
  if (vokSlider *slider = wizard->AddSlider(nullptr, kSlider, kRulerView, 201, 299, 1, kThumbView, 20, -2, 198, 1, 0, 10))
    slider->SetValue(settings.attitude, true);
  AddWizardCheckBox(*wizard, base + 1, 182, 140, 1, "Animations", settings.animationsOn != 0);
  AddWizardCheckBox(*wizard, base + 2, 182, 289, 1, "Background music", settings.musicOn != 0);
  ShowWizardPage(wizard, -1, base);
}

void DemoShell::ShowWizardPage(vokDialogBox *wizard, int page, int base) {
  if (!wizard)
    return;
  for (int id = 1; id <= kLastText; ++id)
    SetShown(wizard->GetText(id), page >= 0 && page < kPages && id >= kPageTexts[page][0] && id <= kPageTexts[page][1]);
  for (int view = 0; view < kPages; ++view)
    SetShown(wizard->GetView(view), view == page);
  SetShown(wizard->GetSlider(kSlider), page == 0);
  SetShown(wizard->GetCheckBox(base), page == 0);
  SetShown(wizard->GetCheckBox(base + 1), page == 1);
  SetShown(wizard->GetCheckBox(base + 2), page == 1);
}

void DemoShell::ApplyWizardPages(vokDialogBox *wizard, int base, Player *player) {
  if (!wizard || !player)
    return;
  GameSettings &settings = *player->GetSettings();
  auto checked = [&](int id) { return wizard->GetCheckBox(id) && wizard->GetCheckBox(id)->IsChecked() ? 1 : 0; };
  settings.speechOn = static_cast<uint8_t>(checked(base));
  if (vokSlider *slider = wizard->GetSlider(kSlider))
    settings.attitude = static_cast<uint8_t>(slider->GetValue());
  settings.animationsOn = static_cast<uint8_t>(checked(base + 1));
  settings.musicOn = static_cast<uint8_t>(checked(base + 2));
}
