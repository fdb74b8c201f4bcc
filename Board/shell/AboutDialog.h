// The about box of the About command: the product's picture, version, year and maker.
#pragma once
#include "voklib/vokdialogbox.h"

class AboutDialog : public vokDialogBox {
public:
  AboutDialog(); // modal, on the main plane
  ~AboutDialog() override = default;

  void CreateControls() override;
  void ButtonPressed(int id) override; // any button closes it through the room
};
