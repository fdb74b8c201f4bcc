// What the screen shows of the seats: the characters in their corners, the totals on the
// plaques, each seat's mini pad, its column of twelve category items with its name and
// total row (on the big sheet for the current seat, on the seat's own final sheet at the
// end of a game), and the end layout by place.
#pragma once
#include "voklib/voktext.h"
#include "voklib/vokview.h"

class YachtGame;
class Character;

// Holding the button on a seat's pad shows that seat's column on the big sheet.
class YachtMiniPad : public vokView {
public:
  explicit YachtMiniPad(int seat) : seat_(seat) {}
  void HandleEvent(vokEvent *event) override;

private:
  int seat_;
};

// One category of one seat: its score, a preview of the score under the pointer, and the
// click that chooses it.
class ScoreCategoryItem : public vokText {
public:
  ScoreCategoryItem();
  void HandleEvent(vokEvent *event) override;
  int16_t seat = -1, category = -1;
};

class YachtSheets {
public:
  explicit YachtSheets(YachtGame &game);
  ~YachtSheets();
  YachtSheets(const YachtSheets &) = delete;
  YachtSheets &operator=(const YachtSheets &) = delete;

  void PlaceSeats(bool gameOver);
  void Arrange(int seat, bool gameOver, int place);
  void ShowColumn(int player, int seat);
  void ShowColumns(int seat);
  void RefreshScores(int seat);
  void ShowTotal(int seat);
  // The pad's hold: the owner's column over the current seat's, or back.
  void HoldPad(int owner, bool down);
  ScoreCategoryItem *Item(int seat, int category) const { return seats_[seat & 3].items[category]; }
  vokText *TotalText(int seat) const { return seats_[seat & 3].total; }
  vokText *TotalRow(int seat) const { return seats_[seat & 3].totalRow; }
  vokView *FinalSheet(int seat) const { return seats_[seat & 3].finalSheet; }
  vokView *Pad(int seat) const { return seats_[seat & 3].pad; }

private:
  struct Seat {
    vokText *name = nullptr, *total = nullptr, *totalRow = nullptr;
    YachtMiniPad *pad = nullptr;
    vokView *finalSheet = nullptr;
    ScoreCategoryItem *items[12] = {};
  };
  void HideColumn(Seat &s);
  YachtGame &game_;
  Seat seats_[4];
};
