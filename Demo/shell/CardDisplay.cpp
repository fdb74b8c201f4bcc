/*
 * Turns a card value into a view and a cel, and handles the mouse for clicking and dragging it.
 * Show asks the virtual GetCardView and GetCardCel, so a derived class can bring its own faces. A
 * left press sets cardPressed, shared by all displays, and the release clears it; in between,
 * right clicks are refused.
 */
#include "Demo/shell/CardDisplay.h"
#include "Demo/DemoShell.h"
#include "platform/sysfuncs.h"
#include "voklib/vokevent.h"

bool CardDisplay::cardPressed = false;

namespace {
// Card fronts from this number up hold the faces as cels of one view; lower ones have one view for
// each card.
const int kOneViewFronts = 3150000;
struct JokerPair {
  int front, offset;
};
const JokerPair kJokerPairs[] = {{2800, 0},     {27694, 2},    {3150003, 4}, {27127, 6},
                                 {3150000, 8},  {3150002, 8},  {3150001, 10}};

bool Over(const vokFeature &feature, const vokEvent *event) {
  RECT r = feature.GetRect();
  return event->x >= r.left && event->x <= r.right && event->y >= r.top && event->y <= r.bottom;
}
} // namespace

int JokerViewOffset(int cardFront, int suit) {
  // Suit 1 takes the second view of the pair: front 27694 gives 3 for suit 1 and 2 for suit 2.
  const int second = suit == 1 ? 1 : 0;
  for (const JokerPair &pair : kJokerPairs)
    if (pair.front == cardFront)
      return pair.offset + second;
  VOK_ASSERT_AS(false, "false");
  return second;
}

CardDisplay::CardDisplay(int32_t owner, vokPlane *plane) : owner(owner) {
  draggable_ = true;
  SetPlane(plane ? plane : (gShell ? gShell->GetMainPlane() : nullptr));
  Attach();
}

int CardDisplay::GetCardView() {
  Shell *shell = GetProductShell();
  if (!shell)
    return 0;
  // Tested before the suit and rank are taken, since CARD_BACK has neither a real suit nor a real
  // rank.
  if (card == CARD_BACK || faceDown)
    return shell->GetCardBack();
  const int suit = GetCardSuit(card), rank = GetCardRank(card);
  if (rank == JOKER && (suit == 1 || suit == 2)) {
    DemoShell *sampler = GetDemoShell();
    const int first = sampler ? sampler->GetJokerView() : 27300;
    return first + JokerViewOffset(shell->GetPlayerCardFront(), suit);
  }
  const int base = shell->GetCardFront();
  if (base >= kOneViewFronts)
    return base;
  int suitOffset = 0;
  switch (suit) {
  case SPADES: suitOffset = 0; break;
  case CLUBS: suitOffset = 13; break;
  case DIAMONDS: suitOffset = 26; break;
  case HEARTS: suitOffset = 39; break;
  default: VOK_ASSERT_AS(false, "false"); break;
  }
  // Both ace ranks come first in their suit. The queen of clubs is base + 13 + 11, so base + 24.
  return base + suitOffset + (rank == ACE_LOW || rank == ACE ? 0 : rank - 1);
}

int CardDisplay::GetCardCel() {
  Shell *shell = GetProductShell();
  if (card == CARD_BACK || faceDown || !shell || shell->GetCardFront() < kOneViewFronts)
    return 0;
  const int rank = GetCardRank(card) == ACE_LOW ? ACE : GetCardRank(card);
  // Here the suits follow their numbers and the ace comes last: the two of clubs is cel 0, the ace
  // of spades 3 * 13 + 14 - 2 = 51.
  return (GetCardSuit(card) - 1) * 13 + rank - 2;
}

void CardDisplay::Show() {
  if (card == EMPTY_CARD) {
    Hide();
    return;
  }
  SetView(GetCardView());
  SetCel(GetCardCel());
  vokActor::Show();
}

bool CardDisplay::AcceptsLeftDown(vokEvent *) { return CanClick(); }

bool CardDisplay::AcceptsRightDown(vokEvent *) { return CanClick() && !cardPressed; }

void CardDisplay::OnLeftDown(vokEvent *event) {
  TrackMouseDown(event);
  event->claimed = true;
  cardPressed = true;
  if (draggable_) {
    // The distance from the card's corner to the pointer; OnMouseMove subtracts it, so the card
    // does not jump when a drag begins.
    grabX_ = event->x - GetX();
    grabY_ = event->y - GetY();
    dragStartX = GetX();
    dragStartY = GetY();
    dragStartPriority = GetPriority();
    SetPriority(GetDragPriority());
  }
}

void CardDisplay::OnMouseMove(vokEvent *event) {
  if (Over(*this, event))
    event->claimed = true;
  if (pressed_ && draggable_)
    SetPosition(event->x - grabX_, event->y - grabY_);
}

void CardDisplay::OnLeftUp(vokEvent *event) {
  TrackMouseUp(event);
  if (Over(*this, event))
    event->claimed = true;
  // OnRelease runs while cardPressed is still set.
  OnRelease();
  cardPressed = false;
}

void CardDisplay::OnRightDown(vokEvent *event) {
  if (pressed_ || cardPressed)
    return;
  event->claimed = true;
  OnRightClick();
}
