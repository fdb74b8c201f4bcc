/*
 * Holds the position of a tile-matching game and of the layout maker, and turns it into a saved
 * blob and back. A tile's state ties the parts together: -1 is an unused record, 0 a tile in play,
 * and a positive number the removed pair it belongs to. BeginGame starts a game or carries one on
 * after a reshuffle, depending on reshuffles_. Options are not kept here but read from the host's
 * settings block at each call. Load accepts a blob only after IsValidBlob has checked it, and both
 * rely on the offsets that Save writes.
 */
#include "mahjong/rules/MJMahjongState.h"
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MahjongLayoutStore.h"
#include "mahjong/rules/MahjongTilesSettings.h"
#include "common/LittleEndian.h"

#include <array>
#include <cstring>

namespace {
// Each tile list takes 720 bytes, five for each of 144 records, which leads from 288 to 1008 and
// on to 1728.
const int kTilesAt = 288, kStartAt = 1008, kPhaseAt = 1728, kMakerPhaseAt = 1732, kPlayersAt = 1736;
const int kMaxPairs = MAHJONG_MAXTILES / 2;

void PutTiles(uint8_t *p, const MJMahjongState::Tiles &tiles) {
  for (const MJTileRecord &t : tiles) {
    *p++ = t.face;
    *p++ = static_cast<uint8_t>(t.x);
    *p++ = static_cast<uint8_t>(t.y);
    *p++ = static_cast<uint8_t>(t.z);
    *p++ = static_cast<uint8_t>(t.state);
  }
}

// The casts through int8_t bring back the negative marks: a byte of 255 becomes -1.
void ReadTiles(const uint8_t *p, MJMahjongState::Tiles &tiles) {
  for (MJTileRecord &t : tiles) {
    t.face = *p++;
    t.x = static_cast<int8_t>(*p++);
    t.y = static_cast<int8_t>(*p++);
    t.z = static_cast<int8_t>(*p++);
    t.state = static_cast<int8_t>(*p++);
  }
}

// A place is either -1 on all three axes or wholly on the 31 x 17 x 7 grid; a mixture such as x =
// -1 with y = 4 is refused. PlacesDistinct and GameTilesConsistent use these values as indices and
// need this check first.
bool TilesValid(const uint8_t *p) {
  for (int i = 0; i < MAHJONG_MAXTILES; ++i, p += 5) {
    const int face = p[0], x = int8_t(p[1]), y = int8_t(p[2]), z = int8_t(p[3]), state = int8_t(p[4]);
    const bool unplaced = x == -1 && y == -1 && z == -1;
    const bool onGrid = x >= 0 && x <= 30 && y >= 0 && y <= 16 && z >= 0 && z <= 6;
    if (face > 42 || !(unplaced || onGrid) || state < -1 || state > kMaxPairs)
      return false;
  }
  return true;
}

int32_t I32(const uint8_t *p) { return static_cast<int32_t>(GetLE32(p)); }
int16_t I16(const uint8_t *p) { return static_cast<int16_t>(GetLE16(p)); }

// No two tiles of the layout (in play or removed) on one place.
bool PlacesDistinct(const uint8_t *p) {
  std::array<bool, 31 * 17 * 7> taken{};
  for (int i = 0; i < MAHJONG_MAXTILES; ++i, p += 5) {
    const int x = int8_t(p[1]), y = int8_t(p[2]), z = int8_t(p[3]);
    if (int8_t(p[4]) < 0 || x < 0)
      continue;
    // One flag per grid place: (2, 1, 1) becomes (1 * 17 + 1) * 31 + 2 = 560.
    bool &place = taken[static_cast<size_t>((z * 17 + y) * 31 + x)];
    if (place)
      return false;
    place = true;
  }
  return true;
}

// The tiles of a dealt game: the faces of one set (four of each of 1..34, one of each of
// 35..42), pairs removed numbered 1..pairs with two tiles each, and the start position as
// dealt, nothing removed. Before the deal (phase 0) the tiles are replaced anyway.
bool GameTilesConsistent(const uint8_t *tiles, const uint8_t *start, int pairs) {
  std::array<int, 43> faces{};
  std::array<int, kMaxPairs + 1> removed{};
  for (int i = 0; i < MAHJONG_MAXTILES; ++i) {
    const uint8_t *t = tiles + 5 * i;
    const int state = int8_t(t[4]);
    // The limit on state also keeps the index into removed within the array, as pairs is at most
    // kMaxPairs by then.
    if (int8_t(start[5 * i + 4]) > 0 || state > pairs)
      return false;
    if (state > 0)
      ++removed[static_cast<size_t>(state)];
    // Blank faces (0) are not counted, and unused records are left out. A fifth tile of face 7 or
    // a second of face 36 is refused.
    if (state >= 0 && t[0] != 0 && ++faces[t[0]] > (t[0] <= 34 ? 4 : 1))
      return false;
  }
  // With 3 pairs removed, the states 1, 2 and 3 must each occur on exactly two tiles, otherwise a
  // pair number would have no complete pair behind it.
  for (int n = 1; n <= pairs; ++n)
    if (removed[static_cast<size_t>(n)] != 2)
      return false;
  return true;
}

// A layout being made: blank tiles, nothing removed.
bool LayoutTilesConsistent(const uint8_t *tiles, int pairs) {
  if (pairs != 0)
    return false;
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    if (tiles[5 * i] > 1 || int8_t(tiles[5 * i + 4]) > 0)
      return false;
  return true;
}
} // namespace

