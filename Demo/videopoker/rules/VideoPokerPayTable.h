// The machines' pay tables, their widths and the menu command and name text of each
// variant that a menu offers.
#pragma once
#include <cstdint>

namespace videopoker {
constexpr int kMaxBet = 5;
constexpr int kMaxClasses = 11;
// Rows of the variant's pay table (9, 10 or 11), 0 for a variant outside 0..10.
int GetPayTableRows(int variant);
// Credits paid for a class at a bet: the row's pay times the bet, but a fixed amount for
// the top row at the full bet on machines 0 to 7. 0 for a class that pays nothing.
int32_t GetPayout(int variant, int handClass, int32_t bet);
// The pay of one credit for a class (the table as printed).
int32_t GetPayPerCredit(int variant, int handClass);
// The fixed top-row pay at five credits, 0 where the table has none.
int32_t GetTopPayAtMaxBet(int variant);
// The variant's menu command and name text; 0 for the two machines no menu offers.
int GetVariantCommand(int variant);
int GetVariantNameText(int variant);
} // namespace videopoker
