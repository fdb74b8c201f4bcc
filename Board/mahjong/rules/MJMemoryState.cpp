/*
 * Runs a memory game for one or two players: it deals pairs face by face, tracks whose turn it is,
 * takes matched tiles off, decides the end and turns the position into a 192-byte blob and back.
 * NewGame leaves the round at 0 and the board empty; NewRound must follow, which deals and calls
 * StartTurn to pick the player. Tiles are then marked as selected, IsMatch judges the marked pair
 * and RemoveMatch flags it as removed. The match and turn totals are not raised here, so the
 * caller counts them through SetMatches and SetTurns. Host calls and one shared set of hooks
 * supply the player count, random numbers, options and sound.
 */
#include "mahjong/rules/MJMemoryState.h"
#include "common/LittleEndian.h"
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MemoryTilesSettings.h"
#include "common/SaturatingAdd.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {
const char kSource[] = "MahjongMemoryState";
// 36 cells of 4 bytes run from 24 up to 168, and two records of 12 bytes run from there to 192,
// which is kMemorySaveSize.
const int kCellsAt = 24, kPlayersAt = 168, kTripletSound = 4018;

// One set serves every state object. The constructor already asks seatHolds through Init, so hooks
// set later do not affect which records that first clearing touched.
MJMemoryHooks gHooks;

// One entry makes two tiles, so the tables of 8, 12 and 18 entries fill 16, 24 and 36 cells.
const uint8_t kSmall[] = {0, 13, 26, 27, 31, 33, 34, 36};
const uint8_t kMedium[] = {2, 8, 9, 15, 19, 23, 32, 33, 34, 36, 38, 40};
const uint8_t kLarge[] = {1, 4, 7, 11, 14, 17, 18, 21, 24, 28, 30, 31, 32, 33, 34, 36, 38, 40};

MemoryTilesSettings Options() { return ReadMemorySettings(gHooks.settings ? gHooks.settings() : nullptr); }

// Reports a failed condition and hands it back; the caller decides whether to stop or carry on.
bool Check(bool ok, const char *expression) {
  if (!ok)
    MahjongHost::Assert(expression, kSource, 0);
  return ok;
}

int16_t S16(const uint8_t *p) { return static_cast<int16_t>(GetLE16(p)); }
int32_t S32(const uint8_t *p) { return static_cast<int32_t>(GetLE32(p)); }
} // namespace

void MJMemoryState::SetHooks(const MJMemoryHooks &hooks) { gHooks = hooks; }

void MJMemoryState::Init() {
  matchFactors_[0] = 4.0f, matchFactors_[1] = 8.0f, matchFactors_[2] = 14.0f;
  gamesStarted_ = 0;
  round_ = 0;
  fresh_ = 1;
  ClearSeatedRecords();
  phase_ = 0;
  // Last, because the copy is written from the fields set above.
  RefreshSavedCopy();
}

// A seat that is not held keeps its record.
void MJMemoryState::ClearSeatedRecords() {
  for (int p = 0; p < kMaxPlayers; ++p)
    if (gHooks.seatHolds ? gHooks.seatHolds(p) : p < GetNumPlayersInGame())
      players_[p] = {};
}

void MJMemoryState::NewGame() {
  CountUp(gamesStarted_);
  round_ = 0;
  fresh_ = 1;
  ClearSeatedRecords();
  ClearBoard();
  phase_ = 0;
}

// The round is raised before StartTurn, which tests for round 1, and the zero turn count tells
// StartTurn to choose an opening player instead of passing the turn on.
void MJMemoryState::NewRound() {
  CountUp(round_);
  turnCount_ = 0;
  currentPlayer_ = -1;
  Deal();
  StartTurn();
}

