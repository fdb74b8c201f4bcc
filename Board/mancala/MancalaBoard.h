// The board on the screen: the board picture, one view per stone, the two highlights, the
// count labels and the landing letter, drawn from the game's stones and displays at every
// tick; it turns a person's mouse and keys into the game's input.
#pragma once
#include "voklib/vokview.h"

class MancalaGame;
class vokText;

// A stone's view: the board takes the clicks, never a stone.
class MancalaStoneView : public vokView {
public:
  void HandleEvent(vokEvent *) override {}
};

class MancalaBoard : public vokView {
public:
  explicit MancalaBoard(MancalaGame &game);
  ~MancalaBoard() override;
  void HandleEvent(vokEvent *event) override;
  void Sync();

  vokView *StoneView(int k) const { return stones_[k]; }
  vokView *PitHighlight() const { return pitHighlight_; }
  vokView *SowHighlight() const { return sowHighlight_; }
  vokText *CountLabel(int pit) const { return counts_[pit]; }
  vokText *LandingLabel() const { return landing_; }

private:
  MancalaGame &game_;
  MancalaStoneView *stones_[72] = {};
  vokView *pitHighlight_ = nullptr, *sowHighlight_ = nullptr;
  vokText *counts_[14] = {};
  vokText *landing_ = nullptr;
};
