// A radio button whose checked state shows a page of features and hides the pages of the
// other tabs of its tab group. It is selected on the press; cel 0 of its view is the
// selected tab and cel 1 a tab behind. Tabs may stand in rows, the selected one's in front.
#pragma once
#include "voklib/vokradiobutton.h"

class vokList;
class vokTabGroup;

class vokTab : public vokRadioButton {
public:
  vokTab();
  ~vokTab() override;

  void OnLeftDown(vokEvent *event) override;
  void Attach() override;
  void SetView(int view) override { vokButton::SetView(view); }
  void UpdateCels() override;
  void Check() override;
  void Uncheck() override;

  // The button's label (margins 0): it keeps the button's size, placed as a check box's.
  void SetLabel(const char *text, int normalFont, int pressedFont, int disabledFont, int highlightedFont);
  int GetTotalWidth() const;
  void AddToPage(vokFeature *feature);
  void RemoveFromPage(vokFeature *feature);
  int GetPageSize() const;
  void SetRowOffset(int16_t offset);
  int16_t GetRowOffset() const { return rowOffset_; }
  vokTabGroup *GetTabGroup() const; // the radio-button group, when it is a tab group
  void SetTabGroup(vokTabGroup *group);

private:
  vokList *page_ = nullptr; // the features are not owned
  int16_t rowOffset_ = 0;
};
