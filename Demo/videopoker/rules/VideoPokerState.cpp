/*
 * Runs a hand of Video Poker as a cycle of phases. DealOrDraw deals in phase 0 and replaces the
 * cards not held in phase 1, then starts the host's animation; FinishDeal advances the phase and
 * either asks for advice or settles, which returns the phase to 0. The hand stays sorted by rank,
 * so positions on the display are asked from the host. InitMachine must come before any deal,
 * because it creates the deck.
 */
#include "Demo/videopoker/rules/VideoPokerState.h"
#include "Demo/shell/LogicalDeck.h"
#include "Demo/videopoker/rules/VideoPokerAI.h"
#include "Demo/videopoker/rules/VideoPokerPayTable.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int kJokerDeck = 8, kPlainDeck = 0;
constexpr int kCashOutSound = 101000;
constexpr int64_t kAutomaticCashOutDollars = 100000000;
} // namespace

VideoPokerState::VideoPokerState(VideoPokerHost &host) : CasinoMachineState(host) {
  std::fill(std::begin(held), std::end(held), EMPTY_CARD);
  std::fill(std::begin(hand), std::end(hand), EMPTY_CARD);
}

VideoPokerState::~VideoPokerState() { delete deck; }

bool VideoPokerState::UsesJokerDeck() {
  const int variant = host().GetVariant();
  return variant == JokerKings || variant == JokerTwoPair || variant == DeucesAndJoker;
}

// Can be called again when the variant changes: the deck object is kept and refilled, and the
// credits are not touched.
void VideoPokerState::InitMachine() {
  if (!deck)
    deck = new LogicalDeck;
  deck->Fill(UsesJokerDeck() ? kJokerDeck : kPlainDeck);
  deck->Shuffle(true, generator);
  phase = 0;
  std::fill(std::begin(held), std::end(held), EMPTY_CARD);
  std::fill(std::begin(hand), std::end(hand), EMPTY_CARD);
  checkAdvice = true;
  host().SetTutorialSteps(false);
  host().EnableCommand(kAdviceCommand, false);
}

void VideoPokerState::DoAction(int action) {
  switch (action) {
  case ActionBetMax:
    BetMaxCredits();
    host().ShowBet();
    // A full bet deals at once if any credit could be bet, while single credits deal only when the
    // limit is reached.
    if (creditsBet > 0)
      DealOrDraw();
    break;
  case ActionBetOne:
    BetOneCredit();
    host().ShowBet();
    if (creditsBet >= GetMaxCreditsCanBetForThisMachine())
      DealOrDraw();
    break;
  case ActionReleaseAll:
    ClearHolds();
    host().ShowHandResult();
    break;
  case ActionHoldAll:
    HoldAll();
    host().ShowHandResult();
    break;
  case ActionDealDraw: DealOrDraw(); break;
  case ActionCashOut:
    CashOut();
    host().PlayShellSound(kCashOutSound);
    host().Refresh();
    break;
  case ActionInsertCredits:
    // With nothing on the meter, nothing bet and too little in the bank for one credit, the bank
    // is reset instead of opening the dialog.
    if (credits == 0 && creditsBet == 0 && host().GetBank().whole < GetDollarsPerCredit())
      host().ResetCreditBank();
    else
      host().OpenCreditDialog();
    break;
  default: break;
  }
}

int VideoPokerState::FindHold(Card card) const {
  for (int i = 0; i < 5; ++i)
    if (held[i] == card)
      return i;
  return -1;
}

// EMPTY_CARD needs its own test, because FindHold would match it to any free slot.
bool VideoPokerState::IsHeld(Card card) const { return card != EMPTY_CARD && FindHold(card) >= 0; }

void VideoPokerState::AddHold(Card card) {
  if (card == EMPTY_CARD || IsHeld(card))
    return;
  if (const int slot = FindHold(EMPTY_CARD); slot >= 0)
    held[slot] = card;
}

void VideoPokerState::ToggleHold(Card card) {
  if (IsHeld(card))
    held[FindHold(card)] = EMPTY_CARD;
  else
    AddHold(card);
  host().ShowHandResult();
}

void VideoPokerState::ToggleHoldAt(int position) {
  const Card card = host().GetCardAtPosition(position);
  if (card != EMPTY_CARD && card != CARD_BACK)
    ToggleHold(card);
}

void VideoPokerState::ClearHolds() { std::fill(std::begin(held), std::end(held), EMPTY_CARD); }

void VideoPokerState::HoldAll() { std::copy(std::begin(hand), std::end(hand), held); }

int VideoPokerState::CountHandCards() const {
  return static_cast<int>(std::count_if(std::begin(hand), std::end(hand), [](Card c) { return c != EMPTY_CARD; }));
}

// Needs a free slot, since a sixth card would push the last one out. A rank not above the first
// card goes to the front; otherwise the walk from the end stops behind equal ranks. Inserting a 9
// into 4 9 K gives 4 9 9 K.
void VideoPokerState::InsertCard(Card card) {
  const int count = CountHandCards();
  int at = 0;
  if (count > 0 && GetCardRank(card) > GetCardRank(hand[0])) {
    at = count;
    while (at > 0 && GetCardRank(hand[at - 1]) > GetCardRank(card))
      --at;
  }
  for (int i = 4; i > at; --i)
    hand[i] = hand[i - 1];
  hand[at] = card;
}

void VideoPokerState::RemoveCard(Card card) {
  const int at = static_cast<int>(std::find(std::begin(hand), std::end(hand), card) - std::begin(hand));
  if (at >= 5)
    return;
  for (int i = at; i < 4; ++i)
    hand[i] = hand[i + 1];
  hand[4] = EMPTY_CARD;
}

