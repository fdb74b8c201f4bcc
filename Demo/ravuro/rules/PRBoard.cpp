/*
 * Runs one player's board tick by tick. Shoot turns the current piece into a flight, Doit advances
 * it and hands the landing cell to PieceLanded, and the effects queued there run from Doit until
 * they report that they are done. The busy flag ties this together: Shoot sets it, and while it is
 * set no new shot, incoming piece or pending ceiling push can start. Init has to run before play,
 * because it places the rows and sets the play area that flights and the preview use.
 */
#include "Demo/ravuro/rules/PRBoard.h"
#include "Demo/ravuro/rules/PRIniFile.h"

#include <cstdio>
#include <cstring>

using namespace ravuro;

char PRBoard::nextBoardName[32] = "None";
bool PRBoard::readNextBoard = true;
bool PRBoard::nextBoardUnset = true;
// Percentages for NewBoard, compared with a roll of 1 to 100 by "less than", so 65 means that 64
// rolls in 100 generate a board.
int PRBoard::randomI = 65;
int PRBoard::randomH = 45;

// Members are built in the order they are declared, so pusher receives this board before host_ and
// ini_ are set. Its constructor may keep the pointer but must not use the host or the ini file
// through it.
PRBoard::PRBoard(PRHost *host, const std::string &iniPath) : pusher(this), host_(host) {
  for (int &k : orderList)
    k = -1;
  for (auto &row : prRows)
    row = std::make_unique<PRRow>();
  if (!iniPath.empty())
    ini_ = std::make_unique<PRIniFile>(iniPath.c_str());
}

// Defaulted here and not in the header, because unique_ptr needs the complete PRIniFile to delete
// it and the header only declares the class.
PRBoard::~PRBoard() = default;

void PRBoard::Init(int x, int y, int index, bool rounds) {
  playerIndex = index;
  roundsMode = rounds;
  x_ = x, y_ = y;
  // The area is 232 wide and 297 high, which is eleven rows of 27, so its bottom edge is the top
  // of row 11, the dead row.
  playLeft = x + 13, playTop = y + 19, playRight = x + 245, playBottom = y + 316;
  for (int r = 0; r < kRows; r++)
    prRows[r]->Init(x + 28, y + 19 + 27 * r, r, this);
  shooter.Init(playLeft, playTop, playRight, playBottom, this);
  previewPiece = PRPiece(0, pieceStyle);
  previewPiece.preview = true;
  previewPiece.alpha = 128;
  previewPiece.cel = 96;
  appearFlash.priority = 2999;
  appearFlash.x = x + kWaitingX[playerIndex], appearFlash.y = y + 366;
  touch.view = 2507;
  touch.priority = 3999;
  char code[PRIniFile::kNameLength + 1] = "None";
  if (ini_) {
    ini_->SetSection("RAVUROZUZIV");
    ini_->GetText("CheatCode", "None", code, sizeof code);
    randomI = ini_->GetInt("RandomI", 65);
    randomH = ini_->GetInt("RandomH", 45);
  }
  readNextBoard = true;
  host_->SetCheatMode(std::strcmp(code, "Vexillum") == 0);
  host_->SetCredits(ini_ ? ini_->GetInt("Credits", 2) : 2);
  std::strcpy(nextBoardName, "None");
  if (ini_)
    ini_->GetText("NextBoard", "None", nextBoardName, sizeof nextBoardName);
  // Remembers whether the file named a starting board. NewBoard overwrites the name later, so it
  // could not tell from the name itself.
  nextBoardUnset = std::strcmp(nextBoardName, "None") == 0;
}

// Moves the ini file back to the main section, where NextBoard names the first board. NewBoard
// then moves on to the section of each board it loads, so the next name is read from there.
void PRBoard::NewGame() {
  readNextBoard = true;
  nextBoardUnset = std::strcmp(nextBoardName, "None") == 0;
  if (ini_)
    ini_->SetSection("RAVUROZUZIV");
}

PRGrid *PRBoard::GetGrid(int row, int column) {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
    return nullptr;
  return &prRows[row]->cells[column];
}

