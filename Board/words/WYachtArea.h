// Ten spots the dice lie on: the rolled letters or the word row.
#pragma once
#include "voklib/vokrect.h"

#include <cstdint>

class WYachtDie;
class WYachtDisplay;

// Base for the areas of dice; a derived class must say where each spot lies on the screen.
class WYachtArea : public vokRect {
public:
  explicit WYachtArea(WYachtDisplay *display = nullptr) : m_display(display) {}
  virtual void MoveDieOut(int16_t) {}
  virtual bool IsWorkArea() const { return false; }
  virtual void GetSpotPosition(int16_t spot, int *x, int *y) const = 0;

  int16_t AddDie(WYachtDie *die);
  void PutDieAt(WYachtDie *die, int16_t spot);
  void ClearDice();
  const char *GetWord();
  int16_t CountDice() const;
  int16_t FindLetter(char letter) const;
  void ShowDice();
  void HideDice();
  WYachtDie *DieAt(int spot) const { return spot >= 0 && spot < 10 ? m_dice[spot] : nullptr; }

protected:
  // Empties a spot without a range check, so the caller must pass 0 to 9.
  void Take(int16_t spot) { m_dice[spot] = nullptr; }
  WYachtDisplay *m_display;
  WYachtDie *m_dice[10] = {};
  // Ten letters and the closing zero.
  char m_word[11] = {};
};
