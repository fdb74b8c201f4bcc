/*
 * Holds the table of situations and works out from it which line numbers each character may use.
 * The records are generated once from the situations and the character ids, and later calls share
 * that one array. A caller finds the record for a character and situation, takes its first line,
 * and adds an index below the number UsableLines returns. Nothing changes after the first build,
 * so the pointers handed out stay valid while the program runs.
 */
#include "shell/samplerlines.h"

#include <algorithm>
#include <array>

namespace samplerlines {
namespace {
// FindSituation uses id minus 1000 as the index, so the rows must stay in id order without gaps,
// and kSituationCount must match their number.
const SamplerSituation kSituations[kSituationCount] = {
    {1000, "HEARTS_I_DUMP_HIGH_SPADE", 3, 1},
    {1001, "HEARTS_YOU_DUMP_HIGH_SPADE", 3, 1},
    {1002, "GENERIC_YOU_TOOK_POINTS", 3, 1},
    {1003, "GENERIC_I_WON_GAME", 3, 1},
    {1004, "GENERIC_YOU_WON_GAME", 3, 1},
    {1005, "GENERIC_MY_BAD_ROLL", 3, 1},
    {1006, "GENERIC_YOUR_BAD_ROLL", 3, 1},
    {1007, "GENERIC_YOUR_GOOD_ROLL", 3, 1},
    {1008, "GENERIC_MY_NICE_MOVE", 3, 1},
    {1009, "GENERIC_MY_GOOD_ROLL", 3, 1},
    {1010, "GENERIC_YOUR_NICE_MOVE", 3, 1},
    {1011, "GENERIC_I_AM_AHEAD", 3, 1},
    {1012, "GENERIC_I_AM_BEHIND", 3, 1},
    {1013, "GENERIC_YOU_ARE_AHEAD", 3, 1},
    {1014, "GENERIC_YOU_ARE_BEHIND", 3, 1},
    {1015, "GENERIC_TIE_GAME", 3, 1},
    {1016, "BACKGAMMON_ACCEPT_DOUBLE", 3, 1},
    {1017, "BACKGAMMON_DECLINE_DOUBLE", 3, 1},
    {1018, "BACKGAMMON_I_AM_STUCK_ON_BAR", 3, 1},
    {1019, "BACKGAMMON_YOU_ARE_STUCK_ON_BAR", 3, 1},
    {1020, "BACKGAMMON_OFFER_DOUBLE", 3, 1},
    {1021, "BACKGAMMON_START_OF_RACE", 3, 1},
    {1022, "BACKGAMMON_I_BEAR_FIRST", 3, 1},
    {1023, "BACKGAMMON_YOU_BEAR_FIRST", 3, 1},
    {1024, "BACKGAMMON_I_GAMMONED", 3, 1},
    {1025, "BACKGAMMON_YOU_GAMMONED", 3, 1},
    {1026, "BACKGAMMON_I_BACKGAMMONED", 3, 1},
    {1027, "BACKGAMMON_YOU_BACKGAMMONED", 3, 1},
    {1028, "PACHGAMMON_MY_GOOD_DOUBLES", 3, 1},
    {1029, "PACHGAMMON_YOUR_GOOD_DOUBLES", 3, 1},
    {1030, "PACHGAMMON_MY_BAD_DOUBLES", 3, 1},
    {1031, "PACHGAMMON_YOUR_BAD_DOUBLES", 3, 1},
    {1032, "PACHGAMMON_I_MUST_PASS_NO_ROLL", 3, 1},
    {1033, "PACHGAMMON_YOU_MUST_PASS_NO_ROLL", 3, 1},
    {1034, "PACHGAMMON_I_CAPTURE", 3, 1},
    {1035, "PACHGAMMON_YOU_CAPTURE", 3, 1},
    {1036, "PACHGAMMON_I_MAKE_BLOCK", 3, 1},
    {1037, "PACHGAMMON_YOU_MAKE_BLOCK", 3, 1},
    {1038, "HEARTS_I_BREAK_HEARTS", 3, 1},
    {1039, "HEARTS_YOU_BREAK_HEARTS", 3, 1},
    {1040, "HEARTS_I_SHOOT_THE_MOON", 3, 1},
    {1041, "HEARTS_YOU_SHOOT_THE_MOON", 3, 1},
    {1042, "HEARTS_MY_MOON_SPOILED", 3, 1},
    {1043, "HEARTS_I_SPOIL_THE_MOON", 3, 1},
    {1044, "HEARTS_I_TAKE_QUEEN_WITH_ALL_POINTS", 3, 1},
    {1045, "HEARTS_YOU_TAKE_QUEEN_WITH_ALL_POINTS", 3, 1},
    {1046, "HEARTS_I_TAKE_QUEEN", 3, 1},
    {1047, "HEARTS_YOU_TAKE_QUEEN", 3, 1},
    {1048, "HEARTS_I_DISCARD_HEART", 3, 1},
    {1049, "HEARTS_YOU_DISCARD_HEART", 3, 1},
    {1050, "HEARTS_I_PLAY_QUEEN", 3, 1},
    {1051, "HEARTS_YOU_PLAY_QUEEN", 3, 1},
    {1052, "GENERIC_GOOD_FOR_ME", 3, 1},
    {1053, "GENERIC_GOOD_FOR_YOU", 3, 1},
};

const int kCharacters[kCharacterCount] = {3, 4, 9};

// Each character's lines sit above the collection's (whose numbers stay below
// character * 1,000,000 + 900,000), kMaxLines numbers a situation.
constexpr int32_t kLineBlock = 900000;

// Records are grouped by character, with the situations in table order inside each group.
// Character 3 in situation 1002 starts at 3,000,000 + 900,000 + 2 * 30 = 3900060, and the next
// situation 30 higher. More than kMaxLines lines in a situation would run into its neighbour's
// numbers.
std::array<SamplerLineRecord, kRecordCount> MakeRecords() {
  std::array<SamplerLineRecord, kRecordCount> records{};
  int n = 0;
  for (int c : kCharacters)
    for (const SamplerSituation &s : kSituations)
      records[n++] = {c, -1, s.id, c * 1000000 + kLineBlock + (s.id - kFirstSituation) * kMaxLines};
  return records;
}
} // namespace

const SamplerSituation *Situations() { return kSituations; }

const SamplerSituation *FindSituation(int32_t id) {
  // Id 1010 gives index 10; 999 gives -1 and 1054 gives 54, both outside the table and answered
  // with null.
  const int index = id - kFirstSituation;
  return index >= 0 && index < kSituationCount ? &kSituations[index] : nullptr;
}

const int *Characters() { return kCharacters; }

const SamplerLineRecord *Records() {
  // Built on the first call and kept, as a local static is initialised just once, even with
  // several threads calling.
  static const std::array<SamplerLineRecord, kRecordCount> records = MakeRecords();
  return records.data();
}

// A plain search through 162 records; an unknown character or situation gives null, so test the
// result before reading firstLine.
const SamplerLineRecord *FindRecord(int characterId, int32_t situation) {
  const SamplerLineRecord *records = Records();
  for (int i = 0; i < kRecordCount; ++i)
    if (records[i].characterId == characterId && records[i].situation == situation)
      return &records[i];
  return nullptr;
}

// The division rounds down: 3 lines allow one extra, 2 lines none. std::clamp needs an upper bound
// of at least 0, so lineCount must not be negative.
int32_t ExtraLines(const SamplerSituation &situation) {
  return std::clamp(situation.extraLines, 0, situation.lineCount / 3);
}

// With 3 lines, one of them extra, attitude 5 against draw 8 leaves 2, while attitude 8 against
// draw 8 keeps all 3. The higher the attitude, the more draws let the extra lines in.
int32_t UsableLines(const SamplerSituation &situation, int attitude, int draw) {
  const int32_t count = std::clamp(situation.lineCount, 0, kMaxLines);
  return attitude != 16 && attitude < draw ? count - ExtraLines(situation) : count;
}
} // namespace samplerlines
