/*
 * Shows the four players' hand points and totals, lowest total first, for the live game or at the
 * end of a replayed hand. Init creates the controls and must run before ShowStandings, which reads
 * the state afresh and sets up title, markers and buttons for the current mode. OK then either
 * wakes the flow or, after a replay, brings the live table back; the review button opens the
 * tricks.
 */
#include "Demo/hearts/HeartsStandingsDialog.h"
#include "Demo/hearts/HeartsDisplay.h"
#include "Demo/hearts/HeartsReviewTricksDialog.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/HeartsTexts.h"
#include "Demo/hearts/rules/HeartsState.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <cstdio>
#include <string>

namespace {
constexpr int kPicture = 3300242, kOkView = 3300230, kReviewView = 3300239, kWinnerView = 2300604;
constexpr int kReplayView = 3100112, kFont = 31, kTitleFont = 73, kLabelFont = 72;
constexpr uint32_t kLeftTop = 5, kRightMiddle = 18;
using heartstext::Text;

vokText *Row(vokPlane *plane, int x, int y, int width, uint32_t alignment) {
  return plane->AddText(nullptr, -1, "", kFont, width, 15, x, y, 3, alignment, -1);
}
} // namespace

// The two views were made with new in Init and are deleted here; before Init both pointers are
// null, which delete accepts.
HeartsStandingsDialog::~HeartsStandingsDialog() {
  delete winner_;
  delete replay_;
}

void HeartsStandingsDialog::Init() {
  SetPicture(kPicture, 0);
  Center(0, 0);
  headings_[0] = AddText(nullptr, -1, Text(3103007), kFont, 70, 15, 155, 45, 3, kLeftTop, -1);
  headings_[1] = AddText(nullptr, -1, Text(3103008), kFont, 70, 15, 256, 45, 3, kLeftTop, -1);
  for (int i = 0; i < 4; i++) {
    names_[i] = Row(this, 43, 80 + 35 * i, 120, kLeftTop);
    hand_[i] = Row(this, 153, 80 + 35 * i, 30, kRightMiddle);
    totals_[i] = Row(this, 254, 80 + 35 * i, 30, kRightMiddle);
  }
  ok_ = AddButton(nullptr, 0, kOkView, 213, 226, 3, Text(5), kLabelFont, 75, 74, 75, 13);
  review_ = AddButton(nullptr, 2, kReviewView, 5, 226, 1, Text(3100356), kLabelFont, 75, 74, 75, 0);
  winner_ = new vokView;
  winner_->SetPlane(this);
  winner_->Init(kWinnerView, 243, 71, 100, -1);
  winner_->Attach();
  winner_->Hide();
  replay_ = new vokView;
  replay_->SetPlane(this);
  replay_->Init(kReplayView, 0, 0, 0, -1);
  replay_->Attach();
  replay_->Hide();
  title_ = AddText(nullptr, 0, "", kTitleFont, 322, 25, 3, 3, 1, kRightMiddle, -1);
  AddHorizontalLine(3, 218, 328);
}

// Swaps neighbours over four passes, more than four entries can need. Scores 30, 12, 30, 5 give
// the seats 3, 1, 0, 2: the strict comparison leaves seat 0 ahead of seat 2.
void HeartsStandingsDialog::OrderByScore(const int scores[4], int seats[4]) {
  for (int i = 0; i < 4; i++)
    seats[i] = i;
  for (int pass = 0; pass < 4; pass++)
    for (int i = 0; i < 3; i++)
      if (scores[seats[i + 1]] < scores[seats[i]])
        std::swap(seats[i], seats[i + 1]);
}

void HeartsStandingsDialog::ShowStandings() {
  HeartsState *s = heartsState;
  Shell *shell = GetProductShell();
  if (!s)
    return;
  int points[4], totals[4], seats[4];
  int shooter = -1;
  for (int p = 0; p < 4; p++) {
    points[p] = s->GetPointsTaken(p);
    totals[p] = s->GetScore(p);
    // All thirteen hearts and the queen of spades, worth 13, make 26, so one seat with 26 took
    // every point.
    if (points[p] == 26)
      shooter = p;
  }
  // Turns the hand column round for a shot moon: 0, 26, 0, 0 is shown as 26, 0, 26, 26. This
  // changes the local copy alone; the totals are shown as the state gives them.
  if (shooter != -1)
    for (int p = 0; p < 4; p++)
      points[p] = p == shooter ? 0 : 26;
  OrderByScore(totals, seats);
  char number[16];
  for (int i = 0; i < 4; i++) {
    const int p = seats[i];
    names_[i]->SetText(shell ? shell->GetPlayerName(p) : "");
    std::snprintf(number, sizeof number, "%d", points[p]);
    hand_[i]->SetText(number);
    std::snprintf(number, sizeof number, "%d", totals[p]);
    totals_[i]->SetText(number);
    names_[i]->Show(), hand_[i]->Show(), totals_[i]->Show();
  }
  headings_[0]->Show(), headings_[1]->Show();
  winner_->Hide();
  replay_->Hide();
  const bool replaying = heartsRoom && heartsRoom->IsReplaying();
  std::string title;
  if (replaying) {
    title = Text(3100306);
  } else if (s->IsGameOver()) {
    title = Text(18); // the texts joined as they stand: text 18 ends with its blank
    if (!s->IsTie()) {
      title += heartstext::WithName(3103010, shell ? shell->GetPlayerName(seats[0]) : "");
      // The marker stays where Init put it, by the top row, which fits because sorting has placed
      // the lowest total there.
      winner_->Show();
    } else {
      title += Text(3103009);
    }
  } else {
    title = Text(s->IsPastTrick(13) ? 3103011 : 3103012);
  }
  title_->SetText(title.c_str());
  // The dialog can be shown again in the other mode, so both branches set the review button and
  // the OK label.
  if (replaying) {
    review_->Hide();
    ok_->SetLabelText(Text(3100305));
    replay_->SetPosition(31, 25);
    replay_->Show();
  } else {
    review_->Show();
    ok_->SetLabelText(Text(5));
  }
  Show();
}

void HeartsStandingsDialog::ButtonPressed(int id) {
  if (id == 2) {
    if (heartsDisplay && heartsDisplay->Review())
      heartsDisplay->Review()->Open(false, false);
    return;
  }
  if (id != 0)
    return;
  Hide();
  if (!heartsRoom)
    return;
  if (!heartsRoom->IsReplaying()) {
    // In a live game the flow is waiting for this step; without it play would not go on.
    heartsRoom->QueueStep(0);
    return;
  }
  // The replay flag and the rewound state must be put back before the calls below, since
  // ShowStandings chooses its title and buttons by the flag and takes its numbers from the state.
  heartsRoom->SetReplaying(false);
  if (heartsState)
    heartsState->EndRewind();
  if (!heartsDisplay)
    return;
  heartsDisplay->Refresh();
  if (heartsDisplay->Standings())
    heartsDisplay->Standings()->ShowStandings();
  if (heartsDisplay->Review())
    heartsDisplay->Review()->Open(false, true);
}

const char *HeartsStandingsDialog::TitleText() const { return title_ ? title_->GetText() : ""; }

const char *HeartsStandingsDialog::RowText(int row, int column) const {
  // Indexed by column and then by row; the null test also covers a call made before Init.
  vokText *const *columns[3] = {names_, hand_, totals_};
  if (row < 0 || row > 3 || column < 0 || column > 2 || !columns[column][row])
    return "";
  return columns[column][row]->GetText();
}
