/*
 * Builds the choice widgets into a plane from top to bottom: two check boxes in a frame, three
 * radio buttons in a frame, then two rows of tabs over a shared page. Positions are offsets from
 * one (x, y), so the whole block moves together. Buttons and tabs take consecutive ids from the
 * first one, so the order of the label arrays must match the order of the id constants.
 */
#include "gallery_choices.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokplane.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktab.h"
#include "voklib/voktabgroup.h"
#include "voklib/voktext.h"

#include <string>

namespace {
using namespace gallery;
// The dialogs' views, label fonts (normal, pressed, disabled) and etched frame colours.
constexpr int kCheckView = 3300201, kRadioView = 3300202, kTabView = 3300290;
constexpr int kFont = 31, kPressedFont = 69, kDisabledFont = 66, kTitleFont = 72;

// Takes the position before the size, while the plane's own method wants the size first.
void AddGroupBox(vokPlane *plane, int id, const char *title, int x, int y, int width, int height) {
  plane->AddGroupBox(nullptr, id, title, kTitleFont, width, height, x, y, 2, 134, 147, 162, 255, 255, 255, true);
}
} // namespace

void AddChoicesToGallery(vokPlane *plane, int x, int y) {
  AddGroupBox(plane, kOptionsBox, "Options", x, y, 300, 70);
  const struct {
    int id;
    const char *label;
  } boxes[] = {{kSoundBox, "Sound"}, {kMusicBox, "Music"}};
  for (int i = 0; i < 2; ++i)
    plane->AddCheckBox(nullptr, boxes[i].id, kCheckView, x + 14, y + 16 + 26 * i, 3, boxes[i].label, kFont,
                       kPressedFont, kDisabledFont, -1, 20, 0);
  plane->GetCheckBox(kSoundBox)->Check();

  AddGroupBox(plane, kLevelBox, "Level", x, y + 84, 300, 50);
  const char *levels[] = {"Easy", "Normal", "Hard"};
  vokRadioButtonGroup *group = nullptr;
  for (int i = 0; i < 3; ++i)
    group = plane->AddRadioButton(nullptr, nullptr, kEasy + i, kLevelGroup, kRadioView, x + 14 + 95 * i, y + 102,
                                  3, levels[i], kFont, kPressedFont, kDisabledFont, -1, 20, 0);
  // Each call above names the same group id and hands back the group, so the last result serves
  // for the selection.
  group->SelectById(kNormal);

  // Three tabs behind, two in front; each shows its own line of text on the page below.
  plane->AddRect(nullptr, kPageRect, 300, 48, x, y + 192, 1, 134, 147, 162, 236, 232, 224);
  const char *tabs[kTabCount] = {"Board", "Rules", "Sound", "Players", "Colours"};
  vokTabGroup *tabGroup = nullptr;
  for (int i = 0; i < kTabCount; ++i) {
    // Tab 4 falls in row 1, column 1, and so stands at x + 90, y + 170.
    const int row = i < 3 ? 0 : 1, column = i < 3 ? i : i - 3;
    tabGroup = plane->AddTab(nullptr, nullptr, kBoardTab + i, kTabGroup, kTabView, x + 82 * column + 8 * row,
                             y + 150 + 20 * row, 4, tabs[i], kFont, kPressedFont, kDisabledFont, -1);
    std::string text = std::string("The ") + tabs[i] + " page";
    vokText *page = plane->AddText(nullptr, kFirstPageText + i, text.c_str(), kFont, 280, 40, x + 10, y + 204, 3,
                                   kAlignLeft | kAlignTop, -1);
    // The five page texts share one spot and would be drawn over each other if they all started
    // shown.
    page->Hide();
    tabGroup->GetTabAt(i)->AddToPage(page);
  }
  // Selected last, when each tab already has its page.
  tabGroup->SelectById(kPlayersTab);
}
