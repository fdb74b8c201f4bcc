/*
 * Finds the options control under the mouse by walking a table in order and shows that entry's
 * text, with a warning added if changing the option would restart a running game. The first
 * control hit wins, and controls that the dialog does not have are passed over.
 */
#include "backgammon/BackgammonSettingsHelpText.h"

#include "backgammon/BackgammonOptionsPage.h"
#include "platform/hostcalls.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokevent.h"

#include <string>

namespace {
using namespace backgammon::page;

// A choice of 0 or more is a radio button within the group; -1 marks a check box or the drop list.
// The key serves WillRestart alone.
struct Candidate {
  int group, choice, key;
  const char *text;
};
// In the order the mouse is tested against them.
const Candidate kCandidates[] = {
    {kCubeBox, -1, 0, "SID_BACKGAMMON_ROLLOVER1"},  {kAutoDoubles, -1, 1, "SID_BACKGAMMON_ROLLOVER2"},
    {kDestinations, -1, 8, "SID_BACKGAMMON_ROLLOVER3"}, {kFirstRoll, 0, 9, "SID_BACKGAMMON_ROLLOVER4"},
    {kFirstRoll, 1, 10, "SID_BACKGAMMON_ROLLOVER5"},  {kFirstRoll, 2, 11, "SID_BACKGAMMON_ROLLOVER6"},
    {kSkill, 0, 12, "SID_BACKGAMMON_ROLLOVER7"},      {kSkill, 1, 13, "SID_BACKGAMMON_ROLLOVER8"},
    {kSkill, 2, 14, "SID_BACKGAMMON_ROLLOVER9"},
};

const vokFeature *ControlOf(SettingsDialog &dialog, const Candidate &c) {
  const int id = SettingsDialog::ControlIdOf(c.group, c.choice);
  if (c.choice >= 0)
    return dialog.GetRadioButton(id, c.group * 100 + 51);
  if (c.group == kAutoDoubles)
    return dialog.GetDropListButton(id);
  return dialog.GetCheckBox(id);
}
} // namespace

bool BackgammonSettingsHelpText::WillRestart(int key) {
  Shell *shell = GetProductShell();
  Room *room = shell ? shell->GetCurrentGameRoom() : nullptr;
  // The cube and first roll options restart; automatic doubles, destinations and skill do not.
  const bool restartKey = key == 0 || key == 9 || key == 10 || key == 11;
  return restartKey && room && !room->IsGameOver();
}

void BackgammonSettingsHelpText::HandleEvent(vokEvent *event) {
  if (!gSettingsDialog || !event)
    return;
  for (const Candidate &c : kCandidates) {
    const vokFeature *control = ControlOf(*gSettingsDialog, c);
    if (!control || !control->OnMe(event))
      continue;
    std::string text = GetShellString(c.text);
    const bool warn = WillRestart(c.key);
    if (warn)
      text += std::string(" ") + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
    SetFont(warn ? 65 : 35, -1, vokColor{1, 1, 1});
    SetText(text.c_str());
    return;
  }
  // Only a mouse move that hits no control clears the box; other events leave the text standing.
  if (event->type == kEventMouseMoved)
    SetText("");
}
