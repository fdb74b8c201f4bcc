// BackgammonRoom's settings hooks: the game page (cube, automatic doubles, destinations,
// first roll, skill) and a stone colour for each seat on the players page.
#include "backgammon/BackgammonOptionsPage.h"

#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgammonRoomInterface.h"
#include "backgammon/BackgammonSettingsHelpText.h"
#include "backgammon/rules/BackgammonSettings.h"
#include "platform/hostcalls.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokmenuitem.h"
#include "voklib/voktab.h"

using namespace backgammon::page;
using backgammon::BackgammonSettings;

namespace {
// The position in this list is the radio choice: FirstRollChoice yields it and ApplySettings
// decodes it, so all three must keep the same order.
const char *const kFirstRollKeys[] = {"SID_BACKGAMMON_MUSTUSEROLL", "SID_BACKGAMMON_MUSTROLLAGAIN",
                                      "SID_BACKGAMMON_CANROLLAGAIN"};
// Position 0 to 2 stands for a stored skill of 1 to 3, hence the minus one when the page is filled
// and the plus one in ApplySettings.
const char *const kSkillKeys[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                  "SID_GENERIC_SKILLEXPERT"};

uint8_t *MainBlock() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(BackgammonRoomInterface::kGameId) : nullptr;
}

// Reads the block afresh at each call, so SettingsNeedRestart compares the page with what is
// stored at that moment.
BackgammonSettings StoredOptions() { return BackgammonSettings::Read(MainBlock()); }

// 0 must use the roll, 1 must roll again, 2 may roll again.
int FirstRollChoice(const BackgammonSettings &o) { return o.mustUseRoll ? 0 : o.mustRollAgain ? 1 : 2; }
void EnableAutoDoubles(SettingsDialog &dialog, bool enabled) {
  if (vokDropListButton *list = dialog.GetDropListButton(SettingsDialog::ControlIdOf(kAutoDoubles, -1)))
    list->SetEnabled(enabled);
}
} // namespace

void BackgammonRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  const BackgammonSettings o = StoredOptions();
  // The page's working copy of the colours: one seat holds 0 and the other 1.
  // SettingsDropListChanged edits it, BuildSeatRows shows it, and nothing is stored before
  // ApplySettings.
  seatColour[0] = o.colour == 0 ? 0 : 1;
  seatColour[1] = 1 - seatColour[0];
  dialog->AddGroupBox(kCubeGroup, GetShellString("SID_BACKGAMMON_DOUBLINGCUBE"), 28, 80, 212, 150);
  dialog->AddCheckBox(kCubeBox, GetShellString("SID_BACKGAMMON_USEDOUBLINGCUBE"), 40, 100);
  vokText *caption = dialog->AddText(nullptr, SettingsDialog::ControlIdOf(kAutoDoublesCaption, -1),
                                     GetShellString("SID_BACKGAMMON_AUTOMATICDOUBLES_COLON"), 72, 180, 20, 41, 140, 3,
                                     kAlignLeft | kAlignTop, -1);
  if (vokTab *tab = dialog->GetTab(SettingsDialog::kSettingsTab); tab && caption)
    tab->AddToPage(caption);
  dialog->AddDropList(kAutoDoubles, kAutoDoublesMenu, 41, 165);
  dialog->AddGroupBox(kOptionsGroup, GetShellString("SID_GENERIC_GAMEOPTIONS"), 28, 270, 212, 60);
  dialog->AddCheckBox(kDestinations, GetShellString("SID_BACKGAMMON_SHOWSTONEDESTINATIONS"), 40, 294);
  dialog->AddRadioGroupByIds(kFirstRoll, GetShellString("SID_BACKGAMMON_FIRSTROLL"), 262, 80, 240, 3, kFirstRollKeys, -1);
  dialog->AddRadioGroupByIds(kSkill, GetShellString("SID_GENERIC_SKILLLEVEL"), 262, 180, 240, 3, kSkillKeys, -1);
  dialog->AddHelpBox(kHelp, 262, 280, 240, 4, new BackgammonSettingsHelpText);

  // The menu items must run on without a gap from kNoAutoDoubles: 3 stored doubles select
  // kNoAutoDoubles + 3, and ApplySettings subtracts the base again.
  dialog->SetDropListChoice(kAutoDoubles, kNoAutoDoubles + o.autoDoubles);
  if (o.useCube)
    dialog->SetCheckBox(kCubeBox);
  EnableAutoDoubles(*dialog, o.useCube);
  if (o.showDestinations)
    dialog->SetCheckBox(kDestinations);
  dialog->SetRadioChoice(kFirstRoll, FirstRollChoice(o));
  dialog->SetRadioChoice(kSkill, o.skill - 1);
}