// Relies on neighbouring rows having opposite shifts. For row 4, column 3, the upper pair is
// columns 3 and 4 of row 3 when the row is shifted, and columns 2 and 3 when it is not. Positions
// off the board come back null through GetGrid.
PRGrid *PRBoard::GetNeighbour(const PRGrid *g, int direction) {
  if (!g)
    return nullptr;
  const int r = g->rowIndex, c = g->column, s = g->shifted;
  switch (direction) {
  case kUpperLeft: return GetGrid(r - 1, s ? c : c - 1);
  case kUpperRight: return GetGrid(r - 1, s ? c + 1 : c);
  case kLeft: return GetGrid(r, c - 1);
  case kRight: return GetGrid(r, c + 1);
  case kLowerLeft: return GetGrid(r + 1, s ? c : c - 1);
  case kLowerRight: return GetGrid(r + 1, s ? c + 1 : c);
  }
  return nullptr;
}

// Row 11 is not looked at. An empty board gives 0, the same as a board with pieces in row 0 only.
void PRBoard::UpdateLowestRow() {
  lowestRow = 0;
  for (int r = kLastDropRow; r >= 0; r--)
    if (prRows[r]->pieceCount > 0) {
      lowestRow = r;
      return;
    }
}

// A link means that the neighbour in that direction holds a piece of the same kind. CollectMatches
// walks these flags instead of comparing kinds, so stale links give wrong groups.
void PRBoard::UpdateLinks() {
  for (int r = 0; r < kRows; r++)
    for (int c = 0; c < kColumns; c++) {
      PRGrid *g = GetGrid(r, c);
      for (int d = 0; d < 6; d++) {
        PRGrid *n = GetNeighbour(g, d);
        g->links[d] = g->HasPiece() && n && n->HasPiece() && n->Kind() == g->Kind();
      }
    }
}

bool PRBoard::IsRowFull() { return prRows[kLastDropRow]->pieceCount >= kColumns; }

bool PRBoard::BottomRowOccupied() {
  for (PRGrid &g : prRows[kDeadRow]->cells)
    if (g.HasPiece())
      return true;
  return false;
}

// Gives the row under the lowest piece of the column and ignores gaps higher up: a lowest piece in
// row 4 gives 5. An empty column gives 0, and -1 means row 10 is taken. The column must be 0 to 7,
// as the cell is used without a null check.
int PRBoard::GetDropRow(int column) {
  for (int r = kLastDropRow; r >= 0; r--)
    if (GetGrid(r, column)->HasPiece())
      return r == kLastDropRow ? -1 : r + 1;
  return 0;
}

// All rows flip together, so rows that alternate go on alternating, as GetNeighbour needs.
void PRBoard::ToggleRowShifts() {
  for (auto &row : prRows)
    row->ToggleShift();
  UpdatePreview();
}

void PRBoard::AddIncoming(int count) {
  incoming += count;
  char line[64];
  std::snprintf(line, sizeof line, "Player %d has %d pieces added\n", playerIndex, count);
  host_->Trace(line);
}

void PRBoard::ShowTouch(int x, int y, const PRPiece &piece) {
  touch.view = piece.kind == kWipe ? 2513 : 2507;
  touch.x = x, touch.y = y, touch.cel = 0;
  touch.shown = true;
  touchTicks = 0;
}

void PRBoard::SetPieceStyle(int style) {
  // The style indexes the two-entry view tables, so anything but 1 becomes 0.
  pieceStyle = style == 1 ? 1 : 0;
  for (auto &row : prRows)
    for (PRGrid &g : row->cells)
      if (g.HasPiece())
        g.GetPiece()->UpdateView(pieceStyle);
  for (PRPiece *p : {currentPiece.get(), nextPiece.get(), thirdPiece.get(), flyingPiece.get()})
    if (p)
      p->UpdateView(pieceStyle);
}

void PRBoard::TogglePreview() {
  debug[kAimPreview] = !debug[kAimPreview];
  if (debug[kAimPreview])
    UpdatePreview();
  else
    previewPiece.shown = false;
}

// Hiding the outlines also turns off both cell switches and forgets the last stop cell, so tracing
// starts with no cell framed.
void PRBoard::ToggleStopTrace() {
  debug[kStopTrace] = !debug[kStopTrace];
  HideGridOutlines();
}

void PRBoard::ShowStopGrid(PRGrid *grid) {
  if (debug[kStopTrace] && grid)
    stopCell = grid;
}

