/*
 * Counts ticks towards the next push and reports countdown steps on the way. Reset has to follow
 * each push, because Tick clears pushTicks but leaves lightsLeft used up.
 */
#include "Demo/ravuro/rules/PRPushTimer.h"

namespace {
const int kRoundSeconds[28] = {75, 75, 10, 55, 50, 47, 44, 40, 35, 34, 33, 32, 31, 30,
                               29, 28, 27, 26, 25, 24, 23, 22, 20, 19, 18, 17, 16, 15};
} // namespace

int PRPushTimer::RoundSeconds(int round) {
  if (round < 0)
    round = 0; // never below the table
  return round > 27 ? 15 : kRoundSeconds[round];
}

void PRPushTimer::Reset(int ceilingSeconds, int round, bool twoPlayers) {
  if (ceilingSeconds >= 1)
    pushInterval = ceilingSeconds * 60;
  else
    pushInterval = twoPlayers ? 1800 : 60 * RoundSeconds(round);
  lightsLeft = 3;
}

PRPushTimer::Result PRPushTimer::Tick() {
  if (pushTicks > pushInterval) {
    pushTicks = 0;
    return kPush;
  }
  pushTicks++;
  // At 4500 ticks a fifth is 900, so steps fall at ticks 901, 1801, 2701 and 3601, and the last at
  // 4491.
  const int fifth = pushInterval / 5 > 0 ? pushInterval / 5 : 1;
  if (lightsLeft == (pushInterval - pushTicks) / fifth) {
    lightsLeft--;
    return kCountDown;
  }
  if (lightsLeft == -1 && pushInterval - pushTicks < 10) {
    lightsLeft--;
    return kCountDown;
  }
  return kNothing;
}
