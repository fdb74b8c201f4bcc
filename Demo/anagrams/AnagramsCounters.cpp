/*
 * Draws points and count-down seconds with digit actors whose cel number is the digit itself. The
 * actors are made when first needed and read the position at that moment, so SetPosition has to
 * come before the first Show or Reset.
 */
#include "Demo/anagrams/AnagramsCounters.h"
#include "Demo/anagrams/AnagramsDeleteView.h"
#include "voklib/vokactor.h"

namespace {
constexpr int kScoreView = 11005, kTimerView = 11006, kDigitPriority = 45;

vokActor *MakeDigit(int view, int x, int y) {
  vokActor *digit = new vokActor;
  digit->Init(view, x, y, kDigitPriority, -1);
  digit->Attach();
  digit->Hide();
  return digit;
}
} // namespace

AnagramsScore::~AnagramsScore() {
  for (vokActor *&digit : digits_)
    DeleteView(digit);
}

// Tens at (x, y) and ones at (x + 9, y); a hundreds digit stands left of the tens.
void AnagramsScore::Show() {
  if (!digits_[1]) {
    digits_[0] = MakeDigit(kScoreView, x_ - 9, y_);
    digits_[1] = MakeDigit(kScoreView, x_, y_);
    digits_[2] = MakeDigit(kScoreView, x_ + 9, y_);
  }
  // Limited for drawing alone; value_ keeps the real number. 42 gives cels 0, 4 and 2 with the
  // first one hidden.
  const int value = value_ < 0 ? 0 : value_ > 999 ? 999 : value_;
  digits_[0]->SetCel(value / 100);
  digits_[1]->SetCel(value / 10 % 10);
  digits_[2]->SetCel(value % 10);
  if (value >= 100)
    digits_[0]->Show();
  else
    digits_[0]->Hide();
  digits_[1]->Show();
  digits_[2]->Show();
}

void AnagramsScore::Hide() {
  for (vokActor *digit : digits_)
    if (digit)
      digit->Hide();
}

int AnagramsScore::ShownDigit(int place) const {
  const vokActor *digit = place >= 0 && place < 3 ? digits_[place] : nullptr;
  return digit && digit->IsShown() ? digit->GetCel() : -1;
}

AnagramsTimer::~AnagramsTimer() {
  for (vokActor *&digit : digits_)
    DeleteView(digit);
}

void AnagramsTimer::MakeDigits() {
  if (digits_[0])
    return;
  digits_[0] = MakeDigit(kTimerView, x_, y_);
  digits_[1] = MakeDigit(kTimerView, x_ + 16, y_);
}

void AnagramsTimer::Reset(bool show) {
  MakeDigits();
  ticks_ = seconds_ * 60;
  if (show)
    Show();
}

void AnagramsTimer::SetTicks(int ticks) {
  // A negative argument is a change, not a value: from 100 ticks, -30 leaves 70 and -150 leaves 0.
  if (ticks >= 0)
    ticks_ = ticks;
  else
    ticks_ = ticks_ + ticks < 0 ? 0 : ticks_ + ticks;
}

void AnagramsTimer::Show() {
  MakeDigits();
  // Rounded up, so 0 appears only when no tick is left: 5341 ticks show 90, 5340 show 89 and 1
  // shows 1.
  const int seconds = (ticks_ + 59) / 60;
  digits_[0]->SetCel(seconds / 10 % 10);
  digits_[1]->SetCel(seconds % 10);
  digits_[0]->Show();
  digits_[1]->Show();
}

void AnagramsTimer::Hide() {
  for (vokActor *digit : digits_)
    if (digit)
      digit->Hide();
}

bool AnagramsTimer::Tick() {
  // The call that takes the last tick still returns false; the next one finds 0, stops the clock
  // and returns true.
  if (ticks_ == 0) {
    running_ = false;
    return true;
  }
  --ticks_;
  Show();
  return false;
}

int AnagramsTimer::ShownSeconds() const {
  if (!digits_[0] || !digits_[0]->IsShown())
    return -1;
  return digits_[0]->GetCel() * 10 + digits_[1]->GetCel();
}
