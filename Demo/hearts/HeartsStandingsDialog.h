// The scores after each hand and at the end of the game. The display keeps two: one for
// the live game and one shown at the end of a replayed hand.
#pragma once
#include "voklib/vokdialogbox.h"

class vokButton;
class vokText;
class vokView;

class HeartsStandingsDialog : public vokDialogBox {
public:
  HeartsStandingsDialog() : vokDialogBox(true, nullptr) {}
  ~HeartsStandingsDialog() override;
  void Init();
  void ShowStandings();
  void ButtonPressed(int id) override;
  // Seats by total, lowest first; equal totals stay in seat order.
  static void OrderByScore(const int scores[4], int seats[4]);

  const char *TitleText() const;
  const char *RowText(int row, int column) const; // columns: name, hand, total
  vokButton *ReviewButton() const { return review_; }
  vokButton *OkButton() const { return ok_; }
  vokView *WinnerMarker() const { return winner_; }
  vokView *ReplayMarker() const { return replay_; }

private:
  vokButton *ok_ = nullptr, *review_ = nullptr;
  vokText *headings_[2] = {};
  vokView *winner_ = nullptr, *replay_ = nullptr;
  vokText *names_[4] = {}, *hand_[4] = {}, *totals_[4] = {};
  vokText *title_ = nullptr;
};
