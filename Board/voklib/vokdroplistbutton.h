// The drop-down choice of dialogs: a menu button whose menu, built in drop-list mode,
// opens below it; a choice is reported to the button's plane (DropListChanged) and,
// when asked, shown as the button's label.
#pragma once
#include "voklib/vokmenubutton.h"

class vokDropListButton : public vokMenuButton {
public:
  vokDropListButton(int menuId, int direction, bool showsSelection);
  ~vokDropListButton() override;

  void DoClick() override;
  void SetLabel(const char *text, int normalFont, int pressedFont, int disabledFont, int highlightedFont,
                int marginX, int marginY) override;
  void SelectItem(int itemId, bool notify) override;
  void NotifySelection(int itemId) override;

  void SelectIndex(int index, bool notify);
  int GetSelectedIndex() const;
  int GetItemIdAt(int index) const;
  int GetSelectedItemId() const { return selectedItemId_; }
  bool ShowsSelection() const { return showsSelection_; }

private:
  int32_t selectedItemId_ = -1;
  bool showsSelection_;
};
