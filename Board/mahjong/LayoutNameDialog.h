// The name a layout is saved under: refuses a provided layout's name and an empty one, asks
// before a player's layout of that name is replaced, and hands the maker its file.
#pragma once
#include "voklib/vokdialogbox.h"

#include <string>

class MJLayoutMakerGame;

class LayoutNameDialog : public vokDialogBox {
public:
  explicit LayoutNameDialog(MJLayoutMakerGame *maker);
  void CreateControls() override;
  void ButtonPressed(int id) override;
  void SetTypedName(const char *name); // as if typed into the edit box

  // The name check before saving: found in any letter case; path "" for a provided layout,
  // else the player's file with the program folder in front.
  static bool FindLayoutForName(const char *name, std::string &path);

  enum { kNameBox = 1, kOk = 2, kCancel = 3 };

private:
  bool TakeName(); // false: the dialog stays open

  MJLayoutMakerGame *maker_;
};
