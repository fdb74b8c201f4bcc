/*
 * Moves tiles between pool, hands and board by changing each tile's location byte, and works out
 * counts, scores and the winner from those bytes when asked. A turn is tried on the working board
 * and rack; CommitBoard and CommitRack make it count, while the two Reset methods go back to the
 * committed state. The committed board lives in board_, not in the record's board array, which
 * CommitBoard does not write. Setup must run before the board and rack methods, as it creates the
 * objects they use.
 */
#include "rummysquares/rules/RumState.h"
#include "rummysquares/rules/RumHost.h"
#include "rummysquares/rules/RumSettings.h"
#include "common/SaturatingAdd.h"

#include <algorithm>
#include <cstring>

RumMoveList gRumMoveList;

namespace {
const char *const kSource = "Board/rummyCubesState";
bool ValidTile(int32_t tile) { return tile >= 0 && tile < RUM_NUM_TILES; }
} // namespace

RumState::RumState() {
  // Until the first save the snapshot is an empty board, not tile 0 in every cell.
  std::fill(std::begin(snapshot_), std::end(snapshot_), -1);
}

void RumState::Setup() {
  WriteRumDefaults(record.settings);
  ClearRumStatistics(record.settings);
  record.setupCount = 0;
  // The geometry comes first because both grids are given its pointer. Objects from an earlier
  // Setup are kept and only cleared.
  if (!geometry_)
    geometry_ = std::make_unique<RumGridUI>();
  if (!board_)
    board_ = std::make_unique<RumGrid>(this, geometry_.get());
  if (!working_)
    working_ = std::make_unique<RumGrid>(this, geometry_.get());
  if (!rack_)
    rack_ = std::make_unique<RumRack>();
  board_->Clear();
  working_->Clear();
  rack_->Clear();
  Init();
}

void RumState::Init() {
  std::memcpy(record.settings, RumHost::Settings(), RUM_SETTINGS_SIZE);
  // These bytes get fixed values in the record, whatever the host's block holds; the skill in byte
  // 0 and the statistics come through as copied.
  record.settings[2] = 2;
  record.settings[3] = 0;
  std::memset(record.settings + 4, 0, 4);
  record.settings[8] = 0;
  record.comment = -1;
  record.commentSeat = -1;
  record.zero2344 = 0;
  record.setupCount = 1;
  record.zero36 = 0;
  record.round = -1;
  record.currentSeat = 0;
  record.passes = 0;
  for (RumPlayerRecord &p : record.players) {
    p.melded = 0;
    p.status = 0;
    p.zero = 0;
  }
  for (int t = 0; t < RUM_NUM_TILES; ++t) {
    RumTile &tile = record.tiles[t];
    tile.location = RUM_IN_POOL;
    tile.x = RumHost::RandomInRange(500, 600);
    tile.y = RumHost::RandomInRange(375, 440);
    if (t < 104) {
      // Tiles 0 to 103 are two runs through 52 faces. Tile 5 gives value 5 / 4 + 1 = 2 and colour
      // 1, and tile 57 gives the same face. Tiles 104 and 105 are the jokers.
      tile.value = static_cast<uint8_t>((t / 4) % 13 + 1);
      tile.colour = static_cast<uint8_t>(t % 4);
    } else {
      tile.value = RUM_JOKER_VALUE;
      tile.colour = RUM_JOKER_COLOUR;
    }
    tile.unused = 0;
  }
  std::fill(std::begin(record.rack), std::end(record.rack), -1);
  std::fill(std::begin(record.board), std::end(record.board), -1);
  if (board_)
    board_->Clear();
}

void RumState::Deal() {
  // Whole tile records are swapped, so an id takes on another face. Every tile must still be in
  // the pool: ids already in a rack or on the board would change under it. Dealing then takes the
  // lowest pool id each time, so the order comes from this shuffle alone.
  for (int pass = 0; pass < 4; ++pass)
    for (int i = 0; i < RUM_NUM_TILES; ++i)
      std::swap(record.tiles[i], record.tiles[RumHost::Random(RUM_NUM_TILES)]);
  const int n = GetNumPlayers();
  for (int seat = 0; seat < n; ++seat)
    DealTiles(seat, RUM_HAND_SIZE);
}

int RumState::GetValue(int32_t tile) const {
  RUM_ASSERT(ValidTile(tile), kSource);
  return ValidTile(tile) ? record.tiles[tile].value : -1;
}

