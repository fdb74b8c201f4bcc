/*
 * Builds a dialog of four fixed rows and fills it with the players sorted by score. CreateControls
 * makes the texts and the OK button first; ShowResults then orders the scores through Order, words
 * the title through ResultLine and shows the dialog. Both helpers are static and work only on the
 * arrays passed in. A button press closes the dialog through OnOK, and the destructor has the
 * display forget it.
 */
#include "doublecross/DblCrossFinalScoresDlg.h"
#include "doublecross/DblCrossDisplay.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"

#include <cstdio>
#include <utility>

namespace {
const int kTitleFont = 73, kHeaderFont = 72, kRowFont = 31, kPressedFont = 75, kDisabledFont = 74;
const uint32_t kRowAlign = kAlignLeft | kAlignTop;
} // namespace

DblCrossFinalScoresDlg::DblCrossFinalScoresDlg(DblCrossDisplay *display, bool modal) : DblCrossDialog(display, modal) {}

// The display is told only while it is still the current one, so a dialog that outlives it makes
// no call into it.
DblCrossFinalScoresDlg::~DblCrossFinalScoresDlg() {
  if (DblCrossDisplay *display = GetOwner(); display && gDblCrossDisplay == display)
    display->ForgetFinalScores(this);
}

void DblCrossFinalScoresDlg::CreateControls() {
  SetPicture(kPicture, 0);
  title_ = AddText(nullptr, kTitle, "", kTitleFont, 244, 25, 3, 3, 1, kAlignRight | kAlignMiddle, -1);
  AddText(nullptr, -1, "Player", kHeaderFont, 189, 20, 5, 31, 1, kRowAlign, -1);
  AddText(nullptr, -1, "Score", kHeaderFont, 55, 20, 197, 31, 1, kRowAlign, -1);
  for (int i = 0; i < 4; ++i) {
    const int y = 52 + 18 * i;
    names_[i] = AddText(nullptr, i, "", kRowFont, 183, 17, 11, y, 1, kRowAlign, -1);
    scores_[i] = AddText(nullptr, 4 + i, "", kRowFont, 49, 17, 203, y, 1, kRowAlign, -1);
  }
  AddLine(nullptr, 0, 2, 124, 254, 124, 1, 134, 147, 162, 255, 0);
  AddLine(nullptr, 0, 3, 125, 255, 125, 1, 255, 255, 255, 255, 0);
  AddButton(new DblCrossOKBtn(this), kOkView, kOkView, 86, 131, 2, "OK", kHeaderFont, kPressedFont, kDisabledFont,
            kHeaderFont, 13);
}

// Steps back after each swap to carry a score up as far as it goes. Scores {10, 30, 20, 30} give
// sorted {30, 30, 20, 10} and order {1, 3, 2, 0}; the strict comparison leaves seat 1 before seat
// 3. n must be at most 4.
void DblCrossFinalScoresDlg::Order(const int scores[4], int n, int order[4], int sorted[4]) {
  for (int i = 0; i < 4; ++i) {
    order[i] = i;
    sorted[i] = i < n ? scores[i] : 0;
  }
  int i = 1;
  while (i < n) {
    if (sorted[i] > sorted[i - 1]) {
      std::swap(sorted[i], sorted[i - 1]);
      std::swap(order[i], order[i - 1]);
      i = i > 1 ? i - 1 : 1;
    } else {
      ++i;
    }
  }
}

std::string DblCrossFinalScoresDlg::ResultLine(const std::string rowNames[4], const int sorted[4], int n) {
  if (n <= 0)
    return "";
  // Starts at -1 because row 0 matches itself, so t ends as the last row tied for first: {30, 30,
  // 20} gives 1, and the names are joined from row 1 down to row 0.
  int t = -1;
  for (int r = 0; r < n; ++r)
    t += sorted[r] == sorted[0];
  if (t == n - 1)
    return "Everyone tied!";
  if (t > 0) {
    std::string line = rowNames[t];
    for (int r = t - 1; r >= 0; --r)
      line += " and " + rowNames[r];
    return line + " tied!";
  }
  return rowNames[0] + " Wins!";
}

void DblCrossFinalScoresDlg::ShowResults(const std::string names[4], const int scores[4], int n) {
  if (n > 4)
    n = 4;
  int order[4], sorted[4];
  Order(scores, n, order, sorted);
  std::string rowNames[4];
  for (int r = 0; r < 4; ++r) {
    rowNames[r] = r < n ? names[order[r]] : "";
    if (!names_[r] || !scores_[r])
      continue;
    // A row past n keeps this empty text, which GetRowText takes as the sign of an empty row.
    char number[16] = "";
    if (r < n)
      std::snprintf(number, sizeof number, "%d", sorted[r]);
    names_[r]->SetTextToFit(rowNames[r].c_str());
    scores_[r]->SetText(number);
  }
  if (title_)
    title_->SetTextToFit(ResultLine(rowNames, sorted, n).c_str());
  Show();
}

void DblCrossFinalScoresDlg::ButtonPressed(int) { OnOK(); }

void DblCrossFinalScoresDlg::OnOK() {
  if (!IsDisposed())
    Dispose();
}

const char *DblCrossFinalScoresDlg::GetTitleText() const { return title_ ? title_->GetText() : ""; }

std::string DblCrossFinalScoresDlg::GetRowText(int row) const {
  if (row < 0 || row > 3 || !names_[row] || !scores_[row] || !*scores_[row]->GetText())
    return "";
  return std::string(names_[row]->GetText()) + " " + scores_[row]->GetText();
}
