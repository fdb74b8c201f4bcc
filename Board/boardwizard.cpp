// The setup wizard's pages of this product: its texts, by key, and pictures.
#include "Board/boardshell.h"
#include "shell/settingswizard.h"
#include "shell/shellfuncs.h"

#include <iterator>

namespace {
// One static text of the wizard: its id, string key, font, size, position, priority and alignment.
struct PageText {
  int id;
  const char *key;
  int font, width, height, x, y, priority;
  uint32_t alignment;
};
// The ids run from 1 to 16 but do not follow the key numbers: keys 7, 15 and 16 are passed
// separately below, so id 7 uses key 8 and id 14 uses key 17. The y values start again at 37 with
// ids 10 and 14, because texts of different pages share the same area.
const PageText kTexts[] = {
    {1, "SID_BOARD_WIZARD1", kWizardHeadingFont, 340, 25, 138, 37, 1, 5},
    {2, "SID_BOARD_WIZARD2", kWizardTextFont, 340, 45, 138, 60, 1, 5},
    {3, "SID_BOARD_WIZARD3", kWizardHeadingFont, 340, 25, 138, 107, 1, 5},
    {4, "SID_BOARD_WIZARD4", kWizardTextFont, 340, 60, 138, 132, 1, 5},
    {5, "SID_BOARD_WIZARD5", kWizardTextFont, 340, 35, 138, 180, 1, 5},
    {6, "SID_BOARD_WIZARD6", kWizardTextFont, 340, 60, 138, 214, 1, 5},
    {7, "SID_BOARD_WIZARD8", kWizardHeadingFont, 231, 20, 200, 303, 2, 0x30},
    {8, "SID_BOARD_WIZARD9", kWizardTextFont, 61, 15, 208, 342, 2, 0x11},
    {9, "SID_BOARD_WIZARD10", kWizardTextFont, 100, 15, 312, 342, 2, 0x12},
    {10, "SID_BOARD_WIZARD11", kWizardHeadingFont, 340, 25, 138, 37, 1, 5},
    {11, "SID_BOARD_WIZARD12", kWizardTextFont, 340, 75, 138, 60, 1, 5},
    {12, "SID_BOARD_WIZARD13", kWizardHeadingFont, 340, 25, 138, 187, 1, 5},
    {13, "SID_BOARD_WIZARD14", kWizardTextFont, 340, 75, 138, 210, 1, 5},
    {14, "SID_BOARD_WIZARD17", kWizardHeadingFont, 340, 25, 138, 37, 1, 5},
    {15, "SID_BOARD_WIZARD18", kWizardTextFont, 340, 75, 138, 60, 1, 5},
    {16, "SID_BOARD_WIZARD19", kWizardTextFont, 340, 35, 138, 135, 1, 5},
};
} // namespace

void BoardShell::BuildWizardPages(vokDialogBox *wizard, int c, Player *player) {
  // Sized from the table, so a new row is carried along without another change.
  WizardPageText texts[std::size(kTexts)];
  for (size_t i = 0; i < std::size(kTexts); ++i) {
    const PageText &t = kTexts[i];
    // The keys are looked up on each build. The values must stay in the member order of
    // WizardPageText.
    texts[i] = {t.id, GetShellString(t.key), t.font, t.width, t.height, t.x, t.y, t.priority, t.alignment};
  }
  // Points into the local array above, so it is valid only until this method returns.
  const WizardTexts pages{texts,
                          int(std::size(texts)),
                          GetShellString("SID_BOARD_WIZARD7"),
                          GetShellString("SID_BOARD_WIZARD15"),
                          GetShellString("SID_BOARD_WIZARD16"),
                          {GetWizardPagePicture(1), GetWizardPagePicture(2), GetWizardPagePicture(3)}};
  BuildSettingsWizardPages(wizard, c, player, pages);
}

// The first check box number must be the one the pages were built with, here and when applying.
void BoardShell::ShowWizardPage(vokDialogBox *wizard, int page, int c) { ShowSettingsWizardPage(wizard, page, c); }

void BoardShell::ApplyWizardPages(vokDialogBox *wizard, int c, Player *player) {
  ApplySettingsWizardPages(wizard, c, player);
}
