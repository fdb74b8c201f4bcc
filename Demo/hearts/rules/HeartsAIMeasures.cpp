// The measures every decision of the computer player shares, recomputed from the state.
#include "Demo/hearts/rules/HeartsAI.h"
#include "Demo/hearts/rules/HeartsHost.h"

#include <algorithm>

// Reports and returns, so callers must still give a usable result afterwards; without a host
// nothing is reported.
void HeartsAI::Fault(const char *expression, int line) const {
  if (s_->Host())
    s_->Host()->Assert(expression, "Demo/heartsai", line);
}

// Clears each seat's moon belief; Focus reads the -1 as none.
void HeartsAI::NewHand() {
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++)
    s_->SetMoonShooter(p, -1);
}

// Must run before the measures, since they read the hand and seat set here. The belief is a
// snapshot: for seat 2, a stored -1 gives 0, a stored 2 gives 1 and a stored 0 gives 2. A belief
// changed later shows in moon_ only after another Focus.
void HeartsAI::Focus(int seat, int skill) {
  seat_ = s_->CheckSeat(seat);
  hand_ = s_->GetHand(seat_);
  skill_ = skill;
  const int m = s_->GetMoonShooter(seat_);
  moon_ = m == -1 ? 0 : m == seat_ ? 1 : 2;
}

int HeartsAI::MyCount(int suit) const { return CountPlainCards(hand_, HEARTS_HAND_SIZE, suit); }
bool HeartsAI::Holds(int rank, int suit) const { return HasCard(hand_, HEARTS_HAND_SIZE, rank, suit); }

// Relies on a suit's cards standing in rising rank by slot, and counts down n from the top. With
// the spades 4, 9 and queen, n = 2 gives the 9; asking for more cards than there are gives
// EMPTY_CARD.
Card HeartsAI::Highest(int suit, int n) const {
  for (int i = HEARTS_HAND_SIZE - 1; i >= 0; i--)
    if (hand_[i] != EMPTY_CARD && (suit == ANY_SUIT || GetCardSuit(hand_[i]) == suit) && --n == 0)
      return hand_[i];
  return EMPTY_CARD;
}

// Stops at the first empty slot, so the hand must be packed towards the front.
Card HeartsAI::Lowest(int suit, int n) const {
  for (int i = 0; i < HEARTS_HAND_SIZE && hand_[i] != EMPTY_CARD; i++)
    if ((suit == ANY_SUIT || GetCardSuit(hand_[i]) == suit) && --n == 0)
      return hand_[i];
  return EMPTY_CARD;
}

// Compares ranks across suits and not slots; of equal ranks the earlier slot wins.
Card HeartsAI::LowestExcept(int a, int b, int c) const {
  Card best = EMPTY_CARD;
  for (int i = 0; i < HEARTS_HAND_SIZE && hand_[i] != EMPTY_CARD; i++) {
    const int suit = GetCardSuit(hand_[i]);
    if (suit == a || suit == b || suit == c)
      continue;
    if (best == EMPTY_CARD || GetCardRank(hand_[i]) < GetCardRank(best))
      best = hand_[i];
  }
  // With a suit excluded, finding nothing is an ordinary result; with a at -1 it is reported as a
  // fault.
  if (best == EMPTY_CARD && a == -1)
    Fault("card != EMPTY_CARD", __LINE__);
  return best;
}

bool HeartsAI::OnTableCard(int rank, int suit) const {
  for (int p = 0; p < 4; p++)
    if (s_->GetPlayerCardPlayed(p) == MakeCard(rank, suit))
      return true;
  return false;
}

bool HeartsAI::Unseen(int rank, int suit) const { return !Holds(rank, suit) && s_->CountCardsPlayed(suit, rank, rank) == 0 && !OnTableCard(rank, suit); }

// Ranks run from 2 to 14 with the ace high, so rank 1 counts the whole suit, as UnseenCount does.
// Above a jack, holding the king with the ace already played leaves just the queen: 1.
int HeartsAI::UnseenAbove(int suit, int rank) const {
  int n = 0;
  for (int r = std::max(rank + 1, 2); r <= 14; r++)
    n += Unseen(r, suit);
  return n;
}