void VideoPokerState::EnableHoldCommands(bool enabled) {
  for (int i = 0; i < 5; ++i)
    host().EnableCommand(kFirstHoldCommand + i, enabled);
}

// Expects an empty hand, as InsertCard only adds. Phase 2 keeps EvaluateHand from asking for
// advice, and freeHand must last through Settle, which then shows the pay of one credit and leaves
// the meter alone.
void VideoPokerState::DealFreeHand() {
  deck->Shuffle(true, generator);
  freeHand = true;
  phase = 2;
  for (int i = 0; i < 5; ++i) {
    const Card card = deck->DealCard();
    host().SetCardAt(card, i);
    InsertCard(card);
  }
  Settle();
  freeHand = false;
}

void VideoPokerState::DealOrDraw() {
  EnableHoldCommands(true);
  if (phase == 0) {
    checkAdvice = true;
    topHandHit = false;
    deck->Shuffle(true, generator);
    ClearHolds();
    std::fill(std::begin(hand), std::end(hand), EMPTY_CARD);
  } else if (phase == 1) {
    // Holds that differ from the advice stop the draw once: they are cleared and the tutorial
    // opens. checkAdvice is then false, so the next call draws with whatever is held, and a new
    // deal turns the check on again.
    if (host().IsTutorialOptionOn() && checkAdvice) {
      checkAdvice = HoldsMatchAdvice();
      if (!checkAdvice) {
        ClearHolds();
        host().ShowHandResult();
        host().OpenTutorialAtFirstStep();
        return;
      }
    }
    host().EnableCommand(kAdviceCommand, false);
  }
  host().BeginDeal();
  // RemoveCard and InsertCard shift the hand during the loop, so the loop walks over a copy.
  Card copy[5];
  std::copy(std::begin(hand), std::end(hand), copy);
  for (int i = 0; i < 5; ++i) {
    const Card old = copy[i];
    if (IsHeld(old))
      continue;
    int position = i;
    // A replacement appears where the old card was displayed, which can differ from its index in
    // the sorted hand.
    if (old != EMPTY_CARD)
      position = host().FindCardPosition(old);
    if (position < 0)
      position = i;
    // True only on the draw; during the first deal the hand holds fewer than five cards here.
    if (CountHandCards() == 5)
      RemoveCard(old);
    const Card card = deck->DealCard();
    InsertCard(card);
    host().PlaceDealtCard(card, position);
  }
  ClearHolds();
  host().StartDealAnimation();
}

void VideoPokerState::FinishDeal() {
  // Must come first: EvaluateHand prepares the advice only in phase 1, and ShowAdviceText follows
  // it.
  ++phase;
  if (phase == 1) {
    EvaluateHand();
    host().SetTutorialSteps(true);
    host().ShowAdviceText();
    host().EnableCommand(kAdviceCommand, true);
    EnableHoldCommands(true);
  } else {
    Settle();
    host().SetTutorialSteps(false);
    host().EnableCommand(kAdviceCommand, false);
  }
}

int VideoPokerState::EvaluateHand() {
  VideoPokerAI &adviser = host().GetAdviser();
  const int variant = host().GetVariant();
  const int c = adviser.EvaluateHand(variant, hand);
  if (c == 0)
    topHandHit = true;
  host().ShowHandResult();
  if (phase == 1)
    adviser.Advise(variant, hand);
  return c;
}

void VideoPokerState::Settle() {
  const int c = EvaluateHand();
  const int32_t payout = GetPayout(c);
  host().ShowPayout(payout);
  phase = 0;
  // The sum is formed in 64 bits and capped, so a large win cannot overflow the meter. The payout
  // was worked out earlier because it depends on creditsBet, which is cleared next.
  if (!freeHand)
    SetCredits(static_cast<int32_t>(std::min<int64_t>(int64_t(credits) + payout, INT32_MAX)));
  creditsBet = 0;
  // The limit itself does not trigger: at 5 dollars a credit, 20000000 credits stay on the meter
  // and one more is cashed out.
  if (int64_t(credits) * GetDollarsPerCredit() > kAutomaticCashOutDollars) {
    CashOut();
    host().PlayShellSound(kCashOutSound);
    host().Refresh();
  }
  host().Refresh();
}

int32_t VideoPokerState::GetPayout(int handClass) {
  return handClass < 0 ? 0 : videopoker::GetPayout(host().GetVariant(), handClass, freeHand ? 1 : creditsBet);
}

bool VideoPokerState::HoldsMatchAdvice() {
  const VideoPokerAI &adviser = host().GetAdviser();
  int heldCount = 0;
  for (Card card : held)
    heldCount += card != EMPTY_CARD;
  // Once the counts agree, it is enough to find each held card among the advised ones, in any
  // order.
  if (heldCount != adviser.CountAdvice())
    return false;
  for (Card card : held) {
    if (card == EMPTY_CARD)
      continue;
    bool advised = false;
    // The advice holds indices into the adviser's own hand, not cards.
    for (int k = 0; k < adviser.CountAdvice(); ++k)
      advised |= adviser.hand[adviser.advice[k]] == card;
    if (!advised)
      return false;
  }
  return true;
}

void VideoPokerState::SettleForLeaving() {
  if (phase == 2)
    Settle(); // the drawn cards are known: the hand is paid
  // Settle has already cleared the bet of a drawn hand, so a paid hand does not get its bet back
  // as well. The refund bypasses the meter, which CashOut empties below.
  if (creditsBet > 0) {
    AdjustPlayerCredits(CreditsToAmount(creditsBet));
    creditsBet = 0;
  }
  phase = 0;
  if (credits > 0)
    CashOut();
}
