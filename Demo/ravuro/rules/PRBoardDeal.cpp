// How a board gets its pieces: the built-in boards of rounds 1 to 4, the board sections of
// "VADADA.INI", the generated boards, the copy for the second racer, and the dealt kinds.
#include "Demo/ravuro/rules/PRBoard.h"
#include "Demo/ravuro/rules/PRIniFile.h"

#include <cstring>

using namespace ravuro;

namespace {
// One string for each of rows 0 to 10, one character per cell, read by BuildRowCode. A digit is a
// colour, P a wipe-out piece and a dash an empty cell. The first index is the round less one.
const char *const kBuiltIn[4][11] = {
    {"00112244", "00112244", "55566777", "5566677-", "33333333", "--------", "--------", "--------", "--------",
     "--------", "--------"},
    {"---00---", "---00---", "00123000", "---56---", "00650000", "--------", "-00--00-", "-00--00-", "--------",
     "--------", "--------"},
    {"1234567P", "-----444", "-----444", "--------", "-----555", "-----555", "--------", "---33333", "--------",
     "--------", "--------"},
    {"76444467", "--3322--", "--1234--", "--------", "--------", "--------", "--------", "--------", "--------",
     "--------", "--------"},
};
// The first three kinds become the current, next and third pieces. Each list needs its -1, because
// C++ fills the unused entries with 0, which is a valid colour. Round 4 deals two bombs, 3, 2 and
// a wild card, then goes over to ChooseNextKind.
const int kBuiltInOrder[4][10] = {
    {3, 5, 7, 6, 0, 4, 1, 2, -1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
    {4, 5, 4, 5, 4, 5, 3, -1},
    {kBomb, kBomb, 3, 2, kWild, -1},
};
} // namespace

// The piece comes back hidden and without a position; the caller sets both.
std::unique_ptr<PRPiece> PRBoard::NewPiece(int kind, bool randomCel) {
  auto piece = std::make_unique<PRPiece>(kind, pieceStyle);
  if (randomCel)
    piece->cel = host_->RandomInRange(piece->GetFirstCel(), piece->GetLastCel());
  piece->priority = 3000;
  return piece;
}

// A position off the board is ignored, and a piece the cell refuses is destroyed at once, so
// callers are not told that nothing was placed.
void PRBoard::PlaceNew(int row, int column, int kind, bool randomCel) {
  PRGrid *g = GetGrid(row, column);
  if (!g)
    return;
  std::unique_ptr<PRPiece> piece = NewPiece(kind, randomCel);
  piece->shown = true;
  g->SetPiece(std::move(piece)); // a taken cell keeps its piece
}

// Only a listed kind moves orderIndex on. The limit of 256 covers a full list, which has no -1 at
// its end.
int PRBoard::NextDealtKind(bool useOrder) {
  if (useOrder && orderIndex < 256 && orderList[orderIndex] != -1)
    return orderList[orderIndex++];
  return ChooseNextKind();
}

// The dealing order matters, as the first listed kind must go to the piece that is shot first.
// Highlights come last because they depend on the current piece's kind.
void PRBoard::DealWaiting() {
  currentPiece = NewPiece(NextDealtKind(true), false);
  currentPiece->x = x_ + 129, currentPiece->y = y_ + 366, currentPiece->shown = true;
  nextPiece = NewPiece(NextDealtKind(true), false);
  nextPiece->x = x_ + kWaitingX[playerIndex + 2], nextPiece->y = y_ + 366, nextPiece->shown = true;
  thirdPiece = NewPiece(NextDealtKind(true), false);
  thirdPiece->x = x_ + kWaitingX[playerIndex], thirdPiece->y = y_ + 366, thirdPiece->shown = true;
  UpdatePreview();
  UpdateHighlights();
}

void PRBoard::NewBoard(bool retry) {
  orderIndex = 0;
  for (int &k : orderList)
    k = -1;
  ceilingSeconds = -1;
  // Counted before the board is chosen, so the first board is round 1. It goes up on a retry too.
  round++;
  // Reads from the section the file stands at, which after a loaded board is that board's own
  // section, so boards form a chain.
  if (!retry && readNextBoard && ini_) {
    char name[PRIniFile::kNameLength + 1];
    ini_->GetText("NextBoard", "None", name, sizeof name);
    std::strcpy(nextBoardName, name);
  }
  bool generated = false;
  if (!roundsMode) {
    generated = std::strcmp(nextBoardName, "None") == 0;
  } else {
    if (nextBoardUnset) {
      if (round == 1)
        std::strcpy(nextBoardName, "100");
      else if (round == 5)
        std::strcpy(nextBoardName, "200");
      else if (round == 14)
        std::strcpy(nextBoardName, "300");
    }
    // Rounds 1 to 4 are never picked for generation here; they reach the built-in boards only when
    // LoadBoard finds no usable rows.
    if (round >= 5 && round <= 13 && host_->RandomInRange(1, 100) < randomI)
      generated = true;
    else if (round >= 14 && host_->RandomInRange(1, 100) < randomH)
      generated = true;
    // Keeps the unused name for a later round. If round 5 is generated while the name is 200,
    // round 6 does not read a new name and loads 200 if its own roll allows.
    if (generated)
      readNextBoard = false;
  }
  if (generated) {
    MakeRandomBoard();
  } else {
    readNextBoard = true;
    if (ini_)
      ini_->SetSection(nextBoardName);
    LoadBoard();
  }
  DealWaiting();
}

// Characters with no meaning here leave their cell empty, and columns past 7 are dropped by
// PlaceNew.
void PRBoard::BuildRowCode(int row, const char *code) {
  const size_t length = strnlen(code, PRIniFile::kRowLength);
  const int shift = prRows[row]->GetShift();
  for (size_t c = 0; c < length; c++) {
    const char ch = code[c];
    if (ch >= '0' && ch <= '7') {
      PlaceNew(row, int(c), ch - '0', true);
    } else if (ch == 'B') {
      PlaceNew(row, int(c), kBomb, false);
    } else if (ch == 'P' && roundsMode) {
      // A wipe-out piece may stand only at column 0 of an unshifted row or column 7 of a shifted
      // one, and only if the other end is not also P. So "1234567P" places it when the row is
      // shifted, while "P------P" places none.
      const bool edge = (c == 0 && shift == 0) || (c == 7 && shift == 1);
      const size_t otherEnd = c == 0 ? 7 : 0;
      const bool otherP = otherEnd < length && code[otherEnd] == 'P';
      if (edge && !otherP)
        PlaceNew(row, int(c), kWipe, true);
    }
  }
}

void PRBoard::LoadBoard() {
  if (!ini_) {
    MakeRandomBoard();
    return;
  }
  for (int r = 0; r <= kLastDropRow; r++) {
    char key[16], row[PRIniFile::kNameLength + 1];
    std::snprintf(key, sizeof key, "Row%d", r + 1);
    ini_->GetText(key, "None", row, sizeof row);
    // One missing row gives up the whole section. If Row5 is absent, MakeRandomBoard first removes
    // what Row1 to Row4 had placed.
    if (std::strcmp(row, "None") == 0) {
      MakeRandomBoard();
      return;
    }
    BuildRowCode(r, row);
  }
  char order[PRIniFile::kOrderLength + 1];
  ini_->GetText("Order", "None", order, sizeof order);
  // Other characters are skipped without using an entry, so "3,5B" becomes 3, 5 and kBomb. No end
  // mark is written; the list relies on NewBoard having filled it with -1. The ceiling time is
  // read only together with an order.
  if (std::strcmp(order, "None") != 0) {
    int n = 0;
    for (const char *p = order; *p && n < 256; p++) {
      if (*p >= '0' && *p <= '7')
        orderList[n++] = *p - '0';
      else if (*p == 'B')
        orderList[n++] = kBomb;
      else if (*p == 'W')
        orderList[n++] = kWild;
    }
    orderIndex = 0;
    ceilingSeconds = ini_->GetCeiling();
  }
  UpdateLinks();
}

void PRBoard::RemoveAllPieces() {
  if (busy)
    return;
  // The highlight list holds plain piece pointers. It is emptied before the pieces are destroyed,
  // since a new piece could get an old address and have its cel lowered by mistake.
  ClearHighlights();
  for (auto &row : prRows)
    for (PRGrid &g : row->cells)
      g.RemovePiece();
  UpdatePreview();
  UpdateHighlights();
}

void PRBoard::MakeRandomBoard() {
  ClearHighlights();
  for (auto &row : prRows)
    for (PRGrid &g : row->cells)
      g.RemovePiece();
  UpdateLinks();
  if (roundsMode) {
    if (round <= 4)
      MakeBoard();
    else if (round <= 13)
      MakeIntermediateBoard();
    else
      MakeAdvancedBoard();
    return;
  }
  // Fills the top four rows completely. Below row 0, a roll up to 25 copies the kind straight
  // above, which always touches the cell, and 26 to 50 copies the one up and to the left. A roll
  // of 30 at row 2, column 5 copies row 1, column 4.
  for (int r = 0; r < 4; r++)
    for (int c = 0; c < kColumns; c++) {
      const int d = host_->RandomInRange(1, 100);
      if (d <= 25 && r > 0)
        PlaceNew(r, c, GetGrid(r - 1, c)->Kind() >= 0 ? GetGrid(r - 1, c)->Kind() : host_->RandomNumber(kColours), true);
      else if (d <= 50 && r > 0 && c > 0 && GetGrid(r - 1, c - 1)->HasPiece())
        PlaceNew(r, c, GetGrid(r - 1, c - 1)->Kind(), true);
      else
        PlaceNew(r, c, host_->RandomNumber(kColours), true);
    }
}

void PRBoard::MakeBoard() {
  host_->Trace("Making Beginner Random Board\n");
  // Rounds outside 1 to 4 take the nearest board, so the tables are never read out of range.
  const int b = round < 1 ? 0 : round > 4 ? 3 : round - 1;
  for (int r = 0; r <= kLastDropRow; r++)
    BuildRowCode(r, kBuiltIn[b][r]);
  for (int i = 0; i < 10 && kBuiltInOrder[b][i] != -1; i++)
    orderList[i] = kBuiltInOrder[b][i];
  orderIndex = 0;
  if (b == 1)
    ceilingSeconds = 10;
}

namespace {
// The numbers that tell intermediate and advanced boards apart.
struct Recipe {
  int rows;
  int wipeBelow; // a wipe-out piece when d1 is below this
  int fillAbove; // a cell is filled when d1 is above this
  int copyUp, copyLeftD1, colourD2; // d2 <= copyUp, d1 <= copyLeftD1, within d2 <= colourD2
  int bombD3, maxBombs;
};
} // namespace

// For each cell, d1 decides between wipe-out, empty and filled, d2 between copying a colour and
// trying a bomb, and d3 whether the bomb comes. In round 5 a d1 of 1 to 4 puts the one wipe-out on
// an edge cell, other rolls up to 20 leave the cell empty, d2 up to 15 copies from above, and d2
// above 30 gives a bomb when d3 is at most 10.
static void BuildGenerated(PRBoard &b, const Recipe &k) {
  PRHost *host = b.GetHost();
  bool wipePlaced = false;
  int bombs = 0;
  for (int r = 0; r < k.rows; r++)
    for (int c = 0; c < kColumns; c++) {
      const int d1 = host->RandomInRange(1, 100);
      const int shift = b.prRows[r]->GetShift();
      const bool edge = (c == 0 && shift == 0) || (c == 7 && shift == 1);
      // Tested before the fill limit, because such low rolls would otherwise leave the cell empty.
      if (!wipePlaced && edge && d1 < k.wipeBelow) {
        b.PlaceNew(r, c, kWipe, true);
        wipePlaced = true;
        continue;
      }
      if (d1 <= k.fillAbove)
        continue;
      const int d2 = host->RandomInRange(1, 100);
      int kind = -1;
      if (d2 <= k.colourD2) {
        PRGrid *up = b.GetGrid(r - 1, c), *upLeft = b.GetGrid(r - 1, c - 1);
        // Only colours are copied, so bombs and wipe-outs do not spread. The second test uses d1
        // again, which is already above fillAbove: in round 5 it passes for 21 to 30.
        if (d2 <= k.copyUp && r > 0 && up && IsColour(up->Kind()))
          kind = up->Kind();
        else if (d1 <= k.copyLeftD1 && r > 0 && c > 0 && upLeft && IsColour(upLeft->Kind()))
          kind = upLeft->Kind();
      } else {
        const int d3 = host->RandomInRange(1, 100);
        if (d3 <= k.bombD3 && bombs < k.maxBombs) {
          b.PlaceNew(r, c, kBomb, false);
          bombs++;
          continue;
        }
      }
      b.PlaceNew(r, c, kind >= 0 ? kind : host->RandomNumber(kColours), true);
    }
}

void PRBoard::MakeIntermediateBoard() {
  // Rounds 5 to 7 give 0, 8 to 10 give 1 and 11 to 13 give 2, so rows grow from 3 to 5 and the
  // share of empty cells shrinks.
  const int g = (round - 5) / 3 < 0 ? 0 : (round - 5) / 3 > 2 ? 2 : (round - 5) / 3;
  BuildGenerated(*this, {3 + g, round, 20 - 2 * g, 15, 30, 30, 10, 5});
}

void PRBoard::MakeAdvancedBoard() {
  // Round 14 leaves cells empty on rolls up to 6; from round 20 on no cell stays empty. Wipe-outs
  // and bombs both end with round 24.
  const int fill = 20 - round < 0 ? 0 : 20 - round;
  BuildGenerated(*this, {round >= 17 ? 6 : 5, round < 25 ? round / 2 + 5 : 0, fill, 20, 40, 40, 7, round <= 24 ? 3 : 0});
}

// The other board must have been dealt first, since its cells and waiting pieces are read here.
// Only kinds are copied, and the order list stays empty, so after the three waiting pieces this
// board rolls its own.
void PRBoard::CopyBoard(const PRBoard &other) {
  orderIndex = 0;
  for (int &k : orderList)
    k = -1;
  ceilingSeconds = -1;
  round++;
  ToggleRowShifts();
  for (int r = 0; r < kRows; r++)
    for (int c = 0; c < kColumns; c++)
      if (const PRPiece *p = other.prRows[r]->cells[c].GetPiece())
        PlaceNew(r, c, p->kind, true);
  auto copy = [&](const std::unique_ptr<PRPiece> &from, int x) {
    std::unique_ptr<PRPiece> p = NewPiece(from ? from->kind : host_->RandomNumber(kColours), false);
    p->x = x, p->y = y_ + 366, p->shown = true;
    return p;
  };
  currentPiece = copy(other.currentPiece, x_ + 129);
  nextPiece = copy(other.nextPiece, x_ + kWaitingX[playerIndex + 2]);
  thirdPiece = copy(other.thirdPiece, x_ + kWaitingX[playerIndex]);
  UpdatePreview();
  UpdateHighlights();
}

// Without weighting, each colour on the board is equally likely. With it, the chance follows the
// count: with six pieces of colour 2 and two of colour 5, w from 1 to 6 gives 2 and 7 or 8 gives
// 5. An empty board gives any colour.
int PRBoard::ChooseBoardKind(bool weighted) {
  int counts[kColours] = {};
  int present[kColours], presentCount = 0, total = 0;
  for (auto &row : prRows)
    for (PRGrid &g : row->cells)
      if (IsColour(g.Kind())) {
        if (counts[g.Kind()]++ == 0)
          present[presentCount++] = g.Kind();
        total++;
      }
  if (presentCount == 0)
    return host_->RandomNumber(kColours);
  const int i = host_->RandomNumber(presentCount);
  if (!weighted)
    return present[i];
  const int w = host_->RandomInRange(1, total);
  int sum = 0;
  for (int k = 0; k < kColours; k++) {
    sum += counts[k];
    if (counts[k] && sum >= w) {
      host_->Trace("Calculated weight\n");
      return k;
    }
  }
  return present[i];
}

int PRBoard::ChooseNextKind() {
  const int level = pusher.level;
  const int d = host_->RandomInRange(1, 100);
  if (!roundsMode) {
    // A bomb or a wild card, with equal chance.
    const int special = kBomb + host_->RandomNumber(2);
    if (d <= 19)
      return special;
    if (d <= 75)
      return ChooseBoardKind(true);
    return host_->RandomNumber(kColours);
  }
  if (round <= 4)
    return ChooseBoardKind(false);
  const bool hard = round >= 14;
  const int h = round / 2;
  const int special = kBomb + host_->RandomNumber(2);
  // A special piece comes when d is within dLimit or, from ceiling level 7, when a second roll is
  // within eLimit. Round 5 has limits 13 and 30, round 14 has 10 and 25. From round 24 the first
  // way is closed.
  const int dLimit = hard ? 24 - round : 15 - h;
  const int eLimit = hard ? 39 - round : 32 - h;
  const int totalLimit = hard ? 10 : 15;
  const int fLimit = hard ? 25 : 35;
  if (d > dLimit && (level < 7 || host_->RandomInRange(1, 100) > eLimit)) {
    // With few pieces left or a low ceiling, the colour is taken from the board, so it has a
    // partner there. Otherwise a roll above fLimit allows any of the eight colours.
    if (pieceTotal <= totalLimit || level >= 7 || host_->RandomInRange(1, 100) <= fLimit)
      return ChooseBoardKind(true);
    return host_->RandomNumber(kColours);
  }
  return special;
}