void PRBoard::ForEachOutline(const std::function<void(const Outline &)> &draw) const {
  if (debug[kPlayOutline])
    draw({playLeft, playTop, playRight - playLeft, playBottom - playTop, 7000, 0x00F0FF});
  for (const auto &row : prRows) {
    if (debug[kRowOutlines])
      draw({row->Left(), row->Top(), 248, 31, 7000, 0xF0F000});
    if (debug[kRowHitOutlines])
      draw({row->Left() + 15, row->Top() + 4, 248, 31, 7000, 0xF08C00});
    for (const PRGrid &g : row->cells) {
      if (debug[kCellOutlines])
        draw({g.Left(), g.Top(), 31, 31, 9000, 0xF0F0F0});
      if (debug[kCellHitOutlines] || (debug[kStopTrace] && stopCell == &g))
        draw({g.Left() + 15, g.Top() + 4, 31, 31, 9000, 0x18F7FF});
    }
  }
}

void PRBoard::SetInputMode(int mode) {
  if (mode < -1 || mode > 5) {
    host_->Assert("0", __FILE__, __LINE__);
    mode = -1;
  }
  shooter.SetInputMode(mode);
}

void PRBoard::Shoot(int targetX, int targetY, bool towardLeft) {
  if (busy || !currentPiece)
    return;
  busy = true;
  // A shot may come while the third piece is still fading in. It was dealt with alpha 0, so once
  // the script is dropped its alpha must be set here, or it would move up half visible.
  appear.reset();
  if (thirdPiece)
    thirdPiece->alpha = 255;
  appearFlash.shown = false;
  flyingPiece = std::move(currentPiece);
  flyingPiece->x = x_ + 129, flyingPiece->y = y_ + 366;
  if (IsColour(flyingPiece->kind)) {
    flyingPiece->view = kFlightViews[pieceStyle];
    flyingPiece->cel = flyingPiece->kind * 12;
  } else if (flyingPiece->kind == kWild) {
    flyingPiece->view = kWildFlightView;
    flyingPiece->cel = 0;
  }
  flyingPiece->priority = 3999;
  flyingPiece->SetSpin(towardLeft ? 1 : -1, tick_);
  host_->PlaySound(kShotChannel, 3014400);
  if (debug[kStopTrace])
    HideGridOutlines();
  // Init already works out the landing cell, which is how UpdatePreview can use it without flying.
  // The cell can be filled before the piece arrives, and PieceLanded handles that.
  flight_ = std::make_unique<PRMoveTo>(targetX, targetY, playLeft, playTop, playRight, playBottom);
  flight_->Init(flyingPiece.get(), this, 10, 2);
  // The queue moves up and a new third piece is dealt.
  currentPiece = std::move(nextPiece);
  if (currentPiece)
    currentPiece->x = x_ + 129, currentPiece->y = y_ + 366;
  // Player 1's third piece waits at offset 225 and moves to 185; for player 0 it goes from 37 to
  // 77.
  nextPiece = std::move(thirdPiece);
  if (nextPiece)
    nextPiece->x = x_ + kWaitingX[playerIndex + 2], nextPiece->y = y_ + 366, nextPiece->shown = true;
  thirdPiece = NewPiece(NextDealtKind(true), false);
  thirdPiece->x = x_ + kWaitingX[playerIndex], thirdPiece->y = y_ + 366;
  thirdPiece->alpha = 0;
  thirdPiece->shown = true;
  appearFlash.view = kSparkleView;
  appearFlash.cel = IsColour(thirdPiece->kind) ? 14 * thirdPiece->kind : thirdPiece->kind == kBomb ? 56 : 84;
  appearFlash.alpha = 255;
  appearFlash.shown = true;
  appear = std::make_unique<PRAppearScript>(*this);
  shotCount++;
}

