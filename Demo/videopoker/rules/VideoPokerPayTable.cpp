/*
 * Answers what a hand pays from one constant table per machine. The lookups go through TableOf,
 * which returns null for an unknown variant, and the public functions turn that null into 0.
 */
#include "Demo/videopoker/rules/VideoPokerPayTable.h"
#include "Demo/videopoker/rules/VideoPokerAI.h"

namespace videopoker {
namespace {
struct PayTable {
  int rows;
  int32_t pays[kMaxClasses];
  // A whole payout, not a pay per credit; 0 means that the top row has no special pay.
  int32_t topAtMaxBet;
  int command, nameText;
};
// The index is the variant number, so the order of the entries matters. Tables with fewer than 11
// rows are filled up with zeros.
const PayTable kTables[kVideoPokerVariants] = {
    {9, {250, 50, 25, 9, 6, 4, 3, 2, 1}, 5000, 3208016, 3208075},
    {9, {250, 50, 25, 6, 5, 4, 3, 2, 1}, 5000, 3208015, 3208074},
    {11, {375, 75, 80, 40, 25, 8, 6, 4, 2, 2, 1}, 2500, 3208017, 3208076},
    {9, {250, 50, 25, 6, 5, 4, 3, 2, 1}, 4000, 3208014, 3208073},
    {9, {250, 50, 25, 9, 6, 4, 3, 1, 1}, 4000, 3208018, 3208077},
    {10, {500, 100, 25, 16, 13, 4, 3, 2, 2, 1}, 4000, 3208021, 3208080},
    {10, {375, 75, 25, 15, 11, 4, 3, 2, 2, 1}, 4000, 3208020, 3208079},
    {10, {500, 100, 20, 10, 8, 4, 4, 2, 2, 1}, 4000, 3208019, 3208078},
    {11, {1000, 200, 100, 50, 17, 7, 5, 3, 2, 1, 1}, 0, 0, 0},
    {10, {500, 100, 50, 50, 20, 8, 5, 4, 2, 1}, 0, 0, 0},
    {11, {4000, 800, 25, 12, 9, 6, 3, 3, 3, 2, 1}, 0, 3208022, 3208083},
};

const PayTable *TableOf(int variant) {
  return variant >= 0 && variant < kVideoPokerVariants ? &kTables[variant] : nullptr;
}
} // namespace

int GetPayTableRows(int variant) { return TableOf(variant) ? TableOf(variant)->rows : 0; }

int32_t GetPayPerCredit(int variant, int handClass) {
  const PayTable *table = TableOf(variant);
  return table && handClass >= 0 && handClass < table->rows ? table->pays[handClass] : 0;
}

int32_t GetTopPayAtMaxBet(int variant) { return TableOf(variant) ? TableOf(variant)->topAtMaxBet : 0; }

int32_t GetPayout(int variant, int handClass, int32_t bet) {
  // On variant 0 five credits on class 0 pay 5000 instead of 5 * 250 = 1250. Variant 10 has no
  // fixed pay and gives 5 * 4000 = 20000.
  if (handClass == 0 && bet == kMaxBet && GetTopPayAtMaxBet(variant) != 0)
    return GetTopPayAtMaxBet(variant);
  return GetPayPerCredit(variant, handClass) * bet;
}

int GetVariantCommand(int variant) { return TableOf(variant) ? TableOf(variant)->command : 0; }
int GetVariantNameText(int variant) { return TableOf(variant) ? TableOf(variant)->nameText : 0; }
} // namespace videopoker