int RumState::GetColour(int32_t tile) const {
  RUM_ASSERT(ValidTile(tile), kSource);
  return ValidTile(tile) ? record.tiles[tile].colour : -1;
}

int RumState::GetTileX(int32_t tile) const { return ValidTile(tile) ? record.tiles[tile].x : 0; }
int RumState::GetTileY(int32_t tile) const { return ValidTile(tile) ? record.tiles[tile].y : 0; }

int RumState::GetSortKey(int32_t tile) const {
  // The range is tested first because IsJoker asserts on a bad id. Key 52 comes after every real
  // face, whose keys run from 0 to 51.
  if (!ValidTile(tile) || IsJoker(tile))
    return 52;
  // Sorts the colours in the order 0, 3, 1, 2, with 13 keys each. Value 5 of colour 3 gives 4 + 13
  // = 17.
  static const int kColourBase[4] = {0, 26, 39, 13};
  const int colour = GetColour(tile);
  return GetValue(tile) - 1 + (colour >= 0 && colour < 4 ? kColourBase[colour] : 0);
}

bool RumState::IsTileInPool(int32_t tile) const { return ValidTile(tile) && record.tiles[tile].location == RUM_IN_POOL; }
bool RumState::IsTileOnBoard(int32_t tile) const {
  return ValidTile(tile) && record.tiles[tile].location == RUM_ON_BOARD;
}
bool RumState::IsTileInHand(int seat, int32_t tile) const {
  return ValidTile(tile) && record.tiles[tile].location == seat;
}

int RumState::CountPoolTiles() const {
  int n = 0;
  for (const RumTile &t : record.tiles)
    n += t.location == RUM_IN_POOL;
  return n;
}

int RumState::CountTiles(int seat) const {
  int n = 0;
  for (const RumTile &t : record.tiles)
    n += t.location == seat;
  return n;
}

int32_t RumState::GetPoolTile() const {
  for (int t = 0; t < RUM_NUM_TILES; ++t)
    if (record.tiles[t].location == RUM_IN_POOL)
      return t;
  return -1;
}

int RumState::GetHand(int seat, int32_t *list) const {
  int n = 0;
  for (int t = 0; t < RUM_NUM_TILES; ++t)
    if (record.tiles[t].location == seat)
      list[n++] = t;
  // The caller's list needs room for RUM_NUM_TILES entries however small the hand is, as the rest
  // is filled with -1.
  for (int i = n; i < RUM_NUM_TILES; ++i)
    list[i] = -1;
  return n;
}

void RumState::GiveTile(int32_t tile, int seat) {
  RUM_ASSERT(tile >= 0 && tile < RUM_NUM_TILES, kSource);
  if (!ValidTile(tile))
    return;
  record.tiles[tile].location = static_cast<uint8_t>(seat);
  // Only seat 0 has rack cells; another seat's hand is known by the location byte alone.
  if (seat != 0)
    return;
  // Takes the first free cell. With a full rack the tile would belong to seat 0 without a cell,
  // which IsConsistent rejects, so DealTiles checks for room first.
  for (int i = 0; i < RUM_RACK_NUMCELLS; ++i)
    if (record.rack[i] == -1) {
      record.rack[i] = tile;
      record.tiles[tile].x = RumRack::CellX(i % RUM_RACK_NUMCOLS);
      record.tiles[tile].y = RumRack::CellY(i / RUM_RACK_NUMCOLS);
      return;
    }
}

RumRack RumState::GetCommittedRack() const {
  RumRack rack;
  std::copy(std::begin(record.rack), std::end(record.rack), rack.cells);
  return rack;
}

void RumState::SortRack() {
  int32_t hand[RUM_NUM_TILES];
  const int n = GetHand(0, hand);
  // The hand's cells are emptied first; GiveTile then fills the first free cell each time, so the
  // order of the calls below becomes the order on the rack. Jokers match no colour or value in the
  // loops and go last.
  for (int i = 0; i < n; ++i)
    for (int32_t &c : record.rack)
      if (c == hand[i])
        c = -1;
  for (int colour = 0; colour < 4; ++colour)
    for (int value = 1; value <= 13; ++value)
      for (int i = 0; i < n; ++i)
        if (GetColour(hand[i]) == colour && GetValue(hand[i]) == value)
          GiveTile(hand[i], 0);
  for (int i = 0; i < n; ++i)
    if (IsJoker(hand[i]))
      GiveTile(hand[i], 0);
}

