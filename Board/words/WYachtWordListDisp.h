// The turn's accepted words in a scrolling list box of ten rows; a press on a word looks
// it up. It is a main-plane control: the plane deletes it (vokPlane::RemoveListBox).
#pragma once
#include "voklib/voklistbox.h"
#include "words/WYachtWordTotal.h"

#include <string>

class WYachtDisplay;
class WYachtKey;
class WYachtWordList;
class vokText;
class vokView;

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
