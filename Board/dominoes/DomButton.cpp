/*
 * Passes the turn on a click, but only for a current hand that is in the game and face up.
 */
#include "dominoes/DomButton.h"
#include "dominoes/DominoesRoom.h"
#include "dominoes/rules/DominoesTable.h"

void DomButton::DoClick() {
  DominoesTable *table = roomDom ? roomDom->theTable : nullptr;
  DomPlayer *hand = table ? table->GetCurrentHand() : nullptr;
  if (!hand || !hand->bInCurrentGame || !hand->IsFaceUpHand())
    return;
  Disable();
  table->ClickPass();
}
