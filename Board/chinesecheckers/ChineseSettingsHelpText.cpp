/*
 * Gives the base text each event first, then offers it to the open settings dialog with three help
 * entries, changing the font only on a result of zero or more.
 */
#include "chinesecheckers/ChineseSettingsHelpText.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"

namespace {
const SettingsRolloverEntry kEntries[] = {
    {1, 0, 'R', "SID_CHINESE_ROLLOVER1"}, {1, 1, 'R', "SID_CHINESE_ROLLOVER2"}, {1, 2, 'R', "SID_CHINESE_ROLLOVER3"}};
} // namespace

void ChineseSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog)
    return;
  if (gSettingsDialog->ShowRolloverHelp(this, event, nullptr, 3, kEntries) >= 0)
    SetFont(35, -1, vokColor{1, 1, 1});
}
