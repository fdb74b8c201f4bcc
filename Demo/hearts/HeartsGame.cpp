/*
 * Drives dealing, passing, playing, scoring and statistics from the shared heartsState record
 * instead of from variables of its own. NextStep() picks the phase that is due, and its handler
 * then queues a step on the room, runs a script, or returns to wait for input. Handlers that need
 * several visits set a flag before they leave and test it when they come back, and the flag is
 * cleared once that phase is over. HeartsPassScript does the moving part of the pass and queues
 * the next step itself.
 */
#include "Demo/hearts/HeartsGame.h"
#include "Demo/hearts/HeartsDisplay.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/HeartsTexts.h"
#include "Demo/hearts/rules/HeartsAI.h"
#include "Demo/hearts/rules/HeartsBlock.h"
#include "Demo/hearts/rules/HeartsState.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/vokmotion.h"
#include "win32/msgbox.h"
#include "common/SaturatingAdd.h"

namespace {
constexpr const char *kUnit = "Demo/heartsgame";
// In ticks: the wait between a claim and the step that follows it.
constexpr int kClaimPause = 300;

Shell *TheShell() { return GetProductShell(); }
bool IsHuman(int p) { return TheShell() && TheShell()->IsPlayerHuman(p); }
} // namespace

int HeartsThinkDelay() { return TheShell() ? TheShell()->GetSpeed(2) : 0; }
int HeartsMoveSpeed() { return TheShell() ? TheShell()->GetSpeed(4) : 0; }

void HeartsGame::NewGame() {
  if (heartsRoom)
    heartsRoom->SetReplaying(false);
  if (heartsState)
    heartsState->NewGame();
  NextStep();
}

void HeartsGame::NextStep() {
  HeartsState *s = heartsState;
  if (!s || !heartsRoom)
    return;
  if (heartsDisplay)
    heartsDisplay->Refresh();
  int p = -1;
  // The order of the tests matters: a finished hand is caught before a complete trick is looked
  // for, and passing is settled before a player is asked to play. kPassExchangeStarted keeps the
  // exchange from being chosen again while IsPassingDone() still holds.
  if (s->GetTrickNumber() == 0)
    StartDeal();
  else if (s->IsPastTrick(13))
    EndHand();
  else if (s->IsPassingDone() && !s->GetFlag(kPassExchangeStarted))
    StartPassExchange();
  else if (s->IsTrickComplete())
    EndTrick();
  else if ((p = s->GetNextPlayerToPass()) != -1)
    PassTurn(p);
  else if ((p = s->GetNextPlayerToPlay()) != -1)
    PlayTurn(p);
  else
    ReportAssert("false", kUnit, 74);
}

void HeartsGame::StartDeal() {
  // The number leaves 0 before the script starts; if it stayed 0, the next wake-up would deal
  // again.
  heartsState->SetTrickNumber(1);
  heartsRoom->RunScript(new HeartsDealScript);
}

void HeartsGame::PassTurn(int p) {
  HeartsState *s = heartsState;
  // The copy keeps the dealt hand: a person's picks wake this step again, and a copy
  // taken after a pick would hold the picked cards out of the hand.
  if (p == s->GetLeader() && s->GetCardsToPass(p)[0] == EMPTY_CARD)
    s->SaveHandStart();
  if (IsHuman(p)) {
    if (heartsDisplay)
      heartsDisplay->ShowPassPanel();
    return;
  }
  // A computer seat takes two visits: the first sets the flag and queues the think delay, the
  // second clears it, so that the next seat gets its own pause, and chooses the cards.
  if (!s->GetFlag(kPassDelayDone)) {
    s->SetFlag(kPassDelayDone, true);
    heartsRoom->QueueStep(HeartsThinkDelay());
    return;
  }
  s->SetFlag(kPassDelayDone, false);
  Card cards[3] = {EMPTY_CARD, EMPTY_CARD, EMPTY_CARD};
  if (heartsAI)
    heartsAI->ChoosePass(p, s->GetSkillLevel(), cards);
  // Empty slots are skipped, so without an AI nothing is added; the seat is still marked as passed
  // and the flow goes on.
  for (Card c : cards)
    if (c != EMPTY_CARD)
      s->AddCardToPass(p, c);
  s->SetPassed(p, true);
  heartsRoom->QueueStep(0);
}

void HeartsGame::StartPassExchange() {
  HeartsState *s = heartsState;
  s->SetFlag(kPassExchangeStarted, true);
  if (s->GetPassDirection() == 3) {
    // Nobody passes, so no pass turn took the hand-start copy: take the dealt hands now,
    // or a replay of this hand would start from empty hands.
    s->SaveHandStart();
    s->SetLeader(s->GetFirstLeader());
    heartsRoom->QueueStep(0);
  } else {
    heartsRoom->RunScript(new HeartsPassScript);
  }
}

