// The pass button of the table: a person's click passes the turn.
#pragma once
#include "voklib/vokbutton.h"

class DomButton : public vokButton {
public:
  void DoClick() override;
};