int HeartsAI::UnseenBelow(int suit, int rank) const {
  int n = 0;
  for (int r = rank - 1; r >= 2; r--)
    n += Unseen(r, suit);
  return n;
}

int HeartsAI::OnTable(int suit) const {
  int n = 0;
  for (int p = 0; p < 4; p++) {
    const Card c = s_->GetPlayerCardPlayed(p);
    n += c != EMPTY_CARD && GetCardSuit(c) == suit;
  }
  return n;
}

int HeartsAI::CardsOnTable() const {
  int n = 0;
  for (int p = 0; p < 4; p++)
    n += HasPlayed(p);
  return n;
}

// The seat is out of the suit, or this hand holds every card of it still to come.
bool HeartsAI::OutOrAllHeld(int seat, int suit) const { return UnseenCount(suit) == 0 || s_->IsOutOfSuit(seat, suit); }

// The seat's own place isn't left out, so it counts as well once no card of the suit is unseen.
int HeartsAI::VoidToPlay(int suit) const {
  int n = 0;
  for (int p = 0; p < 4; p++)
    n += !HasPlayed(p) && OutOrAllHeld(p, suit);
  return n;
}

bool HeartsAI::QueenPlayed() const { return s_->CountCardsPlayed(SPADES, QUEEN, QUEEN) > 0; }

int HeartsAI::PointsPlayed() const { return s_->CountSuitPlayed(HEARTS) + (QueenPlayed() ? 13 : 0); }

int HeartsAI::PointsOnTable() const {
  int n = 0;
  for (int p = 0; p < 4; p++)
    n += HeartsState::GetCardPoints(s_->GetPlayerCardPlayed(p));
  return n;
}

// Gives 0 before the lead, which the callers take as no suit.
int HeartsAI::LedSuit() const {
  const Card led = s_->GetPlayerCardPlayed(s_->GetLeader());
  return led == EMPTY_CARD ? 0 : GetCardSuit(led);
}

int HeartsAI::HighestOnTable() const {
  const int led = LedSuit();
  int best = 0;
  for (int p = 0; p < 4; p++) {
    const Card c = s_->GetPlayerCardPlayed(p);
    if (c != EMPTY_CARD && GetCardSuit(c) == led)
      best = std::max(best, GetCardRank(c));
  }
  return best;
}

int HeartsAI::SeatWinning() const {
  const int led = LedSuit(), high = HighestOnTable();
  for (int p = 0; p < 4; p++)
    if (led && s_->GetPlayerCardPlayed(p) == MakeCard(high, led))
      return p;
  return -1;
}

// The equal sign lets the measure also be asked about the best card already on the table. Higher
// cards in this hand don't count against it, and it is false when leading, as no suit is led yet.
bool HeartsAI::SureWinner(int rank, int suit) const { return suit == LedSuit() && rank >= HighestOnTable() && UnseenAbove(suit, rank) == 0; }

// If two seats have shared the points, no seat matches and the result is -1. Before any point has
// been taken both sides are 0, so seat 0 is returned.
int HeartsAI::SeatWithAllPoints() const {
  const int played = PointsPlayed();
  for (int p = 0; p < 4; p++)
    if (s_->GetPointsTaken(p) == played)
      return p;
  return -1;
}

bool HeartsAI::SomeoneHasAllPoints() const {
  const int p = SeatWithAllPoints();
  // Points now on the table could end the run, so that seat must either still have its card to
  // play or be winning the trick.
  return p != -1 && (PointsOnTable() < 1 || !HasPlayed(p) || p == SeatWinning());
}

// Counts opponents still to play who can add no points: out of hearts, and either out of spades or
// with the queen already accounted for.
int HeartsAI::SafeOpponents() const {
  const bool queenSafe = Holds(QUEEN, SPADES) || QueenPlayed() || OnTableCard(QUEEN, SPADES);
  int n = 0;
  for (int p = 0; p < 4; p++)
    if (p != seat_ && !HasPlayed(p) && OutOrAllHeld(p, HEARTS) && (queenSafe || OutOrAllHeld(p, SPADES)))
      n++;
  return n;
}

