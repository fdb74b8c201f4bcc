// The program's stored record: settings, statistics and the game in progress (312 bytes).
#pragma once
#include "Palmgammon/rules/board.h"

#include <array>
#include <cstdint>
#include <span>

namespace gammon {

inline constexpr uint32_t kPreferencesMarker = 0xBA6A0138;
inline constexpr std::size_t kPreferencesBytes = 312;
inline constexpr uint32_t kPreferencesCreator = 0x5A514435; // 'ZQD5'
inline constexpr uint16_t kPreferencesVersion = 1;

enum Skill : uint8_t { kBeginner = 0, kIntermediate = 1, kExpert = 2 };

struct GammonStatistics {
  uint32_t wins = 0;
  uint32_t losses = 0;
  uint32_t pointsGained = 0;
  uint32_t pointsLost = 0;
  uint32_t lastGamePoints = 0;
  // One more game won or lost by the person, worth `points`.
  void CountGame(bool humanWins, uint32_t points);
  bool operator==(const GammonStatistics &) const = default;
};

struct GammonSettings {
  uint8_t skill = kBeginner;
  uint8_t humanPlaysBlack = 0;
  uint8_t doublingEnabled = 0;
  uint8_t doubleOnTiedFirstRoll = 0;
  uint8_t rerollTiedFirstRoll = 0;
  uint8_t computerOfferAllowsRedouble = 0;
  uint8_t undoubledGameCountsOne = 0;
  uint8_t destinationsHidden = 0;
  bool operator==(const GammonSettings &) const = default;
};

struct PreferencesRecord {
  uint32_t marker = kPreferencesMarker;
  Board board = Board::Starting();
  GammonStatistics stats;
  GammonSettings settings;

  // Starting board and cleared statistics; the settings stay.
  void ResetGame();
  void Write(std::span<uint8_t, kPreferencesBytes> out) const;
  std::array<uint8_t, kPreferencesBytes> Bytes() const;
  // False, with the record set to its defaults, for a foreign or damaged record.
  bool Read(std::span<const uint8_t> in);
  bool operator==(const PreferencesRecord &) const = default;
};

} // namespace gammon
