// The computer player's choice of a card: the lead and follow analyses, their rule trees
// and the pick rules.
#include "Demo/hearts/rules/HeartsAI.h"

#include <algorithm>

namespace {
constexpr Card kQueen = MakeCard(QUEEN, SPADES);
// Suit argument for rules 13 and 14, which do not look at it.
constexpr int kAny = 0;
} // namespace

// Depends on hearts broken before the current trick. The last case covers a hand such as four
// hearts and the queen of spades, when the queen is set to break hearts.
bool HeartsAI::CanLeadHearts() const {
  const int total = MyCount(ANY_SUIT), hearts = MyCount(HEARTS);
  return s_->WereHeartsBrokenBefore(s_->GetTrickNumber()) || hearts == total ||
         (s_->GetQueenBreaksHearts() && Holds(QUEEN, SPADES) && hearts == total - 1);
}

// The lead analysis counts hearts as open to a hand of only hearts and the queen of spades
// when the queen breaks hearts, so its rules may lead a heart that the rules of play still
// refuse: the queen is then the one legal lead, and the fallback finds it. So does the best
// lead whose walk ended empty on the lowest card of any suit, an unbroken heart. Both are
// positions ordinary play reaches: no fault.
bool HeartsAI::IsRefusedHeartOfOpenedHand(int reason) const {
  // Refusal 1 is a heart led before hearts are broken from a hand that holds another suit.
  return reason == 1 && (CanLeadHearts() || bestLeadOnUnbrokenHeart_);
}

// Tells whether spades are likely to be led out from under the high ones before the low ones run
// out. It is false once the queen is played or on the table, or when no high spade is held.
bool HeartsAI::HighSpadesExposed(bool following) const {
  if (QueenPlayed() || OnTableCard(QUEEN, SPADES) || !(highSpades_[0] || highSpades_[1] || highSpades_[2]))
    return false;
  int n = 0;
  if (following) {
    n = 1;
    for (int p = 0; p < 4; p++)
      n += p != seat_ && !HasPlayed(p) && !OutOrAllHeld(p, SPADES);
  } else {
    for (int p = 0; p < 4; p++)
      n += !s_->IsOutOfSuit(p, SPADES);
  }
  const int h = UnseenAbove(SPADES, 1);
  // Fewer unseen spades than other seats means they cannot all follow, so the count shrinks to the
  // unseen cards plus this seat.
  if (h < n - 1)
    n = h + 1;
  const int q = highSpades_[0] ? highSpades_[1] + highSpades_[2] : 0;
  // Rounds the opponents can still draw against the cards that can be given up. Nine unseen over 4
  // seats is 2 rounds: two low spades are exposed, three are not. The test for n > 0 also guards
  // the division.
  return n > 0 && h / n >= lowSpades_ + q;
}

// The earlier suit wins a tie, and -1 means there was no card to count.
int HeartsAI::LongestSuit(bool withHearts) const {
  int best = -1, most = 0;
  for (int suit = CLUBS; suit <= SPADES; suit++) {
    if (suit == HEARTS && !withHearts)
      continue;
    if (MyCount(suit) > most)
      best = suit, most = MyCount(suit);
  }
  return best;
}

// Returns -1 for a suit not held and 0 for one too short to last k rounds. Otherwise it is the
// number of unseen cards below the k-th highest held, so a larger value marks a suit with more
// room to lose the lead.
int HeartsAI::LowLeadValue(int suit) const {
  const int mine = MyCount(suit);
  if (mine == 0)
    return -1;
  const int h = UnseenAbove(suit, 1), safe = SafeOpponents(), toPlay = SeatsToPlay();
  // Equal counts would divide by zero. With 8 unseen, 4 to play and 1 of them safe, k is 8 / 3 =
  // 2.
  int k = toPlay == safe ? 1 : h / (toPlay - safe);
  if (k == 0)
    k = 1;
  if (mine < k)
    return 0;
  return UnseenBelow(suit, GetCardRank(Highest(suit, k)));
}

// Unseen cards left over after every held card of the suit has been led once. With 8 unseen, two
// held and three seats following, 8 - 2 * 3 leaves 2; LeadChoice uses positive margins only.
int HeartsAI::LeadLowMargin(int suit) const {
  const int mine = MyCount(suit);
  if (mine == 0)
    return -1;
  const int h = UnseenAbove(suit, 1);
  const bool queenOut = !QueenPlayed() && !Holds(QUEEN, SPADES);
  int k = SeatsToPlay();
  for (int p = 0; p < 4; p++) {
    // A void seat leaves the count only if it has no hearts to throw, and no spades either while
    // the queen may be in another hand.
    const bool safe = OutOrAllHeld(p, HEARTS) && (!queenOut || OutOrAllHeld(p, SPADES));
    k -= p != seat_ && !HasPlayed(p) && OutOrAllHeld(p, suit) && safe;
  }
  k = std::min(k, h);
  return h - mine * k;
}

