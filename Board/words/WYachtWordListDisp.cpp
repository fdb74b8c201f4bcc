/*
 * Shows accepted words in a list box and keeps the letter key and the word count beside it in
 * step. Attach makes those helpers, and AddWord then updates the list, key and total together.
 * ShowSheetWords feeds a stored list through AddWord and marks the dice its letters use. While
 * hidden_ is set, words are still counted, but the total stays off the screen until ShowAll.
 */
#include "words/WYachtWordListDisp.h"
#include "dictionary/WordGamesHost.h"
#include "voklib/voklistboxitem.h"
#include "voklib/voklistboxtext.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "words/WYachtCatDisp.h"
#include "words/WYachtDie.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtKey.h"
#include "words/WYachtRoom.h"

#include <cstdio>
#include <cstring>

WYachtWordListDisp::~WYachtWordListDisp() {
  delete frame_;
  delete total_;
  delete key_;
}

void WYachtWordListDisp::Attach() {
  vokFeature::Attach();
  // Each helper is made once, so attaching again does not leave a second copy behind.
  if (!key_)
    key_ = new WYachtKey;
  if (!total_) {
    total_ = new WYachtWordTotal(display_);
    total_->SetPosition(259, 216);
    total_->Set(0);
    total_->Show();
  }
  if (!frame_) {
    frame_ = new vokView;
    frame_->Init(12044, 149, 214, GetPriority() - 1, -1);
    frame_->Attach();
    frame_->Show();
  }
}

vokText *WYachtWordListDisp::RowText(int i) const { return GetRow(i); }

void WYachtWordListDisp::SelectMatchingText(const vokText *row) {
  vokListBox::SelectMatchingText(row);
  if (!row || !*row->GetText())
    return;
  // Room for ten letters, one for each die, and the closing null; longer text is cut.
  char word[11];
  std::snprintf(word, sizeof word, "%s", row->GetText());
  if (WordGamesHost *host = WordGamesHost::Get())
    host->OpenWordLookUp(word);
}

void WYachtWordListDisp::AddWord(const char *word, const WYachtWordList *source) {
  if (!word || !key_)
    return;
  AddItem(new vokListBoxItem, word);
  if (!source && display_)
    source = &display_->m_turnList;
  if (source)
    key_->SetStarter(source->MostCommonStart(), source->MaxSameStart());
  key_->CountWord(int16_t(std::strlen(word)));
  total_->Add(1);
  if (!hidden_)
    total_->Show();
  ScrollIntoView(GetItemCount() - 1);
  Refresh();
}

// Each letter of each word takes a die of its own, as long as dice remain.
void WYachtWordListDisp::ShowSheetWords(const WYachtWordList *list) {
  char letters[10] = {};
  // Without a display the letters stay zero, so the marking loop below never reaches a null
  // display_.
  for (int i = 0; display_ && i < 10; ++i)
    letters[i] = display_->m_dice[i] ? display_->m_dice[i]->GetLetter() : 0;
  int marked = 0;
  for (int w = 0; list && w < list->Count(); ++w) {
    std::string word = list->Word(w);
    AddWord(word.c_str(), list);
    for (int i = 0; i < 10 && marked < 10; ++i) {
      if (!letters[i])
        continue;
      const size_t at = word.find(letters[i]);
      if (at == std::string::npos)
        continue;
      display_->m_dice[i]->MarkUsed(true);
      // The blank stops a second die from claiming the same letter: with two E dice and BEE, the
      // first takes position 1 and the next finds position 2.
      word[at] = ' ';
      letters[i] = 0;
      ++marked;
    }
  }
}

void WYachtWordListDisp::Reset() {
  RemoveAllItems();
  // Attach makes key_ and total_ together, so this one test covers both.
  if (!key_)
    return;
  key_->ResetCounts();
  if (!hidden_ && key_->IsShown())
    key_->Refresh();
  total_->Set(0);
  if (!hidden_)
    total_->Show();
}

void WYachtWordListDisp::ShowAll() {
  hidden_ = false;
  Show();
  if (total_)
    total_->Show();
  if (frame_)
    frame_->Show();
  if (key_ && (!display_ || display_->m_phase != WYDISP_NEWGAME))
    key_->Refresh();
}

void WYachtWordListDisp::HideAll() {
  hidden_ = true;
  Hide();
  if (total_)
    total_->Hide();
  if (key_)
    key_->HideAll();
}
