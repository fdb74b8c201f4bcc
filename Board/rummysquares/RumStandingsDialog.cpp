/*
 * Shows the final scores in descending order with the winner in the title, then sets the game
 * going again. CreateControls lays out four rows for the number of players, Fill sorts the seats
 * and shows the rows in use, and Close hides them. Pressing the button queues the turn step that
 * starts the next game.
 */
#include "rummysquares/RumStandingsDialog.h"
#include "rummysquares/RumObjects.h"
#include "rummysquares/RumRoom.h"
#include "rummysquares/RumTexts.h"
#include "rummysquares/rules/RumState.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {
struct Layout {
  int picture, titleWidth, nameX, scoreX, firstY, spacing, okX, okY, lineWidth, lineY;
};
const Layout kTwo{3000243, 244, 12, 148, 45, 40, 97, 132, 251, 125};
const Layout kThree{3000242, 322, 8, 228, 55, 54, 135, 226, 328, 218};
const Layout kFour{3000242, 322, 8, 228, 45, 44, 135, 226, 328, 218};

// Anything other than 3 or 4 players, including a missing state, uses the two-player layout.
const Layout &LayoutFor(int players) { return players == 4 ? kFour : players == 3 ? kThree : kTwo; }
} // namespace

RumStandingsDialog::RumStandingsDialog() : vokDialogBox(true, nullptr) {}

void RumStandingsDialog::CreateControls() {
  const Layout &l = LayoutFor(gRumState ? gRumState->GetNumPlayers() : 2);
  SetPicture(l.picture, 0);
  title_ = AddText(nullptr, 1, "", 73, l.titleWidth, 25, 3, 3, 1, 0x12, -1);
  // Four rows are made whatever the number of players, and Fill shows just the first ones. With
  // four players the last row lies at 45 + 3 * 44 = 177.
  for (int i = 0; i < 4; ++i) {
    const int y = l.firstY + i * l.spacing;
    names_[i] = AddText(nullptr, 10 + i, "", 31, 175, 20, l.nameX, y, 3, 0x11, -1);
    scores_[i] = AddText(nullptr, 20 + i, "", 31, 55, 20, l.scoreX, y, 3, 0x12, -1);
  }
  ok_ = AddButton(nullptr, 0, 3300228, l.okX, l.okY, 3, RumText("SID_GENERIC_OK"), 72, 75, 74, -1, 13);
  marker_ = new vokView;
  AddControl(kControlViews, marker_, l.scoreX - 30, l.firstY - 9, 100, 40);
  marker_->SetView(2300604);
  marker_->SetCel(0);
  AddRect(nullptr, 30, l.lineWidth, 1, 3, l.lineY, 1, 134, 147, 162, 134, 147, 162);
  AddRect(nullptr, 31, l.lineWidth, 1, 4, l.lineY + 1, 1, 255, 255, 255, 255, 255, 255);
}

// Fills order with seats from best to worst and returns the number of players. Scores 5, -10 and
// 20 give the order 2, 0, 1. The strict comparison leaves equal scores in seat order, so on a tie
// the lower seat comes first. Entries past the returned count are seats not in play.
int RumStandingsDialog::SortSeats(int order[4]) {
  const int n = gRumState ? gRumState->GetNumPlayers() : 0;
  int scores[4] = {-20000, -20000, -20000, -20000};
  for (int i = 0; i < 4; ++i)
    order[i] = i;
  for (int i = 0; i < n; ++i)
    scores[i] = gRumState->GetScore(i);
  for (int i = 0; i + 1 < n; ++i)
    for (int j = n - 1; j > i; --j)
      if (scores[j - 1] < scores[j]) {
        std::swap(scores[j - 1], scores[j]);
        std::swap(order[j - 1], order[j]);
      }
  return n;
}

void RumStandingsDialog::Fill() {
  Shell *shell = GetProductShell();
  if (!shell || !gRumState)
    return;
  Show();
  int order[4];
  const int n = SortSeats(order);
  for (int i = 0; i < n; ++i) {
    const int seat = order[i];
    if (names_[i]) {
      names_[i]->SetTextToFit(shell->GetPlayerName(seat));
      names_[i]->Show();
    }
    if (scores_[i]) {
      char text[16];
      // The score is narrowed to 16 bits to match the format, so it must fit a short.
      std::snprintf(text, sizeof text, "%hd", static_cast<short>(gRumState->GetScore(seat)));
      scores_[i]->SetText(text);
      scores_[i]->Show();
    }
  }
  if (ok_)
    ok_->Show();
  // The name comes from the first sorted seat, which is the highest score rather than GetWinner.
  const std::string title = std::string(RumText("SID_GENERIC_GAMEOVER")) +
                            FormatRumName(RumText("SID_RUMMYSQUARES_WINS_FORMAT"), shell->GetPlayerName(order[0]));
  if (marker_ && scores_[0]) {
    // Placed from the top row's score field, so the marker stands by the winner in any layout.
    marker_->SetPosition(scores_[0]->GetLeft() + 13, scores_[0]->GetTop() - 7);
    marker_->Show();
  }
  if (title_)
    title_->SetText(title.c_str());
}

void RumStandingsDialog::Close() {
  Hide();
  for (int i = 0; i < 4; ++i) {
    if (names_[i])
      names_[i]->Hide();
    if (scores_[i])
      scores_[i]->Hide();
  }
  if (ok_)
    ok_->Hide();
  if (marker_)
    marker_->Hide();
}

const char *RumStandingsDialog::GetTitle() const { return title_ ? title_->GetText() : ""; }

void RumStandingsDialog::ButtonPressed(int) {
  Close();
  // Step finds the three end flags set and starts a new game.
  if (gRumRoom)
    gRumRoom->QueueTurnStep(0);
}
