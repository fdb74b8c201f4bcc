/*
 * Builds a frame and five tokens 30 pixels apart once, hidden, and then only shows or hides them
 * to match a count.
 */
#include "Demo/ravuro/PRCreditIndicator.h"
#include "voklib/vokview.h"

#include <algorithm>

namespace {
const int kView = 2537, kX = 20, kY = 400;
} // namespace

PRCreditIndicator::PRCreditIndicator() : frame_(std::make_unique<vokView>()) {
  frame_->Init(kView, kX, kY, 1000, -1);
  frame_->SetCel(0);
  frame_->Hide();
  for (int i = 0; i < 5; i++) {
    tokens_[i] = std::make_unique<vokView>();
    tokens_[i]->Init(kView, kX + 30 * i, kY, 1100, -1);
    tokens_[i]->SetCel(1);
    tokens_[i]->Hide();
  }
}

PRCreditIndicator::~PRCreditIndicator() = default;

void PRCreditIndicator::Show(int count) {
  frame_->Show();
  // Counts outside 0 to 5 are clamped: 7 shows five tokens, and -1 shows the frame alone.
  shown_ = std::min(std::max(count, 0), 5);
  for (int i = 0; i < 5; i++)
    if (i < shown_)
      tokens_[i]->Show();
    else
      tokens_[i]->Hide();
}

void PRCreditIndicator::Hide() {
  frame_->Hide();
  for (auto &t : tokens_)
    t->Hide();
  shown_ = 0;
}
