/*
 * Packs the game state and the saved game into fixed-offset byte records, unpacks them, and
 * decides whether a record may be restored. The board look-ups rest on one cell format: the low
 * five bits hold a letter 1 to 26 or a special space 27 to 30, and the high three bits of a letter
 * hold its owner or the start-word mark. Read copies values without judging them, so bytes from
 * outside must pass Check first. The saved game's Check runs the state's Check before its own
 * tests and relies on the ranges that one has established.
 */
#include "doublecross/rules/DblCrossState.h"

#include "doublecross/rules/DblCrossBytes.h"
#include "doublecross/rules/DblCrossServer.h"
#include "doublecross/rules/DblCrossTile.h"

#include <cstring>

using namespace dblbytes;

bool DblCrossState::IsLetter(int x, int y) const { return OnBoard(x, y) && CellIsLetter(Cell(x, y)); }

char DblCrossState::Letter(int x, int y) const {
  // Masking drops the owner bits: cell 0x21 is player 1's tile with letter 1, giving 'A'.
  return IsLetter(x, y) ? static_cast<char>('A' - 1 + (Cell(x, y) & 0x1F)) : 0;
}

bool DblCrossState::IsStable(int x, int y) const {
  if (!OnBoard(x, y))
    return false;
  // Stable flags are packed row by row, highest bit first. Square (3, 1) is cell 18, so its flag
  // is in byte 2 under mask 0x20.
  int i = y * DBLCROSS_SIZE + x;
  return (stable[i / 8] >> (7 - i % 8)) & 1;
}

void DblCrossState::SetStable(int x, int y, bool on) {
  // No range test here, unlike IsStable: the caller must pass a square on the board, or the index
  // leaves the array.
  int i = y * DBLCROSS_SIZE + x;
  uint8_t bit = static_cast<uint8_t>(1 << (7 - i % 8));
  stable[i / 8] = static_cast<uint8_t>(on ? stable[i / 8] | bit : stable[i / 8] & ~bit);
}

int DblCrossState::RackCount(int p) const {
  int n = 0;
  for (char c : rack[p])
    n += c >= 'A' && c <= 'Z';
  return n;
}

int DblCrossState::PlayerOfColour(int c) const {
  for (int p = 0; p < numPlayers && p < 4; ++p)
    if (colour[p] == c)
      return p;
  return -1;
}

int FindSpecial(const DblCrossState &s, int x, int y) {
  // The cell decides first: once a letter or nothing stands on the square, the answer is -1 even
  // if the table still lists a special there. Off the board Cell reports a block, so that case is
  // excluded separately.
  if (!DblCrossState::OnBoard(x, y) || (s.Cell(x, y) & 0x1F) <= 26)
    return -1;
  for (int k = 0; k < DBLCROSS_SPECIALS; ++k)
    if (s.special[k].x == x && s.special[k].y == y)
      return k;
  return -1;
}

int TileOwner(const DblCrossState &s, int x, int y) {
  if (!s.IsLetter(x, y) || FindSpecial(s, x, y) >= 0)
    return -1;
  // Player p's tiles carry p in the top three bits, so player 0's have none set. Start-word
  // letters carry 0xC0, which matches no player and gives -1.
  int high = s.Cell(x, y) & 0xE0;
  for (int p = 0; p < 4; ++p)
    if (high == p << 5)
      return p;
  return -1;
}

int TileColour(const DblCrossState &s, int x, int y) {
  int owner = TileOwner(s, x, y);
  return owner >= 0 ? s.colour[owner] : 0;
}

void DblCrossState::Write(uint8_t *b) const {
  // Clearing first makes the gaps between fields, such as bytes 9 and 293 to 295, zero in every
  // record. The offsets here and in Read must change together.
  std::memset(b, 0, DBLCROSS_STATE_SIZE);
  Put16(b, 0, static_cast<uint16_t>(numPlayers));
  Put16(b, 2, static_cast<uint16_t>(curPlayer));
  Put16(b, 4, timeLimit);
  b[6] = minWordSize;
  b[7] = gameOver;
  b[8] = turnEnd;
  Put16(b, 10, gamePhase);
  Put16(b, 12, static_cast<uint16_t>(bagCount));
  b[14] = multiplier;
  std::memcpy(b + 15, board, DBLCROSS_CELLS);
  std::memcpy(b + 240, stable, 29);
  std::memcpy(b + 269, rack, 24);
  for (int p = 0; p < 4; ++p) {
    Put32(b, 296 + 4 * p, drawn[p]);
    Put32(b, 312 + 4 * p, score[p]);
    Put32(b, 328 + 4 * p, colour[p]);
    b[344 + p] = playerKind[p];
    b[348 + p] = skill[p];
  }
  Put32(b, 352, stabX);
  Put32(b, 356, stabY);
  for (int k = 0; k < DBLCROSS_SPECIALS; ++k) {
    b[360 + 3 * k] = special[k].x;
    b[361 + 3 * k] = special[k].y;
    b[362 + 3 * k] = static_cast<uint8_t>(special[k].kind);
  }
  std::memcpy(b + 549, bombRack, 8);
}