// The extra argument is the safety reserve. For a lead with no safe opponents, 1 demands 5 unseen
// cards of the suit and 3 demands 7.
bool HeartsAI::SafeToLead(int suit, int extra) const {
  if (MyCount(suit) == 0 || (suit == HEARTS && !CanLeadHearts()))
    return false;
  if (SeatsToPlay() - SafeOpponents() - CardsOnTable() + extra > UnseenAbove(suit, 1))
    return false;
  return NoVoidThreat(suit);
}

// Tests whether hearts can be led from the top without losing the lead.
bool HeartsAI::HeartsReadyToRun() const {
  if (MyCount(HEARTS) == 0 || !CanLeadHearts())
    return false;
  // While the queen is out, a spade that can be beaten would give the lead away.
  if (!QueenPlayed() && MyCount(SPADES) > 0 && UnseenAbove(SPADES, GetCardRank(Lowest(SPADES))) > 0)
    return false;
  const int h = UnseenAbove(HEARTS, 1), d = SeatsToPlay() - VoidToPlay(HEARTS);
  // Estimates the rounds needed to draw the unseen hearts. With 7 unseen and d = 4 this is 7 / 3 +
  // 1 = 3, so the third highest heart must have nothing unseen above it.
  int n = d == 1 ? 0 : (d > 1 ? h / (d - 1) + 1 : 0);
  if (n == 0)
    return true;
  n = std::min(n, MyCount(HEARTS));
  return UnseenAbove(HEARTS, GetCardRank(Highest(HEARTS, n))) == 0;
}

// Turns a rule number into a card. Several rules return EMPTY_CARD when nothing fits, which lets
// the pick functions try a second rule; 4, 10, 11 and 13 also raise a fault, so callers must know
// that a card exists. Forward scans stop at the first empty slot, so cards have to be packed at
// the front of hand_, in rising rank within a suit.
Card HeartsAI::Rule(int suit, int rule) {
  const int high = HighestOnTable();
  switch (rule) {
  case 0: return Highest(HEARTS);
  case 1:
    // In spades this is the highest card below the queen, which may not exist; in other suits it
    // is simply the highest.
    if (suit == SPADES) {
      for (int i = HEARTS_HAND_SIZE - 1; i >= 0; i--)
        if (hand_[i] != EMPTY_CARD && GetCardSuit(hand_[i]) == SPADES && GetCardRank(hand_[i]) < QUEEN)
          return hand_[i];
      return EMPTY_CARD;
    }
    return Highest(suit);
  case 2: {
    Card best = EMPTY_CARD;
    for (int s : {CLUBS, DIAMONDS, SPADES})
      for (int i = 0; i < HEARTS_HAND_SIZE && hand_[i] != EMPTY_CARD; i++)
        if (GetCardSuit(hand_[i]) == s && hand_[i] != kQueen && (best == EMPTY_CARD || GetCardRank(hand_[i]) < GetCardRank(best)))
          best = hand_[i];
    return best;
  }
  case 3: return Holds(QUEEN, SPADES) ? kQueen : Highest(HEARTS);
  case 4:
    if (Holds(QUEEN, SPADES))
      return kQueen;
    Fault("false", __LINE__);
    return EMPTY_CARD;
  case 5: return Highest(suit);
  // The second highest card, or the only one when the suit is a singleton.
  case 6: return MyCount(suit) == 1 ? Highest(suit) : Highest(suit, 2);
  case 7: return Lowest(suit);
  case 8: return MyCount(suit) == 1 ? Lowest(suit) : Lowest(suit, 2);
  case 9: return Holds(QUEEN, SPADES) ? kQueen : Highest(SPADES);
  // The cheapest card that beats the table. Rule 11 is its mirror, the highest card that still
  // loses.
  case 10:
    for (int i = 0; i < HEARTS_HAND_SIZE && hand_[i] != EMPTY_CARD; i++)
      if (GetCardSuit(hand_[i]) == suit && GetCardRank(hand_[i]) > high)
        return hand_[i];
    Fault("false", __LINE__);
    return EMPTY_CARD;
  case 11:
    for (int i = HEARTS_HAND_SIZE - 1; i >= 0; i--)
      if (hand_[i] != EMPTY_CARD && GetCardSuit(hand_[i]) == suit && GetCardRank(hand_[i]) < high)
        return hand_[i];
    Fault("false", __LINE__);
    return EMPTY_CARD;
  // The first sure winner in hand order, so not necessarily the top card of the suit.
  case 12:
    for (int i = 0; i < HEARTS_HAND_SIZE && hand_[i] != EMPTY_CARD; i++)
      if (GetCardSuit(hand_[i]) == suit && SureWinner(GetCardRank(hand_[i]), suit))
        return hand_[i];
    return EMPTY_CARD;
  case 13: {
    Card best = EMPTY_CARD;
    for (int s = CLUBS; s <= SPADES; s++)
      for (int i = 0; i < HEARTS_HAND_SIZE && hand_[i] != EMPTY_CARD; i++)
        if (GetCardSuit(hand_[i]) == s && (best == EMPTY_CARD || GetCardRank(hand_[i]) < GetCardRank(best)))
          best = hand_[i];
    if (best == EMPTY_CARD)
      Fault("false", __LINE__);
    return best;
  }
  case 14: return BestLead();
  default: return EMPTY_CARD;
  }
}

