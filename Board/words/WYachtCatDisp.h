// One category row of the big sheet: its highlight picture, its score box and its pop-up
// help.
#pragma once
#include "voklib/vokactor.h"
#include "words/zadivuvez/WYachtSheet.h"

#include <cstdint>

class WYachtCardScore;
class WYachtPopupHelp;
class WYachtWordList;

class WYachtCatDisp : public vokActor {
public:
  explicit WYachtCatDisp(WYachtSheet *sheet) : sheet_(sheet) {}
  ~WYachtCatDisp() override;
  void SetCategory(WYachtCategory *category);
  int16_t GetRow() const { return category_ ? category_->GetIndex() : -1; }
  int16_t GetScore() const { return category_ ? category_->GetScore() : -1; }
  void SetScore(int16_t s) {
    if (category_)
      category_->SetScore(s);
  }
  int16_t Rescore();
  int16_t GetPossibleScore() const;
  void AwardBonus();
  void Refresh();
  void ShowPotential();
  void HideAll();
  WYachtCardScore *Box() const { return box_; }
  WYachtCategory *Category() const { return category_; }
  WYachtPopupHelp *Help() const { return help_; }
  // The picture's view and cel for a category on a card (view 0: none).
  static void Picture(int type, int row, int card, int score, int tier, int scoreTier, int *view, int *cel);

private:
  // The words the row scores by: the turn's, or the peeked sheet's own kept turn.
  const WYachtWordList *List() const;
  bool ShowsWords() const;
  WYachtCardScore *box_ = nullptr;
  WYachtPopupHelp *help_ = nullptr;
  WYachtCategory *category_ = nullptr;
  WYachtSheet *sheet_;
};
