// The credit tokens of a one-player game: a frame and up to five tokens (view 2537).
#pragma once
#include <memory>

class vokView;

class PRCreditIndicator {
public:
  PRCreditIndicator();
  ~PRCreditIndicator();
  void Show(int count);
  void Hide();
  int ShownTokens() const { return shown_; }

private:
  std::unique_ptr<vokView> frame_;
  std::unique_ptr<vokView> tokens_[5];
  int shown_ = 0;
};
