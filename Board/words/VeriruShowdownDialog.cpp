/*
 * Lays out a title and four name and score rows, then fills them from a finished game. ShowResults
 * gives a seat that is not playing the score -1, has OrderSeats rank the seats, and hides the rows
 * whose score is negative. The title is settled from the first two ranks. OK hides the dialog and
 * refreshes the room. The two getters read back what the texts hold.
 */
#include "words/VeriruShowdownDialog.h"
#include "words/VeriruRoom.h"
#include "words/rules/VeriruState.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"

#include <cstdio>
#include <utility>

namespace {
const int kTitleFont = 73, kHeaderFont = 72, kRowFont = 31, kPressedFont = 75, kDisabledFont = 74;
const uint32_t kRowAlign = kAlignLeft | kAlignTop;

// Falls back to the key itself when there is no shell or the string is missing or empty, so the
// button is never blank.
const char *Text(const char *key) {
  Shell *shell = GetProductShell();
  const char *text = shell ? shell->GetString(key) : nullptr;
  return text && *text ? text : key;
}
} // namespace

VeriruShowdownDialog::VeriruShowdownDialog() : vokDialogBox(true, nullptr) {}

void VeriruShowdownDialog::CreateControls() {
  SetPicture(kPicture, 0);
  title_ = AddText(nullptr, kTitle, "", kTitleFont, 244, 25, 3, 3, 1, kAlignRight | kAlignMiddle, -1);
  AddText(nullptr, -1, "Player", kHeaderFont, 189, 20, 5, 31, 1, kRowAlign, -1);
  AddText(nullptr, -1, "Score", kHeaderFont, 55, 20, 197, 31, 1, kRowAlign, -1);
  for (int i = 0; i < 4; ++i) {
    // Rows start at y 52, 70, 88 and 106; the last ends at 123, just above the dividing line.
    const int y = 52 + 18 * i;
    names_[i] = AddText(nullptr, i, "", kRowFont, 183, 17, 11, y, 1, kRowAlign, -1);
    scores_[i] = AddText(nullptr, 4 + i, "", kRowFont, 49, 17, 203, y, 1, kRowAlign, -1);
  }
  AddButton(nullptr, kOk, kOkView, 86, 131, 3, Text("SID_GENERIC_OK"), kHeaderFont, kPressedFont, kDisabledFont,
            kPressedFont, 13);
  AddLine(nullptr, -1, 2, 124, 254, 124, 1, 134, 147, 162, 255, 0);
  AddLine(nullptr, -1, 3, 125, 255, 125, 1, 255, 255, 255, 255, 0);
}

// An exchange sort of seat numbers; scores stays untouched. Scores {50, 80, -1, 80} give the order
// {1, 3, 0, 2}. Equal scores may leave seat order: {50, 50, 80, -1} gives {2, 1, 0, 3}.
void VeriruShowdownDialog::OrderSeats(const int scores[4], int order[4]) {
  for (int i = 0; i < 4; ++i)
    order[i] = i;
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (scores[order[j]] > scores[order[i]])
        std::swap(order[i], order[j]);
}

void VeriruShowdownDialog::ShowResults(const VeriruState &state) {
  Show();
  Shell *shell = GetProductShell();
  std::string names[4];
  int scores[4];
  for (int seat = 0; seat < 4; ++seat) {
    const bool playing = state.seats[seat].playing != 0;
    const char *name = playing && shell ? shell->GetPlayerName(seat) : nullptr;
    // Kept as a string because the name is used again after the loop, once the seats are ordered.
    names[seat] = !playing ? "EMPTY" : name && *name ? name : "???";
    scores[seat] = playing ? state.seats[seat].score : -1;
  }
  int order[4];
  OrderSeats(scores, order);
  for (int row = 0; row < 4; ++row) {
    const int seat = order[row];
    if (!names_[row] || !scores_[row])
      continue;
    if (scores[seat] < 0) {
      names_[row]->Hide();
      scores_[row]->Hide();
      continue;
    }
    char number[16];
    std::snprintf(number, sizeof number, "%d", scores[seat]);
    names_[row]->SetTextToFit(names[seat].c_str());
    scores_[row]->SetText(number);
    names_[row]->Show();
    scores_[row]->Show();
  }
  if (title_) {
    // The order is descending, so comparing the first two ranks is enough to find a shared top
    // score.
    if (scores[order[0]] == scores[order[1]]) {
      title_->SetText("It's a Tie!");
    } else {
      char line[160];
      std::snprintf(line, sizeof line, "%s Wins!", names[order[0]].c_str());
      title_->SetTextToFit(line);
    }
  }
}

void VeriruShowdownDialog::ButtonPressed(int id) {
  if (id != kOk)
    return;
  Hide();
  if (gVeriruRoom)
    gVeriruRoom->Refresh();
}

const char *VeriruShowdownDialog::GetTitleText() const { return title_ ? title_->GetText() : ""; }

std::string VeriruShowdownDialog::GetRowText(int row) const {
  // Testing the name alone for hidden is enough, since ShowResults hides and shows a row's two
  // texts together.
  if (row < 0 || row > 3 || !names_[row] || !scores_[row] || names_[row]->IsHidden())
    return "";
  return std::string(names_[row]->GetText()) + " " + scores_[row]->GetText();
}
