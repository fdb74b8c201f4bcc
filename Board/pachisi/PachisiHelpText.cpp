#include "pachisi/PachisiHelpText.h"
#include "pachisi/PachisiRoom.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"

#include <string>

namespace {
const SettingsRolloverEntry kEntries[] = {
    {1, 0, 'R', "SID_PACHISI_ROLLOVER1"}, {1, 1, 'R', "SID_PACHISI_ROLLOVER2"}, {2, 0, 'R', "SID_PACHISI_ROLLOVER3"},
    {2, 1, 'R', "SID_PACHISI_ROLLOVER4"}, {2, 2, 'R', "SID_PACHISI_ROLLOVER5"},
};
const int kCount = 5;

const char *Text(const char *key) {
  Shell *shell = GetProductShell();
  return shell ? shell->GetString(key) : key;
}
} // namespace

bool PachisiHelpText::NeedsRestartNote(int group) {
  return group != -1 && roomPachisi && !roomPachisi->IsGameOver() && group < 2;
}

void PachisiHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog)
    return;
  const int row = gSettingsDialog->ShowRolloverHelp(this, event, nullptr, kCount, kEntries);
  if (row == -1)
    return;
  if (NeedsRestartNote(kEntries[row].group)) {
    std::string text = std::string(Text(kEntries[row].text)) + " " + Text("SID_GENERIC_OPTIONWILLRESTART");
    if (text.size() > 499)
      text.resize(499);
    SetFont(65, -1, vokColor{1, 1, 1});
    SetText(text.c_str());
  } else {
    SetFont(35, -1, vokColor{1, 1, 1});
  }
}