// A negative b means there is no second rule. With avoidQueen the queen counts as a miss for rule
// a, but the result of rule b is not tested again, so a pick with 7 and 7 can still return her.
Card HeartsAI::LeadPick(int suit, int a, int b, bool avoidQueen) {
  Card c = Rule(suit, a);
  if (c == EMPTY_CARD || (avoidQueen && c == kQueen))
    c = b >= 0 ? Rule(suit, b) : EMPTY_CARD;
  return c;
}

// Unlike LeadPick, giving a second rule is itself the request to spare the queen. Rules 5 and 6 on
// a queen-high suit give the second highest card, while rule 5 alone plays the queen.
Card HeartsAI::FollowPick(int suit, int a, int b) {
  Card c = Rule(suit, a);
  if (c == EMPTY_CARD || (b >= 0 && c == kQueen))
    c = b >= 0 ? Rule(suit, b) : c;
  return c;
}

// Looks for a card that some unseen card can beat, then leads the lowest card of its suit rather
// than the card found.
Card HeartsAI::BestLead() {
  const bool hearts = CanLeadHearts();
  Card c = hearts ? LowestExcept(-1) : LowestExcept(HEARTS);
  int slot = 0;
  while (c != EMPTY_CARD && UnseenAbove(GetCardSuit(c), GetCardRank(c)) == 0 && ++slot < HEARTS_HAND_SIZE) {
    const Card next = hand_[slot];
    // A heart that may not be led is stepped over: c keeps its value and the loop moves to the
    // next slot.
    if (next == EMPTY_CARD || GetCardSuit(next) != HEARTS || hearts)
      c = next;
  }
  // The heart check is not made after the fallbacks: a walk that ends empty (every other
  // card a sure winner) can lead an unbroken heart, which ChooseCard refuses for the first
  // legal card.
  if (c == EMPTY_CARD) {
    c = LowestExcept(-1);
  } else if (c == kQueen && UnseenAbove(SPADES, QUEEN) == 0) {
    c = LowestExcept(SPADES);
    if (c == EMPTY_CARD)
      c = LowestExcept(-1);
  } else if (GetCardSuit(c) == HEARTS && !hearts) {
    c = LowestExcept(HEARTS);
  }
  // ChooseCard needs this flag to tell the expected refusal of such a heart from a real fault.
  bestLeadOnUnbrokenHeart_ = c != EMPTY_CARD && GetCardSuit(c) == HEARTS && !hearts;
  return c == EMPTY_CARD ? EMPTY_CARD : Lowest(GetCardSuit(c));
}

// The lead of a seat that is shooting the moon itself. Hearts are run from the top once they hold;
// until then the weakest suits are led first.
Card HeartsAI::ShooterLead() {
  if (HeartsReadyToRun() && (s_->GetPointsOnFirstTrick() || s_->GetTrickNumber() > 1))
    return LeadPick(HEARTS, 5);
  // The suits held (hearts only when they may be led), lowest value first.
  int order[4], n = 0;
  for (int suit = CLUBS; suit <= SPADES; suit++)
    if (MyCount(suit) > 0 && (suit != HEARTS || CanLeadHearts()))
      order[n++] = suit;
  // The stable sort keeps suits of equal value in suit order, so the result is repeatable.
  std::stable_sort(order, order + n, [this](int a, int b) { return suitValue_[a] < suitValue_[b]; });
  if (n == 0)
    return EMPTY_CARD;
  bool suspected = false;
  // Reads the beliefs stored for the other seats, so the lead depends on whether anyone already
  // suspects this one.
  for (int p = 0; p < 4; p++)
    suspected = suspected || (p != seat_ && s_->GetMoonShooter(p) == seat_);
  if (suspected) {
    // Leaves out the strongest suit, which is handled after the loop.
    for (int i = 0; i < n - 1 && i < 3; i++)
      if (SafeToLead(order[i], 1)) {
        if (order[i] != HEARTS)
          return LeadPick(order[i], 7);
        // If hearts are the first safe suit, a low card from the next suit is preferred, and the
        // top heart is led only when that suit is not safe.
        return i + 1 < n && SafeToLead(order[i + 1], 1) ? LeadPick(order[i + 1], 7) : LeadPick(HEARTS, 5);
      }
    const int last = order[n - 1];
    if (!SafeToLead(last, 1))
      return LeadPick(last, 5);
    return last != HEARTS ? LeadPick(last, 7) : LeadPick(HEARTS, 5);
  }
  if (order[0] == HEARTS) {
    if (n > 1 && SafeToLead(order[1], 1))
      return LeadPick(order[1], 7, 8, true);
    // Holds back the top heart and leads the second highest.
    return LeadPick(HEARTS, 6);
  }
  if (SafeToLead(order[0], 1))
    return LeadPick(order[0], 7, 8, true);
  return LeadPick(order[0], 5, 6, true);
}