void DblCrossState::Read(const uint8_t *b) {
  numPlayers = I16(b, 0);
  curPlayer = I16(b, 2);
  timeLimit = U16(b, 4);
  minWordSize = b[6];
  gameOver = b[7];
  turnEnd = b[8];
  gamePhase = U16(b, 10);
  bagCount = I16(b, 12);
  multiplier = b[14];
  std::memcpy(board, b + 15, DBLCROSS_CELLS);
  std::memcpy(stable, b + 240, 29);
  std::memcpy(rack, b + 269, 24);
  for (int p = 0; p < 4; ++p) {
    drawn[p] = I32(b, 296 + 4 * p);
    score[p] = I32(b, 312 + 4 * p);
    colour[p] = I32(b, 328 + 4 * p);
    playerKind[p] = b[344 + p];
    skill[p] = b[348 + p];
  }
  stabX = I32(b, 352);
  stabY = I32(b, 356);
  for (int k = 0; k < DBLCROSS_SPECIALS; ++k)
    special[k] = {b[360 + 3 * k], b[361 + 3 * k], static_cast<char>(b[362 + 3 * k])};
  std::memcpy(bombRack, b + 549, 8);
}

namespace {

bool ValidKind(char k) {
  return (k >= '+' && k <= '.') || k == '/' || k == '0' || k == '1' || k == '\'' || k == '$' || k == '&';
}

uint8_t CellOfKind(char k) {
  if (k == '$')
    return DBL_BONUS_SPACE;
  if (k == '&')
    return DBL_MYSTERY_SPACE;
  if (k == '\'')
    return DBL_BLOCK_SPACE;
  return DBL_BOMB_SPACE;
}

int BoardLetters(const DblCrossState &s) {
  int n = 0;
  for (uint8_t c : s.board)
    n += CellIsLetter(c);
  return n;
}

// Above what a game can score: at most 116 tiles are laid and made stable, each play making
// two words of at most 15 letters and each removal's check a few more, doubled at most.
const int32_t kMostScore = 99999;
// The end of the game takes a point for each unstable letter, with no floor.
const int32_t kLeastScore = -DBLCROSS_TILES;

// Special k below 4 must stand on corner k, so the order of this table is part of the record
// format.
const int kCorners[4][2] = {{0, 0}, {14, 0}, {14, 14}, {0, 14}};

// The kinds the deal puts at special index k: the coloured bombs in the corners, directional
// bombs, blocks, bonuses, mysteries, then the grid's blocks.
bool KindFitsIndex(int k, const DblCrossSpecial &sp) {
  // The index ranges are 0-3, 4-8, 9-12, 13-20, 21-26 and 27-62. The tests run in order, so only
  // 21 to 26 reach the last line; the saved game's mystery outcomes depend on that same range.
  const char kind = sp.kind;
  if (k < 4)
    return kind >= '+' && kind <= '.' && sp.x == kCorners[k][0] && sp.y == kCorners[k][1];
  if (k <= 8)
    return kind == '/' || kind == '0' || kind == '1';
  if (k <= 12 || k >= 27)
    return kind == '\'';
  if (k <= 20)
    return kind == '$';
  return kind == '&';
}

} // namespace