void BackgammonRoom::SettingsCheckBoxChanged(SettingsDialog *dialog, int32_t, int32_t checkBoxId) {
  if (!dialog || checkBoxId != SettingsDialog::ControlIdOf(kCubeBox, -1))
    return;
  EnableAutoDoubles(*dialog, dialog->IsCheckBoxChecked(kCubeBox));
}

void BackgammonRoom::SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t item,
                                             int32_t dropListId) {
  // The distance from the first colour list is the seat, so firstId + kColourList + 1 gives 1. A
  // result other than 0 or 1 is refused before it can index seatColour.
  const int seat = dropListId - (firstId + kColourList);
  if (!dialog || (item != kBrown && item != kWhite) || seat < 0 || seat > 1)
    return;
  seatColour[seat] = item == kBrown ? 0 : 1;
  // The two seats can't share a colour: brown picked for seat 1 makes seat 0 white. Both rows are
  // then built again so that the other list shows its new colour.
  seatColour[1 - seat] = 1 - seatColour[seat];
  BuildSeatRows(dialog->GetTab(SettingsDialog::kPlayersTab), dialog, firstId);
}

void BackgammonRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  uint8_t *block = MainBlock();
  if (!dialog || !block)
    return;
  // Starting from the stored options keeps the value of whatever the page doesn't set.
  BackgammonSettings o = BackgammonSettings::Read(block);
  o.useCube = dialog->IsCheckBoxChecked(kCubeBox);
  const int doubles = dialog->GetDropListChoice(kAutoDoubles) - kNoAutoDoubles;
  // A choice outside the menu's range means no automatic doubles: a difference of 7 or -1 is
  // stored as 0.
  o.autoDoubles = doubles >= 0 && doubles <= 6 ? doubles : 0;
  o.showDestinations = dialog->IsCheckBoxChecked(kDestinations);
  const int firstRoll = dialog->GetRadioChoice(kFirstRoll);
  // Choice 2 leaves both flags false, which FirstRollChoice turns back into 2.
  o.mustUseRoll = firstRoll == 0;
  o.mustRollAgain = firstRoll == 1;
  const int skill = dialog->GetRadioChoice(kSkill);
  // Without a valid choice the skill becomes 2, the middle level.
  o.skill = skill >= 0 && skill <= 2 ? skill + 1 : 2;
  // Seat 0's colour is enough, since AddSettingsPage derives seat 1's as the opposite.
  o.colour = seatColour[0] != 0 ? 1 : 0;
  // Must come before ApplyAppearance, which takes up the stored options.
  o.WriteOptions(block);
  if (theGame)
    theGame->ApplyAppearance();
  // While a throw or a stone move runs its end goes on with the seats as they are.
  if (!IsAnimating())
    Resume(false, -1);
}

bool BackgammonRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  if (!dialog || IsGameOver())
    return false;
  const BackgammonSettings o = StoredOptions();
  // Works only before ApplySettings has written the page, as the two sides agree afterwards. A
  // change of skill, colour or destinations alone returns false.
  return dialog->IsCheckBoxChecked(kCubeBox) != o.useCube || dialog->GetRadioChoice(kFirstRoll) != FirstRollChoice(o);
}

void BackgammonRoom::BuildSeatRows(vokTab *tab, SettingsDialog *dialog, int32_t firstId) {
  if (!dialog || !tab)
    return;
  SeatPosition at[2] = {};
  GetSeatPanelPositions(at, 2);
  for (int seat = 0; seat < 2; ++seat) {
    // SettingsDropListChanged and SettingsRollover work out the same list ids, so a change to this
    // numbering must be made there too.
    const int listId = firstId + kColourList + seat, captionId = firstId + kColourCaption + seat;
    vokDropListButton *list =
        PlaceSeatColourList(tab, dialog, seat, at[seat], listId, BackgammonRoomInterface::kBaseNumber + 6 + seat,
                            captionId, GetShellString("SID_BACKGAMMON_COLOR_COLON"));
    // Relies on kWhite being kBrown + 1, as colour 1 is white.
    if (list)
      list->SelectItem(kBrown + seatColour[seat], false);
  }
}

void BackgammonRoom::SettingsRollover(vokEvent *event, vokText *helpText) {
  if (!helpText || !gSettingsDialog)
    return;
  for (int seat = 0; seat < 2 && event; ++seat) {
    // No first id is passed in here, so kFirstGameId has to equal the firstId that BuildSeatRows
    // was given.
    vokDropListButton *list = gSettingsDialog->GetDropListButton(SettingsDialog::kFirstGameId + kColourList + seat);
    if (list && list->OnMe(event)) {
      helpText->SetFont(35, -1, vokColor{1, 1, 1});
      helpText->SetText(GetShellString("SID_BACKGAMMON_COLOR_ROLLOVER"));
      return;
    }
  }
  // Reached when the pointer is on neither colour list or there is no event; it removes the line
  // left by an earlier rollover.
  helpText->SetText("");
}
