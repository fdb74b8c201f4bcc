// The backgammon position and turn record, and its stored 280-byte form.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace gammon {

// Side 1 is the human (moves up, home 19-24), side 2 the computer (moves down, home 1-6).
inline constexpr int kHuman = 1;
inline constexpr int kComputer = 2;
inline constexpr int kTray2 = 0;
inline constexpr int kTray1 = 25;
inline constexpr int kBar1 = 26;
inline constexpr int kBar2 = 27;
inline constexpr int kEntries = 28;
inline constexpr int kStonesPerSide = 15;
inline constexpr int kMaxQueued = 4;
inline constexpr int kMaxCubeExponent = 6;
inline constexpr std::size_t kBoardBytes = 280;

enum TurnState : uint32_t {
  kNewGame = 0,
  kOpeningRoll = 1,
  kOpeningRolled = 2,
  kTurnStart = 3,
  kRolled = 4,
  kPause = 5,
  kMoving = 6,
  kMoveMade = 7,
  kGameOver = 8,
};

inline constexpr int Opponent(int side) { return 3 - side; }
inline constexpr int TrayOf(int side) { return side == kHuman ? kTray1 : kTray2; }
inline constexpr int BarOf(int side) { return side == kHuman ? kBar1 : kBar2; }
inline constexpr int DirectionOf(int side) { return side == kHuman ? 1 : -1; }
// Where a stone on the bar counts from when it enters.
inline constexpr int EntryBase(int side) { return side == kHuman ? 0 : 25; }
int PipValue(int side, int index);

struct BoardEntry {
  uint32_t owner = 0;  // 0 none, 1, 2
  uint16_t count = 0;
  bool operator==(const BoardEntry &) const = default;
};

struct Board {
  std::array<BoardEntry, kEntries> entries{};
  uint32_t turnState = kNewGame;
  uint32_t countdown = 0;
  uint32_t sideToMove = kHuman;   // 0 during the opening roll
  uint8_t firstTurnMark = 0;      // 0 no move yet, 1 first turn under way, 2 later
  std::array<uint8_t, 2> dice{6, 6};
  std::array<uint8_t, 2> uses{};
  uint32_t lastDoubler = 0;
  uint8_t cubeExponent = 0;
  uint8_t doubledThisTurn = 0;
  std::array<uint32_t, 2> pips{}; // side 1, side 2
  uint8_t queueCount = 0;
  std::array<uint32_t, kMaxQueued> queue{}; // packed moves, oldest at the end

  static Board Starting();

  bool Owns(int index, int side) const { return entries[index].owner == uint32_t(side) && entries[index].count > 0; }
  int Count(int index) const { return entries[index].count; }
  int StonesOf(int side, int index) const { return Owns(index, side) ? entries[index].count : 0; }
  int PipCount(int side) const;
  void UpdatePips();
  bool operator==(const Board &) const = default;

  void Write(std::span<uint8_t, kBoardBytes> out) const;
  // Refuses a record with any field out of range.
  static std::optional<Board> Read(std::span<const uint8_t, kBoardBytes> in);
};

} // namespace gammon
