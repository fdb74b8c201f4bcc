// The set-up wizard's three pages: character speech and attitude, animations and music,
// and the end. The sampler's Environment dialog keeps every one of these switches, but it
// has no list of music to choose from (the sampler names none): the last page offers
// speed and sound effects there instead.
#include "Demo/DemoShell.h"
#include "shell/settingswizard.h"

#include <iterator>

namespace {
// Each row holds its own number, the text, a font, then width, height, left and top, and two more
// values. The tops show how the rows share the pages: they start again at 37 in rows 10 and 14, so
// rows 1 to 9 fill the first page, 10 to 13 the second and 14 to 16 the last. Rows stack by
// height, as row 3 at top 107 with height 25 leads to row 4 at 132, so a longer text may need the
// rows below it moved.
const WizardPageText kTexts[] = {
    {1, "Welcome to Gamesampler Games!", kWizardHeadingFont, 340, 25, 138, 37, 1, 5},
    {2, "Please take a moment to set up your game options for computer characters, animations, and background music.",
     kWizardTextFont, 340, 45, 138, 60, 1, 5},
    {3, "Character Options", kWizardHeadingFont, 340, 25, 138, 107, 1, 5},
    {4, "You can play many games with Morva computer characters. When playing with characters, you can set whether "
        "or not they speak, and how often.",
     kWizardTextFont, 340, 60, 138, 132, 1, 5},
    {5, "Uncheck the Character Speech box to turn the character speech off.", kWizardTextFont, 340, 35, 138, 180, 1, 5},
    {6, "Move the Attitude slider towards Serious to have characters talk less often, or move it towards Talkative "
        "to have them talk more often.",
     kWizardTextFont, 340, 60, 138, 214, 1, 5},
    {7, "Attitude", kWizardHeadingFont, 231, 15, 200, 303, 2, 48},
    {8, "serious", kWizardTextFont, 61, 15, 208, 342, 2, 17},
    {9, "talkative", kWizardTextFont, 100, 15, 312, 342, 2, 18},
    {10, "Animation Options", kWizardHeadingFont, 340, 25, 138, 37, 1, 5},
    {11, "Animations are special effects like computer characters moving, dice rolling, and so on.  Check this box "
         "to see animations.  For faster play, uncheck this box (you might want to do this if you have a slower "
         "computer).",
     kWizardTextFont, 340, 75, 138, 60, 1, 5},
    {12, "Background Music", kWizardHeadingFont, 340, 25, 138, 187, 1, 5},
    {13, "You can have a variety of different background music playing while you play the games.  Check this box if "
         "you want to hear background music while you play.  You can change the background music later, in the "
         "Environment dialog box.",
     kWizardTextFont, 340, 75, 138, 210, 1, 5},
    {14, "You're Done!", kWizardHeadingFont, 340, 25, 138, 37, 1, 5},
    {15, "If you change your mind about any of these settings, click Environment on the Options menu.  "
         "There, you can change other options like game speed and the type of background music you want.",
     kWizardTextFont, 340, 75, 138, 60, 1, 5},
    {16, "When you're playing a game, you can also find game and player settings in the Options menu.", kWizardTextFont, 340,
     35, 138, 135, 1, 5},
};
} // namespace

// Gathers what is particular to this product, its texts, three switch labels and one picture for
// each page, and leaves the building to the shared settings wizard. Page numbers count from 1.
void DemoShell::BuildWizardPages(vokDialogBox *wizard, int base, Player *player) {
  // The row count comes from the table itself, so a row can be added without changing a number
  // here. The struct lives only for this call, while kTexts lasts as long as the program.
  const WizardTexts pages{kTexts,
                          int(std::size(kTexts)),
                          "Character speech",
                          "Animations",
                          "Background music",
                          {GetWizardPagePicture(1), GetWizardPagePicture(2), GetWizardPagePicture(3)}};
  BuildSettingsWizardPages(wizard, base, player, pages);
}

// Needs neither the player nor the texts: it only passes on the page and the base.
void DemoShell::ShowWizardPage(vokDialogBox *wizard, int page, int base) { ShowSettingsWizardPage(wizard, page, base); }

// Takes the same dialog, base and player as BuildWizardPages, but no text table.
void DemoShell::ApplyWizardPages(vokDialogBox *wizard, int base, Player *player) {
  ApplySettingsWizardPages(wizard, base, player);
}
