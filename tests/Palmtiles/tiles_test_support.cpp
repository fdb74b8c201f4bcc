/*
 * Keeps in memory what the rules send to the host, and turns hand-made layouts into playable
 * records and slot numbers into pen taps. Taps go through the board's own hit testing, so a test
 * can only touch a tile that a player could reach.
 */
#include "tiles_test_support.h"

#include "Palmtiles/rules/DealLayout.h"
#include "Palmtiles/rules/TileRules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tiles_test {
bool RecordingHost::ReadPreferences(std::span<uint8_t, kTilesRecordBytes> out) {
  if (!stored)
    return false;
  // Copies no more than both sides hold. A stored record of 100 bytes fills the first 100 bytes of
  // out and still returns false.
  std::copy_n(stored->begin(), std::min(stored->size(), out.size()), out.begin());
  return stored->size() == out.size();
}

void RecordingHost::WritePreferences(std::span<const uint8_t, kTilesRecordBytes> bytes) {
  stored.emplace(bytes.begin(), bytes.end());
  ++writes;
}

int RecordingHost::AskAfterDeadEnd(int found, int total) {
  deadEnds.emplace_back(found, total);
  if (deadEndAnswers.empty())
    return kDeadEndNewGame;
  int answer = deadEndAnswers.front();
  deadEndAnswers.erase(deadEndAnswers.begin());
  return answer;
}

TilesRecord LaidRecord(const std::vector<MJLayoutEntry> &entries, const std::vector<uint8_t> &faces) {
  MJLayoutRecord layout;
  layout.name = "Test";
  layout.entries = entries;
  TilesRecord r;
  LayTiles(r, layout, faces);
  r.gameState = kStatePlaying;
  return r;
}

// Tries the picture's points row by row from the top left and returns the first that
// FindTappedTile gives to this slot.
std::optional<std::pair<int, int>> TapPoint(const TilesRecord &r, int slot) {
  const TileSlot &t = r.tiles[slot];
  for (int dy = 0; dy < kTilePictureHeight; ++dy)
    for (int dx = 0; dx < kTilePictureWidth; ++dx)
      if (FindTappedTile(r, t.screenX + dx, t.screenY + dy) == slot)
        return std::pair{t.screenX + dx, t.screenY + dy};
  return std::nullopt;
}

void TapTile(Table &table, int slot) {
  auto point = TapPoint(table.record(), slot);
  // A failed ASSERT returns here, so the empty point is not dereferenced below.
  ASSERT_TRUE(point) << "slot " << slot << " has no point of its own";
  table.board.BoardPenDown(point->first, point->second);
}
} // namespace tiles_test
