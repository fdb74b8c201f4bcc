/*
 * Runs both salvos in step: states 1 and 2 fire and clear player one's shot, 3 and 4 do so for
 * player two, and 5 moves to the next index until 6 closes the volley. FireTarget gets this script
 * as its client, and the script waits until it is cued. BeginVolley in the constructor and
 * EndVolley in state 6 frame the exchange for both sides.
 */
#include "battleships/MissileFiringScript.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/RoomBattleShips.h"
#include "battleships/rules/BattleVolley.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"

void SayBattleComment(const BattleComment &comment, vokScript *client) {
  Shell *shell = GetProductShell();
  Player *speaker = shell ? shell->GetSeatPlayer(comment.seat) : nullptr;
  Character *character = speaker ? speaker->GetCharacter() : nullptr;
  if (!character) {
    if (client)
      client->SetTicks(0);
    return;
  }
  const SituationReport report{comment.seat, comment.situationA, comment.situationB, comment.mix, comment.importance};
  character->DoLipSyncComplete(&report, client, 0, -1, true);
}

MissileFiringScript::MissileFiringScript() {
  BattleShipsTable *table = gBattleShipsTable;
  first_ = table ? table->GetPlayerOne() : nullptr;
  second_ = table ? table->GetPlayerTwo() : nullptr;
  if (first_ && second_)
    BeginVolley(first_->Side(), second_->Side());
}

void MissileFiringScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  BattleShipsTable *table = gBattleShipsTable;
  if (!table || !first_ || !second_)
    return;
  const bool againstComputer = !table->IsTwoHumans();
  BattleComment comment;
  switch (state) {
  case 0:
    QueueState(1, -1);
    if (againstComputer && GetVolleyStartComment(first_->Side(), second_->Side(), comment))
      SayBattleComment(comment, this);
    else
      SetTicks(0);
    break;
  case 1:
    // Only the target's fleet is tested. If player one sinks the last enemy ship, state 3 still
    // lets player two fire, so both fleets can go down in one volley.
    if (second_->ShipsAfloat() > 0) {
      QueueState(2, -1);
      first_->FireTarget(shot_, this);
    } else {
      QueueState(3, 0);
    }
    break;
  case 2:
    first_->ClearResolvedTarget(shot_);
    QueueState(3, 0);
    break;
  case 3:
    if (first_->ShipsAfloat() > 0) {
      QueueState(4, -1);
      second_->FireTarget(shot_, this);
    } else {
      QueueState(5, 0);
    }
    break;
  case 4:
    second_->ClearResolvedTarget(shot_);
    QueueState(5, 0);
    break;
  case 5:
    ++shot_;
    QueueState(shot_ < kBattleMaxTargets ? 1 : 6, 0);
    break;
  case 6:
    EndVolley(first_->Side(), second_->Side());
    QueueState(7, -1);
    if (againstComputer && GetVolleyEndComment(first_->Side(), second_->Side(), RandomNumber(2), comment))
      SayBattleComment(comment, this);
    else
      SetTicks(0);
    break;
  default:
    // Cues the room's script, which has been waiting since it started the volley, before this
    // child script is removed from it.
    if (vokScript *room = gRoomBattleShips ? gRoomBattleShips->GetScript() : nullptr) {
      room->SetTicks(0);
      room->SetScript(nullptr); // deletes this script: nothing may follow
    }
    break;
  }
}
