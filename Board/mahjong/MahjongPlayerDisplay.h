// The base of the Mahjong family's player panels: a seat's character and name plate.
#pragma once
#include "voklib/vokobject.h"

class vokFeature;
class vokText;

class MahjongPlayerDisplay : public vokObject {
public:
  struct Point {
    int x, y;
  };
  ~MahjongPlayerDisplay() override;
  virtual Point GetCharacterPosition() { return {0, 0}; }
  virtual Point GetNamePosition() { return {0, 0}; } // x below 0 hides the name
  virtual Point GetNameSize() { return {0, 0}; }
  virtual int GetNameAlignment() { return 0x30; }
  virtual bool UnusedQuery() { return false; }

  void SetSeat(int seat) { seat_ = seat; }
  int GetSeat() const { return seat_; }
  void ShowCharacterAndName();
  void HideCharacterAndName();

protected:
  int seat_ = -1;
  vokFeature *extra_ = nullptr;
  vokText *name_ = nullptr;
};
