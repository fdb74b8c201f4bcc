// A Mahjong layout as stored: the tag, a name of up to 15 characters, the user flag and
// runs of tiles {x, y, z, count} in half-tile units, ended by an entry whose count is 0.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct MJLayoutEntry {
  uint8_t x = 0, y = 0, z = 0, count = 0; // count tiles at (x, y), (x+2, y) ... on height z
  bool operator==(const MJLayoutEntry &) const = default;
};

class MJLayoutRecord {
public:
  static constexpr std::array<uint8_t, 5> kTag{'T', 'M', 9, 7, 0};
  static constexpr std::size_t kNameBytes = 16;   // NUL-terminated within
  static constexpr std::size_t kHeaderBytes = 22; // tag, name, user flag
  static constexpr std::size_t kEntryBytes = 4;
  static constexpr uint8_t kGroundHeight = 6;

  std::string name;
  uint8_t userFlag = 0;
  std::vector<MJLayoutEntry> entries; // without the terminating entry

  // The record up to and including its terminating entry; a longer name is cut to 15.
  std::vector<uint8_t> Bytes() const;
  // Empty for a record that is too short, has another tag, a name without its NUL or
  // no terminating entry. Bytes after the terminating entry are not read.
  static std::optional<MJLayoutRecord> Parse(std::span<const uint8_t> bytes);

  int TileCount() const;
  int HeightCount() const; // distinct heights in use
  // Entries run from the ground up, z never rising, and the heights in use form an
  // unbroken range from the ground.
  bool StacksFromGround() const;

  bool operator==(const MJLayoutRecord &) const = default;
};
