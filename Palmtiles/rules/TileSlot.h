// One tile of a deal as the game record stores it (8 bytes).
#pragma once
#include <cstdint>

namespace tiles {
enum TileFlag : uint8_t { kTileOnBoard = 0x1, kTileHighlighted = 0x2 };

inline constexpr int kFaceCount = 42;
inline constexpr uint8_t kSeasonKind = 35; // faces 35-38
inline constexpr uint8_t kFlowerKind = 39; // faces 39-42

// Any two Seasons match, and any two Flowers.
constexpr uint8_t MatchKindOf(int face) {
  return static_cast<uint8_t>(face >= kFlowerKind ? kFlowerKind : face >= kSeasonKind ? kSeasonKind : face);
}

struct TileSlot {
  uint8_t column = 0;  // half-tile units
  uint8_t row = 0;
  uint8_t level = 0;   // 0 is the ground
  uint8_t screenX = 0; // left edge of the picture, after centring
  uint8_t screenY = 0;
  uint8_t matchKind = 0;
  uint8_t face = 0;    // 1 to 42
  uint8_t flags = 0;   // TileFlag

  bool OnBoard() const { return flags & kTileOnBoard; }
  bool Highlighted() const { return flags & kTileHighlighted; }
  bool operator==(const TileSlot &) const = default;
};
} // namespace tiles
