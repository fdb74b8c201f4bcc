// The program's one record: settings, statistics and the whole game in progress. Stored
// byte for byte as the preference record (1344 bytes, little-endian).
#pragma once
#include "Palmtiles/rules/TileSlot.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace tiles {
inline constexpr std::size_t kTilesRecordBytes = 1344;
inline constexpr uint32_t kTilesMagic = 0x3540;
inline constexpr int kMaxTiles = 144;
inline constexpr int kLevels = 7;
inline constexpr uint16_t kNoBestTime = 0xFFFF;

enum GameState : uint8_t {
  kStateNone = 0,
  kStateChoosingLayout = 1,
  kStatePlaying = 2,
  kStateStatistics = 3,
  kStateCleared = 4,
  kStateDeadEnd = 5,
  kStateAbout = 6,
};

struct TilesRecord {
  uint32_t magic = kTilesMagic;
  uint8_t soundOn = 1;
  uint8_t builtMark = 1;     // set when the game object is built; nothing reads it
  uint16_t timedSolves = 0;  // cleared timed games; older records hold 0 in this spare field
  uint16_t gamesPlayed = 0;
  uint16_t gamesSolved = 0;
  uint16_t averageTime = 0;  // seconds, over timed solves
  uint16_t bestTime = kNoBestTime;
  uint8_t averageMatchPercent = 0;
  uint8_t timerOn = 0;
  uint8_t gameState = kStateNone;
  uint8_t layoutIndex = 0;
  int8_t layoutOffsetX = 0;
  uint8_t tileSet = 0;       // 0 Chinese, 1 Easy Read
  uint16_t tileSetBase = 0;  // tileSet x 1000, added to picture numbers
  uint16_t elapsedSeconds = 0;
  std::array<uint16_t, 2> boxFace{0, 0};   // 0 = empty box
  std::array<int16_t, 2> selected{-1, -1}; // -1 = none
  uint8_t tileCount = 0;
  uint8_t topLevel = 0;
  uint8_t spare36 = 0;
  std::array<uint8_t, kLevels> levelStart{};
  uint8_t timedGame = 0;
  uint8_t removedCount = 0;
  uint8_t firstStuckRemoved = 0; // removedCount at the first dead end; 0 = never
  std::array<uint8_t, kMaxTiles> removalOrder{};
  std::array<TileSlot, kMaxTiles> tiles{};
  uint8_t gameStarted = 0;

  int PairsFound() const { return removedCount >> 1; }
  int PairsTotal() const { return tileCount >> 1; }

  std::array<uint8_t, kTilesRecordBytes> Bytes() const;
  // Field by field; empty unless exactly 1344 bytes. The contents are not checked here.
  static std::optional<TilesRecord> Parse(std::span<const uint8_t> bytes);

  bool operator==(const TilesRecord &) const = default;
};

// A stored record fit to go on with: its magic, its settings within their ranges, and a
// game that one of our deals of its layout can have led to (tile geometry and counts,
// faces, removal order, selection). Anything else starts a new game.
bool HoldsSoundGame(const TilesRecord &record);
} // namespace tiles
