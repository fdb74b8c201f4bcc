/*
 * Turns the record into its fixed stored form and back. Bytes and Parse run the same template,
 * Fields, which passes each field with its offset to a Writer or a Reader, so the direction lies
 * in the io object alone. Because the offsets are explicit, the stored layout does not depend on
 * how TilesRecord is padded in memory.
 */
#include "Palmtiles/rules/TilesRecord.h"

#include "common/LittleEndian.h"

namespace tiles {
namespace {
// Offsets of the stored record.
enum : std::size_t {
  // Each array has to fill the gap up to the next offset: 7 level starts from 37 end at 44, and
  // 144 removal entries from 47 end at 191. Moving an offset makes records already stored
  // unreadable.
  kAtMagic = 0, kAtSoundOn = 4, kAtBuiltMark = 5, kAtTimedSolves = 6, kAtGamesPlayed = 8,
  kAtGamesSolved = 10, kAtAverageTime = 12, kAtBestTime = 14, kAtAverageMatch = 16, kAtTimerOn = 17,
  kAtGameState = 18, kAtLayoutIndex = 19, kAtLayoutOffsetX = 20, kAtTileSet = 21, kAtTileSetBase = 22,
  kAtElapsed = 24, kAtBoxFace = 26, kAtSelected = 30, kAtTileCount = 34, kAtTopLevel = 35, kAtSpare36 = 36,
  kAtLevelStart = 37, kAtTimedGame = 44, kAtRemovedCount = 45, kAtFirstStuck = 46, kAtRemovalOrder = 47,
  kAtTiles = 191, kAtGameStarted = 1343,
};
constexpr std::size_t kSlotBytes = 8;
// 191 + 144 * 8 = 1343, so the tiles end where gameStarted, the last byte, begins. Changing
// kMaxTiles alone stops the build here.
static_assert(kAtTiles + kMaxTiles * kSlotBytes == kAtGameStarted);

// Reads or writes every field through one list, so the two directions cannot drift apart.
template <typename Record, typename Io> void Fields(Record &r, Io &&io) {
  // Record is const when called from Bytes and plain when called from Parse, which is why Writer
  // takes values and Reader takes references.
  io.u32(kAtMagic, r.magic);
  io.u8(kAtSoundOn, r.soundOn);
  io.u8(kAtBuiltMark, r.builtMark);
  io.u16(kAtTimedSolves, r.timedSolves);
  io.u16(kAtGamesPlayed, r.gamesPlayed);
  io.u16(kAtGamesSolved, r.gamesSolved);
  io.u16(kAtAverageTime, r.averageTime);
  io.u16(kAtBestTime, r.bestTime);
  io.u8(kAtAverageMatch, r.averageMatchPercent);
  io.u8(kAtTimerOn, r.timerOn);
  io.u8(kAtGameState, r.gameState);
  io.u8(kAtLayoutIndex, r.layoutIndex);
  io.i8(kAtLayoutOffsetX, r.layoutOffsetX);
  io.u8(kAtTileSet, r.tileSet);
  io.u16(kAtTileSetBase, r.tileSetBase);
  io.u16(kAtElapsed, r.elapsedSeconds);
  // The entries are two bytes wide: boxFace goes to 26 and 28, selected to 30 and 32.
  for (std::size_t i = 0; i < 2; ++i) {
    io.u16(kAtBoxFace + 2 * i, r.boxFace[i]);
    io.i16(kAtSelected + 2 * i, r.selected[i]);
  }
  io.u8(kAtTileCount, r.tileCount);
  io.u8(kAtTopLevel, r.topLevel);
  io.u8(kAtSpare36, r.spare36);
  for (std::size_t i = 0; i < kLevels; ++i)
    io.u8(kAtLevelStart + i, r.levelStart[i]);
  io.u8(kAtTimedGame, r.timedGame);
  io.u8(kAtRemovedCount, r.removedCount);
  io.u8(kAtFirstStuck, r.firstStuckRemoved);
  for (std::size_t i = 0; i < kMaxTiles; ++i)
    io.u8(kAtRemovalOrder + i, r.removalOrder[i]);
  for (std::size_t i = 0; i < kMaxTiles; ++i) {
    auto &t = r.tiles[i];
    // Slot 2, for example, starts at 191 + 16 = 207 and has its face at 213.
    std::size_t at = kAtTiles + kSlotBytes * i;
    io.u8(at + 0, t.column);
    io.u8(at + 1, t.row);
    io.u8(at + 2, t.level);
    io.u8(at + 3, t.screenX);
    io.u8(at + 4, t.screenY);
    io.u8(at + 5, t.matchKind);
    io.u8(at + 6, t.face);
    io.u8(at + 7, t.flags);
  }
  io.u8(kAtGameStarted, r.gameStarted);
}

// Neither Writer nor Reader checks an offset; both need a buffer of kTilesRecordBytes behind the
// pointer.
struct Writer {
  uint8_t *p;
  void u8(std::size_t at, uint8_t v) { p[at] = v; }
  void i8(std::size_t at, int8_t v) { p[at] = static_cast<uint8_t>(v); }
  void u16(std::size_t at, uint16_t v) { PutLE16(p + at, v); }
  // An empty selection, -1, is stored as 0xFFFF, and Reader's cast turns it back into -1.
  void i16(std::size_t at, int16_t v) { u16(at, static_cast<uint16_t>(v)); }
  void u32(std::size_t at, uint32_t v) { PutLE32(p + at, v); }
};

struct Reader {
  const uint8_t *p;
  void u8(std::size_t at, uint8_t &v) { v = p[at]; }
  void i8(std::size_t at, int8_t &v) { v = static_cast<int8_t>(p[at]); }
  void u16(std::size_t at, uint16_t &v) { v = GetLE16(p + at); }
  void i16(std::size_t at, int16_t &v) {
    uint16_t u;
    u16(at, u);
    v = static_cast<int16_t>(u);
  }
  void u32(std::size_t at, uint32_t &v) { v = GetLE32(p + at); }
};
} // namespace

std::array<uint8_t, kTilesRecordBytes> TilesRecord::Bytes() const {
  std::array<uint8_t, kTilesRecordBytes> out{};
  Fields(*this, Writer{out.data()});
  return out;
}

std::optional<TilesRecord> TilesRecord::Parse(std::span<const uint8_t> bytes) {
  // Has to come before Fields, since Reader goes up to byte 1343 whatever the span holds.
  if (bytes.size() != kTilesRecordBytes)
    return std::nullopt;
  TilesRecord r;
  Fields(r, Reader{bytes.data()});
  return r;
}
} // namespace tiles
