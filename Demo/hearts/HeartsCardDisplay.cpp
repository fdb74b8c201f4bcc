/*
 * Turns clicks and drags on a human player's card into Hearts moves: until passing is done they
 * choose a card or take it back, afterwards they play it. A choice changes heartsState and queues
 * a step for the room, while a legal play is handed to a HeartsPlayCardScript that the room runs.
 */
#include "Demo/hearts/HeartsDisplay.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/rules/HeartsState.h"
#include "shell/Shell.h"

namespace {
bool OnTable(const vokFeature &card) {
  // The whole card must lie inside the table, edges included; overlapping it is not enough.
  const RECT r = card.GetRect();
  return r.left >= kHeartsTableLeft && r.right <= kHeartsTableRight && r.top >= kHeartsTableTop &&
         r.bottom <= kHeartsTableBottom;
}
} // namespace

bool HeartsCardDisplay::CanClick() {
  HeartsState *s = heartsState;
  Shell *shell = GetProductShell();
  // A running child script, such as the deal or a card in flight, blocks clicks until it ends.
  if (!s || !heartsRoom || !shell || heartsRoom->HasChildScript() || owner < 0 || owner > 3)
    return false;
  return shell->IsPlayerHuman(owner) && owner == s->GetCurrentPlayer() &&
         s->GetPlayerCardPlayed(owner) == EMPTY_CARD && !s->IsTrickComplete() && card != EMPTY_CARD && card != CARD_BACK;
}

void HeartsCardDisplay::OnRightClick() {
  HeartsState *s = heartsState;
  if (!s || !heartsRoom)
    return;
  const int p = owner;
  const Card c = card;
  if (s->IsPassingDone()) {
    int reason = 0;
    if (!s->IsLegalPlay(p, c, &reason)) {
      if (heartsDisplay)
        heartsDisplay->ShowIllegalPlay(reason);
    } else {
      heartsRoom->RunScript(new HeartsPlayCardScript(p, c));
    }
    return;
  }
  if (!s->IsCardToPass(p, c)) {
    // An empty third slot means there is still room; with three cards chosen, a fourth is ignored.
    if (s->GetCardsToPass(p)[2] == EMPTY_CARD)
      s->AddCardToPass(p, c);
  } else {
    s->RemoveCardToPass(p, c); // puts the card back sorted
  }
  if (Shell *shell = GetProductShell())
    shell->PlaySound(4002);
  heartsRoom->QueueStep(0);
}

void HeartsCardDisplay::OnRelease() {
  HeartsState *s = heartsState;
  if (!s || !heartsRoom)
    return;
  const int p = owner;
  const Card c = card;
  const bool dropped = OnTable(*this);
  if (s->IsPassingDone()) {
    int reason = 0;
    if (dropped && s->IsLegalPlay(p, c, &reason)) {
      // The sprite stays where it was dropped, so its flight starts from there.
      heartsRoom->RunScript(new HeartsPlayCardScript(p, c));
      return;
    }
    SetPriority(dragStartPriority);
    SetPosition(dragStartX, dragStartY);
    if (dropped && heartsDisplay)
      heartsDisplay->ShowIllegalPlay(reason);
    return;
  }
  if (dropped && !s->IsCardToPass(p, c)) {
    if (s->GetCardsToPass(p)[2] == EMPTY_CARD)
      s->AddCardToPass(p, c);
  } else if (!dropped && s->IsCardToPass(p, c)) {
    s->RemoveCardToPass(p, c);
  }
  heartsRoom->QueueStep(0);
}
