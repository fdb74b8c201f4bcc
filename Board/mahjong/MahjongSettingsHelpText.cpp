/*
 * Shows help for the options control under the pointer. HandleEvent picks the table for the
 * running mode, finds the first control the event hits and uses its index, not its id, to ask
 * HelpKey for the text and WillRestartGame for the restart note. The order of each table is
 * therefore tied to the index ranges in those two methods, and moving a row means changing all
 * three. Some answers also depend on the number of players or on the timer box as it stands in the
 * open dialog.
 */
#include "mahjong/MahjongSettingsHelpText.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/rules/MJMemoryState.h"
#include "platform/hostcalls.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"

#include <iterator>
#include <string>

namespace {
// A control of a page by its id (from 50): a check box, or a button of that radio group.
// The pages name their radio groups 60, 61, 62: the settings dialog's tabs are group 0.
struct HelpControl {
  int id, radioGroup; // 0: a check box
};
const int kFirst = 50;
// Var Urar Ezuze, Dedudu Rudoz and Reroror Ezoza, in table order. The Memory pairs-to-win
// buttons keep their places in the table when they are absent (one player), so the grid's
// buttons keep their own texts.
const HelpControl kClassic[] = {{50, 0}, {51, 60}, {52, 60}, {53, 60}, {54, 60}, {55, 0}, {56, 61}, {57, 61}};
// The order here is not the order of the ids: 67 and 68 are at indexes 1 and 2, so 61 is at index
// 3 and gets text 3 + 12 = 15.
const HelpControl kMemory[] = {{60, 0}, {67, 60}, {68, 60}, {61, 61}, {62, 61}, {63, 61}, {64, 62}, {65, 62}, {66, 62}};
const HelpControl kGravity[] = {{70, 60}, {71, 60}, {72, 60}, {73, 0}, {74, 61}, {75, 61}, {76, 61}};
// Table indexes, not control ids: they cover 61, 62 and 63.
const int kMemoryPairsFirst = 3, kMemoryPairsLast = 5;

// Gives 0 without a room, which the switches below treat as a mode with no help.
int Mode() { return gMahjong.room ? gMahjong.room->GetGameMode() : 0; }

bool TwoSeated() {
  Shell *shell = GetProductShell();
  return shell && shell->CountSeatedPlayers() == 2;
}

// A running Memory game decides by its own player count; the seats count only when there is none.
bool MemoryHasTwo() {
  return gMahjong.memoryState ? gMahjong.memoryState->GetNumPlayersInGame() == 2 : TwoSeated();
}

// Reads the box as it is now in the dialog, including a change not applied yet. With no dialog or
// no box it counts as unchecked.
bool ClassicTimerChecked() {
  const vokCheckBox *box = gSettingsDialog ? gSettingsDialog->vokPlane::GetCheckBox(kFirst) : nullptr;
  return box && box->IsChecked();
}

// Needs an open settings dialog; HandleEvent checks that before calling. The result is null when
// the page lacks the control.
const vokFeature *ControlOf(const HelpControl &c) {
  if (c.radioGroup == 0)
    return gSettingsDialog->vokPlane::GetCheckBox(c.id);
  return gSettingsDialog->GetRadioButton(c.id, c.radioGroup);
}

const char *Numbered(int n) {
  // The returned pointer refers to this one static string, so it holds only until the next call.
  static std::string key;
  key = "SID_MAHJONG_ROLLOVER" + std::to_string(n);
  return key.c_str();
}
} // namespace

// The texts are numbered in one run across the modes: 1 to 10 for mode 1, 11 to 20 for mode 4 and
// 21 to 27 for mode 6. An index outside a mode's table gives null.
const char *MahjongSettingsHelpText::HelpKey(int index) {
  switch (Mode()) {
  case 1:
    if (index == 0)
      return Numbered(TwoSeated() ? 1 : 2);
    if (index >= 1 && index <= 4)
      return Numbered(ClassicTimerChecked() ? index + 2 : 7);
    return index >= 5 && index <= 7 ? Numbered(index + 3) : nullptr;
  case 4:
    if (index == 0)
      return Numbered(MemoryHasTwo() ? 11 : 12);
    return index >= 1 && index <= 8 ? Numbered(index + 12) : nullptr;
  case 6:
    return index >= 0 && index <= 6 ? Numbered(index + 21) : nullptr;
  default:
    return nullptr;
  }
}

bool MahjongSettingsHelpText::WillRestartGame(int index) {
  // With no room or a finished game there is nothing to restart, so no note is shown.
  if (!gMahjong.room || gMahjong.room->IsGameOver())
    return false;
  switch (Mode()) {
  case 1:
    // Covers the timer box and the four seconds buttons, except that the timer box does not count
    // when two players are seated.
    return index >= 0 && index <= 4 && !(index == 0 && TwoSeated());
  case 4:
    // Leaves out indexes 1 and 2, the buttons of group 60.
    return index == 0 || index > 2;
  case 6:
    return true;
  default:
    return false;
  }
}

void MahjongSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  const int mode = Mode();
  if (!event || !gMahjong.room || !gSettingsDialog || mode == 3)
    return;
  const HelpControl *table = nullptr;
  int count = 0;
  switch (mode) {
  case 1:
    table = kClassic, count = static_cast<int>(std::size(kClassic));
    break;
  case 4:
    table = kMemory, count = static_cast<int>(std::size(kMemory));
    break;
  case 6:
    table = kGravity, count = static_cast<int>(std::size(kGravity));
    break;
  default:
    return;
  }
  for (int i = 0; i < count; ++i) {
    // Skipped but still counted, so the controls after them keep their indexes.
    if (mode == 4 && i >= kMemoryPairsFirst && i <= kMemoryPairsLast && !MemoryHasTwo())
      continue;
    const vokFeature *control = ControlOf(table[i]);
    if (!control || !control->OnMe(event))
      continue;
    const char *key = HelpKey(i);
    std::string text = key ? GetShellString(key) : "";
    const bool restart = WillRestartGame(i);
    if (restart)
      text += std::string(" ") + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
    // The same flag chooses the font and the added sentence, so the two cannot disagree.
    SetFont(restart ? 65 : 35, -1, vokColor{1, 1, 1});
    SetText(text.c_str());
    return;
  }
  // Only a mouse move that hits no control clears the box; other events leave the last text
  // standing.
  if (event->type == kEventMouseMoved)
    SetText("");
}
