/*
 * Maps an advice code to the number of its text. Most codes are looked up in a table, while 36, 43
 * and 44 are decided by the variant in a switch before the table is reached.
 */
#include "Demo/videopoker/rules/VideoPokerAI.h"

namespace {
// Text numbers by advice code; 0 where the text depends on the variant.
const int kAdviceTexts[53] = {
    3208016, 3208017, 3208018, 3208023, 3208021, 3208019, 3208022, 3208020, 3208024, 3208025, 3208028,
    3208033, 3208026, 3208030, 3208031, 3208032, 3208034, 3208029, 3208027, 3208035, 3208036, 3208037,
    3208038, 3208039, 3208041, 3208042, 3208043, 3208044, 3208045, 3208046, 3208047, 3208048, 3208049,
    3208050, 3208040, 3208051, 0,       3208055, 3208052, 3208056, 3208057, 3208058, 3208059, 0,
    0,       3208065, 3208066, 3208067, 3208068, 3208069, 3208070, 3208071, 3208072};
} // namespace

int VideoPokerAI::GetAdviceTextNumber(int v, int code) {
  switch (code) {
  case 36: return v == JokerKings ? 3208053 : 3208054;
  case 43: return v == TensOrBetterA || v == TensOrBetterB ? 3208060 : v == JokerKings ? 3208062 : 3208061;
  case 44: return v == JokerKings ? 3208063 : 3208064;
  // Codes outside 0..52 get the text of code 0, so the table is not read past its ends.
  default: return code >= 0 && code < 53 ? kAdviceTexts[code] : kAdviceTexts[0];
  }
}