void MJMemoryState::StartTurn() {
  if (turnCount_ == 0) {
    // With two players the opening seat is drawn at random in round 1 and alternates afterwards:
    // if seat 0 opened round 1, seat 1 opens round 2.
    if (round_ != 1 && (IsPeekOn() || GetNumPlayersInGame() == 2))
      currentPlayer_ = static_cast<int8_t>(GetOtherFirstPlayer());
    else
      currentPlayer_ = static_cast<int8_t>(MahjongHost::Random(GetNumPlayersInGame()));
    firstPlayer_ = currentPlayer_;
  } else {
    currentPlayer_ = static_cast<int8_t>(GetNextPlayer(currentPlayer_));
  }
  CountUp(turnCount_);
  // A run therefore covers only the matches made since the turn began.
  run_ = 0;
  ClearSelections();
}

std::span<const uint8_t> MJMemoryState::PairTable(int deckIndex) {
  if (deckIndex == 0)
    return kSmall;
  if (deckIndex == 1)
    return kMedium;
  return kLarge;
}

void MJMemoryState::Deal() {
  ClearBoard();
  const int columns = GetColumns(), rows = GetRows();
  int k = 0;
  for (uint8_t e : PairTable(GetDeckIndex())) {
    // Entries below 34 give two equal tiles, so 13 deals 14 and 14. From 34 on an entry gives two
    // neighbouring faces that match as a group, so 34 deals 35 and 36, and 36 deals 37 and 38.
    const int faces[2] = {e + 1, e < 34 ? e + 1 : e + 2};
    for (int face : faces) {
      // Keeps a grid smaller than its table from being overrun; the remaining entries then place
      // nothing.
      if (k >= columns * rows)
        break;
      cells_[k / columns][k % columns].face = static_cast<int16_t>(face);
      ++k;
    }
  }
  Shuffle();
}

// Each pass walks from the last cell down and swaps it with one at or before it, relying on
// Random(i + 1) staying within 0 to i. Only faces move, so the flags must already be clear, as
// they are after ClearBoard. In a 4 x 4 deck index 7 is row 1, column 3.
void MJMemoryState::Shuffle() {
  const int columns = GetColumns(), n = columns * GetRows();
  for (int pass = 0; pass < 5; ++pass)
    for (int i = n - 1; i >= 1; --i) {
      const int j = MahjongHost::Random(i + 1);
      std::swap(cells_[i / columns][i % columns].face, cells_[j / columns][j % columns].face);
    }
}

// Clears all 36 cells, not just the current deck, so a small deal after a large one leaves no old
// faces outside its rectangle; IsValidBlob would refuse those.
void MJMemoryState::ClearBoard() {
  for (auto &row : cells_)
    for (MJMemoryCell &c : row)
      c = {};
}

void MJMemoryState::ClearSelections() {
  for (auto &row : cells_)
    for (MJMemoryCell &c : row)
      c.selected = 0;
}

// The bound is the 6 x 6 storage, not the deck in play, so a cell beyond a smaller deck is valid
// and holds face 0. Storage is indexed by row first.
MJMemoryCell *MJMemoryState::Cell(int x, int y) {
  return Check(IsValidTile({x, y}), "IsValidTile(tile)") ? &cells_[y][x] : nullptr;
}

const MJMemoryCell *MJMemoryState::Cell(int x, int y) const {
  return Check(IsValidTile({x, y}), "IsValidTile(tile)") ? &cells_[y][x] : nullptr;
}

int MJMemoryState::GetTileFace(int x, int y) const {
  const MJMemoryCell *c = Cell(x, y);
  return c ? c->face : 0;
}

void MJMemoryState::SetTileFace(int x, int y, int face) {
  if (MJMemoryCell *c = Cell(x, y))
    c->face = static_cast<int16_t>(face);
}

bool MJMemoryState::IsTileRemoved(int x, int y) const {
  const MJMemoryCell *c = Cell(x, y);
  return c && c->removed;
}

void MJMemoryState::SetTileRemoved(int x, int y, bool removed) {
  if (MJMemoryCell *c = Cell(x, y))
    c->removed = removed ? 1 : 0;
}

bool MJMemoryState::IsTileSelected(int x, int y) const {
  const MJMemoryCell *c = Cell(x, y);
  return c && c->selected;
}

void MJMemoryState::SetTileSelected(int x, int y, bool selected) {
  if (MJMemoryCell *c = Cell(x, y))
    c->selected = selected ? 1 : 0;
}