// The start position, the edit path and the players' time left keep their values.
void MJMahjongState::Reset() {
  fresh_ = 1;
  ClearSelections();
  pairsRemoved_ = 0;
  currentPlayer_ = hints_ = reshuffles_ = undoFloor_ = 0;
  elapsedTicks_ = 0;
  gamePhase_ = makerPhase_ = 0;
  for (MJTileRecord &t : tiles_)
    t = MJTileRecord{};
  for (MJPlayerRecord &p : players_) {
    p.timeUsed = p.pairs = 0;
    p.status = 1;
    p.undos = 0;
  }
}

// A non-zero reshuffles_ means the same game goes on: pairs, time used, hints and the number of
// removed pairs are kept. The caller therefore has to set reshuffles_ before this call.
void MJMahjongState::BeginGame(bool replay) {
  currentPlayer_ = 0;
  gamePhase_ = 0;
  for (int p = 0; p < GetNumPlayers(); ++p) {
    if (reshuffles_ == 0) {
      players_[p].timeUsed = players_[p].pairs = 0;
      players_[p].status = 1;
    }
    players_[p].undos = 0;
  }
  if (replay)
    tiles_ = start_;
  // After a reshuffle with 20 pairs removed the floor is 20; in a new game it is 0. IsValidBlob
  // requires it to lie between 0 and the pairs removed.
  undoFloor_ = reshuffles_ != 0 ? static_cast<int16_t>(pairsRemoved_) : 0;
  elapsedTicks_ = 0;
  if (reshuffles_ == 0) {
    fresh_ = 1;
    pairsRemoved_ = 0;
    hints_ = reshuffles_ = 0;
  }
  ClearSelections();
  currentPlayer_ = 0;
}

// A bad index is reported and answered with a record of state -1, which callers see as an unused
// tile.
const MJTileRecord &MJMahjongState::GetTileRecord(int tile) const {
  static const MJTileRecord kNone{0, -1, -1, -1, -1};
  if (tile < 0 || tile >= MAHJONG_MAXTILES) {
    MahjongHost::Assert("tileIndex < MAHJONG_MAXTILES", "mahjongstate", __LINE__);
    return kNone;
  }
  return tiles_[tile];
}

MJTileRecord &MJMahjongState::Tile(int tile) {
  static MJTileRecord scratch;
  if (tile < 0 || tile >= MAHJONG_MAXTILES) {
    MahjongHost::Assert("tileIndex < MAHJONG_MAXTILES", "mahjongstate", __LINE__);
    scratch = MJTileRecord{0, -1, -1, -1, -1};
    return scratch;
  }
  return tiles_[tile];
}

int MJMahjongState::FindUnusedTile() const {
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    if (tiles_[i].state == -1)
      return i;
  return -1;
}

// Matches the tile's own grid position exactly and sees only tiles in play, so a removed tile does
// not block its old place.
int MJMahjongState::FindTileAt(int x, int y, int z) const {
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    if (tiles_[i].state == 0 && tiles_[i].x == x && tiles_[i].y == y && tiles_[i].z == z)
      return i;
  return -1;
}

int MJMahjongState::GetSelection(int which) const {
  if (which < 0 || which >= MAHJONG_MAXPLAYERS) {
    MahjongHost::Assert("which >= 0 && which < MAHJONG_MAXPLAYERS", "mahjongstate", __LINE__);
    return -1;
  }
  return selection_[which];
}

// A tile index out of range clears the selection; a slot other than 0 or 1 is ignored without a
// report.
void MJMahjongState::SetSelection(int tile, int which) {
  if (which == 0 || which == 1)
    selection_[which] = tile >= 0 && tile < MAHJONG_MAXTILES ? tile : -1;
}

int MJMahjongState::GetNumPlayers() const { return MahjongHost::PlayerCount(); }

// A game for two always runs on the clock, whatever the setting says.
bool MJMahjongState::UseTimer() const {
  return ReadMahjongSettings(MahjongHost::SettingsBlock()).useTimer != 0 || GetNumPlayers() == 2;
}

