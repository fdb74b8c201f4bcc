/*
 * Converts the stored preferences between a fixed byte layout and the live board, statistics and
 * settings. Writing and reading walk the same two field tables, so both directions agree on the
 * order.
 */
#include "Palmgammon/rules/preferences_record.h"

#include "common/LittleEndian.h"
#include "common/SaturatingAdd.h"

namespace gammon {
namespace {

// Five 4-byte statistics fill 284-303, right up to the one-byte settings at 304.
constexpr std::size_t kBoardAt = 4;
constexpr std::size_t kStatsAt = 284;
constexpr std::size_t kSettingsAt = 304;

uint8_t *SettingField(GammonSettings &s, int i) {
  // The order here is the stored order; rearranging it would give existing records other meanings.
  uint8_t *fields[] = {&s.skill, &s.humanPlaysBlack, &s.doublingEnabled, &s.doubleOnTiedFirstRoll,
                       &s.rerollTiedFirstRoll, &s.computerOfferAllowsRedouble, &s.undoubledGameCountsOne,
                       &s.destinationsHidden};
  return fields[i];
}

uint32_t *StatField(GammonStatistics &s, int i) {
  uint32_t *fields[] = {&s.wins, &s.losses, &s.pointsGained, &s.pointsLost, &s.lastGamePoints};
  return fields[i];
}

constexpr int kSettingFields = 8;
constexpr int kStatFields = 5;

} // namespace

void PreferencesRecord::ResetGame() {
  marker = kPreferencesMarker;
  board = Board::Starting();
  // The settings are left alone, so the player's choices outlast a reset.
  stats = {};
}

void PreferencesRecord::Write(std::span<uint8_t, kPreferencesBytes> out) const {
  uint8_t *p = out.data();
  PutLE32(p, marker);
  board.Write(std::span<uint8_t, kBoardBytes>(p + kBoardAt, kBoardBytes));
  // StatField needs a modifiable object, so this const method works on a copy.
  GammonStatistics s = stats;
  for (int i = 0; i < kStatFields; ++i) PutLE32(p + kStatsAt + 4 * i, *StatField(s, i));
  GammonSettings g = settings;
  for (int i = 0; i < kSettingFields; ++i) p[kSettingsAt + i] = *SettingField(g, i);
}

std::array<uint8_t, kPreferencesBytes> PreferencesRecord::Bytes() const {
  std::array<uint8_t, kPreferencesBytes> bytes{};
  Write(bytes);
  return bytes;
}

// The record returns to its defaults first, so short input, a wrong marker or a rejected board
// leaves no half-read values. Bytes beyond the fixed size are ignored.
bool PreferencesRecord::Read(std::span<const uint8_t> in) {
  *this = PreferencesRecord{};
  if (in.size() < kPreferencesBytes || GetLE32(in.data()) != kPreferencesMarker) return false;
  auto stored = Board::Read(std::span<const uint8_t, kBoardBytes>(in.data() + kBoardAt, kBoardBytes));
  if (!stored) return false;
  board = *stored;
  for (int i = 0; i < kStatFields; ++i) *StatField(stats, i) = GetLE32(in.data() + kStatsAt + 4 * i);
  for (int i = 0; i < kSettingFields; ++i) *SettingField(settings, i) = in[kSettingsAt + i];
  return true;
}

void GammonStatistics::CountGame(bool humanWins, uint32_t points) {
  CountUp(humanWins ? wins : losses);
  CountUp(humanWins ? pointsGained : pointsLost, points);
  // Replaced each game, while the other fields add up.
  lastGamePoints = points;
}

} // namespace gammon
