// The score sheets on the table: each seat's small card (press it to see that sheet), the
// big sheet with its rows, scores and total, and the list of the turn's words with its
// count.
#pragma once
#include "voklib/vokactor.h"
#include "voklib/voklistbox.h"
#include "voklib/vokobject.h"
#include "voklib/vokrect.h"
#include "voklib/voktext.h"
#include "words/zadivuvez/WYachtSheet.h"

#include <cstdint>
#include <string>
#include <vector>

class WYachtDisplay;
class WYachtMiniSheet;
class WYachtPopupHelp;
class WYachtCatDisp;

// The small card beside a seat; holding the button on it shows its sheet in the big one.
class WYachtMiniView : public vokActor {
public:
  explicit WYachtMiniView(WYachtMiniSheet *sheet) : sheet_(sheet) {}
  void HandleEvent(vokEvent *event) override;

private:
  WYachtMiniSheet *sheet_;
  uint8_t pressed_ = 0;
};

class WYachtMiniSheet : public WYachtSheet {
public:
  WYachtMiniSheet(int16_t seat, WYachtDisplay *display, int16_t card);
  ~WYachtMiniSheet() override;
  void Place(int x, int y);
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }
  WYachtDisplay *Display() const { return display_; }
  WYachtMiniView *View() const { return view_; }

private:
  WYachtMiniView *view_;
  WYachtDisplay *display_;
};

// A score on the big sheet: digits of view 12035 (style 1 entered, 2 possible, 3 possible
// under the pointer) and the row's hot spot, where a click enters the category.
class WYachtCardScore : public vokRect {
public:
  WYachtCardScore(int16_t row, WYachtCatDisp *category, WYachtDisplay *display);
  ~WYachtCardScore() override;
  void HandleEvent(vokEvent *event) override;
  void SetScore(int16_t s) { score_ = s; }
  int16_t GetScore() const { return score_; }
  void AddScore(int16_t n);
  void Draw(int style);
  void PlaceDigits(int x, int y);
  void HideDigits();
  void PlaceHotSpot();
  int Style() const { return style_; }
  // The cels the digits show: one per digit, -1 past the number.
  void Cels(int out[4]) const;

private:
  vokActor *digits_[4] = {};
  int16_t score_ = 0;
  uint8_t pressed_ = 0, over_ = 0;
  int style_ = 1;
  int16_t row_;
  WYachtCatDisp *category_;
  WYachtDisplay *display_;
};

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
  const WYachtWordList *List() const;
  WYachtCardScore *box_ = nullptr;
  WYachtPopupHelp *help_ = nullptr;
  WYachtCategory *category_ = nullptr;
  WYachtSheet *sheet_;
};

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

// The key beside the word list: how many words of 3, 4, 5, 6 and 7 or more letters, and the
// commonest first letter with its count.
class WYachtKey : public vokActor {
public:
  WYachtKey();
  ~WYachtKey() override;
  void SetStarter(char letter, int16_t count);
  void CountWord(int16_t length);
  void ResetCounts();
  void Refresh();
  void HideAll();
  int16_t LengthCount(int group) const { return group >= 0 && group < 5 ? m_lengthCounts[group] : 0; }
  char Starter() const { return starter_; }

  int16_t m_lengthCounts[5] = {};

private:
  static void Number(vokView *tens, vokView *units, int value, int x, int unitsX, int y);
  vokView *labels_[5] = {}, *counts_[5] = {}, *units_[5] = {};
  vokView *starterLabel_ = nullptr, *starterLetter_ = nullptr, *starterCount_[2] = {};
  char starter_ = 'A';
  int16_t starterCount_n = 0;
};

// The count of the turn's words above the list.
class WYachtWordTotal : public vokObject {
public:
  explicit WYachtWordTotal(WYachtDisplay *) {}
  ~WYachtWordTotal() override;
  WYachtWordTotal(const WYachtWordTotal &) = delete;
  WYachtWordTotal &operator=(const WYachtWordTotal &) = delete;
  void Set(int16_t n) { count_ = n; }
  void Add(int16_t n) { count_ = int16_t(count_ + n); }
  int16_t Get() const { return count_; }
  void SetPosition(int x, int y);
  void Show();
  void Hide();
  vokText *Text() const { return text_; }

private:
  vokText *text_ = nullptr;
  int16_t count_ = 0;
  int32_t x_ = 0, y_ = 0;
};

// The turn's accepted words in a scrolling list box of ten rows; a press on a word looks
// it up. It is a main-plane control: the plane deletes it (vokPlane::RemoveListBox).
class WYachtWordListDisp : public vokListBox {
public:
  explicit WYachtWordListDisp(WYachtDisplay *display) : display_(display) {}
  ~WYachtWordListDisp() override;
  WYachtWordListDisp(const WYachtWordListDisp &) = delete;
  WYachtWordListDisp &operator=(const WYachtWordListDisp &) = delete;
  void Attach() override;
  void SelectMatchingText(const vokText *row) override;
  // The key's commonest start comes from source (null: the turn's list).
  void AddWord(const char *word, const WYachtWordList *source = nullptr);
  void ShowSheetWords(const WYachtWordList *list);
  void Reset();
  void ShowAll();
  void HideAll();
  int Count() const { return GetItemCount(); }
  std::string Word(int i) const { return GetItemTextAt(i); }
  vokText *RowText(int i) const;
  vokText *TotalText() const { return total_ ? total_->Text() : nullptr; }
  WYachtWordTotal *Total() const { return total_; }
  WYachtKey *Key() const { return key_; }

private:
  WYachtKey *key_ = nullptr;
  WYachtWordTotal *total_ = nullptr;
  vokView *frame_ = nullptr;
  WYachtDisplay *display_;
  bool hidden_ = false;
};
