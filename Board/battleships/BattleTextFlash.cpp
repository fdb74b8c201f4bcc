/*
 * Animates a text by elapsed time: mode 1 switches its alpha between 255 and 128, and mode 2 turns
 * a private copy round by one character per step.
 */
#include "battleships/BattleTextFlash.h"
#include "voklib/voktext.h"
#include "win32/time.h"

#include <cstdio>
#include <cstring>

BattleTextFlash::BattleTextFlash(vokText *text, int mode) : mode_(mode), lastChange_(timeGetTime()), text_(text) {
  if (!text_)
    return;
  if (mode_ == 2) {
    std::snprintf(copy_, sizeof copy_, "%s", text_->GetText() ? text_->GetText() : "");
    std::snprintf(shown_, sizeof shown_, "%s", copy_);
    text_->SetTextToFit(shown_);
  }
  text_->Show();
}

void BattleTextFlash::Doit() {
  if (!text_)
    return;
  const uint32_t now = timeGetTime();
  if (mode_ == 1) {
    // The unsigned difference stays right when the millisecond counter wraps past zero.
    if (now - lastChange_ < 300)
      return;
    phase_ = !phase_;
    text_->SetAlpha(phase_ ? 128 : 255);
    lastChange_ = now;
  } else if (mode_ == 2) {
    if (now - lastChange_ < 150)
      return;
    // The rest of the copy from the offset, then the whole copy, cut at the buffer.
    const size_t length = std::strlen(copy_);
    // With "ABC" and offset 1 this gives "BCABC". The offset returns to 0 after the last
    // character, and an empty copy keeps it at 0.
    if (std::snprintf(shown_, sizeof shown_, "%s%s", copy_ + (size_t(offset_) < length ? offset_ : 0), copy_) < 0)
      shown_[0] = 0;
    if (++offset_ >= int(length))
      offset_ = 0;
    text_->SetTextToFit(shown_);
    lastChange_ = now;
  }
}
