// A letter die: six faces, a red look per roll that turns black once its letter is used in
// an accepted word; a click moves it between the rolled letters and the word row.
#pragma once
#include "voklib/vokactor.h"

#include <cstdint>

class WYachtArea;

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
  static int BlackTwin(int redLook);

  uint8_t active = 0;

private:
  WYachtArea *area_ = nullptr;
  int16_t number_;
  int16_t spot_ = -1, home_ = -1;
  int x_ = -1, y_ = -1;
  char faces_[7] = {};
  int16_t face_ = -1;
  int16_t look_ = 0;
  uint8_t used_ = 0, pressed_ = 0;
};
