/*
 * Draws a card of the video poker machine and turns a click on it into a hold. Show keeps a
 * separate marker view in step with the card, and Hide takes it away along with the card.
 * DealCardCycle hands the end of a deal animation to the display, which then shows the card.
 */
#include "Demo/videopoker/VideoPokerCardDisplay.h"
#include "Demo/DemoShell.h"
#include "Demo/videopoker/VideoPokerDisplay.h"
#include "Demo/videopoker/VideoPokerRoom.h"
#include "Demo/videopoker/rules/VideoPokerAI.h"
#include "Demo/videopoker/rules/VideoPokerState.h"
#include "voklib/vokevent.h"
#include "voklib/vokprop.h"
#include "voklib/vokscript.h"

VideoPokerCardDisplay::VideoPokerCardDisplay() : CardDisplay(0, nullptr) { draggable_ = false; }

VideoPokerCardDisplay::~VideoPokerCardDisplay() { delete wildMarker_; }

// Spades, clubs, diamonds, hearts, each from ace to king; the joker last.
int VideoPokerCardDisplay::GetCardCel() {
  const int rank = GetCardRank(card), suit = GetCardSuit(card);
  if (rank == JOKER)
    return kJokerCel;
  // Spades move from suit 4 to the front and the others keep their numbers. The queen of hearts is
  // 3 * 13 + 12 - 1 = 50.
  const int suitPosition = suit == SPADES ? 0 : suit;
  return suitPosition * 13 + (rank == ACE ? 1 : rank) - 1;
}

bool VideoPokerCardDisplay::CanClick() {
  vokScript *script = gVideoPokerRoom ? gVideoPokerRoom->GetScript() : nullptr;
  // Holds are open in phase 1 only, and not while the room's script has a child script running.
  return gVideoPokerState && gVideoPokerState->phase == 1 && !(script && script->GetChild());
}

// Every release of a press on the card toggles its hold, wherever the pointer went.
void VideoPokerCardDisplay::OnLeftUp(vokEvent *event) {
  // Asked before the base class handles the release and its press tracking.
  if (IsLeftPressed() && gVideoPokerState)
    gVideoPokerState->ToggleHold(card);
  CardDisplay::OnLeftUp(event);
}

void VideoPokerCardDisplay::Show() {
  if (card == EMPTY_CARD) {
    Hide();
    return;
  }
  DemoShell *shell = GetDemoShell();
  const bool wildTwo = GetCardRank(card) == TWO && shell && VideoPokerAI::AreTwosWild(shell->machineVariant);
  if (wildTwo) {
    if (!wildMarker_) {
      // Made at the first wild two and kept for later ones; the destructor deletes it.
      wildMarker_ = new vokView;
      wildMarker_->Init(kWildMarkerView, GetX(), GetY(), GetPriority() + 1, -1);
    }
    // Set at each Show, since the card may have moved or changed priority since the last one.
    wildMarker_->SetPosition(GetX(), GetY());
    wildMarker_->SetPriority(GetPriority() + 1);
    wildMarker_->Show();
  } else if (wildMarker_) {
    wildMarker_->Hide();
  }
  SetView(kCardView);
  SetCel(GetCardCel());
  vokActor::Show();
}

void VideoPokerCardDisplay::Hide() {
  if (wildMarker_)
    wildMarker_->Hide();
  CardDisplay::Hide();
}

void DealCardCycle::CycleDone() {
  // The card is put on screen first, then the base class finishes the cycle.
  if (gVideoPokerDisplay)
    gVideoPokerDisplay->FinishCardDeal();
  vokCycle::CycleDone();
}
