// The key beside the word list: how many words of 3, 4, 5, 6 and 7 or more letters, and the
// commonest first letter with its count.
#pragma once
#include "voklib/vokactor.h"

#include <cstdint>

class vokView;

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
