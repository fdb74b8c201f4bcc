/*
 * Keeps one signed number and draws it as a row of digit cels. Setting a value, or changing it
 * through AddPoints or TakePenalty, only stores it; Show must run afterwards to bring the picture
 * up to date. The views are made when first needed, reused by later calls and deleted with the
 * object.
 */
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

void DblCrossScore::TakePenalty(int points) {
  if (DblCrossDisplay *display = gDblCrossDisplay)
    display->PlaySound(SoundOf(-points, player_ >= 0 && player_ == display->CurrentSeat()));
  SetRecordedValue(value_ - points);
}

void DblCrossScore::Show() {
  const bool negative = value_ < 0;
  // There are four digit views, so the value wraps at 10000: 12345 shows as 2345.
  const int shown = (negative ? -value_ : value_) % 10000;
  int n = 1;
  for (int rest = shown / 10; rest > 0 && n < 4; rest /= 10)
    ++n;
  const int places = n + (negative ? 1 : 0); // the sign takes a place left of the digits
  auto make = [&](vokView *&view) {
    if (!view) {
      view = OwnedFeature(new vokView);
      view->Init(kDigitView, originX_, originY_, kDigitPriority, -1);
    }
  };
  for (int i = 0; i < n; ++i)
    make(digits_[i]);
  if (negative)
    make(digits_[4]);
  auto place = [&](vokView *view, int i, int cel) {
    // Place 0 is the units and sits rightmost. For -25, n is 2 and places is 3, so the 5 gets
    // column 2, the 2 gets column 1 and the sign, passed as place 2, gets column 0.
    const int column = places / 2 + 1 - i;
    view->SetPosition(originX_ + (places % 2 == 0 ? evenX_ : oddX_) + kDigitPitch * column, originY_ + yOffset_);
    view->SetCel(cel);
    view->Show();
  };
  int power = 1;
  for (int i = 0; i < 4; ++i, power *= 10) {
    if (!digits_[i])
      continue;
    if (i >= n)
      digits_[i]->Hide();
    else
      place(digits_[i], i, shown / power % 10);
  }
  if (negative)
    place(digits_[4], n, kMinusCel);
  else if (digits_[4])
    digits_[4]->Hide();
}

void DblCrossScore::Hide() {
  for (vokView *digit : digits_)
    if (digit)
      digit->Hide();
}
