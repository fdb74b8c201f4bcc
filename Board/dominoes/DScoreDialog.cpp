/*
 * Lays out the standings of a dominoes game and refills them from the table of the current room.
 * CreateControls must run before Fill: it makes the row texts and bone pictures hidden, and Fill
 * sets their content and shows the ones in use. Fill also marks that a script is waiting, and the
 * OK button then hides the dialog, records the dismissal and sets the script's ticks to 0. Both
 * methods do nothing without a shell or a table.
 */
#include "dominoes/DScoreDialog.h"
#include "dominoes/DominoesRoom.h"
#include "dominoes/DominoesTexts.h"
#include "dominoes/rules/DomBones.h"
#include "dominoes/rules/DominoesTable.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <cstdio>

namespace {
const int kBackground = 3000270, kOkView = 3300229, kWinnerView = 2300604;
const int kFont = 31, kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const uint32_t kLeftTop = 5, kCentreTop = 0x24, kRightMiddle = 0x12;
const char *const kPlaces[4] = {"SID_DOMINOES_1ST", "SID_DOMINOES_2ND", "SID_DOMINOES_3RD", "SID_DOMINOES_4TH"};
const int kColumns[3] = {187, 307, 427}; // hands taken, pip count, total score

// The column at x 27 holds place and name and gets 130 pixels, the number columns 80. The text
// stays hidden until it is wanted.
vokText *NewText(vokPlane *plane, int x, int y, uint32_t alignment) {
  vokText *text = plane->AddText(nullptr, -1, "", kFont, x == 27 ? 130 : 80, 18, x, y, 4, alignment, -1);
  if (text)
    text->Hide();
  return text;
}
} // namespace

void DScoresOKButton::DoClick() {
  DScoreDialog *dialog = roomDom ? roomDom->GetScoreDialog() : nullptr;
  if (!dialog)
    return;
  // The dialog is hidden, not deleted, so IsDismissed can still be asked afterwards.
  dialog->Hide();
  dialog->SetDismissed();
  // The flag is set by Fill, so a dialog that was never filled leaves the script alone.
  if (dialog->ContinuesScript())
    if (vokScript *script = roomDom->GetScript())
      script->SetTicks(0);
}

DScoreDialog::DScoreDialog(bool modal) : vokDialogBox(modal, nullptr) {}

// The texts belong to the dialog's own text list.
DScoreDialog::~DScoreDialog() {
  // These views are created with new in CreateControls and not through an Add call, so they are
  // deleted here. Entries never created are null, which delete accepts.
  for (auto &row : bones_)
    for (vokView *v : row)
      delete v;
  delete winner_;
}

void DScoreDialog::CreateControls() {
  Shell *shell = GetProductShell();
  DominoesTable *table = roomDom ? roomDom->theTable : nullptr;
  if (!shell || !table)
    return;
  SetPicture(kBackground, 0);
  // Controls kept in members are made just when still null, so a further call does not replace or
  // leak them.
  if (!titleText_)
    titleText_ = AddText(nullptr, 0, "", kTitleFont, 507, 25, 3, 3, 4, kRightMiddle, -1);
  // The etched line: its shadow over its light.
  AddRect(nullptr, -1, 513, 1, 3, 232, 5, 134, 147, 162, 0, 0, 0);
  AddRect(nullptr, -1, 513, 1, 4, 233, 4, 255, 255, 255, 0, 0, 0);
  if (!ok_) {
    ok_ = static_cast<DScoresOKButton *>(AddButton(new DScoresOKButton, -1, kOkView, 219, 237, 4,
                                                  shell->GetString("SID_GENERIC_OK"), kLabelFont, kPressedFont,
                                                  kDisabledFont, kPressedFont, 13));
    if (ok_)
      ok_->SetHotkey2(' ');
  }
  const char *const keys[3] = {"SID_DOMINOES_HANDSWON", "SID_DOMINOES_PIPCOUNT", "SID_DOMINOES_TOTALSCORE"};
  for (int h = 0; h < 3; ++h)
    if (!headings_[h]) {
      headings_[h] = NewText(this, kColumns[h], 31, kCentreTop);
      headings_[h]->SetText(shell->GetString(keys[h]));
    }
  const int players = table->GetNumPlayers();
  // One line each for two, three and four players; fewer players get wider gaps. Rows marked -1
  // still get texts and views, which Fill leaves hidden because no player falls on them.
  static const int kRowY[3][4] = {{81, 156, -1, -1}, {62, 118, 174, -1}, {51, 96, 141, 186}};
  const int layout = players <= 2 ? 0 : players == 3 ? 1 : 2;
  for (int r = 0; r < 4; ++r) {
    rowY_[r] = kRowY[layout][r];
    const int y = rowY_[r];
    if (!rows_[r][0]) {
      rows_[r][0] = NewText(this, 27, y, kLeftTop);
      for (int c = 0; c < 3; ++c)
        rows_[r][c + 1] = NewText(this, kColumns[c], y, kCentreTop);
    }
    // All 22 places are made at once, 14 pixels apart: place 0 at x 27, place 21 at 321, each 17
    // below the row's text.
    for (int j = 0; j < 22; ++j)
      if (!bones_[r][j]) {
        vokView *view = new vokView;
        view->SetPlane(this);
        view->Init(dom::kSmallFaceView, 27 + 14 * j, y + 17, 4, -1);
        view->Hide();
        bones_[r][j] = view;
      }
  }
  if (!winner_) {
    winner_ = new vokView;
    winner_->SetPlane(this);
    winner_->Init(kWinnerView, 431, 0, 4, -1);
    winner_->Hide();
  }
}