bool RumState::DealTiles(int seat, int count) {
  for (int k = 0; k < count; ++k) {
    // A tile the full rack cannot take stays in the pool.
    if (seat == 0 && GetCommittedRack().IsFull())
      return false;
    const int32_t t = GetPoolTile();
    // Tiles dealt before the pool ran out stay with the seat, and the count of passes is left as
    // it was.
    if (t == -1)
      return false;
    GiveTile(t, seat);
  }
  // Only a deal of a whole hand sorts the rack, so drawing a single tile leaves the person's
  // arrangement alone.
  if (seat == 0 && count == RUM_HAND_SIZE)
    SortRack();
  record.passes = 0;
  return true;
}

int RumState::GetNumPlayers() const { return RumHost::NumPlayers(); }

void RumState::SetPlayerStatus(int seat, int status) {
  if (seat < 0 || seat >= RUM_MAX_PLAYERS)
    return;
  record.players[seat].status = static_cast<uint8_t>(status);
  // Playing tiles ends a row of passes and drawing or passing adds to it; any other status leaves
  // the count alone.
  if (status == 1)
    record.passes = 0;
  else if (status == 2)
    CountUp(record.passes);
}

int RumState::NextSeat(int seat) const {
  const int n = GetNumPlayers();
  return n > 0 ? (seat + 1) % n : 0;
}

void RumState::NextTurn() {
  record.currentSeat = static_cast<uint8_t>(NextSeat(record.currentSeat));
  // The round counts on when the turn comes back to seat 0: with three seats the turn goes 0, 1,
  // 2, 0.
  if (record.currentSeat == 0)
    CountUp(record.round);
}

int RumState::NextFirstPlayer() {
  // The first call gives seat 0 and later calls the seat after. Init does not reset this, so the
  // first seat moves on from game to game.
  firstSeat_ = firstSeat_ < 0 ? 0 : NextSeat(firstSeat_);
  return firstSeat_;
}

bool RumState::IsCurrentPlayerHuman() const { return RumHost::IsHuman(record.currentSeat); }

int RumState::GetScore(int seat) const {
  int score = 0;
  // Tiles left in hand count against the seat: a 5, a 12 and a joker give -47. An empty hand
  // scores 0, the best possible.
  for (const RumTile &t : record.tiles)
    if (t.location == seat)
      score -= t.colour == RUM_JOKER_COLOUR ? 30 : t.value;
  return score;
}

int RumState::GetWinner() const {
  const int n = GetNumPlayers();
  // While the pool has tiles, only an empty hand wins. Once it is empty the highest score wins,
  // and a tie goes to the lower seat because the test is strict: -12, -5, -5 gives seat 1.
  if (CountPoolTiles() > 0) {
    for (int seat = 0; seat < n; ++seat)
      if (CountTiles(seat) == 0)
        return seat;
    return -1;
  }
  int best = -1;
  for (int seat = 0; seat < n; ++seat)
    if (best < 0 || GetScore(seat) > GetScore(best))
      best = seat;
  return best;
}

bool RumState::IsGameOver() const {
  // Must come first: before the deal every hand is empty, and GetWinner would name seat 0.
  if (IsAtStart())
    return false;
  return CountPoolTiles() == 0 || GetWinner() != -1;
}

bool RumState::IsAtStart() const {
  if (IsPoolFull())
    return true;
  const int n = GetNumPlayers();
  // The game also counts as at its start until every seated human has had a turn.
  for (int seat = 0; seat < n; ++seat)
    if (!RumHost::IsEmpty(seat) && RumHost::IsHuman(seat) && record.players[seat].status == 0)
      return true;
  return false;
}

int RumState::GetSkillSetting() { return ReadRumSettings(RumHost::Settings()).skill; }
void RumState::SetSkillSetting(int skill) { SetRumSkill(RumHost::Settings(), skill); }

void RumState::QueueComment(int situation, int seat) {
  record.comment = situation;
  record.commentSeat = seat;
}

int RumState::CountNewTiles(const RumSet &set) const {
  int n = 0;
  const int len = set.GetLength();
  for (int i = 0; i < len; ++i)
    n += !board_->HasTile(set.tiles[i]);
  return n;
}

int RumState::CountNewWorkingTiles(const RumSet &set) const {
  int n = 0;
  const int len = set.GetLength();
  // Unlike CountNewTiles, this leaves out tiles that are not on the working board.
  for (int i = 0; i < len; ++i)
    n += working_->HasTile(set.tiles[i]) && !board_->HasTile(set.tiles[i]);
  return n;
}

