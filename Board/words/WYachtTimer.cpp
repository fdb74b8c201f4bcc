/*
 * Keeps the word time as a count of ticks, sixty to the second, and shows it on three digit
 * actors. Start loads the limit and leaves the clock stopped; Run sets it going, and each Tick
 * then lowers the count and redraws. When the count has run out, Tick stops the clock and moves
 * the display to its choosing phase.
 */
#include "words/WYachtTimer.h"
#include "voklib/vokactor.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtRoom.h"
#include "words/zadivuvez/WYachtClient.h"

#include <cstdio>
#include <string>

WYachtTimer::~WYachtTimer() {
  for (vokActor *d : digits_)
    delete d;
}

std::string WYachtTimer::Reading(int ticks) {
  // Part seconds are dropped: 7199 ticks make 119 seconds, read as 1:59.
  const int seconds = ticks < 0 ? 0 : ticks / 60;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%d%d", seconds / 60, (seconds % 60) / 10, seconds % 10);
  return text;
}

// A digit flips on the two ticks before it changes: p counts down 2, 1 over them.
static int FlipCel(int digit, int p) { return 3 * digit + (p == 1 || p == 2 ? 3 - p : 0); }

void WYachtTimer::DigitCels(int ticks, int cels[3]) {
  const int t = ticks < 0 ? 0 : ticks;
  const int seconds = t / 60;
  cels[0] = FlipCel(seconds / 60 % 10, (t + 59) % 3600);
  cels[1] = FlipCel((seconds % 60) / 10, (t + 60) % 600);
  cels[2] = FlipCel(seconds % 10, t % 60);
}

void WYachtTimer::Start() {
  running_ = 0;
  static const int kDigitX[3] = {28, 56, 78};
  for (int i = 0; i < 3; ++i) {
    if (!digits_[i]) {
      digits_[i] = new vokActor;
      digits_[i]->Init(12015, kDigitX[i], 191, 20, -1);
      digits_[i]->Attach();
      digits_[i]->Hide();
    } else {
      digits_[i]->SetPosition(kDigitX[i], 191);
    }
  }
  // SetLimit must come before Start, as the limit is copied here; a later change waits for the
  // next Start.
  ticks_ = limit_;
  warned_ = 0;
  if (display_ && display_->m_client)
    display_->m_client->EndWordTime(true);
}

void WYachtTimer::Stop() {
  running_ = 0;
  if (display_ && display_->m_client)
    display_->m_client->EndWordTime(false);
}

// Zero or more replaces the count, while a negative number is taken off it, stopping at zero: 100
// with -130 gives 0.
void WYachtTimer::AdjustTicks(int16_t n) {
  if (n >= 0)
    ticks_ = n;
  else
    ticks_ = ticks_ + n < 0 ? 0 : ticks_ + n;
}

void WYachtTimer::Tick() {
  if (!running_)
    return;
  // Tested before the count drops, so zero is drawn first and the time ends one tick later.
  if (ticks_ <= 0) {
    Stop();
    if (display_) {
      display_->m_phase = WYDISP_CHOOSE;
      display_->UpdateControls(0);
      if (display_->m_client)
        display_->m_client->EndWordTime(false);
      display_->PlaySound(1002);
    }
    return;
  }
  --ticks_;
  Refresh();
  // First true at 600 ticks; warned_ then keeps the sound from repeating until Start clears it.
  if (ticks_ < 601 && !warned_) {
    warned_ = 1;
    if (display_)
      display_->PlaySound(1001);
  }
}

void WYachtTimer::Refresh() {
  int cels[3];
  DigitCels(ticks_, cels);
  for (int i = 0; i < 3; ++i) {
    if (!digits_[i])
      continue;
    if (digits_[i]->GetCel() != cels[i])
      digits_[i]->SetCel(cels[i]);
    digits_[i]->Show();
  }
  Show();
}

void WYachtTimer::HideAll() {
  Hide();
  for (vokActor *d : digits_)
    if (d)
      d->Hide();
}
