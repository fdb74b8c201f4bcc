/*
 * Decides whether a block of bytes is a consistent game state and copies it out only then. Faces
 * and locations are checked first, because later steps build on them; then each tile's place in
 * rack or board, then the seats, screen places and flags. The lines come last, judged by
 * RumGrid::IsValid on a scratch state.
 */
#include "rummysquares/rules/RumRecords.h"
#include "rummysquares/rules/RumState.h"

#include <cstring>

namespace {
bool FaceOk(const RumTile &t) {
  return (t.value >= 1 && t.value <= 13 && t.colour <= 3) ||
         (t.value == RUM_JOKER_VALUE && t.colour == RUM_JOKER_COLOUR);
}

bool SeatOrNone(int32_t seat) { return seat >= -1 && seat < RUM_MAX_PLAYERS; }
bool Flag(uint8_t b) { return b <= 1; }

// The board's lines are judged on a scratch state holding the record's faces.
bool LinesValid(const RumStateRecord &r) {
  // Built once on first use and kept; each call overwrites its faces, so calls must not overlap.
  static RumState *scratch = [] {
    auto *s = new RumState;
    s->Setup();
    return s;
  }();
  std::memcpy(scratch->record.tiles, r.tiles, sizeof r.tiles);
  RumGrid grid(scratch);
  std::memcpy(grid.cells, r.board, sizeof r.board);
  return grid.IsValid();
}
} // namespace

bool CheckRumRecord(const uint8_t *bytes, size_t size, int players, RumStateRecord *out) {
  if (!bytes || size != sizeof(RumStateRecord) || players < 1 || players > RUM_MAX_PLAYERS)
    return false;
  RumStateRecord r;
  std::memcpy(&r, bytes, sizeof r);
  int faces[4][14] = {}, jokers = 0;
  for (const RumTile &t : r.tiles) {
    if (!FaceOk(t))
      return false;
    // FaceOk has bounded colour and value, so the index below fits. A face may occur twice: 52
    // faces x 2 and the 2 jokers make 106 tiles.
    if (t.colour == RUM_JOKER_COLOUR)
      ++jokers;
    else if (++faces[t.colour][t.value] > 2)
      return false;
    if (t.location != RUM_IN_POOL && t.location != RUM_ON_BOARD && t.location >= players)
      return false;
  }
  if (jokers != 2)
    return false;
  // Counts the cells each tile lies in, across rack and board together, so an id found in both is
  // rejected like one found twice in either.
  int places[RUM_NUM_TILES] = {};
  for (int32_t t : r.rack) {
    if (t == -1)
      continue;
    if (t < 0 || t >= RUM_NUM_TILES || r.tiles[t].location != 0 || ++places[t] > 1)
      return false;
  }
  for (int i = 0; i < RUM_GRID_NUMCELLS; ++i) {
    const int32_t t = r.board[i];
    if (t == -1)
      continue;
    if (i == RUM_GRID_NUMCELLS - 1 || t < 0 || t >= RUM_NUM_TILES || r.tiles[t].location != RUM_ON_BOARD ||
        ++places[t] > 1)
      return false;
  }
  // The reverse check: a tile said to be with seat 0 or on the board must have been met in a cell
  // exactly once. Tiles of the other seats and the pool have no cell.
  for (int t = 0; t < RUM_NUM_TILES; ++t) {
    const uint8_t location = r.tiles[t].location;
    if ((location == 0 || location == RUM_ON_BOARD) && places[t] != 1)
      return false;
  }
  if (r.currentSeat >= players || !SeatOrNone(r.talkingSeat) || !SeatOrNone(r.commentSeat))
    return false;
  // The seats that speak are seated; counts as play leaves them.
  if (r.talkingSeat >= players || r.commentSeat >= players || r.setupCount < 0 || r.setupCount > 1 ||
      r.round < -1 || r.passes < 0)
    return false;
  for (int seat = players; seat < RUM_MAX_PLAYERS; ++seat)
    if (r.players[seat].melded != 0 || r.players[seat].status != 0)
      return false;
  // The pictures the restore shows where the record has them stand on the screen.
  for (const RumTile &t : r.tiles)
    if ((t.location == 0 || t.location == RUM_ON_BOARD) && (t.x < 0 || t.x >= 640 || t.y < 0 || t.y >= 480))
      return false;
  if (r.comment != -1 && (r.comment < 2 || r.comment > 6))
    return false;
  for (const RumPlayerRecord &p : r.players)
    if (!Flag(p.melded) || p.status > 2)
      return false;
  if (!Flag(r.endStep1) || !Flag(r.endStep2) || !Flag(r.endStep3) || !Flag(r.thinking))
    return false;
  if (!LinesValid(r))
    return false;
  if (out)
    *out = r;
  return true;
}