void HeartsGame::PlayTurn(int p) {
  HeartsState *s = heartsState;
  // The flag is set before the box opens, so the second visit of the same turn, after the think
  // delay, does not offer the claim again. A person may decline and then plays on normally; a
  // computer seat only announces its claim, so claim stays true.
  if (!s->GetFlag(kClaimOffered) && s->CanClaimRemainingTricks(p)) {
    s->SetFlag(kClaimOffered, true);
    const bool human = IsHuman(p);
    bool claim = true;
    if (human)
      claim = ShowMessageBoxEx(heartstext::Text(112), heartstext::Text(3103000), MB_YESNO, -1) == IDYES;
    else
      ShowMessageBoxEx(heartstext::WithName(3100301, TheShell() ? TheShell()->GetPlayerName(p) : "").c_str(),
                       heartstext::Text(3103000), MB_OK, -1);
    if (claim) {
      s->ClaimRemainingTricks(p);
      if (heartsDisplay)
        heartsDisplay->Refresh();
      heartsRoom->QueueStep(kClaimPause);
      return;
    }
  }
  if (IsHuman(p))
    return; // the person's cards take clicks and drops now
  if (!s->GetFlag(kPlayDelayDone)) {
    s->SetFlag(kPlayDelayDone, true);
    heartsRoom->QueueStep(HeartsThinkDelay());
    return;
  }
  s->SetFlag(kPlayDelayDone, false);
  const Card card = heartsAI ? heartsAI->ChooseCard(p, s->GetSkillLevel()) : EMPTY_CARD;
  heartsRoom->RunScript(new HeartsPlayCardScript(p, card));
}

// Returns false when nobody speaks, and the caller must then queue the next step itself. On true
// the room script has been put in state 1 with its ticks cleared and handed to the shell, so a
// step queued by the caller as well would compete with the speech.
bool HeartsGame::Comment(int event) {
  HeartsComment comment;
  Shell *shell = TheShell();
  vokScript *script = heartsRoom->GetScript();
  if (!heartsAI || !shell || !script || !heartsAI->ChooseComment(event, &comment) || comment.speaker < 0 ||
      comment.speaker > 3)
    return false;
  const SituationReport report{comment.speaker, comment.situation, comment.followUp, comment.weightA, comment.weightB};
  script->QueueState(1, -1);
  script->ClearTicks();
  shell->ReportSituation(&report, script, HeartsThinkDelay(), true);
  return true;
}

void HeartsGame::EndTrick() {
  HeartsState *s = heartsState;
  // A trick ends over three visits: a pause or a spoken comment, then the sweep of the cards, then
  // the bookkeeping below.
  if (!s->GetFlag(kTrickPauseDone)) {
    s->SetFlag(kTrickPauseDone, true);
    if (!Comment(2))
      heartsRoom->QueueStep(HeartsThinkDelay());
    return;
  }
  if (!s->GetFlag(kSweepStarted)) {
    s->SetFlag(kSweepStarted, true);
    const int w = s->GetCurrentTrickWinner();
    if (w != -1)
      heartsRoom->RunScript(new HeartsSweepCardsScript(w));
    return;
  }
  // The record and the winner are both taken from the trick on the table, so they must come before
  // ClearTrick(). After trick 13 the number becomes 14, which sends NextStep() to EndHand().
  RecordTrick();
  s->SetLeader(s->GetCurrentTrickWinner());
  s->ClearTrick();
  s->SetTrickNumber(s->GetTrickNumber() + 1);
  s->SetFlag(kTrickPauseDone, false);
  s->SetFlag(kSweepStarted, false);
  heartsRoom->QueueStep(0);
}

void HeartsGame::RecordTrick() { heartsState->RecordTrick(); }

