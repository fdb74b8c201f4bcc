// The setup wizard's pages of this product.
#include "Board/boardshell.h"
#include "shell/Player.h"
#include "shell/shellfuncs.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdialogbox.h"
#include "voklib/vokslider.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

namespace {
const int kCheckView = 3300201, kRulerView = 3300211, kThumbView = 3300212;
const int kLabelFont = 72, kTextFont = 31, kPressedFont = 69, kDisabledFont = 66;
const int kSlider = 0, kLastText = 16, kPages = 3;

struct PageText {
  int id;
  const char *key;
  int font, width, height, x, y, priority;
  uint32_t alignment;
};
const PageText kTexts[] = {
    {1, "SID_BOARD_WIZARD1", kLabelFont, 340, 25, 138, 37, 1, 5},
    {2, "SID_BOARD_WIZARD2", kTextFont, 340, 45, 138, 60, 1, 5},
    {3, "SID_BOARD_WIZARD3", kLabelFont, 340, 25, 138, 107, 1, 5},
    {4, "SID_BOARD_WIZARD4", kTextFont, 340, 60, 138, 132, 1, 5},
    {5, "SID_BOARD_WIZARD5", kTextFont, 340, 35, 138, 180, 1, 5},
    {6, "SID_BOARD_WIZARD6", kTextFont, 340, 60, 138, 214, 1, 5},
    {7, "SID_BOARD_WIZARD8", kLabelFont, 231, 20, 200, 303, 2, 0x30},
    {8, "SID_BOARD_WIZARD9", kTextFont, 61, 15, 208, 342, 2, 0x11},
    {9, "SID_BOARD_WIZARD10", kTextFont, 100, 15, 312, 342, 2, 0x12},
    {10, "SID_BOARD_WIZARD11", kLabelFont, 340, 25, 138, 37, 1, 5},
    {11, "SID_BOARD_WIZARD12", kTextFont, 340, 75, 138, 60, 1, 5},
    {12, "SID_BOARD_WIZARD13", kLabelFont, 340, 25, 138, 187, 1, 5},
    {13, "SID_BOARD_WIZARD14", kTextFont, 340, 75, 138, 210, 1, 5},
    {14, "SID_BOARD_WIZARD17", kLabelFont, 340, 25, 138, 37, 1, 5},
    {15, "SID_BOARD_WIZARD18", kTextFont, 340, 75, 138, 60, 1, 5},
    {16, "SID_BOARD_WIZARD19", kTextFont, 340, 35, 138, 135, 1, 5},
};
// The texts of each page, first to last id.
const int kPageTexts[kPages][2] = {{1, 9}, {10, 13}, {14, 16}};

void AddWizardCheckBox(vokDialogBox &wizard, int id, int x, int y, int priority, const char *key, bool checked) {
  vokCheckBox *box = wizard.AddCheckBox(nullptr, id, kCheckView, x, y, priority, GetShellString(key), kTextFont,
                                        kPressedFont, kDisabledFont, kTextFont, 20, 0);
  if (checked)
    box->Check();
}

void SetShown(vokFeature *feature, bool shown) {
  if (feature)
    shown ? feature->Show() : feature->Hide();
}
} // namespace

void BoardShell::BuildWizardPages(vokDialogBox *wizard, int c, Player *player) {
  if (!wizard || !player)
    return;
  const GameSettings &settings = *player->GetSettings();
  for (int page = 0; page < kPages; ++page)
    wizard->AddView(nullptr, page, GetWizardPagePicture(page + 1), 0, 0, 1, 0, 255, false);
  for (const PageText &text : kTexts)
    wizard->AddText(nullptr, text.id, GetShellString(text.key), text.font, text.width, text.height, text.x, text.y,
                    text.priority, text.alignment, -1);
  AddWizardCheckBox(*wizard, c, 201, 269, 2, "SID_BOARD_WIZARD7", settings.speechOn != 0);
  wizard->AddSlider(nullptr, kSlider, kRulerView, 201, 299, 1, kThumbView, 20, -2, 198, 1, 0, 10)
      ->SetValue(settings.attitude, true);
  AddWizardCheckBox(*wizard, c + 1, 182, 140, 1, "SID_BOARD_WIZARD15", settings.animationsOn != 0);
  AddWizardCheckBox(*wizard, c + 2, 182, 289, 1, "SID_BOARD_WIZARD16", settings.musicOn != 0);
  ShowWizardPage(wizard, -1, c);
}

void BoardShell::ShowWizardPage(vokDialogBox *wizard, int page, int c) {
  if (!wizard)
    return;
  for (int id = 1; id <= kLastText; ++id)
    SetShown(wizard->GetText(id), page >= 0 && page < kPages && id >= kPageTexts[page][0] && id <= kPageTexts[page][1]);
  for (int view = 0; view < kPages; ++view)
    SetShown(wizard->GetView(view), view == page);
  SetShown(wizard->GetSlider(kSlider), page == 0);
  SetShown(wizard->GetCheckBox(c), page == 0);
  SetShown(wizard->GetCheckBox(c + 1), page == 1);
  SetShown(wizard->GetCheckBox(c + 2), page == 1);
}

void BoardShell::ApplyWizardPages(vokDialogBox *wizard, int c, Player *player) {
  if (!wizard || !player)
    return;
  GameSettings &settings = *player->GetSettings();
  auto checked = [&](int id) { return wizard->GetCheckBox(id) && wizard->GetCheckBox(id)->IsChecked() ? 1 : 0; };
  settings.speechOn = static_cast<uint8_t>(checked(c));
  if (vokSlider *slider = wizard->GetSlider(kSlider))
    settings.attitude = static_cast<uint8_t>(slider->GetValue());
  settings.animationsOn = static_cast<uint8_t>(checked(c + 1));
  settings.musicOn = static_cast<uint8_t>(checked(c + 2));
}
