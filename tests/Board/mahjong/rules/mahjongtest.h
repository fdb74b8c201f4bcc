// Helpers of the Mahjong rules tests: a state with tiles put at given places, and a
// layout record made of runs.
#pragma once
#include "mahjong/rules/MJMahjongState.h"
#include "mahjong/rules/MahjongLayoutStore.h"

#include <cstring>
#include <initializer_list>

struct PlacedTile {
  int x, y, z, face;
};

// Tiles 0..n-1 at the given places, in play; every other place not in the layout.
inline MJMahjongState StateWith(std::initializer_list<PlacedTile> tiles) {
  MJMahjongState s;
  int i = 0;
  for (const PlacedTile &t : tiles) {
    MJTileRecord &r = s.GetTiles()[i++];
    r = {static_cast<uint8_t>(t.face), static_cast<int8_t>(t.x), static_cast<int8_t>(t.y), static_cast<int8_t>(t.z), 0};
  }
  for (; i < MAHJONG_MAXTILES; ++i)
    s.GetTiles()[i].state = -1;
  return s;
}

struct LayoutRun {
  uint8_t x, y, z, count;
};

inline MJLayoutBuffer RecordWith(const char *name, int kind, std::initializer_list<LayoutRun> runs) {
  MJLayoutBuffer b{};
  const uint8_t magic[5] = {'T', 'M', 9, 7, 0};
  std::memcpy(b.data(), magic, 5);
  std::strncpy(reinterpret_cast<char *>(b.data() + 5), name, 15);
  b[21] = static_cast<uint8_t>(kind);
  int e = 0;
  for (const LayoutRun &r : runs) {
    uint8_t *p = b.data() + 22 + 4 * e++;
    p[0] = r.x, p[1] = r.y, p[2] = r.z, p[3] = r.count;
  }
  return b;
}
