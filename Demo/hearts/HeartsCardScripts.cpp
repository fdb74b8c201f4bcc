/*
 * Animates the deal, a played card and the sweep of a trick as small state machines that run as
 * children of the room's script. A state sets the next one and then starts the sound or motion
 * that is to wake the script; where nothing can fly, the next state is queued at once. The deal
 * and the play also change heartsState, and only in the state after the flight. All three end
 * through EndChild, so they copy or use what they need before it.
 */
#include "Demo/hearts/HeartsDisplay.h"
#include "Demo/hearts/HeartsGame.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/rules/HeartsAI.h"
#include "Demo/hearts/rules/HeartsState.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/vokmotion.h"

namespace {
constexpr const char *kUnit = "Demo/heartsdisplay";
Shell *TheShell() { return GetProductShell(); }

// Ends the room script's child (the running script): the room script takes it off and
// deletes it. Nothing of the script may be used after this.
void EndChild() {
  if (vokScript *room = heartsRoom ? heartsRoom->GetScript() : nullptr)
    room->SetScript(nullptr);
}
} // namespace

HeartsDealScript::HeartsDealScript() {
  deck_.Fill(0);
  deck_.Shuffle(true, nullptr);
  flying_ = new HeartsCardDisplay(0);
  flying_->card = CARD_BACK;
  // The speed is read once for the whole deal. Zero, also used without a shell, means that no card
  // flies.
  flying_->SetMoveSpeed(TheShell() ? TheShell()->GetSpeed(1) : 0);
  flying_->SetPriority(100);
  flying_->Hide();
}

HeartsDealScript::~HeartsDealScript() { delete flying_; }

void HeartsDealScript::HandleState() {
  HeartsState *s = heartsState;
  Shell *shell = TheShell();
  if (!s || !heartsRoom)
    return;
  switch (GetState()) {
  case 0:
    QueueState(1, 60);
    return;
  case 1:
    seat_ = HeartsState::GetNextPlayer(s->GetDealer());
    count_ = 1;
    SetNextState(2);
    if (shell)
      shell->PlaySound(4001, this);
    else
      SetTicks(0);
    return;
  case 2: {
    if (seat_ == 0 && shell)
      shell->PlaySound(4002);
    HeartsPlayerDisplay *panel = heartsDisplay ? heartsDisplay->Panel(seat_) : nullptr;
    Character *dealer = shell ? shell->GetCharacter(s->GetDealer()) : nullptr;
    if (flying_->GetMoveSpeed() == 0 || !panel || !dealer) {
      QueueState(3, 0);
      return;
    }
    flying_->SetPosition(dealer->GetAnchorX(), dealer->GetAnchorY());
    flying_->Show();
    SetNextState(3);
    int x = 0, y = 0;
    // Rounds count from 1 but targets from 0: in round 13, n is 12 and the card lands 120 pixels
    // past the start of the hand.
    panel->GetDealTarget(x, y, count_ - 1);
    flying_->SetMotion(new vokMotionTo(this, x, y, false));
    return;
  }
  case 3: {
    // A visible sprite means that state 2 really flew a card. Without flights only seat 0's cards
    // redraw the table, and the refresh after sorting shows the rest.
    const bool flew = !flying_->IsHidden();
    flying_->Hide();
    AddCard(s->GetHand(seat_), 13, deck_.DealCard());
    if ((seat_ == 0 || flew) && heartsDisplay)
      heartsDisplay->Refresh();
    QueueState(2, 2);
    // The count goes up only after the dealer's card, which closes a round, so 13 rounds of four
    // cards deal all 52.
    if (seat_ == s->GetDealer() && ++count_ > 13) {
      for (int p = 0; p < 4; p++)
        SortCardsBySuitOrder(s->GetHand(p), 13, 3);
      if (heartsDisplay)
        heartsDisplay->Refresh();
      heartsRoom->QueueStep(0);
      EndChild(); // deletes this script: nothing may follow
      return;
    }
    seat_ = HeartsState::GetNextPlayer(seat_);
    return;
  }
  default:
    return;
  }
}

