// A player's miniature grid panel at the top of the screen: the player's name and
// character and a 10 x 10 miniature of the player's own waters with the shots it took; the
// peek button shows the player's own ships while it is held.
#pragma once
#include "voklib/vokobject.h"
#include "voklib/vokview.h"

class BattlePlayer;
class BattlePDA;
class vokRect;
class vokText;

class BattlePeekButton : public vokView {
public:
  explicit BattlePeekButton(BattlePDA *panel) : panel_(panel) {}
  void HandleEvent(vokEvent *event) override;
  bool IsDown() const { return pressed_ && rightPressed_; }
  void SetDown(bool down) { pressed_ = rightPressed_ = down; }

private:
  BattlePDA *panel_;
};

class BattlePDA : public vokObject {
public:
  BattlePDA(BattlePlayer *owner, int number);
  ~BattlePDA() override;
  void Refresh(bool shipsMayShow);
  void RefreshKeepingPeek();
  bool ShipsMayShow() const { return shipsMayShow_; }
  BattlePeekButton *GetPeekButton() const { return peek_; }
  vokView *GetCell(int x, int y) const { return cells_[x][y]; }
  vokView *GetBackground() const { return background_; }

private:
  BattlePlayer *owner_;
  bool shipsMayShow_ = false;
  vokView *background_;
  vokText *name_;
  BattlePeekButton *peek_;
  vokView *cells_[10][10] = {};
  vokRect *rect_ = nullptr;
};