void HeartsGame::EndHand() {
  HeartsState *s = heartsState;
  // EndHand() is entered several times for one hand; this flag keeps the points from being added
  // twice.
  if (!s->GetFlag(kHandScored)) {
    s->SetFlag(kHandScored, true);
    for (int p = 0; p < 4; p++) {
      const int points = s->GetPointsTaken(p);
      // One seat took all 26 points, so the other three get 26 each and it gets none. With points
      // 0, 26, 0, 0 the loop adds 0 to seat 0, then at seat 1 adds 26 to seats 0, 2 and 3 and
      // stops.
      if (points == 26) {
        for (int o = 0; o < 4; o++)
          if (o != p)
            s->SetScore(o, s->GetScore(o) + 26);
        break;
      }
      s->SetScore(p, s->GetScore(p) + points);
    }
    if (heartsDisplay)
      heartsDisplay->Refresh();
    if (!Comment(3))
      heartsRoom->QueueStep(0);
    return;
  }
  const bool over = s->IsGameOver();
  if (!over && !s->GetFlag(kGameEndRecorded)) {
    // Once for the hand: the flag stands in for "recorded" until the hand ends.
    s->SetFlag(kGameEndRecorded, true);
    RecordStatistics(1);
  }
  // A replayed game skips this block and goes straight to the standings. The flag is set before
  // the win animation, so the visit after it falls through to the standings instead of recording a
  // second time.
  if (over && !s->GetFlag(kGameEndRecorded) && !heartsRoom->IsReplaying()) {
    s->SetFlag(kGameEndRecorded, true);
    RecordStatistics(0);
    if (s->IsWinner(0)) {
      vokScript *script = heartsRoom->GetScript();
      if (script) {
        script->QueueState(1, -1);
        script->ClearTicks();
      }
      heartsRoom->StartWinAnimation(script, 0, 0);
      return;
    }
  }
  // Nothing is queued here: the flow rests while the standings are open, and the next visit sets
  // up a new hand or game.
  if (!s->GetFlag(kStandingsShown)) {
    s->SetFlag(kStandingsShown, true);
    if (heartsDisplay)
      heartsDisplay->ShowStandings();
    return;
  }
  if (!over) {
    // The dealer and the hand number are read before NewHand() and written back afterwards, so the
    // deal moves on one seat and the count goes on across hands.
    const int dealer = HeartsState::GetNextPlayer(s->GetDealer());
    const uint32_t hand = s->Record().handNumber;
    s->NewHand();
    s->Record().handNumber = SaturatingAdd(hand, 1);
    s->Record().dealer = static_cast<int8_t>(dealer);
    s->SetLeader(HeartsState::GetNextPlayer(dealer));
  } else {
    s->NewGame();
    heartsRoom->SetReplaying(false);
  }
  // Cleared last, so that the coming hand goes through its own exchange, scoring, recording and
  // standings.
  s->SetFlag(kPassExchangeStarted, false);
  s->SetFlag(kGameEndRecorded, false);
  s->SetFlag(kHandScored, false);
  s->SetFlag(kStandingsShown, false);
  heartsRoom->QueueStep(0);
}

void HeartsGame::RecordStatistics(int kind) {
  Shell *shell = TheShell();
  // Replays are left out, so playing a hand again cannot change the main player's statistics. Seat
  // 0 stands for that player in the calls below.
  if (!heartsRoom || heartsRoom->IsReplaying() || !shell || !heartsState)
    return;
  uint8_t *block = shell->GetMainPlayerGameSettings(HeartsRoom::kGameId);
  if (!block)
    return;
  HeartsState &s = *heartsState;
  if (kind == 0)
    RecordHeartsGameEnd(block, s.IsWinner(0), s.GetScore(0));
  else if (s.GetPointsTaken(0) == 26)
    RecordHeartsMoon(block);
  shell->SaveMainPlayer();
}

void HeartsPassScript::HandleState() {
  HeartsState *s = heartsState;
  Shell *shell = TheShell();
  if (!s || !heartsRoom)
    return;
  // State 0 sends the cards off and state 1 changes the hands, so the record still shows the old
  // hands during the flight.
  if (GetState() == 0) {
    const int speed = HeartsMoveSpeed();
    for (int p = 0; p < 4; p++) {
      Character *character = shell ? shell->GetCharacter(s->GetPassTarget(p)) : nullptr;
      const int x = character ? character->GetX() : 0, y = character ? character->GetY() : 0;
      for (int i = 0; i < 3; i++) {
        HeartsCardDisplay *sprite = heartsDisplay ? heartsDisplay->GetPassedSprite(p, i) : nullptr;
        if (!sprite)
          continue;
        sprite->SetMoveSpeed(speed);
        // Twelve cards fly, but just the last one started, card 2 of seat 3, gets this script to
        // wake; otherwise state 1 would be triggered by several arrivals. At speed 0 there is no
        // motion to wake it, so the ticks set below do.
        const bool wakes = p == 3 && i == 2 && speed != 0;
        if (speed == 0)
          sprite->SetPosition(x, y);
        else
          sprite->SetMotion(new vokMotionTo(wakes ? this : nullptr, x, y, false));
      }
    }
    SetNextState(1);
    if (speed == 0 || !heartsDisplay)
      SetTicks(0);
    return;
  }
  // The first leader is asked for after the exchange, so that the answer rests on the hands as
  // they will be played.
  s->ExchangePassedCards();
  s->SetLeader(s->GetFirstLeader());
  if (heartsDisplay)
    heartsDisplay->Refresh();
  heartsRoom->QueueStep(0);
  if (vokScript *room = heartsRoom->GetScript())
    room->SetScript(nullptr); // deletes this script: nothing may follow
}
