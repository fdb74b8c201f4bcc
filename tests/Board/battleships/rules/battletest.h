// Helpers of the Battling Ships rules tests: two sides of a new game and fleets placed
// from short descriptions.
#pragma once
#include "battleships/rules/BattleHost.h"
#include "battleships/rules/BattleSide.h"

struct Fleet {
  int x, y, orientation;
};

// Ships of types 0..4 in rows 0, 2, 4, 6, 8 from column 0, along x.
inline const Fleet kRowsFleet[kBattleShips] = {{0, 0, 1}, {0, 2, 1}, {0, 4, 1}, {0, 6, 1}, {0, 8, 1}};

struct Battle {
  BattleSide one, two;
  explicit Battle(int missiles = 0, int skill = 2) {
    gMissiles = missiles;
    gSkill = skill;
    BattleHost::SetMissilesOption([] { return gMissiles; });
    BattleHost::SetSkill([] { return gSkill; });
    BattleHost::SeedRandom(7);
    one.Init(0, &two);
    two.Init(1, &one);
  }
  ~Battle() {
    BattleHost::SetMissilesOption(nullptr);
    BattleHost::SetSkill(nullptr);
  }
  static void Place(BattleSide &side, const Fleet (&fleet)[kBattleShips]) {
    for (int k = 0; k < kBattleShips; ++k) {
      side.Ship(k).SetPlacement(fleet[k].x, fleet[k].y, fleet[k].orientation);
      side.PlaceShip(k, fleet[k].x, fleet[k].y);
    }
  }
  static inline int gMissiles = 0, gSkill = 2;
};
