/*
 * Plays a volley between two sides and picks the numbers of the remarks that go with it. Each shot
 * is fired by the shooter's side and, on a hit, handed to the opponent's side, which decides
 * whether a ship sank. The remark functions read the counters that BeginVolley resets and
 * EndVolley updates.
 */
#include "battleships/rules/BattleVolley.h"

#include <initializer_list>

void BeginVolley(BattleSide &one, BattleSide &two) {
  for (BattleSide *side : {&one, &two}) {
    // Stored now because GetMissiles can fall as ships sink; the end-of-volley remarks need the
    // number the side started with.
    side->missilesThisVolley = side->GetMissiles();
    side->hitsThisVolley = 0;
  }
}

void EndVolley(BattleSide &one, BattleSide &two) {
  // Counts hitless volleys in a row; a single hit sets it back to 0.
  for (BattleSide *side : {&one, &two})
    side->volleysWithoutHit = side->hitsThisVolley == 0 ? side->volleysWithoutHit + 1 : 0;
}

int FireAndLand(BattleSide &shooter, int i, bool *fired, bool *hit) {
  BattleTarget shot;
  bool isHit = false;
  const bool didFire = shooter.FireTarget(i, shot, isHit);
  if (fired)
    *fired = didFire;
  if (hit)
    *hit = isHit;
  // FireTarget has already marked the square HIT by now, so a sinking can overwrite it with SUNK.
  return didFire && isHit ? shooter.GetOpponent()->RegisterHitOnOwnShip(shot.x, shot.y) : -1;
}

void PlayVolleyAtOnce(BattleSide &one, BattleSide &two) {
  BeginVolley(one, two);
  for (int i = 0; i < kBattleMaxTargets; ++i) {
    // Each side's shot depends only on the other fleet being afloat. If entry 2 of side one sinks
    // the last ship of side two, side two still fires its own entry 2, which is how a tie can come
    // about.
    if (two.ShipsAfloat() > 0) {
      FireAndLand(one, i);
      one.ClearResolvedTarget(i);
    }
    if (one.ShipsAfloat() > 0) {
      FireAndLand(two, i);
      two.ClearResolvedTarget(i);
    }
  }
  EndVolley(one, two);
}

BattleResult GetBattleResult(const BattleSide &one, const BattleSide &two) {
  const bool oneAfloat = one.ShipsAfloat() > 0, twoAfloat = two.ShipsAfloat() > 0;
  if (oneAfloat && twoAfloat)
    return BATTLE_ONGOING;
  return oneAfloat ? BATTLE_ONE_WINS : twoAfloat ? BATTLE_TWO_WINS : BATTLE_TIE;
}

namespace {
BattleComment Comment(int a, int b, float mix, float importance) {
  BattleComment c;
  c.situationA = a;
  c.situationB = b;
  c.mix = mix;
  c.importance = importance;
  return c;
}
} // namespace

bool GetVolleyStartComment(const BattleSide &one, const BattleSide &two, BattleComment &comment) {
  const bool twoPatrolSunk = two.Ship(SHIP_PATROLBOAT).IsSunk(), onePatrolSunk = one.Ship(SHIP_PATROLBOAT).IsSunk();
  // Side two being down to one ship takes precedence over side one. If the patrol boat is sunk,
  // the last ship is a larger one, and the other number is used.
  int a = -1;
  if (two.ShipsAfloat() == 1)
    a = twoPatrolSunk ? 3020 : 3019;
  else if (one.ShipsAfloat() == 1)
    a = onePatrolSunk ? 3012 : 3011;
  if (a < 0)
    return false;
  comment = Comment(a, -1, 0.0f, 0.5f);
  comment.seat = two.GetNumber();
  return true;
}

bool GetVolleyEndComment(const BattleSide &one, const BattleSide &two, int randomBit, BattleComment &comment) {
  const int a1 = one.ShipsAfloat(), a2 = two.ShipsAfloat();
  const int h1 = one.hitsThisVolley, h2 = two.hitsThisVolley;
  // The first matching case wins, so fleet sizes outrank hits: 5 ships against 3 gives 1150
  // however the shots fell. With EndVolley run beforehand, the test for more than 3 hitless
  // volleys first holds at the fourth in a row.
  if (a1 == 0 && a2 == 0)
    comment = Comment(-1, 1126, 1.0f, 1.0f);
  else if (a1 == 0)
    comment = Comment(-1, 1091, 1.0f, 1.0f);
  else if (a2 == 0)
    comment = Comment(-1, 1167, 1.0f, 1.0f);
  else if (a1 >= a2 + 2)
    comment = Comment(-1, 1150, 1.0f, 0.5f);
  else if (a2 >= a1 + 2)
    comment = Comment(-1, 1069, 1.0f, 0.5f);
  else if (h1 >= 2 && h2 >= 2)
    comment = Comment(1063, 1064, 0.2f, 0.5f);
  else if (h1 == 0 && h2 >= 2)
    comment = Comment(1047, randomBit ? 1060 : 1028, 0.2f, 0.5f);
  else if (h2 == 0 && h1 >= 2)
    comment = Comment(1046, 1064, 0.2f, 0.5f);
  else if (one.volleysWithoutHit > 3)
    comment = Comment(1047, 1000, 0.2f, 0.5f);
  else if (two.volleysWithoutHit > 3)
    comment = Comment(1046, 1026, 0.2f, 0.5f);
  else if (h1 == 0 && one.missilesThisVolley >= 3)
    comment = Comment(1047, 1000, 0.2f, 0.5f);
  else if (h2 == 0 && two.missilesThisVolley >= 3)
    comment = Comment(-1, 1026, 1.0f, 0.5f);
  else
    return false;
  comment.seat = two.GetNumber();
  return true;
}

bool GetShotComment(bool computerFired, int x, int y, int sunkType, BattleComment &comment) {
  // Indexed by ship type; the numbers don't rise with the type, so they can't be computed from it.
  static const int kSank[kBattleShips] = {3022, 3021, 3023, 3025, 3024};
  // When nothing was sunk by the player's shot, the quarter of the grid picks the remark: (7, 2)
  // has x >= 5 and y < 5 and gives 3015.
  if (computerFired)
    comment = sunkType >= 0 ? Comment(3013, -1, 0.0f, 1.0f) : Comment(3010, -1, 0.0f, 0.5f);
  else if (sunkType >= 0 && sunkType < kBattleShips)
    comment = Comment(kSank[sunkType], -1, 0.0f, 1.0f);
  else
    comment = Comment(x < 5 ? (y < 5 ? 3014 : 3016) : (y < 5 ? 3015 : 3017), 3018, 0.5f, 0.5f);
  comment.seat = 1;
  return true;
}