bool DblCrossState::Check(const uint8_t *b) {
  DblCrossState s;
  s.Read(b);
  // The player count is checked before anything else because the seat, cell and rack tests below
  // use it as their bound.
  const int n = s.numPlayers;
  if (n < 2 || n > 4 || s.curPlayer < 0 || s.curPlayer >= n)
    return false;
  if (s.timeLimit != 0 && s.timeLimit != 30 && s.timeLimit != 45 && s.timeLimit != 60)
    return false;
  if ((s.minWordSize != 3 && s.minWordSize != 4) || s.gameOver > 1 || s.turnEnd > 2)
    return false;
  if (s.bagCount < 0 || s.bagCount > DBLCROSS_TILES || (s.multiplier != 1 && s.multiplier != 2))
    return false;
  if (s.gamePhase > 2) // dealt, in progress, ended
    return false;
  unsigned colours = 0;
  for (int p = 0; p < 4; ++p) {
    // Seats from n up must be empty: kind 0xFF and only '-' in rack and bomb slots. Their colours
    // must still be 1 to 4 but may repeat, as only seated players are tested for duplicates.
    bool seated = p < n;
    if (s.colour[p] < 1 || s.colour[p] > 4 || s.drawn[p] < 0 || s.drawn[p] > 6)
      return false;
    if (s.score[p] < kLeastScore || s.score[p] > kMostScore)
      return false;
    if (seated) {
      if (colours & (1u << s.colour[p]))
        return false;
      colours |= 1u << s.colour[p];
      if (s.playerKind[p] > 1 || s.skill[p] < 1 || s.skill[p] > 3)
        return false;
    } else if (s.playerKind[p] != 0xFF || !((s.skill[p] >= 1 && s.skill[p] <= 3) || s.skill[p] == 0xFF)) {
      return false;
    }
    // A free slot is '-', not NUL, so a default-constructed state with its zeroed racks does not
    // pass.
    for (char c : s.rack[p])
      if (!(c == '-' || (seated && c >= 'A' && c <= 'Z')))
        return false;
    for (char c : s.bombRack[p])
      if (!(c == '-' || (seated && (c == 'N' || c == 'E' || c == 'A'))))
        return false;
  }
  for (uint8_t c : s.board) {
    // Special spaces must have no high bits. A letter needs the start-word mark or a seated owner:
    // with two players, 0x41 names player 2 and is refused.
    if (c == 0 || (c >= DBL_BOMB_SPACE && c <= DBL_BLOCK_SPACE))
      continue;
    int high = c & 0xE0;
    if (!CellIsLetter(c) || (high != DBL_START_WORD_BITS && (high >> 5) >= n))
      return false;
  }
  // Stable bits only on letters, and on every letter of the start word; none past the board.
  for (int i = 0; i < DBLCROSS_CELLS; ++i) {
    const bool stable = s.IsStable(i % 15, i / 15);
    if ((stable && !CellIsLetter(s.board[i])) ||
        (!stable && CellIsLetter(s.board[i]) && (s.board[i] & 0xE0) == DBL_START_WORD_BITS))
      return false;
  }
  // 225 flags fill 28 bytes and one bit of the last byte, its highest; the other seven must stay
  // clear.
  if (s.stable[28] & 0x7F)
    return false;
  bool taken[DBLCROSS_CELLS] = {};
  for (int k = 0; k < DBLCROSS_SPECIALS; ++k) {
    const DblCrossSpecial &sp = s.special[k];
    // An unused entry has all three bytes at 255; a partly filled one goes on to the tests below
    // and fails on its position or kind.
    if (sp.x == 255 && sp.y == 255 && static_cast<uint8_t>(sp.kind) == 255)
      continue;
    // The taken test keeps two entries off one square; FindSpecial returns the first match, so a
    // second would never be found.
    if (!OnBoard(sp.x, sp.y) || !ValidKind(sp.kind) || !KindFitsIndex(k, sp) || taken[sp.y * DBLCROSS_SIZE + sp.x])
      return false;
    taken[sp.y * DBLCROSS_SIZE + sp.x] = true;
  }
  // Every special cell is listed with its kind.
  for (int i = 0; i < DBLCROSS_CELLS; ++i) {
    // The check runs from board to table only. A listed special whose square now holds a letter,
    // or nothing, is accepted.
    uint8_t c = s.board[i];
    if (c < DBL_BOMB_SPACE || c > DBL_BLOCK_SPACE)
      continue;
    int k = FindSpecial(s, i % 15, i / 15);
    if (k < 0 || CellOfKind(s.special[k].kind) != c)
      return false;
  }
  // The square a play stabilised with both its words is reported and cleared within the play.
  if (s.stabX != -1 || s.stabY != -1)
    return false;
  // Counts board and racks only. The bag's letters are added in DblCrossSavedState::Check, as this
  // record has just their number.
  int tiles = BoardLetters(s);
  for (int p = 0; p < n; ++p)
    tiles += s.RackCount(p);
  return tiles <= DBLCROSS_TILES;
}