// Scans row by row, so first is the upper or left tile, not the one picked first. A missing tile
// stays at -1, -1, and a third selection is reported and ignored.
void MJMemoryState::GetSelectedTiles(MJMemoryPoint &first, MJMemoryPoint &second) const {
  first = second = {};
  for (int y = 0; y < MJ_MEMORY_MAX_DIMENSION; ++y)
    for (int x = 0; x < MJ_MEMORY_MAX_DIMENSION; ++x) {
      if (!cells_[y][x].selected)
        continue;
      if (first.x < 0)
        first = {x, y};
      else if (second.x < 0)
        second = {x, y};
      else
        Check(false, "false");
    }
}

// Looks at the removed flag and not at the face, so an undealt 4 x 4 board counts 16 tiles, not 0.
int MJMemoryState::CountTilesLeft() const {
  int n = 0;
  const int columns = GetColumns(), rows = GetRows();
  for (int y = 0; y < rows && y < MJ_MEMORY_MAX_DIMENSION; ++y)
    for (int x = 0; x < columns && x < MJ_MEMORY_MAX_DIMENSION; ++x)
      n += cells_[y][x].removed == 0;
  return n;
}

int MJMemoryState::GetNumPlayersInGame() const { return MahjongHost::PlayerCount(); }

// Refuses -1, the value NewRound sets for the moment before a player is chosen.
void MJMemoryState::SetCurrentPlayer(int newPlayer) {
  if (Check(newPlayer >= 0 && newPlayer < kMaxPlayers, "newPlayer >= 0 && newPlayer < MAHJONG_MAXPLAYERS"))
    currentPlayer_ = static_cast<int8_t>(newPlayer);
}

void MJMemoryState::SetFirstPlayer(int player) {
  Check(player < GetNumPlayersInGame(), "player < GetNumPlayersInGame()");
  firstPlayer_ = static_cast<int8_t>(player);
}

int MJMemoryState::GetOtherFirstPlayer() const {
  Check(GetNumPlayersInGame() == 2, "GetNumPlayersInGame() == 2");
  return firstPlayer_ > 0 ? 0 : 1;
}

// Seat 1 and a solo player both go to 0, and -1 also gives 0.
int MJMemoryState::GetNextPlayer(int p) const { return p + 1 >= kMaxPlayers || GetNumPlayersInGame() == 1 ? 0 : p + 1; }

void MJMemoryState::SetRun(int n) { run_ = n < 0 ? SaturatingAdd(run_, 1) : static_cast<int16_t>(n); }

MJMemoryPlayerRecord *MJMemoryState::Record(int p) {
  return Check(p >= 0 && p < kMaxPlayers, "p >= 0 && p < MAHJONG_MAXPLAYERS") ? &players_[p] : nullptr;
}

const MJMemoryPlayerRecord *MJMemoryState::Record(int p) const {
  return Check(p >= 0 && p < kMaxPlayers, "p >= 0 && p < MAHJONG_MAXPLAYERS") ? &players_[p] : nullptr;
}

namespace {
// Only -1 adds one, while SetRun and SetBestRun do so for anything below 0. Another negative would
// be stored as it is, and IsValidBlob refuses a record holding one.
void Count(int16_t &field, int n) { field = n == -1 ? SaturatingAdd(field, 1) : static_cast<int16_t>(n); }
} // namespace