// Works out three candidates, a general lead suit, a boss suit whose top card nothing unseen
// beats, and a suit for leading low, and then picks among them by moon_: 1 for this seat shooting,
// 2 for a suspected shooter elsewhere, 0 for neither.
Card HeartsAI::LeadChoice() {
  const bool queenPlayed = QueenPlayed();
  const int highSpade = GetCardRank(Highest(SPADES));
  // While the queen is unplayed, spades are considered only if the highest one held is below her.
  const bool spadesOk = queenPlayed || highSpade < QUEEN;
  // The lead suit.
  int leadSuit = -1, best = -1;
  for (int suit : {CLUBS, DIAMONDS, SPADES}) {
    if (suit == SPADES && !spadesOk)
      continue;
    const int v = LowLeadValue(suit);
    // The strict comparison leaves ties with the earlier suit, and a suit not held, valued -1, is
    // not chosen.
    if ((suit == CLUBS && v >= 0) || v > best) {
      if (v >= 0 || suit == CLUBS)
        best = v, leadSuit = v >= 0 ? suit : leadSuit;
    }
  }
  if (leadSuit == -1 && CanLeadHearts() && MyCount(HEARTS) > 0)
    leadSuit = HEARTS;
  // Reached, for instance, when the hand has only spades headed by a high one and the queen is
  // still out.
  if (leadSuit == -1)
    leadSuit = LongestSuit(CanLeadHearts());
  // The boss suit.
  int boss = -1;
  if (spadesOk && MyCount(SPADES) > 0 && UnseenAbove(SPADES, highSpade) == 0)
    boss = SPADES;
  else
    for (int suit : {CLUBS, DIAMONDS})
      if (boss == -1 && MyCount(suit) > 0 && UnseenAbove(suit, GetCardRank(Highest(suit))) == 0)
        boss = suit;
  // The low-lead suit.
  int lowLead = -1, margin = 0;
  for (int suit = CLUBS; suit <= SPADES; suit++) {
    // Hearts qualify for a low lead only when even the highest one held is below 7.
    if (suit == HEARTS && !(CanLeadHearts() && GetCardRank(Highest(HEARTS)) < 7))
      continue;
    if (suit == SPADES && !spadesOk)
      continue;
    const int m = LeadLowMargin(suit);
    if (m > margin)
      margin = m, lowLead = suit;
  }
  const bool allHearts = MyCount(HEARTS) == MyCount(ANY_SUIT);
  if (moon_ == 1)
    return ShooterLead();
  if (moon_ == 2) {
    if (boss != -1)
      return !queenPlayed ? LeadPick(boss, 6, 5) : LeadPick(boss, 5);
    if (lowLead != -1)
      return !SafeToLead(lowLead, 1) ? LeadPick(lowLead, 7) : LeadPick(lowLead, 5);
    if (leadSuit == HEARTS)
      return !allHearts ? LeadPick(kAny, 14) : LeadPick(HEARTS, 7);
    if (leadSuit == SPADES && highSpade == QUEEN)
      return LeadPick(SPADES, 7, 7, true);
    return SafeToLead(leadSuit, 1) ? LeadPick(leadSuit, 5) : LeadPick(kAny, 14);
  }
  if (lowLead != -1) {
    const int lowRank = GetCardRank(Lowest(lowLead));
    // A safe suit gives up its highest card, since the trick should cost nothing; hearts still go
    // from the bottom because they carry points themselves.
    if (SafeToLead(lowLead, 1))
      return lowLead == HEARTS ? LeadPick(HEARTS, 7) : LeadPick(lowLead, 5);
    // An unsafe suit may still be led low, but not if the queen may be in another hand and unseen
    // cards lie below the lowest one held.
    if (!(!queenPlayed && !Holds(QUEEN, SPADES) && UnseenBelow(lowLead, lowRank) > 0) &&
        (lowLead != HEARTS || GetCardRank(Lowest(HEARTS)) < 6) && (UnseenAbove(lowLead, lowRank) > 0 || UnseenAbove(lowLead, 1) > 7))
      return LeadPick(lowLead, 7, 7, true);
  }
  if (leadSuit == HEARTS)
    return allHearts ? LeadPick(HEARTS, 7) : LeadPick(kAny, 14);
  const int lowSpade = GetCardRank(Lowest(SPADES));
  if (leadSuit == SPADES && highSpade > JACK && lowSpade < QUEEN && UnseenAbove(SPADES, lowSpade) > 0)
    return LeadPick(SPADES, 7, 7, true);
  // The queen still being out raises the reserve from 1 to 3 unseen cards.
  return SafeToLead(leadSuit, queenPlayed ? 1 : 3) ? LeadPick(leadSuit, 5) : LeadPick(kAny, 14);
}

