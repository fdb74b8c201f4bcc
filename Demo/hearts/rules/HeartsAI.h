// The computer players of Hearts: rules over measures of the seat's hand and of what the
// table has shown; no search. One object serves every computer seat; each entry point
// first points it at the seat it decides for. The moon beliefs live in HeartsState.
#pragma once
#include "Demo/hearts/rules/HeartsState.h"

// A remark for a seat's character (the shell's situation request).
struct HeartsComment {
  int speaker = -1;
  int situation = -1;
  int followUp = -1;
  int extra = 0;
  double weightA = 0.5;
  double weightB = 1.0;
};

class HeartsAI {
public:
  explicit HeartsAI(HeartsState *state) : s_(state) {}
  void Init() {}
  void NewHand();
  void ChoosePass(int seat, int skill, Card out[3]);
  Card ChooseCard(int seat, int skill);
  void UpdateShootTheMoon(int observer, int player, int skill);
  bool ChooseComment(int event, HeartsComment *request);

  // The measures, for the seat last pointed at (public for the tests).
  void Focus(int seat, int skill);
  int EvaluateSuit(int suit);
  int PassPriority(int slot) const { return passPriority_[slot]; }
  void ComputePassPriorities();
  int UnseenAbove(int suit, int rank) const;
  int UnseenBelow(int suit, int rank) const;

private:
  // Measures.
  int MyCount(int suit) const;
  bool Holds(int rank, int suit) const;
  Card Highest(int suit, int n = 1) const;
  Card Lowest(int suit, int n = 1) const;
  Card LowestExcept(int a, int b = -1, int c = -1) const;
  bool Unseen(int rank, int suit) const;
  int UnseenCount(int suit) const { return UnseenAbove(suit, 1); }
  int OnTable(int suit) const;
  bool OnTableCard(int rank, int suit) const;
  int CardsOnTable() const;
  int SeatsToPlay() const { return 4 - CardsOnTable(); }
  bool HasPlayed(int seat) const { return s_->GetPlayerCardPlayed(seat) != EMPTY_CARD; }
  bool OutOrAllHeld(int seat, int suit) const;
  int VoidToPlay(int suit) const;
  bool HoldAll(int suit) const { return MyCount(suit) + s_->CountSuitPlayed(suit) == 13; }
  int PointsPlayed() const;
  int PointsOnTable() const;
  int LedSuit() const;
  int HighestOnTable() const;
  int SeatWinning() const;
  bool SureWinner(int rank, int suit) const;
  int SeatWithAllPoints() const;
  bool SomeoneHasAllPoints() const;
  int SafeOpponents() const;
  bool QueenPlayed() const;
  bool NoVoidThreat(int suit) const;
  void AnalyzeHand();
  bool WantsToShoot(int seat);
  bool HandStrong();
  bool NothingCanBeat(Card c) const;

  // Passing.
  void MakePicks();
  void Pick(int slot);
  bool Picked(int slot) const;
  int CountLevel(int level) const;

  // Playing.
  Card Rule(int suit, int rule);
  Card LeadPick(int suit, int a, int b = -1, bool avoidQueen = false);
  Card FollowPick(int suit, int a, int b = -1);
  Card LeadChoice();
  Card ShooterLead();
  Card FollowChoice();
  Card DiscardChoice();
  Card BestLead();
  bool CanLeadHearts() const;
  bool IsRefusedHeartOfOpenedHand(int reason) const;
  bool HighSpadesExposed(bool following) const;
  int LongestSuit(bool withHearts) const;
  int LowLeadValue(int suit) const;
  int LeadLowMargin(int suit) const;
  bool SafeToLead(int suit, int extra) const;
  bool HeartsReadyToRun() const;
  int DuckingValue(int suit) const;
  int DiscardSuit() const;
  void Fault(const char *expression, int line) const;

  HeartsState *s_;
  int seat_ = 0;
  bool bestLeadOnUnbrokenHeart_ = false; // the best lead's walk fell on a heart the rules refuse
  const Card *hand_ = nullptr;
  int skill_ = 2;
  int suitValue_[5] = {};
  int lowSpades_ = 0;
  int highSpades_[3] = {}; // queen, king, ace held
  int highSpadeClass_ = 0;
  int clubAverage_ = 0, diamondAverage_ = 0;
  int picks_[3] = {-1, -1, -1};
  int picksMade_ = 0;
  int passPriority_[HEARTS_HAND_SIZE] = {};
  int moon_ = 0; // 0 none, 1 self, 2 other (the seat's belief)
};
