// The big score sheet in the middle of the table: one sheet at a time, its rows, its total
// and the seat's name.
#pragma once
#include "voklib/vokactor.h"

class WYachtCardScore;
class WYachtCatDisp;
class WYachtDisplay;
class WYachtMiniSheet;
class vokText;

class WYachtSheetDisp : public vokActor {
public:
  explicit WYachtSheetDisp(WYachtDisplay *display) : display_(display) {}
  ~WYachtSheetDisp() override;
  void SetPosition(int x, int y) override;
  void SetSheet(WYachtMiniSheet *sheet);
  WYachtMiniSheet *GetSheet() const { return m_sheet; }
  void Show() override;
  void ShowPotentials();
  void AwardBonus();
  void HideAll();
  WYachtCatDisp *Row(int r) const { return r >= 0 && r < 9 ? m_categories[r] : nullptr; }
  WYachtCardScore *Total() const { return total_; }
  vokText *Name() const { return name_; }

  WYachtCatDisp *m_categories[9] = {};

private:
  WYachtCardScore *total_ = nullptr;
  vokText *name_ = nullptr;
  int x_ = -1, y_ = -1;
  WYachtMiniSheet *m_sheet = nullptr;
  WYachtDisplay *display_;
};
