/*
 * Shows the current card by switching views that Init creates once on the main plane. Refresh
 * reads the live position and can be repeated, since it sets what is shown from that position
 * alone. Without a plane the pointers stay null and Refresh returns early.
 */
#include "bumper/BumperTicketDisplay.h"
#include "bumper/BumperObjects.h"
#include "bumper/rules/BumperState.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "voklib/vokview.h"

void BumperTicketDisplay::Init() {
  vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr;
  if (!plane)
    return;
  auto add = [plane](int view, int priority) { return plane->AddView(nullptr, 0, view, 0, 0, priority, 0, 255, false); };
  cardFrame = add(3017020, 0);
  cardFace = add(3017021, 1);
  discardView = add(3017022, 1001);
  deckView = add(3017023, 1000);
  noMoveMark = add(3017024, 2);
  splitCount = add(3017026, 2);
}

void BumperTicketDisplay::Refresh() {
  BumperState *state = gBumperState;
  if (!state || !cardFrame || !cardFace)
    return;
  const BumperPosition &live = state->live;
  cardFrame->Show();
  splitCount->Hide();
  if (live.currentCard == 0 && live.splitRemainder == 0) {
    cardFace->Hide();
    cardFrame->Hide();
  } else {
    cardFrame->Show();
    cardFace->SetView(3017021);
    // Cels count from 0, so card 3 shows cel 2. Card 0 with a split remainder also takes cel 0,
    // until the remainder branch replaces it.
    cardFace->SetCel(live.currentCard > 0 ? live.currentCard - 1 : 0);
    cardFace->Show();
    if (live.splitRemainder > 0) {
      cardFace->SetCel(7);
      splitCount->SetCel(live.splitRemainder - 1);
      splitCount->Show();
    }
  }
  deckView->Show();
  discardView->Hide();
  noMoveMark->Hide();
}