// Measures how hard the suit will be to lose with, from its first four cards in hand order; 0
// means no concern. For k = 3, a first card with 5 unseen below adds 5 - 3 + 1 = 3, and a second
// with 8 below adds 1 + (8 - 1 - 6) = 2, so the total is 5.
int HeartsAI::DuckingValue(int suit) const {
  if (MyCount(suit) == 0)
    return 0;
  const int k = SeatsToPlay() - 1 - SafeOpponents();
  int total = 0, n = 0;
  for (int i = 0; i < HEARTS_HAND_SIZE && hand_[i] != EMPTY_CARD && n < 4; i++) {
    if (GetCardSuit(hand_[i]) != suit)
      continue;
    const int b = UnseenBelow(suit, GetCardRank(hand_[i]));
    n++;
    if (n == 1) {
      if (k <= b)
        total += b - k + 1;
    } else {
      const int add = b - (n - 1) - n * k;
      if (add >= 0)
        total += 1 + add;
    }
  }
  // A total of 1 is treated as no risk.
  return total == 1 ? 0 : total;
}

// A shooter throws from its weakest suit outside hearts. Otherwise hearts and spades are tried
// first for a suit that can be emptied in time, and after that the suit with the highest ducking
// value is chosen.
int HeartsAI::DiscardSuit() const {
  if (moon_ == 1) {
    int best = -1;
    for (int suit : {SPADES, CLUBS, DIAMONDS})
      if (MyCount(suit) > 0 && (best == -1 || suitValue_[suit] < suitValue_[best]))
        best = suit;
    return best == -1 ? HEARTS : best;
  }
  const int led = LedSuit();
  int chosen = -1, chosenValue = 0;
  for (int suit : {HEARTS, SPADES}) {
    const int mine = MyCount(suit);
    if (mine == 0 || (suit == SPADES && HighSpadesExposed(true)) || (suit == HEARTS && DuckingValue(HEARTS) != 0) ||
        VoidToPlay(suit) > SafeOpponents())
      continue;
    const int y = SeatsToPlay() - SafeOpponents();
    const int t = suit == led ? OnTable(suit) : 0;
    const int above = UnseenAbove(suit, 1) + t;
    // With 9 unseen, 3 seats and two cards held, the value is 9 - 2 * 3 = 3. The test for y > 1
    // comes first and keeps the division from seeing 0.
    const int value = y > 1 && mine <= above / y ? above - mine * y : 0;
    if (value > chosenValue) {
      chosen = suit, chosenValue = value;
    }
  }
  // Keeps hearts back when another seat has all the points so far and the top heart here is strong
  // enough to stop it.
  if (chosen == HEARTS && (s_->GetPointsOnFirstTrick() || s_->GetTrickNumber() > 1) && SomeoneHasAllPoints() &&
      SeatWithAllPoints() != seat_ && UnseenAbove(HEARTS, GetCardRank(Highest(HEARTS))) < 5)
    chosen = -1;
  if (chosen != -1)
    return chosen;
  int dump = -1, most = -1;
  for (int suit : {SPADES, CLUBS, DIAMONDS, HEARTS}) {
    const int v = DuckingValue(suit);
    // Using >= gives ties to the later suit, so hearts win a tie against all the others.
    if (MyCount(suit) > 0 && v >= most)
      dump = suit, most = v;
  }
  return dump == -1 ? LongestSuit(true) : dump;
}