void DblCrossSavedState::Write(uint8_t *b) const {
  std::memset(b, 0, DBLCROSS_SAVED_SIZE);
  Put16(b, 0, bonusValue);
  Put16(b, 2, bonusIndex);
  b[4] = canContinue;
  b[5] = placedThisTurn;
  Put16(b, 6, static_cast<uint16_t>(outOfTiles));
  Put16(b, 8, emptySlots);
  state.Write(b + 12);
  Put16(b, 572, timeLeft);
  for (int k = 0; k < 6; ++k)
    Put16(b, 574 + 2 * k, mysteryOutcome[k]);
  std::memcpy(b + 586, bag, sizeof bag);
  // The last byte is forced to NUL here and in Read, so the bag always ends as a C string.
  b[DBLCROSS_SAVED_SIZE - 1] = 0;
}

void DblCrossSavedState::Read(const uint8_t *b) {
  bonusValue = U16(b, 0);
  bonusIndex = U16(b, 2);
  canContinue = b[4];
  placedThisTurn = b[5];
  outOfTiles = I16(b, 6);
  emptySlots = U16(b, 8);
  state.Read(b + 12);
  timeLeft = U16(b, 572);
  for (int k = 0; k < 6; ++k)
    mysteryOutcome[k] = U16(b, 574 + 2 * k);
  std::memcpy(bag, b + 586, sizeof bag);
  bag[sizeof bag - 1] = 0;
}

bool DblCrossSavedState::Check(const uint8_t *blob, int size) {
  // The order matters: null and size are ruled out before the embedded state is read at offset 12.
  if (!blob || size != DBLCROSS_SAVED_SIZE || !DblCrossState::Check(blob + 12))
    return false;
  DblCrossSavedState s;
  s.Read(blob);
  // Bonus clamps its index, so without this limit an index of 9 with the top rung's value would
  // pass the comparison below.
  if (s.bonusIndex > 7 || s.canContinue > 1 || s.placedThisTurn > 1 || s.emptySlots > 6)
    return false;
  if (s.outOfTiles < -1 || s.outOfTiles >= s.state.numPlayers)
    return false;
  if (s.bonusValue != DblCrossValueTable().Bonus(s.bonusIndex) || s.timeLeft > 60 * 60)
    return false;
  for (uint16_t o : s.mysteryOutcome)
    if (o > 19 && o != 0xFFFF)
      return false;
  // A mystery space still on the board has the outcome drawn for it at the deal.
  for (int k = 21; k <= 26; ++k) {
    // Specials 21 to 26 pair with outcomes 0 to 5. Once the space is gone from the board, its
    // outcome may be 0xFFFF.
    const DblCrossSpecial &sp = s.state.special[k];
    if (!sp.Empty() && s.state.Cell(sp.x, sp.y) == DBL_MYSTERY_SPACE && s.mysteryOutcome[k - 21] > 19)
      return false;
  }
  const uint8_t *bag = blob + 586;
  int letters = 0;
  // Stops at the first NUL or after the bag's 118 bytes. The limit of 116 letters then guarantees
  // that a NUL was found.
  while (letters < 118 && bag[letters] != 0) {
    if (bag[letters] < 'A' || bag[letters] > 'Z')
      return false;
    ++letters;
  }
  if (letters > DBLCROSS_TILES)
    return false;
  // No letter more often on the board, the racks and in the bag than the game has tiles of it.
  int counts[26] = {};
  // Start-word letters count too, as they come from the same set. There is one Q, so a Q on the
  // board and another in the bag make 2 and the game is refused.
  for (int i = 0; i < letters; ++i)
    ++counts[bag[i] - 'A'];
  for (uint8_t c : s.state.board)
    if (CellIsLetter(c))
      ++counts[(c & 0x1F) - 1];
  for (int p = 0; p < s.state.numPlayers; ++p)
    for (char c : s.state.rack[p])
      if (c >= 'A' && c <= 'Z')
        ++counts[c - 'A'];
  for (int l = 0; l < 26; ++l)
    if (counts[l] > DblCrossTileStore::kLetterCounts[l])
      return false;
  return true;
}
