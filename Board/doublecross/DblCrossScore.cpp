#include "doublecross/DblCrossScore.h"
#include "doublecross/DblCrossDisplay.h"
#include "shell/Character.h"
#include "voklib/vokview.h"

DblCrossScore::~DblCrossScore() {
  for (vokView *&digit : digits_) {
    delete digit;
    digit = nullptr;
  }
}

int DblCrossScore::SoundOf(int delta, bool currentSeat) {
  if (delta >= 0)
    return currentSeat ? 1010 : 1012;
  return currentSeat ? 1011 : 1013;
}

void DblCrossScore::AddPoints(int delta) {
  if (DblCrossDisplay *display = gDblCrossDisplay)
    display->PlaySound(SoundOf(delta, player_ >= 0 && player_ == display->CurrentSeat()));
  SetValue(value_ + delta);
}

void DblCrossScore::Show() {
  const int shown = value_ % 10000;
  int n = 1;
  for (int rest = shown / 10; rest > 0 && n < 4; rest /= 10)
    ++n;
  for (int i = 0; i < n; ++i)
    if (!digits_[i]) {
      digits_[i] = OwnedFeature(new vokView);
      digits_[i]->Init(kDigitView, originX_, originY_, kDigitPriority, -1);
    }
  int power = 1;
  for (int i = 0; i < 4; ++i, power *= 10) {
    vokView *digit = digits_[i];
    if (!digit)
      continue;
    if (i >= n) {
      digit->Hide();
      continue;
    }
    const int column = n / 2 + 1 - i;
    digit->SetPosition(originX_ + (n % 2 == 0 ? evenX_ : oddX_) + kDigitPitch * column, originY_ + yOffset_);
    digit->SetCel(shown / power % 10);
    digit->Show();
  }
}

void DblCrossScore::Hide() {
  for (vokView *digit : digits_)
    if (digit)
      digit->Hide();
}
