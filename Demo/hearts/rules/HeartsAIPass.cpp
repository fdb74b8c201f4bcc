// The computer player's choice of the three cards to pass.
#include "Demo/hearts/rules/HeartsAI.h"
#include "Demo/hearts/rules/HeartsHost.h"

namespace {
// Without a host every draw is 0, which makes the choice repeatable but also makes retry loops hit
// the same slot; they need their own bound.
int Draw(HeartsState *s, int n) { return s->Host() ? s->Host()->Random(n) : 0; }
} // namespace

// Gives each slot a level from 0 to 4, where a higher level is passed sooner. MakePicks consumes
// these levels and later changes them.
void HeartsAI::ComputePassPriorities() {
  AnalyzeHand();
  highSpadeClass_ = 0;
  const int highs = highSpades_[0] + highSpades_[1] + highSpades_[2];
  if (highs == 3)
    highSpadeClass_ = 3;
  else if (highSpades_[0] && highs == 2)
    highSpadeClass_ = 2;
  else if (highs > 0)
    highSpadeClass_ = 1;
  // Hearts are judged by position in the hand, with the threshold rising for each one: a first
  // heart of rank 8 gets 2 + 1 = 3, a second heart of rank 8 gets 2, and a third gets 0.
  int heartIndex = 0;
  for (int i = 0; i < HEARTS_HAND_SIZE; i++) {
    const Card c = hand_[i];
    int level = 0;
    const int r = GetCardRank(c);
    switch (c == EMPTY_CARD ? 0 : GetCardSuit(c)) {
    case CLUBS: level = MyCount(CLUBS) >= 5 && clubAverage_ >= 9; break;
    case DIAMONDS: level = MyCount(DIAMONDS) >= 5 && diamondAverage_ >= 9; break;
    case HEARTS: {
      const int k = heartIndex++;
      if (k == 0)
        level = r > 4 ? 2 + (r > 6) + (r > 9) : 0;
      else if (k == 1)
        level = r > 6 ? 2 + (r > 9) + (r > 12) : 0;
      else if (k == 2)
        level = r > 9 ? 2 + (r > 12) : 0;
      else if (k == 3)
        level = r > 12;
      level = level > 4 ? 4 : level;
      break;
    }
    case SPADES:
      if (r >= QUEEN) {
        // The number of low spades that must cover the high ones. Before passing, class 1 gives 8
        // - 1 - 4 = 3: two low spades raise the level to 4, three give 3, and four let the high
        // spade stay.
        const int t = 8 - highSpadeClass_ - (s_->IsPassingDone() ? SeatsToPlay() : 4);
        level = lowSpades_ == t ? 3 : lowSpades_ < t ? 4 : 0;
        // A borderline high spade is less urgent in a hand with no clubs, and less still when
        // diamonds are missing too.
        if (level == 3 && MyCount(CLUBS) == 0)
          level = MyCount(DIAMONDS) == 0 ? 1 : 2;
      }
      break;
    default: break;
    }
    passPriority_[i] = level;
  }
}

bool HeartsAI::Picked(int slot) const {
  // picksMade_ can run past 3, so the array size is tested as well.
  for (int i = 0; i < picksMade_ && i < 3; i++)
    if (picks_[i] == slot)
      return true;
  return false;
}

// Picks beyond the third are counted but not stored. Callers may therefore finish a loop over a
// whole suit or level without overrunning picks_, and must test for >= 3.
void HeartsAI::Pick(int slot) {
  if (picksMade_ < 3)
    picks_[picksMade_] = slot;
  picksMade_++;
}

int HeartsAI::CountLevel(int level) const {
  int n = 0;
  // Empty slots carry level 0 and would otherwise be counted among the level 0 cards.
  for (int i = 0; i < HEARTS_HAND_SIZE; i++)
    n += hand_[i] != EMPTY_CARD && passPriority_[i] == level;
  return n;
}