void DScoreDialog::Fill() {
  Shell *shell = GetProductShell();
  DominoesTable *table = roomDom ? roomDom->theTable : nullptr;
  if (!shell || !table)
    return;
  DomPlayer *sorted[4] = {};
  int scores[4] = {};
  for (int s = 0; s < 4; ++s)
    if (table->Hand(s)->bInCurrentGame) {
      sorted[s] = table->Hand(s);
      scores[s] = sorted[s]->GetScore();
    }
  // The seats in the game first, in seat order, then sorted by score.
  DomPlayer *order[4] = {};
  int orderScores[4] = {};
  int n = 0;
  // Closes the gaps between seats: with seats 0 and 2 playing, they become order[0] and order[1]
  // and n is 2. The rows below count on the first n entries being filled.
  for (int s = 0; s < 4; ++s)
    if (sorted[s]) {
      order[n] = sorted[s];
      orderScores[n++] = scores[s];
    }
  Show();
  const int players = table->GetNumPlayers();
  // Puts the picture 9 pixels above the first row of each layout: 81 - 72, 62 - 53 and 51 - 42.
  const int winnerY = players <= 2 ? 72 : players == 3 ? 53 : 42;
  if (winner_)
    winner_->SetPosition(431, winnerY);
  continue_ = true;
  for (vokText *h : headings_)
    if (h)
      h->Show();
  // Players and scores must be reordered together, since the places below are worked out from
  // orderScores alone.
  DominoesTable::SortByScore(order, orderScores, n);
  // Reports and goes on: with no player in the game, the rows below are simply cleared.
  if (!order[0])
    ReportAssert("sortedPlayers[0]", "Board/dominotable", __LINE__);
  std::string title;
  // A tie is tested before the winner, so a tied game names nobody. With neither, the title is the
  // plain scores heading.
  if (table->IsGameTied()) {
    title = domtext::Text("SID_DOMINOES_TIE");
  } else if (DomPlayer *winner = table->GetGameWinner()) {
    title = domtext::FormatName("SID_DOMINOES_WINS_FORMAT", shell->GetPlayerName(winner->GetSeat()));
    if (winner_)
      winner_->Show();
  } else {
    title = domtext::Text("SID_DOMINOES_SCORES");
  }
  if (titleText_)
    titleText_->SetText(title.c_str());
  int place = 0;
  for (int i = 0; i < 4; ++i) {
    vokText **row = rows_[i];
    // A missing first text means CreateControls has not built this row, so its bone views may be
    // null as well.
    if (!row[0])
      continue;
    DomPlayer *hand = i < n ? order[i] : nullptr;
    // Clears a row beyond the players, which may still show an earlier, larger game.
    if (!hand) {
      for (int c = 0; c < 4; ++c) {
        row[c]->SetTextToFit("");
        row[c]->Hide();
      }
      for (vokView *v : bones_[i])
        v->Hide();
      continue;
    }
    // Equal scores share a place and the next one skips ahead: 150, 120, 120, 90 give the places
    // 0, 1, 1, 3, shown as first, second, second, fourth.
    if (i > 0 && orderScores[i] != orderScores[i - 1])
      place = i;
    char number[16];
    row[0]->SetTextToFit(domtext::FormatPlace("SID_DOMINOES_PLACE_FORMAT", domtext::Text(kPlaces[place]),
                                              shell->GetPlayerName(hand->GetSeat()))
                             .c_str());
    // The order of the three numbers must match the headings: hands won, pips, total score.
    std::snprintf(number, sizeof number, "%d", hand->GetHandsWon());
    row[1]->SetTextToFit(number);
    std::snprintf(number, sizeof number, "%d", hand->PipTotal());
    row[2]->SetText(number);
    std::snprintf(number, sizeof number, "%d", hand->GetScore());
    row[3]->SetTextToFit(number);
    for (vokText *t : {row[0], row[1], row[2], row[3]})
      t->Show();
    // An empty place hides its view, so bones shown for an earlier hand do not linger. The other
    // bones keep their positions, which leaves a gap.
    for (int j = 0; j < 22; ++j) {
      Bone *bone = hand->BoneAt(j);
      if (bone) {
        bones_[i][j]->SetCel(bone->GetNumber());
        bones_[i][j]->Show();
      } else {
        bones_[i][j]->Hide();
      }
    }
  }
}

const char *DScoreDialog::GetTitleText() const { return titleText_ ? titleText_->GetText() : ""; }
const char *DScoreDialog::GetRowName(int row) const {
  // The mask keeps the index within the four rows, so 5 reads row 1. A row not built yet gives an
  // empty string, not null.
  return rows_[row & 3][0] ? rows_[row & 3][0]->GetText() : "";
}