// Used when the hand has no card of the led suit, so the card cannot win and the question is which
// danger or which points to give away.
Card HeartsAI::DiscardChoice() {
  const int P = PointsOnTable();
  const int discard = DiscardSuit();
  const int longest = LongestSuit(true);
  const bool queenHeld = Holds(QUEEN, SPADES);
  const int allSeat = SeatWithAllPoints();
  const bool someone = SomeoneHasAllPoints();
  // True if there is something to throw besides hearts and the queen of spades.
  const bool safeDiscard = MyCount(CLUBS) || MyCount(DIAMONDS) || MyCount(SPADES) >= 2 || (MyCount(SPADES) == 1 && !queenHeld);
  if (moon_ == 1 && P == 0 && safeDiscard)
    return FollowPick(discard, 7);
  if (moon_ == 0) {
    if (s_->GetTrickNumber() == 1 && !s_->GetPointsOnFirstTrick()) {
      int suit = -1, most = 0;
      for (int s : {CLUBS, DIAMONDS, SPADES})
        if (MyCount(s) > most)
          suit = s, most = MyCount(s);
      return suit == -1 ? FollowPick(HEARTS, 5) : FollowPick(suit, 5, 6);
    }
    if (queenHeld)
      return kQueen;
    if (HighSpadesExposed(true))
      return FollowPick(SPADES, 9);
    const int duck = DuckingValue(HEARTS);
    // With three or more hearts against another seat that has every point, the second highest goes
    // and the top heart stays as a stopper.
    if (duck > 0)
      return !someone || allSeat == seat_ || MyCount(HEARTS) < 3 ? FollowPick(HEARTS, 0) : FollowPick(HEARTS, 6, 0);
    if (discard == HEARTS && someone && allSeat != seat_)
      return UnseenAbove(HEARTS, GetCardRank(Highest(HEARTS))) < 5 ? FollowPick(HEARTS, 6, 5) : FollowPick(HEARTS, 5);
    if (allSeat != -1 && allSeat != SeatWinning() && (MyCount(HEARTS) || queenHeld))
      return queenHeld ? FollowPick(SPADES, 4) : FollowPick(HEARTS, 0);
    if (allSeat == -1 && queenHeld)
      return FollowPick(SPADES, 4);
    return FollowPick(discard, 5);
  }
  const int shooter = s_->GetMoonShooter(seat_);
  const bool shooterPlayed = shooter >= 0 && HasPlayed(shooter);
  const int led = LedSuit();
  // A shooting seat gets here too when points are on the table or it has no harmless discard. It
  // is its own shooter and has not played, so it throws the queen or a heart on a trick it cannot
  // win.
  if (!shooterPlayed) {
    // The suspect may still win if it can follow suit or if a higher card of the led suit is
    // unseen; points are then not offered first.
    const bool shooterCanWin = moon_ == 2 && (!OutOrAllHeld(shooter, led) || UnseenAbove(led, HighestOnTable()) > 0);
    if (!shooterCanWin) {
      if (queenHeld)
        return FollowPick(SPADES, 4);
      if (MyCount(HEARTS))
        return FollowPick(HEARTS, 0);
    }
    return FollowPick(longest, 6);
  }
  if (moon_ == 2 && SeatWinning() == shooter) {
    if (!QueenPlayed() && MyCount(longest) == 1 && longest == SPADES && s_->GetPointsTaken(shooter) == 13)
      return FollowPick(kAny, 13);
    return FollowPick(longest, 6, 5);
  }
  // The suspect has played and is not winning, so points given now break up the moon.
  if (HighSpadesExposed(true))
    return FollowPick(SPADES, 9);
  if (MyCount(HEARTS))
    return FollowPick(HEARTS, 0);
  if (queenHeld)
    return FollowPick(SPADES, 4);
  int dump = -1, most = -1;
  for (int suit : {SPADES, CLUBS, DIAMONDS, HEARTS})
    if (MyCount(suit) > 0 && DuckingValue(suit) >= most)
      dump = suit, most = DuckingValue(suit);
  return FollowPick(dump, 5);
}

