// The message panels between rounds, views on the room's main plane: a framed panel (view
// 2515) or a full picture (2502 pause, 2504 one-round match, 2525 its result), its caption
// (view 2518, a cel a panel), the players' marks on their boards (2517), six centred texts,
// the continue button (2519) and the winner's blinking mark. Each Show first hides
// everything; the room waits for the button (or, for a cleared round, 180 ticks).
#pragma once
#include "voklib/vokbutton.h"
#include "voklib/vokobject.h"
#include "voklib/vokprop.h"

#include <memory>
#include <string>

class PRDialog;
class vokText;
class vokView;

// Continues from a panel: a click, Enter, or the fire key of a keyboard player.
class PRDialogButton : public vokButton {
public:
  explicit PRDialogButton(PRDialog *owner) : owner_(owner) {}
  void DoClick() override;
  void Show() override;
  void HandleEvent(vokEvent *event) override;

private:
  PRDialog *owner_;
};

// Opaque for 20 ticks, faint for 20, repeating.
class PRDialogWinner : public vokProp {
public:
  void Show() override;
  void Doit() override;
  int GetBlinkCount() const { return blinkCount_; }

private:
  int32_t blinkCount_ = 0;
};

class PRDialog : public vokObject {
public:
  enum Caption { kRound, kMatchRound, kRoundResult, kRoundCleared, kGameOver, kReachedRound, kDraw };
  PRDialog();
  ~PRDialog() override;
  void HideAll();
  void ShowPause();
  void ShowRoundIntro(int round);
  void ShowMatchRoundIntro(int number);
  void ShowSingleRoundIntro();
  void ShowRoundCleared(int round, int shots, int minutes, int seconds);
  void ShowGameOver(int round);
  void ShowRoundResult(int x0, int y0, int wins0, int x1, int y1, int wins1, int winner);
  void ShowMatchResult(int x0, int y0, int wins0, int x1, int y1, int wins1, int winner);
  void ShowSingleRoundResult(int x0, int y0, int x1, int y1, int winner);
  void ShowDraw();

  bool HasButton() const;
  bool IsShown() const;
  std::string TextOf(int i) const; // what text i shows, empty when hidden
  const vokView *GetBackground() const { return background_.get(); }
  const vokView *GetCaption() const { return caption_.get(); }
  const vokView *GetSecondCaption() const { return secondCaption_.get(); }
  const vokView *GetMark(int player) const { return marks_[player & 1].get(); }
  const vokText *GetText(int i) const { return texts_[i].get(); }
  PRDialogButton *GetButton() const { return button_.get(); }
  PRDialogWinner *GetWinnerMark() const { return winner_.get(); }

private:
  void Frame(int background, int caption);
  void Text(int i, int number, int font, int width, int height, int x, int y);
  void Button(int normal, int pressed);
  void Mark(int player, int cel, int x, int y);
  void WinnerAt(int x, int y);
  void Finish(bool stopSong, int sound);

  std::unique_ptr<vokView> background_, caption_, secondCaption_, marks_[2];
  std::unique_ptr<vokText> texts_[6];
  std::unique_ptr<PRDialogButton> button_;
  std::unique_ptr<PRDialogWinner> winner_;
};
