/*
 * Runs the state of a game whose board packs each square into one byte: letter number in bits 0-4,
 * owner in bits 5-6, new flag in bit 7, zero for empty. NewGame fills the bag and leaves no seat
 * to move; NextTurn then picks the seat and restarts the clock. Trace judges a tile move without
 * making it, and the setters change one field at a time. GetBlob and SetBlob turn the fields into
 * a byte record and back, with CheckBlob refusing a record whose parts contradict each other.
 */
#include "words/rules/VeriruState.h"
#include "words/rules/VeriruBytes.h"
#include "words/rules/VeriruHost.h"
#include <cstdio>
#include <cstring>

#define VERIRU_ASSERT(e) host_.Assert(e, "veriruState", __LINE__)

namespace {
// Copies of A to Z in one half of the bag, 200 in all. CheckBlob compares each saved half with
// this table, so a change here makes games saved before it fail the check.
const int kLetterCounts[26] = {16, 4, 7, 8, 24, 2, 6, 5, 16, 1, 2, 11, 5, 13, 12, 6, 1, 14, 19, 12, 7, 2, 2, 1, 3, 1};
constexpr int N = VERIRU_BOARD_DIMENSION;
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
// The winning scores a game can have: a custom one, or the default of 2 to 4 seats.
constexpr int kLowestTarget = 15, kHighestTarget = 500;
} // namespace

void VeriruState::Init(int turnSeconds) {
  gameCount = 0;
  turnSeconds_ = turnSeconds;
  turnTicksLeft = turnSeconds * 60;
}

void VeriruState::NewGame(int16_t target) {
  inProgress = 0;
  roundNumber = 1;
  currentSeat = -1;
  paused = 0;
  ++gameCount;
  FillBag();
  std::memset(board, 0, sizeof board);
  std::memset(rack, 0, sizeof rack);
  for (int seat = 0; seat < 4; ++seat)
    InitSeat(seat);
  // A target of -1 asks for the default: 2 seats give 70 - 20 = 50 points, 4 give 30. InitSeat has
  // to run first, as CountPlaying reads the flags it sets.
  targetScore = target == -1 ? int16_t(70 - 10 * CountPlaying()) : target;
}

void VeriruState::InitSeat(int seat) {
  VeriruSeat &s = seats[seat];
  s.score = 0;
  s.bonusCount = 0;
  s.passed = 0;
  s.playing = host_.IsSeated(seat) ? 1 : 0;
}

int VeriruState::CountPlaying() const {
  int n = 0;
  for (const VeriruSeat &s : seats)
    n += s.playing ? 1 : 0;
  return n;
}

// The first call after NewGame finds currentSeat at -1 and just picks who starts; inProgress turns
// 1 on a later call, when the turn moves on.
void VeriruState::NextTurn() {
  turnTicksLeft = turnSeconds_ * 60;
  if (currentSeat == -1) {
    // Random seats until a playing one; should every draw miss, the first playing seat.
    int seat = -1;
    for (int i = 0; i < 100 && seat < 0; ++i) {
      int drawn = host_.Random(4);
      if (seats[drawn].playing)
        seat = drawn;
    }
    for (int i = 0; i < 4 && seat < 0; ++i)
      if (seats[i].playing)
        seat = i;
    currentSeat = int8_t(seat < 0 ? 0 : seat);
    return;
  }
  currentSeat = int8_t(NextPlayingSeat(currentSeat));
  if (currentSeat == 0)
    ++roundNumber;
  inProgress = 1;
}

// Five steps go once round the table and past the start, so a lone playing seat gets itself back
// on the fourth step.
int VeriruState::NextPlayingSeat(int seat) {
  for (int i = 0; i < 5; ++i) {
    seat = (seat + 1) % 4;
    if (seats[seat].playing)
      return seat;
  }
  VERIRU_ASSERT("false");
  return seat;
}

int VeriruState::GetSquareType(VeriruSquare s) {
  if (!s.OnBoard())
    return 0;
  // The centre has to be tested first, since 6, 6 also meets the test for type 2.
  if (s.x == 6 && s.y == 6)
    return 3;
  if ((s.x == 0 || s.x == 6 || s.x == 12) && (s.y == 0 || s.y == 6 || s.y == 12))
    return 2;
  // Distances from the middle lines: square 2, 4 has dx 4 and dy 2, which add up to 6 and make it
  // type 1.
  int dx = s.x - 6 < 0 ? 6 - s.x : s.x - 6, dy = s.y - 6 < 0 ? 6 - s.y : s.y - 6;
  // The ring |dx| + |dy| = 6 without its four points on the middle lines.
  if (dx + dy == 6 && dx != 0 && dy != 0)
    return 1;
  return 0;
}