int MJMemoryState::GetMatches(int p) const { return Record(p) ? Record(p)->matches : 0; }
void MJMemoryState::SetMatches(int p, int n) {
  if (MJMemoryPlayerRecord *r = Record(p))
    Count(r->matches, n);
}
int MJMemoryState::GetTurns(int p) const { return Record(p) ? Record(p)->turns : 0; }
void MJMemoryState::SetTurns(int p, int n) {
  if (MJMemoryPlayerRecord *r = Record(p))
    Count(r->turns, n);
}
int MJMemoryState::GetTriplets(int p) const { return Record(p) ? Record(p)->triplets : 0; }
void MJMemoryState::SetTriplets(int p, int n) {
  if (MJMemoryPlayerRecord *r = Record(p))
    Count(r->triplets, n);
}
int MJMemoryState::GetBestRun(int p) const { return Record(p) ? Record(p)->bestRun : 0; }
void MJMemoryState::SetBestRun(int p, int n) {
  MJMemoryPlayerRecord *r = Record(p);
  if (!r)
    return;
  r->bestRun = n < 0 ? SaturatingAdd(r->bestRun, 1) : static_cast<int16_t>(n);
  // The kept best only rises here: after a run of 5, setting 2 leaves it at 5. Clearing the record
  // resets both.
  if (r->bestRun > r->bestRunKept)
    r->bestRunKept = r->bestRun;
}
int MJMemoryState::GetBestRunEver(int p) const { return Record(p) ? Record(p)->bestRunKept : 0; }

bool MJMemoryState::IsPeekOn() const { return Options().peek != 0; }
int MJMemoryState::GetTileSet() const { return static_cast<int>(Options().tileSet); }
int MJMemoryState::GetPairsToWin() const { return Options().pairsToWin; }
// A damaged block may name any grid: the deal, the shuffle and the counts stay on the cells.
int MJMemoryState::GetColumns() const { return std::clamp<int>(Options().columns, 1, MJ_MEMORY_MAX_DIMENSION); }
int MJMemoryState::GetRows() const { return std::clamp<int>(Options().rows, 1, MJ_MEMORY_MAX_DIMENSION); }

// The index picks both the pair table and the match factor, so the two stay in step. A size other
// than 16, 24 or 36 is reported and uses the large deck.
int MJMemoryState::GetDeckIndex() const {
  const int deckSize = GetColumns() * GetRows();
  if (deckSize == 16)
    return 0;
  if (deckSize == 24)
    return 1;
  Check(deckSize == 36, "deckSize == 36");
  return 2;
}

float MJMemoryState::GetMatchFactor() const { return matchFactors_[GetDeckIndex()]; }

bool MJMemoryState::IsBlackoutRound() const { return IsPeekOn() && GetNumPlayersInGame() == 2 && round_ % 3 == 0; }

// Faces 35 to 38 match one another, as do 39 to 42; the rest need an equal face. So 35 matches 38
// but not 39.
bool MJMemoryState::FacesMatch(int a, int b) {
  return a == b || (a >= 35 && a <= 38 && b >= 35 && b <= 38) || (a >= 39 && a <= 42 && b >= 39 && b <= 42);
}

bool MJMemoryState::IsMatch() const {
  MJMemoryPoint first, second;
  GetSelectedTiles(first, second);
  if (first.x < 0 || second.x < 0)
    return false;
  return FacesMatch(cells_[first.y][first.x].face, cells_[second.y][second.x].face);
}

// Does not compare the faces, so call IsMatch first. The tiles keep their faces, which the blob
// check needs, and stay selected until ClearSelections. Runs and triplets are kept in solo games
// only.
void MJMemoryState::RemoveMatch(MJMemoryPoint tile1, MJMemoryPoint tile2) {
  if (!Check(IsValidTile(tile1) && IsValidTile(tile2), "IsValidTile(tile1) && IsValidTile(tile2)"))
    return;
  Check(IsTileSelected(tile1.x, tile1.y) && IsTileSelected(tile2.x, tile2.y),
        "IsTileSelected(tile1) && IsTileSelected(tile2)");
  SetTileRemoved(tile1.x, tile1.y, true);
  SetTileRemoved(tile2.x, tile2.y, true);
  if (GetNumPlayersInGame() != 1)
    return;
  CountUp(run_);
  // Matches 3, 6 and 9 of an unbroken run each earn a triplet.
  if (run_ % 3 == 0) {
    SetTriplets(currentPlayer_ >= 0 ? currentPlayer_ : 0, -1);
    if (gHooks.playSound)
      gHooks.playSound(kTripletSound);
  }
  if (run_ > GetBestRun(0))
    SetBestRun(0, run_);
}