// Works down the levels, first setting aside surplus cards and then picking what is left. A level
// of 10 or more means the card is out of the running for its level. Surplus must be trimmed before
// that level is picked, since picked cards keep their level and would be counted twice.
void HeartsAI::MakePicks() {
  auto suitOf = [this](int i) { return hand_[i] == EMPTY_CARD ? 0 : GetCardSuit(hand_[i]); };
  // Sets aside cards of the suit at the level, in hand order, while too many remain.
  auto lower = [&](int level, int suit, int mark) {
    // With one pick made and three cards at the level, 3 + 1 exceeds 3, so one card of the suit is
    // set aside and the loop stops.
    for (int i = 0; i < HEARTS_HAND_SIZE && CountLevel(level) + picksMade_ > 3; i++)
      if (suitOf(i) == suit && passPriority_[i] == level)
        passPriority_[i] = mark;
  };
  auto pickLevel = [&](int level) {
    for (int i = 0; i < HEARTS_HAND_SIZE; i++)
      if (hand_[i] != EMPTY_CARD && passPriority_[i] == level && !Picked(i))
        Pick(i);
  };
  // Level 4 (nothing is picked yet, so "too many" is above three).
  lower(4, HEARTS, 14);
  pickLevel(4);
  if (picksMade_ >= 3)
    return;
  lower(3, SPADES, 13);
  lower(3, HEARTS, 13);
  pickLevel(3);
  if (picksMade_ >= 3)
    return;
  const int first = Draw(s_, 2) ? DIAMONDS : CLUBS;
  for (int suit : {first, first == CLUBS ? DIAMONDS : CLUBS}) {
    const int n = MyCount(suit);
    // A minor suit is taken only if all of it fits in the places left. With three places, two
    // clubs both go, and then diamonds follow only if there is exactly one.
    if (picksMade_ < 3 && n >= 1 && n <= 3 - picksMade_)
      for (int i = 0; i < HEARTS_HAND_SIZE; i++)
        if (suitOf(i) == suit && !Picked(i)) {
          Pick(i);
          // Takes the card out of the level counts, because picksMade_ already includes it.
          passPriority_[i] += 10;
        }
  }
  if (picksMade_ < 3 && CountLevel(2) > 0) {
    lower(2, HEARTS, 12);
    for (int i = 0; i < HEARTS_HAND_SIZE && CountLevel(2) + picksMade_ != 3; i++)
      if (suitOf(i) == SPADES && passPriority_[i] == 2)
        passPriority_[i] = 12;
    pickLevel(2);
  }
  if (picksMade_ >= 3)
    return;
  // The guard ends the loop if the draws keep missing. Too many level 1 cards may then remain,
  // which Pick tolerates.
  for (int guard = 0; CountLevel(1) + picksMade_ > 3 && guard < 10000; guard++) {
    const int i = Draw(s_, 13);
    if (passPriority_[i] == 1 && hand_[i] != EMPTY_CARD)
      passPriority_[i] = 11;
  }
  pickLevel(1);
  auto minorAtZero = [&](int suit) {
    for (int i = 0; i < HEARTS_HAND_SIZE; i++)
      if (suitOf(i) == suit && passPriority_[i] == 0)
        return true;
    return false;
  };
  int preferred = minorAtZero(CLUBS) ? CLUBS : minorAtZero(DIAMONDS) ? DIAMONDS : -1;
  for (int guard = 0; picksMade_ < 3 && guard < 10000; guard++) {
    const int i = Draw(s_, 13);
    if (hand_[i] == EMPTY_CARD) {
      Fault("false", __LINE__);
      continue;
    }
    const int suit = suitOf(i);
    if (passPriority_[i] == 0 && (suit == CLUBS || suit == DIAMONDS) && (preferred == -1 || suit == preferred)) {
      Pick(i);
      passPriority_[i] = 10;
      continue;
    }
    // Once the preferred minor has no level 0 card left, the other minor becomes eligible.
    if (preferred != -1 && !minorAtZero(preferred))
      preferred = -1;
    // A rejected card is retired, so the supply of level 0 cards shrinks until the free choice
    // below takes over.
    if (passPriority_[i] < 10)
      passPriority_[i] += 10;
    if (CountLevel(0) == 0)
      for (int tries = 0; picksMade_ < 3 && tries < 10000; tries++) {
        const int j = Draw(s_, 13);
        if (hand_[j] != EMPTY_CARD && !Picked(j))
          Pick(j);
      }
  }
  // Only a broken generator gets here short: the first free slots complete the pass.
  for (int i = 0; i < HEARTS_HAND_SIZE && picksMade_ < 3; i++)
    if (hand_[i] != EMPTY_CARD && !Picked(i))
      Pick(i);
}

// Fills all three entries of out, using EMPTY_CARD for a pick that was not made. The hand itself
// is not changed here.
void HeartsAI::ChoosePass(int seat, int skill, Card out[3]) {
  UpdateShootTheMoon(seat, seat, skill);
  Focus(seat, skill);
  // The -1 marks let the checks below tell an unfilled pick from slot 0.
  picks_[0] = picks_[1] = picks_[2] = -1;
  picksMade_ = 0;
  ComputePassPriorities();
  MakePicks();
  if (picks_[0] == -1 || picks_[1] == -1 || picks_[2] == -1)
    Fault("card1 != -1 && card2 != -1 && card3 != -1", __LINE__);
  else if (picks_[0] == picks_[1] || picks_[0] == picks_[2] || picks_[1] == picks_[2])
    Fault("card1 != card2 && card1 != card3 && card2 != card3", __LINE__);
  for (int i = 0; i < 3; i++)
    out[i] = picks_[i] >= 0 ? hand_[picks_[i]] : EMPTY_CARD;
}
