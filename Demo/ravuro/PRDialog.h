// The message panels between rounds: a framed panel (view 2515) with its heading (view 2518,
// a cel a panel), up to six numbers drawn with the digit view (3014006: cels 0-9, then ":"),
// and the continue button (view 2519); the pause picture (2502). The room waits for the
// button (or, for a cleared round, 180 ticks).
#pragma once
#include <memory>
#include <string>
#include <vector>

class vokView;

class PRDialog {
public:
  enum Heading { kRound, kMatchRound, kRoundWon, kRoundCleared, kGameOver, kReachedRound, kDraw, kMatchWon };
  PRDialog();
  ~PRDialog();
  void HideAll();
  void ShowPause();
  void ShowRoundIntro(int round);
  void ShowMatchRoundIntro(int number);
  void ShowRoundCleared(int round, int shots, int minutes, int seconds);
  void ShowGameOver(int round);
  void ShowRoundResult(int winner, int wins0, int wins1);
  void ShowMatchResult(int winner, int wins0, int wins1);
  void ShowDraw();
  // The winner's blinking mark: 20 ticks opaque, 20 faint.
  void Doit();
  const vokView *GetWinnerMark() const { return winner_.get(); }
  bool HasButton() const { return buttonShown_; }
  bool IsShown() const { return shown_; }
  bool ButtonContains(int x, int y) const;
  std::string TextOf(int i) const; // what text i shows, empty when hidden

private:
  void Panel(int heading, bool button);
  void Text(int i, const std::string &text, int w, int h, int x, int y);

  void ShowWinner(int winner);
  std::unique_ptr<vokView> background_, caption_, button_, winner_;
  int blink_ = 0;
  std::string texts_[6];
  std::vector<std::unique_ptr<vokView>> digits_;
  int digitsUsed_ = 0;
  bool buttonShown_ = false, shown_ = false;
};