// A solo game ends with an empty board. With two players only the pairs target ends it, so a
// cleared board calls for another round.
bool MJMemoryState::IsGameOver() const {
  if (GetNumPlayersInGame() == 1)
    return CountTilesLeft() == 0;
  return players_[0].matches >= GetPairsToWin() || players_[1].matches >= GetPairsToWin();
}

// 2 means a tie: the target is reached and both have equal matches.
uint8_t MJMemoryState::GetWinner() const {
  if (!IsGameOver())
    return 255;
  if (GetNumPlayersInGame() == 1)
    return 0;
  if (players_[0].matches == players_[1].matches)
    return 2;
  return players_[1].matches > players_[0].matches ? 1 : 0;
}

// A miss costs half a match and a triplet adds one and a half. In the 16-tile deck, with factor 4,
// 8 matches in 11 turns with 2 triplets give 32 - 6 + 12 = 38. Many misses can take the score
// below 0.
int MJMemoryState::GetScore() const {
  Check(GetNumPlayersInGame() == 1, "GetNumPlayersInGame() == 1");
  const float f = GetMatchFactor();
  const double score = players_[0].matches * static_cast<double>(f) - GetMisses(0) * (f / 2.0) +
                       players_[0].triplets * (1.5 * f);
  return static_cast<int>(score);
}

void MJMemoryState::Save(uint8_t *b) const {
  // Zeroes the gaps at bytes 15, 18 and 19, so equal positions give equal blobs.
  std::memset(b, 0, kMemorySaveSize);
  PutLE32(b, gamesStarted_);
  PutLE32(b + 4, static_cast<uint32_t>(round_));
  PutLE32(b + 8, static_cast<uint32_t>(turnCount_));
  b[12] = fresh_;
  b[13] = static_cast<uint8_t>(currentPlayer_);
  b[14] = static_cast<uint8_t>(firstPlayer_);
  PutLE16(b + 16, static_cast<uint16_t>(run_));
  PutLE32(b + 20, static_cast<uint32_t>(phase_));
  for (int y = 0; y < MJ_MEMORY_MAX_DIMENSION; ++y)
    for (int x = 0; x < MJ_MEMORY_MAX_DIMENSION; ++x) {
      // Six cells of 4 bytes make a row of 24, so column 2 of row 1 starts at 24 + 24 + 8 = 56.
      uint8_t *c = b + kCellsAt + 24 * y + 4 * x;
      PutLE16(c, static_cast<uint16_t>(cells_[y][x].face));
      c[2] = cells_[y][x].removed;
      c[3] = cells_[y][x].selected;
    }
  for (int p = 0; p < kMaxPlayers; ++p) {
    const MJMemoryPlayerRecord &r = players_[p];
    // Load lists the fields in this same order; change both together.
    const int16_t fields[] = {r.matches, r.turns, r.triplets, r.reserved, r.bestRun, r.bestRunKept};
    for (int i = 0; i < 6; ++i)
      PutLE16(b + kPlayersAt + 12 * p + 2 * i, static_cast<uint16_t>(fields[i]));
  }
}

void MJMemoryState::RefreshSavedCopy() { Save(savedCopy_.data()); }

