/*
 * Shows the standings of the running or finished game. CreateControls builds the fixed controls
 * and must run first, because Fill and the row getters use the row texts it creates. Fill then
 * reads the global game state and puts each playing seat in the row of its place. Pressing OK
 * closes the dialog and, when all have finished, queues the next turn step.
 */
#include "chinesecheckers/ChineseStandingsDialog.h"
#include "chinesecheckers/ChineseDisplay.h"
#include "chinesecheckers/ChineseObjects.h"
#include "chinesecheckers/ChineseRoom.h"
#include "chinesecheckers/rules/ChineseState.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <cstdio>
#include <string>

namespace {
const int kPicture = 3000242, kMarkView = 2300604, kOkButtonView = 3300229;
const int kTextFont = 31, kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const char kEnter = 13;

const char *Text(const char *key) { return GetProductShellString(key); }

// A format is used only when it holds exactly one %s and no other conversion.
std::string FormatName(const char *format, const char *name) {
  int strings = 0;
  for (const char *p = format; p && *p; ++p)
    if (*p == '%') {
      // An escaped percent sign is skipped as a pair, so "100%% %s" still counts one %s. A lone %
      // at the end meets the terminating zero next and is refused like any other conversion.
      if (p[1] == '%') {
        ++p;
        continue;
      }
      if (p[1] != 's')
        return name;
      ++strings;
    }
  // A null or empty format also ends here with a count of 0 and gives the bare name.
  if (strings != 1)
    return name;
  char text[256];
  std::snprintf(text, sizeof text, format, name);
  return text;
}
} // namespace

ChineseStandingsDialog::ChineseStandingsDialog() : vokDialogBox(true, nullptr) {}

void ChineseStandingsDialog::CreateControls() {
  SetPicture(kPicture, 0);
  AddText(nullptr, 1, Text("SID_CHINESE_MOVES"), kTextFont, 80, 20, 228, 37, 3, kAlignLeft | kAlignTop, -1);
  for (int row = 0; row < 6; ++row) {
    names_[row] = AddText(nullptr, 10 + row, "", kTextFont, 190, 20, 18, 63 + 25 * row, 3, kAlignLeft | kAlignTop, -1);
    moves_[row] = AddText(nullptr, 20 + row, "", kTextFont, 80, 20, 228, 63 + 25 * row, 3, kAlignLeft | kAlignTop, -1);
  }
  // Works out to 200, 54, just left of the moves column and level with the first row, where place
  // 1 is shown.
  mark_ = AddView(nullptr, 3, kMarkView, 228 - 28, 63 - 9, 100, 0, 255, false);
  if (mark_)
    mark_->Hide();
  AddButton(nullptr, 0, kOkButtonView, 125, 226, 3, Text("SID_GENERIC_OK"), kLabelFont, kPressedFont, kDisabledFont,
            -1, kEnter);
  AddHorizontalLine(3, 218, 328);
  title_ = AddText(nullptr, 2, "", kTitleFont, 322, 25, 3, 3, 1, kAlignRight | kAlignMiddle, -1);
}

void ChineseStandingsDialog::Fill() {
  ChineseState *state = gChineseState;
  Shell *shell = GetProductShell();
  if (!state || !shell)
    return;
  const bool over = state->AreAllFinished();
  const int winner = state->GetWinner();
  if (title_) {
    if (over && winner != -1)
      title_->SetText(FormatName(Text("SID_CHINESE_GAMEOVER_FORMAT"), shell->GetPlayerName(winner)).c_str());
    else
      title_->SetText(Text("SID_CHINESE_CURRENTSTANDINGS"));
  }
  bool used[6] = {};
  for (int seat = 0; seat < CHINESE_MAX_PLAYERS; ++seat) {
    if (!state->TakesPart(seat))
      continue;
    // Places count from 1 and rows from 0, so place 1 goes to row 0. The range check keeps a place
    // outside 1 to 6 from indexing past the arrays.
    const int row = state->GetPlace(seat, false) - 1;
    if (row < 0 || row >= 6)
      continue;
    used[row] = true;
    names_[row]->SetTextToFit(shell->GetPlayerName(seat));
    moves_[row]->SetNumber(state->current.seats[seat].moves < 0 ? 0 : state->current.seats[seat].moves);
  }
  // Rows that got no seat are hidden, which also makes their getters return an empty string. With
  // three seats in places 1 to 3, rows 3 to 5 disappear.
  for (int row = 0; row < 6; ++row) {
    names_[row]->SetVisible(used[row]);
    moves_[row]->SetVisible(used[row]);
  }
  if (over && winner != -1) {
    if (mark_)
      mark_->Show();
  } else if (mark_) {
    mark_->Hide();
  }
}

const char *ChineseStandingsDialog::GetTitleText() const { return title_ ? title_->GetText() : ""; }
const char *ChineseStandingsDialog::GetRowName(int row) const {
  return row >= 0 && row < 6 && !names_[row]->IsHidden() ? names_[row]->GetText() : "";
}
const char *ChineseStandingsDialog::GetRowMoves(int row) const {
  return row >= 0 && row < 6 && !moves_[row]->IsHidden() ? moves_[row]->GetText() : "";
}
bool ChineseStandingsDialog::IsMarkShown() const { return mark_ && !mark_->IsHidden(); }

void ChineseStandingsDialog::ButtonPressed(int) {
  ChineseState *state = gChineseState;
  // Read before the dialog is closed, so the decision rests on the game that was on show. In a
  // running game OK only closes the standings.
  const bool over = state && state->AreAllFinished();
  if (gChineseDisplay)
    gChineseDisplay->CloseStandings(); // disposed at the end of the tick
  if (over && gChineseRoom)
    gChineseRoom->QueueTurnStep(0);
}
