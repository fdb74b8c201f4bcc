// The letter dice, the two areas they lie in (the rolled letters and the word row) and the
// shaking cup.
#pragma once
#include "voklib/vokactor.h"
#include "voklib/vokrect.h"

#include <cstdint>

class WYachtDisplay;
class WYachtArea;

// A die knows its area and spot, and the area holds the die in that slot. Code that moves a die
// must update both sides, because a click calls the area's MoveDieOut with the die's own spot.
class WYachtDie : public vokActor {
public:
  static constexpr int kRedLook = 12019, kBlackLook = 12008;
  explicit WYachtDie(int16_t number);
  void HandleEvent(vokEvent *event) override;

  void SetArea(WYachtArea *a) { area_ = a; }
  WYachtArea *GetArea() const { return area_; }
  void SetSpot(int16_t s) { spot_ = s; }
  int16_t GetSpot() const { return spot_; }
  void SetHomeSpot(int16_t s) { home_ = s; }
  int16_t GetHomeSpot() const { return home_; }
  void SetLook(int16_t look) { look_ = look; }
  int16_t GetLook() const { return look_; }
  bool IsUsed() const { return used_ != 0; }
  void MoveTo(int x, int y);
  char GetLetter() const;
  int16_t GetFace() const { return face_; }
  void Roll(int16_t face, int look);
  void ShowFace();
  void HideFace() { Hide(); }
  void MarkUsed(bool matchLook);
  // Puts back a face and look kept earlier (a shown recorded roll gives the dice back).
  void Restore(int16_t face, int16_t look, bool used);
  static int BlackTwin(int redLook);

  uint8_t active = 0;

private:
  WYachtArea *area_ = nullptr;
  int16_t number_;
  // spot_ follows the die from place to place, while home_ keeps the spot it was rolled into, for
  // option 9. Both are -1 until set.
  int16_t spot_ = -1, home_ = -1;
  int x_ = -1, y_ = -1;
  char faces_[7] = {};
  // Stays -1 until a face is set, which makes GetLetter return 0.
  int16_t face_ = -1;
  int16_t look_ = 0;
  uint8_t used_ = 0, pressed_ = 0;
};

// Ten slots of borrowed dice: emptying or deleting an area does not delete a die. The derived
// areas supply the spot positions and decide where a die that leaves them goes.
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
  // Empties the slot without a range check and leaves the die's own area and spot untouched, so
  // the caller sets those.
  void Take(int16_t spot) { m_dice[spot] = nullptr; }
  WYachtDisplay *m_display;
  WYachtDie *m_dice[10] = {};
  // Room for ten letters and the closing zero. GetWord and GetLetters share it, so a call to one
  // overwrites the other's result.
  char m_word[11] = {};
};

class WYachtLetterArea : public WYachtArea {
public:
  using WYachtArea::WYachtArea;
  void HandleEvent(vokEvent *) override {}
  void MoveDieOut(int16_t spot) override;
  bool IsWorkArea() const override { return false; }
  void GetSpotPosition(int16_t spot, int *x, int *y) const override;
  const char *GetLetters();
  void ReturnDiceHome();
};

class WYachtWorkArea : public WYachtArea {
public:
  using WYachtArea::WYachtArea;
  void HandleEvent(vokEvent *event) override;
  void MoveDieOut(int16_t spot) override;
  bool IsWorkArea() const override { return true; }
  void GetSpotPosition(int16_t spot, int *x, int *y) const override;
  void RemoveLastDie();
  void ClearWord();
  void MarkWordLettersUsed();
};

class WYachtCup : public vokActor {
public:
  explicit WYachtCup(WYachtDisplay *display) : display_(display) {}
  void HandleEvent(vokEvent *event) override;
  void Doit() override;

  // active gates both clicks and shaking; newGame makes the next click start a game instead of a
  // roll.
  uint8_t pressed = 0, active = 0, newGame = 0;
  int16_t shake = 0;

private:
  WYachtDisplay *display_;
};
