// The flat 10 x 10 aiming grid over the board: the aiming player clicks targets on its
// squares and reads the results of earlier shots there.
#pragma once
#include "voklib/vokfeature.h"
#include "voklib/vokview.h"

class BattleAimSquare : public vokView {
public:
  BattleAimSquare(int x, int y) : column_(x), row_(y) {}
  void HandleEvent(vokEvent *event) override;

private:
  int column_, row_;
};

class BattleAimGrid : public vokFeature {
public:
  ~BattleAimGrid() override;
  void HandleEvent(vokEvent *event) override;
  void Attach() override;
  int GetSquareCel(int x, int y) const;
  void SetSquareCel(int x, int y, int cel);
  BattleAimSquare *GetSquare(int x, int y) const { return squares_[x][y]; }

private:
  BattleAimSquare *squares_[10][10] = {};
};
