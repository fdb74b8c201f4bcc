// One Video Poker machine on the main plane: the room picture, the variant's pay table and
// its highlights, the credit, bet and win texts, the five card positions with their held
// markers and deal animations, the six machine buttons and the insert-credits hotspot,
// and the machine's sounds; it decides which buttons and commands are enabled.
#pragma once
#include "Demo/shell/card.h"
#include "voklib/vokobject.h"

#include <cstdint>

class VideoPokerCardDisplay;
class VideoPokerState;
class vokButton;
class vokProp;
class vokScript;
class vokSound;
class vokText;
class vokView;

class VideoPokerDisplay : public vokObject {
public:
  static constexpr int kInsertCreditsButton = 6;
  VideoPokerDisplay();
  ~VideoPokerDisplay() override;

  void Init();
  void Refresh();
  void ShowBet();
  void ShowHandResult();
  void ShowPayout(int32_t payout);
  void BeginDeal();
  void DealNextCard(vokScript *script);
  void FinishCardDeal(); // the deal animation at dealIndex reached its end
  void ShowCreditsInserted();
  void HoldAdvisedCards();
  void ShowHeldMarkers();
  void SetCardAt(Card card, int position);
  void PlaceDealtCard(Card card, int position); // takes the card, hidden until dealt
  int FindCardPosition(Card card) const;
  Card GetCardAt(int position) const;
  void DisableMachineCommands();

  static int GetPayTableView(int variant);
  static int GetHighlightView(int variant);

  VideoPokerCardDisplay *GetCardDisplay(int position) const;
  vokProp *GetBetHighlight() const { return betHighlight_; }
  vokProp *GetRowHighlight() const { return rowHighlight_; }
  vokProp *GetCellHighlight() const { return cellHighlight_; }
  vokText *GetCreditMeter() const { return creditMeter_; }
  vokText *GetBetMeter() const { return betMeter_; }
  vokText *GetWinText() const { return winText_; }
  vokText *GetHeldText(int position) const { return position >= 0 && position < 5 ? heldTexts_[position] : nullptr; }
  vokText *GetLabel(int index) const { return index >= 0 && index < 3 ? labels_[index] : nullptr; }
  vokButton *GetButton(int id) const;
  vokSound *GetSoundPlayer(int index) const { return index == 0 ? soundA_ : index == 1 ? soundB_ : nullptr; }
  int dealIndex = 0;

private:
  void EnableButton(int id, bool enabled);
  void EnableCommand(int command, bool enabled);
  void EnableBetting();
  bool BankBelowOneCredit();
  void StopHighlight(vokProp *highlight);
  void SetMeters(const VideoPokerState &state);
  vokText *NewText(const char *text, int width, int height, int x, int y, uint32_t alignment);

  VideoPokerCardDisplay *cards_[5] = {};
  vokProp *dealAnimations_[5] = {};
  vokText *heldTexts_[5] = {};
  vokView *payTable_ = nullptr;
  vokView *frame_ = nullptr;
  vokProp *coins_ = nullptr;
  vokProp *betHighlight_ = nullptr, *rowHighlight_ = nullptr, *cellHighlight_ = nullptr;
  vokText *labels_[3] = {};
  vokText *creditMeter_ = nullptr, *betMeter_ = nullptr, *winText_ = nullptr;
  vokSound *soundA_ = nullptr, *soundB_ = nullptr;
  vokButton *buttons_[7] = {};
};

extern VideoPokerDisplay *gVideoPokerDisplay;