// Splits the held cards of the led suit into those above the best card on the table and those
// below it, then decides separately for none above, all above and a mixture. Within each part
// moon_ and the points on the table settle the rule.
Card HeartsAI::FollowChoice() {
  const int led = LedSuit();
  const int myLed = MyCount(led);
  if (myLed == 0)
    return DiscardChoice();
  const int high = HighestOnTable();
  const int P = PointsOnTable();
  const int W = SeatWinning();
  const int trick = s_->GetTrickNumber();
  const bool queenHeld = Holds(QUEEN, SPADES);
  const int winners = myLed - CountCardsInRange(hand_, HEARTS_HAND_SIZE, led, 2, high);
  const int losers = myLed - winners;
  const bool last = SeatsToPlay() == 1;
  // Nobody after this seat can follow, either because no card of the suit is unseen or because
  // each remaining seat is out of it.
  bool allVoidAfter = UnseenAbove(led, 1) == 0;
  if (!allVoidAfter) {
    allVoidAfter = true;
    for (int p = 0; p < 4; p++)
      if (p != seat_ && !HasPlayed(p) && !OutOrAllHeld(p, led))
        allVoidAfter = false;
  }
  const bool lastOrVoid = last || allVoidAfter;
  // The strongest skill level demands a fixed 6 unseen cards before it calls taking the trick
  // safe; the others ask for one per seat still at risk.
  const int safeT = skill_ == 3 ? 6 : SeatsToPlay() - SafeOpponents();
  const bool safeTake = last || (NoVoidThreat(led) && UnseenAbove(led, 1) >= safeT);
  const Card lowestLed = Lowest(led);
  bool forcedWin = GetCardRank(lowestLed) > high;
  // Even the lowest card beats the table, but a later seat could still go higher unless all the
  // remaining ones are void.
  if (forcedWin && UnseenAbove(led, GetCardRank(lowestLed)) > 0)
    forcedWin = VoidToPlay(led) >= SeatsToPlay() - 1;
  const bool topBeatable = UnseenAbove(led, GetCardRank(Highest(led))) > 0;
  const int shooter = s_->GetMoonShooter(seat_);
  const bool shooterPlayed = shooter >= 0 && HasPlayed(shooter);
  const bool queenPlayed = QueenPlayed() || OnTableCard(QUEEN, SPADES);
  const bool spades = led == SPADES;

  if (myLed == 1)
    return FollowPick(led, 5);
  // A king or ace on the table already beats the queen, so she can be dropped on that trick.
  if (spades && trick < 11 && high > QUEEN && queenHeld)
    return FollowPick(SPADES, 4);
  // Every card loses, so high cards can be shed for free; a shooter keeps them until points would
  // otherwise be lost.
  if (winners == 0) {
    if (moon_ == 1)
      return P < 1 ? FollowPick(led, 7, 8) : spades && queenHeld ? FollowPick(SPADES, 4) : FollowPick(led, 5);
    if (moon_ == 0)
      return spades && queenHeld ? FollowPick(SPADES, 4) : FollowPick(led, 5);
    if (P > 0) {
      if (W == shooter)
        return FollowPick(led, 6, 7);
      return spades && queenHeld ? FollowPick(SPADES, 4) : FollowPick(led, 5);
    }
    if (W != shooter) {
      if (spades && queenHeld)
        return FollowPick(SPADES, 4);
      return led == HEARTS ? FollowPick(HEARTS, 5) : FollowPick(led, 6, 5);
    }
    return spades && queenHeld && HighSpadesExposed(true) ? FollowPick(SPADES, 4) : FollowPick(led, 6, 5);
  }
  if (losers == 0) {
    if (moon_ == 1) {
      if (lastOrVoid)
        return FollowPick(led, 7, 8);
      if (!safeTake || P > 0)
        return FollowPick(led, 12, 5);
      return FollowPick(led, 7, 8);
    }
    if (moon_ == 0) {
      if (P > 0) {
        // If the trick is won anyway the highest card goes, otherwise the lowest leaves later
        // seats a chance to beat it.
        if (!lastOrVoid)
          return forcedWin ? FollowPick(led, 5, 6) : FollowPick(led, 7, 8);
        return FollowPick(led, 5, 6);
      }
      if (lastOrVoid)
        return FollowPick(led, 5, 6);
      if (!safeTake)
        return FollowPick(led, 7, 8);
      return spades ? FollowPick(SPADES, 1, 5) : FollowPick(led, 5, 6);
    }
    if (shooterPlayed) {
      if (P > 0)
        return !lastOrVoid ? FollowPick(led, 7, 8) : FollowPick(led, 5, 6);
      if (!safeTake)
        return FollowPick(led, 7, 8);
      return spades ? FollowPick(SPADES, 7, 8) : FollowPick(led, 5);
    }
    // From here the suspect has still to play, so it matters whether the top card held can be
    // beaten.
    if (P > 0) {
      if (!topBeatable)
        return FollowPick(led, 6, 5);
      if (P > 12)
        return shooter >= 0 && s_->GetPointsTaken(shooter) > 9 ? FollowPick(led, 5) : FollowPick(led, 7);
      return FollowPick(led, 7, 8);
    }
    if (!topBeatable)
      return FollowPick(led, 6, 5);
    if (!spades) {
      if (safeTake)
        return FollowPick(led, 6);
      if (!queenPlayed && !queenHeld)
        return FollowPick(led, 7);
      return FollowPick(led, 5);
    }
    if (queenPlayed)
      return FollowPick(SPADES, 5);
    return queenHeld ? FollowPick(SPADES, 12, 5) : FollowPick(SPADES, 1, 7);
  }
  // Winners and losers both held.
  if (moon_ == 1) {
    if (P < 1)
      return safeTake ? FollowPick(led, 7, 8) : FollowPick(led, 10, 5);
    return !lastOrVoid ? FollowPick(led, 12, 5) : FollowPick(led, 10);
  }
  if (moon_ == 0) {
    if (P > 0) {
      // Sitting last with the king or ace and at most one spade below the queen, the seat takes a
      // cheap trick to get rid of the high spade before the queen appears.
      if (spades && last && (Holds(KING, SPADES) || Holds(ACE, SPADES)) && !queenHeld && CountCardsInRange(hand_, HEARTS_HAND_SIZE, SPADES, 2, 11) <= 1 &&
          P < 13 && !queenPlayed)
        return FollowPick(SPADES, 5, 6);
      return FollowPick(led, 11);
    }
    if (!safeTake)
      return FollowPick(led, 11);
    if (!lastOrVoid) {
      if (!spades)
        return FollowPick(led, 5, 6);
      if (high > QUEEN)
        return queenHeld ? FollowPick(SPADES, 4) : FollowPick(SPADES, 11);
      return FollowPick(SPADES, 1, 5);
    }
    if (spades && high > QUEEN && queenHeld)
      return FollowPick(SPADES, 4);
    return FollowPick(led, 5, 6);
  }
  if (shooterPlayed) {
    // An empty trick is taken from the suspect with the cheapest winner, but is ducked if someone
    // else already has it.
    if (P < 1)
      return W == shooter ? FollowPick(led, 10, 11) : FollowPick(led, 11, 10);
    if (P < 13)
      return W == shooter ? FollowPick(led, 10) : FollowPick(led, 11);
    // With 13 or more points on the table the trick is taken only when all 26 are out; otherwise
    // it is ducked.
    return PointsPlayed() == 26 ? FollowPick(led, 10) : FollowPick(led, 11);
  }
  if (P < 1)
    return FollowPick(led, 11, 7);
  if (PointsPlayed() > 23)
    return FollowPick(led, 5);
  if (P > 12)
    return FollowPick(led, 11);
  return topBeatable ? FollowPick(led, 12, 5) : FollowPick(led, 6, 5);
}

