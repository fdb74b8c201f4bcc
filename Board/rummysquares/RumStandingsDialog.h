// The standings at the end of a game: the winner in the title, each seated player's name
// and score, best first, and OK, which goes on to the next game.
#pragma once
#include "voklib/vokdialogbox.h"

class vokButton;
class vokText;
class vokView;

class RumStandingsDialog : public vokDialogBox {
public:
  RumStandingsDialog();
  void CreateControls() override;
  void ButtonPressed(int id) override;
  void Fill();
  void Close();
  // Seats in descending score order, equal scores in seat order; returns their number.
  static int SortSeats(int order[4]);
  const char *GetTitle() const;
  vokText *GetName(int row) const { return names_[row]; }
  vokText *GetScore(int row) const { return scores_[row]; }
  vokView *GetMarker() const { return marker_; }

private:
  vokButton *ok_ = nullptr;
  vokText *title_ = nullptr;
  vokText *names_[4] = {};
  vokText *scores_[4] = {};
  vokView *marker_ = nullptr;
};
