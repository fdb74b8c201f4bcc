/*
 * Builds the closing score table from the display's seats: CreateControls lays out four blank
 * rows, copies the totals, has Rank sort them together with their seat numbers, and fills the rows
 * and the title from the sorted result. The display points to the open dialog through
 * m_finalScores, and both Close and the destructor clear that pointer, but only while it still
 * names this dialog.
 */
#include "words/WYachtFinalScoresDlg.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtPlayer.h"

#include <cstdio>
#include <string>
#include <utility>

WYachtFinalScoresDlg::WYachtFinalScoresDlg(WYachtDisplay *display, bool modal)
    : vokDialogBox(modal, nullptr), display_(display) {
  SetPicture(3000243, 0);
  Center(0, 0);
}

WYachtFinalScoresDlg::~WYachtFinalScoresDlg() {
  if (display_ && display_->m_finalScores == this)
    display_->m_finalScores = nullptr;
}

// Sorts in place by swapping neighbours and stepping back after a swap, moving both arrays
// together: scores 10, 30, 20 for seats 0, 1, 2 become 30, 20, 10 for seats 1, 2, 0. The strict
// comparison is what keeps ties in seat order.
void WYachtFinalScoresDlg::Rank(int *scores, int *seats, int count) {
  int p = 1;
  while (p < count) {
    if (scores[p] > scores[p - 1]) {
      std::swap(scores[p], scores[p - 1]);
      std::swap(seats[p], seats[p - 1]);
      if (p > 1)
        --p;
    } else {
      ++p;
    }
  }
}

std::string WYachtFinalScoresDlg::TitleFor(const char *const *names, const int *scores, int count) {
  if (count <= 1)
    return "Final Score:";
  // k counts the rows level with the top one. As the rows are sorted, the tied names are 0 to k:
  // scores 50, 50, 20 give k = 1 and "B and A tied!" for names A, B, C.
  int k = 0;
  for (int r = 1; r < count; ++r)
    k += scores[r] == scores[0];
  if (k == count - 1)
    return "Everyone tied!";
  if (k == 0)
    return std::string(names[0]) + " Wins!";
  std::string title = names[k];
  for (int r = k - 1; r >= 0; --r)
    title += std::string(" and ") + names[r];
  return title + " tied!";
}

void WYachtFinalScoresDlg::CreateControls() {
  Shell *shell = GetProductShell();
  if (!display_)
    return;
  titleText_ = AddText(nullptr, 50, "", 73, 244, 25, 3, 3, 1, 18, -1);
  AddText(nullptr, -1, "Player", 72, 189, 20, 5, 31, 1, 5, -1);
  AddText(nullptr, -1, "Score", 72, 55, 20, 197, 31, 1, 5, -1);
  vokText *names[4], *scores[4];
  for (int r = 0; r < 4; ++r) {
    names[r] = AddText(nullptr, r, "", 31, 183, 17, 11, 52 + 18 * r, 1, 5, -1);
    scores[r] = AddText(nullptr, r + 4, "", 31, 49, 17, 203, 52 + 18 * r, 1, 5, -1);
  }
  AddButton(nullptr, 3300229, 3300229, 86, 131, 2, "OK", 72, 75, 74, -1, 13);
  // Held to 1 to 4 to fit the arrays and rows; rows past n stay blank.
  int n = display_->m_numPlayers < 1 ? 1 : display_->m_numPlayers > 4 ? 4 : display_->m_numPlayers;
  int score[4] = {}, seat[4] = {};
  for (int i = 0; i < n; ++i) {
    score[i] = display_->m_players[i] ? display_->m_players[i]->m_score : 0;
    seat[i] = i;
  }
  Rank(score, seat, n);
  const char *rowNames[4] = {"", "", "", ""};
  for (int r = 0; r < n; ++r) {
    // Row r belongs to seat[r] after ranking, not to seat r.
    Player *player = shell ? shell->GetSeatPlayer(seat[r]) : nullptr;
    rowNames[r] = player ? player->GetSettings()->name : "";
    if (names[r])
      names[r]->SetTextToFit(rowNames[r]);
    char text[16];
    std::snprintf(text, sizeof text, "%d", score[r]);
    if (scores[r])
      scores[r]->SetText(text);
  }
  if (titleText_)
    titleText_->SetTextToFit(TitleFor(rowNames, score, n).c_str());
}

const char *WYachtFinalScoresDlg::GetTitleText() const { return titleText_ ? titleText_->GetText() : ""; }

void WYachtFinalScoresDlg::ButtonPressed(int) { Close(); }

void WYachtFinalScoresDlg::Close() {
  if (display_ && display_->m_finalScores == this)
    display_->m_finalScores = nullptr;
  // Cleared before Dispose, so the destructor no longer touches the display.
  display_ = nullptr;
  Dispose();
}
