// The bar that holds a puzzle's 20 word slots in two columns of ten; unclaimed keys go
// through it to the display.
#pragma once
#include "Demo/anagrams/AnagramsWord.h"
#include "voklib/vokactor.h"

class AnagramsDisplay;

class AnagramsBar : public vokActor {
public:
  explicit AnagramsBar(AnagramsDisplay *display = nullptr) : display_(display) {}
  ~AnagramsBar() override;

  void HandleEvent(vokEvent *event) override;
  void CreateWordSlots();
  void DeleteWordSlots();
  int GetWordCount() const { return count_; }
  void SetWordCount(int count) { count_ = static_cast<int16_t>(count); }
  AnagramsWord *GetSlot(int i) const { return i >= 0 && i < kAnagramsMaxWords ? slots_[i] : nullptr; }
  void ShowAll();
  void HideAll();
  void SetWordsShown(bool shown);
  void SwapWords(int i, int j);
  // The game's check of a typed word and its solving of the puzzle, kept by the display.
  bool CheckWord(const char *text);
  void SolvePuzzle();
  // Slot k's place: two columns of ten.
  static int SlotX(int k) { return 40 + 124 * (k / 10); }
  static int SlotY(int k) { return 165 + 25 * (k % 10); }

private:
  int16_t count_ = 0;
  AnagramsWord *slots_[kAnagramsMaxWords] = {};
  AnagramsDisplay *display_;
};
