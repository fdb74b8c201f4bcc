// The Anagrams room's script: it opens the display, turns a found word's tiles, counts in
// the bananas, lets the figures play on after the count-down, and ends a puzzle all found
// with the win animation. While the game is paused it holds its state.
#pragma once
#include "voklib/vokscript.h"

#include <cstdint>

class AnagramsRoomScript : public vokScript {
public:
  enum State { kOpen = 0, kBananas = 1, kFoundWord = 2, kFiguresPlayOn = 3, kWin = 4, kWinEnded = 5 };

  void ChangeState(int state) override;
  void StartBananas(); // count 7, running, state 1 at once
  void ResetBananas() { bananaCount_ = -1, bananasRunning_ = false; }
  void AnimateWord(int slot); // state 2 for the slot in 2 ticks
  bool BananasRunning() const { return bananasRunning_; }
  int BananaCount() const { return bananaCount_; }

private:
  int16_t bananaCount_ = -1;
  int16_t wordIndex_ = 0;
  bool bananasRunning_ = false;
};