bool VeriruState::CheckSquare(VeriruSquare s) const { return s.OnBoard(); }

char VeriruState::GetLetter(VeriruSquare s) const {
  if (!s.OnBoard())
    return 0;
  uint8_t c = CellAt(s);
  // Letter numbers start at 1, so '@', the character before 'A', is the base: 3 gives 'C'.
  return c ? char('@' + (c & 31)) : 0;
}

void VeriruState::SetLetter(VeriruSquare s, char letter) {
  if (!IsLetter(letter) || !s.OnBoard()) {
    VERIRU_ASSERT("false");
    return;
  }
  Cell(s) = uint8_t((Cell(s) & ~31) | (letter - '@'));
}

int VeriruState::GetOwner(VeriruSquare s) const {
  if (!s.OnBoard() || !CellAt(s))
    return -1;
  // 0xC3 is a new 'C' of seat 2: 0xC3 >> 5 is 6, and 6 & 3 is 2.
  return (CellAt(s) >> 5) & 3;
}

void VeriruState::SetOwner(VeriruSquare s, int seat) {
  if (seat < 0 || seat > 3 || !s.OnBoard()) {
    VERIRU_ASSERT("false");
    return;
  }
  Cell(s) = uint8_t((Cell(s) & ~0x60) | (seat << 5));
}

bool VeriruState::IsNew(VeriruSquare s) const {
  // A letter in the rack counts as new. Code that steps over the edge to x -1 must therefore test
  // OnBoard first.
  if (s.InRack())
    return true;
  return s.OnBoard() && CellAt(s) && (CellAt(s) & 0x80);
}

void VeriruState::SetNew(VeriruSquare s, bool on) {
  if (!s.OnBoard())
    return;
  Cell(s) = uint8_t(on ? Cell(s) | 0x80 : Cell(s) & ~0x80);
}

bool VeriruState::IsFixed(VeriruSquare s) const { return s.OnBoard() && CellAt(s) && !(CellAt(s) & 0x80); }
bool VeriruState::IsEmpty(VeriruSquare s) const { return s.OnBoard() && CellAt(s) == 0; }

void VeriruState::ClearSquare(VeriruSquare s) {
  if (!s.OnBoard()) {
    VERIRU_ASSERT("square.x < VERIRU_BOARD_DIMENSION && square.y < VERIRU_BOARD_DIMENSION && square.x >= 0 && "
                  "square.y >= 0");
    return;
  }
  Cell(s) = 0;
}

bool VeriruState::IsBoardEmpty() const {
  for (uint8_t c : board)
    if (c)
      return false;
  return true;
}

// The bonus counts go with the tiles, because CheckBlob allows no more of them than fixed tiles on
// bonus squares. Scores, rack and bag stay.
void VeriruState::ClearBoard() {
  std::memset(board, 0, sizeof board);
  for (VeriruSeat &s : seats) {
    s.bonusCount = 0;
    s.passed = 0;
  }
}

int VeriruState::CountNewTiles() const {
  int n = 0;
  for (uint8_t c : board)
    n += (c & 0x80) ? 1 : 0;
  return n;
}

// Walks back to the first tile of the unbroken run, then forward to a gap or the edge. A direction
// other than WOD_HORIZONTAL is treated as vertical.
bool VeriruState::RunHasNewTile(VeriruSquare s, int direction) const {
  int dx = direction == WOD_HORIZONTAL ? 1 : 0, dy = 1 - dx;
  VeriruSquare p = s;
  while (true) {
    VeriruSquare b = MakeSquare(p.x - dx, p.y - dy);
    if (!b.OnBoard() || IsEmpty(b))
      break;
    p = b;
  }
  for (; p.OnBoard() && !IsEmpty(p); p = MakeSquare(p.x + dx, p.y + dy))
    if (IsNew(p))
      return true;
  return false;
}