void HeartsPlayCardScript::HandleState() {
  HeartsState *s = heartsState;
  Shell *shell = TheShell();
  if (!s || !heartsRoom)
    return;
  if (GetState() == 0) {
    if (shell) {
      if (card_ == MakeCard(QUEEN, SPADES))
        shell->PlaySound(4026);
      else if (GetCardSuit(card_) == HEARTS && !s->AreHeartsBroken(true))
        shell->PlaySound(3100000);
      else
        shell->PlaySound(4020);
    }
    const int speed = HeartsMoveSpeed();
    HeartsPlayerDisplay *panel = heartsDisplay ? heartsDisplay->Panel(player_) : nullptr;
    if (speed == 0 || !panel) {
      QueueState(1, 0);
      return;
    }
    // For a computer player, hand sprite 0 is simply turned into the played card. A person's card
    // must be the sprite that shows it, so that the flight starts where that card lies.
    if (!shell || !shell->IsPlayerHuman(player_)) {
      sprite_ = panel->HandSprite(0);
      sprite_->card = card_;
      sprite_->faceDown = false;
      sprite_->Show();
    } else {
      sprite_ = panel->FindHandSprite(card_);
      if (!sprite_) {
        ReportAssert("false", kUnit, 1416);
        sprite_ = panel->HandSprite(0);
      }
    }
    HeartsSeatLayout L;
    HeartsDisplay::GetSeatLayout(player_, &L);
    SetNextState(1);
    sprite_->SetMoveSpeed(speed);
    sprite_->SetPriority(60);
    sprite_->SetMotion(new vokMotionTo(this, L.playedX, L.playedY, false));
    return;
  }
  s->PlayCard(player_, card_);
  if (heartsDisplay)
    heartsDisplay->Refresh();
  HeartsComment comment;
  // A true result includes the shell test, so the shell is used below without another one.
  const bool speaks = heartsAI && shell && heartsAI->ChooseComment(1, &comment) && comment.speaker >= 0 &&
                      comment.speaker <= 3;
  vokScript *room = heartsRoom->GetScript();
  EndChild(); // deletes this script: only locals from here on
  if (!room)
    return;
  if (speaks) {
    const SituationReport report{comment.speaker, comment.situation, comment.followUp, comment.weightA, comment.weightB};
    // With a remark, state 1 is set but its timer cleared, and the room script goes to
    // ReportSituation; without one, state 1 follows at once.
    room->QueueState(1, -1);
    room->ClearTicks();
    shell->ReportSituation(&report, room, HeartsThinkDelay(), true);
  } else {
    room->QueueState(1, 0);
  }
}

void HeartsSweepCardsScript::HandleState() {
  Shell *shell = TheShell();
  if (!heartsRoom)
    return;
  if (GetState() != 0) {
    heartsRoom->QueueStep(0);
    EndChild();
    return;
  }
  if (shell)
    shell->PlaySound(4016);
  SetNextState(1);
  Character *character = shell ? shell->GetCharacter(winner_) : nullptr;
  const int x = character ? character->GetX() : 0, y = character ? character->GetY() : 0;
  const int speed = HeartsMoveSpeed();
  bool waking = false;
  for (int p = 0; p < 4; p++) {
    HeartsPlayerDisplay *panel = heartsDisplay ? heartsDisplay->Panel(p) : nullptr;
    if (!panel)
      continue;
    HeartsCardDisplay *sprite = panel->PlayedSprite();
    sprite->SetMoveSpeed(speed);
    if (speed == 0) {
      sprite->SetPosition(x, y);
    } else {
      // Only the card of the seat opposite the winner wakes the script, so it wakes once and not
      // four times. With winner 3 that is seat (3 + 2) % 4 = 1.
      const bool wakes = p == (winner_ + 2) % 4;
      waking = waking || wakes;
      sprite->SetMotion(new vokMotionTo(wakes ? this : nullptr, x, y, false));
    }
  }
  // No motion will wake the script if cards jump or the waking panel is missing, so the timer
  // must.
  if (speed == 0 || !waking)
    SetTicks(0);
}
