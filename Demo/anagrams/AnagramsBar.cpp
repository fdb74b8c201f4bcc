/*
 * Makes and deletes the word slots, shows as many of them as the current puzzle has words, and
 * passes word checks and solving on to the display. The slots are owned here and stay null until
 * CreateWordSlots runs, which is why the loops test each pointer first.
 */
#include "Demo/anagrams/AnagramsBar.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "voklib/vokevent.h"

#include <cstring>
#include <string>

AnagramsBar::~AnagramsBar() {
  DeleteWordSlots();
  Hide();
}

void AnagramsBar::HandleEvent(vokEvent *event) {
  vokActor::HandleEvent(event);
  if (event && event->type == kEventKeyTyped && !event->claimed && display_)
    display_->HandleKey(event);
}

void AnagramsBar::CreateWordSlots() {
  if (slots_[0])
    return;
  for (int k = 0; k < kAnagramsMaxWords; ++k) {
    slots_[k] = new AnagramsWord(Hidden);
    // Slot 13 lands in the second column, fourth row: x = 40 + 124 = 164, y = 165 + 75 = 240.
    slots_[k]->SetPosition(SlotX(k), SlotY(k));
    slots_[k]->SetText("", Hidden);
    slots_[k]->CreateLetters();
  }
}

void AnagramsBar::DeleteWordSlots() {
  for (AnagramsWord *&slot : slots_) {
    if (slot)
      slot->Hide();
    delete slot;
    slot = nullptr;
  }
}

void AnagramsBar::ShowAll() {
  Show();
  for (int k = 0; k < kAnagramsMaxWords; ++k)
    if (slots_[k]) {
      if (k < count_)
        slots_[k]->Show();
      else
        slots_[k]->Hide();
    }
}

void AnagramsBar::HideAll() {
  Hide();
  for (AnagramsWord *slot : slots_)
    if (slot)
      slot->Hide();
}

void AnagramsBar::SetWordsShown(bool shown) {
  for (int k = 0; k < count_ && k < kAnagramsMaxWords; ++k)
    if (slots_[k]) {
      if (shown)
        slots_[k]->Show();
      else
        slots_[k]->Hide();
    }
}

void AnagramsBar::SwapWords(int i, int j) {
  AnagramsWord *a = GetSlot(i), *b = GetSlot(j);
  if (!a || !b)
    return;
  // Copied out first, because the next line overwrites a's text. Both words are set as Hidden,
  // whatever kind they had.
  const std::string held = a->GetText();
  a->SetText(b->GetText(), Hidden);
  b->SetText(held.c_str(), Hidden);
}

bool AnagramsBar::CheckWord(const char *text) { return display_ && display_->CheckWord(text); }

void AnagramsBar::SolvePuzzle() {
  if (display_)
    display_->SolvePuzzle();
}