// True when the S closes a line of at least two fixed letters, across or down; one direction is
// enough.
bool VeriruState::IsEndingS(VeriruSquare s) const {
  if (GetLetter(s) != 'S')
    return false;
  auto lineTest = [&](int dx, int dy, int pos) {
    // IsEmpty gives false off the board, so with pos 1 the missing square two back would pass for
    // a tile. The test of after needs its own edge case for the same reason.
    if (pos <= 1)
      return false;
    VeriruSquare before = MakeSquare(s.x - dx, s.y - dy), before2 = MakeSquare(s.x - 2 * dx, s.y - 2 * dy);
    VeriruSquare after = MakeSquare(s.x + dx, s.y + dy);
    if (!IsFixed(before) || IsEmpty(before2))
      return false;
    if (pos != N - 1 && !IsEmpty(after))
      return false;
    // Runs to the edge of the board, across gaps too, so a new tile anywhere earlier in the line
    // rules the S out.
    for (int i = 1; i <= pos; ++i)
      if (IsNew(MakeSquare(s.x - i * dx, s.y - i * dy)))
        return false;
    return true;
  };
  return lineTest(1, 0, s.x) || lineTest(0, 1, s.y);
}

int VeriruState::FindEmptyRackSlot() const {
  for (int i = 0; i < VERIRU_NUM_RACK_LETTERS; ++i)
    if (!rack[i])
      return i;
  return -1;
}

void VeriruState::ClearRackSlot(int slot) {
  if (slot < 0 || slot >= VERIRU_NUM_RACK_LETTERS) {
    VERIRU_ASSERT("false");
    return;
  }
  rack[slot] = 0;
}

void VeriruState::SetRackSlot(int slot, char letter) {
  if (slot >= 0 && slot < VERIRU_NUM_RACK_LETTERS && (letter == 0 || IsLetter(letter)))
    rack[slot] = letter;
}

void VeriruState::InsertInRack(char letter, int slot) {
  // A letter outside A-Z would corrupt the rack and the saved game: refused.
  if (!IsLetter(letter)) {
    VERIRU_ASSERT("letter >= 'A' && letter <= 'Z'");
    return;
  }
  if (slot < 0 || slot >= VERIRU_NUM_RACK_LETTERS) {
    VERIRU_ASSERT("false");
    return;
  }
  if (!rack[slot]) {
    rack[slot] = letter;
    return;
  }
  // The slot is taken, so letters shift towards the nearest gap, a gap on the right being
  // preferred. With a full rack nothing changes.
  int before = -1, after = -1;
  for (int i = 0; i < VERIRU_NUM_RACK_LETTERS; ++i) {
    if (rack[i])
      continue;
    if (i < slot)
      before = i;
    else if (after < 0)
      after = i;
  }
  if (after >= 0) {
    // Copies from the gap back to slot, so no letter is overwritten before it has moved: X put at
    // slot 1 of A B _ C gives A X B C.
    for (int i = after; i > slot; --i)
      rack[i] = rack[i - 1];
  } else if (before >= 0) {
    for (int i = before; i < slot; ++i)
      rack[i] = rack[i + 1];
  } else {
    VERIRU_ASSERT("false");
    return;
  }
  rack[slot] = letter;
}

void VeriruState::FillBag() {
  int n = 0;
  for (int copy = 0; copy < 2; ++copy)
    for (int l = 0; l < 26; ++l)
      for (int k = 0; k < kLetterCounts[l]; ++k)
        if (n < VERIRU_LETTER_BAG_SIZE)
          bag[n++] = char('A' + l);
  if (n != VERIRU_LETTER_BAG_SIZE)
    VERIRU_ASSERT("n == VERIRU_LETTER_BAG_SIZE");
  // Each half is shuffled within itself, so the first 200 letters drawn are exactly one copy of
  // the table, which CheckBlob relies on.
  for (int half = 0; half < 2; ++half)
    for (int pass = 0; pass < 10; ++pass)
      for (int i = half * 200; i < half * 200 + 200; ++i) {
        int j = half * 200 + host_.Random(200);
        char t = bag[i];
        bag[i] = bag[j];
        bag[j] = t;
      }
  bagPos = 0;
}

// Writes the refilled rack to out and leaves rack alone, yet bagPos moves on, so the caller has to
// store the new letters. With bagPos 398 and three gaps, two are filled, the third stays 0 and the
// result is false: the bag is used up.
bool VeriruState::FillRack(char out[VERIRU_NUM_RACK_LETTERS]) {
  for (int i = 0; i < VERIRU_NUM_RACK_LETTERS; ++i) {
    out[i] = rack[i];
    if (!out[i] && bagPos < VERIRU_LETTER_BAG_SIZE)
      out[i] = bag[bagPos++];
  }
  return bagPos < VERIRU_LETTER_BAG_SIZE;
}

