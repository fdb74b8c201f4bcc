/*
 * Passes each event to the base text box first, then has the open settings dialog look up the
 * rollover text in one of two tables, picked by whether the game runs without its disc.
 */
#include "chess/ChessHelpText.h"
#include "chess/ChessGame.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"

namespace {
const SettingsRolloverEntry kEntries[] = {
    {3, 0, 'C', "SID_CHESS_ROLLOVER4"},  {4, 0, 'R', "SID_CHESS_ROLLOVER5"},  {4, 1, 'R', "SID_CHESS_ROLLOVER6"},
    {4, 2, 'R', "SID_CHESS_ROLLOVER7"},  {5, 0, 'R', "SID_CHESS_ROLLOVER1"},  {5, 1, 'R', "SID_CHESS_ROLLOVER2"},
    {5, 2, 'R', "SID_CHESS_ROLLOVER3"},  {11, 0, 'B', "SID_CHESS_ROLLOVER8"}, {12, 0, 'B', "SID_CHESS_ROLLOVER9"},
    {8, 0, 'R', "SID_CHESS_ROLLOVER10"}, {8, 1, 'R', "SID_CHESS_ROLLOVER11"}, {99, 0, 'V', "SID_CHESS_ROLLOVER12"},
};
// Without the disc the board styles all say that only the marble board is there.
const SettingsRolloverEntry kEntriesWithoutDisc[] = {
    {3, 0, 'C', "SID_CHESS_ROLLOVER4"},  {4, 0, 'R', "SID_CHESS_ROLLOVER5"},  {4, 1, 'R', "SID_CHESS_ROLLOVER6"},
    {4, 2, 'R', "SID_CHESS_ROLLOVER7"},  {5, 0, 'R', "SID_CHESS_2DNOCD"},     {5, 1, 'R', "SID_CHESS_2DNOCD"},
    {5, 2, 'R', "SID_CHESS_2DNOCD"},     {11, 0, 'B', "SID_CHESS_ROLLOVER8"}, {12, 0, 'B', "SID_CHESS_ROLLOVER9"},
    {8, 0, 'R', "SID_CHESS_ROLLOVER10"}, {8, 1, 'R', "SID_CHESS_ROLLOVER11"}, {99, 0, 'V', "SID_CHESS_ROLLOVER12"},
};
const int kHelpFont = 35;
} // namespace

void ChessHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  // With no settings dialog there is nothing to look up; the base class has already had the event.
  if (!gSettingsDialog)
    return;
  // The 12 is the length of both tables, so an entry added to one needs the other and this count
  // changed too.
  gSettingsDialog->ShowRolloverHelp(this, event, nullptr, 12, RunningWithoutDisc() ? kEntriesWithoutDisc : kEntries);
  // Runs on every event, so the font is set only when it differs.
  if (GetFont() != kHelpFont)
    SetFont(kHelpFont, -1, vokColor{1, 1, 1});
}
