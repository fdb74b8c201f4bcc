// The Hearts table: four seats with their characters, score plaques, hands, passed and
// played cards; the pass panel; the hearts-broken sign; the last-trick and return buttons;
// the person's cards; and the deal, play and sweep animations. It holds no game data:
// every refresh redraws from the state record.
#pragma once
#include "Demo/shell/CardDisplay.h"
#include "Demo/shell/LogicalDeck.h"
#include "voklib/vokscript.h"

class HeartsReviewTricksDialog;
class HeartsStandingsDialog;
class vokButton;
class vokView;

struct HeartsSeatLayout {
  int characterX, characterY, handX, handY, across, playedX, playedY, passedX, passedY;
};

// The table area a card must be dropped inside to be played or chosen.
constexpr int kHeartsTableLeft = 145, kHeartsTableRight = 482, kHeartsTableTop = 109, kHeartsTableBottom = 296;

class HeartsCardDisplay : public CardDisplay {
public:
  HeartsCardDisplay(int32_t owner, vokPlane *plane = nullptr) : CardDisplay(owner, plane) {}
  bool CanClick() override;
  void OnRightClick() override;
  void OnRelease() override;
};

class HeartsPlayerDisplay {
public:
  ~HeartsPlayerDisplay();
  void Init(int seat);
  void Refresh();
  void GetDealTarget(int &x, int &y, int n) const;
  void StopMotions();
  HeartsCardDisplay *HandSprite(int i) const { return hand_[i]; }
  HeartsCardDisplay *PlayedSprite() const { return played_; }
  HeartsCardDisplay *PassedSprite(int i) const { return passed_[i]; }
  // The hand sprite showing this card, or null.
  HeartsCardDisplay *FindHandSprite(Card card) const;

private:
  int seat_ = 0;
  HeartsCardDisplay *hand_[13] = {};
  HeartsCardDisplay *played_ = nullptr;
  HeartsCardDisplay *passed_[3] = {};
};

class HeartsPassDisplay {
public:
  ~HeartsPassDisplay();
  void Init();
  void Show();
  void Hide();
  void StopMotions();
  vokButton *PassButton() const { return button_; }
  HeartsCardDisplay *ChosenSprite(int i) const { return chosen_[i]; }

private:
  vokView *panel_ = nullptr;
  vokButton *button_ = nullptr;
  HeartsCardDisplay *chosen_[3] = {};
};

class HeartsDisplay {
public:
  static constexpr int kLastTrickButton = 1, kPassButton = 3, kReturnButton = 5;

  ~HeartsDisplay();
  void Init();
  void Refresh();
  void ShowPassPanel();
  void HidePassPanel();
  void ShowStandings();
  void ShowIllegalPlay(int reason);
  void StopAnimations();
  void HideDialogs(); // the standings and the review, when the game on the table is replaced
  void HandleButton(int id);
  void ReturnFromReplay(bool ask);
  static bool GetSeatLayout(int seat, HeartsSeatLayout *layout);
  bool ShowsAllHands() const { return showAllHands_; }

  HeartsPlayerDisplay *Panel(int seat) const { return seat >= 0 && seat < 4 ? panels_[seat] : nullptr; }
  HeartsCardDisplay *GetPassedSprite(int seat, int i) const;
  HeartsPassDisplay *PassPanel() const { return pass_; }
  vokView *HeartsBrokenView() const { return heartsBroken_; }
  vokButton *LastTrickButton() const { return lastTrick_; }
  vokButton *ReturnButton() const { return return_; }
  HeartsStandingsDialog *Standings() const { return standings_; }
  HeartsStandingsDialog *ReplayStandings() const { return replayStandings_; }
  HeartsReviewTricksDialog *Review() const { return review_; }

private:
  HeartsPlayerDisplay *panels_[4] = {};
  HeartsPassDisplay *pass_ = nullptr;
  vokView *heartsBroken_ = nullptr;
  HeartsStandingsDialog *standings_ = nullptr, *replayStandings_ = nullptr;
  vokButton *lastTrick_ = nullptr;
  HeartsReviewTricksDialog *review_ = nullptr;
  vokButton *return_ = nullptr;
  bool showAllHands_ = false;
};

// Deals the 52 cards one at a time, clockwise from the player after the dealer.
class HeartsDealScript : public vokScript {
public:
  HeartsDealScript();
  ~HeartsDealScript() override;
  void HandleState() override;

private:
  int seat_ = 0, count_ = 1;
  LogicalDeck deck_;
  HeartsCardDisplay *flying_ = nullptr;
};

// One card from a hand to the table, then the card is played and a character may remark.
class HeartsPlayCardScript : public vokScript {
public:
  HeartsPlayCardScript(int player, Card card) : player_(player), card_(card) {}
  void HandleState() override;

private:
  int player_;
  Card card_;
  HeartsCardDisplay *sprite_ = nullptr;
};

// The four cards of a trick to the winner's character.
class HeartsSweepCardsScript : public vokScript {
public:
  explicit HeartsSweepCardsScript(int winner) : winner_(winner) {}
  void HandleState() override;

private:
  int winner_;
};