void VeriruState::TraceFail(int check, int seat, char letter, VeriruSquare from, VeriruSquare to) {
  char line[200];
  std::snprintf(line, sizeof line,
                "file:%s; line:%d; seat:%d; letter:%c; from:%d,%d; to:%d,%d; rack:%x,%x,%x,%x,%x,%x,%x\n",
                "veriruState", check, seat, letter ? letter : '?', from.x, from.y, to.x, to.y, rack[0], rack[1],
                rack[2], rack[3], rack[4], rack[5], rack[6]);
  host_.Trace(line);
}

// Splits moves by where they start and end. Each failed test passes its own number to TraceFail,
// so a trace line names the test; dropping a tile where it was gives false without a trace. The
// rack is shared, so the owner is checked just for tiles taken from the board.
bool VeriruState::Trace(int seat, char letter, VeriruSquare from, VeriruSquare to) {
  if (seat < 0 || seat > 3 || !seats[seat].playing || !IsLetter(letter)) {
    VERIRU_ASSERT("false");
    return false;
  }
  auto slotOk = [](int s) { return s >= 0 && s < VERIRU_NUM_RACK_LETTERS; };
  auto fail = [&](int check) {
    TraceFail(check, seat, letter, from, to);
    return false;
  };
  if (from.InRack() && to.InRack()) {
    if (from.y == to.y)
      return false;
    if (!slotOk(from.y))
      return fail(1);
    if (!slotOk(to.y))
      return fail(2);
    if (rack[from.y] != letter)
      return fail(3);
    return true;
  }
  if (from.InRack()) {
    if (!slotOk(from.y) || rack[from.y] != letter)
      return fail(4);
    if (to.x < 0 || to.x >= N)
      return fail(5);
    if (to.y < 0 || to.y >= N)
      return fail(6);
    if (!IsEmpty(to))
      return fail(7);
    return true;
  }
  if (to.InRack()) {
    if (!slotOk(to.y) || rack[to.y])
      return fail(8);
    if (from.x < 0 || from.x >= N)
      return fail(9);
    if (from.y < 0 || from.y >= N)
      return fail(10);
    if (GetLetter(from) != letter || GetOwner(from) != seat || !IsNew(from))
      return fail(11);
    return true;
  }
  if (from == to)
    return false;
  if (!from.OnBoard())
    return fail(12);
  if (!to.OnBoard())
    return fail(13);
  if (GetLetter(from) != letter || GetOwner(from) != seat || !IsNew(from))
    return fail(14);
  if (!IsEmpty(to))
    return fail(15);
  return true;
}

// Bytes between the fields stay 0 from the memset, so equal states give equal records.
// turnSeconds_ is not stored: a loaded game keeps the turn length already set.
void VeriruState::GetBlob(uint8_t out[kBlobSize]) const {
  using namespace veriru;
  std::memset(out, 0, kBlobSize);
  Put32(out, int32_t(gameCount));
  out[4] = uint8_t(inProgress);
  out[5] = paused;
  out[6] = roundNumber;
  out[7] = uint8_t(currentSeat);
  Put16(out + 8, targetScore);
  std::memcpy(out + 10, board, sizeof board);
  std::memcpy(out + 179, rack, sizeof rack);
  std::memcpy(out + 186, bag, sizeof bag);
  Put32(out + 588, int32_t(bagPos));
  Put32(out + 592, turnTicksLeft);
  for (int i = 0; i < 4; ++i) {
    uint8_t *p = out + 596 + 12 * i;
    p[0] = seats[i].playing;
    Put16(p + 2, seats[i].score);
    p[4] = uint8_t(seats[i].bonusCount);
    p[5] = seats[i].passed;
    Put32(p + 8, int32_t(seats[i].lastAction));
  }
}