int MJMahjongState::GetTurnSeconds() const { return MahjongTurnSeconds(ReadMahjongSettings(MahjongHost::SettingsBlock())); }

int MJMahjongState::GetTileSet() const { return ReadMahjongSettings(MahjongHost::SettingsBlock()).tileSet == 1 ? 1 : 0; }

bool MJMahjongState::GetFaceDown() const { return ReadMahjongSettings(MahjongHost::SettingsBlock()).faceDown != 0; }

// The text lies in one static buffer, so the next call overwrites it; copy the name to keep it.
// The extra byte ends a name that fills the whole field.
const char *MJMahjongState::GetLayoutName() const {
  static char name[kMahjongLayoutNameChars + 1];
  std::memcpy(name, MahjongHost::SettingsBlock() + 7, kMahjongLayoutNameChars);
  name[kMahjongLayoutNameChars] = 0;
  return name[0] ? name : MahjongHost::Text("SID_MAHJONG_CLASSIC");
}

void MJMahjongState::SetLayoutName(const char *name) {
  // The whole block is read, changed and written back so that the other settings survive. Clearing
  // the name first removes the tail of a longer old one, and a null name thus brings back the
  // default of GetLayoutName.
  MahjongTilesSettings s = ReadMahjongSettings(MahjongHost::SettingsBlock());
  std::memset(s.layoutName, 0, sizeof s.layoutName);
  if (name)
    std::strncpy(s.layoutName, name, kMahjongLayoutNameChars);
  WriteMahjongSettings(s, MahjongHost::SettingsBlock());
}

// -1 stands for the player whose turn it is; any other index outside 0 and 1 is reported and
// answered with player 0.
MJPlayerRecord &MJMahjongState::Player(int p) {
  if (p == -1)
    p = currentPlayer_;
  if (p != 0 && p != 1) {
    MahjongHost::Assert("p == 0 || p == 1", "mahjongstate", __LINE__);
    p = 0;
  }
  return players_[p];
}

const MJPlayerRecord &MJMahjongState::Player(int p) const { return const_cast<MJMahjongState *>(this)->Player(p); }

// The time counts 60 units to a second, so 30 seconds become 1800. IsValidBlob accepts at most
// 3600, which is one minute.
void MJMahjongState::ResetTimeLeft(int p) { Player(p).timeLeft = GetTurnSeconds() * 60; }

// Copies at most one character less than the field holds, so the path always ends in a zero, as
// IsValidBlob demands; a longer path is cut.
void MJMahjongState::SetEditPath(const char *path) {
  std::memset(editPath_, 0, sizeof editPath_);
  if (path)
    std::strncpy(editPath_, path, kMahjongPathChars - 1);
}

// Blank tiles do not count here, while CountTilesInLayout also counts blank and removed ones.
int MJMahjongState::CountTilesRemaining() const {
  int n = 0;
  for (const MJTileRecord &t : tiles_)
    n += t.state == 0 && t.face != 0;
  MahjongHost::Debug("%d tiles remaining...\n", n);
  return n;
}

int MJMahjongState::CountTilesInLayout() const {
  int n = 0;
  for (const MJTileRecord &t : tiles_)
    n += t.state >= 0;
  return n;
}

bool MJMahjongState::AllPlayersOut() const {
  for (int p = 0; p < GetNumPlayers(); ++p)
    if (players_[p].status != 2)
      return false;
  return true;
}

// More pairs win, and with equal pairs the smaller time used: 20 pairs each with times of 900 and
// 1100 give player 0. Equality in both returns -1, a draw.
int MJMahjongState::GetWinner() const {
  if (GetNumPlayers() != 2) {
    MahjongHost::Assert("false", "mahjongstate", __LINE__);
    return 0;
  }
  const MJPlayerRecord &a = players_[0], &b = players_[1];
  if (a.pairs > b.pairs || (a.pairs == b.pairs && a.timeUsed < b.timeUsed))
    return 0;
  if (b.pairs > a.pairs || (a.pairs == b.pairs && b.timeUsed < a.timeUsed))
    return 1;
  return -1;
}