bool MJMemoryState::IsValidBlob(std::span<const uint8_t> blob) {
  if (blob.size() < static_cast<size_t>(kMemorySaveSize))
    return false;
  const uint8_t *b = blob.data();
  const int8_t current = static_cast<int8_t>(b[13]), first = static_cast<int8_t>(b[14]);
  // A current player of -1 is allowed. The run stops at 18 because the largest deck has 18 pairs.
  if (S32(b + 4) < 0 || S32(b + 8) < 0 || b[12] > 1 || current < -1 || current > 1 || first < 0 || first > 1 ||
      S16(b + 16) < 0 || S16(b + 16) > 18 || S32(b + 20) < 0 || S32(b + 20) > 6)
    return false;
  // Faces 0..42 and flags 0/1; at most two selected; the faces fill one deck's rectangle
  // (removed tiles keep theirs), or none before the first deal.
  int selected = 0, widest = 0, deepest = 0, faces = 0;
  for (int y = 0; y < MJ_MEMORY_MAX_DIMENSION; ++y)
    for (int x = 0; x < MJ_MEMORY_MAX_DIMENSION; ++x) {
      const uint8_t *c = b + kCellsAt + 24 * y + 4 * x;
      const int16_t face = S16(c);
      if (face < 0 || face > 42 || c[2] > 1 || c[3] > 1)
        return false;
      selected += c[3];
      if (face != 0)
        widest = std::max(widest, x + 1), deepest = std::max(deepest, y + 1), ++faces;
    }
  // The faces must span 4 x 4, 6 x 4 or 6 x 6 from the top-left corner, and their number must
  // equal that area, so a hole is refused: 15 faces spanning 4 x 4 fail.
  const bool deck = (widest == 0 && deepest == 0) || (widest == 4 && deepest == 4) || (widest == 6 && deepest == 4) ||
                    (widest == 6 && deepest == 6);
  if (selected > 2 || !deck || faces != widest * deepest)
    return false;
  if (faces != 0) {
    // The deck's own faces, dealt in pairs; removed tiles leave in matching pairs, and the
    // cells past the deck hold nothing.
    std::array<int, 43> left{};
    for (uint8_t e : PairTable(faces == 16 ? 0 : faces == 24 ? 1 : 2)) {
      ++left[e + 1u];
      ++left[e < 34 ? e + 1u : e + 2u];
    }
    std::array<int, 43> removed{};
    for (int y = 0; y < MJ_MEMORY_MAX_DIMENSION; ++y)
      for (int x = 0; x < MJ_MEMORY_MAX_DIMENSION; ++x) {
        const uint8_t *c = b + kCellsAt + 24 * y + 4 * x;
        const int16_t face = S16(c);
        // Each face uses up one of the deck's tiles. As the totals are already equal, no face
        // running below 0 means the deck is exact.
        if (face == 0 ? c[2] || c[3] : --left[static_cast<size_t>(face)] < 0)
          return false;
        removed[static_cast<size_t>(face)] += c[2];
      }
    for (int face = 1; face <= 34; ++face)
      if (removed[static_cast<size_t>(face)] % 2)
        return false;
    // Within a group the faces are summed, because 35 may leave with 38 and make each count odd by
    // itself.
    if ((removed[35] + removed[36] + removed[37] + removed[38]) % 2 ||
        (removed[39] + removed[40] + removed[41] + removed[42]) % 2)
      return false;
  }
  for (int p = 0; p < kMaxPlayers; ++p)
    for (int i = 0; i < 6; ++i)
      if (S16(b + kPlayersAt + 12 * p + 2 * i) < 0)
        return false;
  return true;
}

// The whole blob is checked before the first field is written. The grid size is not stored:
// CountTilesLeft and GetDeckIndex go by the current options, which must name the grid that was
// dealt.
bool MJMemoryState::Load(std::span<const uint8_t> blob) {
  if (!IsValidBlob(blob))
    return false;
  const uint8_t *b = blob.data();
  gamesStarted_ = GetLE32(b);
  round_ = S32(b + 4);
  turnCount_ = S32(b + 8);
  fresh_ = b[12];
  currentPlayer_ = static_cast<int8_t>(b[13]);
  firstPlayer_ = static_cast<int8_t>(b[14]);
  run_ = S16(b + 16);
  phase_ = S32(b + 20);
  for (int y = 0; y < MJ_MEMORY_MAX_DIMENSION; ++y)
    for (int x = 0; x < MJ_MEMORY_MAX_DIMENSION; ++x) {
      const uint8_t *c = b + kCellsAt + 24 * y + 4 * x;
      cells_[y][x] = {S16(c), c[2], c[3]};
    }
  for (int p = 0; p < kMaxPlayers; ++p) {
    MJMemoryPlayerRecord &r = players_[p];
    int16_t *fields[] = {&r.matches, &r.turns, &r.triplets, &r.reserved, &r.bestRun, &r.bestRunKept};
    for (int i = 0; i < 6; ++i)
      *fields[i] = S16(b + kPlayersAt + 12 * p + 2 * i);
  }
  RefreshSavedCopy();
  return true;
}
