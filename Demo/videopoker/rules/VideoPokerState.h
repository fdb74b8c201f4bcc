// One Video Poker machine: the money of a casino machine with a deck, a five-card hand
// kept sorted by rising rank, and the player's holds, run from the bet through the deal,
// the holds and the draw to the payout. What it shows and asks of the program goes
// through VideoPokerHost.
#pragma once
#include "Demo/shell/card.h"
#include "Demo/videopoker/rules/CasinoMachineState.h"

class LogicalDeck;
class Random;
class VideoPokerAI;

enum VideoPokerAction {
  ActionBetMax, ActionBetOne, ActionReleaseAll, ActionHoldAll, ActionDealDraw, ActionCashOut, ActionInsertCredits
};

class VideoPokerHost : public CasinoMachineHost {
public:
  virtual int GetVariant() = 0;
  virtual VideoPokerAI &GetAdviser() = 0;
  // The card displays: a card shown face up at once; a card taken for the deal animation
  // (hidden until its turn); the position that shows a card (-1 none); the card shown at
  // a position (EMPTY_CARD none).
  virtual void SetCardAt(Card card, int position) = 0;
  virtual void PlaceDealtCard(Card card, int position) = 0;
  virtual int FindCardPosition(Card card) = 0;
  virtual Card GetCardAtPosition(int position) = 0;
  // The display's answers to the machine's steps.
  virtual void ShowBet() = 0;
  virtual void ShowHandResult() = 0;
  virtual void ShowPayout(int32_t payout) = 0;
  virtual void BeginDeal() = 0;
  virtual void Refresh() = 0;
  // Starts the deal animation, which calls FinishDeal when every card is shown.
  virtual void StartDealAnimation() = 0;
  // The tutor: the steps of before or after the deal, the advice text, its opening.
  virtual void SetTutorialSteps(bool afterDeal) = 0;
  virtual void ShowAdviceText() = 0;
  virtual void OpenTutorialAtFirstStep() = 0;
  virtual bool IsTutorialOptionOn() = 0;
  virtual void EnableCommand(int command, bool enabled) = 0;
  virtual void PlayShellSound(int sound) = 0;
  virtual void ResetCreditBank() = 0;
  virtual void OpenCreditDialog() = 0;
};

class VideoPokerState : public CasinoMachineState {
public:
  static constexpr int kAdviceCommand = 3207013, kFirstHoldCommand = 3208002;

  explicit VideoPokerState(VideoPokerHost &host);
  ~VideoPokerState() override;
  int32_t GetMaxCreditsCanBetForThisMachine() override { return 5; }

  void InitMachine();
  void DoAction(int action);
  void ToggleHold(Card card);
  void ToggleHoldAt(int position);
  bool IsHeld(Card card) const;
  int FindHold(Card card) const;
  void AddHold(Card card);
  void ClearHolds();
  void HoldAll();
  int CountHandCards() const;
  void InsertCard(Card card);
  void RemoveCard(Card card);
  bool UsesJokerDeck();

  void DealFreeHand();
  void DealOrDraw();
  void FinishDeal();
  void Settle();
  int32_t GetPayout(int handClass);
  int EvaluateHand();
  bool HoldsMatchAdvice();
  // Leaving the machine: a drawn hand is settled, the bet of a hand not yet drawn comes
  // back, and the meter is cashed out, so nothing inserted is lost.
  void SettleForLeaving();

  LogicalDeck *deck = nullptr;
  int32_t phase = 0; // 0 betting, 1 dealt, 2 drawn
  Card held[5];
  Card hand[5];
  bool freeHand = false;
  bool topHandHit = false;
  bool checkAdvice = true;
  Random *generator = nullptr; // the program's numbers when null

private:
  VideoPokerHost &host() { return static_cast<VideoPokerHost &>(host_); }
  void EnableHoldCommands(bool enabled);
};