// Refreshes this seat's beliefs about all seats, its own plan included, before choosing. The
// choice is then checked against the rules of play, and the first legal card in hand order
// replaces a refused one.
Card HeartsAI::ChooseCard(int seat, int skill) {
  seat = s_->CheckSeat(seat);
  // Must be cleared on each call, or a flag left from an earlier lead would hide a fault now.
  bestLeadOnUnbrokenHeart_ = false;
  for (int q = 0; q < HEARTS_NUM_PLAYERS; q++)
    UpdateShootTheMoon(seat, q, skill);
  Focus(seat, skill);
  // UpdateShootTheMoon returns before this step at skill 1 and below, so the values are computed
  // here for every level.
  for (int suit = CLUBS; suit <= SPADES; suit++)
    suitValue_[suit] = EvaluateSuit(suit);
  if (MyCount(ANY_SUIT) <= 1) {
    if (hand_[0] == EMPTY_CARD)
      Fault("hand[0] != EMPTY_CARD", __LINE__);
    return hand_[0];
  }
  AnalyzeHand();
  Card card;
  // No card from the leader means that this seat is the one to lead.
  if (s_->GetPlayerCardPlayed(s_->GetLeader()) == EMPTY_CARD) {
    if (s_->GetTrickNumber() == 1 && s_->GetTwoOfClubsLeads()) {
      if (!Holds(TWO, CLUBS))
        Fault("MyHandHasCard(TWO, CLUBS)", __LINE__);
      card = MakeCard(TWO, CLUBS);
    } else {
      card = LeadChoice();
    }
  } else {
    card = FollowChoice();
  }
  // Stays 0 when the card is empty or not held, because IsLegalPlay is then not reached, and that
  // case is reported as a fault.
  int reason = 0;
  if (card != EMPTY_CARD && s_->HoldsCard(seat, card) && s_->IsLegalPlay(seat, card, &reason))
    return card;
  if (!IsRefusedHeartOfOpenedHand(reason))
    Fault("false", __LINE__);
  for (int i = 0; i < HEARTS_HAND_SIZE && hand_[i] != EMPTY_CARD; i++)
    if (s_->IsLegalPlay(seat, hand_[i], nullptr))
      return hand_[i];
  Fault("false", __LINE__);
  return EMPTY_CARD;
}
