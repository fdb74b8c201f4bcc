// The set-up wizard's three pages as both products show them: character speech and
// attitude, animations and music, and the end. Each product gives its texts (ids 1 to 16:
// page 1 holds 1-9, page 2 10-13, page 3 14-16) and its pictures; the check boxes take the
// ids from the first one given on.
#pragma once
#include <cstdint>

class Player;
class vokDialogBox;

struct WizardPageText {
  int id;
  const char *text;
  int font, width, height, x, y, priority;
  uint32_t alignment;
};

struct WizardTexts {
  const WizardPageText *texts;
  int count;
  const char *speech, *animations, *music; // the three check boxes' labels
  int pictures[3];                         // the pages' pictures
};

// The wizard's fonts for its headings and its texts.
constexpr int kWizardHeadingFont = 72, kWizardTextFont = 31;

void BuildSettingsWizardPages(vokDialogBox *wizard, int firstCheckBox, Player *player, const WizardTexts &texts);
// Shows one page's texts, picture and controls (-1: none).
void ShowSettingsWizardPage(vokDialogBox *wizard, int page, int firstCheckBox);
// Stores the boxes and the slider in the player's settings.
void ApplySettingsWizardPages(vokDialogBox *wizard, int firstCheckBox, Player *player);