void PRBoard::Doit() {
  tick_++;
  // The touch sprite moves on a cel every third tick and goes out when it would reach cel 6, 18
  // ticks after it was shown.
  if (touch.shown && ++touchTicks % 3 == 0 && ++touch.cel > 5)
    touch.shown = false;
  if (appear && !appear->Doit())
    appear.reset();
  if (flyingPiece && flyingPiece->spin && !host_->IsPaused())
    flyingPiece->spin->Doit(*flyingPiece, tick_, 2);
  if (tick_ % 6 == 0) // wipe-out pieces turn for as long as they sit in their cells
    for (auto &row : prRows)
      for (PRGrid &g : row->cells)
        if (g.Kind() == kWipe)
          g.GetPiece()->cel = (g.GetPiece()->cel + 1) % 4;
  shooter.Doit();
  // The landing cell is read before PieceLanded destroys the flight. A null cell means the shot is
  // lost.
  if (flight_ && flight_->Doit())
    PieceLanded(flight_->preCalcGrid);
  // An index stays valid if an effect's Doit adds another effect and the vector reallocates. After
  // an erase it already points at the next effect.
  for (size_t i = 0; i < effects.size();) {
    if (effects[i]->Doit(*this))
      i++;
    else
      effects.erase(effects.begin() + long(i));
  }
  if (incoming != 0 && !busy && !IsRowFull())
    effects.push_back(std::make_unique<PRQueueScript>(incoming, *this));
  // Testing busy is not enough, since PieceLanded clears it while an explosion is still queued.
  // The ceiling waits until no effect is left working on the cells.
  if (pushPending && !busy && !stopped && effects.empty()) {
    char line[48];
    std::snprintf(line, sizeof line, "pushing for player %d \n", playerIndex);
    host_->Trace(line);
    pushPending = false;
    PushDown(false);
    pusher.ResetLights();
  }
  // Setting stopped first makes BoardCleared fire once, not on every tick. It also starts out
  // true, so a board not yet dealt does not count as cleared.
  if (pieceTotal == 0 && !stopped && roundsMode) {
    stopped = true;
    host_->BoardCleared(this);
  }
}

void PRBoard::Stop() {
  stopped = true;
  flight_.reset();
  flyingPiece.reset();
  appear.reset();
  appearFlash.shown = false;
  currentPiece.reset();
  nextPiece.reset();
  thirdPiece.reset();
}

void PRBoard::Reset() {
  appear.reset();
  thirdPiece.reset();
  appearFlash.shown = false;
  currentPiece.reset();
  nextPiece.reset();
  flight_.reset();
  flyingPiece.reset();
  shooter.CenterAim();
  shooter.ResetAim();
  effects.clear();
  incoming = 0;
  highlighted.clear(); // cels not restored: the pieces go
  pusher.Reset();
  pushPending = false;
  // These figures must stay the same as those in Init.
  playLeft = x_ + 13, playTop = y_ + 19, playRight = x_ + 245, playBottom = y_ + 316;
  shotCount = 0;
  busy = false;
  orderIndex = 0;
  for (int &k : orderList)
    k = -1;
  ceilingSeconds = -1;
  previewPiece.shown = false;
  for (auto &row : prRows) {
    for (PRGrid &g : row->cells)
      g.RemovePiece();
    row->pieceCount = 0;
  }
  pieceTotal = 0;
  // Brings row 0 back to its shifted state, however often the rows were toggled during play.
  if (prRows[0]->GetShift() == 0)
    ToggleRowShifts();
  UpdateLinks();
  UpdateLowestRow();
}

// Stops at row 10, so pieces in the dead row keep their alpha.
void PRBoard::DimPieces() {
  for (int r = 0; r <= kLastDropRow; r++)
    for (PRGrid &g : prRows[r]->cells)
      if (g.HasPiece())
        g.GetPiece()->alpha = 64;
}

void PRBoard::UpdatePreview() {
  if (!debug[kAimPreview] || busy)
    return;
  previewPiece.shown = false;
  previewPiece.x = x_ + 129, previewPiece.y = y_ + 366;
  int tx = 0, ty = 0;
  shooter.GetAimPoint(tx, ty);
  // The motion is set up on a copy, so whatever Init does to its piece leaves the preview sprite
  // alone.
  PRPiece probe = previewPiece;
  PRMoveTo motion(tx, ty, playLeft, playTop, playRight, playBottom);
  motion.Init(&probe, this, 10, 1);
  if (PRGrid *g = motion.preCalcGrid) {
    previewPiece.x = g->Left(), previewPiece.y = g->Top();
    previewPiece.priority = g->priority;
    previewPiece.shown = true;
  }
}

void PRBoard::ForEachSprite(const std::function<void(const PRPiece &)> &draw) const {
  for (const auto &row : prRows)
    for (const PRGrid &g : row->cells)
      if (const PRPiece *p = g.GetPiece(); p && p->shown)
        draw(*p);
  for (const PRPiece *p : {currentPiece.get(), nextPiece.get(), thirdPiece.get(), flyingPiece.get()})
    if (p && p->shown)
      draw(*p);
  // A view of 0 means no picture was given yet, as with appearFlash before the first shot.
  for (const PRPiece *p : {&appearFlash, &previewPiece, &touch})
    if (p->shown && p->view)
      draw(*p);
  for (const auto &e : effects)
    e->ForEachSprite(draw);
}
