/*
 * Draws the word count as text. Set and Add change just the number; Show makes the text on first
 * use and brings it up to date, so a change appears at the next Show.
 */
#include "words/WYachtWordTotal.h"
#include "voklib/voktext.h"
#include "words/WYachtCardScore.h"

#include <cstdio>
#include <cstring>

namespace {
const vokColor kInk{1, 1, 1};
} // namespace

WYachtWordTotal::~WYachtWordTotal() { delete text_; }

void WYachtWordTotal::SetPosition(int x, int y) {
  x_ = x;
  y_ = y;
  // Before the first Show the position is simply remembered for Init.
  if (text_)
    text_->SetPosition(x, y);
}

void WYachtWordTotal::Show() {
  if (!text_) {
    text_ = new vokText;
    text_->Init("0", 114, 45, 15, x_, y_, 50, kAlignLeft | kAlignTop, -1);
    text_->SetFont(114, -1, kInk);
    text_->Attach();
  }
  char count[16];
  std::snprintf(count, sizeof count, "%d", count_);
  if (std::strcmp(text_->GetText(), count) != 0)
    text_->SetText(count);
  text_->Show();
}

void WYachtWordTotal::Hide() {
  if (text_)
    text_->Hide();
}
