#include "Demo/ravuro/PRDialog.h"
#include "voklib/vokview.h"


namespace {
const int kPanelView = 2515, kCaptionView = 2518, kButtonView = 2519, kPauseView = 2502;
const int kPanelX = 155, kPanelY = 120, kButtonX = 255, kButtonY = 300; // over the one-player board
const int kDigitView = 3014006, kDigitWidth = 20, kDigitHeight = 28, kDigits = 24;
// The mark over the middle of the winner's board (boards at x -2 and 321, y -3).
const int kMarkView = 2517, kWinnerCel = 8, kMarkPriority = 9200, kBoardX[2] = {-2, 321}, kMarkDx = 80,
          kMarkY = 250;
} // namespace

PRDialog::PRDialog()
    : background_(std::make_unique<vokView>()), caption_(std::make_unique<vokView>()),
      button_(std::make_unique<vokView>()), winner_(std::make_unique<vokView>()) {
  winner_->Init(kMarkView, 0, 0, kMarkPriority, -1);
  winner_->SetCel(kWinnerCel);
  background_->Init(kPanelView, kPanelX, kPanelY, 9000, -1);
  caption_->Init(kCaptionView, kPanelX, kPanelY + 20, 9020, -1);
  button_->Init(kButtonView, kButtonX, kButtonY, 9010, -1);
  for (int i = 0; i < kDigits; i++) {
    digits_.push_back(std::make_unique<vokView>());
    digits_.back()->Init(kDigitView, 0, 0, 9030, -1);
  }
  HideAll();
}

PRDialog::~PRDialog() = default;

void PRDialog::HideAll() {
  background_->Hide();
  caption_->Hide();
  button_->Hide();
  winner_->Hide();
  for (std::string &t : texts_)
    t.clear();
  for (auto &d : digits_)
    d->Hide();
  digitsUsed_ = 0;
  buttonShown_ = shown_ = false;
}

void PRDialog::Panel(int heading, bool button) {
  HideAll();
  background_->SetView(kPanelView);
  background_->SetPosition(kPanelX, kPanelY);
  background_->Show();
  caption_->SetCel(heading);
  caption_->Show();
  if (button)
    button_->SetCel(0), button_->Show();
  buttonShown_ = button;
  shown_ = true;
}

// Digits and ":" centred across and down the box.
void PRDialog::Text(int i, const std::string &text, int w, int h, int x, int y) {
  texts_[i] = text;
  int left = x + (w - kDigitWidth * int(text.size())) / 2;
  const int top = y + (h - kDigitHeight) / 2;
  for (char c : text) {
    const int cel = c >= '0' && c <= '9' ? c - '0' : c == ':' ? 10 : -1;
    if (cel >= 0 && digitsUsed_ < kDigits) {
      vokView &d = *digits_[size_t(digitsUsed_++)];
      d.SetCel(cel);
      d.SetPosition(left, top);
      d.Show();
    }
    left += kDigitWidth;
  }
}

std::string PRDialog::TextOf(int i) const { return texts_[i]; }

bool PRDialog::ButtonContains(int x, int y) const {
  return buttonShown_ && x >= kButtonX && x < kButtonX + 100 && y >= kButtonY && y < kButtonY + 30;
}

void PRDialog::ShowPause() {
  HideAll();
  background_->SetView(kPauseView);
  background_->SetPosition(kPanelX, kPanelY);
  background_->Show();
  shown_ = true;
}

void PRDialog::ShowRoundIntro(int round) {
  Panel(kRound, true);
  Text(0, std::to_string(round), 300, 58, kPanelX, kPanelY + 70);
}

void PRDialog::ShowMatchRoundIntro(int number) {
  Panel(kMatchRound, true);
  Text(0, std::to_string(number), 300, 58, kPanelX, kPanelY + 70);
}

void PRDialog::ShowRoundCleared(int round, int shots, int minutes, int seconds) {
  Panel(kRoundCleared, false);
  Text(0, std::to_string(round), 145, 28, kPanelX + 10, kPanelY + 70);
  Text(1, std::to_string(shots), 144, 30, kPanelX + 150, kPanelY + 70);
  if (minutes > 9)
    Text(2, std::to_string(minutes / 10), 35, 31, kPanelX + 80, kPanelY + 120);
  Text(3, std::to_string(minutes % 10), 33, 31, kPanelX + 115, kPanelY + 120);
  Text(4, std::to_string(seconds / 10), 34, 31, kPanelX + 160, kPanelY + 120);
  Text(5, std::to_string(seconds % 10), 34, 31, kPanelX + 195, kPanelY + 120);
}

void PRDialog::ShowGameOver(int round) {
  Panel(kGameOver, true);
  Text(0, std::to_string(round), 300, 31, kPanelX, kPanelY + 90);
}

void PRDialog::ShowRoundResult(int winner, int wins0, int wins1) {
  Panel(kRoundWon, true);
  Text(0, std::to_string(winner + 1), 300, 31, kPanelX, kPanelY + 70);
  Text(1, std::to_string(wins0) + ":" + std::to_string(wins1), 300, 31, kPanelX, kPanelY + 110);
  ShowWinner(winner);
}

void PRDialog::ShowMatchResult(int winner, int wins0, int wins1) {
  Panel(kMatchWon, true);
  Text(0, std::to_string(winner + 1), 300, 31, kPanelX, kPanelY + 70);
  Text(1, std::to_string(wins0) + ":" + std::to_string(wins1), 300, 31, kPanelX, kPanelY + 110);
  ShowWinner(winner);
}

void PRDialog::ShowDraw() { Panel(kDraw, true); }

void PRDialog::ShowWinner(int winner) {
  if (winner < 0 || winner > 1)
    return;
  winner_->SetPosition(kBoardX[winner] + kMarkDx, kMarkY);
  winner_->SetAlpha(255);
  winner_->Show();
  blink_ = 0;
}

void PRDialog::Doit() {
  if (winner_->IsHidden())
    return;
  if (++blink_ == 20)
    winner_->SetAlpha(32);
  else if (blink_ > 39)
    winner_->SetAlpha(255), blink_ = 0;
}
