/*
 * Returns the new speed factor when the lowest row changes it, otherwise 0.0.
 */
#include "Demo/ravuro/rules/PRSongSpeed.h"

double PRSongSpeed::Check(int lowestRow) {
  const double before = FactorOf(lastLowestRow_), now = FactorOf(lowestRow);
  lastLowestRow_ = lowestRow;
  return now != before ? now : 0.0;
}