bool VeriruState::CheckBlob(const uint8_t *blob) {
  using namespace veriru;
  if (!blob)
    return false;
  int32_t bagPos = Get32(blob + 588);
  if (bagPos < 0 || bagPos > VERIRU_LETTER_BAG_SIZE)
    return false;
  int32_t ticks = Get32(blob + 592);
  // 240 * 60 is a clock of 240 seconds, or 14400 ticks.
  if (ticks < 0 || ticks > 240 * 60)
    return false;
  bool playing[4];
  int nPlaying = 0;
  for (int i = 0; i < 4; ++i) {
    const uint8_t *p = blob + 596 + 12 * i;
    if (p[0] > 1)
      return false;
    playing[i] = p[0] == 1;
    nPlaying += playing[i];
  }
  int8_t seat = int8_t(blob[7]);
  // The seat to move has to be a playing one; -1 passes as a game whose starter is not picked yet.
  if (seat < -1 || seat > 3 || (seat >= 0 && !playing[seat]))
    return false;
  if (blob[4] > 1 || blob[5] > 1)
    return false;
  if (blob[4] == 1 && nPlaying < 2)
    return false;
  const int target = Get16(blob + 8);
  if (target < kLowestTarget || target > kHighestTarget)
    return false;
  // Tiles: each of a playing seat, the new ones the mover's; a seat's points at least the
  // fixed tiles it holds, the bonus counts no more than the fixed tiles on bonus squares.
  int held[4] = {}, onBonus = 0, newTiles = 0, laid[26] = {};
  for (int i = 0; i < N * N; ++i) {
    uint8_t c = blob[10 + i];
    if (!c)
      continue;
    int letter = c & 31, owner = (c >> 5) & 3;
    if (letter < 1 || letter > 26 || !playing[owner])
      return false;
    ++laid[letter - 1];
    if (c & 0x80) {
      // With seat -1 no owner matches, so a record without a mover can hold no new tiles on the
      // board.
      if (owner != seat)
        return false;
      ++newTiles;
    } else {
      ++held[owner];
      // Cells are stored by x first, so i / N is x and i % N is y: cell 30 is x 2, y 4.
      onBonus += GetSquareType(MakeSquare(i / N, i % N)) == 1 ? 1 : 0;
    }
  }
  for (int i = 0; i < VERIRU_NUM_RACK_LETTERS; ++i) {
    char c = char(blob[179 + i]);
    if (c && !IsLetter(c))
      return false;
    if (c) {
      ++laid[c - 'A'];
      // Rack letters and new tiles on the board are counted together against the seven slots.
      ++newTiles;
    }
  }
  if (newTiles > VERIRU_NUM_RACK_LETTERS)
    return false;
  int bonusCounts = 0;
  for (int i = 0; i < 4; ++i) {
    const uint8_t *p = blob + 596 + 12 * i;
    const int score = Get16(p + 2), bonus = int8_t(p[4]);
    const int32_t action = Get32(p + 8);
    if (score < held[i] || bonus < 0 || p[5] > 1 || action < 0 || action > 2)
      return false;
    bonusCounts += bonus;
  }
  if (bonusCounts > onBonus)
    return false;
  // The bag: each half one copy of the letter table, shuffled; every tile out of it drawn.
  for (int half = 0; half < 2; ++half) {
    int count[26] = {};
    for (int i = 0; i < VERIRU_LETTER_BAG_SIZE / 2; ++i) {
      char c = char(blob[186 + half * VERIRU_LETTER_BAG_SIZE / 2 + i]);
      if (!IsLetter(c))
        return false;
      ++count[c - 'A'];
    }
    if (std::memcmp(count, kLetterCounts, sizeof count) != 0)
      return false;
  }
  int drawn[26] = {};
  for (int i = 0; i < bagPos; ++i)
    ++drawn[blob[186 + i] - 'A'];
  // Fewer is fine, as ClearBoard takes tiles away for good; more would mean a letter that was not
  // drawn.
  for (int l = 0; l < 26; ++l)
    if (laid[l] > drawn[l])
      return false;
  return true;
}

bool VeriruState::SetBlob(const uint8_t *blob) {
  using namespace veriru;
  if (!CheckBlob(blob))
    return false;
  gameCount = uint32_t(Get32(blob));
  inProgress = int8_t(blob[4]);
  paused = blob[5];
  roundNumber = blob[6];
  currentSeat = int8_t(blob[7]);
  targetScore = Get16(blob + 8);
  std::memcpy(board, blob + 10, sizeof board);
  std::memcpy(rack, blob + 179, sizeof rack);
  std::memcpy(bag, blob + 186, sizeof bag);
  bagPos = uint32_t(Get32(blob + 588));
  turnTicksLeft = Get32(blob + 592);
  for (int i = 0; i < 4; ++i) {
    const uint8_t *p = blob + 596 + 12 * i;
    seats[i].playing = p[0];
    seats[i].score = Get16(p + 2);
    seats[i].bonusCount = int8_t(p[4]);
    seats[i].passed = p[5];
    seats[i].lastAction = uint32_t(Get32(p + 8));
  }
  return true;
}
