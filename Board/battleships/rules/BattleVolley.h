// The rules of a volley without its pictures: its start and end bookkeeping, the whole
// volley at once (shot by shot as the firing script fires it: player one's entry i, then
// player two's, i = 0..5; shots at a fleet that has gone are skipped), the result, and the
// computer character's comments.
#pragma once
#include "battleships/rules/BattleSide.h"

enum BattleResult { BATTLE_ONGOING = -1, BATTLE_TIE = 0, BATTLE_ONE_WINS = 1, BATTLE_TWO_WINS = 2 };

void BeginVolley(BattleSide &one, BattleSide &two);
void EndVolley(BattleSide &one, BattleSide &two);
// A shot fired by entry i of `shooter` lands at once; the ship type it sank, else -1.
int FireAndLand(BattleSide &shooter, int i, bool *fired = nullptr, bool *hit = nullptr);
void PlayVolleyAtOnce(BattleSide &one, BattleSide &two);
BattleResult GetBattleResult(const BattleSide &one, const BattleSide &two);

// A comment request for the computer's character: situations -1 when absent.
struct BattleComment {
  int32_t seat = 1, situationA = -1, situationB = -1;
  float mix = 0.0f, importance = 0.5f;
};
// False when nothing is said. `randomBit` is the draw the end-of-volley table may need.
bool GetVolleyStartComment(const BattleSide &one, const BattleSide &two, BattleComment &comment);
bool GetVolleyEndComment(const BattleSide &one, const BattleSide &two, int randomBit, BattleComment &comment);
// The computer's answer to one shot: `computerFired` when the computer shot at player one.
bool GetShotComment(bool computerFired, int x, int y, int sunkType, BattleComment &comment);