void MJMahjongState::Save(uint8_t *b) const {
  // Clears the bytes between the fields as well, so equal positions give equal blobs.
  std::memset(b, 0, kMahjongSaveSize);
  b[0] = fresh_;
  PutLE32(b + 4, static_cast<uint32_t>(selection_[0]));
  PutLE32(b + 8, static_cast<uint32_t>(selection_[1]));
  PutLE32(b + 12, static_cast<uint32_t>(pairsRemoved_));
  PutLE16(b + 16, static_cast<uint16_t>(currentPlayer_));
  PutLE16(b + 18, static_cast<uint16_t>(hints_));
  PutLE16(b + 20, static_cast<uint16_t>(reshuffles_));
  PutLE16(b + 22, static_cast<uint16_t>(undoFloor_));
  PutLE32(b + 24, static_cast<uint32_t>(elapsedTicks_));
  std::memcpy(b + 28, editPath_, kMahjongPathChars);
  PutTiles(b + kTilesAt, tiles_);
  PutTiles(b + kStartAt, start_);
  PutLE32(b + kPhaseAt, static_cast<uint32_t>(gamePhase_));
  PutLE32(b + kMakerPhaseAt, static_cast<uint32_t>(makerPhase_));
  for (int p = 0; p < MAHJONG_MAXPLAYERS; ++p) {
    uint8_t *q = b + kPlayersAt + 16 * p;
    PutLE32(q, static_cast<uint32_t>(players_[p].timeLeft));
    PutLE32(q + 4, static_cast<uint32_t>(players_[p].timeUsed));
    PutLE32(q + 8, static_cast<uint32_t>(players_[p].pairs));
    PutLE16(q + 12, players_[p].status);
    PutLE16(q + 14, players_[p].undos);
  }
}

// A longer blob is accepted and its rest ignored. The order of the checks counts: pairs and tile
// values must be in range before the consistency tests use them as indices.
bool MJMahjongState::IsValidBlob(std::span<const uint8_t> blob, bool layout) {
  if (blob.size() < static_cast<size_t>(kMahjongSaveSize))
    return false;
  const uint8_t *b = blob.data();
  const int32_t pairs = I32(b + 12);
  const int16_t player = I16(b + 16), hints = I16(b + 18), reshuffles = I16(b + 20), floor = I16(b + 22);
  if (b[0] > 1 || pairs < 0 || pairs > kMaxPairs || (player != 0 && player != 1) || hints < 0 || reshuffles < 0 ||
      floor < 0 || floor > pairs || I32(b + 24) < 0)
    return false;
  for (int s : {4, 8})
    if (I32(b + s) < -1 || I32(b + s) >= MAHJONG_MAXTILES)
      return false;
  const char *path = reinterpret_cast<const char *>(b + 28);
  // The path must have its end mark inside the field before it may be handled as a string.
  if (strnlen(path, kMahjongPathChars) == static_cast<size_t>(kMahjongPathChars))
    return false;
  if (path[0] && !MahjongLayoutStore::IsUserLayoutPath(path))
    return false;
  if (!TilesValid(b + kTilesAt) || !TilesValid(b + kStartAt))
    return false;
  const int32_t phase = I32(b + kPhaseAt), makerPhase = I32(b + kMakerPhaseAt);
  if (phase < 0 || phase > 6 || makerPhase < 0 || makerPhase > 3 || !PlacesDistinct(b + kTilesAt))
    return false;
  // A layout is held to the maker's rules in any phase, a game to the rules of a set only after
  // phase 0.
  if (layout ? !LayoutTilesConsistent(b + kTilesAt, pairs)
             : phase > 0 && !GameTilesConsistent(b + kTilesAt, b + kStartAt, pairs))
    return false;
  for (int p = 0; p < MAHJONG_MAXPLAYERS; ++p) {
    const uint8_t *q = b + kPlayersAt + 16 * p;
    const uint16_t status = GetLE16(q + 12);
    if (I32(q) < -1 || I32(q) > 60 * 60 || I32(q + 4) < 0 || I32(q + 8) < 0 || I32(q + 8) > kMaxPairs ||
        (status != 1 && status != 2))
      return false;
  }
  return true;
}

// Checks everything before the first assignment, so a refused blob changes nothing.
bool MJMahjongState::Load(std::span<const uint8_t> blob, bool layout) {
  if (!IsValidBlob(blob, layout))
    return false;
  const uint8_t *b = blob.data();
  fresh_ = b[0];
  selection_[0] = I32(b + 4);
  selection_[1] = I32(b + 8);
  pairsRemoved_ = I32(b + 12);
  currentPlayer_ = I16(b + 16);
  hints_ = I16(b + 18);
  reshuffles_ = I16(b + 20);
  undoFloor_ = I16(b + 22);
  elapsedTicks_ = I32(b + 24);
  std::memcpy(editPath_, b + 28, kMahjongPathChars);
  ReadTiles(b + kTilesAt, tiles_);
  ReadTiles(b + kStartAt, start_);
  gamePhase_ = I32(b + kPhaseAt);
  makerPhase_ = I32(b + kMakerPhaseAt);
  for (int p = 0; p < MAHJONG_MAXPLAYERS; ++p) {
    const uint8_t *q = b + kPlayersAt + 16 * p;
    // The values are given by position, so their order has to follow the member order of
    // MJPlayerRecord.
    players_[p] = {I32(q), I32(q + 4), I32(q + 8), GetLE16(q + 12), GetLE16(q + 14)};
  }
  return true;
}
