// A seat's panel: its character placed at the seat and its rack picture.
#pragma once
#include "voklib/vokobject.h"

class vokView;

class RumPlayerDisplay : public vokObject {
public:
  ~RumPlayerDisplay() override;
  void Init(int seat);
  void Show();
  void Hide();
  vokView *GetRack() const { return rack_; }

private:
  int seat_ = 0;
  vokView *rack_ = nullptr;
};