// Another seat still to play may be out of the suit while able to give points.
bool HeartsAI::NoVoidThreat(int suit) const {
  const bool queenOut = !QueenPlayed() && !OnTableCard(QUEEN, SPADES) && !Holds(QUEEN, SPADES);
  for (int p = 0; p < 4; p++) {
    if (p == seat_ || HasPlayed(p) || !OutOrAllHeld(p, suit))
      continue;
    // Being out of the suit is a threat only if the seat may still hold a heart or the missing
    // queen.
    if (!OutOrAllHeld(p, HEARTS) || (queenOut && !OutOrAllHeld(p, SPADES)))
      return false;
  }
  return true;
}

// Returns 9, 10 or 11 for special cases and otherwise top cards held less higher ones missing.
// Ordinary scores can't reach those codes: the cards looked for are capped by the other hands'
// share, which keeps them at 6 or lower.
int HeartsAI::EvaluateSuit(int suit) {
  int mine = MyCount(suit);
  // Table cards are subtracted apart from the played ones, so CountSuitPlayed must leave out the
  // current trick.
  const int others = 13 - s_->CountSuitPlayed(suit) - OnTable(suit) - mine;
  const int toPlay = SeatsToPlay();
  if (suit != HEARTS && mine > 0 && others / mine >= toPlay)
    return 9;
  if (mine == 0)
    return 11;
  if (others == 0)
    return 10;
  // Other seats that can still follow; the 1 is this seat. Capping k at the cards outstanding
  // keeps the quotient at 1 or more.
  const int k = std::min(toPlay - VoidToPlay(suit) - 1, others);
  const int q = k <= 0 ? 3 : others / k;
  mine = std::min(mine, q);
  int score = 0, outstanding = 0, counted = 0;
  bool run = true;
  // Leading from five clubs headed by ace and queen, none played and no seat known void: others =
  // 8, k = 3, q = 2, so two cards are looked for. The ace scores 1, the missing king costs 1 and
  // the queen ends the walk: 0. With ace and king the result is 2.
  for (int r = 14; r >= 2 && counted < mine; r--) {
    if (OnTableCard(r, suit))
      continue;
    if (!Holds(r, suit) && s_->CountCardsPlayed(suit, r, r) == 0) {
      outstanding++;
      run = false;
    } else {
      if (run)
        score++;
      counted++;
    }
  }
  return score - outstanding;
}

void HeartsAI::AnalyzeHand() {
  auto average = [this](int suit) {
    int sum = 0, n = 0;
    for (int i = 0; i < HEARTS_HAND_SIZE && hand_[i] != EMPTY_CARD; i++)
      if (GetCardSuit(hand_[i]) == suit)
        sum += GetCardRank(hand_[i]), n++;
    // The division drops the fraction: 4, 9 and king give 26 / 3 = 8. An empty suit gives 0.
    return n ? sum / n : 0;
  };
  clubAverage_ = average(CLUBS);
  diamondAverage_ = average(DIAMONDS);
  for (int i = 0; i < 3; i++)
    highSpades_[i] = Holds(QUEEN + i, SPADES);
  // Needs the three flags set just above, as it takes them off the spade count.
  lowSpades_ = MyCount(SPADES) - highSpades_[0] - highSpades_[1] - highSpades_[2];
}

bool HeartsAI::NothingCanBeat(Card c) const {
  if (c == EMPTY_CARD)
    return false;
  const int suit = GetCardSuit(c);
  bool allPlayed = true;
  // A higher card in this hand doesn't count as gone here. An ace has no ranks above it and passes
  // at once.
  for (int r = GetCardRank(c) + 1; r <= 14; r++)
    allPlayed = allPlayed && (s_->CountCardsPlayed(suit, r, r) > 0 || OnTableCard(r, suit));
  if (allPlayed)
    return true;
  // Higher cards may remain, but they do no harm if the seats still to play can't follow suit.
  for (int p = 0; p < 4; p++)
    if (!HasPlayed(p) && !OutOrAllHeld(p, suit))
      return false;
  return true;
}