// Compares counts only, so tiles merely rearranged on the board do not show here but do in
// IsBoardChanged.
bool RumState::HasAddedTiles() const { return working_->CountTiles() != board_->CountTiles(); }
bool RumState::IsBoardChanged() const { return !working_->SameCells(*board_); }
void RumState::ResetWorkingBoard() { working_->CopyCells(*board_); }

void RumState::CommitBoard() {
  // Must run before the boards are copied: newly laid tiles are found by their absence from the
  // committed board, and afterwards none would be absent. Their rack cells are emptied so that no
  // tile is in two places.
  for (int i = 0; i < RUM_GRID_NUMCELLS; ++i) {
    const int32_t t = working_->cells[i];
    if (t != -1 && !board_->HasTile(t))
      for (int32_t &c : record.rack)
        if (c == t)
          c = -1;
  }
  board_->CopyCells(*working_);
  for (int i = 0; i < RUM_GRID_NUMCELLS; ++i) {
    const int32_t t = board_->cells[i];
    if (t == -1)
      continue;
    RUM_ASSERT(ValidTile(t), kSource);
    if (!ValidTile(t))
      continue;
    record.tiles[t].x = board_->GetCellX(i);
    record.tiles[t].y = board_->GetCellY(i);
    record.tiles[t].location = RUM_ON_BOARD;
  }
}

void RumState::ResetWorkingRack() { std::copy(std::begin(record.rack), std::end(record.rack), rack_->cells); }

void RumState::CommitRack() {
  // Replaces the whole committed rack. Only picture positions are updated; tile locations stay as
  // they are.
  std::copy(std::begin(rack_->cells), std::end(rack_->cells), record.rack);
  for (int i = 0; i < RUM_RACK_NUMCELLS; ++i)
    if (ValidTile(record.rack[i])) {
      record.tiles[record.rack[i]].x = RumRack::CellX(i % RUM_RACK_NUMCOLS);
      record.tiles[record.rack[i]].y = RumRack::CellY(i / RUM_RACK_NUMCOLS);
    }
}

bool RumState::HasMovedTiles() const {
  // A tile laid on the working board keeps location 0 until CommitBoard, so one that is seat 0's
  // but missing from the working rack has been moved this turn.
  for (int t = 0; t < RUM_NUM_TILES; ++t)
    if (record.tiles[t].location == 0 && !rack_->HasTile(t))
      return true;
  return false;
}

void RumState::ReturnMovedTiles() {
  for (int t = 0; t < RUM_NUM_TILES; ++t)
    if (record.tiles[t].location == 0 && !rack_->HasTile(t)) {
      working_->RemoveTile(t);
      rack_->AddTile(t);
    }
}

void RumState::SaveBoardSnapshot() { std::copy(std::begin(working_->cells), std::end(working_->cells), snapshot_); }
void RumState::RestoreBoardSnapshot() { std::copy(std::begin(snapshot_), std::end(snapshot_), working_->cells); }
// Writes into saved, which RecordTurnStart overwrites whole, so it has to come after that call.
// LoadBoard reads from record, not from saved.
void RumState::StoreBoard() { std::copy(std::begin(board_->cells), std::end(board_->cells), saved.board); }
void RumState::LoadBoard() { std::copy(std::begin(record.board), std::end(record.board), board_->cells); }

bool RumState::IsConsistent() const {
  // Counts the places where each tile is found; every count must end at exactly 1. A 0 means a
  // tile of seat 0 without a rack cell or a board tile without a board cell, a 2 the same tile in
  // two cells.
  int places[RUM_NUM_TILES] = {};
  for (int i = 0; i < RUM_GRID_NUMCELLS; ++i) {
    const int32_t t = board_->cells[i];
    if (t == -1)
      continue;
    if (!ValidTile(t) || record.tiles[t].location != RUM_ON_BOARD)
      return false;
    ++places[t];
  }
  for (int32_t t : record.rack) {
    if (t == -1)
      continue;
    if (!ValidTile(t) || record.tiles[t].location != 0)
      return false;
    ++places[t];
  }
  const int n = GetNumPlayers();
  for (int t = 0; t < RUM_NUM_TILES; ++t) {
    const int location = record.tiles[t].location;
    // Pool tiles and other seats' tiles have no cell, so the location itself is their place. Seat
    // 0 and the board were counted through their cells above. With three players a tile at
    // location 3 fails.
    if (location == RUM_IN_POOL || (location > 0 && location < n))
      ++places[t];
    else if (location != 0 && location != RUM_ON_BOARD)
      return false;
    if (places[t] != 1)
      return false;
  }
  return board_->IsValid();
}
